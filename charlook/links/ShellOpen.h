#pragma once
#include <windows.h>

#include <string>

namespace links {

// Opens an address with the shell's default action. Every link goes through
// this one function; tests put a stub in its place.
using ShellOpenFunction = void (*)(HWND owner, const std::wstring& address);

void ShellOpen(HWND owner, const std::wstring& address);
// Installs a replacement (nullptr restores the shell) and returns the old one.
ShellOpenFunction SetShellOpen(ShellOpenFunction function) noexcept;

} // namespace links
