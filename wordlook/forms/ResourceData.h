#pragma once
#include <windows.h>

#include <string_view>

namespace forms {

// The bytes of a resource of the module, as the loader maps them; the view
// lives as long as the module. Empty when there is no such resource.
std::string_view LoadResData(HMODULE module, const wchar_t* type, int id, WORD language);

} // namespace forms
