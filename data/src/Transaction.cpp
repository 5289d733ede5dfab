// The edit transaction: registration, commit and rollback.
#include "Transaction.h"

#include "ContBase.h"
#include "Library.h"
#include "ObjectBase.h"
#include "UndoInfo.h"

#include "wqv2_data.h"
#include "wqv2_undo.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

using wqv2_data::kKindFirst;
using wqv2_data::kKindLast;

namespace {

// Removes every item the predicate picks and keeps the order of the rest, using erase with
// remove_if.
void EraseIf(std::vector<CObjectBase*>& list, bool (*pred)(const CObjectBase*))
{
    list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

// Every registration and Added check this first, so m_lists is never indexed outside
// kKindFirst..kKindLast.
bool KindInRange(int kind) { return kind >= kKindFirst && kind <= kKindLast; }

// The kinds that live in a parent's set, and the kinds that link to resources, series or calendars.
constexpr int kChildKinds[] = {wqv2_data::kKindCalendarException, wqv2_data::kKindRecurrence, wqv2_data::kKindTask};
constexpr int kLinkingKinds[] = {wqv2_data::kKindResource, wqv2_data::kKindTask, wqv2_data::kKindFilter};

} // namespace

CTransaction::CTransaction() = default;

CTransaction::~CTransaction() = default;

// Does no range check, so callers pass only loop kinds or kinds already checked.
CTransaction::KindLists& CTransaction::Lists(int kind) { return m_lists[static_cast<size_t>(kind)]; }

// An out-of-range kind yields a shared empty list instead of an index into m_lists. The XML reader
// uses this to find series added earlier in the same load.
const std::vector<CObjectBase*>& CTransaction::Added(int kind) const
{
    static const std::vector<CObjectBase*> none;
    return KindInRange(kind) ? m_lists[static_cast<size_t>(kind)].added : none;
}

// Fails without touching an open transaction. An undo step is made only for a non-empty name when
// an undo store exists; otherwise the commit is not undoable and HandOverStep clears the history.
// The serial grows on every Begin and is passed to containers in NoteModified.
int CTransaction::Begin(const wchar_t* name)
{
    if (m_open)
        return wqv2_data::kErrTransaction;
    std::unique_ptr<CUndoInfo> step;
    if (name && *name && lib::UndoStore())
        step = std::make_unique<CUndoInfo>(name);
    ResetLists();
    m_step = std::move(step);
    m_open = true;
    m_idsFixed = false;
    ++m_serial;
    m_rolledBack = false;
    m_undoReplay = false;
    m_redoReplay = false;
    m_commitMarksSaved = false;
    m_changeBits = 0;
    return 0;
}

// Leaves m_open as it is and only switches the current transaction to replay. Any step made by
// Begin is replaced, and with no undo store m_step stays null.
void CTransaction::BeginReplay(const wchar_t* name, bool undo)
{
    m_undoReplay = undo;
    m_redoReplay = !undo;
    m_step.reset();
    if (lib::UndoStore())
        m_step = std::make_unique<CUndoInfo>(name);
}

int CTransaction::RegisterAdded(CObjectBase* item)
{
    if (!m_open || !item || !KindInRange(item->Kind()))
        return wqv2_data::kErrTransaction;
    // A second registration succeeds and does nothing, so the item's flag keeps it to at most one
    // entry per list.
    if (item->IsAddedRegistered())
        return 0;
    Lists(item->Kind()).added.push_back(item);
    item->SetAddedRegistered(true);
    return 0;
}

int CTransaction::RegisterModified(CObjectBase* item)
{
    if (!m_open || !item || !KindInRange(item->Kind()))
        return wqv2_data::kErrTransaction;
    if (item->IsModifiedRegistered())
        return 0;
    // The container first: an Add under the ID the item holds then finds it taken.
    if (CContBase* owner = item->OwnerContainer())
        owner->NoteModified(item, m_serial);
    Lists(item->Kind()).modified.push_back(item);
    item->SetModifiedRegistered(true);
    return 0;
}

int CTransaction::RegisterDeleted(CObjectBase* item)
{
    if (!m_open || !item || !KindInRange(item->Kind()))
        return wqv2_data::kErrTransaction;
    if (item->IsDeletedRegistered())
        return 0;
    Lists(item->Kind()).deleted.push_back(item);
    item->SetDeletedRegistered(true);
    return 0;
}

// Runs three passes in order. First, an added child of a deleted parent is deleted too, and an
// added child whose parent is neither in the project nor added fails. Second, surviving items drop
// their links to deleted resources, series and calendars. Third, any surviving added or modified
// linking item still pointing outside the project fails with kErrInvalid.
int CTransaction::SettleDeletions()
{
    for (const int kind : kChildKinds) {
        // MarkDeleted adds to no added list; the index stays valid all the same.
        const std::vector<CObjectBase*>& added = Lists(kind).added;
        for (size_t i = 0; i < added.size(); ++i) {
            CObjectBase* item = added[i];
            // Items already deleted and items with no parent need no settling.
            const CObjectBase* parent = item->IsDeletedRegistered() ? nullptr : item->ParentItem();
            if (!parent)
                continue;
            if (parent->IsDeletedRegistered()) {
                const int status = item->MarkDeleted();
                if (status != 0)
                    return status;
            } else if (!parent->IsInProjectOrAdded()) {
                return wqv2_data::kErrInvalid;
            }
        }
    }
    std::unordered_set<const CObjectBase*> leaving;
    for (const int kind : {wqv2_data::kKindResource, wqv2_data::kKindRecurrence, wqv2_data::kKindCalendar})
        leaving.insert(Lists(kind).deleted.begin(), Lists(kind).deleted.end());
    // A deleted item keeps its links: undoing its deletion brings it back as it was.
    if (!leaving.empty())
        DropLinksTo(leaving, false);
    for (const int kind : kLinkingKinds) {
        for (const auto* list : {&Lists(kind).added, &Lists(kind).modified}) {
            for (const CObjectBase* item : *list) {
                if (!item->IsDeletedRegistered() && item->LinksOutsideProject())
                    return wqv2_data::kErrInvalid;
            }
        }
    }
    return 0;
}

// With alsoDeleted false, items registered as deleted keep their links.
void CTransaction::DropLinksTo(const std::unordered_set<const CObjectBase*>& leaving, bool alsoDeleted)
{
    for (const int kind : kLinkingKinds) {
        for (const auto* list : {&Lists(kind).added, &Lists(kind).modified}) {
            for (CObjectBase* item : *list) {
                if (alsoDeleted || !item->IsDeletedRegistered())
                    item->DropLinksTo(leaving);
            }
        }
    }
}

// Only children added in this transaction are found and destroyed here; the leaving item itself is
// not destroyed. All list purging and flag clearing happens only when at least one such child
// exists.
void CTransaction::ForgetNeverAdded(CObjectBase* leaving)
{
    if (!m_open)
        return;
    std::unordered_set<const CObjectBase*> gone{leaving};
    std::vector<CObjectBase*> children;
    for (const int kind : kChildKinds) {
        for (CObjectBase* item : Lists(kind).added) {
            if (item->ParentItem() == leaving) {
                gone.insert(item);
                children.push_back(item);
            }
        }
    }
    // Gone for good: no item keeps a link to it, a deleted one neither.
    DropLinksTo(gone, true);
    if (children.empty())
        return;
    for (KindLists& lists : m_lists) {
        for (auto* list : {&lists.added, &lists.modified, &lists.deleted})
            list->erase(std::remove_if(list->begin(), list->end(), [&](const CObjectBase* item) { return gone.count(item) != 0; }),
                        list->end());
    }
    // Flags are cleared before destruction so that no registration state is left behind on the
    // destroyed child.
    for (CObjectBase* child : children) {
        child->SetAddedRegistered(false);
        child->SetModifiedRegistered(false);
        child->SetDeletedRegistered(false);
        DestroyItem(child);
    }
}

// A closed or rolled-back transaction returns kErrRolledBack. Deletions are settled first, so
// cascaded deletes and dropped links are in place before each item's own Validate runs.
int CTransaction::Validate()
{
    if (m_rolledBack || !m_open)
        return wqv2_data::kErrRolledBack;
    const int settled = SettleDeletions();
    if (settled != 0)
        return settled;
    for (int kind = kKindFirst; kind <= kKindLast; ++kind) {
        // Copies: validation must not see the lists change under it. An item added and deleted
        // again leaves nothing to test.
        const std::vector<CObjectBase*> added = Lists(kind).added;
        for (CObjectBase* item : added) {
            const int status = item->IsDeletedRegistered() ? 0 : item->Validate();
            if (status != 0)
                return status;
        }
        const std::vector<CObjectBase*> modified = Lists(kind).modified;
        for (CObjectBase* item : modified) {
            const int status = item->Validate();
            if (status != 0)
                return status;
        }
    }
    // An ID set by hand after Add, or on a modified item, passed no test yet. A load's items
    // were tested against each other as they were read.
    if (IsLoad())
        return 0;
    // Each container the edit touches, with the items it adds to it or changes in it.
    std::vector<std::pair<CContBase*, std::vector<const CObjectBase*>>> owners;
    // Maps each container to its position in owners, so each container is checked once with all
    // its edited items, in the order first seen.
    std::unordered_map<const CContBase*, size_t> index;
    const auto take = [&](const CObjectBase* item) {
        CContBase* owner = item->OwnerContainer();
        if (!owner)
            return;
        const auto [at, isNew] = index.emplace(owner, owners.size());
        if (isNew)
            owners.emplace_back(owner, std::vector<const CObjectBase*>());
        owners[at->second].second.push_back(item);
    };
    for (int kind = kKindFirst; kind <= kKindLast; ++kind) {
        for (const CObjectBase* item : Lists(kind).added)
            take(item);
        for (const CObjectBase* item : Lists(kind).modified) {
            // A modified item outside any container, such as a template, has no container IDs to
            // check.
            if (item->IsInContainer())
                take(item);
        }
    }
    for (const auto& [owner, edited] : owners) {
        const int status = owner->CheckCommitIds(edited);
        if (status != 0)
            return status;
    }
    return 0;
}

// Asks each container to reserve room for as many items as this transaction adds to it.
void CTransaction::MakeRoom()
{
    std::unordered_map<CContBase*, size_t> room;
    for (int kind = kKindFirst; kind <= kKindLast; ++kind) {
        for (const CObjectBase* item : Lists(kind).added) {
            if (CContBase* owner = item->OwnerContainer())
                ++room[owner];
        }
    }
    for (const auto& [owner, count] : room)
        owner->ReserveMore(count);
}

// Returns the change bits of the committed kinds, or 0 when nothing is open or the transaction was
// rolled back. Deleted items leave the modified list first, the undo step is sized next, then
// added items are inserted and modified ones committed. After that, deleted items are removed in
// reverse kind order, containers refresh, and the step is handed over.
unsigned int CTransaction::End(const std::vector<CContBase*>& containers)
{
    if (!m_open || m_rolledBack)
        return 0;

    size_t modifiedCount = 0;
    size_t addedCount = 0;
    size_t deletedCount = 0;
    for (int kind = kKindFirst; kind <= kKindLast; ++kind) {
        KindLists& lists = Lists(kind);
        if (!lists.added.empty() || !lists.modified.empty() || !lists.deleted.empty())
            m_changeBits |= wqv2_data::ChangeBit(kind);
        // A deleted item commits only its deletion. It leaves the modified list with its flag
        // cleared (or a later edit after an undo would go unrecorded), and with its state from
        // before this edit, which is what undoing the deletion must bring back.
        for (CObjectBase* item : lists.modified) {
            if (item->IsDeletedRegistered()) {
                item->SetModifiedRegistered(false);
                item->RestoreFromSnapshot();
            }
        }
        EraseIf(lists.modified, [](const CObjectBase* item) { return item->IsDeletedRegistered(); });
        modifiedCount += lists.modified.size();
        addedCount += lists.added.size();
        deletedCount += lists.deleted.size();
    }
    if (m_step)
        m_step->Reserve(modifiedCount, addedCount, deletedCount);

    CUndoInfo* step = m_step.get();
    for (int kind = kKindFirst; kind <= kKindLast; ++kind) {
        KindLists& lists = Lists(kind);
        for (CObjectBase* item : lists.added) {
            // The added flag is cleared as each item enters its owner, since after this point it
            // is a normal member.
            item->SetAddedRegistered(false);
            item->InsertIntoOwner(step);
        }
        for (CObjectBase* item : lists.modified) {
            item->CommitModified(step);
            if (CContBase* owner = item->OwnerContainer())
                owner->HeldIdSettled(item);
        }
    }
    // Exceptions leave before calendars, tasks before resources.
    for (int kind = kKindLast; kind >= kKindFirst; --kind) {
        for (CObjectBase* item : Lists(kind).deleted)
            item->RemoveFromOwner(step);
    }

    const unsigned int bits = m_changeBits;
    if (bits != 0) {
        for (CContBase* container : containers)
            container->Refresh();
    }

    const bool hadStep = m_step != nullptr;
    HandOverStep();

    m_modified = true;
    // A commit with no step cannot be undone back to the saved state. The distance is therefore no
    // longer trusted, and the document stays modified until ClearSavedState.
    if (!hadStep)
        m_distanceValid = false;
    if (m_distanceValid) {
        // Counts commits away from the saved state. After a save, two edits give 2, and two undo
        // replays bring it back to 0, which marks the document unmodified again.
        m_savedDistance += m_undoReplay ? -1 : 1;
        if (m_savedDistance == 0)
            m_modified = false;
    }
    if (m_commitMarksSaved)
        ClearSavedState();

    // Modified flags stay set through commit and hand-over and are cleared only here, before
    // ResetLists empties the lists.
    for (int kind = kKindFirst; kind <= kKindLast; ++kind) {
        for (CObjectBase* item : Lists(kind).modified)
            item->SetModifiedRegistered(false);
    }
    ResetLists();
    m_open = false;
    m_rolledBack = false;
    m_undoReplay = false;
    m_redoReplay = false;
    m_commitMarksSaved = false;
    return bits;
}

// The step is released before the push. A store that takes the record keeps the step; otherwise it
// is deleted here, so it is never leaked. An undo replay pushes onto the redo stack, and the
// second PushUndo argument is false only during a redo replay.
void CTransaction::HandOverStep()
{
    wqv2_undo::CUndoManager* store = lib::UndoStore();
    if (!m_step) {
        // An edit that cannot be undone discards the undo history.
        if (store)
            store->Clear();
        return;
    }
    m_step->SetChangeBits(m_changeBits);
    wqv2_undo::UndoRecord record{};
    m_step->FillRecord(record);
    CUndoInfo* step = m_step.release();
    bool taken = false;
    if (store)
        taken = m_undoReplay ? store->PushRedo(&record) : store->PushUndo(&record, !m_redoReplay);
    // A store that did not take the record will never release it.
    if (!taken)
        delete step;
}

void CTransaction::Rollback()
{
    // Added items were never inserted: they leave every list first, then are destroyed (unless
    // the step being replayed owns them), so nothing below touches them.
    for (int kind = kKindFirst; kind <= kKindLast; ++kind) {
        KindLists& lists = Lists(kind);
        for (CObjectBase* item : lists.added) {
            item->SetModifiedRegistered(false);
            item->SetDeletedRegistered(false);
        }
        // Added items drop out of the modified and deleted lists, so the restore loop below never
        // touches an item that is about to be destroyed.
        EraseIf(lists.modified, [](const CObjectBase* item) { return item->IsAddedRegistered(); });
        EraseIf(lists.deleted, [](const CObjectBase* item) { return item->IsAddedRegistered(); });
    }
    for (int kind = kKindFirst; kind <= kKindLast; ++kind) {
        KindLists& lists = Lists(kind);
        for (CObjectBase* item : lists.modified) {
            // Brings back the state captured at the first MarkModified.
            item->RestoreFromSnapshot();
            item->SetModifiedRegistered(false);
            if (CContBase* owner = item->OwnerContainer())
                owner->HeldIdSettled(item);
        }
        for (CObjectBase* item : lists.deleted)
            item->SetDeletedRegistered(false);
    }
    // Items recorded as deleted in the step being replayed are owned by that step and must
    // survive.
    std::unordered_set<const CObjectBase*> stepOwned;
    if (m_replaySource)
        stepOwned.insert(m_replaySource->Deleted().begin(), m_replaySource->Deleted().end());
    for (int kind = kKindFirst; kind <= kKindLast; ++kind) {
        for (CObjectBase* item : Lists(kind).added) {
            item->SetAddedRegistered(false);
            if (stepOwned.count(item) == 0)
                DestroyItem(item);
        }
    }
    m_step.reset();
    ResetLists();
    m_open = false;
    m_undoReplay = false;
    m_redoReplay = false;
    m_commitMarksSaved = false;
    // Stays true until the next Begin, so Validate and End refuse this transaction.
    m_rolledBack = true;
}

// Drops from the modified and deleted lists every item now in a container and clears its flags.
// Snapshots are not restored, and added items and items outside containers stay listed.
void CTransaction::ForgetContainedItems()
{
    for (KindLists& lists : m_lists) {
        for (CObjectBase* item : lists.modified) {
            if (item->IsInContainer())
                item->SetModifiedRegistered(false);
        }
        for (CObjectBase* item : lists.deleted) {
            if (item->IsInContainer())
                item->SetDeletedRegistered(false);
        }
        EraseIf(lists.modified, [](const CObjectBase* item) { return item->IsInContainer(); });
        EraseIf(lists.deleted, [](const CObjectBase* item) { return item->IsInContainer(); });
    }
}

// Marks the current state as the saved one, with distance 0 and trusted again.
void CTransaction::ClearSavedState()
{
    m_modified = false;
    m_savedDistance = 0;
    m_distanceValid = true;
}

// Empties the lists only. Item flags are left as they are, so callers clear them first, as End and
// Rollback do.
void CTransaction::ResetLists()
{
    for (KindLists& lists : m_lists) {
        lists.added.clear();
        lists.modified.clear();
        lists.deleted.clear();
    }
}
