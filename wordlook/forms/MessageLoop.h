#pragma once

namespace forms {

// Handles the messages waiting now, then returns.
void DoEvents();

// Runs the thread's message loop while any form is loaded.
int RunMessageLoop();

} // namespace forms
