/*
 * Drives the main window through its public controls and Win32 messages: loading, the first
 * search, keys, the find button, resizing, announcement rotation and link clicks. The fixture
 * swaps message boxes and shell launches for recorders, so each test reads what would have been
 * shown or opened from boxes and opened. Searches run in a temporary directory, and results are
 * compared with lookup::RunSearch called directly.
 */
#include "wordlook/app/MainLayout.h"
#include "wordlook/app/frmMain.h"
#include "wordlook/Strings.h"
#include "wordlook/forms/Application.h"
#include "wordlook/forms/MsgBox.h"
#include "wordlook/forms/Shell.h"
#include "wordlook/lookup/Search.h"

#include "tests/support/MessagePump.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using app::frmMain;
using forms::MsgBoxRequest;
using testsupport::PumpUntil;

const feed::AdEntry kDefaultAd{L"默认公告", L"http://blog.example.com/"};

// Every line of a result text that shows an entry.
std::vector<std::wstring> EntryLines(const std::wstring& text)
{
    // Splits on CRLF and keeps only pieces that are not empty: "  a\r\n\r\n  b\r\n" gives "  a"
    // and "  b", dropping the blank line and the empty tail.
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(L"\r\n", start);
        const std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (!line.empty())
            lines.push_back(line);
        if (end == std::wstring::npos)
            break;
        start = end + 2;
    }
    return lines;
}

// The window with its message boxes and shell calls caught, searching in a
// directory of its own.
class MainWindowTest : public testing::Test {
protected:
    void Load(feed::AdTable ads = {kDefaultAd}, std::wstring directory = {})
    {
        // An empty directory argument means the fixture's own temporary directory.
        window = std::make_unique<frmMain>(std::move(ads), kDefaultAd, directory.empty() ? dir.Path() : directory);
    }

    void LoadAndShow()
    {
        Load();
        window->Show();
        // Key and focus checks need the shown window to hold the focus first; PumpUntil bounds the
        // wait.
        ASSERT_TRUE(PumpUntil([&] { return GetFocus() != nullptr; }));
    }

    void ClickLabInfo()
    {
        // Imitates the click notification a static control sends its parent: STN_CLICKED in the
        // high word of wParam and the label's handle as lParam.
        SendMessageW(window->Form().Hwnd(), WM_COMMAND, MAKEWPARAM(0, STN_CLICKED),
                     reinterpret_cast<LPARAM>(window->LabInfo.Hwnd()));
    }

    // Declared before window, so the window is destroyed first, while the recording handlers are
    // still installed and the directory it searched in still exists.
    testsupport::TempDir dir;
    std::vector<MsgBoxRequest> boxes;
    forms::ScopedMsgBoxHandler boxGuard{[this](const MsgBoxRequest& r) { boxes.push_back(r); }};
    std::vector<std::wstring> opened;
    forms::ScopedShellHandler shellGuard{[this](const std::wstring& t) {
        opened.push_back(t);
        return true;
    }};
    std::unique_ptr<frmMain> window;
};

TEST_F(MainWindowTest, LoadSetsCaptionTitleAnnouncementAndShowsTheTwelveLinesOfZhe)
{
    Load();
    frmMain& w = *window;
    EXPECT_EQ(w.Form().Caption(), L"Wordlook V4.82");
    EXPECT_EQ(forms::AppTitle(), L"Wordlook V4.82");
    EXPECT_EQ(w.LabInfo.Caption(), kDefaultAd.text);
    EXPECT_EQ(w.LabInfo.Tag(), kDefaultAd.link);
    EXPECT_EQ(w.txtFind.Text(), L"者");

    const std::wstring text = w.txtDemo.Text();
    const std::vector<std::wstring> lines = EntryLines(text);
    ASSERT_EQ(lines.size(), 12u) << "the 12 entries that hold 者";
    for (const std::wstring& line : lines) {
        EXPECT_EQ(line.rfind(L"  ", 0), 0u) << "two spaces before each entry";
        EXPECT_NE(line.find(L"者"), std::wstring::npos);
    }
    EXPECT_EQ(text.substr(text.size() - 4), L"\r\n\r\n") << "each entry followed by an empty line";
    testsupport::TempDir other;
    // The text built at load must equal a direct search for the same key run in a second, fresh
    // directory.
    EXPECT_EQ(text, lookup::RunSearch(other.Path(), L"者").text);

    EXPECT_EQ(w.List1.ListCount(), 863) << "the loaded lines, empty one included";
    EXPECT_FALSE(testsupport::Exists(dir.File(L"wordlook.db"))) << "the data file goes after the search";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindowTest, DesignedControlsColoursAndHiddenParts)
{
    Load();
    frmMain& w = *window;
    EXPECT_EQ(w.Form().BackColor(), app::kMainBackColor);
    EXPECT_EQ(w.fraRight.BackColor(), app::kMainBackColor);
    EXPECT_EQ(w.cmdFind.BackColor(), app::kMainBackColor);
    EXPECT_EQ(w.txtFind.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(w.LabInfo.ForeColor(), 0x0000FFu);
    EXPECT_EQ(w.cmdFind.Caption(), L"查找(&F)");
    EXPECT_EQ(w.Label1.Caption(), L"查询古文汉字(&S):");

    LOGFONTW font{};
    GetObjectW(w.LabInfo.Font(), sizeof(font), &font);
    EXPECT_STREQ(font.lfFaceName, L"宋体");
    EXPECT_TRUE(font.lfUnderline);
    EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
    GetObjectW(w.txtDemo.Font(), sizeof(font), &font);
    EXPECT_STREQ(font.lfFaceName, L"宋体");
    // The font is nine points at the form's vertical DPI, negative for a character height: at 96
    // DPI, MulDiv(9, 96, 72) gives 12, so lfHeight is -12.
    EXPECT_EQ(font.lfHeight, -MulDiv(9, w.Form().GetDpi().y, 72));

    // List1, PicCaption and PicBorder exist but are expected to be hidden; the casts let one list
    // hold the three control types.
    for (const forms::Control* hidden : {static_cast<const forms::Control*>(&w.List1), static_cast<const forms::Control*>(&w.PicCaption),
                                         static_cast<const forms::Control*>(&w.PicBorder)})
        EXPECT_FALSE(hidden->Visible()) << std::string(hidden->Name().begin(), hidden->Name().end());
    EXPECT_EQ(GetParent(w.PicBorder.Hwnd()), w.PicCaption.Hwnd());
    EXPECT_EQ(GetParent(w.txtDemo.Hwnd()), w.fraRight.Hwnd());
    EXPECT_EQ(GetParent(w.List1.Hwnd()), w.fraRight.Hwnd());
    EXPECT_TRUE(GetWindowLongW(w.txtDemo.Hwnd(), GWL_STYLE) & ES_READONLY);

    EXPECT_EQ(GetMenu(w.Form().Hwnd()), nullptr) << "the find menu is hidden";
    ASSERT_EQ(w.Form().Menus().size(), 1u);
    EXPECT_EQ(w.Form().Menus()[0].items.size(), 4u);
    EXPECT_EQ(w.Timer1.Interval(), 10000u);
    EXPECT_TRUE(w.Timer1.Running());
}

TEST_F(MainWindowTest, ShownWithZheSelectedOnLightYellowAndTabOrderOfThree)
{
    LoadAndShow();
    frmMain& w = *window;
    EXPECT_EQ(GetFocus(), w.txtFind.Hwnd());
    EXPECT_EQ(w.txtFind.SelStart(), 0);
    EXPECT_EQ(w.txtFind.SelLength(), 1);
    EXPECT_EQ(w.txtFind.BackColor(), app::kFindFocusColor);

    const std::vector<HWND> order{w.txtDemo.Hwnd(), w.cmdFind.Hwnd(), w.txtFind.Hwnd()};
    for (HWND next : order) {
        // Tab goes to whichever control holds the focus, so each press moves on from where the
        // last one landed.
        SendMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(GetFocus(), next);
        if (next == w.txtDemo.Hwnd()) {
            EXPECT_EQ(w.txtFind.BackColor(), app::kFindIdleColor) << "white without the focus";
        }
    }
    // After the third Tab the focus is back on the search box, and so is its focus colour.
    EXPECT_EQ(w.txtFind.BackColor(), app::kFindFocusColor);
}

TEST_F(MainWindowTest, EnterSearchesAndTypesNothing)
{
    LoadAndShow();
    frmMain& w = *window;
    w.txtFind.SetText(L"而");
    // A real key press: the loop's translation makes the Enter character.
    PostMessageW(w.txtFind.Hwnd(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
    // Waits on the result text, because the posted key is handled only when the pump dispatches
    // it; the expected result holds the key followed by a dash.
    ASSERT_TRUE(PumpUntil([&] { return w.txtDemo.Text().find(L"而-") != std::wstring::npos; }));
    // The unchanged text shows that the Enter character was swallowed, not typed.
    EXPECT_EQ(w.txtFind.Text(), L"而");
    EXPECT_EQ(EntryLines(w.txtDemo.Text()).size(), EntryLines(lookup::RunSearch(dir.Path(), L"而").text).size());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(GetFocus(), w.txtFind.Hwnd());
}

TEST_F(MainWindowTest, AltFSearchesAndAltSFocusesTheSearchBox)
{
    LoadAndShow();
    frmMain& w = *window;
    w.txtFind.SetText(L"之");
    // Bit 29 of lParam marks Alt as held, so these arrive as Alt+F and Alt+S; the result can be
    // checked at once because SendMessageW returns only after handling.
    SendMessageW(w.txtFind.Hwnd(), WM_SYSCHAR, L'f', 1 << 29);
    EXPECT_EQ(w.txtDemo.Text(), lookup::RunSearch(dir.Path(), L"之").text);

    w.cmdFind.SetFocus();
    SendMessageW(w.cmdFind.Hwnd(), WM_SYSCHAR, L'S', 1 << 29);
    EXPECT_EQ(GetFocus(), w.txtFind.Hwnd());
}

TEST_F(MainWindowTest, RefusedKeysShowTheExclamationAndReturnTheFocus)
{
    LoadAndShow();
    frmMain& w = *window;
    const std::wstring before = w.txtDemo.Text();
    const struct {
        const wchar_t* key;
        const wchar_t* message;
    } cases[] = {{L"", strings::kEmptyKey}, {L"a'b", strings::kQuoteInKey}, {L"\"", strings::kQuoteInKey}};
    for (const auto& c : cases) {
        boxes.clear();
        w.txtFind.SetText(c.key);
        // The focus moves to the button first, so the check below shows that the refusal moves it
        // back.
        w.cmdFind.SetFocus();
        w.cmdFind.Click();
        ASSERT_EQ(boxes.size(), 1u) << c.key;
        EXPECT_EQ(boxes[0].prompt, c.message);
        EXPECT_EQ(boxes[0].title, L"Wordlook V4.82");
        EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(w.txtDemo.Text(), before);
        EXPECT_EQ(GetFocus(), w.txtFind.Hwnd());
    }
}

TEST_F(MainWindowTest, NoMatchShowsTheNotFoundTextWithoutABox)
{
    Load();
    window->txtFind.SetText(L"xyz");
    window->cmdFind.Click();
    EXPECT_NE(window->txtDemo.Text().find(L"xyz"), std::wstring::npos);
    // A single line that is not empty: the not-found text, which names the key.
    EXPECT_TRUE(EntryLines(window->txtDemo.Text()).size() == 1u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindowTest, FailedSearchShowsTheStopBoxAndKeepsTheText)
{
    // A directory that does not exist makes the search at load fail.
    Load({kDefaultAd}, dir.File(L"no such folder"));
    ASSERT_EQ(boxes.size(), 1u) << "the first search fails at load";
    // The stop box prompt begins with a bracketed part followed by a space.
    EXPECT_EQ(boxes[0].prompt.front(), L'[');
    EXPECT_NE(boxes[0].prompt.find(L"] "), std::wstring::npos);
    EXPECT_EQ(boxes[0].title, L"Wordlook V4.82");
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK | MB_ICONHAND));
    EXPECT_EQ(window->txtDemo.Text(), L"");
}

TEST_F(MainWindowTest, FindButtonTakesTheButtonFaceWhileHeld)
{
    LoadAndShow();
    forms::CommandButton& b = window->cmdFind;
    // A press of any mouse button or key on the button sets the held colour, and each release
    // restores the form colour, even a left release far outside the button.
    SendMessageW(b.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(b.BackColor(), 0x8000000Fu);
    SendMessageW(b.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(-300, -300)); // released outside
    EXPECT_EQ(b.BackColor(), app::kMainBackColor);

    SendMessageW(b.Hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(b.BackColor(), 0x8000000Fu);
    SendMessageW(b.Hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(b.BackColor(), app::kMainBackColor);

    SendMessageW(b.Hwnd(), WM_KEYDOWN, 'Q', 0);
    EXPECT_EQ(b.BackColor(), 0x8000000Fu);
    SendMessageW(b.Hwnd(), WM_KEYUP, 'Q', 0);
    EXPECT_EQ(b.BackColor(), app::kMainBackColor);
}

TEST_F(MainWindowTest, ResizeAppliesTheLayoutAndMinimisingKeepsIt)
{
    LoadAndShow();
    frmMain& w = *window;
    auto expectLayout = [&](const char* when) {
        const app::MainLayout l = app::LayoutMain(w.Form().ScaleWidth(), w.Form().ScaleHeight());
        EXPECT_EQ(w.fraRight.Rect(), l.fraRight) << when;
        EXPECT_EQ(w.txtDemo.Rect(), l.txtDemo) << when;
        EXPECT_EQ(w.txtFind.Rect(), l.txtFind) << when;
        EXPECT_EQ(w.cmdFind.Rect(), l.cmdFind) << when;
    };
    expectLayout("as loaded");
    const forms::Dpi dpi = w.Form().GetDpi();
    // The window keeps its designed size; the skinned frame's margins (10 at
    // the sides, 48 + 10 above and below) are what is left of it.
    RECT designed{0, 0, forms::TwipsToPixels(app::kMainDesignWidth, dpi.x), 0};
    AdjustWindowRectEx(&designed, GetWindowLongW(w.Form().Hwnd(), GWL_STYLE), FALSE, 0);
    EXPECT_EQ(w.Form().ScaleWidth(), forms::PixelsToTwips(designed.right - designed.left - 20, dpi.x));

    // A client area of 8,000 x 6,000 twips, to the nearest pixel.
    const int width = forms::TwipsToPixels(8000, dpi.x) + 20;
    const int height = forms::TwipsToPixels(6000, dpi.y) + 58;
    SetWindowPos(w.Form().Hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    expectLayout("8000 x 6000");
    // Twips come from whole pixels, so stored values may drift from the requested layout by about
    // one pixel; at 96 DPI one pixel is 1440 / 96 = 15 twips.
    EXPECT_NEAR(w.fraRight.Width(), 7900, 15);
    EXPECT_NEAR(w.cmdFind.Left(), 6820, 15);
    RECT px{};
    GetWindowRect(w.cmdFind.Hwnd(), &px);
    // Maps the button's screen rect into the form's client coordinates, so its pixel position can
    // be checked against its twip Left.
    MapWindowPoints(nullptr, w.Form().Hwnd(), reinterpret_cast<POINT*>(&px), 2);
    EXPECT_EQ(px.left, forms::TwipsToPixels(w.cmdFind.Left(), dpi.x));

    const app::MainLayout before{w.fraRight.Rect(), w.txtDemo.Rect(), w.txtFind.Rect(), w.cmdFind.Rect()};
    // Minimising must not relayout the controls; restoring must bring back the same rects.
    ShowWindow(w.Form().Hwnd(), SW_MINIMIZE);
    EXPECT_EQ(w.fraRight.Rect(), before.fraRight);
    EXPECT_EQ(w.txtFind.Rect(), before.txtFind);
    ShowWindow(w.Form().Hwnd(), SW_RESTORE);
    EXPECT_EQ(w.fraRight.Rect(), before.fraRight);
    EXPECT_EQ(w.txtDemo.Rect(), before.txtDemo);
    EXPECT_EQ(w.cmdFind.Rect(), before.cmdFind);

    // 120 x 90 pixels leaves about 100 x 32 pixels after the margins, far below the 2840 x 970
    // twip edge where the layout reaches zero.
    SetWindowPos(w.Form().Hwnd(), nullptr, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER); // tiny
    EXPECT_GE(w.txtDemo.Height(), 0);
    EXPECT_GE(w.txtFind.Width(), 0);
}

TEST_F(MainWindowTest, RotationWithOneEntryAlwaysShowsIt)
{
    const feed::AdEntry only{L"唯一的公告", L"https://example.com/only"};
    Load({only});
    for (int tick = 0; tick < 3; ++tick) {
        // Timer1_Timer is called directly, so the rotation is checked without waiting for the
        // timer.
        window->Timer1_Timer();
        EXPECT_EQ(window->LabInfo.Caption(), only.text);
        EXPECT_EQ(window->LabInfo.Tag(), only.link);
    }
}

TEST_F(MainWindowTest, RotationPicksOnlyTableEntriesAndTheTimerDrivesIt)
{
    const feed::AdTable ads{{L"甲", L"http://a.example/"}, {L"乙乙", L"http://b.example/"}, {L"丙丙丙", L"http://c.example/"}};
    Load(ads);
    // Twenty ticks over three entries; each shown text and link must match one table entry as a
    // pair.
    for (int tick = 0; tick < 20; ++tick) {
        window->Timer1_Timer();
        const feed::AdEntry shown{window->LabInfo.Caption(), window->LabInfo.Tag()};
        EXPECT_NE(std::find(ads.begin(), ads.end(), shown), ads.end());
    }
    // Blanks the label and shortens the interval, so the real timer must refill the label within
    // the pump's bound.
    window->LabInfo.SetCaption(L"");
    window->Timer1.SetInterval(20); // the wiring, without waiting ten seconds
    ASSERT_TRUE(PumpUntil([&] { return !window->LabInfo.Caption().empty(); }));
}

TEST_F(MainWindowTest, EmptyTableBlanksTheLineAndAClickThenDoesNothing)
{
    Load(feed::AdTable{});
    EXPECT_EQ(window->LabInfo.Caption(), kDefaultAd.text) << "the default shows until the first tick";
    window->Timer1_Timer();
    EXPECT_EQ(window->LabInfo.Caption(), L"");
    EXPECT_EQ(window->LabInfo.Tag(), L"");
    ClickLabInfo();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindowTest, ClickOpensOnlyWebAddressesThroughTheShell)
{
    Load();
    ClickLabInfo();
    // The default link is a web address, so the first click passes it to the shell.
    EXPECT_EQ(opened, std::vector<std::wstring>{kDefaultAd.link});

    const struct {
        const wchar_t* link;
        bool opens;
    } cases[] = {{L"https://example.com/x", true},
                 {L"C:\\Windows\\System32\\calc.exe", false},
                 {L"file:///C:/Windows/notepad.exe", false},
                 {L"", false}};
    for (const auto& c : cases) {
        opened.clear();
        // Setting the tag directly tests the link check at click time, whatever the table held.
        window->LabInfo.SetTag(c.link);
        ClickLabInfo();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.link;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindowTest, AFailingShellReportsNothing)
{
    // A shell handler that throws, created after the fixture's one; the click must still raise no
    // message box.
    forms::ScopedShellHandler failing([](const std::wstring&) -> bool { throw std::runtime_error("no browser"); });
    Load();
    ClickLabInfo();
    EXPECT_TRUE(boxes.empty());
}

} // namespace
