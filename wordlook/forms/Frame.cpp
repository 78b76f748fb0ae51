/*
 * Builds a caption-less container control and paints its client area with an etched rectangle
 * border.
 */
#include "Frame.h"

namespace forms {

Frame::Frame(Form& owner, IContainer& container, const FrameSettings& s)
    : ContainerControl(owner, container, s.id, s.backColor, s.foreColor, std::nullopt)
{
    CreateContainer();
}

void Frame::PaintContent(HDC dc, const RECT& client)
{
    RECT r = client;
    DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
}

} // namespace forms
