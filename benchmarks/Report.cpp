/*
 * Writes the benchmark's report lines. Each line gets its kind as a prefix and tab-separated
 * fields, then goes to UTF-8 with one trailing line feed, written straight to the standard output
 * handle. Times carry three decimals, the target ratio one, megabytes one and the memory limit
 * none.
 */
#include "Report.h"

#include <windows.h>

#include <cstdio>

namespace bench {

namespace {

// Straight to the handle: the C runtime's text mode would add CRs.
void WriteUtf8(const std::wstring& line)
{
    // This first call only measures the length. It gives 0 for an empty line or a failed
    // conversion, and then only the line feed is written.
    const int n = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string bytes(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), n, nullptr, nullptr);
    bytes += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring Fixed(double value, int decimals)
{
    wchar_t text[64];
    // %.* takes the decimal count from the argument, so Fixed(1.23456, 3) gives 1.235.
    swprintf(text, 64, L"%.*f", decimals, value);
    return text;
}

} // namespace

void TimeRow(const std::wstring& action, const std::wstring& floor, double programMs, double floorMs,
             double targetRatio)
{
    WriteUtf8(L"time\t" + action + L"\t" + floor + L"\t" + Fixed(programMs, 3) + L"\t" + Fixed(floorMs, 3) + L"\t" +
              Fixed(targetRatio, 1));
}

void MemoryRow(const std::wstring& action, const std::wstring& reference, double programMb, double referenceMb,
               double limitMb)
{
    WriteUtf8(L"memory\t" + action + L"\t" + reference + L"\t" + Fixed(programMb, 1) + L"\t" + Fixed(referenceMb, 1) +
              L"\t" + Fixed(limitMb, 0));
}

void Note(const std::wstring& text)
{
    WriteUtf8(L"note\t" + text);
}

std::wstring Milliseconds(double ms)
{
    return Fixed(ms, 3) + L" ms";
}

} // namespace bench
