/*
 * Creates and runs top-level windows: it registers the window class once, makes the form's font
 * and icons, and centres the window on the screen. Closing is done in two steps: WM_CLOSE asks
 * OnClose, then posts CM_RELEASE, and only that message destroys the window. When the destroyed
 * window is the application's main form, a quit message is posted, which ends the application's
 * message loop.
 */
#include "charlook/vcl/TForm.h"

#include "charlook/vcl/Exception.h"
#include "charlook/vcl/TApplication.h"

namespace vcl {

namespace {

constexpr UINT CM_RELEASE = WM_APP + 0x100;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

void RegisterFormClass(const std::wstring& name) {
    WNDCLASSEXW wc{sizeof(wc)};
    // A class already registered under this name is reused, so several forms may share one class
    // name.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &wc)) return;
    wc = WNDCLASSEXW{sizeof(wc)};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = name.c_str();
    if (!RegisterClassExW(&wc)) throw EOSError(L"Cannot register window class " + name + L".", GetLastError());
}

HICON LoadIconSized(const wchar_t* name, int metric) {
    const int size = GetSystemMetrics(metric);
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, size, size, 0));
}

} // namespace

TForm::TForm(const Settings& settings) {
    RegisterFormClass(settings.ClassName);
    if (!settings.FontName.empty()) {
        // A negative height asks for the character height rather than the cell height, matching
        // FontHeight's meaning.
        font_.Reset(CreateFontW(-settings.FontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, settings.FontCharset,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                settings.FontName.c_str()));
    }

    RECT r{0, 0, settings.ClientWidth, settings.ClientHeight};
    // Turns the client size into the outer window size; a 320 by 240 client grows by the caption
    // and border sizes.
    AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // Centred on the desktop, as the form is positioned.
    const TBounds bounds{(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                         width, height};
    CreateHandle(settings.ClassName.c_str(), kStyle, kExStyle, nullptr, bounds, settings.Caption, font_.Get());

    if (settings.IconName) {
        bigIcon_.Reset(LoadIconSized(settings.IconName, SM_CXICON));
        smallIcon_.Reset(LoadIconSized(settings.IconName, SM_CXSMICON));
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.Get()));
        SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.Get()));
    }
}

TForm::~TForm() {
    // The window goes first, then the application forgets this form, so MainForm never refers to a
    // destroyed object.
    DestroyHandle();
    Application().FormGone(this);
}

void TForm::DoCreate() {
    if (OnCreate) OnCreate();
}

void TForm::Show() {
    ShowWindow(Handle(), SW_SHOWNORMAL);
    UpdateWindow(Handle());
}

void TForm::Close() {
    if (Handle()) SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TForm::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_CLOSE: OnWmClose(message); break;
    case CM_RELEASE: DestroyWindow(Handle()); break;
    case WM_DESTROY: OnWmDestroy(message); break;
    default: TWinControl::WndProc(message); break;
    }
}

void TForm::OnWmClose(TMessage&) {
    // A second WM_CLOSE while a release is pending neither runs OnClose again nor posts a second
    // CM_RELEASE.
    if (closing_) return;
    TCloseAction action = TCloseAction::caFree;
    if (OnClose) OnClose(action);
    // Anything other than caNone goes on to release the window.
    if (action == TCloseAction::caNone) return;
    closing_ = true;
    // The window goes after the handler that asked for it has returned.
    PostMessageW(Handle(), CM_RELEASE, 0, 0);
}

void TForm::OnWmDestroy(TMessage& message) {
    CallOriginal(message);
    // PostQuitMessage makes GetMessageW return zero, which ends TApplication::Run.
    if (Application().MainForm() == this) PostQuitMessage(0);
}

} // namespace vcl
