#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

namespace winsvc {

// How a receiver wants the window's own procedure run around it. Held in a
// 32-bit value: whatever else a receiver answers counts as ReceiverOnly.
enum class MessageResponse : std::int32_t {
    ReceiverOnly = 0, // the old procedure is skipped; the last receiver's result stands
    OldAfter = 1,     // the old procedure runs after the last receiver; its result stands
    OldFirst = 2,     // the old procedure runs before the first receiver; its result is dropped
};

// A receiver of subclassed messages. The service keeps only its address, so a
// receiver detaches every registration before it dies. One owned by a
// std::shared_ptr is also kept alive for the length of its own call, which lets
// it detach and let go of itself from inside WindowProc. A derived class that
// wants its own shared_ptr uses static_pointer_cast on shared_from_this().
class ISubclass : public std::enable_shared_from_this<ISubclass> {
public:
    // Get/set how you will respond to a message. Raised whenever a message is
    // encountered; CurrentMessage tells which one.
    virtual MessageResponse MsgResponse() = 0;
    virtual void MsgResponse(MessageResponse response) = 0;

    // Raised whenever a message you have subclassed is sent.
    virtual LRESULT WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ISubclass() = default;
    ISubclass(const ISubclass&) = default;
    ISubclass& operator=(const ISubclass&) = default;
    virtual ~ISubclass() = default;
};

} // namespace winsvc
