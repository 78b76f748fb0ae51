#pragma once
#include <string>

namespace window {

// The pane's text for one entry: the headword in double quotes, "的解释:",
// a line break, then the explanation; every "<br>" becomes a line break and
// then every "#" goes.
std::wstring ComposeExplanation(const std::wstring& title, const std::wstring& content);

} // namespace window
