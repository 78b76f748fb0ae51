/*
 * Wraps an EDIT window whose styles come from the settings: single or multi-line, read-only, and a
 * length limit. Focus notifications raise onGotFocus and onLostFocus, and WM_CHAR goes first to
 * onKeyPress, which can change or cancel the character before the edit control sees it.
 */
#include "TextBox.h"

#include "Events.h"

namespace forms {

TextBox::TextBox(Form& owner, IContainer& container, const TextBoxSettings& s)
    : Control(owner, container, s.id, s.backColor, s.foreColor, s.font), tabStop_(s.tabStop)
{
    DWORD style = WS_TABSTOP | ES_LEFT;
    if (s.multiLine)
        style |= ES_MULTILINE | ES_AUTOVSCROLL | (s.verticalScroll ? WS_VSCROLL : 0);
    else
        style |= ES_AUTOHSCROLL;
    if (s.locked)
        style |= ES_READONLY;
    Create(L"EDIT", s.text, style, WS_EX_CLIENTEDGE);
    if (s.maxLength > 0)
        SendMessageW(Hwnd(), EM_SETLIMITTEXT, static_cast<WPARAM>(s.maxLength), 0);
}

void TextBox::SetText(const std::wstring& text)
{
    SetWindowTextW(Hwnd(), text.c_str());
}

void TextBox::SetSelection(int start, int length)
{
    // EM_SETSEL takes a start and an end, so start 2 with length 3 selects from 2 to 5.
    SendMessageW(Hwnd(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
}

int TextBox::SelStart() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
}

int TextBox::SelLength() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}

bool TextBox::CanTakeFocus() const noexcept
{
    return tabStop_ && IsWindowVisible(Hwnd()) && IsWindowEnabled(Hwnd());
}

void TextBox::OnCommand(WORD code)
{
    if (code == EN_SETFOCUS)
        Raise(onGotFocus);
    else if (code == EN_KILLFOCUS)
        Raise(onLostFocus);
}

bool TextBox::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (msg != WM_CHAR || !onKeyPress)
        return false;
    wchar_t keyAscii = static_cast<wchar_t>(wParam);
    Raise(onKeyPress, keyAscii);
    // A handler that sets keyAscii to 0 swallows the key; any other value is passed on in place of
    // the typed one, for example 'a' changed to 'A'.
    result = keyAscii == 0 ? 0 : CallDefault(msg, keyAscii, lParam);
    return true;
}

} // namespace forms
