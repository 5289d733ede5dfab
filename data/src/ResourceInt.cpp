// Resources: fields, task-window entries, the deletion cascade and their part in the transaction.
#include "ResourceInt.h"

#include "CalendarInt.h"
#include "DataInt.h"
#include "FiltersInt.h"
#include "Guard.h"
#include "StoredValues.h"
#include "Library.h"
#include "Minutes.h"
#include "RecurrencesInt.h"
#include "ResourcesInt.h"
#include "TasksInt.h"
#include "TextSlots.h"
#include "Transaction.h"
#include "UndoInfo.h"

#include "ClassicText.h"

#include <algorithm>

using namespace wqv2_data;

// The two sets are both built before either pointer is handed to the raw fields, so if building
// the second throws, the first is freed by its unique_ptr. Name and Note start as empty texts, not
// null.
CResourceInt::CResourceInt(CData* data, CResources* owner) : CObjectBase(kKindResource)
{
    Data = data;
    Owner = owner;
    SetString(L"", Name);
    SetString(L"", Note);
    auto tasks = std::make_unique<CTasksInt>(data, this);
    auto recurrences = std::make_unique<CRecurrencesInt>(data, this);
    Tasks = tasks.release();
    Recurrences = recurrences.release();
}

CResourceInt::~CResourceInt()
{
    // Both sets are deleted through the concrete types the constructor made them with.
    delete RecurrencesInt();
    delete TasksInt();
    FreeString(Name);
    FreeString(Note);
}

CTasksInt* CResourceInt::TasksInt() const { return static_cast<CTasksInt*>(Tasks); }

CRecurrencesInt* CResourceInt::RecurrencesInt() const { return static_cast<CRecurrencesInt*>(Recurrences); }

CResourcesInt* CResourceInt::OwnerInt() const { return static_cast<CResourcesInt*>(Owner); }

// Entries are ordered with the own tasks first, then series by series. A series with three
// occurrences in the period adds three entries, each pointing at the same template task.
std::vector<TaskOccurrence> CResourceInt::CollectTasksInWindow(TDate d1, int m1, TDate d2, int m2, CFilter* filter) const
{
    std::vector<TaskOccurrence> entries;
    // A period ending before it starts yields nothing. A period whose start equals its end is
    // still searched.
    if (IsBefore(d2, m2, d1, m1))
        return entries;
    for (CTaskInt* task : TasksInt()->CollectInWindow(d1, m1, d2, m2, filter))
        entries.push_back({static_cast<int>(static_cast<uint32_t>(task->DateStart)), task});
    for (CRecurrenceInt* series : RecurrencesInt()->Items()) {
        // Occurrences already running at the period's start count too.
        for (TDate day : series->CollectOccurrences(d1, m1, d2, m2, filter, true))
            entries.push_back({static_cast<int>(static_cast<uint32_t>(day)), series->Task});
    }
    return entries;
}

int CResourceInt::CountTasksInWindow(TDate d1, int m1, TDate d2, int m2, CFilter* filter)
{
    // 0 is the value Guarded is given for a failing call.
    return Guarded(0, [&] { return static_cast<int>(CollectTasksInWindow(d1, m1, d2, m2, filter).size()); });
}

int CResourceInt::GetTasksInWindow(TaskOccurrence* out, TDate d1, int m1, TDate d2, int m2, CFilter* filter)
{
    // A null out only counts. Otherwise out needs room for as many entries as CountTasksInWindow
    // gave for the same arguments, because the list is collected afresh here.
    return Guarded(0, [&] {
        const std::vector<TaskOccurrence> entries = CollectTasksInWindow(d1, m1, d2, m2, filter);
        if (out)
            std::copy(entries.begin(), entries.end(), out);
        return static_cast<int>(entries.size());
    });
}

int CResourceInt::GetUserFieldCount() { return m_fields.Count(); }

const wchar_t* CResourceInt::GetUserFieldName(int index) { return m_fields.NameAt(index); }

const wchar_t* CResourceInt::GetUserFieldValue(const wchar_t* name) { return m_fields.Find(name); }

void CResourceInt::SetUserFieldValue(const wchar_t* name, const wchar_t* value)
{
    GuardedVoid([&] { m_fields.Set(name, value); });
}

// Owner is copied along with the fields.
void CResourceInt::CopyFields(const CResourceInt& other)
{
    Calendar = other.Calendar;
    Position = other.Position;
    SetString(other.Name, Name);
    SetString(other.Note, Note);
    ColorFg = other.ColorFg;
    ColorLabelBk = other.ColorLabelBk;
    ColorScheduleBk = other.ColorScheduleBk;
    FontBold = other.FontBold;
    CostsVariable = other.CostsVariable;
    CostsFixed = other.CostsFixed;
    CostsTimeUnit = other.CostsTimeUnit;
    m_fields.CopyFrom(other.m_fields);
    Owner = other.Owner;
}

void CResourceInt::CopyFrom(const CResource* other)
{
    if (!other || other == this)
        return;
    GuardedVoid([&] { CopyFields(*static_cast<const CResourceInt*>(other)); });
}

// Unlike CopyFrom, this copy is not guarded. Snapshots and their restore go through it.
void CResourceInt::CopyWithId(const CObjectBase* other)
{
    if (!other || other == this)
        return;
    const CResourceInt& source = *static_cast<const CResourceInt*>(other);
    CopyFields(source);
    ID = source.ID;
}

// The snapshot is a stand-alone resource made once, with its own empty sets. Each registration
// overwrites it with the current state and ID, so CommitModified and RestoreFromSnapshot see the
// values from before the edit.
int CResourceInt::MarkModified()
{
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        return RegisterModified([&] {
            if (!m_snapshot)
                m_snapshot = std::make_unique<CResourceInt>(Data, Owner);
            m_snapshot->CopyWithId(this);
        });
    });
}

// A second call on an already deleted resource returns 0 and does nothing more. A resource never
// added is destroyed together with what it holds.
int CResourceInt::MarkDeleted()
{
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        if (IsDeletedRegistered())
            return 0;
        if (IsNeverAdded())
            return DestroyNeverAddedWithItsOwn();
        return MarkDeletedCascade();
    });
}

// The resource is registered before its contents. The first failing status stops the cascade, and
// whatever was registered before it stays in the transaction.
int CResourceInt::MarkDeletedCascade()
{
    CTransaction* t = lib::Transaction();
    if (!t || !t->IsOpen())
        return static_cast<int>(kErrTransaction);
    int status = t->RegisterDeleted(this);
    if (status != 0)
        return status;
    for (CTaskInt* task : TasksInt()->Snapshot()) {
        status = task->MarkDeleted();
        if (status != 0)
            return status;
    }
    for (CRecurrenceInt* series : RecurrencesInt()->Snapshot()) {
        status = series->MarkDeleted();
        if (status != 0)
            return status;
    }
    // Each filter that excludes this resource is marked modified before the exclusion is removed.
    // That way its before-image still holds the exclusion.
    if (CDataInt* root = lib::Root()) {
        for (CFilterInt* filter : root->FiltersInt()->Items()) {
            if (!filter->Excludes(this))
                continue;
            status = filter->MarkModified();
            if (status != 0)
                return status;
            filter->RemoveExcluded(this);
        }
    }
    return 0;
}

// Guarded is given the Name pointer from before the call as its failure value.
const wchar_t* CResourceInt::SetName(const wchar_t* name)
{
    return Guarded(Name, [&] { return SetString(name, Name); });
}

const wchar_t* CResourceInt::SetNote(const wchar_t* note)
{
    return Guarded(Note, [&] { return SetString(note, Note); });
}

// An absent value returns 0 without marking the resource. Otherwise the resource is marked first,
// so the snapshot keeps the old name.
int CResourceInt::RenameUserFieldValue(const wchar_t* oldName, const wchar_t* newName)
{
    if (!m_fields.Has(oldName))
        return 0;
    const int status = MarkModified();
    if (status != 0)
        return status;
    m_fields.Rename(oldName, newName);
    return 0;
}

void CResourceInt::OnOpen()
{
    TasksInt()->Refresh();
    RecurrencesInt()->Refresh();
}

void CResourceInt::RestoreFromSnapshot()
{
    if (m_snapshot)
        CopyWithId(m_snapshot.get());
}

CContBase* CResourceInt::OwnerContainer() const { return OwnerInt(); }

// Calendar is cast to its implementation, so the pointer compared is the object-base pointer that
// the set holds.
void CResourceInt::DropLinksTo(const std::unordered_set<const CObjectBase*>& leaving)
{
    if (Calendar && leaving.count(static_cast<CCalendarInt*>(Calendar)))
        Calendar = nullptr;
}

// The link points outside only when the calendar is neither in the project nor added.
bool CResourceInt::LinksOutsideProject() const
{
    return Calendar && !static_cast<const CCalendarInt*>(Calendar)->IsInProjectOrAdded();
}

// The undo step, when there is one, records the addition before the resource joins the list.
void CResourceInt::InsertIntoOwner(CUndoInfo* step)
{
    if (step)
        step->AddAdded(this);
    if (CResourcesInt* list = OwnerInt())
        list->Append(this);
}

void CResourceInt::CommitModified(CUndoInfo* step)
{
    RecordBeforeImage(this, m_snapshot.get(), step);
}

// The resource leaves the list before KeepOrDestroyDeleted decides whether to keep it or destroy
// it.
void CResourceInt::RemoveFromOwner(CUndoInfo* step)
{
    if (CResourcesInt* list = OwnerInt())
        list->RemoveItem(static_cast<CResource*>(this));
    KeepOrDestroyDeleted(this, step);
}

// The columns are ID, position, name and note. A missing column leaves its field unchanged, and
// extra columns are ignored. The result is always 0.
int CResourceInt::ImportCsv(const std::vector<std::wstring>& fields)
{
    if (fields.size() > 0)
        ID = ctext::ParseInt(fields[0]);
    if (fields.size() > 1)
        Position = ctext::ParseInt(fields[1]);
    if (fields.size() > 2)
        SetString(fields[2].c_str(), Name);
    if (fields.size() > 3)
        SetString(fields[3].c_str(), Note);
    return 0;
}

// 0xFF123456 is kept as 0x123456.
void CResourceInt::KeepStorable()
{
    stored::KeepColorBits(ColorFg);
    stored::KeepColorBits(ColorLabelBk);
    stored::KeepColorBits(ColorScheduleBk);
}

// An empty or null name is refused. The charge counts 20 elements for the other children, then
// each text in an element of its own. With name "A&B", no note and no fields, the total is 3200 +
// 160 + 7 + 160 = 3527.
bool CResourceInt::IsValid(bool)
{
    if (!Name || !*Name)
        return false;
    stored::CItemCharge charge;
    charge.Elements(20);
    charge.Text(Name);
    charge.Text(Note);
    charge.Fields(m_fields);
    return charge.Fits();
}

// Without an owning list the result is kErrTransaction.
int CResourceInt::AddToOwner()
{
    CResourcesInt* list = OwnerInt();
    return list ? list->Add(this) : static_cast<int>(kErrTransaction);
}
