#pragma once
#include "charlook/vcl/Exception.h"

#include <windows.h>

#include <string>

namespace vcl {

// Read-only view of one resource of a module. The bytes belong to the loaded
// module, so nothing is freed, but the view never outlives this object.
class TResourceStream {
public:
    // Raises EResNotFound when the module has no such resource.
    TResourceStream(HMODULE module, const std::wstring& name, const std::wstring& type);

    const void* Memory() const noexcept { return data_; }
    DWORD Size() const noexcept { return size_; }

    // Creates or overwrites the file with all the bytes; raises EFCreateError
    // or EWriteError.
    void SaveToFile(const std::wstring& fileName) const;

private:
    const void* data_ = nullptr;
    DWORD size_ = 0;
};

class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

class EFCreateError : public EOSError {
public:
    using EOSError::EOSError;
};

class EWriteError : public EOSError {
public:
    using EOSError::EOSError;
};

} // namespace vcl
