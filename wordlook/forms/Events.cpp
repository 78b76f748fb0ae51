/*
 * Shows an error that escaped an event handler as a stop-icon message box. Numbered errors use
 * their own number; any other exception gets a fixed number and text.
 */
#include "Events.h"

#include "MsgBox.h"
#include "NumberedError.h"
#include "../Strings.h"

#include <exception>
#include <new>
#include <string>

namespace forms {

void ReportUnhandledError() noexcept
{
    try {
        try {
            // Rethrows the exception in flight, so this must be called from inside a catch block.
            // The outer catch keeps a failing message box within noexcept.
            throw;
        } catch (const NumberedError& e) {
            MsgBox(L"[" + std::to_wstring(e.Number()) + L"] " + e.Description(), MsgBoxIcon::Stop);
        } catch (const std::bad_alloc&) {
            MsgBox(L"[7] " + std::wstring(strings::kErrOutOfMemory), MsgBoxIcon::Stop);
        } catch (...) {
            MsgBox(L"[440] " + std::wstring(strings::kErrAutomation), MsgBoxIcon::Stop);
        }
    } catch (...) {
        // Nothing more can be said; the window keeps running.
    }
}

} // namespace forms
