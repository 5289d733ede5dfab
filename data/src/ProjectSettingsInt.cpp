// Project settings: defaults, validation, user-field definitions and the transaction part.
#include "ProjectSettingsInt.h"

#include "DataInt.h"
#include "Guard.h"
#include "Library.h"
#include "ResourcesInt.h"
#include "StoredValues.h"
#include "TextSlots.h"
#include "Transaction.h"
#include "UndoInfo.h"

#include "DateTimeEnv.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

using namespace wqv2_data;

namespace {

// Returns the currency text of the current locale, or an empty string when GetLocaleInfoW fails
// and returns 0. The size passed matches the zeroed buffer.
std::wstring LocaleCurrency()
{
    wchar_t buffer[201] = {};
    if (GetLocaleInfoW(datetime::CurrentLocale(), LOCALE_SCURRENCY, buffer, 201) == 0)
        return {};
    return buffer;
}

// This is the fallback given to Guarded in SetCurrency while Currency is still null, so the
// fallback is never a null pointer.
const wchar_t* kNoText = L"";

} // namespace

CProjectSettingsInt::CProjectSettingsInt(CData* data) : CObjectBase(kKindProjectSettings)
{
    Data = data;
    // Every new settings object starts from the defaults, including the snapshot that MarkModified
    // creates, which CopyWithId then overwrites.
    ApplyDefaults();
}

CProjectSettingsInt::~CProjectSettingsInt() { FreeString(Currency); }

void CProjectSettingsInt::ApplyDefaults()
{
    const datetime::LocalClock now = datetime::Now();
    // The default range covers the current month, from its first day to its last.
    DateStart = TDate::FromYMD(static_cast<unsigned>(now.month), static_cast<unsigned>(now.year), 1);
    DateEnd = TDate::LastDayOfMonth(static_cast<unsigned>(now.year), static_cast<unsigned>(now.month));
    TimeStart = 0;
    TimeEnd = 0;
    Scale[kScaleUnit] = 3;
    Scale[kScaleCount] = 1;
    std::fill(std::begin(VisibleWeekdays), std::end(VisibleWeekdays), true);
    for (int day = 0; day < 6; ++day)
        WeekdayColors[day] = 0xFFFFFF;
    WeekdayColors[6] = 0x80FFC0;
    Holidays = 0x80FFFF;
    NonWorkingTime = 0xFFFFFF;
    MonthsOdd = 0xFFFFFF;
    MonthsEven = 0xE0E0E0;
    FreezeResources = 0;
    // A failed locale lookup leaves the currency empty.
    SetString(LocaleCurrency().c_str(), Currency);
    TaskTextOrientation = 0;
    GridlinesVertical = true;
}

// Only the definitions are cleared; field values kept on resources are not touched here.
void CProjectSettingsInt::ClearUserFieldDefinitions()
{
    m_resourceFields.clear();
    m_taskFields.clear();
}

// Any kind other than the two user-field kinds gives null. The callers turn that into
// kErrTransaction, a count of -1, or a null name or type.
std::vector<CProjectSettingsInt::FieldDefinition>* CProjectSettingsInt::Definitions(int kind)
{
    if (kind == kUserFieldsResource)
        return &m_resourceFields;
    if (kind == kUserFieldsTask)
        return &m_taskFields;
    return nullptr;
}

int CProjectSettingsInt::AddUserField(int kind, const wchar_t* name, const wchar_t* type)
{
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        std::vector<FieldDefinition>* list = Definitions(kind);
        if (!list || !name || !*name)
            return static_cast<int>(kErrTransaction);
        // A name that is already defined is refused; names are compared exactly, case included.
        if (std::any_of(list->begin(), list->end(), [&](const FieldDefinition& d) { return d.name == name; }))
            return static_cast<int>(kErrTransaction);
        // The new field goes one past the last position: a last position of 4 gives 5, and an
        // empty list starts at 0.
        const int position = list->empty() ? 0 : list->back().position + 1;
        list->push_back({name, TextOrEmpty(type), position});
        return 0;
    });
}

int CProjectSettingsInt::RenameUserField(int kind, const wchar_t* oldName, const wchar_t* newName, const wchar_t* type)
{
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        std::vector<FieldDefinition>* list = Definitions(kind);
        if (!list || !newName || !*newName)
            return static_cast<int>(kErrTransaction);
        const std::wstring from = TextOrEmpty(oldName);
        const auto named = [list](const std::wstring& name) {
            return std::find_if(list->begin(), list->end(), [&](const FieldDefinition& d) { return d.name == name; });
        };
        const auto it = named(from);
        if (it == list->end())
            return static_cast<int>(kErrTransaction);
        // Two definitions of one name would merge their values under it for good.
        if (from != newName && named(newName) != list->end())
            return static_cast<int>(kErrTransaction);
        // Renaming in place keeps the field's position. When only the type changes, nothing else
        // is touched. With no root, the definition still changes and 0 is returned.
        it->name = newName;
        it->type = TextOrEmpty(type);
        if (from == newName)
            return 0;
        CDataInt* root = lib::Root();
        return root ? root->ResourcesInt()->RenameUserFieldValues(kind, from.c_str(), newName) : 0;
    });
}

int CProjectSettingsInt::RemoveUserField(int kind, const wchar_t* name)
{
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        std::vector<FieldDefinition>* list = Definitions(kind);
        if (!list)
            return static_cast<int>(kErrTransaction);
        const std::wstring removed = TextOrEmpty(name);
        const auto it = std::find_if(list->begin(), list->end(), [&](const FieldDefinition& d) { return d.name == removed; });
        // Removing a name that is not defined succeeds and changes nothing. Only the first of
        // several definitions sharing the name is removed.
        if (it == list->end())
            return 0;
        list->erase(it);
        CDataInt* root = lib::Root();
        // Passing a null new name tells the resources to drop the values stored under the removed
        // name.
        return root ? root->ResourcesInt()->RenameUserFieldValues(kind, removed.c_str(), nullptr) : 0;
    });
}

int CProjectSettingsInt::ReorderUserFields(int kind, const wchar_t** names, int count)
{
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        std::vector<FieldDefinition>* list = Definitions(kind);
        // The count must equal the number of definitions, so each definition gets exactly one new
        // position.
        if (!list || !names || count != static_cast<int>(list->size()))
            return static_cast<int>(kErrTransaction);
        // Every name is checked before any position changes: a refused call changes nothing.
        // A name given twice needs two definitions of that name (files may hold such).
        std::vector<FieldDefinition*> order;
        order.reserve(list->size());
        for (int i = 0; i < count; ++i) {
            const wchar_t* name = TextOrEmpty(names[i]);
            const auto it = std::find_if(list->begin(), list->end(), [&](const FieldDefinition& d) {
                // A definition already picked is skipped, so names "A","A" take the two
                // definitions named A in list order.
                return d.name == name && std::find(order.begin(), order.end(), &d) == order.end();
            });
            if (it == list->end())
                return static_cast<int>(kErrTransaction);
            order.push_back(&*it);
        }
        // Positions become the given indexes before the stable sort. For [A,B,C] given as [C,A,B],
        // the positions are A=1, B=2, C=0 and the list becomes C,A,B.
        for (int i = 0; i < count; ++i)
            order[static_cast<size_t>(i)]->position = i;
        std::stable_sort(list->begin(), list->end(), [](const FieldDefinition& a, const FieldDefinition& b) { return a.position < b.position; });
        return 0;
    });
}

int CProjectSettingsInt::GetUserFieldCount(int kind)
{
    const std::vector<FieldDefinition>* list = Definitions(kind);
    // -1 marks an unknown kind, so it is not mistaken for an empty list, which gives 0.
    return list ? static_cast<int>(list->size()) : -1;
}

const wchar_t* CProjectSettingsInt::GetUserFieldName(int kind, int index)
{
    const std::vector<FieldDefinition>* list = Definitions(kind);
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        return nullptr;
    // The pointer points into the definition's string and stays valid only until that list is
    // changed.
    return (*list)[static_cast<size_t>(index)].name.c_str();
}

const wchar_t* CProjectSettingsInt::GetUserFieldType(int kind, int index)
{
    const std::vector<FieldDefinition>* list = Definitions(kind);
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        return nullptr;
    return (*list)[static_cast<size_t>(index)].type.c_str();
}

// RegisterModified runs the lambda only when the settings are not yet registered and a transaction
// is open. The snapshot is created once and reused; each use overwrites it with the current state.
int CProjectSettingsInt::MarkModified()
{
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        return RegisterModified([&] {
            if (!m_snapshot)
                m_snapshot = std::make_unique<CProjectSettingsInt>(Data);
            m_snapshot->CopyWithId(this);
        });
    });
}

const wchar_t* CProjectSettingsInt::SetCurrency(const wchar_t* text)
{
    return Guarded(Currency ? Currency : kNoText, [&] { return SetString(text, Currency); });
}

// A rollback copies the snapshot back over the live settings; with no snapshot, nothing changes.
void CProjectSettingsInt::RestoreFromSnapshot()
{
    if (m_snapshot)
        CopyWithId(m_snapshot.get());
}

// The before-image is a separate copy, because m_snapshot is reused by the next MarkModified. The
// step takes ownership of it, and SetOriginal links it to these live settings.
void CProjectSettingsInt::CommitModified(CUndoInfo* step)
{
    if (step && m_snapshot) {
        auto image = std::make_unique<CProjectSettingsInt>(Data);
        image->CopyWithId(m_snapshot.get());
        image->SetOriginal(this);
        step->AddBeforeImage(image.release());
    }
}

// Validate calls this before IsValid, so colours are cut to what the file keeps before they are
// tested.
void CProjectSettingsInt::KeepStorable()
{
    for (Color& color : DayColors)
        stored::KeepColorBits(color);
    stored::KeepColorBits(NonWorkingTime);
    stored::KeepColorBits(MonthsOdd);
    stored::KeepColorBits(MonthsEven);
}

bool CProjectSettingsInt::IsValid(bool)
{
    // Both dates must pass stored::IsDay, and the end may equal the start but may not come before
    // it.
    if (!stored::IsDay(DateStart) || !stored::IsDay(DateEnd) ||
        static_cast<uint32_t>(DateEnd) < static_cast<uint32_t>(DateStart))
        return false;
    stored::CItemCharge charge;
    // The charge counts 40 elements, plus the currency text, plus one element and two texts for
    // each definition of both kinds; Fits decides whether the total is allowed.
    charge.Elements(40);
    charge.Text(Currency);
    for (const std::vector<FieldDefinition>* list : {&m_resourceFields, &m_taskFields}) {
        for (const FieldDefinition& field : *list) {
            charge.Elements(1);
            charge.Text(field.name.c_str());
            charge.Text(field.type.c_str());
        }
    }
    if (!charge.Fits())
        return false;
    // The scale unit must lie in 1 to 6, and the count must be positive.
    if (Scale[kScaleUnit] < 1 || Scale[kScaleUnit] > 6 || Scale[kScaleCount] <= 0)
        return false;
    // Times must lie in 0 to 1439, so 1440 is refused here.
    return TimeStart >= 0 && TimeStart <= 1439 && TimeEnd >= 0 && TimeEnd <= 1439;
}

int CProjectSettingsInt::MarkDeleted()
{
    // The settings cannot be deleted; the edit that tried is abandoned.
    if (CTransaction* t = lib::Transaction(); t && t->IsOpen())
        t->Rollback();
    return kErrTransaction;
}

void CProjectSettingsInt::CopyWithId(const CObjectBase* other)
{
    // Null input and copying from itself are ignored.
    if (!other || other == this)
        return;
    // The caller must pass project settings: the cast is not checked.
    const CProjectSettingsInt& source = *static_cast<const CProjectSettingsInt*>(other);
    DateStart = source.DateStart;
    DateEnd = source.DateEnd;
    TimeStart = source.TimeStart;
    TimeEnd = source.TimeEnd;
    std::copy(std::begin(source.Scale), std::end(source.Scale), std::begin(Scale));
    std::copy(std::begin(source.VisibleWeekdays), std::end(source.VisibleWeekdays), std::begin(VisibleWeekdays));
    std::copy(std::begin(source.DayColors), std::end(source.DayColors), std::begin(DayColors));
    NonWorkingTime = source.NonWorkingTime;
    MonthsOdd = source.MonthsOdd;
    MonthsEven = source.MonthsEven;
    FreezeResources = source.FreezeResources;
    SetString(source.Currency, Currency);
    TaskTextOrientation = source.TaskTextOrientation;
    GridlinesVertical = source.GridlinesVertical;
    // The user-field definitions are copied whole, so restoring a snapshot also restores added,
    // renamed or reordered fields.
    m_resourceFields = source.m_resourceFields;
    m_taskFields = source.m_taskFields;
}
