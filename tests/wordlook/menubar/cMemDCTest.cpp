/*
 * Tests cMemDC, a memory surface whose width and height only ever grow. A request at or below the
 * current size keeps the DC, the bitmap and the pixels. A larger request recreates the surface and
 * loses its contents. CreateFromPicture copies an HBITMAP or an IPicture into the top-left corner,
 * growing the surface where the picture is larger, and leaves the picture with its owner. A
 * surface that cannot be made leaves everything empty, and a final test repeats all of this with
 * the GDI handle table nearly full to catch leaked handles.
 */
#include "wordlook/menubar/cMemDC.h"

#include "NearlyFullGdiTable.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <olectl.h>

#include <vector>

using namespace menubar;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

void Fill(HDC dc, int w, int h, COLORREF colour)
{
    UniqueBrush brush(CreateSolidBrush(colour));
    const RECT r{0, 0, w, h};
    FillRect(dc, &r, brush.get());
}

// A display-compatible bitmap of one colour, as a picture would hold it.
UniqueBitmap Picture(int w, int h, COLORREF colour)
{
    // The bitmap is compatible with the screen DC, since one compatible with the memory DC would
    // be monochrome.
    const HDC screen = GetDC(nullptr);
    UniqueBitmap bitmap(CreateCompatibleBitmap(screen, w, h));
    ReleaseDC(nullptr, screen);
    UniqueDC dc(CreateCompatibleDC(nullptr));
    // The guard deselects the bitmap when the function returns, so the bitmap handed back is not
    // held by a DC.
    const SelectGuard select(dc.get(), bitmap.get());
    Fill(dc.get(), w, h, colour);
    return bitmap;
}

SIZE BitmapSize(HDC dc)
{
    BITMAP bm{};
    GetObjectW(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm);
    return {bm.bmWidth, bm.bmHeight};
}

TEST(cMemDCTest, NewSurfaceIsEmpty)
{
    cMemDC s;
    EXPECT_EQ(s.hdc(), nullptr);
    EXPECT_EQ(s.Width(), 0);
    EXPECT_EQ(s.Height(), 0);
    // A zero or negative size creates nothing.
    s.Width(0);
    s.Height(-3);
    EXPECT_EQ(s.hdc(), nullptr);
}

TEST(cMemDCTest, WidthFirstGivesHeightZeroThenHeightRecreatesAtFullSize)
{
    cMemDC s;
    // Setting the width alone already creates a DC, with a height of 0.
    s.Width(50);
    EXPECT_NE(s.hdc(), nullptr);
    EXPECT_EQ(s.Width(), 50);
    EXPECT_EQ(s.Height(), 0);

    s.Height(20);
    EXPECT_EQ(s.Width(), 50);
    EXPECT_EQ(s.Height(), 20);
    const SIZE size = BitmapSize(s.hdc());
    EXPECT_EQ(size.cx, 50);
    EXPECT_EQ(size.cy, 20);
    // Compatible with the display, not the 1-bit default of a memory DC.
    BITMAP bm{};
    GetObjectW(GetCurrentObject(s.hdc(), OBJ_BITMAP), sizeof bm, &bm);
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(bm.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL));
    ReleaseDC(nullptr, screen);
}

TEST(cMemDCTest, SmallerSizeKeepsSurfaceAndContents)
{
    cMemDC s;
    s.Width(40);
    s.Height(30);
    Fill(s.hdc(), 40, 30, kRed);
    const HDC dc = s.hdc();
    const HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);

    // Requests smaller than or equal to the current size are ignored, and the DC, the bitmap and
    // the red pixels all stay.
    s.Width(10);
    s.Height(30);
    EXPECT_EQ(s.Width(), 40);
    EXPECT_EQ(s.Height(), 30);
    EXPECT_EQ(s.hdc(), dc);
    EXPECT_EQ(GetCurrentObject(s.hdc(), OBJ_BITMAP), bitmap);
    EXPECT_EQ(GetPixel(s.hdc(), 39, 29), kRed);
}

TEST(cMemDCTest, LargerSizeRecreatesAndLosesContents)
{
    cMemDC s;
    s.Width(40);
    s.Height(30);
    Fill(s.hdc(), 40, 30, kRed);
    const HGDIOBJ oldBitmap = GetCurrentObject(s.hdc(), OBJ_BITMAP);

    // Growing by a single pixel recreates the surface: the old bitmap is deleted (GetObjectType
    // gives 0) and the new one is not red.
    s.Width(41);
    EXPECT_EQ(s.Width(), 41);
    EXPECT_EQ(s.Height(), 30);
    EXPECT_EQ(GetObjectType(oldBitmap), 0u); // the old bitmap is gone
    EXPECT_NE(GetPixel(s.hdc(), 5, 5), kRed);
}

TEST(cMemDCTest, PictureIntoLargerSurfaceReplacesOnlyItsArea)
{
    cMemDC s;
    s.Width(100);
    s.Height(50);
    Fill(s.hdc(), 100, 50, kRed);
    const UniqueBitmap picture = Picture(20, 10, kBlue);

    // A smaller picture overwrites only its own 20 by 10 area at the top-left, and the surface
    // keeps its size of 100 by 50.
    s.CreateFromPicture(picture.get());
    EXPECT_EQ(s.Width(), 100);
    EXPECT_EQ(s.Height(), 50);
    EXPECT_EQ(GetPixel(s.hdc(), 0, 0), kBlue);
    EXPECT_EQ(GetPixel(s.hdc(), 19, 9), kBlue);
    EXPECT_EQ(GetPixel(s.hdc(), 20, 5), kRed);
    EXPECT_EQ(GetPixel(s.hdc(), 5, 10), kRed);

    // The picture stays the caller's and is free to be selected elsewhere.
    UniqueDC other(CreateCompatibleDC(nullptr));
    const SelectGuard select(other.get(), picture.get());
    EXPECT_TRUE(select.Selected());
}

TEST(cMemDCTest, TallerNarrowerPictureGrowsHeightOnlyAndLosesTheRest)
{
    cMemDC s;
    s.Width(100);
    s.Height(20);
    Fill(s.hdc(), 100, 20, kRed);
    const UniqueBitmap picture = Picture(50, 40, kBlue);

    // Only the height grows, to 40. Because the surface is recreated, the red pixels outside the
    // picture are lost.
    s.CreateFromPicture(picture.get());
    EXPECT_EQ(s.Width(), 100);
    EXPECT_EQ(s.Height(), 40);
    EXPECT_EQ(GetPixel(s.hdc(), 49, 39), kBlue);
    EXPECT_NE(GetPixel(s.hdc(), 80, 10), kRed);
}

TEST(cMemDCTest, OlePictureObjectIsCopied)
{
    UniqueBitmap bitmap = Picture(12, 8, kBlue);
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = bitmap.get();
    IPicture* picture = nullptr;
    // fOwn is FALSE, so releasing the picture does not delete the bitmap; this is checked at the
    // end.
    ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, FALSE, reinterpret_cast<void**>(&picture)), S_OK);

    cMemDC s;
    s.CreateFromPicture(picture);
    EXPECT_EQ(s.Width(), 12);
    EXPECT_EQ(s.Height(), 8);
    EXPECT_EQ(GetPixel(s.hdc(), 11, 7), kBlue);
    picture->Release();
    EXPECT_EQ(GetObjectType(bitmap.get()), static_cast<DWORD>(OBJ_BITMAP));

    // A null picture of either kind changes nothing.
    s.CreateFromPicture(static_cast<IPicture*>(nullptr));
    s.CreateFromPicture(static_cast<HBITMAP>(nullptr));
    EXPECT_EQ(s.Width(), 12);
}

TEST(cMemDCTest, SurfaceThatCannotBeMadeStaysEmpty)
{
    cMemDC s;
    s.Width(40);
    s.Height(30);
    // A 60000 by 60000 surface cannot be made, so the DC and both sizes return to empty. Any later
    // small size works again.
    s.Width(60000);
    s.Height(60000);
    EXPECT_EQ(s.hdc(), nullptr);
    EXPECT_EQ(s.Width(), 0);
    EXPECT_EQ(s.Height(), 0);

    s.Width(8); // usable again afterwards
    s.Height(8);
    EXPECT_NE(s.hdc(), nullptr);
}

using testsupport::NearlyFullGdiTable;

TEST(cMemDCTest, ManyOperationsLeakNoGdiObjects)
{
    const UniqueBitmap picture = Picture(30, 12, kBlue);
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = picture.get();
    IPicture* ole = nullptr;
    ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, FALSE, reinterpret_cast<void**>(&ole)), S_OK);

    {
        // With the handle table near its limit, a single handle leaked per cycle soon makes
        // creation fail, and the ASSERTs on the DC and the pixel would catch that. If no limit can
        // be reached, the test is skipped; the picture is released first because GTEST_SKIP
        // returns from the test.
        const NearlyFullGdiTable table(100);
        if (!table.ReachedLimit()) {
            ole->Release();
            GTEST_SKIP() << "no GDI handle limit within reach";
        }
        for (int cycle = 0; cycle < 300; ++cycle) {
            cMemDC s;
            s.Width(10 + cycle % 7);
            s.Height(5);
            s.Width(5);
            // Odd cycles pass a real bitmap and even cycles pass null, so both paths run under the
            // same handle budget.
            s.CreateFromPicture(cycle % 2 ? picture.get() : nullptr);
            s.CreateFromPicture(ole);
            s.Height(40 + cycle % 3);
            s.CreateFromPicture(picture.get());
            ASSERT_NE(s.hdc(), nullptr) << "cycle " << cycle;
            ASSERT_EQ(s.Height(), 40 + cycle % 3) << "cycle " << cycle;
            ASSERT_EQ(GetPixel(s.hdc(), 29, 11), kBlue) << "cycle " << cycle;

            // The helpers' own acquire and release, on the same budget.
            UniqueDC dc(CreateCompatibleDC(s.hdc()));
            UniqueBrush brush(CreateSolidBrush(kRed));
            const SelectGuard select(dc.get(), brush.get());
            ASSERT_TRUE(select.Selected()) << "cycle " << cycle;
        }
    }
    ole->Release();
}

} // namespace
