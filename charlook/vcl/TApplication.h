#pragma once
#include <windows.h>

#include <exception>
#include <string>

namespace vcl {

class TForm;

// The application object: title, main form, message loop, message boxes and
// the default handler for errors raised in event handlers.
class TApplication {
public:
    std::wstring Title;

    TForm* MainForm() const noexcept { return mainForm_; }
    void SetMainForm(TForm* form) noexcept { mainForm_ = form; }
    void FormGone(TForm* form) noexcept;

    // A plain message box with an OK button, captioned with Title, owned by
    // the main form so that it blocks it.
    int MessageBox(const std::wstring& text, UINT flags = MB_OK) const;
    // Shows the error's text; never throws.
    void HandleException(const std::exception& e) noexcept;
    // Runs the message loop until the main form is gone.
    void Run();

private:
    TForm* mainForm_ = nullptr;
};

TApplication& Application();

} // namespace vcl
