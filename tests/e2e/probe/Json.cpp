/*
 * Builds JSON text incrementally. Each Field overload renders its value as JSON and passes it to
 * Raw. Raw appends "name":value to body_, with a comma before every field after the first. Str
 * wraps the body in braces, and nested arrays embed each object's Str.
 */
#include "Json.h"

#include <cstdio>

namespace probe {

std::string JsonString(std::wstring_view text)
{
    std::string out = "\"";
    for (const wchar_t c : text) {
        if (c == L'"' || c == L'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out + "\"";
}

JsonObject& JsonObject::Raw(std::string_view name, const std::string& json)
{
    if (!body_.empty())
        body_ += ',';
    body_ += '"';
    body_ += name;
    body_ += "\":";
    body_ += json;
    return *this;
}

JsonObject& JsonObject::Field(std::string_view name, std::wstring_view text)
{
    return Raw(name, JsonString(text));
}

JsonObject& JsonObject::Field(std::string_view name, bool flag)
{
    return Raw(name, flag ? "true" : "false");
}

JsonObject& JsonObject::Field(std::string_view name, const RECT& r)
{
    std::string list = "[";
    // A rectangle is written as the array [left,top,right,bottom].
    for (const LONG side : {r.left, r.top, r.right, r.bottom}) {
        if (list.size() > 1)
            list += ',';
        list += std::to_string(side);
    }
    list += ']';
    return Raw(name, list);
}

JsonObject& JsonObject::Field(std::string_view name, const std::vector<JsonObject>& objects)
{
    std::string list = "[";
    for (const JsonObject& object : objects) {
        if (list.size() > 1)
            list += ',';
        list += object.Str();
    }
    list += ']';
    return Raw(name, list);
}

JsonObject& JsonObject::Null(std::string_view name)
{
    return Raw(name, "null");
}

} // namespace probe
