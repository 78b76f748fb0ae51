#pragma once
#include <windows.h>
#include <wininet.h>

#include "wordlook/forms/UniqueHandle.h"

namespace feed {

// WinINet's handles are not kernel handles: null means none, and they close
// with InternetCloseHandle.
struct InternetHandleTraits {
    using Handle = HINTERNET;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { InternetCloseHandle(h); }
};

using InternetHandle = forms::UniqueHandle<InternetHandleTraits>;

} // namespace feed
