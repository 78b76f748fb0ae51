/*
 * Turns a FontSpec into a GDI font sized for a given vertical dpi.
 */
#include "Font.h"

namespace forms {

int FontHeight(int points, int dpiY)
{
    // MulDiv rounds: 10 points at 96 dpi gives 960 / 72 = 13.3, so the height is -13.
    return -MulDiv(points, dpiY, 72);
}

UniqueFont CreateFontFromSpec(const FontSpec& spec, int dpiY)
{
    LOGFONTW lf{};
    lf.lfHeight = FontHeight(spec.points, dpiY);
    lf.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = spec.italic;
    lf.lfUnderline = spec.underline;
    lf.lfCharSet = spec.charset;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // Face names longer than LF_FACESIZE - 1 characters are cut, keeping the terminator.
    lstrcpynW(lf.lfFaceName, spec.name.c_str(), LF_FACESIZE);
    return UniqueFont{CreateFontIndirectW(&lf)};
}

} // namespace forms
