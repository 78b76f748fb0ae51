/*
 * Builds the explanation pane's text from a headword and its stored content.
 */
#include "charlook/window/Explanation.h"

#include "charlook/Strings.h"

#include <algorithm>

namespace window {

namespace {

std::wstring ReplaceAll(std::wstring text, const std::wstring& from, const std::wstring& to) {
    // The search resumes after the inserted text, so a replacement is not scanned again: "a<br>b"
    // becomes "a", CR LF, "b".
    for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::wstring ComposeExplanation(const std::wstring& title, const std::wstring& content) {
    std::wstring text = L"\"" + title + L"\"" + strings::kExplanationOf + L"\r\n" + content;
    text = ReplaceAll(std::move(text), L"<br>", L"\r\n");
    text.erase(std::remove(text.begin(), text.end(), L'#'), text.end());
    return text;
}

} // namespace window
