/*
 * Keeps the saved state of drop-down items while they are owner-drawn during one menu loop.
 * AddItemRecord and StoreItemRecord fill records numbered from 1 and split each caption into left
 * text, shortcut text and accelerator letter. The Find methods map a menu position, command ID or
 * letter back to a number, where 0 means none. Width columns are indexed by the same numbers and
 * survive Clear.
 */
#include "wordlook/menubar/MenuItemRecords.h"

#include <algorithm>

namespace menubar {

wchar_t UpperChar(wchar_t ch) noexcept
{
    // CharUpperBuffW converts the buffer in place; only the first character is passed, and the
    // second slot keeps it terminated.
    wchar_t buffer[2] = {ch, 0};
    CharUpperBuffW(buffer, 1);
    return buffer[0];
}

SplitText SplitAtTab(const std::wstring& text)
{
    // "&Open\tCtrl+O" splits into "&Open" and "Ctrl+O"; a caption without a tab is returned whole
    // with empty shortcut text.
    const size_t tab = text.find(L'\t');
    if (tab == std::wstring::npos)
        return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

wchar_t AcceleratorLetterOf(const std::wstring& caption) noexcept
{
    const size_t amp = caption.find(L'&');
    // "Sa&ve" gives 'V'; "Save&" gives 0 because nothing follows the ampersand.
    if (amp == std::wstring::npos || amp + 1 >= caption.size())
        return 0;
    return UpperChar(caption[amp + 1]);
}

bool MenuItemRecords::MarkMenuSeen(HMENU menu)
{
    // A menu converted earlier in this loop is reported as seen and is not added again.
    if (Seen(menu))
        return true;
    seen_.push_back(menu);
    return false;
}

bool MenuItemRecords::Seen(HMENU menu) const noexcept
{
    return std::find(seen_.begin(), seen_.end(), menu) != seen_.end();
}

int MenuItemRecords::AddItemRecord(HMENU menu, int position, const MENUITEMINFOW& definition, const std::wstring& text)
{
    records_.emplace_back();
    const int n = Count();
    // The width columns are only lengthened, and new slots start at 0, so widths kept from an
    // earlier loop stay with their numbers.
    if (static_cast<int>(captionWidths_.size()) < n) {
        captionWidths_.resize(n, 0);
        acceleratorWidths_.resize(n, 0);
    }
    StoreItemRecord(n, menu, position, definition, text);
    return n;
}

void MenuItemRecords::StoreItemRecord(int n, HMENU menu, int position, const MENUITEMINFOW& definition,
                                      const std::wstring& text)
{
    Record& r = At(n);
    r.menu = menu;
    r.position = position;
    r.saved = definition;
    r.saved.dwTypeData = nullptr; // points into text only while written back
    r.text = text;
    SplitText split = SplitAtTab(text);
    r.caption = std::move(split.caption);
    r.acceleratorText = std::move(split.acceleratorText);
    // With no letter in the new caption, the record keeps whatever letter it held before.
    if (const wchar_t letter = AcceleratorLetterOf(r.caption))
        r.acceleratorLetter = letter;
}

int MenuItemRecords::FindItemRecord(HMENU menu, int position) const noexcept
{
    for (int n = 1; n <= Count(); ++n)
        if (records_[n - 1].menu == menu && records_[n - 1].position == position)
            return n;
    return 0;
}

int MenuItemRecords::FindItemRecordById(UINT id) const noexcept
{
    for (int n = 1; n <= Count(); ++n)
        if (records_[n - 1].saved.wID == id)
            return n;
    return 0;
}

int MenuItemRecords::FindByAcceleratorLetter(HMENU menu, wchar_t key) const noexcept
{
    for (int n = 1; n <= Count(); ++n)
        if (records_[n - 1].menu == menu && records_[n - 1].acceleratorLetter != 0
            && records_[n - 1].acceleratorLetter == key)
            return n;
    return 0;
}

int MenuItemRecords::CaptionWidth(int n) const noexcept
{
    // A number outside the stored columns reads as 0 instead of failing.
    return n >= 1 && n <= static_cast<int>(captionWidths_.size()) ? captionWidths_[n - 1] : 0;
}

int MenuItemRecords::AcceleratorWidth(int n) const noexcept
{
    return n >= 1 && n <= static_cast<int>(acceleratorWidths_.size()) ? acceleratorWidths_[n - 1] : 0;
}

void MenuItemRecords::SetWidths(int n, int captionWidth, int acceleratorWidth)
{
    if (n < 1)
        return;
    if (static_cast<int>(captionWidths_.size()) < n) {
        captionWidths_.resize(n, 0);
        acceleratorWidths_.resize(n, 0);
    }
    captionWidths_[n - 1] = captionWidth;
    acceleratorWidths_[n - 1] = acceleratorWidth;
}

void MenuItemRecords::Clear() noexcept
{
    // The width columns and the text height are left as they are, for the next loop to reuse.
    records_.clear();
    seen_.clear();
}

} // namespace menubar
