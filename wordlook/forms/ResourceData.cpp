/*
 * Finds a resource by type, id and language, falls back to a lookup without a language, and
 * returns a view of its mapped bytes, or an empty view if none is found.
 */
#include "ResourceData.h"

namespace forms {

std::string_view LoadResData(HMODULE module, const wchar_t* type, int id, WORD language)
{
    HRSRC info = FindResourceExW(module, type, MAKEINTRESOURCEW(id), language);
    if (!info)
        info = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (!info)
        return {};
    HGLOBAL loaded = LoadResource(module, info); // not freed: resources live with the module
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return {};
    return {static_cast<const char*>(data), SizeofResource(module, info)};
}

} // namespace forms
