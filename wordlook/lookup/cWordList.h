#pragma once
#include <string>
#include <vector>

namespace lookup {

// The loaded lines of the data file, in file order, duplicates kept.
class cWordList {
public:
    // Empties the list, then reads every line of the file (GBK). Raises
    // forms::NumberedError when the file cannot be opened or read.
    void LoadLines(const std::wstring& path);

    // Lines that hold the key as one contiguous run, compared code unit by
    // code unit; list order. An empty line never matches.
    std::vector<std::wstring> FindLines(const std::wstring& key) const;

    const std::vector<std::wstring>& Lines() const noexcept { return lines_; }

private:
    std::vector<std::wstring> lines_;
};

// Decodes one raw line: GBK to UTF-16, cut at the first NUL.
std::wstring DecodeLine(std::string_view bytes);

} // namespace lookup
