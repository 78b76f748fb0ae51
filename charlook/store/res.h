#pragma once
#include <string>

namespace res {

// Writes all bytes of the resource ResName of type ResType in the program's
// own module to FileName, creating or overwriting it. Raises when the
// resource is missing or the file cannot be created or written.
void SaveResourceToFile(const std::wstring& ResName, const std::wstring& ResType, const std::wstring& FileName);

} // namespace res
