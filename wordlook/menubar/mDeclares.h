#pragma once
#include "wordlook/winsvc/ISubclass.h"

#include <windows.h>

#include <memory>
#include <type_traits>

namespace menubar {
class cToolbarMenu;
}

// Process-wide pieces shared by the frame and the menu bar. The frame's
// manager registry and keyboard hook live in wordlook/frame/ManagerRegistry.h.
namespace mDeclares {

// Turns a stored object address (a back reference that holds no count) into
// a counted reference. An object that no shared_ptr owns comes back as a
// non-owning reference: its owner outlives every such use.
template <class T>
std::shared_ptr<T> ObjectFromPtr(T* object)
{
    static_assert(std::is_base_of_v<winsvc::ISubclass, T>, "receivers only");
    if (!object)
        return {};
    if (auto owned = static_cast<winsvc::ISubclass*>(object)->weak_from_this().lock())
        return std::static_pointer_cast<T>(owned);
    return std::shared_ptr<T>(object, [](T*) {});
}

// The menu loop's message-filter hook, for the current thread, with one
// tracker as the target of its messages. GUI thread only.
void InstallMenuHook(menubar::cToolbarMenu& tracker);
// Removes the hook; the target stays stored.
void RemoveMenuHook() noexcept;
// Called by a tracker that goes away, so the hook never reaches it again.
void ForgetMenuHookTarget(const menubar::cToolbarMenu& tracker) noexcept;

LRESULT CALLBACK MenuFilterProc(int code, WPARAM wParam, LPARAM lParam);

// For inspection: the installed hook (0 when none) and the stored target.
HHOOK MenuHookHandle() noexcept;
menubar::cToolbarMenu* MenuHookTarget() noexcept;

} // namespace mDeclares
