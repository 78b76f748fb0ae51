/*
 * Declares a list box control with settings for sorting, colours, font and whether the tab order
 * may stop on it. Assign refills it in one redraw, and List returns an empty string for an index
 * that has no item.
 */
#pragma once
#include "Control.h"

#include <vector>

namespace forms {

struct ListBoxSettings {
    ControlIdentity id;
    bool sorted = false;
    OleColor backColor = kWindowBackground;
    OleColor foreColor = kWindowText;
    std::optional<FontSpec> font;
    bool tabStop = true;
};

class ListBox : public Control {
public:
    ListBox(Form& owner, IContainer& container, const ListBoxSettings& settings);

    void Clear();
    void AddItem(const std::wstring& item);
    // Empties the list and fills it again, drawing once.
    void Assign(const std::vector<std::wstring>& items);
    int ListCount() const;
    std::wstring List(int index) const;

    bool CanTakeFocus() const noexcept override;

private:
    bool tabStop_;
};

} // namespace forms
