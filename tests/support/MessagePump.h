#pragma once
#include <functional>

namespace testsupport {

// Pumps this thread's messages until the condition holds or the bound
// passes; returns whether it held. Tests wait with this, never with sleeps.
bool PumpUntil(const std::function<bool()>& condition, unsigned boundMs = 10000);

// Handles whatever is queued now, without waiting.
void PumpPending();

} // namespace testsupport
