#pragma once
#include <windows.h>

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace probe {

// A JSON string literal in plain ASCII: every character outside printable
// ASCII is written as \uXXXX, so the reply does not depend on any code page.
std::string JsonString(std::wstring_view text);

// One JSON object, written field by field.
class JsonObject {
public:
    JsonObject& Field(std::string_view name, std::wstring_view text);
    JsonObject& Field(std::string_view name, const wchar_t* text) { return Field(name, std::wstring_view(text)); }
    template <std::integral Number>
    JsonObject& Field(std::string_view name, Number number)
    {
        return Raw(name, std::to_string(number));
    }
    JsonObject& Field(std::string_view name, bool flag);
    JsonObject& Field(std::string_view name, const RECT& rect);
    JsonObject& Field(std::string_view name, const std::vector<JsonObject>& objects);
    JsonObject& Null(std::string_view name);
    std::string Str() const { return "{" + body_ + "}"; }

private:
    JsonObject& Raw(std::string_view name, const std::string& json);
    std::string body_;
};

} // namespace probe
