/*
 * Tests vcl::UniqueHandle with a traits type whose Close only records handles in the shared list
 * closed, so the order and number of closes can be checked across moves, Reset and Release. It
 * then checks SelectGuard on a real memory DC.
 */
#include "charlook/vcl/UniqueHandle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> closed;

// The traits UniqueHandle is given: the handle type, 0 as the empty value, and a Close that
// records.
struct CountingTraits {
    using Handle = int;
    static Handle Empty() noexcept { return 0; }
    static void Close(Handle h) noexcept { closed.push_back(h); }
};
using Counted = vcl::UniqueHandle<CountingTraits>;

TEST(UniqueHandle, ClosesOnceWhateverMovesAndResetsHappen) {
    closed.clear();
    {
        Counted a(1);
        Counted b(std::move(a));
        EXPECT_FALSE(a);
        EXPECT_EQ(b.Get(), 1);
        Counted c(2);
        c = std::move(b); // 2 goes now, 1 moves on
        EXPECT_EQ(closed, std::vector<int>{2});
        c.Reset(3);
        // Reset closes the 1 it held before taking 3.
        EXPECT_EQ(closed, (std::vector<int>{2, 1}));
        // Release hands 3 back without closing it, so leaving the scope closes nothing more.
        const int released = c.Release();
        EXPECT_EQ(released, 3);
    }
    EXPECT_EQ(closed, (std::vector<int>{2, 1})); // released handles are the caller's
}

TEST(SelectGuard, PutsTheOldObjectBackAndTheFontCanThenBeDeleted) {
    // A memory DC compatible with the screen.
    vcl::UniqueMemDc dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    const HGDIOBJ before = GetCurrentObject(dc.Get(), OBJ_FONT);
    // A height of -13 asks for a character height of 13 pixels.
    vcl::UniqueFont font(CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, L"宋体"));
    ASSERT_TRUE(font);
    {
        vcl::SelectGuard select(dc.Get(), font.Get());
        EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_FONT), font.Get());
    }
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_FONT), before);
    EXPECT_TRUE(DeleteObject(font.Release())); // not selected anywhere any more
}

} // namespace
