#pragma once
#include "wordlook/forms/GdiObjects.h"

// The menu bar and the frame use the program's one set of GDI owners.
namespace menubar {
using forms::CreatedDCTraits;
using forms::GdiObjectTraits;
using forms::SavedDCState;
using forms::SelectGuard;
using forms::UniqueBitmap;
using forms::UniqueBrush;
using forms::UniqueDC;
using forms::UniqueFont;
using forms::UniqueGdi;
using forms::UniquePen;
using forms::UniqueRegion;
using forms::WindowDC;
} // namespace menubar
