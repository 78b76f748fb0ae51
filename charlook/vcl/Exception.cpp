/*
 * Builds the class library's exceptions so that each keeps a wide user message while what()
 * carries the same text as UTF-8. Win32 error codes are turned into the system's own description,
 * and ExceptionText reads the text back out of any caught exception.
 */
#include "charlook/vcl/Exception.h"

#include "charlook/vcl/TextConv.h"

#include <windows.h>

namespace vcl {

Exception::Exception(std::wstring message)
    : std::runtime_error(ToUtf8(message)), message_(std::move(message)) {}

namespace {

std::wstring SystemMessage(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // FormatMessageW allocates the buffer itself and returns its length in characters; a zero
    // length gives "error " followed by the code in decimal.
    std::wstring text = n ? std::wstring(buffer, n) : L"error " + std::to_wstring(code);
    if (buffer) LocalFree(buffer);
    // System descriptions end with a line break, so trailing CR, LF and spaces are trimmed before
    // the text is joined with the caller's.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text;
}

} // namespace

EOSError::EOSError(const std::wstring& what, unsigned long code)
    : Exception(what + L" " + SystemMessage(code)), code_(code) {}

std::wstring ExceptionText(const std::exception& e) {
    // Own exceptions keep the original wide text; any other exception's what() is decoded from
    // UTF-8.
    if (auto* own = dynamic_cast<const Exception*>(&e)) return own->Message();
    return FromUtf8(e.what());
}

} // namespace vcl
