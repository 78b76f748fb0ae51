#pragma once

// Icon resources of wordlook.exe. The lowest id is the program's own icon.
#define IDI_WORDLOOK 1
#define IDI_MAIN 2
