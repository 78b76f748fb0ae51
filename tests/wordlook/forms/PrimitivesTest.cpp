/*
 * Checks the small forms helpers against hand-worked values: the seeded random generator's
 * sequence and range, twip and pixel conversion at a given DPI, the screen's own DPI, OLE colour
 * translation, and picking an access key out of a caption. Each test stands alone and uses either
 * free functions or a freshly built generator.
 */
#include "wordlook/forms/Control.h"
#include "wordlook/forms/OleColor.h"
#include "wordlook/forms/Rnd.h"
#include "wordlook/forms/Twips.h"

#include <gtest/gtest.h>

namespace {

using namespace forms;

// The expected step is x' = (x * 0x43FD43FD + 0xC39EC3) mod 2^24, with Next giving x' / 2^24. Two
// steps are recomputed in 64-bit arithmetic, which checks that the state carries over from one
// call to the next.
TEST(RandomGenerator, StartsFromTheFixedSeedAndGivesTheClassicSequence)
{
    RandomGenerator g;
    EXPECT_EQ(g.State(), 0x50000u);
    // x1 = (0x50000 * 0x43FD43FD + 0xC39EC3) mod 2^24, worked by hand.
    const std::uint64_t x1 = (0x50000ull * 0x43FD43FDull + 0xC39EC3ull) & 0xFFFFFFull;
    EXPECT_FLOAT_EQ(g.Next(), static_cast<float>(x1) / 16777216.0f);
    // Pins the first value to a literal, so the test also fails if the formula and the generator
    // were changed in the same way.
    EXPECT_NEAR(static_cast<float>(x1) / 16777216.0f, 0.7055475f, 1e-7);
    const std::uint64_t x2 = (x1 * 0x43FD43FDull + 0xC39EC3ull) & 0xFFFFFFull;
    EXPECT_EQ(g.Next(), static_cast<float>(x2) / 16777216.0f);
}

TEST(RandomGenerator, TwoGeneratorsMakeTheSameChoicesAndStayBelowOne)
{
    RandomGenerator a;
    RandomGenerator b;
    // Two default generators start from the same seed and must agree on every draw; ASSERT stops
    // at the first mismatch or out-of-range value instead of reporting thousands.
    for (int i = 0; i < 100000; ++i) {
        const float r = a.Next();
        ASSERT_EQ(r, b.Next());
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Twips, FifteenToAPixelAt96DpiAndFollowTheRealDpi)
{
    // At 96 DPI one pixel is 1440 / 96 = 15 twips, so 1560 / 15 = 104, -75 / 15 = -5 and 428 * 15
    // = 6420. At 120 DPI, 1440 twips is one inch, which is 120 pixels.
    EXPECT_EQ(TwipsToPixels(1560, 96), 104);
    EXPECT_EQ(TwipsToPixels(-75, 96), -5);
    EXPECT_EQ(PixelsToTwips(428, 96), 6420);
    EXPECT_EQ(TwipsToPixels(1440, 120), 120);
    EXPECT_EQ(PixelsToTwips(120, 120), 1440);
    EXPECT_EQ(TwipsToPixels(8000, 96), 533); // 533.3 rounds to the nearest pixel

    // The last two fields act as width and height, not right and bottom: 7275 / 15 = 485 and 5190
    // / 15 = 346 are the pixel sizes, while 45 / 15 = 3 and 720 / 15 = 48 give the origin.
    const RECT r = ToPixels(TwipRect{45, 720, 7275, 5190}, Dpi{96, 96});
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.top, 48);
    EXPECT_EQ(r.right - r.left, 485);
    EXPECT_EQ(r.bottom - r.top, 346);
}

TEST(Twips, ScreenDpiIsTheDisplaysOwn)
{
    // ScreenDpi must equal the logical pixels per inch that a screen DC reports on each axis; the
    // DC is released after reading.
    const Dpi dpi = ScreenDpi();
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(dpi.x, GetDeviceCaps(screen, LOGPIXELSX));
    EXPECT_EQ(dpi.y, GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
}

TEST(TranslateColor, RgbPassesSystemColoursResolveBadValuesFail)
{
    // Plain RGB values pass unchanged, and kButtonFace resolves through GetSysColor. A
    // system-colour value with no such colour, or an unknown high byte, gives -1, which ToColorRef
    // turns into black.
    EXPECT_EQ(TranslateColor(0xCFCBCF), 0xCFCBCF);
    EXPECT_EQ(TranslateColor(0x0000FF), 0x0000FF);
    EXPECT_EQ(TranslateColor(kButtonFace), static_cast<long>(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(TranslateColor(0x8000FFFFu), -1); // no such system colour
    EXPECT_EQ(TranslateColor(0x7F000000u), -1); // unknown high byte
    EXPECT_EQ(ToColorRef(0x7F000000u), RGB(0, 0, 0));
}

TEST(AccessKeyOf, LetterAfterASingleAmpersand)
{
    // "&save" gives 'S', so the key comes back upper-cased. "&&" is an escaped ampersand and is
    // skipped, so the first single ampersand wins. A trailing ampersand and an empty string give
    // 0.
    EXPECT_EQ(AccessKeyOf(L"Find(&F)"), L'F');
    EXPECT_EQ(AccessKeyOf(L"&save"), L'S');
    EXPECT_EQ(AccessKeyOf(L"R&&D"), 0);
    EXPECT_EQ(AccessKeyOf(L"R&&D &x"), L'X');
    EXPECT_EQ(AccessKeyOf(L"trailing&"), 0);
    EXPECT_EQ(AccessKeyOf(L""), 0);
}

} // namespace
