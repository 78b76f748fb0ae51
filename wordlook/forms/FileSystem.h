#pragma once
#include <string>
#include <string_view>
#include <vector>

// The runtime's file primitives: existence as a directory listing sees it,
// whole-file output and input, line splitting, deletion. Failures raise
// forms::NumberedError with the runtime's numbers.
namespace forms {

// True when a listing of normal files shows `path`: plain, read-only and
// archived files count; hidden, system files and directories do not.
bool FileListed(const std::wstring& path);

// Creates (or truncates) the file and writes the bytes. On failure the
// partial file is removed, so a later run never mistakes it for a whole one.
void WriteAllBytes(const std::wstring& path, std::string_view bytes);

std::string ReadAllBytes(const std::wstring& path);

// Line input: a line ends at CR, an LF right after that CR belongs to the line
// end, a lone LF is text. No empty line after a final line end.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// Deletes the file; reports only whether it went.
bool Kill(const std::wstring& path) noexcept;

// Turns a Win32 error code into the runtime's numbered error.
[[noreturn]] void RaiseFileError(unsigned long win32Error, const std::wstring& path);

} // namespace forms
