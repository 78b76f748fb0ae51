/*
 * Shows a STATIC window as a label. The constructor picks wrap and prefix styles, and autoSize
 * makes the label track its caption's one-line size. STN_CLICKED raises onClick, and a transparent
 * back style lets the container's brush show through. The label's access key hands focus to the
 * form's next control after its tab index.
 */
#include "Label.h"

#include "Events.h"
#include "Form.h"

namespace forms {

Label::Label(Form& owner, IContainer& container, const LabelSettings& s)
    : Control(owner, container, s.id, s.backColor, s.foreColor, s.font),
      autoSize_(s.autoSize),
      useMnemonic_(s.useMnemonic),
      backStyle_(s.backStyle),
      mousePointer_(s.mousePointer)
{
    // SS_NOTIFY: clicks, and a hit test that lets the label set its cursor.
    DWORD style = SS_NOTIFY | (autoSize_ ? SS_LEFTNOWORDWRAP : SS_LEFT);
    // Without SS_NOPREFIX the control underlines the character after "&" and hides the ampersand,
    // so this flag must match useMnemonic, as DT_NOPREFIX does in SizeToCaption.
    if (!useMnemonic_)
        style |= SS_NOPREFIX;
    Create(L"STATIC", s.caption, style);
    if (autoSize_)
        SizeToCaption();
}

void Label::SetCaption(const std::wstring& caption)
{
    SetWindowTextW(Hwnd(), caption.c_str());
    if (autoSize_)
        SizeToCaption();
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Label::SizeToCaption()
{
    const std::wstring text = Caption();
    ClientDC dc(Hwnd());
    SelectGuard font(dc.get(), Font());
    RECT r{};
    UINT format = DT_CALCRECT | DT_SINGLELINE | DT_LEFT | (useMnemonic_ ? 0 : DT_NOPREFIX);
    // An empty caption keeps the height of one line.
    DrawTextW(dc.get(), text.empty() ? L" " : text.c_str(), -1, &r, format);
    // An empty caption measures a space to get one line's height, but it takes zero width.
    ResizePixels(text.empty() ? 0 : r.right - r.left, r.bottom - r.top);
}

wchar_t Label::AccessKey() const
{
    return useMnemonic_ ? AccessKeyOf(Caption()) : 0;
}

void Label::OnAccessKey()
{
    Owner().FocusAfter(TabIndex());
}

void Label::OnCommand(WORD code)
{
    if (code == STN_CLICKED)
        Raise(onClick);
}

HBRUSH Label::OnCtlColor(HDC dc)
{
    if (backStyle_ == BackStyle::Opaque)
        return Control::OnCtlColor(dc);
    SetTextColor(dc, ToColorRef(ForeColor()));
    SetBkMode(dc, TRANSPARENT);
    return Container().ContainerBrush();
}

bool Label::OnMessage(UINT msg, WPARAM, LPARAM lParam, LRESULT& result)
{
    if (msg == WM_SETCURSOR && mousePointer_ && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, mousePointer_));
        // Returning TRUE stops the default procedure from setting the arrow back.
        result = TRUE;
        return true;
    }
    return false;
}

} // namespace forms
