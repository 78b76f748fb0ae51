// charlook: look up common characters of classical Chinese.
#include "charlook/vcl/TApplication.h"
#include "charlook/window/Unit1.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

namespace {

// OLE for the banner's picture decoding, for the life of the program.
class OleSession {
public:
    OleSession() noexcept : ok_(SUCCEEDED(OleInitialize(nullptr))) {}
    ~OleSession() { if (ok_) OleUninitialize(); }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;

private:
    bool ok_;
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    OleSession ole;
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);

    vcl::Application().Title = L"Charlook";
    try {
        TForm1 Form1;
        vcl::Application().SetMainForm(&Form1);
        Form1.Show();
        vcl::Application().Run();
    } catch (const std::exception& e) {
        vcl::Application().HandleException(e);
        return 1;
    }
    return 0;
}
