#pragma once

namespace forms {

// Handles the messages waiting now, then returns.
void DoEvents();

// Runs the thread's message loop while any form is loaded. Returns the exit
// code: 0 once the last form has gone, WM_QUIT's code if one came first.
int RunMessageLoop();

} // namespace forms
