// Recurring series: fields, template, skipped days and their part in the transaction.
#include "RecurrenceInt.h"

#include "Guard.h"
#include "Library.h"
#include "Minutes.h"
#include "RecurrencesInt.h"
#include "ResourceInt.h"
#include "StoredValues.h"
#include "TaskInt.h"
#include "TasksInt.h"
#include "Transaction.h"
#include "UndoInfo.h"

#include "TDateTime.h"

#include <algorithm>

using namespace wqv2_data;

// The series owns its template task: it has ID -1, no set, and points back at the series. The
// destructor deletes it through Task.
CRecurrenceInt::CRecurrenceInt(CData* data, CRecurrences* owner) : CObjectBase(kKindRecurrence)
{
    Data = data;
    Owner = owner;
    auto task = std::make_unique<CTaskInt>(data, nullptr);
    task->ID = -1;
    task->Recurrence = this;
    Task = task.release();
}

CRecurrenceInt::~CRecurrenceInt() { delete static_cast<CTaskInt*>(Task); }

CTaskInt* CRecurrenceInt::TemplateInt() const { return static_cast<CTaskInt*>(Task); }

CRecurrencesInt* CRecurrenceInt::OwnerInt() const { return static_cast<CRecurrencesInt*>(Owner); }

// A series without an owning set has no resource.
CResource* CRecurrenceInt::Resource() const { return Owner ? Owner->Resource : nullptr; }

// The occurrence day plus TimeStart's minute, moved forward by DurationMinutes. The date is
// returned, and the minute is stored only when outMinute is not null.
TDate CRecurrenceInt::GetOccurrenceEnd(TDate day, int* outMinute)
{
    TDateTime end(day, MinuteOfDay(TimeStart), false);
    end.AddMinutes(DurationMinutes());
    if (outMinute)
        *outMinute = end.time.minutes;
    return end.date;
}

// Only Frequency chooses the pattern. Any other value gives null, which makes the range and
// occurrence methods return false, 0 or nothing.
CRecurrencePatternBase* CRecurrenceInt::ActivePattern()
{
    switch (Frequency) {
    case kDaily:
        return &m_daily;
    case kWeekly:
        return &m_weekly;
    case kMonthly:
        return &m_monthly;
    case kYearly:
        return &m_yearly;
    default:
        return nullptr;
    }
}

// The cache is dropped before recomputing, since its days depend on the range.
bool CRecurrenceInt::UpdateRange()
{
    m_cache.Invalidate();
    CRecurrencePatternBase* pattern = ActivePattern();
    return pattern ? Guarded(false, [&] { return pattern->ComputeRange(); }) : false;
}

TDate CRecurrenceInt::GetFirstDay()
{
    CRecurrencePatternBase* pattern = ActivePattern();
    if (!pattern)
        return 0u;
    const uint32_t first = pattern->FirstDay();
    const uint32_t last = pattern->LastDay();
    // An end before the start means an empty range. For example, first 100 with last 90 gives 0. A
    // last at or below kEmpty means no end.
    return last > TDate::kEmpty && last < first ? 0u : first;
}

TDate CRecurrenceInt::GetLastDay()
{
    CRecurrencePatternBase* pattern = ActivePattern();
    if (!pattern)
        return 0u;
    const uint32_t first = pattern->FirstDay();
    const uint32_t last = pattern->LastDay();
    // Same rule as GetFirstDay: an end before the start gives 0.
    return last > TDate::kEmpty && last < first ? 0u : last;
}

std::vector<TDate> CRecurrenceInt::CollectOccurrences(TDate d1, int m1, TDate d2, int m2, CFilter* filter, bool includeRunning)
{
    // The filter is asked before anything else: a hidden series has no occurrences at all,
    // also for a window the cache holds.
    if (filter && (filter->IsResourceHidden(Task->GetResource()) || filter->IsTaskHidden(Task)))
        return {};
    // The cache key includes the window and includeRunning, so both must match.
    if (m_cache.MatchesWindow(d1, m1, d2, m2, includeRunning))
        return m_cache.days;
    std::vector<TDate> days;
    // Only a successful computation is cached. A false result (no pattern, empty range) returns
    // nothing and is computed again next time.
    if (ComputeOccurrences(d1, m1, d2, m2, includeRunning, days)) {
        m_cache.SetKey(d1, m1, d2, m2);
        m_cache.includeRunning = includeRunning;
        m_cache.days = days;
        m_cache.SetValid(true);
    }
    return days;
}

bool CRecurrenceInt::ComputeOccurrences(TDate d1, int m1, TDate d2, int m2, bool includeRunning, std::vector<TDate>& days)
{
    CRecurrencePatternBase* pattern = ActivePattern();
    if (!pattern)
        return false;
    const long long duration = DurationMinutes();
    const long long timeStart = MinuteOfDay(TimeStart);
    // The reference point: an occurrence counts when it starts after it, or exactly at it with
    // no duration. With running occurrences it lies one duration before the window's start.
    long long reference = Stamp(d1, m1);
    if (includeRunning)
        reference -= duration;
    // For example, duration 60, TimeStart 540, window start D:600. With running occurrences the
    // reference is D:540, and 540 <= 540 moves from to D+1, because day D's occurrence ends
    // exactly at the window start.
    long long from = reference / kMinutesPerDay;
    long long referenceMinute = reference % kMinutesPerDay;
    // The % operator truncates toward zero. A reference of -60 gives -60, so from steps back to -1
    // and the minute becomes 1380.
    if (referenceMinute < 0) {
        --from;
        referenceMinute += kMinutesPerDay;
    }
    // With no duration, an occurrence exactly at the reference still counts.
    if ((duration != 0 && timeStart <= referenceMinute) || (duration == 0 && timeStart < referenceMinute))
        ++from;
    // An occurrence must start before the window's end.
    long long to = static_cast<uint32_t>(d2);
    // An occurrence starting at or after the end minute on d2 is outside the window. For example,
    // m2 540 with TimeStart 540 ends at d2-1.
    if (timeStart >= m2)
        --to;

    const uint32_t first = pattern->FirstDay();
    const uint32_t last = pattern->LastDay();
    // A start day at or below kEmpty, or an end before the start, gives no occurrences.
    if (first <= TDate::kEmpty || (last > TDate::kEmpty && last < first))
        return false;
    from = std::max<long long>(from, first);
    // No end day caps the window at kLastDay.
    to = std::min<long long>(to, last > TDate::kEmpty ? last : TDate::kLastDay);
    if (from > to)
        return false;
    pattern->CollectDays(from, to, days);
    // Skipped days are removed after the pattern has produced its days.
    if (!m_skipped.empty()) {
        days.erase(std::remove_if(days.begin(), days.end(), [this](TDate day) { return m_skipped.count(day) != 0; }),
                   days.end());
    }
    return true;
}

CRecurrencePattern* CRecurrenceInt::GetPattern()
{
    CRecurrencePatternBase* pattern = ActivePattern();
    return pattern ? pattern->Public() : nullptr;
}

int CRecurrenceInt::CountOccurrences(TDate d1, int m1, TDate d2, int m2, CFilter* filter, bool includeRunning)
{
    // Gives the same count GetOccurrences returns for the same arguments.
    return Guarded(0, [&] { return static_cast<int>(CollectOccurrences(d1, m1, d2, m2, filter, includeRunning).size()); });
}

int CRecurrenceInt::GetOccurrences(TDate* out, TDate d1, int m1, TDate d2, int m2, CFilter* filter, bool includeRunning)
{
    return Guarded(0, [&] {
        const std::vector<TDate> days = CollectOccurrences(d1, m1, d2, m2, filter, includeRunning);
        // out must have room for that count. A null out only counts.
        if (out)
            std::copy(days.begin(), days.end(), out);
        return static_cast<int>(days.size());
    });
}

// A skipped day changes the answer, so the cache goes.
void CRecurrenceInt::AddException(TDate day)
{
    m_cache.Invalidate();
    GuardedVoid([&] { m_skipped.insert(day); });
}

int CRecurrenceInt::RemoveException(TDate day)
{
    m_cache.Invalidate();
    // Returns 1 if the day was skipped, otherwise 0.
    return static_cast<int>(m_skipped.erase(day));
}

void CRecurrenceInt::ClearExceptions()
{
    m_cache.Invalidate();
    m_skipped.clear();
}

bool CRecurrenceInt::IsException(TDate day) { return m_skipped.count(day) != 0; }

int CRecurrenceInt::CountExceptionsInRange(TDate first, TDate last) { return GetExceptionsInRange(nullptr, first, last); }

// Both ends are inclusive. out needs room for CountExceptionsInRange's result for the same days,
// and a null out only counts.
int CRecurrenceInt::GetExceptionsInRange(TDate* out, TDate first, TDate last)
{
    if (static_cast<uint32_t>(first) > static_cast<uint32_t>(last))
        return 0;
    int count = 0;
    for (auto it = m_skipped.lower_bound(first); it != m_skipped.end() && *it <= static_cast<uint32_t>(last); ++it) {
        if (out)
            out[count] = *it;
        ++count;
    }
    return count;
}

CTask* CRecurrenceInt::DetachOccurrence(TDate day, CResource* target)
{
    // Needs an open transaction, because the new task and the series change are registered in it.
    CTransaction* t = lib::Transaction();
    if (!t || !t->IsOpen())
        return nullptr;
    return Guarded<CTask*>(nullptr, [&]() -> CTask* {
        CResource* own = Task->GetResource();
        // Without a target, the task goes on the series' own resource.
        if (!target)
            target = own;
        // A stand-alone series asked for its own resource has none to put the task on.
        if (!target || !target->Tasks)
            return nullptr;
        CTask* task = target->Tasks->CreateNew();
        if (!task) {
            if (Data)
                Data->Rollback();
            return nullptr;
        }
        task->CopyFrom(Task);
        // Copied from a template, which has no set: the new task belongs to the target's set.
        task->Owner = target->Tasks;
        task->DateStart = day;
        task->TimeStart = MinuteOfDay(TimeStart);
        task->DateEnd = GetOccurrenceEnd(day, &task->TimeEnd);
        // The template's Recurrence came along with the copy. Only a task on the series' own
        // resource keeps the link.
        if (target != own)
            task->Recurrence = nullptr;
        // The series is registered before AddException, so its snapshot holds the skipped days as
        // they were before this day.
        if (MarkModified() != 0) {
            // Nobody else holds the new task: never added, it is destroyed here.
            task->MarkDeleted();
            return nullptr;
        }
        // The day stops occurring, so the new task replaces it.
        AddException(day);
        return task;
    });
}

int CRecurrenceInt::MarkModified()
{
    // The editor changes the series next; no answer from before may be served after that.
    m_cache.Invalidate();
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        return RegisterModified([&] {
            // The snapshot has no set of its own. CopyWithId then copies Owner along with
            // everything else.
            if (!m_snapshot)
                m_snapshot = std::make_unique<CRecurrenceInt>(Data, nullptr);
            m_snapshot->CopyWithId(this);
        });
    });
}

int CRecurrenceInt::MarkDeleted()
{
    return Guarded(static_cast<int>(kErrTransaction), [&] {
        // A second deletion in one transaction does nothing.
        if (IsDeletedRegistered())
            return 0;
        if (IsNeverAdded())
            return DestroyNeverAddedWithItsOwn();
        CTransaction* t = lib::Transaction();
        if (!t || !t->IsOpen())
            return static_cast<int>(kErrTransaction);
        if (CResource* resource = Resource()) {
            for (CTaskInt* task : static_cast<CTasksInt*>(resource->Tasks)->LinkedTo(this)) {
                // Deleted along with the resource: its link stays, so undoing the deletion
                // brings the task back still linked.
                if (task->IsDeletedRegistered())
                    continue;
                // Each task is registered before its link is cut, so undo restores the link. The
                // first failure returns, leaving tasks already handled unlinked.
                const int status = task->MarkModified();
                if (status != 0)
                    return status;
                task->Recurrence = nullptr;
            }
        }
        return t->RegisterDeleted(this);
    });
}

void CRecurrenceInt::CopyFrom(const CRecurrence* other)
{
    // Null and self are ignored. The ID is not copied; CopyWithId does that.
    if (!other || other == this)
        return;
    GuardedVoid([&] { CopyFields(*static_cast<const CRecurrenceInt*>(other)); });
}

void CRecurrenceInt::CopyFields(const CRecurrenceInt& other)
{
    Frequency = other.Frequency;
    DateStart = other.DateStart;
    TimeStart = other.TimeStart;
    Duration = other.Duration;
    EndType = other.EndType;
    EndDate = other.EndDate;
    EndCount = other.EndCount;
    Task->CopyFrom(other.Task);
    Task->Recurrence = this; // the template stays this series' own
    m_daily.CopyFrom(other.m_daily);
    m_weekly.CopyFrom(other.m_weekly);
    m_monthly.CopyFrom(other.m_monthly);
    m_yearly.CopyFrom(other.m_yearly);
    Owner = other.Owner;
    // Skipped days and the owner are copied too. The cache goes because every input to it has
    // changed.
    m_skipped = other.m_skipped;
    m_cache.Invalidate();
}

void CRecurrenceInt::CopyWithId(const CObjectBase* other)
{
    if (!other || other == this)
        return;
    const CRecurrenceInt& source = *static_cast<const CRecurrenceInt*>(other);
    CopyFields(source);
    // Used for the snapshot and for putting it back, where the ID must match.
    ID = source.ID;
}

int CRecurrenceInt::RenameTemplateUserFieldValue(const wchar_t* oldName, const wchar_t* newName)
{
    // A template without the field needs no change and registers nothing.
    if (!TemplateInt()->Fields().Has(oldName))
        return 0;
    // Registered first, so the snapshot keeps the old field name.
    const int status = MarkModified();
    if (status != 0)
        return status;
    return TemplateInt()->RenameUserFieldValue(oldName, newName);
}

void CRecurrenceInt::OnOpen() { m_cache.Invalidate(); }

void CRecurrenceInt::RestoreFromSnapshot()
{
    m_cache.Invalidate();
    if (!m_snapshot)
        return;
    // Puts back every field, the skipped days and the ID as they were when MarkModified took the
    // snapshot.
    CopyWithId(m_snapshot.get());
    // A range computed during the abandoned edit (UpdateRange) must not outlive it.
    UpdateRange();
}

CContBase* CRecurrenceInt::OwnerContainer() const { return OwnerInt(); }

CObjectBase* CRecurrenceInt::ParentItem() const
{
    return Owner ? static_cast<CResourceInt*>(Owner->Resource) : nullptr;
}

void CRecurrenceInt::InsertIntoOwner(CUndoInfo* step)
{
    // The range is computed before the set receives the series.
    UpdateRange();
    if (step)
        step->AddAdded(this);
    if (CRecurrencesInt* set = OwnerInt())
        set->Insert(this);
}

void CRecurrenceInt::CommitModified(CUndoInfo* step)
{
    UpdateRange();
    RecordBeforeImage(this, m_snapshot.get(), step);
    // Erased and inserted again, so the set holds the series by its changed values. Only done
    // while it is in the set.
    if (CRecurrencesInt* set = OwnerInt(); set && IsInContainer()) {
        set->Erase(this);
        set->Insert(this);
    }
}

void CRecurrenceInt::RemoveFromOwner(CUndoInfo* step)
{
    // The series leaves its set before KeepOrDestroyDeleted decides what happens to the object.
    if (CRecurrencesInt* set = OwnerInt())
        set->Erase(this);
    KeepOrDestroyDeleted(this, step);
}

void CRecurrenceInt::KeepStorable() { TemplateInt()->KeepStorable(); }

bool CRecurrenceInt::IsValid(bool)
{
    if (!stored::IsDayOrAbsent(DateStart))
        return false;
    if (EndType == kEndAtDate &&
        (!stored::IsDayOrAbsent(EndDate) || static_cast<uint32_t>(EndDate) < static_cast<uint32_t>(DateStart)))
        return false;
    // The skipped days are ordered: the first and the last tell whether all can be written.
    if (!m_skipped.empty() && (!stored::IsDay(*m_skipped.begin()) || !stored::IsDay(*m_skipped.rbegin())))
        return false;
    stored::CItemCharge charge;
    // A base of 20 elements plus one per skipped day, then the template's texts. Too much fails
    // validation.
    charge.Elements(20 + m_skipped.size());
    TemplateInt()->ChargeTexts(charge);
    if (!charge.Fits())
        return false;
    if (EndType == kEndAfterCount && EndCount < 1)
        return false;
    if (TimeStart < 0 || TimeStart >= kMinutesPerDay)
        return false;
    if (Frequency < kDaily || Frequency > kYearly)
        return false;
    // All four patterns must be valid, not only the active one.
    return m_daily.IsValid() && m_weekly.IsValid() && m_monthly.IsValid() && m_yearly.IsValid();
}

int CRecurrenceInt::AddToOwner()
{
    CRecurrencesInt* set = OwnerInt();
    // A series without a set cannot be added.
    return set ? set->Add(this) : static_cast<int>(kErrTransaction);
}
