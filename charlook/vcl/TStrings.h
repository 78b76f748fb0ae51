#pragma once
#include <string>
#include <vector>

namespace vcl {

// A list of text lines, as a query's statement text is kept.
class TStrings {
public:
    void Clear() { lines_.clear(); }
    void Add(std::wstring line) { lines_.push_back(std::move(line)); }
    int Count() const noexcept { return static_cast<int>(lines_.size()); }
    const std::wstring& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }

    // The lines joined by CR LF, as the class library does.
    std::wstring Text() const {
        std::wstring text;
        for (const auto& line : lines_) text += line + L"\r\n";
        return text;
    }

private:
    std::vector<std::wstring> lines_;
};

} // namespace vcl
