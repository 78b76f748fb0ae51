// The frame's plain rules: margins, the hit-test bands and the Alt+key filter.
#include "wordlook/frame/ManagerRegistry.h"
#include "wordlook/frame/cNCCalcSize.h"

#include <gtest/gtest.h>
#include <windows.h>

using frame::FrameMargins;
using frame::FrameMetrics;

namespace {

TEST(FrameMarginsTest, DefaultMarginsOfA400x300WindowGiveTheClientRectangle)
{
    // The top margin adds the caption to the frame: 4 + 19 = 23, while the left, right and bottom
    // margins are 4 each.
    const FrameMetrics metrics{4, 4, 19};
    const FrameMargins margins = frame::DefaultMargins(metrics);
    EXPECT_EQ(margins, (FrameMargins{4, 23, 4, 4}));

    WINDOWPOS pos{};
    pos.x = 100;
    pos.y = 50;
    pos.cx = 400;
    pos.cy = 300;
    NCCALCSIZE_PARAMS params{};
    // What the old procedure left in rectangle 0 must not matter.
    params.rgrc[0] = {1, 2, 3, 4};
    // rgrc[1] and rgrc[2] get distinct values so each can be checked afterwards: whether it was
    // overwritten or left alone.
    params.rgrc[1] = {5, 6, 7, 8};
    params.rgrc[2] = {9, 10, 11, 12};
    params.lppos = &pos;

    // The client rectangle comes from the proposed position in pos, not from rgrc[0]: left 100 + 4
    // = 104, top 50 + 23 = 73, right 100 + 400 - 4 = 496, bottom 50 + 300 - 4 = 346.
    frame::ApplyMargins(params, pos, margins);

    const RECT client{104, 73, 496, 346};
    EXPECT_TRUE(EqualRect(&params.rgrc[0], &client));
    // rgrc[1] receives the same client rectangle, rgrc[2] keeps its values, and lppos still points
    // at pos.
    EXPECT_TRUE(EqualRect(&params.rgrc[1], &client));
    const RECT untouched{9, 10, 11, 12};
    EXPECT_TRUE(EqualRect(&params.rgrc[2], &untouched));
    EXPECT_EQ(params.lppos, &pos);
}

// One probe: a point in window coordinates, whether the window is sizable, and the HT code it
// should map to.
struct HitCase {
    POINT p;
    bool sizable;
    long expected;
};

// A 500 x 400 window with margins L 10, T 48, R 12, B 8 and a 19-pixel caption.
const SIZE kSize{500, 400};
const FrameMargins kMargins{10, 48, 12, 8};
constexpr long kCaption = 19;

class FrameHitTestBands : public testing::TestWithParam<HitCase> {};

TEST_P(FrameHitTestBands, ClassifiesThePoint)
{
    const HitCase& c = GetParam();
    EXPECT_EQ(frame::FrameHitTest(c.p, kSize, kMargins, c.sizable, kCaption), c.expected)
        << "(" << c.p.x << ", " << c.p.y << ") sizable " << c.sizable;
}

// With W 500 and H 400, the left column is x <= 10 and the right column is x >= 488. The top
// sizing band is y <= 8 and the bottom band is y >= 392. The caption runs from y 9 down to 8 + 19
// = 27. At x 19 the point is still the system menu box, and at x 20 it is caption.
INSTANTIATE_TEST_SUITE_P(
    Sizable, FrameHitTestBands,
    testing::Values(
        // Left column, x <= L inclusive.
        HitCase{{0, 0}, true, HTTOPLEFT}, HitCase{{10, 8}, true, HTTOPLEFT}, HitCase{{10, 9}, true, HTLEFT},
        HitCase{{10, 391}, true, HTLEFT}, HitCase{{10, 392}, true, HTBOTTOMLEFT},
        HitCase{{0, 399}, true, HTBOTTOMLEFT},
        // Right column, x >= W - R.
        HitCase{{487, 100}, true, HTCLIENT}, HitCase{{488, 100}, true, HTRIGHT}, HitCase{{488, 8}, true, HTTOPRIGHT},
        HitCase{{499, 392}, true, HTBOTTOMRIGHT},
        // Middle: the top sizing band is as thick as the bottom margin.
        HitCase{{11, 8}, true, HTTOP}, HitCase{{200, 8}, true, HTTOP}, HitCase{{200, 392}, true, HTBOTTOM},
        HitCase{{200, 391}, true, HTCLIENT},
        // Caption band down to B + caption height, within the top margin.
        HitCase{{200, 9}, true, HTCAPTION}, HitCase{{200, 27}, true, HTCAPTION}, HitCase{{200, 28}, true, HTCLIENT},
        HitCase{{19, 20}, true, HTSYSMENU}, HitCase{{20, 20}, true, HTCAPTION},
        // Outside the window the manager says client; the modifier may differ.
        HitCase{{-1, 20}, true, HTCLIENT}, HitCase{{500, 20}, true, HTCLIENT}, HitCase{{200, 400}, true, HTCLIENT}));

// Without sizing, border points answer HTCLIENT, while the caption band still answers caption and
// the system menu box.
INSTANTIATE_TEST_SUITE_P(
    NotSizable, FrameHitTestBands,
    testing::Values(HitCase{{0, 0}, false, HTCLIENT}, HitCase{{10, 200}, false, HTCLIENT},
                    HitCase{{499, 399}, false, HTCLIENT}, HitCase{{200, 8}, false, HTCLIENT},
                    HitCase{{200, 392}, false, HTCLIENT}, HitCase{{200, 27}, false, HTCAPTION},
                    HitCase{{19, 27}, false, HTSYSMENU}));

// The caption band would reach 4 + 19 = 23, but a top margin of 15 cuts it off, so y 15 is caption
// and y 16 is client.
TEST(FrameHitTestCaption, TopMarginSmallerThanTheCaptionBandEndsTheCaption)
{
    const FrameMargins thin{4, 15, 4, 4};
    EXPECT_EQ(frame::FrameHitTest({200, 15}, kSize, thin, true, kCaption), HTCAPTION);
    EXPECT_EQ(frame::FrameHitTest({200, 16}, kSize, thin, true, kCaption), HTCLIENT);
}

// Keystroke flags as the WH_KEYBOARD hook sees them.
constexpr LPARAM kAltDown = 1 << 29;
// Bit 31 is the transition state, set while the key is being released; it is built as unsigned
// because 1 << 31 overflows int.
constexpr LPARAM kReleasing = static_cast<LPARAM>(1u << 31);

// hook says whether the keyboard hook is installed, control whether Ctrl is down, and offered is
// the expected answer.
struct KeyCase {
    const char* label;
    int code;
    WPARAM vKey;
    LPARAM flags;
    bool hook;
    bool control;
    bool offered;
};

// Letters, digits, Space and F13 with Alt are offered. F1, F4, F12, Escape, Delete and Alt alone
// are refused. So is any press made with Ctrl, a release, a zero key code, an HC_NOREMOVE peek, or
// a press with no hook installed.
TEST(AltKeyFilter, OnlyAltLetterPressesReachTheModifier)
{
    const KeyCase cases[] = {
        {"Alt+F", HC_ACTION, 'F', kAltDown | 1, true, false, true},
        {"Alt+1", HC_ACTION, '1', kAltDown, true, false, true},
        {"Alt+Space", HC_ACTION, VK_SPACE, kAltDown, true, false, true},
        {"Alt+F1", HC_ACTION, VK_F1, kAltDown, true, false, false},
        {"Alt+F4", HC_ACTION, VK_F4, kAltDown, true, false, false},
        {"Alt+F12", HC_ACTION, VK_F12, kAltDown, true, false, false},
        {"Alt+F13", HC_ACTION, VK_F13, kAltDown, true, false, true},
        {"Alt+Esc", HC_ACTION, VK_ESCAPE, kAltDown, true, false, false},
        {"Alt+Del", HC_ACTION, VK_DELETE, kAltDown, true, false, false},
        {"Ctrl+Alt+F", HC_ACTION, 'F', kAltDown, true, true, false},
        {"Alt+F released", HC_ACTION, 'F', kAltDown | kReleasing, true, false, false},
        {"Alt alone", HC_ACTION, VK_MENU, kAltDown, true, false, false},
        {"F without Alt", HC_ACTION, 'F', 0, true, false, false},
        {"key code 0", HC_ACTION, 0, kAltDown, true, false, false},
        {"peeked without removal", HC_NOREMOVE, 'F', kAltDown, true, false, false},
        {"no hook installed", HC_ACTION, 'F', kAltDown, false, false, false},
    };
    // The label names the failing case in the output.
    for (const KeyCase& c : cases)
        EXPECT_EQ(mDeclares::IsAltKeyForModifier(c.code, c.vKey, c.flags, c.hook, c.control), c.offered) << c.label;
}

} // namespace
