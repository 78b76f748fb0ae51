#pragma once
#include <string>
#include <string_view>

namespace testsupport {

// A fresh directory under the Windows temp folder, removed with its content
// when the object goes. Its name holds Chinese characters on purpose.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::wstring& Path() const noexcept { return path_; }
    std::wstring File(std::wstring_view name) const { return path_ + L"\\" + std::wstring(name); }

private:
    std::wstring path_;
};

void WriteFileBytes(const std::wstring& path, std::string_view bytes);
std::string ReadFileBytes(const std::wstring& path);
bool Exists(const std::wstring& path);

} // namespace testsupport
