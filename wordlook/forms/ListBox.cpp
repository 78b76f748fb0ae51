#include "ListBox.h"


namespace forms {

ListBox::ListBox(Form& owner, IContainer& container, const ListBoxSettings& s)
    : Control(owner, container, s.id, s.backColor, s.foreColor, s.font), tabStop_(s.tabStop)
{
    Create(L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | (s.sorted ? LBS_SORT : 0),
           WS_EX_CLIENTEDGE);
}

void ListBox::Clear()
{
    SendMessageW(Hwnd(), LB_RESETCONTENT, 0, 0);
}

void ListBox::AddItem(const std::wstring& item)
{
    SendMessageW(Hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

// The items go straight to the list box's own window procedure: the
// control's subclass has nothing to do with them, and the platform's
// subclass chain looks the window's properties up on every message, which
// for hundreds of items costs far more than the list box's own work.
void ListBox::Assign(const std::vector<std::wstring>& items)
{
    const auto listBoxProc = reinterpret_cast<WNDPROC>(GetClassLongPtrW(Hwnd(), GCLP_WNDPROC));
    SendMessageW(Hwnd(), WM_SETREDRAW, FALSE, 0);
    Clear();
    size_t bytes = 0;
    for (const std::wstring& item : items)
        bytes += (item.size() + 1) * sizeof(wchar_t);
    SendMessageW(Hwnd(), LB_INITSTORAGE, items.size(), static_cast<LPARAM>(bytes));
    for (const std::wstring& item : items)
        CallWindowProcW(listBoxProc, Hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessageW(Hwnd(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

int ListBox::ListCount() const
{
    return static_cast<int>(SendMessageW(Hwnd(), LB_GETCOUNT, 0, 0));
}

std::wstring ListBox::List(int index) const
{
    const LRESULT length = SendMessageW(Hwnd(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = SendMessageW(Hwnd(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got == LB_ERR ? 0 : static_cast<size_t>(got));
    return text;
}

bool ListBox::CanTakeFocus() const noexcept
{
    return tabStop_ && IsWindowVisible(Hwnd()) && IsWindowEnabled(Hwnd());
}

} // namespace forms
