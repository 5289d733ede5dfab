/*
 * Tests of the viewer's filter commands, run on a core fixture whose fake project data counts
 * transaction begins, commits and rollbacks, and whose current filter, selection and settings are
 * globals the commands change. Each test sets up an answer for the modal filter dialog, or for the
 * message box, before calling a command. It then checks the "FilterActive" setting, the current
 * filter, the selection and the logged broadcasts. Clearing the log between two calls lets the
 * later checks see only what the second call broadcast.
 */
#include "FilterCommands.h"

#include "CoreFixture.h"
#include "CurrentFilter.h"
#include "DataChange.h"
#include "FilterDlg.h"
#include "QV2ResVIds.h"
#include "Settings.h"

namespace {

using fake::Task;

// Adds dialog answers and a broadcast reader to the core fixture; seenName keeps what the dialog
// showed in its name field before the answer overwrote it.
class FilterCommandsTest : public qvtest::CoreFixture {
protected:
    // The filter dialog answers OK with these texts.
    void AcceptFilterDialog(const std::wstring& name)
    {
        // The answer runs while the dialog is open. It first records the name the command filled
        // in, then overwrites the name and sets the task name to "paint", so returning OK hands
        // these texts back to the command.
        AnswerModal<CFilterDlg>(L"CFilterDlg", [this, name](CFilterDlg& dialog) {
            seenName = ItemText(dialog, IDC_FILTER_NAME);
            SetDlgItemTextW(dialog.Hwnd(), IDC_FILTER_NAME, name.c_str());
            SetDlgItemTextW(dialog.Hwnd(), IDC_FILTER_TASK_NAME, L"paint");
            return IDOK;
        });
    }
    void CancelDialogs()
    {
        // The filter dialog is answered with Cancel, and none of its fields are touched.
        AnswerModal<CFilterDlg>(L"CFilterDlg", [](CFilterDlg&) { return IDCANCEL; });
    }
    static std::wstring ItemText(CFilterDlg& dialog, int id)
    {
        // Room for 255 characters and the terminator; a longer text comes back cut short.
        wchar_t text[256] = {};
        GetDlgItemTextW(dialog.Hwnd(), id, text, 256);
        return text;
    }
    // The Watcher notifications logged, such as OnFilterChanged with its active flag, or
    // OnSelectedTasksChanged.
    std::vector<std::wstring> Broadcasts() { return qvtest::LogLinesOf(L"Watcher:On"); }

    std::wstring seenName;
};

// With no current filter, on/off opens the filter dialog first; Cancel leaves the setting, the
// selection and the broadcasts alone and begins no transaction.
TEST_F(FilterCommandsTest, OnOff_withoutAnyFilterAsksForOneAndCancelChangesNothing)
{
    gSelection->push_back({5, Task(1)});
    CancelDialogs();
    OnFilterOnOff();
    EXPECT_EQ(dialogs, (std::vector<std::wstring>{L"CFilterDlg"}));
    EXPECT_FALSE(GetBoolSetting(L"FilterActive", false));
    EXPECT_TRUE(Broadcasts().empty());
    EXPECT_EQ(gSelection->size(), 1u);
    EXPECT_EQ(data.begins, 0);
}

// An accepted dialog creates the filter, makes it current and active, and empties the selection;
// the broadcast's 1 is the active flag.
TEST_F(FilterCommandsTest, OnOff_aNewFilterBecomesCurrentAndActive)
{
    gSelection->push_back({5, Task(1)});
    AcceptFilterDialog(L"Painters");
    OnFilterOnOff();
    ASSERT_EQ(data.filters.items.size(), 1u);
    EXPECT_STREQ(data.filters.items[0]->Name, L"Painters");
    EXPECT_STREQ(data.filters.items[0]->TaskName, L"paint");
    EXPECT_EQ(gCurrentFilter, data.filters.items[0].get());
    EXPECT_TRUE(GetBoolSetting(L"FilterActive", false));
    EXPECT_TRUE(gSelection->empty());
    EXPECT_EQ(Broadcasts(), (std::vector<std::wstring>{L"Watcher:OnFilterChanged 1"}));
    // Exactly one transaction, begun with an empty name.
    EXPECT_EQ(data.transactionNames, (std::vector<std::wstring>{L""}));

    // Off again: no dialog, the same filter stays current.
    qvtest::ClearLog();
    // With a current filter present, on/off only toggles: no second dialog, and the broadcast ends
    // in 0.
    OnFilterOnOff();
    EXPECT_FALSE(GetBoolSetting(L"FilterActive", true));
    EXPECT_EQ(Broadcasts(), (std::vector<std::wstring>{L"Watcher:OnFilterChanged 0"}));
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(FilterCommandsTest, FilterButton_editsTheCurrentFilterAndSwitchesItOn)
{
    wqv2_data::CFilter* team = data.filters.Add(L"Team");
    gCurrentFilter = team;
    AcceptFilterDialog(L"Team 2");
    OnFilterButton();
    // The dialog opened on the current filter's own name.
    EXPECT_EQ(seenName, L"Team");
    EXPECT_STREQ(team->Name, L"Team 2");
    EXPECT_TRUE(GetBoolSetting(L"FilterActive", false));
    EXPECT_EQ(data.commits, 1);

    // Cancel: nothing is broadcast.
    qvtest::ClearLog();
    // Switched off so that a cancelled dialog can be seen not to switch the filter back on.
    SetBoolSetting(L"FilterActive", false);
    CancelDialogs();
    OnFilterButton();
    EXPECT_FALSE(GetBoolSetting(L"FilterActive", false));
    EXPECT_TRUE(Broadcasts().empty());
}

TEST_F(FilterCommandsTest, FilterButton_aStaleFilterMakesWayForTheFirstByName)
{
    data.filters.Add(L"beta");
    wqv2_data::CFilter* alpha = data.filters.Add(L"Alpha");
    // A filter object that the project's list does not contain.
    fake::CFakeFilter gone(L"Gone");
    gCurrentFilter = &gone;
    // The stale filter is replaced by the first filter by name, with case ignored: "Alpha" comes
    // before "beta" though it was added later, and the dialog opens on it.
    AcceptFilterDialog(L"Alpha");
    OnFilterButton();
    EXPECT_EQ(gCurrentFilter, alpha);
    EXPECT_EQ(seenName, L"Alpha");
}

TEST_F(FilterCommandsTest, Chosen_theFilterAtThatPlaceByName)
{
    // Added as Gamma, alpha, Beta; sorted by name with case ignored they are alpha, Beta, Gamma,
    // so IDM_FILTER_FIRST picks alpha.
    data.filters.Add(L"Gamma");
    wqv2_data::CFilter* alpha = data.filters.Add(L"alpha");
    data.filters.Add(L"Beta");
    gSelection->push_back({5, Task(1)});
    OnFilterChosen(IDM_FILTER_FIRST);
    EXPECT_EQ(gCurrentFilter, alpha);
    EXPECT_TRUE(GetBoolSetting(L"FilterActive", false));
    EXPECT_TRUE(gSelection->empty());
    // Any filter change empties the selection without a selection broadcast.
    EXPECT_EQ(Broadcasts(), (std::vector<std::wstring>{L"Watcher:OnFilterChanged 1"}));
    // Past the end of the list nothing happens.
    qvtest::ClearLog();
    // Offsets 0 to 2 name the three filters; offset 3 lies past them and changes nothing.
    OnFilterChosen(IDM_FILTER_FIRST + 3);
    EXPECT_EQ(gCurrentFilter, alpha);
    EXPECT_TRUE(Broadcasts().empty());
}

TEST_F(FilterCommandsTest, NewFilter_aCopyGetsTheSuffixAndTheSourceValues)
{
    wqv2_data::CFilter* source = data.filters.Add(L"Team");
    source->SetTaskNote(L"urgent");
    // The copy's dialog is filled from the source: the name gets " (copy)" appended and the task
    // note is carried over, and OK keeps both.
    AnswerModal<CFilterDlg>(L"CFilterDlg", [this](CFilterDlg& dialog) {
        seenName = ItemText(dialog, IDC_FILTER_NAME);
        EXPECT_EQ(ItemText(dialog, IDC_FILTER_TASK_NOTE), L"urgent");
        return IDOK;
    });
    wqv2_data::CFilter* copy = NewFilterWithDialog(source);
    EXPECT_EQ(seenName, L"Team (copy)");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->TaskNote, L"urgent");
    EXPECT_TRUE(data.filters.Contains(copy));
}

TEST_F(FilterCommandsTest, NewFilter_aFailedAddOrCommitGivesNoFilter)
{
    // Counts the fake filters alive, so a filter created for a failed add and not destroyed shows
    // up as a difference.
    const int alive = fake::CFakeFilter::alive;
    AcceptFilterDialog(L"X");
    // Refused (no identifier left), or failed for want of memory with the transaction still open:
    // the filter made for it is destroyed, the transaction ended.
    for (const int refusal : {wqv2_data::kErrInvalid, wqv2_data::kErrTransaction}) {
        // Makes the list's Add return this code.
        data.filters.addResult = refusal;
        const int rollbacks = data.rollbacks;
        EXPECT_EQ(NewFilterWithDialog(nullptr), nullptr);
        EXPECT_EQ(data.commits, 0);
        EXPECT_EQ(fake::CFakeFilter::alive, alive) << refusal;
        EXPECT_GT(data.rollbacks, rollbacks) << refusal;
    }

    data.filters.addResult = wqv2_data::kOk;
    // Add succeeds but the commit fails: on/off then leaves no filter in the list, no current
    // filter, the setting off and nothing broadcast.
    data.commitResult = wqv2_data::kErrInvalid;
    gSelection->push_back({5, Task(1)});
    OnFilterOnOff();
    EXPECT_EQ(gCurrentFilter, nullptr);
    EXPECT_FALSE(GetBoolSetting(L"FilterActive", false));
    EXPECT_TRUE(data.filters.items.empty());
    EXPECT_TRUE(Broadcasts().empty());
}

TEST_F(FilterCommandsTest, EditFilter_aRefusedMarkOrCommitIsAFailure)
{
    auto* filter = static_cast<fake::CFakeFilter*>(data.filters.Add(L"Team"));
    AcceptFilterDialog(L"Renamed");
    // Marking the filter for change fails, so the dialog's name is never stored and the
    // transaction is rolled back once.
    filter->markResult = wqv2_data::kErrTransaction;
    EXPECT_FALSE(EditFilterWithDialog(filter));
    EXPECT_STREQ(filter->Name, L"Team");
    EXPECT_EQ(data.rollbacks, 1);
    filter->markResult = wqv2_data::kOk;
    data.commitResult = wqv2_data::kErrInvalid;
    EXPECT_FALSE(EditFilterWithDialog(filter));
    data.commitResult = wqv2_data::kOk;
    EXPECT_TRUE(EditFilterWithDialog(filter));
    // A null filter is a failure too.
    EXPECT_FALSE(EditFilterWithDialog(nullptr));
}

TEST_F(FilterCommandsTest, Delete_theCurrentFilterMakesTheFirstRemainingCurrent)
{
    data.filters.Add(L"Charlie");
    wqv2_data::CFilter* alpha = data.filters.Add(L"Alpha");
    wqv2_data::CFilter* bravo = data.filters.Add(L"bravo");
    gCurrentFilter = alpha;
    SetBoolSetting(L"FilterActive", true);
    messages.answer = IDYES;
    EXPECT_TRUE(DeleteFilterWithConfirm(alpha));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, L"Delete the filter Alpha?");
    // A Yes/No question with a warning icon and No as the default button.
    EXPECT_EQ(messages.messages[0].flags, static_cast<UINT>(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
    // Of bravo and Charlie, bravo comes first with case ignored; deleting the current filter also
    // switches the filter off.
    EXPECT_EQ(gCurrentFilter, bravo);
    EXPECT_FALSE(GetBoolSetting(L"FilterActive", true));
    EXPECT_FALSE(data.filters.Contains(alpha));
}

TEST_F(FilterCommandsTest, Delete_withTheViewersChangeListenerTheFirstRemainingStillWins)
{
    // The listener replaces the deleted current filter during the commit; the delete must not
    // replace it a second time (that would skip to the second filter).
    data.AddChangeListener(&OnProjectDataChanged);
    wqv2_data::CFilter* alpha = data.filters.Add(L"Alpha");
    wqv2_data::CFilter* bravo = data.filters.Add(L"Bravo");
    data.filters.Add(L"Charlie");
    gCurrentFilter = alpha;
    messages.answer = IDYES;
    EXPECT_TRUE(DeleteFilterWithConfirm(alpha));
    EXPECT_EQ(gCurrentFilter, bravo);
    EXPECT_FALSE(GetBoolSetting(L"FilterActive", true));
}

wqv2_data::CFilter* gPassedFilter = nullptr;
// Records the filter that the report's SetFilter callback receives, and returns 0.
int QV2_CALL RecordPassedFilter(wqv2_data::CFilter* filter)
{
    gPassedFilter = filter;
    return 0;
}

TEST_F(FilterCommandsTest, Delete_reportsAreToldTheFilterIsGone)
{
    // A report remembered for File > Print must not keep the deleted filter.
    ReportRegistration report{};
    report.SetFilter = &RecordPassedFilter;
    // The first report registered is numbered 1.
    ASSERT_EQ(gPlugins->AddReport(report), 1);
    data.AddChangeListener(&OnProjectDataChanged);
    wqv2_data::CFilter* alpha = data.filters.Add(L"Alpha");
    data.filters.Add(L"Bravo");
    // Making the filter current passes it to the report, as the next check shows.
    SetCurrentFilterAndNotify(alpha, true);
    EXPECT_EQ(gPassedFilter, alpha);
    messages.answer = IDYES;
    ASSERT_TRUE(DeleteFilterWithConfirm(alpha));
    // After the delete, the report has been passed null.
    EXPECT_EQ(gPassedFilter, nullptr);
}

TEST_F(FilterCommandsTest, Delete_noOrAFailedCommitKeepsTheCurrentFilter)
{
    wqv2_data::CFilter* alpha = data.filters.Add(L"Alpha");
    data.filters.Add(L"Beta");
    gCurrentFilter = alpha;
    messages.answer = IDNO;
    // No: the delete fails and no transaction begins.
    EXPECT_FALSE(DeleteFilterWithConfirm(alpha));
    EXPECT_EQ(data.begins, 0);
    messages.answer = IDYES;
    data.commitResult = wqv2_data::kErrInvalid;
    // A failed commit keeps the filter in the list and keeps it current.
    EXPECT_FALSE(DeleteFilterWithConfirm(alpha));
    EXPECT_EQ(gCurrentFilter, alpha);
    EXPECT_TRUE(data.filters.Contains(alpha));
    // Out of memory the commit leaves its transaction open: rolled back, and told.
    data.commitResult = wqv2_data::kErrNoMemory;
    messages.messages.clear();
    const int rollbacks = data.rollbacks;
    EXPECT_FALSE(DeleteFilterWithConfirm(alpha));
    EXPECT_EQ(data.rollbacks, rollbacks + 1);
    // The first message is the question; the second is the out-of-memory text.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, fw::LoadResString(IDS_MSG_NO_MEMORY));
    EXPECT_TRUE(data.filters.Contains(alpha));
    // A filter that is not in the project counts as deleted, without a question.
    fake::CFakeFilter stranger(L"Stranger");
    messages.messages.clear();
    // Counts as deleted, and no question is asked.
    EXPECT_TRUE(DeleteFilterWithConfirm(&stranger));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FilterCommandsTest, SelectListed_everyListedTaskAndOneBroadcast)
{
    data.settings.DateStart = TDate::FromYMD(3, 2026, 1);
    data.settings.DateEnd = TDate::FromYMD(3, 2026, 31);
    // Though B is added first, the selection lists A's tasks 1 and 2 before B's task 3.
    data.resources.Add(L"B", 2)->occurrences = {{10, Task(3)}};
    data.resources.Add(L"A", 1)->occurrences = {{10, Task(1)}, {11, Task(2)}};
    SelectListedTasks();
    ASSERT_EQ(gSelection->size(), 3u);
    EXPECT_EQ((*gSelection)[0].task, Task(1));
    EXPECT_EQ((*gSelection)[2].task, Task(3));
    EXPECT_EQ(Broadcasts(), (std::vector<std::wstring>{L"Watcher:OnSelectedTasksChanged"}));
    // The same selection again is no change.
    qvtest::ClearLog();
    // An unchanged selection is not broadcast again.
    SelectListedTasks();
    EXPECT_TRUE(Broadcasts().empty());
}

} // namespace
