/*
 * Wraps a module resource, found by name and type, as a pointer and size, and writes those bytes
 * out to a file.
 */
#include "charlook/vcl/TResourceStream.h"

#include "charlook/vcl/UniqueHandle.h"

namespace vcl {

TResourceStream::TResourceStream(HMODULE module, const std::wstring& name, const std::wstring& type) {
    // Resource names and types match without regard to case.
    HRSRC info = FindResourceW(module, name.c_str(), type.c_str());
    // Any failed step leaves data_ null, so one check covers a missing, unloadable or unlockable
    // resource.
    HGLOBAL loaded = info ? LoadResource(module, info) : nullptr;
    data_ = loaded ? LockResource(loaded) : nullptr;
    if (!data_) throw EResNotFound(L"Resource " + name + L" not found");
    size_ = SizeofResource(module, info);
}

void TResourceStream::SaveToFile(const std::wstring& fileName) const {
    UniqueFile file(CreateFileW(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw EFCreateError(L"Cannot create file \"" + fileName + L"\".", GetLastError());

    auto* bytes = static_cast<const BYTE*>(data_);
    DWORD left = size_;
    // WriteFile may write fewer bytes than asked, so the loop resumes after them. A zero-byte
    // write counts as failure, so the loop cannot spin forever. An empty resource leaves an empty
    // file.
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(file.Get(), bytes, left, &written, nullptr) || written == 0)
            throw EWriteError(L"Stream write error on \"" + fileName + L"\".", GetLastError());
        bytes += written;
        left -= written;
    }
}

} // namespace vcl
