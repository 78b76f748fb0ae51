#pragma once
#include "wordlook/menubar/GdiObjects.h"

#include <windows.h>

#include <memory>
#include <string>

namespace menubar {

// A font object: face, size in points and style, shared by counted reference
// (std::shared_ptr), so whoever holds it sees the holder's changes. Its font
// handle belongs to the object and is made again after any change.
class StdFont {
public:
    static constexpr double kDefaultSize = 9.0;

    static std::shared_ptr<StdFont> Create(std::wstring name = L"MS Sans Serif");
    explicit StdFont(std::wstring name = L"MS Sans Serif");
    StdFont(const StdFont&) = delete;
    StdFont& operator=(const StdFont&) = delete;

    const std::wstring& Name() const noexcept { return name_; }
    void Name(std::wstring name);
    // Points; fractions are kept and rounded only when a handle is made.
    double Size() const noexcept { return size_; }
    void Size(double points);
    bool Bold() const noexcept { return bold_; }
    void Bold(bool on);
    bool Italic() const noexcept { return italic_; }
    void Italic(bool on);
    bool Underline() const noexcept { return underline_; }
    void Underline(bool on);
    bool Strikethrough() const noexcept { return strikethrough_; }
    void Strikethrough(bool on);
    BYTE Charset() const noexcept { return charset_; }
    void Charset(BYTE charset);

    // The object's own handle (at the screen's vertical dpi); do not delete it.
    // Valid until the next change of an attribute or the end of the object.
    HFONT hFont() const;

    // The attributes as a LOGFONTW for the given vertical dpi.
    LOGFONTW LogFont(int dpiY) const noexcept;

private:
    void Changed() noexcept { handle_.reset(); }

    std::wstring name_;
    double size_ = kDefaultSize;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikethrough_ = false;
    BYTE charset_ = DEFAULT_CHARSET;
    mutable UniqueFont handle_;
};

} // namespace menubar
