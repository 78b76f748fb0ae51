#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace db {

// Named parameter values of a command; the statement refers to them as :Name.
class TParameters {
public:
    void Clear() { values_.clear(); }
    void SetValue(const std::wstring& name, std::wstring value);
    std::optional<std::wstring> Value(const std::wstring& name) const;
    int Count() const noexcept { return static_cast<int>(values_.size()); }

private:
    std::vector<std::pair<std::wstring, std::wstring>> values_;
};

} // namespace db
