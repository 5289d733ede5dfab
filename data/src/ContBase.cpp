// The common container protocol.
#include "ContBase.h"

#include "Library.h"
#include "ObjectBase.h"
#include "Transaction.h"

#include "wqv2_data.h"

#include <algorithm>
#include <climits>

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
    // An item already in a container or already registered would be inserted twice.
    if (!item || !t || !t->IsOpen() || item->IsInContainer() || item->IsAddedRegistered())
        return wqv2_data::kErrTransaction;
    if (m_addedSerial != t->Serial()) {
        std::unordered_set<int>().swap(m_addedIds); // the last transaction's, and their room
        m_addedSerial = t->Serial();
    }
    const bool idUsable = id == 0 ? m_nextId < INT_MAX : (id > 0 && id < INT_MAX && !IsIdTaken(id, *t));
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
    m_addedIds.insert(id);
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
    // Every ID handed out or met so far lies below the counter.
    if (id >= m_nextId)
        return false;
    if (m_addedIds.count(id) != 0)
        return true;
    // A load's items replace the ones in the container, which it does not compare with.
    if (t.IsLoad())
        return false;
    if (m_heldStale) {
        std::vector<const CObjectBase*> items;
        CollectItems(items);
        m_heldIds.clear();
        for (const CObjectBase* item : items)
            m_heldIds.emplace(item->GetId(), item);
        m_heldStale = false;
    }
    // An item deleted in this edit leaves at its commit: its ID is free for a replacement.
    const auto held = m_heldIds.find(id);
    return held != m_heldIds.end() && !held->second->IsDeletedRegistered();
}

int CContBase::CheckCommitIds(const std::vector<const CObjectBase*>& added)
{
    std::vector<const CObjectBase*> items;
    CollectItems(items);
    std::unordered_set<int> ids;
    ids.reserve(items.size());
    int highest = 0;
    const auto take = [&](const CObjectBase* item) {
        const int id = item->GetId();
        if (id <= 0 || id == INT_MAX || !ids.insert(id).second)
            return false;
        highest = std::max(highest, id);
        return true;
    };
    for (const CObjectBase* item : items) {
        if (!item->IsDeletedRegistered() && !take(item))
            return wqv2_data::kErrInvalid;
    }
    for (const CObjectBase* item : added) {
        if (!take(item))
            return wqv2_data::kErrInvalid;
    }
    if (highest >= m_nextId)
        m_nextId = highest + 1;
    return 0;
}
