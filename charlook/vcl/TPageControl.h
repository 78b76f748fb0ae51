#pragma once
#include "charlook/vcl/TPanel.h"

#include <memory>
#include <vector>

namespace vcl {

using TTabSheet = TPanel;

// A tab control whose pages are panels laid over its display area; the page
// of the selected tab is the one shown.
class TPageControl : public TWinControl {
public:
    struct Settings {
        TBounds Bounds;
    };

    TPageControl(HWND parent, HFONT font, const Settings& settings);

    // Adds a page with this tab caption; the control owns it.
    TTabSheet& AddPage(const std::wstring& caption);
    int PageCount() const noexcept { return static_cast<int>(pages_.size()); }
    TTabSheet& Page(int index) { return *pages_.at(static_cast<size_t>(index)); }

    int ActivePageIndex() const;
    void SetActivePageIndex(int index);

    bool Notify(const NMHDR& header, LRESULT& result) override;

private:
    void ShowSelectedPage();

    HFONT font_;
    std::vector<std::unique_ptr<TTabSheet>> pages_;
};

} // namespace vcl
