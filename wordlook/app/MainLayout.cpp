/*
 * Computes where the main window's stretching controls go for a client size by keeping fixed
 * margins around the designed positions. The result is plain data that frmMain applies with Move.
 */
#include "MainLayout.h"

#include <algorithm>

namespace app {

namespace {

constexpr forms::TwipRect kTxtFind{1560, 120, 2940, 270};
constexpr forms::TwipRect kCmdFind{5940, 90, 1080, 315};
constexpr long kFraRightTop = 720;

long AtLeastZero(long v)
{
    return std::max(0L, v);
}

} // namespace

MainLayout LayoutMain(long sw, long sh)
{
    MainLayout l;
    l.fraRight.left = 50;
    l.fraRight.top = kFraRightTop;
    l.fraRight.width = AtLeastZero(sw - l.fraRight.left - 50);
    l.fraRight.height = AtLeastZero(sh - l.fraRight.top - 50);

    l.txtDemo.top = 150;
    l.txtDemo.left = 60;
    l.txtDemo.width = AtLeastZero(l.fraRight.width - l.txtDemo.left - 60);
    l.txtDemo.height = AtLeastZero(l.fraRight.height - 200);

    l.cmdFind = kCmdFind;
    l.txtFind = kTxtFind;
    // At the designed 6420 x 4575 client, fraRight is 6320 x 3805, txtDemo is 6200 x 3605, txtFind
    // is 3580 wide, and cmdFind's left becomes 6420 - 1080 - 100 = 5240.
    l.txtFind.width = AtLeastZero(sw - l.txtFind.left - l.cmdFind.width - 200);
    l.cmdFind.left = sw - l.cmdFind.width - 100;
    return l;
}

} // namespace app
