// Seeded sequences of edits through QV2D.dll, as a program using the library makes them: adds with
// automatic, given, used and just freed IDs; deletions of parents and children, also of items the
// same edit added; parents never added; ID changes and links; commits, rollbacks, undo and redo of
// several steps, saves and opens. After every step every heap of the process is validated; after
// every edit the project must hold no ID twice in a collection and no link or child outside it,
// each Add and commit must answer what the edit asks of it, a rollback and an undo must give back
// the project before the edit, a redo the project after it, and a save must open to the same.
// A failing seed is printed; QV2D_EDIT_SEED=<seed> runs that seed alone.
#include "FileTestEnv.h"
#include "HeapCheck.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

// One value per collection the sequence edits; Visit casts Entry::item by it.
enum class Kind { kResource, kTask, kSeries, kCalendar, kException, kFilter };

// One item the sequence knows: in the project, added in the open edit, or never added.
struct Entry {
    Kind kind;
    // The item itself, typed by `kind`; null marks the entry for removal from the pool.
    void* item;
    void* parent = nullptr; // the resource or calendar whose set holds a child
    bool added = false;     // added in the open edit
    bool deleted = false;   // marked deleted in the open edit
    bool outside = false;   // made, never added: the sequence owns it
};

// Calls `f` with the entry's item as its own type.
template <class F>
auto Visit(const Entry& e, F&& f)
{
    // Every branch must return the same type, since the return type is deduced; kFilter is taken
    // by the default branch.
    switch (e.kind) {
    case Kind::kResource: return f(static_cast<CResource*>(e.item));
    case Kind::kTask: return f(static_cast<CTask*>(e.item));
    case Kind::kSeries: return f(static_cast<CRecurrence*>(e.item));
    case Kind::kCalendar: return f(static_cast<CCalendar*>(e.item));
    case Kind::kException: return f(static_cast<CCalendarException*>(e.item));
    default: return f(static_cast<CFilter*>(e.item));
    }
}

// The generic lambdas work because every item type has ID, MarkModified and MarkDeleted.
int IdOf(const Entry& e) { return Visit(e, [](auto* item) { return item->ID; }); }
void SetIdOf(const Entry& e, int id) { Visit(e, [id](auto* item) { item->ID = id; }); }
int MarkModifiedOf(const Entry& e) { return Visit(e, [](auto* item) { return item->MarkModified(); }); }
int MarkDeletedOf(const Entry& e) { return Visit(e, [](auto* item) { return item->MarkDeleted(); }); }

// The IDs of a set's items, in its order.
template <class Set>
std::vector<int> IdsOf(Set* set)
{
    std::vector<int> ids;
    // GetAt answering null past the end is what stops the loop.
    for (int i = 0; auto* item = set->GetAt(i); ++i)
        ids.push_back(item->ID);
    return ids;
}

std::vector<CResource*> Excluded(CFilter* filter)
{
    // Sized from the count, then filled by the library; a filter with no exclusions gives an empty
    // vector.
    std::vector<CResource*> excluded(static_cast<size_t>(filter->GetExcludedResourceCount()));
    filter->GetExcludedResources(excluded.data());
    return excluded;
}

// Narrows each character to a byte, which holds for the ASCII names the sequence gives; a null
// pointer gives "".
std::string Text(const wchar_t* text)
{
    std::string out;
    for (; text && *text; ++text)
        out += static_cast<char>(*text);
    return out;
}

// The project by IDs, independent of list order (undo appends what it brings back).
std::string Signature(CData* root)
{
    std::map<int, std::string> resources;
    // Maps keyed by ID sort everything, so the text depends only on IDs, names, start days and
    // links, not on list order.
    for (int i = 0; CResource* r = root->Resources->GetAt(i); ++i) {
        std::map<int, std::string> children;
        for (int j = 0; CTask* t = r->Tasks->GetAt(j); ++j) {
            children[t->ID] = " T" + std::to_string(t->ID) + ":" + Text(t->Name) + ":" +
                              std::to_string(static_cast<uint32_t>(t->DateStart)) + ":s" +
                              (t->Recurrence ? std::to_string(t->Recurrence->ID) : "-");
        }
        std::map<int, std::string> series;
        for (int j = 0; CRecurrence* s = r->Recurrences->GetAt(j); ++j)
            series[s->ID] = " S" + std::to_string(s->ID) + ":" + std::to_string(static_cast<uint32_t>(s->DateStart));
        std::string text = "R" + std::to_string(r->ID) + ":" + Text(r->Name) + ":c" +
                           (r->Calendar ? std::to_string(r->Calendar->ID) : "-");
        // Tasks come before series, each in ID order.
        for (const auto* part : {&children, &series}) {
            for (const auto& [id, child] : *part)
                text += child;
        }
        // Appending rather than assigning keeps both entries when a resource ID is held twice.
        resources[r->ID] += text + "\n";
    }
    std::map<int, std::string> calendars;
    for (int i = 0; CCalendar* c = root->Calendars->GetAt(i); ++i) {
        // Exceptions are sorted by ID and then date.
        std::set<std::pair<int, uint32_t>> exceptions;
        for (int j = 0; CCalendarException* e = c->Exceptions->GetAt(j); ++j)
            exceptions.insert({e->ID, static_cast<uint32_t>(e->Date)});
        std::string text = "C" + std::to_string(c->ID) + ":" + Text(c->Name);
        for (const auto& [id, date] : exceptions)
            text += " E" + std::to_string(id) + ":" + std::to_string(date);
        calendars[c->ID] += text + "\n";
    }
    std::map<int, std::string> filters;
    for (int i = 0; CFilter* f = root->Filters->GetAt(i); ++i) {
        std::set<int> ids;
        for (CResource* r : Excluded(f))
            ids.insert(r->ID);
        std::string text = "F" + std::to_string(f->ID) + ":" + Text(f->Name) + ":x";
        for (int id : ids)
            text += " " + std::to_string(id);
        filters[f->ID] += text + "\n";
    }
    std::string all;
    for (const auto* part : {&resources, &calendars, &filters}) {
        for (const auto& [id, text] : *part)
            all += text;
    }
    return all;
}

// What must hold of every committed project: IDs once a collection, within 1 to INT_MAX - 1;
// owners, links and exclusions inside the project. Empty when it holds.
std::string ProjectFaults(CData* root)
{
    std::ostringstream faults;
    // Works on a sorted copy: equal neighbours mean an ID held twice. A smallest ID below 1, or a
    // largest equal to INT_MAX, is out of range.
    const auto unique = [&](const char* what, std::vector<int> ids) {
        std::sort(ids.begin(), ids.end());
        if (std::adjacent_find(ids.begin(), ids.end()) != ids.end())
            faults << what << " holds an ID twice; ";
        if (!ids.empty() && (ids.front() < 1 || ids.back() == INT_MAX))
            faults << what << " holds an ID out of range; ";
    };
    std::vector<int> resourceIds;
    for (int i = 0; CResource* r = root->Resources->GetAt(i); ++i) {
        resourceIds.push_back(r->ID);
        if (r->Calendar && !root->Calendars->Contains(r->Calendar))
            faults << "resource " << r->ID << " links a calendar outside the project; ";
        std::vector<int> taskIds;
        for (int j = 0; CTask* t = r->Tasks->GetAt(j); ++j) {
            taskIds.push_back(t->ID);
            // Every task must name its own resource's set as its owner.
            if (t->Owner != r->Tasks)
                faults << "task " << t->ID << " names another set; ";
            if (t->Recurrence && !r->Recurrences->Contains(t->Recurrence))
                faults << "task " << t->ID << " links a series outside its resource; ";
        }
        unique("a task set", taskIds);
        unique("a series set", IdsOf(r->Recurrences));
    }
    unique("the resource list", resourceIds);
    std::vector<int> calendarIds;
    for (int i = 0; CCalendar* c = root->Calendars->GetAt(i); ++i) {
        calendarIds.push_back(c->ID);
        unique("an exception set", IdsOf(c->Exceptions));
    }
    unique("the calendar list", calendarIds);
    std::vector<int> filterIds;
    for (int i = 0; CFilter* f = root->Filters->GetAt(i); ++i) {
        filterIds.push_back(f->ID);
        for (CResource* r : Excluded(f)) {
            if (!root->Resources->Contains(r))
                faults << "filter " << f->ID << " excludes a resource outside the project; ";
        }
    }
    unique("the filter list", filterIds);
    return faults.str();
}

class RandomEditsTest : public FileTest {
protected:
    // Runs one seeded sequence of `steps` steps; false (with the failure added) at the first fault.
    bool Run(uint32_t seed, int steps);

private:
    // The sequence's own state.
    struct Step {
        // Signatures of the project around one committed named edit.
        std::string before, after;
    };

    void Fail(const std::string& what);
    bool HeapsIntact();
    void Reload();        // the pool from the project, after an edit or an open
    void EndOutsiders(bool series); // the sequence's never added items are deleted (destroyed)
    void AfterEdit();     // checks of the project once an edit ended
    bool Collides(Kind kind, void* parent, int id, const Entry* self) const;
    int PickId(Kind kind, void* parent);
    Entry* Pick(Kind kind, bool withOutside, bool withDeleted, void* parent = nullptr);
    int ExpectedCommit() const;
    void DoAdd();
    void DoAddOutsider();
    void DoDelete();
    void DoModify();
    void DoCommit();
    void DoRollback();
    void DoBegin();
    void DoUndoRedo();
    void DoSaveOpen();
    void RolledBack(const char* why);

    // Reseeded by Run; the 1 only gives the member a value.
    Random m_random{1};
    uint32_t m_seed = 0;
    int m_step = 0;
    bool m_failed = false;
    // Whether an edit is open: Run chooses its step kinds by this.
    bool m_open = false;
    // Whether the open edit is named; only named commits become undo steps here.
    bool m_named = false;
    std::vector<Entry> m_pool;
    std::string m_before; // the project when the open edit began
    // These mirror the store's undo and redo stacks, so DoUndoRedo knows what each call must give
    // back.
    std::vector<Step> m_undo, m_redo;
    // Each step logs a line; Fail prints the last 25.
    std::vector<std::string> m_log;
    // Numbers every name handed out, so no two items share one.
    int m_names = 0;
};

void RandomEditsTest::Fail(const std::string& what)
{
    // Only the first fault of a run is reported; Run's loop stops on m_failed.
    if (m_failed)
        return;
    m_failed = true;
    std::string log;
    // Start at the last 25 entries, or at 0 when the log is shorter.
    const size_t from = m_log.size() > 25 ? m_log.size() - 25 : 0;
    for (size_t i = from; i < m_log.size(); ++i)
        log += "  " + m_log[i] + "\n";
    ADD_FAILURE() << "seed " << m_seed << ", step " << m_step << ": " << what
                  << "\n(replay with QV2D_EDIT_SEED=" << m_seed << ") the last steps:\n"
                  << log;
}

bool RandomEditsTest::HeapsIntact()
{
    if (heapcheck::FirstDamagedHeap() == nullptr)
        return true;
    Fail("a heap of the process is damaged");
    return false;
}

void RandomEditsTest::Reload()
{
    // Rebuilds the pool from the committed project, so every added and deleted flag starts false.
    // Never-added items are not in the project, so they must be ended before this runs.
    m_pool.clear();
    for (int i = 0; CResource* r = root->Resources->GetAt(i); ++i) {
        m_pool.push_back({Kind::kResource, r});
        for (int j = 0; CTask* t = r->Tasks->GetAt(j); ++j)
            m_pool.push_back({Kind::kTask, t, r});
        for (int j = 0; CRecurrence* s = r->Recurrences->GetAt(j); ++j)
            m_pool.push_back({Kind::kSeries, s, r});
    }
    for (int i = 0; CCalendar* c = root->Calendars->GetAt(i); ++i) {
        m_pool.push_back({Kind::kCalendar, c});
        for (int j = 0; CCalendarException* e = c->Exceptions->GetAt(j); ++j)
            m_pool.push_back({Kind::kException, e, c});
    }
    for (int i = 0; CFilter* f = root->Filters->GetAt(i); ++i)
        m_pool.push_back({Kind::kFilter, f});
}

// MarkDeleted destroys an item that was never added. `series` picks whether this pass ends the
// outside series or all other outside kinds.
void RandomEditsTest::EndOutsiders(bool series)
{
    // Series first, while their resources are there; then resources and calendars, which by now
    // hold nothing of an edit.
    for (Entry& e : m_pool) {
        if (e.outside && (e.kind == Kind::kSeries) == series) {
            if (MarkDeletedOf(e) != 0)
                Fail("a never added item was not deleted");
            // Nulled here and erased below, so the loop does not walk a vector that is shrinking.
            e.item = nullptr;
        }
    }
    m_pool.erase(std::remove_if(m_pool.begin(), m_pool.end(), [](const Entry& e) { return !e.item; }), m_pool.end());
}

void RandomEditsTest::AfterEdit()
{
    // The order matters: outsiders are ended while the pool still lists them, and only then does
    // Reload replace the pool.
    m_open = false;
    EndOutsiders(false);
    Reload();
    const std::string faults = ProjectFaults(root);
    if (!faults.empty())
        Fail("the project is damaged: " + faults);
}

bool RandomEditsTest::Collides(Kind kind, void* parent, int id, const Entry* self) const
{
    for (const Entry& e : m_pool) {
        // Only items that will be in the project count: not the entry itself, not outsiders and
        // not deleted items. IDs are compared as they stand now.
        if (&e != self && e.kind == kind && e.parent == parent && !e.outside && !e.deleted && IdOf(e) == id)
            return true;
    }
    return false;
}

int RandomEditsTest::PickId(Kind kind, void* parent)
{
    std::vector<const Entry*> same, freed;
    for (const Entry& e : m_pool) {
        // IDs of items still held go to `same`, and IDs of items deleted in this edit go to
        // `freed`.
        if (e.kind == kind && e.parent == parent && !e.outside)
            (e.deleted ? freed : same).push_back(&e);
    }
    // Four equal choices: 0, which never counts as a collision; a number from 1 to 30; an ID in
    // use; or a freed ID. An empty list falls back to 0.
    switch (m_random.Below(4)) {
    case 0: return 0;
    case 1: return 1 + static_cast<int>(m_random.Below(30));
    case 2: return same.empty() ? 0 : IdOf(*same[m_random.Below(same.size())]);
    default: return freed.empty() ? 0 : IdOf(*freed[m_random.Below(freed.size())]);
    }
}

Entry* RandomEditsTest::Pick(Kind kind, bool withOutside, bool withDeleted, void* parent)
{
    std::vector<Entry*> found;
    for (Entry& e : m_pool) {
        // A null `parent` accepts any parent.
        if (e.kind == kind && (withOutside || !e.outside) && (withDeleted || !e.deleted) && (!parent || e.parent == parent))
            found.push_back(&e);
    }
    return found.empty() ? nullptr : found[m_random.Below(found.size())];
}

// What the commit of the open edit must answer: 2 where an ID would be held twice in a collection,
// or a child or link would stay outside the project; else 0.
int RandomEditsTest::ExpectedCommit() const
{
    // Linear search of the pool; null, or an item that is not in it, gives null.
    const auto find = [&](const void* item) -> const Entry* {
        for (const Entry& e : m_pool) {
            if (e.item == item)
                return &e;
        }
        return nullptr;
    };
    const auto stays = [&](const Entry& e) {
        if (e.outside || e.deleted)
            return false;
        const Entry* parent = e.parent ? find(e.parent) : nullptr;
        return !parent || !parent->deleted; // a deleted parent takes its children along
    };
    for (const Entry& e : m_pool) {
        if (!stays(e))
            continue;
        for (const Entry& other : m_pool) {
            // Any two staying items of one kind and parent that share an ID make the commit due to
            // refuse.
            if (&other != &e && other.kind == e.kind && other.parent == e.parent && IdOf(other) == IdOf(e) && stays(other))
                return kErrInvalid;
        }
        const Entry* parent = e.parent ? find(e.parent) : nullptr;
        // A child whose parent was never added stays outside the project.
        if (parent && parent->outside)
            return kErrInvalid;
        if (e.kind == Kind::kResource) {
            // Links to items not in the pool, null included, give no entry and so no refusal.
            const Entry* calendar = find(static_cast<CResource*>(e.item)->Calendar);
            if (calendar && calendar->outside)
                return kErrInvalid;
        } else if (e.kind == Kind::kTask) {
            const Entry* series = find(static_cast<CTask*>(e.item)->Recurrence);
            if (series && series->outside)
                return kErrInvalid;
        } else if (e.kind == Kind::kFilter) {
            // Any excluded resource that was never added makes the commit due to refuse.
            for (CResource* r : Excluded(static_cast<CFilter*>(e.item))) {
                const Entry* resource = find(r);
                if (resource && resource->outside)
                    return kErrInvalid;
            }
        }
    }
    return 0;
}

void RandomEditsTest::RolledBack(const char* why)
{
    // Compares with the signature taken at DoBegin; then outside series are ended, and AfterEdit
    // ends the remaining outsiders and reloads.
    if (Signature(root) != m_before)
        Fail(std::string("the project after ") + why + " is not the one before the edit");
    EndOutsiders(true);
    AfterEdit();
}

void RandomEditsTest::DoAdd()
{
    const std::wstring name = L"n" + std::to_wstring(++m_names);
    Entry entry{Kind::kResource, nullptr};
    std::function<int()> add;
    int id = 0;
    bool invalid = false;
    // The parent a child may be added to: of the project, added, deleted or never added.
    Entry* resource = Pick(Kind::kResource, true, true);
    Entry* calendar = Pick(Kind::kCalendar, true, true);
    // Case 0 adds a resource, 1 and 2 a task (twice as likely), 3 a series, 4 a calendar or
    // exception, and the rest a filter.
    switch (m_random.Below(6)) {
    case 0: {
        CResource* r = root->Resources->CreateNew();
        r->SetName(name.c_str());
        // One resource in three links a calendar, which may be outside or deleted.
        if (Entry* c = m_random.Below(3) == 0 ? Pick(Kind::kCalendar, true, true) : nullptr)
            r->Calendar = static_cast<CCalendar*>(c->item);
        r->ID = id = PickId(Kind::kResource, nullptr);
        entry = {Kind::kResource, r};
        m_log.push_back("add resource under " + std::to_string(id));
        add = [=, this] { return root->Resources->Add(r); };
        break;
    }
    case 1:
    case 2: {
        if (!resource)
            return;
        CResource* r = static_cast<CResource*>(resource->item);
        CTask* t = r->Tasks->CreateNew();
        t->SetName(name.c_str());
        // Start and end share one day from 1 to 28 of the same month; Day(1, 5) is written as
        // 20240105.
        t->DateStart = t->DateEnd = Day(3, 1 + static_cast<unsigned>(m_random.Below(28)));
        t->TimeEnd = 60;
        if (Entry* s = m_random.Below(3) == 0 ? Pick(Kind::kSeries, true, true, r) : nullptr) {
            t->Recurrence = static_cast<CRecurrence*>(s->item);
            // A linked series whose ID is not positive makes the Add due to refuse.
            invalid = t->Recurrence->ID <= 0;
        }
        t->ID = id = PickId(Kind::kTask, r);
        entry = {Kind::kTask, t, r};
        m_log.push_back("add task under " + std::to_string(id) + " to resource " + std::to_string(r->ID) +
                        (resource->outside ? " (never added)" : resource->deleted ? " (deleted)" : ""));
        add = [=, this] { return r->Tasks->Add(t); };
        break;
    }
    case 3: {
        if (!resource)
            return;
        CResource* r = static_cast<CResource*>(resource->item);
        CRecurrence* s = r->Recurrences->CreateNew();
        s->DateStart = Day(4, 1 + static_cast<unsigned>(m_random.Below(28)));
        s->Duration = 30;
        s->ID = id = PickId(Kind::kSeries, r);
        entry = {Kind::kSeries, s, r};
        m_log.push_back("add series under " + std::to_string(id) + " to resource " + std::to_string(r->ID));
        add = [=, this] { return r->Recurrences->Add(s); };
        break;
    }
    case 4: {
        if (m_random.Below(2) == 0) {
            CCalendar* c = root->Calendars->CreateNew();
            c->SetName(name.c_str());
            c->ID = id = PickId(Kind::kCalendar, nullptr);
            entry = {Kind::kCalendar, c};
            m_log.push_back("add calendar under " + std::to_string(id));
            add = [=, this] { return root->Calendars->Add(c); };
            break;
        }
        if (!calendar)
            return;
        CCalendar* c = static_cast<CCalendar*>(calendar->item);
        CCalendarException* e = c->Exceptions->CreateNew();
        e->Date = Day(5, 1 + static_cast<unsigned>(m_random.Below(28)));
        e->ID = id = PickId(Kind::kException, c);
        entry = {Kind::kException, e, c};
        m_log.push_back("add exception under " + std::to_string(id) + " to calendar " + std::to_string(c->ID));
        add = [=, this] { return c->Exceptions->Add(e); };
        break;
    }
    default: {
        CFilter* f = root->Filters->CreateNew();
        f->SetName(name.c_str());
        std::vector<CResource*> excluded;
        for (int i = 0; i < 2; ++i) {
            // One pick in four may include never-added resources.
            if (Entry* r = Pick(Kind::kResource, m_random.Below(4) == 0, true))
                excluded.push_back(static_cast<CResource*>(r->item));
        }
        f->SetExcludedResources(excluded.data(), static_cast<int>(excluded.size()));
        f->ID = id = PickId(Kind::kFilter, nullptr);
        entry = {Kind::kFilter, f};
        m_log.push_back("add filter under " + std::to_string(id));
        add = [=, this] { return root->Filters->Add(f); };
        break;
    }
    }
    // Told before the Add: a refused one rolls back the IDs the edit changed.
    const int expected = invalid || (id != 0 && Collides(entry.kind, entry.parent, id, nullptr)) ? kErrInvalid : 0;
    // The Add only runs here, after the expectation was fixed from the pool without the new item.
    const int status = add();
    if (status != expected) {
        Fail("the Add gave " + std::to_string(status) + " where " + std::to_string(expected) + " was due");
        return;
    }
    // Accepted: the item joins the pool as added in this edit.
    if (status == 0) {
        entry.added = true;
        m_pool.push_back(entry);
        return;
    }
    // Refused: the edit was rolled back; the item, never added, is still the caller's.
    SetIdOf(entry, 0);
    MarkDeletedOf(entry);
    RolledBack("a refused Add");
}

void RandomEditsTest::DoAddOutsider()
{
    const std::wstring name = L"o" + std::to_wstring(++m_names);
    const auto make = [&](auto* list, Kind kind, const char* what) {
        auto* item = list->CreateNew();
        item->SetName(name.c_str());
        // Aggregate order is kind, item, parent, added, deleted, outside.
        m_pool.push_back({kind, item, nullptr, false, false, true});
        m_log.push_back(std::string("make a ") + what + ", not added");
    };
    switch (m_random.Below(3)) {
    case 0:
        make(root->Resources, Kind::kResource, "resource");
        break;
    case 1:
        make(root->Calendars, Kind::kCalendar, "calendar");
        break;
    default: {
        // Only in a resource of the project: it outlives any edit's rollback.
        Entry* parent = Pick(Kind::kResource, false, true);
        // Only a parent that was not added in this edit qualifies.
        if (!parent || parent->added)
            return;
        CResource* r = static_cast<CResource*>(parent->item);
        CRecurrence* s = r->Recurrences->CreateNew();
        s->DateStart = Day(4, 2);
        s->Duration = 30;
        m_pool.push_back({Kind::kSeries, s, r, false, false, true});
        m_log.push_back("make a series of resource " + std::to_string(r->ID) + ", not added");
        break;
    }
    }
}

void RandomEditsTest::DoDelete()
{
    if (m_pool.empty())
        return;
    Entry& e = m_pool[m_random.Below(m_pool.size())];
    // Already deleted items are left alone.
    if (e.deleted)
        return;
    m_log.push_back(std::string("delete item ") + std::to_string(IdOf(e)) + " of kind " +
                    std::to_string(static_cast<int>(e.kind)) + (e.added ? " (added)" : e.outside ? " (never added)" : ""));
    // Kept in locals, because the erase below moves the entry that `e` refers to.
    const bool outside = e.outside;
    void* item = e.item;
    const int status = MarkDeletedOf(e);
    if (status != 0) {
        Fail("MarkDeleted gave " + std::to_string(status));
        return;
    }
    if (!outside) {
        // The children it holds go at once; those the edit added to it, at the commit.
        for (Entry& other : m_pool) {
            // The item and its children held before the edit are now deleted; children the edit
            // added keep their entries until the commit.
            if (other.item == item || (other.parent == item && !other.added))
                other.deleted = true;
        }
        return;
    }
    // Destroyed at once, with what the edit added to it.
    for (Entry& other : m_pool) {
        // A never-added item goes at once, together with the pool entries of its children.
        if (other.item == item || other.parent == item)
            other.item = nullptr;
    }
    m_pool.erase(std::remove_if(m_pool.begin(), m_pool.end(), [](const Entry& x) { return !x.item; }), m_pool.end());
}

void RandomEditsTest::DoModify()
{
    std::vector<Entry*> held;
    for (Entry& e : m_pool) {
        // Outsiders are not in the project, so they are never modified.
        if (!e.outside)
            held.push_back(&e);
    }
    if (held.empty())
        return;
    Entry& e = *held[m_random.Below(held.size())];
    const int status = MarkModifiedOf(e);
    if (status != 0) {
        Fail("MarkModified gave " + std::to_string(status));
        return;
    }
    // 0 changes the ID to 1 to 30, which may collide at the commit. 1 relinks a task or a
    // resource. Anything else renames.
    const int what = static_cast<int>(m_random.Below(3));
    if (what == 0) {
        const int id = 1 + static_cast<int>(m_random.Below(30));
        m_log.push_back("change the ID " + std::to_string(IdOf(e)) + " of kind " + std::to_string(static_cast<int>(e.kind)) +
                        " to " + std::to_string(id));
        SetIdOf(e, id);
        return;
    }
    if (what == 1 && e.kind == Kind::kTask) {
        // The series must belong to the task's resource, but may be outside or deleted; no match
        // unlinks the task.
        Entry* s = Pick(Kind::kSeries, true, true, e.parent);
        m_log.push_back("link task " + std::to_string(IdOf(e)) + (s ? " to a series" : " to none"));
        static_cast<CTask*>(e.item)->Recurrence = s ? static_cast<CRecurrence*>(s->item) : nullptr;
        return;
    }
    if (what == 1 && e.kind == Kind::kResource) {
        Entry* c = Pick(Kind::kCalendar, true, true);
        m_log.push_back("give resource " + std::to_string(IdOf(e)) + (c ? " a calendar" : " no calendar"));
        static_cast<CResource*>(e.item)->Calendar = c ? static_cast<CCalendar*>(c->item) : nullptr;
        return;
    }
    m_log.push_back("rename item " + std::to_string(IdOf(e)) + " of kind " + std::to_string(static_cast<int>(e.kind)));
    const std::wstring name = L"m" + std::to_wstring(++m_names);
    // Series and exceptions have no branch here, so for them the step is only the MarkModified.
    if (e.kind == Kind::kResource)
        static_cast<CResource*>(e.item)->SetName(name.c_str());
    else if (e.kind == Kind::kTask)
        static_cast<CTask*>(e.item)->SetName(name.c_str());
    else if (e.kind == Kind::kCalendar)
        static_cast<CCalendar*>(e.item)->SetName(name.c_str());
    else if (e.kind == Kind::kFilter)
        static_cast<CFilter*>(e.item)->SetName(name.c_str());
}

void RandomEditsTest::DoCommit()
{
    // Outside series go first, so they are not counted; outside resources and calendars stay in
    // the pool, and links to them make the commit due to refuse.
    EndOutsiders(true);
    const int expected = ExpectedCommit();
    m_log.push_back("commit, " + std::to_string(expected) + " due");
    const int status = Commit();
    if (status != expected) {
        Fail("the commit gave " + std::to_string(status) + " where " + std::to_string(expected) + " was due");
        // On a wrong answer the edit is taken as over, and Fail has already stopped the run.
        m_open = false;
        return;
    }
    if (status != 0) {
        RolledBack("a refused commit");
        return;
    }
    const std::string after = Signature(root);
    // A named commit becomes an undo step and clears redo; an unnamed commit is expected to empty
    // both stacks.
    if (m_named) {
        m_undo.push_back({m_before, after});
        m_redo.clear();
    } else {
        m_undo.clear();
        m_redo.clear();
    }
    AfterEdit();
}

void RandomEditsTest::DoRollback()
{
    m_log.push_back("rollback");
    EndOutsiders(true);
    // Outside series were already ended, while their resources are still present.
    root->Rollback();
    RolledBack("a rollback");
}

void RandomEditsTest::DoBegin()
{
    // Two edits in three are named.
    m_named = m_random.Below(3) != 0;
    m_log.push_back(m_named ? "begin a named edit" : "begin an unnamed edit");
    if (Begin(m_named ? L"edit" : L"") != 0) {
        Fail("BeginTransaction refused");
        return;
    }
    m_before = Signature(root);
    m_open = true;
}

void RandomEditsTest::DoUndoRedo()
{
    const bool undo = m_random.Below(2) == 0;
    // One to three steps, all in one direction, stopping early when the mirrored stack is empty.
    const size_t count = 1 + m_random.Below(3);
    for (size_t i = 0; i < count; ++i) {
        std::vector<Step>& from = undo ? m_undo : m_redo;
        if (from.empty())
            break;
        m_log.push_back(undo ? "undo" : "redo");
        const int status = undo ? store.Undo() : store.Redo();
        if (status != 0) {
            Fail((undo ? "undo gave " : "redo gave ") + std::to_string(status));
            return;
        }
        const Step step = from.back();
        from.pop_back();
        if (Signature(root) != (undo ? step.before : step.after)) {
            Fail(std::string(undo ? "the undo did not give back the project before the edit"
                                  : "the redo did not give back the project after the edit") +
                 ":\n" + Signature(root) + "where due:\n" + (undo ? step.before : step.after));
            return;
        }
        (undo ? m_redo : m_undo).push_back(step);
        Reload();
        if (!HeapsIntact())
            return;
    }
    const std::string faults = ProjectFaults(root);
    if (!faults.empty())
        Fail("the project is damaged: " + faults);
}

void RandomEditsTest::DoSaveOpen()
{
    const std::wstring file = Path(L"edits.wqv");
    const bool zipped = m_random.Below(2) == 0;
    m_log.push_back(zipped ? "save zipped and open" : "save and open");
    const std::string saved = Signature(root);
    int status = root->Save(file.c_str(), zipped);
    if (status == 0)
        status = m_random.Below(2) == 0 ? root->Open(file.c_str(), false) : root->Reload(0);
    if (status != 0) {
        Fail("the save and open gave " + std::to_string(status));
        return;
    }
    if (Signature(root) != saved)
        Fail("the saved project opened to another one");
    // After an open, the mirrored undo history is expected to be empty.
    m_undo.clear();
    m_redo.clear();
    Reload();
}

bool RandomEditsTest::Run(uint32_t seed, int steps)
{
    m_random = Random(seed);
    m_seed = seed;
    m_failed = false;
    m_open = false;
    m_undo.clear();
    m_redo.clear();
    m_log.clear();
    // Each seed starts from an empty project with no undo history.
    store.Clear();
    root->Close(0);
    Reload();
    for (m_step = 0; m_step < steps && !m_failed; ++m_step) {
        // With no edit open: 6 in 10 begin one, 3 undo or redo, and 1 saves and opens.
        if (!m_open) {
            const size_t what = m_random.Below(10);
            if (what < 6)
                DoBegin();
            else if (what < 9)
                DoUndoRedo();
            else
                DoSaveOpen();
        } else {
            // With an edit open, out of 20: 8 add, 2 make an outsider, 3 delete, 3 modify, 3
            // commit and 1 rolls back.
            const size_t what = m_random.Below(20);
            if (what < 8)
                DoAdd();
            else if (what < 10)
                DoAddOutsider();
            else if (what < 13)
                DoDelete();
            else if (what < 16)
                DoModify();
            else if (what < 19)
                DoCommit();
            else
                DoRollback();
        }
        // The heaps are checked after every step, edits in progress included.
        HeapsIntact();
    }
    // An edit left open is rolled back, and its outsiders are ended in the same order as
    // elsewhere.
    if (m_open) {
        EndOutsiders(true);
        root->Rollback();
        m_open = false;
        EndOutsiders(false);
    }
    return !m_failed;
}

TEST_F(RandomEditsTest, Sequences_keepTheProjectWholeAndTheHeapIntact)
{
    // QV2D_EDIT_SEED runs that seed alone, with 2000 steps.
    if (const char* only = std::getenv("QV2D_EDIT_SEED")) {
        Run(static_cast<uint32_t>(std::strtoul(only, nullptr, 10)), 2000);
        return;
    }
    // Otherwise seeds 1 to 25 run, 550 steps each, stopping at the first seed that fails.
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        if (!Run(seed, 550))
            return;
    }
}

} // namespace
