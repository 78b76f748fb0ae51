#include "modAd.h"
#include "wordlook/forms/MessageLoop.h"
#include "wordlook/forms/MsgBox.h"
#include "wordlook/forms/NumberedError.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    try {
        // The main window lives as long as the loop runs; closing it ends both.
        const auto mainWindow = app::modAd::Main();
        return forms::RunMessageLoop();
    } catch (const forms::NumberedError& e) {
        // Only a window that could not be made gets here.
        forms::MsgBox(L"[" + std::to_wstring(e.Number()) + L"] " + e.Description(), forms::MsgBoxIcon::Stop);
        return 1;
    }
}
