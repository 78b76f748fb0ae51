#pragma once
#include <string>
#include <string_view>

namespace lookup {

inline constexpr int kWordListResourceId = 101;
inline constexpr wchar_t kWordListResourceType[] = L"CUSTOM";
inline constexpr unsigned short kWordListLanguage = 2052; // Chinese (PRC)

// The embedded word list, byte for byte (GBK, CR LF, final NUL).
std::string_view EmbeddedWordList();

// programDirectory + "\wordlook.db"
std::wstring DataFilePath(const std::wstring& programDirectory);

// Writes the data file from the embedded list unless a normal file of that
// name is already listed. Raises forms::NumberedError when it cannot write.
void ExtractWordList(const std::wstring& programDirectory);

} // namespace lookup
