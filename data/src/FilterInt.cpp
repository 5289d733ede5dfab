// Filters: the pattern tests, the excluded resources and their part in the transaction.
#include "FilterInt.h"

#include "FiltersInt.h"
#include "Guard.h"
#include "StoredValues.h"
#include "Library.h"
#include "ResourceInt.h"
#include "TextSlots.h"
#include "Transaction.h"
#include "UndoInfo.h"

#include "ClassicText.h"

#include <algorithm>
#include <sstream>
#include <vector>

using namespace wqv2_data;

namespace {

// Only ASCII a-z are folded; every other character, accented letters included, must match exactly.
wchar_t FoldAscii(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

} // namespace

bool TextContains(const wchar_t* text, const wchar_t* pattern)
{
    text = TextOrEmpty(text);
    pattern = TextOrEmpty(pattern);
    // An empty pattern matches any text, the empty text too.
    if (*pattern == L'\0')
        return true;
    // This is a plain search from each start position in turn, so the cost is text length times
    // pattern length at worst.
    for (const wchar_t* start = text; *start; ++start) {
        const wchar_t* t = start;
        const wchar_t* p = pattern;
        while (*t && *p && FoldAscii(*t) == FoldAscii(*p)) {
            ++t;
            ++p;
        }
        if (*p == L'\0')
            return true;
        // When the text ran out before the pattern did, no later start has more text left. For
        // example, with "abc" and "BCD", the start at 'b' matches b and c and then hits the end,
        // so the result is false without trying 'c'.
        if (*t == L'\0')
            return false;
    }
    return false;
}

CFilterInt::CFilterInt(CData* data, CFilters* owner) : CObjectBase(kKindFilter)
{
    Data = data;
    Owner = owner;
    SetString(L"", Name);
    SetString(L"", ResourceName);
    SetString(L"", ResourceNote);
    SetString(L"", TaskName);
    SetString(L"", TaskNote);
}

CFilterInt::~CFilterInt()
{
    FreeString(Name);
    FreeString(ResourceName);
    FreeString(ResourceNote);
    FreeString(TaskName);
    FreeString(TaskNote);
}

CFiltersInt* CFilterInt::OwnerInt() const { return static_cast<CFiltersInt*>(Owner); }

// The result is 1 when hidden and 0 when shown, and a null task is shown. A task is shown only
// when its name holds TaskName and its note holds TaskNote.
int CFilterInt::IsTaskHidden(const CTask* task)
{
    if (!task)
        return 0;
    return TextContains(task->Name, TaskName) && TextContains(task->Note, TaskNote) ? 0 : 1;
}

bool CFilterInt::IsResourceHidden(const CResource* resource)
{
    if (!resource)
        return false;
    // The exclusion is checked first: an excluded resource is hidden whatever its texts match.
    if (Excludes(resource))
        return true;
    return !(TextContains(resource->Name, ResourceName) && TextContains(resource->Note, ResourceNote));
}

int CFilterInt::GetExcludedResourceCount() { return static_cast<int>(m_excluded.size()); }

// `out` needs room for GetExcludedResourceCount entries. With null, only the count is returned.
int CFilterInt::GetExcludedResources(CResource** out)
{
    if (out)
        std::copy(m_excluded.begin(), m_excluded.end(), out);
    return static_cast<int>(m_excluded.size());
}

void CFilterInt::SetExcludedResources(CResource* const* items, int count)
{
    // The new set is built apart and swapped in, so m_excluded changes only once the whole list
    // has been read. Null entries and duplicates are dropped, and a count of zero or less gives an
    // empty set.
    GuardedVoid([&] {
        std::set<CResource*> excluded;
        for (int i = 0; items && i < count; ++i) {
            if (items[i])
                excluded.insert(items[i]);
        }
        m_excluded.swap(excluded);
    });
}

int CFilterInt::MarkModified()
{
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        return RegisterModified([&] {
            // The snapshot is allocated on first use and then overwritten with the current state,
            // ID included, each time this lambda runs.
            if (!m_snapshot)
                m_snapshot = std::make_unique<CFilterInt>(Data, Owner);
            m_snapshot->CopyWithId(this);
        });
    });
}

int CFilterInt::MarkDeleted()
{
    return Guarded(static_cast<int>(kErrTransaction), [&] { return RegisterDeletedOrDestroy(); });
}

void CFilterInt::CopyFrom(const CFilter* other)
{
    if (!other || other == this)
        return;
    GuardedVoid([&] {
        // CopyWithId also takes the other filter's ID and Owner; only the ID is put back here, so
        // the Owner stays the other's.
        const int id = ID;
        CopyWithId(static_cast<const CFilterInt*>(other));
        ID = id;
    });
}

// This is a full copy, ID and owner included, and both the snapshot and the restore use it.
void CFilterInt::CopyWithId(const CObjectBase* other)
{
    if (!other || other == this)
        return;
    const CFilterInt& source = *static_cast<const CFilterInt*>(other);
    ID = source.ID;
    SetString(source.Name, Name);
    SetString(source.ResourceName, ResourceName);
    SetString(source.ResourceNote, ResourceNote);
    SetString(source.TaskName, TaskName);
    SetString(source.TaskNote, TaskNote);
    m_excluded = source.m_excluded;
    Owner = source.Owner;
}

const wchar_t* CFilterInt::SetName(const wchar_t* text) { return Guarded(Name, [&] { return SetString(text, Name); }); }

const wchar_t* CFilterInt::SetResourceName(const wchar_t* text)
{
    return Guarded(ResourceName, [&] { return SetString(text, ResourceName); });
}

const wchar_t* CFilterInt::SetResourceNote(const wchar_t* text)
{
    return Guarded(ResourceNote, [&] { return SetString(text, ResourceNote); });
}

const wchar_t* CFilterInt::SetTaskName(const wchar_t* text)
{
    return Guarded(TaskName, [&] { return SetString(text, TaskName); });
}

const wchar_t* CFilterInt::SetTaskNote(const wchar_t* text)
{
    return Guarded(TaskNote, [&] { return SetString(text, TaskNote); });
}

void CFilterInt::RestoreFromSnapshot()
{
    // Without a snapshot, the filter was never marked modified, so there is nothing to restore.
    if (m_snapshot)
        CopyWithId(m_snapshot.get());
}

CContBase* CFilterInt::OwnerContainer() const { return OwnerInt(); }

void CFilterInt::DropLinksTo(const std::unordered_set<const CObjectBase*>& leaving)
{
    for (auto it = m_excluded.begin(); it != m_excluded.end();) {
        // erase returns the next position, so the iterator moves on only when nothing was erased.
        if (leaving.count(static_cast<CResourceInt*>(*it)))
            it = m_excluded.erase(it);
        else
            ++it;
    }
}

bool CFilterInt::LinksOutsideProject() const
{
    // The result is true when any excluded resource is neither in the project nor among those
    // being added.
    return std::any_of(m_excluded.begin(), m_excluded.end(), [](const CResource* resource) {
        return !static_cast<const CResourceInt*>(resource)->IsInProjectOrAdded();
    });
}

void CFilterInt::InsertIntoOwner(CUndoInfo* step)
{
    if (step)
        step->AddAdded(this);
    if (CFiltersInt* list = OwnerInt())
        list->Append(this);
}

void CFilterInt::CommitModified(CUndoInfo* step)
{
    // The snapshot taken by MarkModified serves as the before image of this step.
    RecordBeforeImage(this, m_snapshot.get(), step);
}

void CFilterInt::RemoveFromOwner(CUndoInfo* step)
{
    if (CFiltersInt* list = OwnerInt())
        list->RemoveItem(static_cast<CFilter*>(this));
    KeepOrDestroyDeleted(this, step);
}

std::wstring CFilterInt::ExcludedIdsText() const
{
    // The set is keyed by identity; files list the IDs in one order whatever the addresses.
    std::vector<int> ids;
    ids.reserve(m_excluded.size());
    for (const CResource* resource : m_excluded)
        ids.push_back(resource->ID);
    // For example, excluded resources with IDs 7 and 2 give "2 7".
    std::sort(ids.begin(), ids.end());
    std::wstring text;
    for (int id : ids) {
        if (!text.empty())
            text += L' ';
        text += ctext::IntText(id);
    }
    return text;
}

void CFilterInt::SetExcludedFromIds(const std::wstring& text)
{
    // The set is cleared first, so with no open transaction the result is an empty set.
    m_excluded.clear();
    CTransaction* t = lib::Transaction();
    if (!t)
        return;
    const std::vector<CObjectBase*>& loaded = t->Added(kKindResource);
    std::wistringstream tokens(text);
    std::wstring token;
    // For example, "3 5 x 9" looks up 3 and 5 and stops at "x", so 9 is ignored. Each lookup scans
    // the loaded resources from the start.
    while (tokens >> token) {
        int id = 0;
        if (!ctext::ParseIntExact(token, id))
            break;
        for (CObjectBase* item : loaded) {
            if (item->GetId() == id) {
                m_excluded.insert(static_cast<CResourceInt*>(item));
                break;
            }
        }
    }
}

int CFilterInt::ImportCsv(const std::vector<std::wstring>& fields)
{
    return Guarded(static_cast<int>(kErrIo), [&] {
        // Fields by position: ID, Name, excluded IDs, then the four patterns.
        if (fields.size() > 0 && !ctext::ParseIntExact(fields[0], ID))
            ID = 0;
        if (fields.size() > 1)
            SetString(fields[1].c_str(), Name);
        if (fields.size() > 2)
            SetExcludedFromIds(fields[2]);
        const wchar_t** patterns[] = {&ResourceName, &ResourceNote, &TaskName, &TaskNote};
        // Fields 3 to 6 fill the patterns in this order. A row of five fields sets only
        // ResourceName and ResourceNote, and fields that are missing leave the old values in
        // place.
        for (size_t i = 0; i < 4 && i + 3 < fields.size(); ++i)
            SetString(fields[i + 3].c_str(), *patterns[i]);
        return 0;
    });
}

bool CFilterInt::IsValid(bool)
{
    // A filter without a name is never valid.
    if (!Name || !*Name)
        return false;
    stored::CItemCharge charge;
    // The charge counts 20 elements plus one for each excluded resource, then the five texts, and
    // the filter is valid only if all of that fits.
    charge.Elements(20 + m_excluded.size());
    for (const wchar_t* text : {Name, ResourceName, ResourceNote, TaskName, TaskNote})
        charge.Text(text);
    return charge.Fits();
}

int CFilterInt::AddToOwner()
{
    CFiltersInt* list = OwnerInt();
    // A filter without an owner list cannot be added and reports a transaction error.
    return list ? list->Add(this) : static_cast<int>(kErrTransaction);
}
