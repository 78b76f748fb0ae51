#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

namespace probe {

// A block of memory inside another process, for the messages whose pointer
// arguments the system does not carry across (status bar and list view texts).
// Freed, and the process handle closed, when the owner goes.
class RemoteBuffer {
public:
    // Opens the process that owns the window and reserves size bytes in it.
    RemoteBuffer(HWND owner, std::size_t size);
    ~RemoteBuffer();
    RemoteBuffer(RemoteBuffer&& other) noexcept;
    RemoteBuffer& operator=(RemoteBuffer&&) = delete;
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    explicit operator bool() const noexcept { return address_ != nullptr; }
    // The address as the other process sees it.
    void* Address() const noexcept { return address_; }
    // Address of the byte at offset inside the block, as the other process sees it.
    void* At(std::size_t offset) const noexcept { return static_cast<char*>(address_) + offset; }

    bool Write(std::size_t offset, const void* data, std::size_t size) const;
    std::vector<char> Read(std::size_t offset, std::size_t size) const;

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
};

} // namespace probe
