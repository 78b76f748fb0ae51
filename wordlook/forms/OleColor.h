#pragma once
#include <windows.h>

#include <cstdint>

namespace forms {

// An RGB value with red in the low byte, or a system-colour index with the
// high bit set.
using OleColor = std::uint32_t;

constexpr OleColor SystemColor(int index) { return 0x80000000u | static_cast<OleColor>(index); }

inline constexpr OleColor kButtonFace = SystemColor(COLOR_BTNFACE);
inline constexpr OleColor kButtonText = SystemColor(COLOR_BTNTEXT);
inline constexpr OleColor kWindowBackground = SystemColor(COLOR_WINDOW);
inline constexpr OleColor kWindowText = SystemColor(COLOR_WINDOWTEXT);

// The colour as RGB, looked up just before use so system colours follow the
// current scheme; -1 when it is no valid colour.
long TranslateColor(OleColor color);

// For drawing: an untranslatable colour draws black rather than failing.
COLORREF ToColorRef(OleColor color);

} // namespace forms
