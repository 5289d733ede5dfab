// Orders of edits through QV2D.dll that leave nothing of an edit behind in a parent the edit took
// away: a resource or calendar deleted in the edit that gave it new children takes them along, and
// links to a deleted series, calendar or resource from items the edit adds or changes are dropped;
// undo and redo bring back each side, and a save opens to the same. An ID that a changed item
// holds is taken at the Add in every edit.
#include "FileTestEnv.h"

#include <functional>
#include <string>
#include <utility>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

class EditSequencesTest : public FileTest {
protected:
    // A small project: a resource with a task and a series, a calendar with an exception.
    void MakeBase()
    {
        ASSERT_EQ(root->Close(0), 0);
        base = AddResource(L"base");
        ASSERT_NE(base, nullptr);
        ASSERT_NE(AddTask(base, Day(3, 4), 480, Day(3, 4), 600, L"base task"), nullptr);
        ASSERT_EQ(Begin(), 0);
        baseSeries = NewSeries(base);
        ASSERT_EQ(base->Recurrences->Add(baseSeries), 0);
        baseCalendar = root->Calendars->CreateNew();
        baseCalendar->SetName(L"base calendar");
        ASSERT_EQ(root->Calendars->Add(baseCalendar), 0);
        ASSERT_EQ(Commit(), 0);
        ASSERT_EQ(Begin(), 0);
        CCalendarException* e = baseCalendar->Exceptions->CreateNew();
        e->Date = Day(5, 1);
        ASSERT_EQ(baseCalendar->Exceptions->Add(e), 0);
        ASSERT_EQ(Commit(), 0);
    }

    CRecurrence* NewSeries(CResource* r)
    {
        CRecurrence* s = r->Recurrences->CreateNew();
        s->DateStart = Day(6, 1);
        s->TimeStart = 540;
        s->Duration = 60;
        s->Task->SetName(L"series");
        return s;
    }
    CTask* NewTask(CResource* r, const wchar_t* name)
    {
        CTask* t = r->Tasks->CreateNew();
        t->SetName(name);
        t->DateStart = t->DateEnd = Day(3, 9);
        t->TimeEnd = 60;
        return t;
    }

    // Runs `edit` in one transaction (named or not), expects the project `after` it, then for a
    // named one undo, redo, undo and redo; last a save that opens to the same project.
    void Check(const std::string& what, bool named, const std::function<void()>& edit)
    {
        SCOPED_TRACE(what + (named ? ", named" : ", unnamed"));
        MakeBase();
        const std::wstring before = DumpProject(root);
        ASSERT_EQ(Begin(named ? L"edit" : L""), 0);
        edit();
        ASSERT_EQ(Commit(), 0);
        const std::wstring after = DumpProject(root);
        if (named) {
            for (int round = 0; round < 2; ++round) {
                ASSERT_EQ(store.Undo(), 0);
                EXPECT_EQ(DumpProject(root), before);
                ASSERT_EQ(store.Redo(), 0);
                EXPECT_EQ(DumpProject(root), after);
            }
        }
        const std::wstring file = Path(L"sequence.wqv");
        ASSERT_EQ(root->Save(file.c_str(), false), 0);
        ASSERT_EQ(root->Open(file.c_str(), false), 0);
        EXPECT_EQ(DumpProject(root), after);
    }

    CResource* base = nullptr;
    CRecurrence* baseSeries = nullptr;
    CCalendar* baseCalendar = nullptr;
};

TEST_F(EditSequencesTest, DeletedParent_takesAlongTheChildrenTheEditGaveIt)
{
    for (const bool named : {true, false}) {
        // A parent added in the edit, given a child and deleted again: nothing of it stays.
        Check("new resource with a new task", named, [&] {
            CResource* r = root->Resources->CreateNew();
            r->SetName(L"new");
            ASSERT_EQ(root->Resources->Add(r), 0);
            ASSERT_EQ(r->Tasks->Add(NewTask(r, L"child")), 0);
            ASSERT_EQ(r->MarkDeleted(), 0);
        });
        Check("new resource with a new series", named, [&] {
            CResource* r = root->Resources->CreateNew();
            r->SetName(L"new");
            ASSERT_EQ(root->Resources->Add(r), 0);
            ASSERT_EQ(r->Recurrences->Add(NewSeries(r)), 0);
            ASSERT_EQ(r->MarkDeleted(), 0);
        });
        Check("new calendar with a new exception", named, [&] {
            CCalendar* c = root->Calendars->CreateNew();
            c->SetName(L"new");
            ASSERT_EQ(root->Calendars->Add(c), 0);
            CCalendarException* e = c->Exceptions->CreateNew();
            e->Date = Day(5, 2);
            ASSERT_EQ(c->Exceptions->Add(e), 0);
            ASSERT_EQ(c->MarkDeleted(), 0);
        });
        // A parent of the project given children in the edit that deletes it, before and after
        // the deletion.
        Check("resource given a task and a series around its deletion", named, [&] {
            ASSERT_EQ(base->Tasks->Add(NewTask(base, L"before")), 0);
            ASSERT_EQ(base->MarkDeleted(), 0);
            ASSERT_EQ(base->Tasks->Add(NewTask(base, L"after")), 0);
            ASSERT_EQ(base->Recurrences->Add(NewSeries(base)), 0);
        });
        Check("calendar given an exception after its deletion", named, [&] {
            ASSERT_EQ(baseCalendar->MarkDeleted(), 0);
            CCalendarException* e = baseCalendar->Exceptions->CreateNew();
            e->Date = Day(5, 3);
            ASSERT_EQ(baseCalendar->Exceptions->Add(e), 0);
        });
    }
}

// Links to what the edit deletes, made by items it adds or changes, go with the deleted item;
// the items stay.
TEST_F(EditSequencesTest, DeletedTarget_linksToItFromAddedOrChangedItemsAreDropped)
{
    for (const bool named : {true, false}) {
        Check("task linked to a deleted series", named, [&] {
            ASSERT_EQ(baseSeries->MarkDeleted(), 0);
            CTask* t = NewTask(base, L"linked");
            t->Recurrence = baseSeries;
            ASSERT_EQ(base->Tasks->Add(t), 0);
            CTask* held = base->Tasks->GetAt(0);
            ASSERT_EQ(held->MarkModified(), 0);
            held->Recurrence = baseSeries;
        });
        Check("resources given a deleted calendar", named, [&] {
            ASSERT_EQ(baseCalendar->MarkDeleted(), 0);
            CResource* r = root->Resources->CreateNew();
            r->SetName(L"new");
            r->Calendar = baseCalendar;
            ASSERT_EQ(root->Resources->Add(r), 0);
            ASSERT_EQ(base->MarkModified(), 0);
            base->Calendar = baseCalendar;
        });
        Check("filters excluding a deleted resource", named, [&] {
            CResource* r = root->Resources->CreateNew();
            r->SetName(L"new");
            ASSERT_EQ(root->Resources->Add(r), 0);
            ASSERT_EQ(base->MarkDeleted(), 0);
            CFilter* f = root->Filters->CreateNew();
            f->SetName(L"new filter");
            CResource* excluded[2] = {base, r};
            f->SetExcludedResources(excluded, 2);
            ASSERT_EQ(root->Filters->Add(f), 0);
            ASSERT_EQ(r->MarkDeleted(), 0);
        });
    }
}

// A parent that is no part of the project: its children never join it.
TEST_F(EditSequencesTest, ParentNeverAdded_childrenAreRefusedOrGoWithIt)
{
    MakeBase();
    const std::wstring before = DumpProject(root);
    // Deleted (destroyed at once, never added): the children the edit gave it go with it.
    ASSERT_EQ(Begin(L"gone"), 0);
    CResource* r = root->Resources->CreateNew();
    r->SetName(L"never added");
    ASSERT_EQ(r->Tasks->Add(NewTask(r, L"child")), 0);
    ASSERT_EQ(r->Recurrences->Add(NewSeries(r)), 0);
    CCalendar* c = root->Calendars->CreateNew();
    c->SetName(L"never added");
    CCalendarException* e = c->Exceptions->CreateNew();
    e->Date = Day(5, 2);
    ASSERT_EQ(c->Exceptions->Add(e), 0);
    ASSERT_EQ(base->MarkModified(), 0);
    base->Calendar = c;
    ASSERT_EQ(r->MarkDeleted(), 0);
    ASSERT_EQ(c->MarkDeleted(), 0);
    ASSERT_EQ(Commit(), 0);
    EXPECT_EQ(base->Calendar, nullptr);
    ASSERT_EQ(store.Undo(), 0);
    EXPECT_EQ(DumpProject(root), before);

    // Kept out of the project: the commit of a child in it is refused.
    ASSERT_EQ(Begin(L"orphan"), 0);
    CResource* outside = root->Resources->CreateNew();
    outside->SetName(L"outside");
    ASSERT_EQ(outside->Tasks->Add(NewTask(outside, L"child")), 0);
    EXPECT_EQ(Commit(), kErrInvalid);
    ASSERT_EQ(Begin(L"orphan"), 0);
    EXPECT_EQ(outside->MarkDeleted(), 0);
    ASSERT_EQ(Commit(), 0);
    EXPECT_EQ(DumpProject(root), before);
    // Linked by a resource of the project and kept out of it: refused too.
    ASSERT_EQ(Begin(L"link outside"), 0);
    CCalendar* unlisted = root->Calendars->CreateNew();
    unlisted->SetName(L"unlisted");
    ASSERT_EQ(base->MarkModified(), 0);
    base->Calendar = unlisted;
    EXPECT_EQ(Commit(), kErrInvalid);
    EXPECT_EQ(base->Calendar, nullptr);
    EXPECT_EQ(unlisted->MarkDeleted(), 0);
    EXPECT_EQ(DumpProject(root), before);
    // Added after its child, in the same edit, it takes it in.
    ASSERT_EQ(Begin(L"late parent"), 0);
    CResource* late = root->Resources->CreateNew();
    late->SetName(L"late");
    ASSERT_EQ(late->Tasks->Add(NewTask(late, L"child")), 0);
    ASSERT_EQ(root->Resources->Add(late), 0);
    ASSERT_EQ(Commit(), 0);
    EXPECT_EQ(late->Tasks->GetCount(), 1);
}

// An item a named edit deleted lives on in the undo step until the step goes: a caller's pointer
// to it reaches no later edit (it would be the step's and the project's, or destroyed twice), and
// the undo brings it back once.
TEST_F(EditSequencesTest, DeletedItemStillReferenced_isRefusedByLaterEdits)
{
    MakeBase();
    CTask* task = base->Tasks->GetAt(0);
    CResource* gone = AddResource(L"gone");
    ASSERT_NE(AddTask(gone, Day(3, 5), 0, Day(3, 5), 60, L"gone task"), nullptr);
    const std::wstring before = DumpProject(root);
    ASSERT_EQ(Begin(L"delete"), 0);
    ASSERT_EQ(task->MarkDeleted(), 0);
    ASSERT_EQ(gone->MarkDeleted(), 0);
    ASSERT_EQ(Commit(), 0);
    const std::wstring deleted = DumpProject(root);

    // Changed or added again: refused. Deleted again: it is, already (with ID 0 set by hand too,
    // which is no sign of an item never added).
    ASSERT_EQ(Begin(L"stale"), 0);
    EXPECT_EQ(task->MarkModified(), kErrTransaction);
    EXPECT_EQ(base->Tasks->Add(task), kErrTransaction);
    EXPECT_EQ(gone->MarkModified(), kErrTransaction);
    EXPECT_EQ(root->Resources->Add(gone), kErrTransaction);
    EXPECT_EQ(gone->MarkDeleted(), 0);
    const int id = task->ID;
    task->ID = 0;
    EXPECT_EQ(task->MarkDeleted(), 0);
    task->ID = id;
    ASSERT_EQ(Commit(), 0);
    EXPECT_EQ(DumpProject(root), deleted);
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(store.Undo(), 0);
        ASSERT_EQ(store.Undo(), 0);
        EXPECT_EQ(DumpProject(root), before);
        ASSERT_EQ(store.Redo(), 0);
        ASSERT_EQ(store.Redo(), 0);
        EXPECT_EQ(DumpProject(root), deleted);
    }
}

// An ID a changed item holds now is taken at the Add, in the first edit after an open, a reload
// and on a new root as in any other; one it moved off is free.
TEST_F(EditSequencesTest, Add_underAnIdAChangedItemHoldsNowIsRefused)
{
    MakeBase();
    const std::wstring file = Path(L"ids.wqv");
    ASSERT_EQ(root->Save(file.c_str(), false), 0);
    const auto tryAdd = [&](int id) {
        CResource* r = root->Resources->GetAt(0);
        CTask* t = NewTask(r, L"added");
        t->ID = id;
        return r->Tasks->Add(t);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> starts = {
        {"after an open", [&] { ASSERT_EQ(root->Open(file.c_str(), false), 0); }},
        {"after a reload", [&] { ASSERT_EQ(root->Reload(0), 0); }},
        {"on a new root", [&] {
             store.Clear();
             Qv2d().freeData();
             root = Qv2d().getData(&store);
             ASSERT_EQ(root->Open(file.c_str(), false), 0);
         }},
    };
    for (const auto& [what, start] : starts) {
        SCOPED_TRACE(what);
        start();
        CTask* held = root->Resources->GetAt(0)->Tasks->GetAt(0);
        const int id = held->ID;
        ASSERT_EQ(Begin(), 0);
        ASSERT_EQ(held->MarkModified(), 0);
        EXPECT_EQ(tryAdd(id), kErrInvalid); // rolls the edit back
        EXPECT_EQ(held->ID, id);

        start();
        held = root->Resources->GetAt(0)->Tasks->GetAt(0);
        ASSERT_EQ(Begin(), 0);
        ASSERT_EQ(held->MarkModified(), 0);
        held->ID = id + 10;
        EXPECT_EQ(tryAdd(id + 10), kErrInvalid);

        start();
        held = root->Resources->GetAt(0)->Tasks->GetAt(0);
        ASSERT_EQ(Begin(), 0);
        ASSERT_EQ(held->MarkModified(), 0);
        held->ID = id + 10;
        EXPECT_EQ(tryAdd(id), 0);
        ASSERT_EQ(Commit(), 0);
        EXPECT_EQ(root->Resources->GetAt(0)->Tasks->GetCount(), 2);
    }
}

} // namespace
