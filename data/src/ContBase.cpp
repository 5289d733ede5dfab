// The common container protocol.
#include "ContBase.h"

#include "Library.h"
#include "ObjectBase.h"
#include "Transaction.h"

#include "wqv2_data.h"

#include <algorithm>
#include <climits>

namespace {

// The item holds `id` and keeps it past the commit.
bool Keeps(const CObjectBase* item, int id) { return item->GetId() == id && !item->IsDeletedRegistered(); }

} // namespace

bool CContBase::Reset(int keepMask)
{
    if ((keepMask & 1) || (keepMask & (1 << m_kind)))
        return false;
    Clear();
    return true;
}

int CContBase::AddCommon(CObjectBase* item, int& id)
{
    CTransaction* t = lib::Transaction();
    // An item already in a container or already registered would be inserted twice; one an undo
    // step owns comes back only through the step's replay.
    if (!item || !t || !t->IsOpen() || item->IsInContainer() || item->IsAddedRegistered() || item->IsHeldByStep())
        return wqv2_data::kErrTransaction;
    if (m_addedSerial != t->Serial()) {
        decltype(m_addedIds)().swap(m_addedIds); // the last transaction's, and their room
        m_addedSerial = t->Serial();
    }
    const bool idUsable = id == 0 ? m_nextId < INT_MAX : (IsStorableId(id) && !IsIdTaken(id, *t));
    item->KeepStorable();
    if (!item->IsValid(true) || !idUsable) {
        t->Rollback();
        return wqv2_data::kErrInvalid;
    }
    const int previousId = id;
    const int previousNext = m_nextId;
    if (id == 0)
        id = m_nextId++;
    else if (id >= m_nextId)
        m_nextId = id + 1;
    m_addedIds[id] = item;
    const int status = t->RegisterAdded(item);
    if (status != 0) {
        m_addedIds.erase(id);
        id = previousId;
        m_nextId = previousNext;
    }
    return status;
}

bool CContBase::IsIdTaken(int id, const CTransaction& t)
{
    // Changed in this edit: tested with the ID each holds now, which may lie past the counter.
    if (m_modifiedSerial == t.Serial() && HeldByChanged(id, t))
        return true;
    // Every ID handed out or met so far lies below the counter.
    if (id >= m_nextId)
        return false;
    // An item added in this edit and deleted again, or given another ID since, frees it.
    const auto added = m_addedIds.find(id);
    if (added != m_addedIds.end() && Keeps(added->second, id))
        return true;
    // A load's items replace the ones in the container, which it does not compare with.
    if (t.IsLoad())
        return false;
    if (m_heldStale)
        GatherHeldIds();
    // An item deleted in this edit leaves at its commit: its ID is free for a replacement. One
    // changed in it may have moved off the ID it is held under.
    const auto held = m_heldIds.find(id);
    return held != m_heldIds.end() && Keeps(held->second, id);
}

bool CContBase::HeldByChanged(int id, const CTransaction& t)
{
    if (!t.IdsFixed()) {
        return std::any_of(m_modifiedItems.begin(), m_modifiedItems.end(),
                           [id](const CObjectBase* item) { return item->IsModifiedRegistered() && Keeps(item, id); });
    }
    // No item is registered as changed within a round: one gathering serves all of it.
    if (m_modifiedIdsRound != t.FixedRound()) {
        m_modifiedIds.clear();
        for (const CObjectBase* item : m_modifiedItems) {
            if (item->IsModifiedRegistered() && !item->IsDeletedRegistered())
                m_modifiedIds.insert(item->GetId());
        }
        m_modifiedIdsRound = t.FixedRound();
    }
    return m_modifiedIds.count(id) != 0;
}

void CContBase::NoteModified(CObjectBase* item, unsigned serial)
{
    if (m_modifiedSerial != serial) {
        m_modifiedItems.clear();
        m_modifiedSerial = serial;
    }
    m_modifiedItems.push_back(item);
}

int CContBase::CheckCommitIds(const std::vector<const CObjectBase*>& edited)
{
    if (m_heldStale)
        GatherHeldIds();
    MakeIdRoom(edited.size());
    std::unordered_set<int> ids;
    int highest = 0;
    for (const CObjectBase* item : edited) {
        if (item->IsDeletedRegistered())
            continue;
        const int id = item->GetId();
        if (!IsStorableId(id) || !ids.insert(id).second)
            return wqv2_data::kErrInvalid;
        // A changed item that still holds it is among `edited`.
        const auto held = m_heldIds.find(id);
        if (held != m_heldIds.end() && held->second != item && Keeps(held->second, id))
            return wqv2_data::kErrInvalid;
        highest = std::max(highest, id);
    }
    if (highest >= m_nextId)
        m_nextId = highest + 1;
    return 0;
}

void CContBase::GatherHeldIds()
{
    std::vector<CObjectBase*> items;
    CollectItems(items);
    m_heldIds.clear();
    m_heldIds.reserve(items.size());
    for (CObjectBase* item : items) {
        // A changed item's ID may still move: it is mapped at its commit or rollback.
        const int id = item->GetId();
        const bool mapped = !item->IsModifiedRegistered() && IsStorableId(id) && m_heldIds.emplace(id, item).second;
        item->SetHeldKey(mapped ? id : 0);
    }
    m_heldStale = false;
}

void CContBase::MakeIdRoom(size_t count)
{
    // Nodes for new keys (0 is never held), and buckets enough that no insertion rehashes.
    m_spareNodes.reserve(count);
    while (m_spareNodes.size() < count)
        m_spareNodes.push_back(m_heldIds.extract(m_heldIds.emplace(0, nullptr).first));
    const size_t ids = m_heldIds.size() + count;
    if (static_cast<double>(ids) > static_cast<double>(m_heldIds.bucket_count()) * m_heldIds.max_load_factor())
        m_heldIds.reserve(ids);
}

void CContBase::MapHeld(CObjectBase* item)
{
    const int id = item->GetId();
    item->SetHeldKey(0);
    if (m_heldStale || !IsStorableId(id))
        return;
    const auto held = m_heldIds.find(id);
    if (held == m_heldIds.end()) {
        if (m_spareNodes.empty()) {
            m_heldStale = true;
            return;
        }
        HeldIds::node_type node = std::move(m_spareNodes.back());
        m_spareNodes.pop_back();
        node.key() = id;
        node.mapped() = item;
        m_heldIds.insert(std::move(node));
    } else if (held->second != item) {
        held->second->SetHeldKey(0);
        held->second = item;
    }
    item->SetHeldKey(id);
}

void CContBase::UnmapHeld(CObjectBase* item)
{
    const int key = item->HeldKey();
    item->SetHeldKey(0);
    if (m_heldStale || key == 0)
        return;
    const auto held = m_heldIds.find(key);
    if (held == m_heldIds.end() || held->second != item)
        return;
    // Kept where there is room: a re-sorted item takes its node back at once.
    if (m_spareNodes.size() < m_spareNodes.capacity())
        m_spareNodes.push_back(m_heldIds.extract(held));
    else
        m_heldIds.erase(held);
}

void CContBase::HeldIdSettled(CObjectBase* item)
{
    if (m_heldStale || !item->IsInContainer() || item->HeldKey() == item->GetId())
        return;
    UnmapHeld(item);
    MapHeld(item);
}

void CContBase::HeldItemInserted(CObjectBase* item)
{
    // An item added and deleted again in one edit passes through at its commit: it takes no ID.
    if (item->IsDeletedRegistered())
        item->SetHeldKey(0);
    else
        MapHeld(item);
}

void CContBase::HeldItemsCleared()
{
    m_heldIds.clear();
    m_heldStale = true;
    m_modifiedItems.clear();
}
