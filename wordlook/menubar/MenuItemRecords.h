#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace menubar {

// Upper-case form of one character, as the menus compare accelerator letters.
wchar_t UpperChar(wchar_t ch) noexcept;

// A drop-down caption cut at its first tab: the caption shown at the left and
// the shortcut text shown at the right (empty without a tab).
struct SplitText {
    std::wstring caption;
    std::wstring acceleratorText;
};
SplitText SplitAtTab(const std::wstring& text);

// The upper-case letter after the first "&", or 0 when there is none or the
// "&" ends the caption.
wchar_t AcceleratorLetterOf(const std::wstring& caption) noexcept;

// The saved definitions of drop-down items switched to owner-draw for one menu
// loop, numbered from 1 (a converted item's dwItemData holds its number), with
// the list of menus already converted. The two width columns only grow and
// keep their values from one loop to the next.
class MenuItemRecords {
public:
    struct Record {
        HMENU menu = nullptr;
        int position = 0;
        MENUITEMINFOW saved{}; // fMask ID | TYPE | DATA; dwTypeData is set from text when written back
        std::wstring text;     // the caption text as read, shortcut included
        std::wstring caption;
        std::wstring acceleratorText;
        wchar_t acceleratorLetter = 0; // 0: none
    };

    int Count() const noexcept { return static_cast<int>(records_.size()); }
    bool Valid(int n) const noexcept { return n >= 1 && n <= Count(); }
    Record& At(int n) { return records_.at(static_cast<size_t>(n - 1)); }
    const Record& At(int n) const { return records_.at(static_cast<size_t>(n - 1)); }

    // True when the menu was converted already in this loop; otherwise remembers it.
    bool MarkMenuSeen(HMENU menu);
    bool Seen(HMENU menu) const noexcept;

    int AddItemRecord(HMENU menu, int position, const MENUITEMINFOW& definition, const std::wstring& text);
    // Keeps the record's accelerator letter when the new caption has none.
    void StoreItemRecord(int n, HMENU menu, int position, const MENUITEMINFOW& definition, const std::wstring& text);

    int FindItemRecord(HMENU menu, int position) const noexcept;     // 0: none
    int FindItemRecordById(UINT id) const noexcept;                   // 0: none
    int FindByAcceleratorLetter(HMENU menu, wchar_t key) const noexcept; // 0: none

    // Widths by record number; reading a number never stored gives 0.
    int CaptionWidth(int n) const noexcept;
    int AcceleratorWidth(int n) const noexcept;
    void SetWidths(int n, int captionWidth, int acceleratorWidth);

    int TextHeight() const noexcept { return textHeight_; }
    void TextHeight(int h) noexcept { textHeight_ = h; }

    // Forgets the records and the converted menus; widths and text height stay.
    void Clear() noexcept;

private:
    std::vector<Record> records_;
    std::vector<HMENU> seen_;
    std::vector<int> captionWidths_;
    std::vector<int> acceleratorWidths_;
    int textHeight_ = 0;
};

} // namespace menubar
