#pragma once
#include "GdiObjects.h"

#include <string>

namespace forms {

// A font as the forms describe it: face, size in points, style, character set.
struct FontSpec {
    std::wstring name;
    int points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    BYTE charset = GB2312_CHARSET;
    bool operator==(const FontSpec&) const = default;
};

// Height in logical units for the given vertical dpi (negative: character height).
int FontHeight(int points, int dpiY);

UniqueFont CreateFontFromSpec(const FontSpec& spec, int dpiY);

} // namespace forms
