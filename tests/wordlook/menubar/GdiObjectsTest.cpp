/*
 * Checks the owning wrappers for GDI handles. UniqueBitmap and UniqueDC delete their handle once
 * and pass it on when moved. SelectGuard selects an object and puts back what it displaced.
 * SavedDCState restores a DC's settings at scope end, and WindowDC can be moved. Whether a handle
 * is still live is judged with GetObjectType.
 */
#include "wordlook/menubar/GdiObjects.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <utility>

using namespace menubar;

namespace {

UniqueBitmap SmallBitmap()
{
    const HDC screen = GetDC(nullptr);
    UniqueBitmap b(CreateCompatibleBitmap(screen, 4, 4));
    ReleaseDC(nullptr, screen);
    return b;
}

TEST(GdiObjectsTest, OwnerDeletesOnceAndMovesOwnership)
{
    UniqueBitmap a = SmallBitmap();
    const HBITMAP handle = a.get();
    ASSERT_EQ(GetObjectType(handle), static_cast<DWORD>(OBJ_BITMAP));

    // A moved-from wrapper is empty, and moving the handle back keeps it alive.
    UniqueBitmap b = std::move(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(b.get(), handle);
    a = std::move(b); // and back again
    EXPECT_EQ(a.get(), handle);
    EXPECT_EQ(GetObjectType(handle), static_cast<DWORD>(OBJ_BITMAP));

    a.reset();
    // GetObjectType gives 0 once the handle is deleted, so the reset is what deleted it.
    EXPECT_EQ(GetObjectType(handle), 0u);
}

TEST(GdiObjectsTest, SelectGuardPutsTheDisplacedObjectBack)
{
    UniqueDC dc(CreateCompatibleDC(nullptr));
    const HGDIOBJ original = GetCurrentObject(dc.get(), OBJ_BITMAP);
    UniqueBitmap bitmap = SmallBitmap();
    {
        const SelectGuard guard(dc.get(), bitmap.get());
        EXPECT_TRUE(guard.Selected());
        EXPECT_EQ(guard.Previous(), original);
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), bitmap.get());
    }
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), original);
    bitmap.reset(); // deselected, so the delete really happens
    // The DC's original bitmap is back in place and still valid.
    EXPECT_EQ(GetObjectType(GetCurrentObject(dc.get(), OBJ_BITMAP)), static_cast<DWORD>(OBJ_BITMAP));

    // Selecting a null object reports that nothing was selected.
    const SelectGuard nothing(dc.get(), nullptr);
    EXPECT_FALSE(nothing.Selected());
}

TEST(GdiObjectsTest, SavedStateAndWindowDCGoBack)
{
    UniqueDC dc(CreateCompatibleDC(nullptr));
    SetTextColor(dc.get(), RGB(1, 2, 3));
    {
        const SavedDCState saved(dc.get());
        SetTextColor(dc.get(), RGB(200, 0, 0));
    }
    EXPECT_EQ(GetTextColor(dc.get()), RGB(1, 2, 3));

    HWND wnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(wnd, nullptr);
    {
        WindowDC whole = WindowDC::Whole(wnd);
        EXPECT_TRUE(whole);
        WindowDC moved = std::move(whole);
        EXPECT_FALSE(whole);
        EXPECT_TRUE(moved);
    }
    DestroyWindow(wnd);
}

} // namespace
