#pragma once
#include <stdexcept>
#include <string>

namespace vcl {

// The class library's error: a text meant for the user. The default handler
// shows Message() in a message box.
class Exception : public std::runtime_error {
public:
    explicit Exception(std::wstring message);
    const std::wstring& Message() const noexcept { return message_; }

private:
    std::wstring message_;
};

// A failed Win32 call: the caller's text, then the system's description.
class EOSError : public Exception {
public:
    EOSError(const std::wstring& what, unsigned long code);
    unsigned long ErrorCode() const noexcept { return code_; }

private:
    unsigned long code_;
};

// Text of a caught exception for the user, whatever its type.
std::wstring ExceptionText(const std::exception& e);

} // namespace vcl
