/*
 * Stores parameter values in insertion order and compares names exactly, case included; setting an
 * existing name replaces its value.
 */
#include "charlook/db/TParameters.h"

namespace db {

void TParameters::SetValue(const std::wstring& name, std::wstring value) {
    for (auto& [key, old] : values_) {
        if (key == name) {
            old = std::move(value);
            return;
        }
    }
    values_.emplace_back(name, std::move(value));
}

std::optional<std::wstring> TParameters::Value(const std::wstring& name) const {
    for (const auto& [key, value] : values_)
        if (key == name) return value;
    return std::nullopt;
}

} // namespace db
