/*
 * Reads the data file into memory as decoded lines and answers substring searches over them;
 * FindLines sees only what the last LoadLines read.
 */
#include "cWordList.h"

#include "../forms/FileSystem.h"
#include "../forms/TextCodec.h"

namespace lookup {

std::wstring DecodeLine(std::string_view bytes)
{
    std::wstring text = forms::FromGbk(bytes);
    // Drops the embedded list's final NUL, along with any text after a NUL inside a line.
    if (const size_t nul = text.find(L'\0'); nul != std::wstring::npos)
        text.resize(nul);
    return text;
}

void cWordList::LoadLines(const std::wstring& path)
{
    // Cleared first, so a failed read leaves the list empty instead of holding the previous file's
    // lines.
    lines_.clear();
    const std::string bytes = forms::ReadAllBytes(path);
    const auto raw = forms::SplitLines(bytes);
    lines_.reserve(raw.size());
    for (std::string_view line : raw)
        lines_.push_back(DecodeLine(line));
}

std::vector<std::wstring> cWordList::FindLines(const std::wstring& key) const
{
    std::vector<std::wstring> found;
    for (const std::wstring& line : lines_) {
        if (!line.empty() && line.find(key) != std::wstring::npos)
            found.push_back(line);
    }
    return found;
}

} // namespace lookup
