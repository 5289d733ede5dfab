// Filter commands and the filter dialog runners.
#include "FilterCommands.h"

#include "CurrentFilter.h"
#include "DataCommit.h"
#include "HostApi.h"
#include "ListedTasks.h"
#include "MainApp.h"
#include "MainFrame.h"
#include "FilterDlg.h"
#include "Plugins.h"
#include "ProcessObjects.h"
#include "QV2ResVIds.h"
#include "SafeFormat.h"
#include "Settings.h"
#include "fw/MessageBox.h"
#include "fw/Resources.h"

#include <algorithm>
#include <vector>

namespace {

// Null texts read as empty, so the dialog fields and the message format never get a null pointer.
std::wstring Text(const wchar_t* text)
{
    return text ? std::wstring(text) : std::wstring();
}

// The excluded list is sized from the count and then cut to what GetExcludedResources reports,
// clamped to 0..count. A count of 3 with a report of 5 keeps 3; a negative report empties the
// list.
void FillDialog(CFilterDlg& dialog, wqv2_data::CFilter* filter)
{
    const int count = filter->GetExcludedResourceCount();
    if (count > 0) {
        dialog.excludedResources.resize(static_cast<size_t>(count));
        const int got = filter->GetExcludedResources(dialog.excludedResources.data());
        dialog.excludedResources.resize(static_cast<size_t>(std::clamp(got, 0, count)));
    }
    dialog.name = Text(filter->Name);
    dialog.resourceName = Text(filter->ResourceName);
    dialog.resourceNote = Text(filter->ResourceNote);
    dialog.taskName = Text(filter->TaskName);
    dialog.taskNote = Text(filter->TaskNote);
}

// Callers run this inside an open transaction, either after MarkModified or on a filter that has
// not been added yet.
void ApplyDialog(const CFilterDlg& dialog, wqv2_data::CFilter* filter)
{
    filter->SetExcludedResources(dialog.excludedResources.data(), static_cast<int>(dialog.excludedResources.size()));
    filter->SetName(dialog.name.c_str());
    filter->SetResourceName(dialog.resourceName.c_str());
    filter->SetResourceNote(dialog.resourceNote.c_str());
    filter->SetTaskName(dialog.taskName.c_str());
    filter->SetTaskNote(dialog.taskNote.c_str());
}

// "FilterActive" on, the selection emptied, the plug-ins told.
void Activate()
{
    SetBoolSetting(L"FilterActive", true);
    RefreshListedTasks(true);
    PassFilterToReports();
    if (gPlugins)
        gPlugins->BroadcastOnFilterChanged(true);
}

} // namespace

// Tries the valid current filter first, then the one ResetCurrentFilter picks, and with neither
// offers a new one. Filtering is switched on only when the user accepts.
void OnFilterButton()
{
    bool accepted = false;
    if (wqv2_data::CFilter* current = GetValidCurrentFilter()) {
        accepted = EditFilterWithDialog(current);
    } else if (wqv2_data::CFilter* first = ResetCurrentFilter()) {
        accepted = EditFilterWithDialog(first);
    } else if (wqv2_data::CFilter* created = NewFilterWithDialog(nullptr)) {
        gCurrentFilter = created;
        accepted = true;
    }
    if (accepted)
        Activate();
}

void OnFilterOnOff()
{
    const bool active = GetBoolSetting(L"FilterActive", false);
    // Switching on needs a filter. When none is current and the user makes none, the setting stays
    // as it is. Switching off never asks.
    if (!active && !GetValidCurrentFilter()) {
        bool created = false;
        if (!EnsureCurrentFilter(created))
            return;
    }
    SetBoolSetting(L"FilterActive", !active);
    RefreshListedTasks(true);
    PassFilterToReports();
    if (gPlugins)
        gPlugins->BroadcastOnFilterChanged(!active);
}

void OnFilterChosen(UINT id)
{
    std::vector<wqv2_data::CFilter*> filters;
    GetSortedFilters(filters);
    // Menu ids map in order to the sorted filters, so IDM_FILTER_FIRST + 2 picks the third one. An
    // id below the first is refused before the index is used.
    const size_t index = id - IDM_FILTER_FIRST;
    if (id < IDM_FILTER_FIRST || index >= filters.size())
        return;
    SetCurrentFilterAndNotify(filters[index], true);
}

// Resets to another filter when the current one is invalid, and with none left asks for a new one.
// `created` is true only when the dialog made it. Returns null when the user cancels or the
// creation fails.
wqv2_data::CFilter* EnsureCurrentFilter(bool& created)
{
    created = false;
    if (!GetValidCurrentFilter())
        ResetCurrentFilter();
    if (wqv2_data::CFilter* current = GetValidCurrentFilter())
        return current;
    wqv2_data::CFilter* made = NewFilterWithDialog(nullptr);
    if (made) {
        gCurrentFilter = made;
        created = true;
    }
    return made;
}

// With `source`, the dialog starts as a copy of it, with the copy suffix added to the name. The
// filter is created, filled and added in one transaction. The result is null on cancel or on any
// failure.
wqv2_data::CFilter* NewFilterWithDialog(wqv2_data::CFilter* source)
{
    CFilterDlg dialog(nullptr);
    if (source) {
        FillDialog(dialog, source);
        dialog.name += fw::LoadResString(IDS_COPY_SUFFIX);
    }
    // The dialog runs before the data checks, so a missing data root is noticed only after OK and
    // then ends quietly.
    if (dialog.RunModal(ActiveOwner()) != IDOK || !gData || !gData->Filters)
        return nullptr;
    if (gData->BeginTransaction(L"") != wqv2_data::kOk)
        return nullptr;
    // A failed CreateNew leaves the begun transaction open, so it is rolled back here; otherwise
    // every later begin would be refused.
    wqv2_data::CFilter* filter = gData->Filters->CreateNew();
    if (!filter) {
        gData->Rollback();
        return nullptr;
    }
    ApplyDialog(dialog, filter);
    // A refused filter stays ours. Add rolls the transaction back when it finds the filter invalid,
    // but not when it runs out of memory: ended here either way.
    if (gData->Filters->Add(filter) != wqv2_data::kOk) {
        gData->Rollback();
        delete filter;
        return nullptr;
    }
    // A commit that fails takes the new filter with it.
    if (!CommitOrRollBack())
        return nullptr;
    return filter;
}

bool EditFilterWithDialog(wqv2_data::CFilter* filter)
{
    if (!filter || !gData)
        return false;
    // The filter is edited in place. MarkModified must succeed before any field is written, so a
    // failed mark leaves the filter untouched.
    CFilterDlg dialog(filter);
    FillDialog(dialog, filter);
    if (dialog.RunModal(ActiveOwner()) != IDOK)
        return false;
    if (gData->BeginTransaction(L"") != wqv2_data::kOk)
        return false;
    if (filter->MarkModified() != wqv2_data::kOk) {
        gData->Rollback();
        return false;
    }
    ApplyDialog(dialog, filter);
    return CommitOrRollBack();
}

bool DeleteFilterWithConfirm(wqv2_data::CFilter* filter)
{
    // Answers true when the filter is null or already gone from the list, since there is nothing
    // to delete. False means the user said no or the delete failed.
    if (!filter || !gData || !gData->Filters || !gData->Filters->Contains(filter))
        return true;
    const std::wstring question = msgfmt::Format(fw::LoadResString(IDS_MSG_DELETE_FILTER), {Text(filter->Name)});
    // MB_DEFBUTTON2 makes No the default button, so pressing Enter does not delete.
    if (fw::ShowMessage(ActiveOwner(), question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return false;
    if (gData->BeginTransaction(L"") != wqv2_data::kOk)
        return false;
    if (filter->MarkDeleted() != wqv2_data::kOk) {
        gData->Rollback();
        return false;
    }
    if (!CommitOrRollBack())
        return false;
    // The data-change handling may have replaced the current filter already; a second reset
    // would skip past its choice.
    if (!GetValidCurrentFilter())
        ResetCurrentFilter();
    return true;
}

void SelectListedTasks()
{
    if (!gData || !gData->ProjectSettings)
        return;
    CListedTasks listed;
    TDate end = gData->ProjectSettings->DateEnd;
    // A copy of the end date is moved one day on; the project setting itself is not changed.
    ++end;
    listed.Build(gData, gData->ProjectSettings->DateStart, end, GetActiveCurrentFilter());
    // Goes through the exported host function, so the plug-ins are told only when the selection
    // really changes.
    QV2A_SetSelectedTasks(listed.Items().data(), static_cast<int>(listed.Items().size()));
}
