/*
 * Reserves a block of memory in the process that owns a given window and copies bytes in and out
 * of it through that process's handle. The constructor opens the process and commits the block.
 * Read and Write reach it by offset through At. The destructor frees the block before it closes
 * the handle the free needs.
 */
#include "RemoteBuffer.h"

#include <utility>

namespace probe {

RemoteBuffer::RemoteBuffer(HWND owner, std::size_t size)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(owner, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
                           FALSE, pid);
    if (process_)
        address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer()
{
    if (address_)
        VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_)
        CloseHandle(process_);
}

RemoteBuffer::RemoteBuffer(RemoteBuffer&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)), address_(std::exchange(other.address_, nullptr))
{
}

bool RemoteBuffer::Write(std::size_t offset, const void* data, std::size_t size) const
{
    SIZE_T written = 0;
    return WriteProcessMemory(process_, At(offset), data, size, &written) && written == size;
}

std::vector<char> RemoteBuffer::Read(std::size_t offset, std::size_t size) const
{
    std::vector<char> bytes(size);
    SIZE_T got = 0;
    // A failed read forces got to 0, so the caller gets an empty vector rather than a partial one.
    if (!ReadProcessMemory(process_, At(offset), bytes.data(), size, &got))
        got = 0;
    bytes.resize(got);
    return bytes;
}

} // namespace probe
