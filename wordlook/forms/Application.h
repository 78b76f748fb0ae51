#pragma once
#include <string>

namespace forms {

// The directory that holds the running executable, without a trailing separator.
std::wstring ProgramDirectory();

// The executable's file name without its extension ("wordlook").
std::wstring ExeName();

} // namespace forms
