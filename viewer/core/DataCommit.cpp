// Commits of the viewer's own edits.
#include "DataCommit.h"

#include "MainApp.h"
#include "MainFrame.h"
#include "ProcessObjects.h"
#include "fw/MessageBox.h"
#include "wqv2_data.h"

HWND ActiveOwner()
{
    HWND active = GetActiveWindow();
    // GetActiveWindow returns null when this thread has no active window; that case also falls
    // through to the main window.
    if (active && IsWindowEnabled(active))
        return active;
    // Null when there is no application or frame, and the box then has no owner.
    return gApp && gApp->Frame() ? gApp->Frame()->Hwnd() : nullptr;
}

bool CommitOrRollBack()
{
    const int status = gData->Commit();
    if (status == wqv2_data::kOk)
        return true;
    gData->Rollback();
    // Any other failed status ends with false and tells the user nothing.
    if (status == wqv2_data::kErrNoMemory)
        fw::ShowNoMemory(ActiveOwner());
    return false;
}
