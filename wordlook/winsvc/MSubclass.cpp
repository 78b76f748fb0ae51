#include "wordlook/winsvc/MSubclass.h"

#include "wordlook/forms/Application.h"
#include "wordlook/forms/NumberedError.h"

#include <cstdint>
#include <cwchar>
#include <exception>
#include <iterator>
#include <string>

namespace winsvc::MSubclass {
namespace {

// Process-wide, not per window: set before each receiver call, never cleared.
UINT g_currentMessage = 0;
WNDPROC g_currentOldProc = nullptr;

// Property names are decimal numbers: H the window, M the message, N the
// 1-based position. Built in a fixed buffer so the dispatcher never allocates.
class PropName {
public:
    const wchar_t* c_str() const noexcept { return text_; }

    static PropName OldProc(HWND h) noexcept { return Format(L"%d", Number(h)); }
    static PropName WindowCount(HWND h) noexcept { return Format(L"C%d", Number(h)); }
    static PropName MessageCount(HWND h, UINT m) noexcept { return Format(L"%d#%uC", Number(h), m); }
    static PropName Receiver(HWND h, UINT m, std::intptr_t n) noexcept
    {
        return Format(L"%d#%u#%d", Number(h), m, static_cast<int>(n));
    }

private:
    static int Number(HWND h) noexcept { return static_cast<int>(reinterpret_cast<std::intptr_t>(h)); }

    template <class... Args>
    static PropName Format(const wchar_t* format, Args... args) noexcept
    {
        PropName name;
        std::swprintf(name.text_, std::size(name.text_), format, args...);
        return name;
    }

    wchar_t text_[48] = {};
};

std::intptr_t ReadProp(HWND h, const PropName& name) noexcept
{
    return reinterpret_cast<std::intptr_t>(GetPropW(h, name.c_str()));
}

void WriteProp(HWND h, const PropName& name, std::intptr_t value) noexcept
{
    SetPropW(h, name.c_str(), reinterpret_cast<HANDLE>(value));
}

void DeleteProp(HWND h, const PropName& name) noexcept
{
    RemovePropW(h, name.c_str());
}

std::intptr_t AddressOf(ISubclass& receiver) noexcept
{
    return reinterpret_cast<std::intptr_t>(&receiver);
}

LRESULT CallOld(WNDPROC old, HWND h, UINT m, WPARAM w, LPARAM l)
{
    // No saved procedure means the registration was taken down under us;
    // the default procedure is the least surprising answer.
    return old ? CallWindowProcW(old, h, m, w, l) : DefWindowProcW(h, m, w, l);
}

// A failing receiver is reported to the debugger and the dispatch goes on.
void ReportReceiverFailure(UINT m, std::exception_ptr failure) noexcept
{
    try {
        std::wstring text = forms::ExeName() + L".WindowProc: a receiver failed on message " + std::to_wstring(m);
        try {
            std::rethrow_exception(failure);
        } catch (const forms::NumberedError& e) {
            text += L": [" + std::to_wstring(e.Number()) + L"] " + e.Description();
        } catch (const std::exception& e) {
            const std::string what = e.what();
            text += L": " + std::wstring(what.begin(), what.end());
        } catch (...) {
        }
        text += L"\n";
        OutputDebugStringW(text.c_str());
    } catch (...) {
        OutputDebugStringW(L"WindowProc: a receiver failed\n");
    }
}

// A response that cannot be read counts as ReceiverOnly, like any unknown value.
MessageResponse ResponseOf(ISubclass& receiver, UINT m) noexcept
{
    try {
        return receiver.MsgResponse();
    } catch (...) {
        ReportReceiverFailure(m, std::current_exception());
        return MessageResponse::ReceiverOnly;
    }
}

// A receiver that fails has handled the message with result 0.
LRESULT ResultOf(ISubclass& receiver, HWND h, UINT m, WPARAM w, LPARAM l) noexcept
{
    try {
        return receiver.WindowProc(h, m, w, l);
    } catch (...) {
        ReportReceiverFailure(m, std::current_exception());
        return 0;
    }
}

LRESULT Dispatch(HWND h, UINT m, WPARAM w, LPARAM l, WNDPROC old, std::intptr_t count)
{
    bool oldCalled = false;
    LRESULT result = 0;
    for (std::intptr_t n = 1; n <= count; ++n) {
        auto* receiver = reinterpret_cast<ISubclass*>(ReadProp(h, PropName::Receiver(h, m, n)));
        if (!receiver) {
            // Detached during this very dispatch; the old procedure still runs
            // at most once for the message.
            if (!oldCalled) {
                result = CallOld(old, h, m, w, l);
                oldCalled = true;
            }
            continue;
        }
        const std::shared_ptr<ISubclass> keepAlive = receiver->weak_from_this().lock();
        g_currentMessage = m;
        g_currentOldProc = old;
        if (n == 1 && ResponseOf(*receiver, m) == MessageResponse::OldFirst && !oldCalled) {
            CallOld(old, h, m, w, l);
            oldCalled = true;
        }
        result = ResultOf(*receiver, h, m, w, l);
        if (n == count && ResponseOf(*receiver, m) == MessageResponse::OldAfter && !oldCalled) {
            result = CallOld(old, h, m, w, l);
            oldCalled = true;
        }
    }
    return result;
}

std::wstring ServiceErrorDescription(std::int32_t code)
{
    switch (code) {
    case ErrCantSubclass: return L"Can't subclass window";
    case ErrAlreadyHandled: return L"Message already handled by another class";
    case ErrInvalidWindow: return L"Invalid window";
    case ErrExternalWindow: return L"Can't modify external window";
    case ErrTooManyTimers: return L"No more than 10 timers allowed per class";
    case ErrCantCreateTimer: return L"Can't create system timer";
    default: return {};
    }
}

} // namespace

void RaiseServiceError(std::int32_t code)
{
    const auto number = static_cast<std::int32_t>(static_cast<std::uint32_t>(code) | 0x80040000u);
    throw forms::NumberedError(number, ServiceErrorDescription(code), forms::ExeName() + L".WindowProc");
}

bool IsOwnProcessWindow(HWND hwnd) noexcept
{
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    return process == GetCurrentProcessId();
}

void AttachMessage(ISubclass& receiver, HWND hwnd, UINT iMsg)
{
    if (!IsWindow(hwnd))
        RaiseServiceError(ErrInvalidWindow);
    if (!IsOwnProcessWindow(hwnd))
        RaiseServiceError(ErrExternalWindow);

    // The window count goes up before the duplicate test, so a refused
    // registration still keeps the window subclassed.
    const std::intptr_t windowCount = ReadProp(hwnd, PropName::WindowCount(hwnd));
    if (windowCount == 0) {
        const LONG_PTR previous =
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassWindowProc));
        if (previous == 0)
            RaiseServiceError(ErrCantSubclass);
        WriteProp(hwnd, PropName::OldProc(hwnd), previous);
        WriteProp(hwnd, PropName::WindowCount(hwnd), 1);
    } else {
        WriteProp(hwnd, PropName::WindowCount(hwnd), windowCount + 1);
    }

    const std::intptr_t count = ReadProp(hwnd, PropName::MessageCount(hwnd, iMsg));
    const std::intptr_t address = AddressOf(receiver);
    for (std::intptr_t n = 1; n <= count; ++n)
        if (ReadProp(hwnd, PropName::Receiver(hwnd, iMsg, n)) == address)
            RaiseServiceError(ErrAlreadyHandled);

    WriteProp(hwnd, PropName::Receiver(hwnd, iMsg, count + 1), address);
    WriteProp(hwnd, PropName::MessageCount(hwnd, iMsg), count + 1);
}

void DetachMessage(ISubclass& receiver, HWND hwnd, UINT iMsg)
{
    const std::intptr_t windowCount = ReadProp(hwnd, PropName::WindowCount(hwnd));
    if (windowCount == 1) {
        if (const std::intptr_t old = ReadProp(hwnd, PropName::OldProc(hwnd)))
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, old);
        DeleteProp(hwnd, PropName::OldProc(hwnd));
        DeleteProp(hwnd, PropName::WindowCount(hwnd));
    } else if (windowCount > 1) {
        WriteProp(hwnd, PropName::WindowCount(hwnd), windowCount - 1);
    }
    // A window that is not subclassed keeps no count: going below zero would
    // stop the next AttachMessage from installing the dispatcher.

    const std::intptr_t count = ReadProp(hwnd, PropName::MessageCount(hwnd, iMsg));
    if (count <= 0)
        return;
    const std::intptr_t address = AddressOf(receiver);
    std::intptr_t found = 0;
    for (std::intptr_t n = 1; n <= count && !found; ++n)
        if (ReadProp(hwnd, PropName::Receiver(hwnd, iMsg, n)) == address)
            found = n;
    if (!found)
        return;

    for (std::intptr_t n = found; n < count; ++n)
        WriteProp(hwnd, PropName::Receiver(hwnd, iMsg, n), ReadProp(hwnd, PropName::Receiver(hwnd, iMsg, n + 1)));
    DeleteProp(hwnd, PropName::Receiver(hwnd, iMsg, count));
    WriteProp(hwnd, PropName::MessageCount(hwnd, iMsg), count - 1);
}

UINT CurrentMessage() noexcept
{
    return g_currentMessage;
}

LRESULT CallOldWindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    return CallOld(g_currentOldProc, hwnd, iMsg, wParam, lParam);
}

LRESULT CALLBACK SubclassWindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    try {
        const auto old = reinterpret_cast<WNDPROC>(ReadProp(hwnd, PropName::OldProc(hwnd)));
        const std::intptr_t count = ReadProp(hwnd, PropName::MessageCount(hwnd, iMsg));
        if (count < 1)
            return CallOld(old, hwnd, iMsg, wParam, lParam);
        return Dispatch(hwnd, iMsg, wParam, lParam, old, count);
    } catch (...) {
        // Receivers are contained one by one; this only catches a procedure
        // further down the chain that let something escape.
        ReportReceiverFailure(iMsg, std::current_exception());
        return 0;
    }
}

} // namespace winsvc::MSubclass
