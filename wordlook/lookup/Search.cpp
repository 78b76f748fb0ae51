/*
 * Runs one word-list search for the window. The key is checked first. The embedded list is then
 * written beside the program unless a data file is already listed, loaded into a cWordList and
 * matched, and the file is deleted. Every path returns a SearchOutcome: Refused, Found with the
 * built text, or Failed.
 */
#include "Search.h"

#include "WordListFile.h"
#include "cWordList.h"
#include "../Strings.h"
#include "../forms/FileSystem.h"
#include "../forms/NumberedError.h"

namespace lookup {

SearchOutcome SearchOutcome::Refused(KeyCheck check)
{
    SearchOutcome o;
    // Any check other than EmptyKey becomes QuoteInKey; RunSearch calls this only for keys that
    // were not accepted.
    o.kind = check == KeyCheck::EmptyKey ? Kind::EmptyKey : Kind::QuoteInKey;
    return o;
}

SearchOutcome SearchOutcome::Found(std::wstring text)
{
    SearchOutcome o;
    o.kind = Kind::Result;
    o.text = std::move(text);
    return o;
}

SearchOutcome SearchOutcome::Failed(std::int32_t number, std::wstring description)
{
    SearchOutcome o;
    o.kind = Kind::Failure;
    o.number = number;
    o.description = std::move(description);
    return o;
}

std::wstring SearchOutcome::FailureMessage() const
{
    return L"[" + std::to_wstring(number) + L"] " + description;
}

KeyCheck CheckSearchKey(const std::wstring& key)
{
    if (key.empty())
        return KeyCheck::EmptyKey;
    if (key.find_first_of(L"'\"") != std::wstring::npos)
        return KeyCheck::QuoteInKey;
    return KeyCheck::Accepted;
}

std::wstring BuildResultText(const std::wstring& key, const std::vector<std::wstring>& matches)
{
    // Each match adds two spaces, the line and a blank line, so matches "a" and "b" give "\r\n
    // a\r\n\r\n  b\r\n\r\n". With no match, the not-found message around the key follows the
    // leading line break.
    std::wstring text = L"\r\n";
    for (const std::wstring& line : matches) {
        text += L"  ";
        text += line;
        text += L"\r\n\r\n";
    }
    if (matches.empty()) {
        text += strings::kNotFoundBefore;
        text += key;
        text += strings::kNotFoundAfter;
    }
    return text;
}

SearchOutcome RunSearch(const std::wstring& programDirectory, const std::wstring& key, cWordList& list)
{
    if (const KeyCheck check = CheckSearchKey(key); check != KeyCheck::Accepted)
        return SearchOutcome::Refused(check);

    try {
        ExtractWordList(programDirectory);
        const std::wstring path = DataFilePath(programDirectory);
        list.LoadLines(path);
        // The result is built before the file is removed, so a NumberedError from Kill drops it
        // and Failed is returned instead.
        SearchOutcome outcome = SearchOutcome::Found(BuildResultText(key, list.FindLines(key)));
        forms::Kill(path);
        return outcome;
    } catch (const forms::NumberedError& e) {
        // The data file stays: the next search reads it and removes it.
        return SearchOutcome::Failed(e.Number(), e.Description());
    } catch (const std::bad_alloc&) {
        return SearchOutcome::Failed(7, strings::kErrOutOfMemory);
    }
}

SearchOutcome RunSearch(const std::wstring& programDirectory, const std::wstring& key)
{
    cWordList list;
    return RunSearch(programDirectory, key, list);
}

} // namespace lookup
