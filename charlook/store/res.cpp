/*
 * Copies a resource of the running program's own module into a file, through a resource stream.
 */
#include "charlook/store/res.h"

#include "charlook/vcl/TResourceStream.h"

namespace res {

void SaveResourceToFile(const std::wstring& ResName, const std::wstring& ResType, const std::wstring& FileName) {
    const vcl::TResourceStream stream(GetModuleHandleW(nullptr), ResName, ResType);
    stream.SaveToFile(FileName);
}

} // namespace res
