#include "OleColor.h"

#include <ole2.h>
#include <olectl.h>

namespace forms {

long TranslateColor(OleColor color)
{
    COLORREF rgb = 0;
    // With a null palette, the colour is translated without any palette mapping.
    if (FAILED(OleTranslateColor(static_cast<OLE_COLOR>(color), nullptr, &rgb)))
        return -1;
    return static_cast<long>(rgb);
}

COLORREF ToColorRef(OleColor color)
{
    const long rgb = TranslateColor(color);
    return rgb < 0 ? RGB(0, 0, 0) : static_cast<COLORREF>(rgb);
}

} // namespace forms
