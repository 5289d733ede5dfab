// Orders of edits through QV2D.dll: an ID that a changed item holds is taken at the Add in every
// edit.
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
