#pragma once
#include <functional>
#include <string>

namespace forms {

// Opens a document or address with the shell's default action in a normal
// window. Returns whether the shell accepted it.
bool ShellOpen(const std::wstring& target);

using ShellHandler = std::function<bool(const std::wstring&)>;

// Puts another handler in place of the shell for the scope (tests).
class ScopedShellHandler {
public:
    explicit ScopedShellHandler(ShellHandler handler);
    ~ScopedShellHandler();
    ScopedShellHandler(const ScopedShellHandler&) = delete;
    ScopedShellHandler& operator=(const ScopedShellHandler&) = delete;

private:
    ShellHandler previous_;
};

} // namespace forms
