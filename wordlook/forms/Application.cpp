/*
 * Finds the executable's directory and bare name, and keeps the title that message boxes use. That
 * title is a lazily made static that starts as the executable's name until a form replaces it.
 */
#include "Application.h"

#include <windows.h>

namespace forms {

std::wstring ProgramDirectory()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A result equal to the buffer size means the path was cut off, so the buffer doubles
        // (260, then 520, and so on) until the whole path fits.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    // A path with no separator leaves an empty directory.
    path.resize(slash == std::wstring::npos ? 0 : slash);
    return path;
}

} // namespace forms

namespace forms {

std::wstring ExeName()
{
    wchar_t path[MAX_PATH + 1]{};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    if (const size_t slash = name.find_last_of(L"\\/"); slash != std::wstring::npos)
        name.erase(0, slash + 1);
    if (const size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.resize(dot);
    return name;
}

} // namespace forms

namespace forms {

namespace {
std::wstring& TitleStore()
{
    // The title is first built from ExeName on any call, including the first SetAppTitle, which
    // then overwrites it.
    static std::wstring title = ExeName();
    return title;
}
} // namespace

const std::wstring& AppTitle()
{
    return TitleStore();
}

void SetAppTitle(std::wstring title)
{
    TitleStore() = std::move(title);
}

} // namespace forms
