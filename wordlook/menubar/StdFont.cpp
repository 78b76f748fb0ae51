/*
 * Holds a font's face, point size and style. Every setter drops the cached handle, so hFont builds
 * a new one from LogFont only when it is next asked for.
 */
#include "wordlook/menubar/StdFont.h"

#include <cmath>

namespace menubar {

std::shared_ptr<StdFont> StdFont::Create(std::wstring name)
{
    return std::make_shared<StdFont>(std::move(name));
}

StdFont::StdFont(std::wstring name) : name_(std::move(name)) {}

void StdFont::Name(std::wstring name)
{
    name_ = std::move(name);
    Changed();
}

void StdFont::Size(double points)
{
    size_ = points;
    Changed();
}

void StdFont::Bold(bool on)
{
    bold_ = on;
    Changed();
}

void StdFont::Italic(bool on)
{
    italic_ = on;
    Changed();
}

void StdFont::Underline(bool on)
{
    underline_ = on;
    Changed();
}

void StdFont::Strikethrough(bool on)
{
    strikethrough_ = on;
    Changed();
}

void StdFont::Charset(BYTE charset)
{
    charset_ = charset;
    Changed();
}

LOGFONTW StdFont::LogFont(int dpiY) const noexcept
{
    LOGFONTW lf{};
    // Points become pixels at dpiY; 9 points at 96 dpi is MulDiv(9, 96, 72) = 12, stored as -12 to
    // ask for character height. A size of 10.8 is first rounded to 11.
    lf.lfHeight = -MulDiv(static_cast<int>(std::lround(size_)), dpiY, 72);
    lf.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic_;
    lf.lfUnderline = underline_;
    lf.lfStrikeOut = strikethrough_;
    lf.lfCharSet = charset_;
    lstrcpynW(lf.lfFaceName, name_.c_str(), LF_FACESIZE);
    return lf;
}

HFONT StdFont::hFont() const
{
    if (!handle_) {
        const HDC screen = GetDC(nullptr);
        // Without a screen DC, 96 dpi is assumed so a handle can still be made.
        const int dpiY = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen)
            ReleaseDC(nullptr, screen);
        const LOGFONTW lf = LogFont(dpiY);
        handle_.reset(CreateFontIndirectW(&lf));
    }
    return handle_.get();
}

} // namespace menubar
