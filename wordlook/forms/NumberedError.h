#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace forms {

// The one error type of wordlook: a number, the place it came from and a
// description, as the runtime's Err object carries them.
class NumberedError : public std::exception {
public:
    NumberedError(std::int32_t number, std::wstring description, std::wstring source = {})
        : number_(number), description_(std::move(description)), source_(std::move(source)) {}

    std::int32_t Number() const noexcept { return number_; }
    const std::wstring& Description() const noexcept { return description_; }
    const std::wstring& Source() const noexcept { return source_; }
    const char* what() const noexcept override { return "wordlook numbered error"; }

private:
    std::int32_t number_;
    std::wstring description_;
    std::wstring source_;
};

} // namespace forms
