#pragma once
#include "charlook/vcl/TWinControl.h"

#include <vector>

namespace vcl {

// A status bar of a fixed height along the bottom of its parent, with
// fixed-width panels.
class TStatusBar : public TWinControl {
public:
    struct Settings {
        std::vector<int> PanelWidths;
        int Height = 23;
    };

    TStatusBar(HWND parent, HFONT font, const Settings& settings);

    int PanelCount() const noexcept { return static_cast<int>(texts_.size()); }
    const std::wstring& PanelText(int index) const { return texts_.at(static_cast<size_t>(index)); }
    void SetPanelText(int index, const std::wstring& text);

private:
    std::vector<std::wstring> texts_;
};

} // namespace vcl
