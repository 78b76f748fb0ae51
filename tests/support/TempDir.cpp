/*
 * Creates a scratch directory with a fresh name and removes it recursively on destruction. Also
 * offers whole-file write, read and existence helpers; the write and read helpers throw when a
 * file cannot be opened, and the write helper also throws when it cannot write.
 */
#include "TempDir.h"

#include <windows.h>

#include <stdexcept>

namespace testsupport {

namespace {

void RemoveTree(const std::wstring& dir)
{
    WIN32_FIND_DATAW fd{};
    HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = fd.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring full = dir + L"\\" + name;
            // Clearing attributes first lets read-only entries be deleted; failures are ignored,
            // so cleanup goes on with the rest.
            SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(full);
            else
                DeleteFileW(full.c_str());
        } while (FindNextFileW(find, &fd));
        FindClose(find);
    }
    // Runs after the contents are gone, since a directory that is not empty cannot be removed.
    RemoveDirectoryW(dir.c_str());
}

} // namespace

TempDir::TempDir()
{
    wchar_t base[MAX_PATH + 1]{};
    GetTempPathW(MAX_PATH, base);
    // Shared by every instance and combined with the process id, so successive TempDirs get
    // different names; a name that already exists is skipped by retrying with the next number.
    static unsigned counter = 0;
    for (;;) {
        path_ = std::wstring(base) + L"测试" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++counter);
        if (CreateDirectoryW(path_.c_str(), nullptr))
            return;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create a temporary directory");
    }
}

TempDir::~TempDir()
{
    RemoveTree(path_);
}

void WriteFileBytes(const std::wstring& path, std::string_view bytes)
{
    // CREATE_ALWAYS truncates an existing file, so the file ends up holding exactly these bytes.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot create test file");
    DWORD written = 0;
    const BOOL ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
    if (!ok || written != bytes.size())
        throw std::runtime_error("cannot write test file");
}

std::string ReadFileBytes(const std::wstring& path)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open test file");
    // Sized from the low 32 bits of the file size, then trimmed to what ReadFile delivered; a
    // failed read leaves got at 0 and returns an empty string.
    std::string bytes(GetFileSize(h, nullptr), '\0');
    DWORD got = 0;
    ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(h);
    bytes.resize(got);
    return bytes;
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace testsupport
