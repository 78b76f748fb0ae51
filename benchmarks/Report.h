#pragma once
#include <string>

namespace bench {

// One line per measurement on standard output, tab-separated, UTF-8; the
// bench script turns them into the table.
//   time    action  floor  program-ms  floor-ms  target-ratio
//   memory  action  reference  program-MB  reference-MB  limit-MB
void TimeRow(const std::wstring& action, const std::wstring& floor, double programMs, double floorMs,
             double targetRatio);
void MemoryRow(const std::wstring& action, const std::wstring& reference, double programMb, double referenceMb,
               double limitMb);

// A remark for the reader (what was measured, sizes); printed as is.
void Note(const std::wstring& text);

// "12.345 ms", for notes.
std::wstring Milliseconds(double ms);

} // namespace bench
