// The main frame's command table and the handlers that live in the frame.
#include "MainFrame.h"

#include "CurrentFilter.h"
#include "FilterCommands.h"
#include "FilterMenu.h"
#include "FrameDialogs.h"
#include "OptionsDlg.h"
#include "ScalePresets.h"
#include "Plugins.h"
#include "ProcessObjects.h"
#include "ProjectHelpers.h"
#include "QV2ResVIds.h"
#include "ReportPrint.h"
#include "ReportsDlg.h"
#include "Settings.h"
#include "TaskClipboard.h"
#include "ViewSettingsDlg.h"
#include "ViewSteps.h"

#include <cstdlib>

namespace {

// Update handler shared by the commands that need a project: each of them is greyed while no
// project is open.
void EnableWhenOpen(fw::CCommandState& state)
{
    state.Enable(IsProjectOpen());
}

// Refreshes the tool bar's zoom box and then, only when plug-ins are loaded, passes `kind`
// unchanged to every plug-in's settings-changed notice; callers pass 0 for view settings and zoom,
// and 2 for the grid sort.
void SettingsChangedBy(CMainFrame& frame, int kind)
{
    frame.RefreshZoomBox();
    if (gPlugins)
        gPlugins->BroadcastOnSettingsChanged(kind);
}

} // namespace

void CMainFrame::SetZoom(int value)
{
    // The bounds come from "ViewZoomMin" and "ViewZoomMax", 25 and 400 when unset, so every caller
    // (the zoom commands and the box) is held to the same range.
    value = ClampZoom(value, GetIntSetting(L"ViewZoomMin", 25), GetIntSetting(L"ViewZoomMax", 400));
    // An unchanged zoom stores nothing and no plug-in hears of it, but the zoom box is still
    // refreshed.
    if (value == GetIntSetting(L"ViewZoom", 100)) {
        RefreshZoomBox();
        return;
    }
    SetIntSetting(L"ViewZoom", value);
    SettingsChangedBy(*this, 0);
}

void CMainFrame::SortGrid(UINT id)
{
    // The command's offset in the sort range and the stored type and order (0 and 2 when unset)
    // decide the new pair; both are stored before the single broadcast, so plug-ins never see a
    // half-changed sort.
    const auto [type, order] = NextGridSort(GetIntSetting(L"ViewGridSortType", 0), GetIntSetting(L"ViewGridSortOrder", 2),
                                            static_cast<int>(id - IDM_GRID_SORT_FIRST));
    SetIntSetting(L"ViewGridSortType", type);
    SetIntSetting(L"ViewGridSortOrder", order);
    SettingsChangedBy(*this, 2);
}

void CMainFrame::RunReportsDialog()
{
    CReportsDlg dialog;
    // Cancel runs no report and never reopens the dialog.
    if (dialog.RunModal(Hwnd()) != IDOK)
        return;
    // The frame is painted at once where the dialog was, before the report's run begins.
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RunSelectedReport(*this);
    bool again = false;
    // Which "reopen" setting applies follows "ReportsOutput": 0 printer or preview, 1 export, 2
    // HTML; any other value never reopens.
    switch (GetIntSetting(L"ReportsOutput", 0)) {
    case 0:
        // After a preview the dialog comes back when the preview closes (message 0x4C9).
        again = GetBoolSetting(L"ReportsOutputPrinter", true) && GetBoolSetting(L"DlgReportsReopenAfterPrint", false);
        break;
    case 1:
        again = GetBoolSetting(L"DlgReportsReopenAfterExport", false);
        break;
    case 2:
        again = GetBoolSetting(L"DlgReportsReopenAfterHtml", false);
        break;
    }
    // Posted, not called, so this handler and the report's run finish before the dialog opens
    // again, rather than a second modal dialog nesting inside this one.
    if (again)
        PostMessageW(Hwnd(), WM_COMMAND, MAKEWPARAM(IDM_TOOLS_REPORTS, 0), 0);
}

bool CMainFrame::OnCommand(UINT id, UINT code, HWND control)
{
    // The zoom box reports through its parent, the tool bar, which passes it on.
    if (id == CToolBarEx::kZoomComboId && control) {
        // Every notice from the zoom box is consumed here, so none reaches the frame's command
        // table; only the close-up of its list acts.
        if (code == CBN_CLOSEUP)
            m_toolBar.OnZoomListClosed();
        return true;
    }
    return fw::CFrameWindow::OnCommand(id, code, control);
}

void CMainFrame::BuildCommandTable()
{
    fw::CCommandTable& table = Commands();
    // Each entry is an id, the handler it runs, and optionally an update handler that sets the
    // command's enabled and checked state.
    table.Add(IDM_FILE_RELOAD, [this](UINT) { ReloadProject(); }, EnableWhenOpen);
    table.Add(IDM_FILE_OPEN, [this](UINT) { OpenWithDialog(); });
    // The print command prints the report last started, with the pages of its last build.
    table.Add(
        IDM_FILE_PRINT, [this](UINT) { m_view.PrintReport(); },
        [](fw::CCommandState& state) { state.Enable(RememberedReport() != nullptr); });
    // gSelection may be null; copying needs a selection with at least one task.
    table.Add(
        IDM_EDIT_COPY, [this](UINT) { CopySelectedTasks(Hwnd()); },
        [](fw::CCommandState& state) { state.Enable(gSelection && !gSelection->empty()); });
    table.Add(IDM_NOTHING, {});
    table.Add(IDM_EDIT_SETTING, [](UINT) { ShowSettingDlg(); });
    // A second id that opens the same setting dialog as IDM_EDIT_SETTING.
    table.Add(2025, [](UINT) { ShowSettingDlg(); });
    table.Add(IDM_FILE_OPTIONS, [this](UINT) { COptionsDlg(0).RunModal(Hwnd()); });
    table.Add(IDM_TOOLS_ADMINISTRATION, [this](UINT) { COptionsDlg(1).RunModal(Hwnd()); });
    table.Add(IDM_TOOLS_HOLIDAYS, [](UINT) { ShowHolidaysDlg(); }, EnableWhenOpen);
    table.Add(IDM_TOOLS_CALENDARS, [](UINT) { ShowCalendarsDlg(); }, EnableWhenOpen);
    table.Add(IDM_FILTER_EDIT, [](UINT) { OnFilterButton(); }, EnableWhenOpen);
    table.Add(
        IDM_FILTER_ON_OFF, [](UINT) { OnFilterOnOff(); },
        [](fw::CCommandState& state) {
            // The check mark follows "FilterActive" even while the command is greyed.
            state.Check(GetBoolSetting(L"FilterActive", false));
            state.Enable(IsProjectOpen());
        });
    table.Add(IDM_FILTER_LIST, [](UINT) { ShowFiltersDlg(); }, EnableWhenOpen);
    // The handler gets the chosen id itself, so OnFilterChosen tells the listed filters apart.
    table.AddRange(IDM_FILTER_FIRST, IDM_FILTER_FIRST + 50, [](UINT id) { OnFilterChosen(id); },
                   [](fw::CCommandState& state) {
                       // Only the list's first item rebuilds it; its items stay enabled.
                       if (state.id == IDM_FILTER_FIRST && state.menu)
                           state.nextIndex = RebuildFilterMenu(state.menu, state.index);
                   });
    table.AddRange(IDM_SCALE_FIRST, IDM_SCALE_FIRST + 25, [](UINT id) { ApplyScaleCommand(id); },
                   [](fw::CCommandState& state) {
                       // Only the range's first item updates the scale menu; the other items'
                       // states are left as they are.
                       if (state.id == IDM_SCALE_FIRST)
                           UpdateScaleMenu(state);
                   });
    table.Add(IDM_VIEW_TIMEBAR, [](UINT) { ShowTimeBarDlg(); });
    table.Add(IDM_VIEW_SCHEDULE_FORMAT, [](UINT) { ShowScheduleFormatDlg(); });
    table.Add(IDM_VIEW_SETTINGS, [this](UINT) {
        CViewSettingsDlg dialog;
        if (dialog.RunModal(Hwnd()) == IDOK)
            SettingsChangedBy(*this, 0);
    });
    table.Add(IDM_EDIT_SELECT_LISTED, [](UINT) { SelectListedTasks(); });
    table.Add(IDM_VIEW_GOTO_DATE, [](UINT) { ShowGotoDateDlg(); });
    // The dialog gets the count's magnitude, while unfreeze and the toggle treat a count of zero
    // or below as nothing frozen.
    table.Add(IDM_VIEW_FREEZE, [](UINT) { ShowFreezeDlg(std::abs(FreezeCount())); });
    table.Add(IDM_VIEW_UNFREEZE, [](UINT) { UnfreezeResources(); },
              [](fw::CCommandState& state) { state.Enable(FreezeCount() > 0); });
    table.Add(IDM_VIEW_FREEZE_TOGGLE, [](UINT) { ToggleFreezeResources(); },
              [](fw::CCommandState& state) { state.Check(FreezeCount() > 0); });
    table.Add(
        IDM_TOOLS_REPORTS, [this](UINT) { RunReportsDialog(); },
        [](fw::CCommandState& state) { state.Enable(gPlugins && !gPlugins->Reports().empty() && IsProjectOpen()); });
    table.AddRange(IDM_GRID_SORT_FIRST, IDM_GRID_SORT_FIRST + 7, [this](UINT id) { SortGrid(id); },
                   [](fw::CCommandState& state) {
                       // Exactly one item is checked: the one whose offset equals
                       // "ViewGridSortType"; type 3 checks IDM_GRID_SORT_FIRST + 3. The order
                       // setting has no mark.
                       state.Check(state.id == static_cast<UINT>(GetIntSetting(L"ViewGridSortType", 0)) +
                                                  IDM_GRID_SORT_FIRST);
                   });
    table.Add(IDM_VIEW_ZOOM_IN, [this](UINT) {
        // The step is "ViewZoomDefaultChanging" (5 when unset); the target still goes through
        // SetZoom's bounds and its unchanged check.
        SetZoom(ZoomInTarget(GetIntSetting(L"ViewZoom", 100), GetIntSetting(L"ViewZoomDefaultChanging", 5)));
    });
    table.Add(IDM_VIEW_ZOOM_OUT, [this](UINT) {
        SetZoom(ZoomOutTarget(GetIntSetting(L"ViewZoom", 100), GetIntSetting(L"ViewZoomDefaultChanging", 5)));
    });
    table.Add(IDM_VIEW_FOCUS_VIEW, [this](UINT) {
        if (ActiveView() && ActiveView()->Hwnd())
            SetFocus(ActiveView()->Hwnd());
    });
    table.AddRange(
        CPlugins::kFirstCommandId, CPlugins::kLastCommandId,
        [this](UINT id) {
            // Looked up on each run, so an id that no plug-in registered, or a command without an
            // execute callback, does nothing.
            const CommandRegistration* command = gPlugins ? gPlugins->CommandById(id) : nullptr;
            if (command && command->Execute)
                command->Execute(Hwnd());
        },
        [this](fw::CCommandState& state) {
            const CommandRegistration* command = gPlugins ? gPlugins->CommandById(state.id) : nullptr;
            if (!command || !command->Update)
                return;
            // Bit 1 of the answer greys the command and bit 2 checks it; a command without an
            // update callback keeps the state it had.
            const unsigned flags = command->Update(Hwnd());
            state.Enable(!(flags & 1));
            state.Check((flags & 2) != 0);
        });
}
