/*
 * Drives a small Form made of real Win32 windows, mostly by sending messages straight to its
 * controls. The tests check tab order, access keys, mouse and key events, colours, self-sizing
 * labels, key filtering in text boxes, list contents and how errors thrown from handlers are
 * shown. The fixture adds each control with Form::Add and keeps the returned reference; the second
 * text box gets the frame as its container. Tests that need focus call ShowAndFocus first, and
 * message boxes are captured by a ScopedMsgBoxHandler instead of shown.
 */
#include "wordlook/forms/CommandButton.h"
#include "wordlook/forms/Form.h"
#include "wordlook/forms/Frame.h"
#include "wordlook/forms/Label.h"
#include "wordlook/forms/ListBox.h"
#include "wordlook/forms/MsgBox.h"
#include "wordlook/forms/NumberedError.h"
#include "wordlook/forms/TextBox.h"

#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace forms;
using testsupport::PumpUntil;

// Holds every message box instead of showing it.
struct BoxRecorder {
    // Declared before guard, so the vector exists before the handler that appends to it is
    // installed, and it outlives that handler.
    std::vector<MsgBoxRequest> boxes;
    ScopedMsgBoxHandler guard{[this](const MsgBoxRequest& r) { boxes.push_back(r); }};
};

COLORREF BrushColor(HBRUSH brush)
{
    LOGBRUSH lb{};
    // Reads back the colour the brush was made with; if GetObjectW fails, lb stays zeroed and the
    // result is 0.
    GetObjectW(brush, sizeof(lb), &lb);
    return lb.lbColor;
}

// Sets one key's state in this thread's keyboard state for the scope.
class HeldKey {
public:
    explicit HeldKey(int vk) : vk_(vk)
    {
        // Keeps the whole array, so the destructor restores every key, not only vk_.
        GetKeyboardState(saved_);
        BYTE state[256];
        GetKeyboardState(state);
        // The high bit marks a key as down. The change affects only this thread's key state as
        // GetKeyState sees it, not the physical keyboard.
        state[vk_] = 0x80;
        SetKeyboardState(state);
    }
    ~HeldKey() { SetKeyboardState(saved_); }

private:
    int vk_;
    BYTE saved_[256]{};
};

// Settings made in functions: GCC 12 misreads such temporaries in member
// initialisers as possibly uninitialised.
LabelSettings NameLabelSettings()
{
    return LabelSettings{.id = {L"nameLabel", {100, 500, 1000, 200}, 1},
                         .caption = L"&Name",
                         .backStyle = BackStyle::Transparent};
}

CommandButtonSettings GoSettings()
{
    return CommandButtonSettings{.id = {L"go", {4500, 100, 1000, 400}, 4}, .caption = L"&Go", .backColor = 0x123456};
}

LabelSettings InfoSettings()
{
    // With useMnemonic false, '&' is shown as text and AccessKey() is 0. foreColor 0x0000FF is red
    // in COLORREF's 0x00BBGGRR layout, and the colour test checks it as the text colour.
    return LabelSettings{.id = {L"info", {2500, 500, 300, 200}, 6},
                         .caption = L"x",
                         .autoSize = true,
                         .useMnemonic = false,
                         .backStyle = BackStyle::Transparent,
                         .foreColor = 0x0000FF,
                         .font = FontSpec{.name = L"Tahoma", .underline = true},
                         .mousePointer = IDC_HELP};
}

// A small form: text box, label with an access key, a frame holding a second
// text box, a button, a hidden list and an underlined self-sizing label.
class ControlsTest : public testing::Test {
protected:
    // Members are built in declaration order, so frame already exists when second is added to it;
    // reordering the members would break this.
    ControlsTest()
        : form(FormSettings{.caption = L"Controls", .clientWidth = 6000, .clientHeight = 3000, .backColor = 0x00FF00,
                            .font = FontSpec{.name = L"Tahoma"}}),
          first(form.Add<TextBox>(TextBoxSettings{.id = {L"first", {100, 100, 2000, 300}, 0}})),
          nameLabel(form.Add<Label>(NameLabelSettings())),
          frame(form.Add<Frame>(FrameSettings{.id = {L"frame", {100, 900, 4000, 1500}, 2}})),
          second(form.Add<TextBox>(TextBoxSettings{.id = {L"second", {100, 100, 2000, 300}, 3}}, frame)),
          go(form.Add<CommandButton>(GoSettings())),
          hiddenList(form.Add<ListBox>(ListBoxSettings{.id = {L"hiddenList", {100, 2500, 1000, 300}, 5, false}})),
          info(form.Add<Label>(InfoSettings()))
    {
        go.onClick = [this] { ++clicks; };
    }

    void ShowAndFocus()
    {
        form.Show();
        // Focus arrives through queued messages, so messages are pumped until some window holds
        // it.
        ASSERT_TRUE(PumpUntil([&] { return GetFocus() != nullptr; }));
    }

    Form form;
    TextBox& first;
    Label& nameLabel;
    Frame& frame;
    TextBox& second;
    CommandButton& go;
    ListBox& hiddenList;
    Label& info;
    int clicks = 0;
};

TEST_F(ControlsTest, ShowingTheFormFocusesTheFirstControlInTabOrder)
{
    ShowAndFocus();
    EXPECT_EQ(GetFocus(), first.Hwnd());
    EXPECT_EQ(form.ActiveControl(), &first);
}

TEST_F(ControlsTest, TabWalksTheFocusableControlsAcrossContainersAndWraps)
{
    ShowAndFocus();
    // Each Tab moves to the next focusable control: into the frame's box, then the button, then
    // back around to first. The labels, the frame and the hidden list are skipped.
    const std::vector<HWND> forward{second.Hwnd(), go.Hwnd(), first.Hwnd()};
    for (HWND expected : forward) {
        SendMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(GetFocus(), expected);
    }
    HeldKey shift(VK_SHIFT);
    SendMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    // With Shift held, Tab from first goes backwards and wraps to the button.
    EXPECT_EQ(GetFocus(), go.Hwnd());
    // The tab character itself never reaches the box.
    SendMessageW(first.Hwnd(), WM_CHAR, L'\t', 0);
    EXPECT_EQ(first.Text(), L"");
}

TEST_F(ControlsTest, LabelAccessKeyFocusesTheNextControlAndButtonAccessKeyClicks)
{
    ShowAndFocus();
    // Bit 29 of lParam marks Alt as down. The label's key moves focus past the label and the frame
    // to second.
    SendMessageW(first.Hwnd(), WM_SYSCHAR, L'n', 1 << 29);
    EXPECT_EQ(GetFocus(), second.Hwnd());

    // A capital G triggers the caption "&Go", so key matching ignores case.
    SendMessageW(second.Hwnd(), WM_SYSCHAR, L'G', 1 << 29);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GetFocus(), second.Hwnd()) << "the click alone; the focus stays";

    // A hidden control's key does nothing; a label without mnemonics has none.
    EXPECT_EQ(info.AccessKey(), 0);
    EXPECT_EQ(nameLabel.AccessKey(), L'N');
}

TEST_F(ControlsTest, ButtonReportsPressAndReleaseOfEveryMouseButtonAndKey)
{
    ShowAndFocus();
    std::vector<std::wstring> events;
    go.onMouseDown = [&](const MouseEventArgs& e) { events.push_back(L"down" + std::to_wstring(e.button)); };
    go.onMouseUp = [&](const MouseEventArgs& e) { events.push_back(L"up" + std::to_wstring(e.button)); };
    go.onKeyDown = [&](const KeyEventArgs& e) { events.push_back(L"kd" + std::to_wstring(e.keyCode)); };
    go.onKeyUp = [&](const KeyEventArgs& e) { events.push_back(L"ku" + std::to_wstring(e.keyCode)); };

    SendMessageW(go.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // Pressing the button captures the mouse, so the matching release reaches it wherever the
    // pointer is.
    EXPECT_EQ(GetCapture(), go.Hwnd());
    SendMessageW(go.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(clicks, 1);

    // Released far outside: still reported, no click.
    SendMessageW(go.Hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCapture(), go.Hwnd()) << "a release outside must still arrive";
    // Released outside the button: the up event is reported and capture ends, but there is no
    // click.
    SendMessageW(go.Hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(-500, -500));
    EXPECT_NE(GetCapture(), go.Hwnd());

    SendMessageW(go.Hwnd(), WM_KEYDOWN, 'A', 0);
    SendMessageW(go.Hwnd(), WM_KEYUP, 'A', 0);
    SendMessageW(go.Hwnd(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(clicks, 2) << "Enter on a focused button presses it";

    // The numbers are the mouse button (1 left, 2 right) and the virtual-key code ('A' is 65,
    // Enter is 13).
    const std::vector<std::wstring> expected{L"down1", L"up1", L"down2", L"up2", L"kd65", L"ku65", L"kd13"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ButtonIsDrawnInItsOwnBackColour)
{
    ShowAndFocus();
    // 0x8000000F is drawn as GetSysColor(COLOR_BTNFACE), as the first pixel check shows; a plain
    // RGB value is drawn as given.
    go.SetBackColor(0x8000000F);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateBitmap(100, 40, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    // The button is owner-drawn, so the form, which receives WM_DRAWITEM, paints it into this 100
    // by 40 memory bitmap.
    DRAWITEMSTRUCT item{ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, 0, go.Hwnd(), dc, {0, 0, 100, 40}, 0};
    SendMessageW(form.Hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(GetPixel(dc, 50, 5), GetSysColor(COLOR_BTNFACE));
    go.SetBackColor(0x00CC00);
    SendMessageW(form.Hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(GetPixel(dc, 50, 5), RGB(0, 0xCC, 0));
    // The old bitmap is selected back in first, because the bitmap cannot be deleted while it is
    // selected into the DC.
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

TEST_F(ControlsTest, ColoursReachTheControlsThroughTheirContainers)
{
    HDC dc = GetDC(form.Hwnd());
    first.SetBackColor(0xC0FFFF);
    auto brushOf = [&](HWND parent, UINT msg, const Control& c) {
        return reinterpret_cast<HBRUSH>(SendMessageW(parent, msg, reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(c.Hwnd())));
    };
    // The brush comes from the control's direct container: the form for first, and the frame for
    // second.
    EXPECT_EQ(BrushColor(brushOf(form.Hwnd(), WM_CTLCOLOREDIT, first)), 0xC0FFFFu);
    second.SetBackColor(0x00FFFF);
    EXPECT_EQ(BrushColor(brushOf(frame.Hwnd(), WM_CTLCOLOREDIT, second)), 0x00FFFFu);
    // A transparent label shows its container's colour, in its own text colour.
    EXPECT_EQ(BrushColor(brushOf(form.Hwnd(), WM_CTLCOLORSTATIC, info)), 0x00FF00u);
    EXPECT_EQ(GetTextColor(dc), 0x0000FFu);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    // Puts the background mode back before the DC is released.
    SetBkMode(dc, OPAQUE);
    ReleaseDC(form.Hwnd(), dc);
}

TEST_F(ControlsTest, SelfSizingLabelFollowsItsCaptionAndKeepsItsPlace)
{
    const long height = info.Height();
    info.SetCaption(L"A much longer announcement line");
    const long wide = info.Width();
    // Grows with the caption; only the width changes, while left, top and height stay the same.
    EXPECT_GT(wide, 1000);
    EXPECT_EQ(info.Left(), 2500);
    EXPECT_EQ(info.Top(), 500);
    EXPECT_EQ(info.Height(), height);
    RECT r{};
    GetWindowRect(info.Hwnd(), &r);
    // The window's pixel width matches the width in twips converted at the form's horizontal DPI.
    EXPECT_EQ(r.right - r.left, TwipsToPixels(wide, form.GetDpi().x));

    info.SetCaption(L"R&D"); // no mnemonic: the ampersand is text
    EXPECT_EQ(info.Caption(), L"R&D");
    EXPECT_LT(info.Width(), wide);
    info.SetCaption(L"");
    // An empty caption gives a width of 0.
    EXPECT_EQ(info.Width(), 0);
}

TEST_F(ControlsTest, LabelShowsItsCursorAndReportsClicks)
{
    int labelClicks = 0;
    info.onClick = [&] { ++labelClicks; };
    // HTCLIENT tells the label the pointer is inside it, so it sets its own cursor, IDC_HELP.
    SendMessageW(info.Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(info.Hwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HELP));
    // A label's click arrives as STN_CLICKED in a WM_COMMAND to its container, which passes it on
    // to onClick.
    SendMessageW(form.Hwnd(), WM_COMMAND, MAKEWPARAM(0, STN_CLICKED), reinterpret_cast<LPARAM>(info.Hwnd()));
    EXPECT_EQ(labelClicks, 1);
    info.SetTag(L"http://example.com/");
    EXPECT_EQ(info.Tag(), L"http://example.com/");
}

TEST_F(ControlsTest, TextBoxKeyPressCanSwallowACharacter)
{
    // The handler gets the character by reference: setting it to 0 swallows it, and any other
    // value replaces it. So "xaxc" becomes "bc".
    first.onKeyPress = [](wchar_t& ch) {
        if (ch == L'x')
            ch = 0;
        else if (ch == L'a')
            ch = L'b';
    };
    for (wchar_t ch : std::wstring(L"xaxc"))
        SendMessageW(first.Hwnd(), WM_CHAR, ch, 1);
    EXPECT_EQ(first.Text(), L"bc");
    // The arguments are a start and a length.
    first.SetSelection(0, 2);
    EXPECT_EQ(first.SelStart(), 0);
    EXPECT_EQ(first.SelLength(), 2);
}

TEST_F(ControlsTest, FocusEventsComeFromTheBoxes)
{
    std::vector<std::wstring> events;
    // Set before Show; first takes the initial focus, so second sees exactly one gain and one
    // loss.
    second.onGotFocus = [&] { events.push_back(L"got"); };
    second.onLostFocus = [&] { events.push_back(L"lost"); };
    ShowAndFocus();
    second.SetFocus();
    first.SetFocus();
    EXPECT_EQ(events, (std::vector<std::wstring>{L"got", L"lost"}));
}

TEST_F(ControlsTest, HiddenListHoldsItsItemsInOrder)
{
    // Items stay in the order given, with duplicates and empty strings kept, and AddItem appends
    // after them.
    hiddenList.Assign({L"b", L"a", L"", L"a"});
    hiddenList.AddItem(L"c");
    EXPECT_EQ(hiddenList.ListCount(), 5);
    EXPECT_EQ(hiddenList.List(0), L"b");
    EXPECT_EQ(hiddenList.List(2), L"");
    EXPECT_EQ(hiddenList.List(4), L"c");
    EXPECT_FALSE(hiddenList.CanTakeFocus());
    hiddenList.Clear();
    EXPECT_EQ(hiddenList.ListCount(), 0);
}

TEST_F(ControlsTest, AnErrorEscapingAHandlerIsShownAndTheFormCarriesOn)
{
    ShowAndFocus();
    BoxRecorder recorder;
    go.onClick = [] { throw NumberedError(5, L"bad call"); };
    // The exception is caught, shown as "[number] text" with OK and a stop icon, and the form
    // stays usable; Click() then runs the new handler directly.
    SendMessageW(go.Hwnd(), WM_SYSCHAR, L'g', 1 << 29);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].prompt, L"[5] bad call");
    EXPECT_EQ(recorder.boxes[0].style, static_cast<UINT>(MB_OK | MB_ICONHAND));
    go.onClick = [this] { ++clicks; };
    go.Click();
    EXPECT_EQ(clicks, 1);
}

} // namespace
