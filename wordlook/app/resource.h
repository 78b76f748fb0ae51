#pragma once

// Icon resources of wordlook.exe. The lowest id is the program's own icon.
#define IDI_WORDLOOK 1
#define IDI_MAIN 2

// The frame's skin pictures (data/wordlook-art, drawn by tools/make_skin.py).
#define IDB_CAPTION 201
#define IDB_BORDER 202
