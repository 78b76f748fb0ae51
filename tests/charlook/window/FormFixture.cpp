/*
 * Test helpers and the gtest fixture for TForm1. The free functions read list views, status bars
 * and the clipboard with plain messages, because the form lives in this same process. SetUp
 * initialises the common controls and the application title once per process. CreateForm builds
 * the form and drains the pending messages. TearDown closes the form, pumps until its window is
 * gone, then deletes the file at UnpackedPath. The MessageBoxWatcher member lives for the whole
 * test, so boxes shown while the form is created or closed are answered too.
 */
#include "FormFixture.h"

#include "charlook/vcl/TApplication.h"
#include "charlook/vcl/TResourceStream.h"

#include "MessagePump.h"

#include <commctrl.h>

namespace charlooktest {

// If GetWindowsDirectoryW fails, dir stays zeroed and the result is only the backslash and the
// file name.
std::wstring UnpackedPath() {
    wchar_t dir[MAX_PATH] = {};
    GetWindowsDirectoryW(dir, MAX_PATH);
    return std::wstring(dir) + L"\\_.dll";
}

std::string ResourceBytes() {
    // A null module handle names the test executable itself, so the resource is read from there.
    // Copying into a std::string keeps the bytes after the stream goes away.
    const vcl::TResourceStream stream(GetModuleHandleW(nullptr), L"_", L"MDB");
    return std::string(static_cast<const char*>(stream.Memory()), stream.Size());
}

std::wstring ListItemText(HWND list, int item, int sub) {
    wchar_t buffer[512] = {};
    LVITEMW lvi{};
    lvi.iSubItem = sub;
    lvi.pszText = buffer;
    lvi.cchTextMax = 512;
    // The buffer starts zeroed, so an item that does not exist gives an empty string. Text longer
    // than 511 characters is cut.
    SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&lvi));
    return buffer;
}

int ListItemCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

int ListColumnCount(HWND list) {
    // The column count comes from the list's header control, not from the list itself.
    return static_cast<int>(SendMessageW(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)),
                                         HDM_GETITEMCOUNT, 0, 0));
}

int SelectedListItem(HWND list) {
    // A start of -1 searches from the first item. The call gives -1 when no item is selected.
    return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::wstring StatusText(HWND bar, int part) {
    // Only the low word holds the length; the high word carries other flags.
    const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, part, 0));
    // One extra character holds the terminator that SB_GETTEXTW writes; the resize drops it.
    std::wstring text(length + 1u, L'\0');
    SendMessageW(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void FormTest::SetUp() {
    // A function-local static runs the lambda once per process, however many tests call SetUp.
    static bool once = [] {
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&icc);
        vcl::Application().Title = L"Charlook";
        return true;
    }();
    (void)once;
}

void FormTest::CreateForm() {
    // Not shown: without a window manager, Wine waits on every hide of a
    // shown window, and nothing here needs the screen.
    form = std::make_unique<TForm1>();
    testsupport::PumpPending();
}

void FormTest::TearDown() {
    if (form && form->Handle()) {
        form->Close();
        HWND wnd = form->Handle();
        // The handle is copied first, so the loop tests the window itself rather than going
        // through the form while it is being destroyed.
        testsupport::PumpUntil([&] { return !IsWindow(wnd); });
    }
    form.reset();
    DeleteFileW(UnpackedPath().c_str());
}

} // namespace charlooktest
