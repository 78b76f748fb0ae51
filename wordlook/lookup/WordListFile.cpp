#include "WordListFile.h"

#include "../Strings.h"
#include "../forms/FileSystem.h"
#include "../forms/NumberedError.h"
#include "../forms/ResourceData.h"

#include <windows.h>

namespace lookup {

std::string_view EmbeddedWordList()
{
    return forms::LoadResData(GetModuleHandleW(nullptr), kWordListResourceType, kWordListResourceId, kWordListLanguage);
}

std::wstring DataFilePath(const std::wstring& programDirectory)
{
    return programDirectory + L"\\wordlook.db";
}

void ExtractWordList(const std::wstring& programDirectory)
{
    const std::wstring path = DataFilePath(programDirectory);
    if (forms::FileListed(path))
        return;
    try {
        forms::WriteAllBytes(path, EmbeddedWordList());
    } catch (const forms::NumberedError& e) {
        // The runtime's bare "permission denied" would not tell the user which
        // file or why; say so, keep the number.
        throw forms::NumberedError(e.Number(), strings::kCannotWriteWordList + path + L"（" + e.Description() + L"）");
    }
}

} // namespace lookup
