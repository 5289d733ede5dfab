#pragma once
// The end of the viewer's own edits of the project: each runs in an unnamed transaction of the
// data root, which this commits.

#include <windows.h>

// The window the user works in, to own a dialog or a message: the active window (a dialog the
// edit runs from) when it is enabled, else the main window. A modal box enables its owner again
// when it closes; owned by the main window, it would leave the main window usable under a dialog.
HWND ActiveOwner();

// Commits the open transaction; true when it is done. A commit that fails is rolled back here:
// one that ran out of memory leaves its transaction open (a failed validation has ended it
// already), and the project would keep the half-made edit while every later one is refused.
// Memory is told, owned by ActiveOwner().
bool CommitOrRollBack();
