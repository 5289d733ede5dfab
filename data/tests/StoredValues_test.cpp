// What the library accepts it writes and reads back: values a project file cannot hold are
// refused when they are set (2, the item unchanged), and what is accepted comes back from a save
// opened in a new data root; through QV2D.dll and real files.
#include "FileTestEnv.h"

#include <climits>
#include <string>
#include <utility>
#include <string_view>

using namespace wqv2_data;
using namespace qv2dtest;

namespace {

const TDate kPastLastDay(TDate::kLastDay + 1);
const TDate kBeforeFirstDay(TDate::kFirstDay - 1);

class StoredValuesTest : public FileTest {
protected:
    // The library's data root made anew (as by another program) and `path` opened in it.
    int OpenInNewRoot(const std::wstring& path)
    {
        store.Clear();
        Qv2d().freeData();
        root = Qv2d().getData(&store);
        return root ? root->Open(path.c_str(), false) : -1;
    }

    // `fill` sets up a new item in an open transaction; its Add's status comes back. A refused
    // item stays the caller's and is dropped; an accepted one is committed.
    template <class Item, class Set, class Fill>
    int TryAdd(Set* set, Fill fill)
    {
        if (Begin() != 0)
            return -1;
        Item* item = set->CreateNew();
        fill(item);
        const int status = set->Add(item);
        if (status != 0) {
            item->ID = 0; // never added: destroyed at once
            item->MarkDeleted();
        }
        else if (Commit() != 0)
            return -1;
        return status;
    }
    // `change` edits a committed item after its MarkModified; the commit's status comes back.
    template <class Item, class Change>
    int TryChange(Item* item, Change change)
    {
        if (Begin() != 0 || item->MarkModified() != 0)
            return -1;
        change(item);
        return Commit();
    }

    CRecurrence* AddSeries(CResource* resource, TDate start)
    {
        CRecurrence* added = nullptr;
        const int status = TryAdd<CRecurrence>(resource->Recurrences, [&](CRecurrence* s) {
            s->Frequency = kDaily;
            s->DateStart = start;
            s->Task->SetName(L"daily");
            added = s;
        });
        return status == 0 ? added : nullptr;
    }
};

TEST_F(StoredValuesTest, Refusals_whatAFileCannotHoldIsRefusedWhereItIsSet)
{
    CResource* anna = AddResource(L"Anna");
    CResource* ben = AddResource(L"Ben");
    ASSERT_TRUE(anna && ben);
    CTask* task = AddTask(anna, Day(3, 1), 480, Day(3, 1), 600);
    ASSERT_NE(task, nullptr);
    CRecurrence* bensSeries = AddSeries(ben, Day(1, 1));
    ASSERT_NE(bensSeries, nullptr);

    // Days after 31 December 9999 or before 1 January 1, in every day property.
    const auto taskWith = [&](TDate start, int m1, TDate end, int m2) {
        return TryAdd<CTask>(anna->Tasks, [&](CTask* t) {
            t->DateStart = start;
            t->TimeStart = m1;
            t->DateEnd = end;
            t->TimeEnd = m2;
        });
    };
    EXPECT_EQ(taskWith(Day(3, 2), 0, kPastLastDay, 0), kErrInvalid);
    EXPECT_EQ(taskWith(kBeforeFirstDay, 0, Day(3, 2), 0), kErrInvalid);
    EXPECT_EQ(taskWith(TDate(TDate::kLastDay), 0, TDate(TDate::kLastDay), 1440), 0);
    EXPECT_EQ(TryChange(task, [](CTask* t) { t->DateEnd = kPastLastDay; }), kErrInvalid);
    EXPECT_EQ(static_cast<uint32_t>(task->DateEnd), static_cast<uint32_t>(Day(3, 1)));
    // Changed after its Add, before the commit.
    ASSERT_EQ(Begin(), 0);
    CTask* late = anna->Tasks->CreateNew();
    late->DateStart = late->DateEnd = Day(3, 3);
    ASSERT_EQ(anna->Tasks->Add(late), 0);
    late->DateEnd = kPastLastDay;
    EXPECT_EQ(Commit(), kErrInvalid);
    EXPECT_EQ(anna->Tasks->GetCount(), 2);
    const auto holiday = [&](TDate day) {
        return TryAdd<CHoliday>(root->Holidays, [&](CHoliday* h) {
            h->SetName(L"Feast");
            h->Date = day;
        });
    };
    EXPECT_EQ(holiday(kPastLastDay), kErrInvalid);
    EXPECT_EQ(holiday(kBeforeFirstDay), kErrInvalid);
    EXPECT_EQ(root->Holidays->GetCount(), 0);
    ASSERT_EQ(TryAdd<CCalendar>(root->Calendars, [](CCalendar* c) { c->SetName(L"Plant"); }), 0);
    CCalendar* plant = root->Calendars->GetAt(0);
    EXPECT_EQ(TryAdd<CCalendarException>(plant->Exceptions, [](CCalendarException* e) { e->Date = kPastLastDay; }),
              kErrInvalid);
    EXPECT_EQ(plant->Exceptions->GetCount(), 0);
    EXPECT_EQ(AddSeries(anna, kPastLastDay), nullptr);
    EXPECT_EQ(TryChange(bensSeries, [](CRecurrence* s) {
                  s->EndType = kEndAtDate;
                  s->EndDate = kPastLastDay;
              }),
              kErrInvalid);
    EXPECT_EQ(bensSeries->EndType, kEndNever);
    // A skipped day the file could not give back, added by the caller directly.
    EXPECT_EQ(TryChange(bensSeries, [](CRecurrence* s) { s->AddException(kPastLastDay); }), kErrInvalid);
    EXPECT_FALSE(bensSeries->IsException(kPastLastDay));
    CProjectSettings* settings = root->ProjectSettings;
    const uint32_t settingsEnd = settings->DateEnd;
    EXPECT_EQ(TryChange(settings, [](CProjectSettings* s) { s->DateEnd = kPastLastDay; }), kErrInvalid);
    EXPECT_EQ(static_cast<uint32_t>(settings->DateEnd), settingsEnd);

    // Task times outside 0 to 1440 (24:00).
    EXPECT_EQ(taskWith(Day(3, 2), 0, Day(3, 4), 1441), kErrInvalid);
    EXPECT_EQ(taskWith(Day(3, 2), -1, Day(3, 4), 60), kErrInvalid);
    EXPECT_EQ(TryChange(task, [](CTask* t) { t->TimeStart = 1500; }), kErrInvalid);
    EXPECT_EQ(task->TimeStart, 480);

    // Identifiers already used in their collection: by a committed item, or by one added in the
    // same transaction.
    EXPECT_EQ(TryAdd<CTask>(anna->Tasks, [&](CTask* t) {
                  t->ID = task->ID;
                  t->DateStart = t->DateEnd = Day(4, 1);
              }),
              kErrInvalid);
    EXPECT_EQ(TryAdd<CResource>(root->Resources, [&](CResource* r) {
                  r->ID = anna->ID;
                  r->SetName(L"Other");
              }),
              kErrInvalid);
    EXPECT_EQ(TryAdd<CRecurrence>(ben->Recurrences, [&](CRecurrence* s) {
                  s->ID = bensSeries->ID;
                  s->DateStart = Day(1, 1);
              }),
              kErrInvalid);
    EXPECT_EQ(TryAdd<CCalendar>(root->Calendars, [&](CCalendar* c) {
                  c->ID = plant->ID;
                  c->SetName(L"Office");
              }),
              kErrInvalid);
    ASSERT_EQ(TryAdd<CCalendarException>(plant->Exceptions, [](CCalendarException* e) { e->Date = Day(5, 1); }), 0);
    EXPECT_EQ(TryAdd<CCalendarException>(plant->Exceptions, [&](CCalendarException* e) {
                  e->ID = plant->Exceptions->GetAt(0)->ID;
                  e->Date = Day(5, 2);
              }),
              kErrInvalid);
    ASSERT_EQ(TryAdd<CFilter>(root->Filters, [](CFilter* f) { f->SetName(L"All"); }), 0);
    EXPECT_EQ(TryAdd<CFilter>(root->Filters, [&](CFilter* f) {
                  f->ID = root->Filters->GetAt(0)->ID;
                  f->SetName(L"Some");
              }),
              kErrInvalid);
    ASSERT_EQ(Begin(), 0);
    CHoliday* first = root->Holidays->CreateNew();
    first->SetName(L"First");
    first->Date = Day(6, 1);
    first->ID = 7;
    ASSERT_EQ(root->Holidays->Add(first), 0);
    CHoliday* second = root->Holidays->CreateNew();
    second->SetName(L"Second");
    second->Date = Day(6, 2);
    second->ID = 7;
    EXPECT_EQ(root->Holidays->Add(second), kErrInvalid);
    second->ID = 0;
    second->MarkDeleted();
    EXPECT_EQ(root->Resources->GetCount(nullptr), 2);
    EXPECT_EQ(root->Calendars->GetCount(), 1);
    EXPECT_EQ(root->Filters->GetCount(), 1);
    EXPECT_EQ(root->Holidays->GetCount(), 0);
    EXPECT_EQ(anna->Tasks->GetCount(), 2);
    EXPECT_EQ(ben->Recurrences->GetCount(), 1);
    EXPECT_EQ(plant->Exceptions->GetCount(), 1);
    // An ID freed by a deletion is free again, and a load's IDs meet only each other.
    CTask* other = AddTask(anna, Day(7, 1), 0, Day(7, 1), 60, L"other");
    ASSERT_NE(other, nullptr);
    const int freed = other->ID;
    EXPECT_EQ(TryAdd<CTask>(anna->Tasks, [&](CTask* t) {
                  t->ID = freed;
                  t->DateStart = t->DateEnd = Day(7, 2);
              }),
              kErrInvalid);
    ASSERT_EQ(Begin(), 0);
    ASSERT_EQ(other->MarkDeleted(), 0);
    ASSERT_EQ(Commit(), 0);
    EXPECT_EQ(TryAdd<CTask>(anna->Tasks, [&](CTask* t) {
                  t->ID = freed;
                  t->DateStart = t->DateEnd = Day(7, 2);
              }),
              0);
    const std::wstring path = Path(L"ids.xml");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    EXPECT_EQ(root->Open(path.c_str(), false), 0);
    anna = root->Resources->GetAt(0);
    ben = root->Resources->GetAt(1);
    ASSERT_TRUE(anna && ben);

    // A user-field value under an empty name is not taken.
    ASSERT_EQ(Begin(), 0);
    task = anna->Tasks->GetAt(0);
    ASSERT_EQ(task->MarkModified(), 0);
    task->SetUserFieldValue(L"", L"lost");
    EXPECT_EQ(task->GetUserFieldCount(), 0);
    EXPECT_EQ(Commit(), 0);
    anna->SetUserFieldValue(L"", L"lost");
    EXPECT_EQ(anna->GetUserFieldCount(), 0);

    // A task linked to a series of another resource.
    bensSeries = ben->Recurrences->GetAt(0);
    EXPECT_EQ(TryAdd<CTask>(anna->Tasks, [&](CTask* t) {
                  t->DateStart = t->DateEnd = Day(8, 1);
                  t->Recurrence = bensSeries;
              }),
              kErrInvalid);
    EXPECT_EQ(TryChange(task, [&](CTask* t) { t->Recurrence = bensSeries; }), kErrInvalid);
    EXPECT_EQ(task->Recurrence, nullptr);
    EXPECT_EQ(anna->Tasks->GetCount(), 3);

    // Colours: the item holds the 24 bits a save keeps.
    ASSERT_EQ(TryChange(task, [](CTask* t) {
                  t->ColorFg = 0x7F123456;
                  t->ColorBk = 0xFF000001;
              }),
              0);
    EXPECT_EQ(task->ColorFg, 0x123456u);
    EXPECT_EQ(task->ColorBk, 0x000001u);
    ASSERT_EQ(TryChange(anna, [](CResource* r) { r->ColorScheduleBk = 0x01FFFFFF; }), 0);
    EXPECT_EQ(anna->ColorScheduleBk, 0xFFFFFFu);
    ASSERT_EQ(TryChange(settings = root->ProjectSettings, [](CProjectSettings* s) { s->MonthsOdd = 0x80000000 | 0xABCDEF; }), 0);
    EXPECT_EQ(settings->MonthsOdd, 0xABCDEFu);

    // Texts beyond what the reader takes of one item: ampersands are written as five characters.
    const std::wstring ampersands(26u << 20, L'&');
    EXPECT_EQ(TryChange(task, [&](CTask* t) { t->SetNote(ampersands.c_str()); }), kErrInvalid);
    EXPECT_EQ(std::wstring_view(task->Note).size(), 0u); // (not printed: millions of characters)
    const std::wstring letters(26u << 20, L'n');
    EXPECT_EQ(TryChange(task, [&](CTask* t) { t->SetNote(letters.c_str()); }), 0);
}

// An ID set by hand after Add, or on a changed item, is tested by the commit as Add tests it:
// nothing commits that a save writes and the reader then refuses.
TEST_F(StoredValuesTest, Refusals_idsSetAfterAddOrOnAChangeAreRefusedByTheCommit)
{
    CResource* anna = AddResource(L"Anna");
    CResource* ben = AddResource(L"Ben");
    ASSERT_TRUE(anna && ben);
    CTask* first = AddTask(anna, Day(3, 1), 480, Day(3, 1), 600, L"first");
    CTask* second = AddTask(anna, Day(3, 2), 480, Day(3, 2), 600, L"second");
    ASSERT_TRUE(first && second);
    const int secondId = second->ID;
    const int bensId = ben->ID;
    const auto taskUnder = [&](int id) {
        return TryAdd<CTask>(anna->Tasks, [&](CTask* t) {
            t->DateStart = t->DateEnd = Day(3, 5);
            t->ID = id;
        });
    };

    // Refused at the commit, unless deleted again: then the ID stays the first task's.
    for (const bool deletedAgain : {false, true}) {
        ASSERT_EQ(Begin(), 0);
        CTask* late = anna->Tasks->CreateNew();
        late->DateStart = late->DateEnd = Day(3, 3);
        ASSERT_EQ(anna->Tasks->Add(late), 0);
        late->ID = first->ID;
        if (deletedAgain) {
            ASSERT_EQ(late->MarkDeleted(), 0);
        }
        EXPECT_EQ(Commit(), deletedAgain ? 0 : kErrInvalid);
        EXPECT_EQ(anna->Tasks->GetCount(), 2);
    }
    EXPECT_EQ(taskUnder(first->ID), kErrInvalid);
    ASSERT_EQ(Begin(), 0);
    CResource* lateResource = root->Resources->CreateNew();
    lateResource->SetName(L"Late");
    ASSERT_EQ(root->Resources->Add(lateResource), 0);
    lateResource->ID = anna->ID;
    EXPECT_EQ(Commit(), kErrInvalid);
    EXPECT_EQ(root->Resources->GetCount(nullptr), 2);

    // Another's ID, and IDs the file cannot hold (-1 reads as a series' own task).
    for (const int id : {first->ID, 0, -1, INT_MAX}) {
        EXPECT_EQ(TryChange(second, [&](CTask* t) { t->ID = id; }), kErrInvalid) << id;
        EXPECT_EQ(second->ID, secondId);
        EXPECT_EQ(TryChange(ben, [&](CResource* r) { r->ID = id == first->ID ? anna->ID : id; }), kErrInvalid) << id;
        EXPECT_EQ(ben->ID, bensId);
    }

    // A free ID is taken and the counter passes it; two items swapping theirs end unique.
    ASSERT_EQ(TryChange(second, [](CTask* t) { t->ID = 50; }), 0);
    CTask* next = AddTask(anna, Day(3, 4), 0, Day(3, 4), 60, L"next");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->ID, 51);
    ASSERT_EQ(Begin(), 0);
    ASSERT_EQ(first->MarkModified(), 0);
    ASSERT_EQ(second->MarkModified(), 0);
    std::swap(first->ID, second->ID);
    ASSERT_EQ(Commit(), 0);
    ASSERT_EQ(TryChange(ben, [](CResource* r) { r->ID = 9; }), 0);
    // The IDs they left are free again, the ones they took are not.
    EXPECT_EQ(taskUnder(50), kErrInvalid);
    EXPECT_EQ(taskUnder(1), kErrInvalid);
    EXPECT_EQ(taskUnder(secondId), 0);
    for (const int id : {9, bensId}) {
        EXPECT_EQ(TryAdd<CResource>(root->Resources, [&](CResource* r) {
                      r->SetName(L"Back");
                      r->ID = id;
                  }),
                  id == 9 ? kErrInvalid : 0);
    }
    CResource* carl = AddResource(L"Carl");
    ASSERT_NE(carl, nullptr);
    EXPECT_EQ(carl->ID, 10);

    // Whatever was committed saves and opens to the same project.
    const std::wstring path = Path(L"ids.xml");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    const std::wstring saved = DumpProject(root);
    ASSERT_EQ(OpenInNewRoot(path), 0);
    EXPECT_EQ(DumpProject(root), saved);

    // Opened anew, the held IDs are gathered amid the first edit that needs them: a task changed
    // and deleted in an edit that the commit refuses holds its ID again after the rollback.
    anna = root->Resources->GetAt(0);
    CTask* kept = anna->Tasks->GetAt(0);
    ASSERT_EQ(Begin(), 0);
    ASSERT_EQ(kept->MarkModified(), 0);
    ASSERT_EQ(kept->MarkDeleted(), 0);
    CTask* refused = anna->Tasks->CreateNew();
    refused->DateStart = refused->DateEnd = Day(3, 5);
    ASSERT_EQ(anna->Tasks->Add(refused), 0);
    refused->ID = INT_MAX;
    EXPECT_EQ(Commit(), kErrInvalid);
    EXPECT_EQ(taskUnder(kept->ID), kErrInvalid);
}

TEST_F(StoredValuesTest, RoundTrip_dayEndsAndTimesOfManyDayTasks)
{
    CResource* anna = AddResource(L"Anna");
    ASSERT_NE(anna, nullptr);
    struct Times {
        TDate d1;
        int m1;
        TDate d2;
        int m2;
        int minutes; // 24:00 is the end of its day
    };
    const Times cases[] = {
        {Day(3, 1), 480, Day(3, 1), 1440, 960},             // a working day up to its end
        {Day(3, 2), 0, Day(3, 2), 1440, 1440},              // the whole day
        {Day(3, 3), 1440, Day(3, 3), 1440, 0},              // at the end of the day
        {Day(3, 4), 1320, Day(3, 9), 1440, 120 + 5 * 1440}, // several days up to the end of the last
        {Day(3, 10), 1440, Day(3, 12), 0, 1440},            // from the end of a day
        {TDate(TDate::kLastDay), 0, TDate(TDate::kLastDay), 1440, 1440},
    };
    for (const Times& c : cases)
        ASSERT_NE(AddTask(anna, c.d1, c.m1, c.d2, c.m2), nullptr);
    // Durations in set order, which is the order of the cases.
    const auto expectDurations = [&](const char* where) {
        CResource* r = root->Resources->GetAt(0);
        ASSERT_EQ(r->Tasks->GetCount(), 6) << where;
        for (int i = 0; i < 6; ++i) {
            CTask* t = r->Tasks->GetAt(i);
            EXPECT_EQ(t->GetDuration(), cases[i].minutes) << where << " " << i;
            EXPECT_EQ(t->GetWorkDuration(), cases[i].minutes) << where << " " << i;
        }
        // The first task reaches into the day's last minute.
        EXPECT_EQ(r->Tasks->CountInWindow(Day(3, 1), 1439, Day(3, 1), 1440, nullptr), 1) << where;
    };
    expectDurations("set");
    const std::wstring before = DumpModel(root);
    for (bool zipped : {false, true}) {
        const std::wstring path = Path(zipped ? L"times.wqv" : L"times.xml");
        ASSERT_EQ(root->Save(path.c_str(), zipped), 0);
        ASSERT_EQ(OpenInNewRoot(path), 0) << zipped;
        EXPECT_EQ(DumpModel(root), before) << zipped;
        expectDurations(zipped ? "zipped" : "bare");
    }
}

// One resource holding more than the reader once took of one element (48 notes of 3 million
// characters, 144 million in all): saved, opened again, the same. (130,000 plain tasks on one
// resource cross the same bound; under Wine's heap checks they take a minute.)
TEST_F(StoredValuesTest, RoundTrip_oneResourceWithMoreThanAnItemMayHold)
{
    CResource* anna = AddResource(L"Anna");
    ASSERT_NE(anna, nullptr);
    std::wstring note(3000000, L'x');
    ASSERT_EQ(Begin(), 0);
    for (int i = 0; i < 48; ++i) {
        CTask* t = anna->Tasks->CreateNew();
        t->DateStart = t->DateEnd = Day(2, 1 + i % 28);
        note[0] = static_cast<wchar_t>(L'A' + i % 26);
        t->SetNote(note.c_str());
        ASSERT_EQ(anna->Tasks->Add(t), 0);
    }
    ASSERT_EQ(Commit(), 0);
    const std::wstring path = Path(L"notes.xml");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    ASSERT_EQ(OpenInNewRoot(path), 0);
    CResource* read = root->Resources->GetAt(0);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Tasks->GetCount(), 48);
    for (int i = 0; i < 48; ++i) {
        const std::wstring_view text = read->Tasks->GetAt(i)->Note;
        EXPECT_TRUE(text.size() == note.size() && text.substr(1) == std::wstring_view(note).substr(1)) << i;
    }
}

} // namespace
