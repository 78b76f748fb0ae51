/*
 * Drives the form's link controls with simulated clicks and checks the address each one opens,
 * then checks the about page and status bar text. SetUp empties the shared opened list and
 * installs RecordOpen through links::SetShellOpen before the form is made, so every open the form
 * requests lands in that list with its owner window. TearDown puts the earlier function back.
 * Click sends BM_CLICK to push buttons and a left press and release to any other control. Each
 * expected address is a links root function's result with the version text appended.
 */
#include "FormFixture.h"

#include "charlook/links/LinkSettings.h"
#include "charlook/links/ShellOpen.h"
#include "charlook/links/WebLinks.h"

#include <vector>

namespace charlooktest {
namespace {

// One recorded open request: the owner window handed to the shell-open function and the full
// address.
struct Opened {
    HWND owner;
    std::wstring address;
};
// Shared by every test and filled only by RecordOpen, so it is emptied in SetUp and again before
// each case.
std::vector<Opened> opened;

void RecordOpen(HWND owner, const std::wstring& address) { opened.push_back({owner, address}); }

class LinkClicksTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        opened.clear();
        // The returned function is kept in previous_ so TearDown can reinstall it, and it is set
        // before CreateForm so the form is built with the recording hook in place.
        previous_ = links::SetShellOpen(&RecordOpen);
        CreateForm();
    }
    void TearDown() override {
        // Restored before the base TearDown, so later tests see the function that was installed
        // before this fixture.
        links::SetShellOpen(previous_);
        FormTest::TearDown();
    }

    // A click as the user makes it: on a button, a label or the banner.
    static void Click(const vcl::TWinControl& control) {
        // 32 wide characters is enough for "Button"; GetClassNameW cuts a longer name short, and
        // that name then takes the mouse branch.
        wchar_t cls[32] = {};
        GetClassNameW(control.Handle(), cls, 32);
        if (std::wstring(cls) == L"Button") {
            SendMessageW(control.Handle(), BM_CLICK, 0, 0);
        } else {
            // Labels and the image get a press and release at client point (2, 2), inside the
            // control, as a real click would send them.
            SendMessageW(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
            SendMessageW(control.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        }
    }

    links::ShellOpenFunction previous_ = nullptr;
};

TEST_F(LinkClicksTest, EachLinkOpensItsSiteWithTheTagAndTheVersion) {
    const struct {
        const vcl::TWinControl* control;
        std::wstring address;
    } cases[] = {
        {&form->Button_Web, links::OnlineEditionAddress()},
        {&form->Button_Updata, links::SupportRootAddress()},
        {&form->Label8, links::SupportRootAddress()},
        {&form->Label6, links::JokesRootAddress()},
        {&form->Label7, links::NavigationRootAddress()},
        {&form->Image1, links::LookupRootAddress()},
        {&form->Label3, links::LookupRootAddress()},
        {&form->Label5, links::SupportRootAddress()},
    };
    for (const auto& c : cases) {
        // The case's index in the table, so a failure names the control that misbehaved.
        SCOPED_TRACE(testing::Message() << "link " << (&c - cases));
        opened.clear();
        Click(*c.control);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].owner, form->Handle());
        // 1.0.20100813 is the text the version box starts with, so it is appended to each root
        // unchanged.
        EXPECT_EQ(opened[0].address, c.address + L"1.0.20100813");
    }
    // None of the eight clicks may raise a message box.
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LinkClicksTest, TheNextClickCarriesTheEditedVersionWhileTheCaptionKeepsTheOld) {
    // The space and the & must be percent-encoded, so "2.0 beta&x" is sent as "2.0%20beta%26x".
    form->Edit_SoftVer.SetText(L"2.0 beta&x");
    Click(form->Button_Updata);
    form->Edit_SoftVer.SetText(L"");
    Click(form->Label6);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].address, links::SupportRootAddress() + L"2.0%20beta%26x");
    EXPECT_EQ(opened[1].address, links::JokesRootAddress()); // the bare tag
    // The caption was set at creation and does not follow later edits of the version box.
    EXPECT_EQ(form->Caption(), L"Charlook工具 1.0.20100813");
}

TEST_F(LinkClicksTest, TheAboutPageAndStatusBarShowTheMakersDetails) {
    EXPECT_EQ(form->Label1.Text(), L"软件名称：Charlook");
    EXPECT_EQ(form->Label2.Text(), L"软件版本：");
    EXPECT_EQ(form->Edit_SoftVer.Text(), L"1.0.20100813");
    namespace settings = links::settings;
    EXPECT_EQ(form->Label3.Text(), std::wstring(L"官方网站：Lumeq网 ") + settings::kLookupHost);
    EXPECT_EQ(form->Label4.Text(), std::wstring(L"联系方式：") + settings::kContactEmail);
    EXPECT_EQ(form->Label5.Text(), std::wstring(L"技术支持：Tavro网 ") + settings::kSupportHost);
    EXPECT_EQ(form->Label8.Text(), L"Tavro网");
    EXPECT_EQ(form->Label8.TextColor(), vcl::clGreen);
    EXPECT_EQ(form->Label6.TextColor(), vcl::clNavy);
    EXPECT_EQ(form->Label7.TextColor(), vcl::clFuchsia);
    // Each coloured label has its own cursor: help for Label8, hand for Label6, and none set for
    // Label7.
    EXPECT_EQ(form->Label8.Cursor(), LoadCursorW(nullptr, IDC_HELP));
    EXPECT_EQ(form->Label6.Cursor(), LoadCursorW(nullptr, IDC_HAND));
    EXPECT_EQ(form->Label7.Cursor(), nullptr);
    // Part 1 of the status bar, its second panel, holds the contact group.
    EXPECT_EQ(StatusText(form->StatusBar1.Handle(), 1), std::wstring(L"TavroQQ群:") + settings::kContactGroup);

    // The labels of the about page sit on its group box at their places.
    const vcl::TBounds label3 = form->Label3.Bounds();
    EXPECT_EQ(label3.Left, 40);
    EXPECT_EQ(label3.Top, 104);
    // The position is checked together with the parent, GroupBox2, that Label3 is placed on.
    EXPECT_EQ(GetParent(form->Label3.Handle()), form->GroupBox2.Handle());
}

} // namespace
} // namespace charlooktest
