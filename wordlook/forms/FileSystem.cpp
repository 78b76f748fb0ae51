/*
 * Whole-file input and output on Win32 handles, plus line splitting and deletion. Each failure
 * goes through RaiseFileError, which maps a Win32 error code to a NumberedError. WriteAllBytes
 * deletes its partial output before raising. ReadAllBytes turns oversized files and failed
 * allocations into the out-of-memory error.
 */
#include "FileSystem.h"

#include "NumberedError.h"
#include "UniqueHandle.h"
#include "../Strings.h"

#include <windows.h>

#include <algorithm>
#include <limits>

namespace forms {

// For one exact name its attributes are what a listing would show of it;
// reading them spares opening a directory search.
bool FileListed(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // Missing files, and names the system cannot read, count as not listed.
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    constexpr DWORD excluded = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
    return (attributes & excluded) == 0;
}

void RaiseFileError(unsigned long win32Error, const std::wstring& path)
{
    (void)path;
    // Any code with no mapping of its own becomes the device I/O error.
    switch (win32Error) {
    case ERROR_FILE_NOT_FOUND:
        throw NumberedError(53, strings::kErrFileNotFound);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        throw NumberedError(76, strings::kErrPathNotFound);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        throw NumberedError(70, strings::kErrPermissionDenied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        throw NumberedError(75, strings::kErrPathFileAccess);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        throw NumberedError(61, strings::kErrDiskFull);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        throw NumberedError(7, strings::kErrOutOfMemory);
    default:
        throw NumberedError(57, strings::kErrDeviceIo);
    }
}

void WriteAllBytes(const std::wstring& path, std::string_view bytes)
{
    // CREATE_ALWAYS truncates an existing file, and share mode 0 keeps other handles out while
    // writing.
    FileHandle file{CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!file)
        RaiseFileError(GetLastError(), path);

    while (!bytes.empty()) {
        DWORD written = 0;
        // At most 1 MiB per call, which keeps the size within the DWORD that WriteFile takes. A
        // short write loops on the rest.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
        if (!WriteFile(file.get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
            // The error is read before closing and deleting, since those calls could replace it.
            // The handle is closed first because a file still open with share mode 0 cannot be
            // deleted.
            const DWORD error = GetLastError();
            file.reset();
            Kill(path);
            RaiseFileError(error, path);
        }
        bytes.remove_prefix(written);
    }
    // Closing is checked because it can still report a write error. release stops FileHandle from
    // closing the handle again.
    if (!CloseHandle(file.release())) {
        const DWORD error = GetLastError();
        Kill(path);
        RaiseFileError(error, path);
    }
}

std::string ReadAllBytes(const std::wstring& path)
{
    FileHandle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!file)
        RaiseFileError(GetLastError(), path);

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        RaiseFileError(GetLastError(), path);
    // Files larger than int max / 2 bytes, just under 1 GiB, are reported as out of memory without
    // an attempt to allocate.
    if (size.QuadPart > std::numeric_limits<int>::max() / 2)
        RaiseFileError(ERROR_NOT_ENOUGH_MEMORY, path);

    std::string bytes;
    try {
        bytes.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
        RaiseFileError(ERROR_NOT_ENOUGH_MEMORY, path);
    }
    size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD got = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - filled, 1u << 20));
        if (!ReadFile(file.get(), bytes.data() + filled, chunk, &got, nullptr))
            RaiseFileError(GetLastError(), path);
        if (got == 0)
            break; // shorter than it said: take what is there
        filled += got;
    }
    // Example: a file reported as 10 bytes whose reads return 6 and then 0 gives 6 bytes.
    bytes.resize(filled);
    return bytes;
}

std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Example: "a\r\nb\rc\n" gives "a", "b" and "c\n". Empty input gives no lines, and "a\r" gives
    // just "a".
    while (start < bytes.size()) {
        const size_t cr = bytes.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, cr - start));
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

bool Kill(const std::wstring& path) noexcept
{
    // False for any failure, a missing file included; no error is raised.
    return DeleteFileW(path.c_str()) != 0;
}

} // namespace forms
