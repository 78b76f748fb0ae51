#pragma once
#include <string>

namespace forms {

// The directory that holds the running executable, without a trailing separator.
std::wstring ProgramDirectory();

// The executable's file name without its extension ("wordlook").
std::wstring ExeName();

// The program's version, as the application object reports it.
struct AppVersion {
    int major = 4;
    int minor = 8;
    int revision = 2;
};
inline constexpr AppVersion kAppVersion{};

// The caption of every message box. Until a form sets it, the executable's name.
const std::wstring& AppTitle();
void SetAppTitle(std::wstring title);

} // namespace forms
