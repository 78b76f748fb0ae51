#include "charlook/vcl/TApplication.h"

#include "charlook/vcl/Exception.h"
#include "charlook/vcl/TForm.h"

namespace vcl {

TApplication& Application() {
    static TApplication application;
    return application;
}

void TApplication::FormGone(TForm* form) noexcept {
    if (mainForm_ == form) mainForm_ = nullptr;
}

int TApplication::MessageBox(const std::wstring& text, UINT flags) const {
    HWND owner = mainForm_ ? mainForm_->Handle() : nullptr;
    return ::MessageBoxW(owner, text.c_str(), Title.c_str(), flags);
}

void TApplication::HandleException(const std::exception& e) noexcept {
    try {
        MessageBox(ExceptionText(e), MB_OK | MB_ICONSTOP);
    } catch (...) {
        // Nothing is left to report it with.
    }
}

void TApplication::Run() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        HWND dialog = mainForm_ ? mainForm_->Handle() : nullptr;
        // Tab and arrow navigation between the controls, as in a dialog.
        if (dialog && IsDialogMessageW(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

} // namespace vcl
