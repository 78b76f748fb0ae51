/*
 * Covers form-level behaviour with no controls: client size from twips, centring on the screen,
 * the live-form count, background brushes, timers, building menus from a model, message boxes, the
 * application title and version, and the replaceable shell handler. Message boxes and shell opens
 * go to scoped handlers that record them, so nothing is shown or launched.
 */
#include "wordlook/forms/Application.h"
#include "wordlook/forms/Form.h"
#include "wordlook/forms/Menu.h"
#include "wordlook/forms/MsgBox.h"
#include "wordlook/forms/Shell.h"

#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace forms;
using testsupport::PumpUntil;

TEST(Form, ClientAreaHasTheDesignedTwipsAndTheWindowIsCentred)
{
    // At 96 DPI, with 1440 twips to the inch, each pixel is 15 twips, so this client area is 428
    // by 305 pixels.
    Form form(FormSettings{.caption = L"Sized", .clientWidth = 6420, .clientHeight = 4575});
    const Dpi dpi = form.GetDpi();
    RECT client{};
    GetClientRect(form.Hwnd(), &client);
    EXPECT_EQ(client.right, TwipsToPixels(6420, dpi.x));
    EXPECT_EQ(client.bottom, TwipsToPixels(4575, dpi.y));
    // Converting back to twips can lose up to about one pixel's worth, so that is the tolerance.
    EXPECT_NEAR(form.ScaleWidth(), 6420, 1440 / dpi.x);
    EXPECT_NEAR(form.ScaleHeight(), 4575, 1440 / dpi.y);

    RECT window{};
    GetWindowRect(form.Hwnd(), &window);
    // Centred means left plus right equals the screen width; an odd margin is allowed 1 pixel.
    EXPECT_NEAR(window.left + window.right, GetSystemMetrics(SM_CXSCREEN), 1);
    EXPECT_NEAR(window.top + window.bottom, GetSystemMetrics(SM_CYSCREEN), 1);
    EXPECT_FALSE(IsWindowVisible(form.Hwnd())) << "loaded hidden until shown";
    EXPECT_EQ(form.Caption(), L"Sized");
}

TEST(Form, ResizeEventsAndLiveFormCount)
{
    // Other tests may still hold forms, so the count is checked relative to its value here.
    const int before = Form::LiveForms();
    {
        Form form(FormSettings{});
        EXPECT_EQ(Form::LiveForms(), before + 1);
        int resizes = 0;
        form.onResize = [&] { ++resizes; };
        // SetWindowPos sends the size change at once, so onResize has run once by the time it
        // returns.
        SetWindowPos(form.Hwnd(), nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(resizes, 1);
        form.Unload();
        EXPECT_FALSE(form.IsLoaded());
        // Unload lowers the count at once, and destroying the unloaded form afterwards does not
        // lower it again.
        EXPECT_EQ(Form::LiveForms(), before);
    }
    EXPECT_EQ(Form::LiveForms(), before);
}

TEST(Form, BackgroundIsTheTranslatedBackColour)
{
    Form form(FormSettings{.backColor = 0x8000000F});
    LOGBRUSH lb{};
    GetObjectW(form.ContainerBrush(), sizeof(lb), &lb);
    // The high-bit value becomes the button-face system colour; SetBackColor with a plain value is
    // used as given.
    EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNFACE));
    form.SetBackColor(0xCFCBCF);
    GetObjectW(form.ContainerBrush(), sizeof(lb), &lb);
    EXPECT_EQ(lb.lbColor, 0xCFCBCFu);
}

TEST(Timer, TicksWhileEnabledWithAnInterval)
{
    Form form(FormSettings{});
    // A timer with a nonzero interval runs without an explicit SetEnabled(true).
    Timer& timer = form.AddTimer(TimerSettings{.name = L"t", .interval = 30});
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));

    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
    timer.SetEnabled(true);
    timer.SetInterval(0);
    EXPECT_FALSE(timer.Running()) << "an interval of 0 stops it";
    const int seen = ticks;
    // Even a WM_TIMER carrying the timer's own id is ignored while the timer is stopped.
    SendMessageW(form.Hwnd(), WM_TIMER, timer.Id(), 0);
    EXPECT_EQ(ticks, seen) << "a stopped timer does not tick";
}

std::vector<MenuItem> SampleMenu(bool visible)
{
    // The popup holds two plain items, a separator (caption "-") and a hidden item.
    return {MenuItem{.name = L"top",
                     .caption = L"&Top",
                     .visible = visible,
                     .items = {MenuItem{.name = L"a", .caption = L"&A"}, MenuItem{.name = L"sep", .caption = L"-"},
                               MenuItem{.name = L"hidden", .caption = L"&H", .visible = false},
                               MenuItem{.name = L"b", .caption = L"&B"}}}};
}

TEST(Menu, HiddenTopLevelGivesNoMenuBarButKeepsTheModel)
{
    Form form(FormSettings{});
    form.SetMenus(SampleMenu(false));
    // A hidden top-level entry gives no menu bar, yet Menus() still holds the whole model.
    EXPECT_EQ(GetMenu(form.Hwnd()), nullptr);
    ASSERT_EQ(form.Menus().size(), 1u);
    EXPECT_EQ(form.Menus()[0].items.size(), 4u);
}

TEST(Menu, VisibleEntriesOnlyWithSeparators)
{
    UniqueMenu bar = BuildMenuBar(SampleMenu(true));
    ASSERT_TRUE(bar);
    ASSERT_EQ(GetMenuItemCount(bar.get()), 1);
    HMENU popup = GetSubMenu(bar.get(), 0);
    // The hidden item is left out, which leaves a, the separator and b at positions 0, 1 and 2.
    ASSERT_EQ(GetMenuItemCount(popup), 3);
    wchar_t text[32]{};
    GetMenuStringW(popup, 2, text, 32, MF_BYPOSITION);
    EXPECT_STREQ(text, L"&B");
    EXPECT_TRUE(GetMenuState(popup, 1, MF_BYPOSITION) & MF_SEPARATOR);
}

TEST(MsgBox, OneOkButtonCaptionedWithTheApplicationTitle)
{
    std::vector<MsgBoxRequest> boxes;
    ScopedMsgBoxHandler recorder([&](const MsgBoxRequest& r) { boxes.push_back(r); });
    const std::wstring saved = AppTitle();
    SetAppTitle(L"Wordlook V4.82");
    MsgBox(L"stop", MsgBoxIcon::Stop);
    MsgBox(L"careful", MsgBoxIcon::Exclamation);
    // The title is process-wide, so it is put back for the title-default test.
    SetAppTitle(saved);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, L"Wordlook V4.82");
    // Stop maps to MB_ICONHAND and Exclamation to MB_ICONEXCLAMATION, each with a single OK
    // button.
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK | MB_ICONHAND));
    EXPECT_EQ(boxes[1].prompt, L"careful");
    EXPECT_EQ(boxes[1].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

TEST(Application, TitleDefaultsToTheExecutableNameAndVersionIs482)
{
    // This holds only while no test leaves the title changed.
    EXPECT_EQ(AppTitle(), ExeName());
    EXPECT_EQ(kAppVersion.major, 4);
    EXPECT_EQ(kAppVersion.minor, 8);
    EXPECT_EQ(kAppVersion.revision, 2);
}

TEST(Shell, OpenGoesThroughTheReplaceableHandler)
{
    std::vector<std::wstring> opened;
    ScopedShellHandler stub([&](const std::wstring& t) {
        opened.push_back(t);
        return true;
    });
    // ShellOpen returns the handler's result, and the handler gets the target unchanged.
    EXPECT_TRUE(ShellOpen(L"https://example.com/a"));
    EXPECT_EQ(opened, std::vector<std::wstring>{L"https://example.com/a"});
}

} // namespace
