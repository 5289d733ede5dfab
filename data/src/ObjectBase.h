#pragma once
// CObjectBase: the internal side of every data item (beside its public interface). It carries the
// item's kind and its registration in the open transaction, and the hooks the transaction calls
// at commit and rollback. Items are created and destroyed only by the library.

#include <string>
#include <unordered_set>
#include <vector>

class CContBase;
class CUndoInfo;
class CXmlParser;
class CXmlElement;

class CObjectBase {
public:
    explicit CObjectBase(int kind) : m_kind(kind) {}
    CObjectBase(const CObjectBase&) = delete;
    CObjectBase& operator=(const CObjectBase&) = delete;
    virtual ~CObjectBase() = default;

    int Kind() const { return m_kind; }
    bool IsAddedRegistered() const { return m_addedRegistered; }
    bool IsModifiedRegistered() const { return m_modifiedRegistered; }
    bool IsDeletedRegistered() const { return m_deletedRegistered; }
    void SetAddedRegistered(bool on) { m_addedRegistered = on; }
    void SetModifiedRegistered(bool on) { m_modifiedRegistered = on; }
    void SetDeletedRegistered(bool on) { m_deletedRegistered = on; }
    // The item is in its container (kept by the containers as they insert and remove it).
    bool IsInContainer() const { return m_inContainer; }
    void SetInContainer(bool on) { m_inContainer = on; }
    // Taken out of the project by a committed deletion, the undo step that keeps it owns it until
    // it is released or its replay puts the item back: no edit may reach it meanwhile (a caller's
    // pointer may outlive the deletion).
    bool IsHeldByStep() const { return m_heldByStep; }
    void SetHeldByStep(bool on) { m_heldByStep = on; }
    // For a before-image kept in an undo step: the live item it stands for.
    CObjectBase* GetOriginal() const { return m_liveItem; }
    void SetOriginal(CObjectBase* live) { m_liveItem = live; }
    // The ID under which its container's map of held IDs has it (0: none); the container keeps it.
    int HeldKey() const { return m_heldKey; }
    void SetHeldKey(int key) { m_heldKey = key; }

    // Refresh after a load and after every commit that changed something (empties caches).
    virtual void OnOpen() {}
    // Rollback of a modified item: the snapshot taken by MarkModified is copied back.
    virtual void RestoreFromSnapshot() {}
    // Commit of an added item: into its container; recorded in `step` when there is one.
    virtual void InsertIntoOwner(CUndoInfo* step) = 0;
    // The container InsertIntoOwner puts the item into; null for an item that has none.
    virtual CContBase* OwnerContainer() const { return nullptr; }
    // The item whose set holds this one (a task's or series' resource, an exception's calendar);
    // null for the items of the root's lists and for stand-alone items.
    virtual CObjectBase* ParentItem() const { return nullptr; }
    // Drops the item's links to any of `leaving` (items that leave the project at the commit, or
    // are destroyed before it). Compares addresses only: a link is never followed.
    virtual void DropLinksTo(const std::unordered_set<const CObjectBase*>& /*leaving*/) {}
    // The item links to an item that is neither in the project nor added in the open edit: no
    // file would keep the link, and the other item may be destroyed at any time.
    virtual bool LinksOutsideProject() const { return false; }
    // In its container, or taken into it at the commit.
    bool IsInProjectOrAdded() const { return m_inContainer || m_addedRegistered; }
    // Commit of a modified item: a before-image into `step`; re-sorted in its container.
    virtual void CommitModified(CUndoInfo* /*step*/) {}
    // Commit of a deleted item: out of its container; `step` takes it, or it is destroyed.
    virtual void RemoveFromOwner(CUndoInfo* step) = 0;

    // Project document and older text format. The document layer overrides these per kind;
    // an item kind without its own reading refuses.
    virtual void WriteXml(CXmlParser* /*parser*/, CXmlElement* /*parent*/) {}
    virtual int ReadXml(CXmlParser* /*parser*/, CXmlElement* /*element*/);
    virtual int ImportCsv(const std::vector<std::wstring>& fields);
    // An item that reads a whole section of the older format by itself (the project settings)
    // reads it from the decoded file text; other kinds have none and accept.
    virtual int ImportLegacySection(const wchar_t* /*text*/) { return 0; }

    // Brings values that the file keeps narrower than the item (colours) to what it keeps,
    // before every validity test: the item then holds what a save writes.
    virtual void KeepStorable() {}
    virtual bool IsValid(bool /*adding*/) { return true; }
    int Validate()
    {
        KeepStorable();
        return IsValid(false) ? 0 : 2;
    }

    // Snapshot and register as modified; kinds that cannot change in place refuse with 1.
    virtual int MarkModified() { return 1; }
    virtual int MarkDeleted() = 0;
    // Re-adds the item through its container (undo of a deletion).
    virtual int AddToOwner() = 0;
    // Copies every field of another item of the same kind, ID included.
    virtual void CopyWithId(const CObjectBase* other) = 0;

    // ID 0 marks an item never added to a container.
    virtual int GetId() const = 0;
    // No container holds the item or takes it at the commit. The ID alone does not say so: an
    // added or held item's ID can be set back to 0 by hand.
    bool IsNeverAdded() const { return GetId() == 0 && !m_addedRegistered && !m_inContainer && !m_heldByStep; }
    // True for an item read from a file whose ID text was no number at all: it takes the next
    // free ID when added (a numbered ID that is not positive stays an error).
    virtual bool TakesNextFreeId() const { return false; }

protected:
    // The common start of MarkModified: 0 when already registered; 1 outside a transaction.
    // Otherwise `takeSnapshot` runs and the item is registered.
    template <class F>
    int RegisterModified(F&& takeSnapshot);
    // The common start of MarkDeleted for items without a cascade.
    int RegisterDeletedOrDestroy();
    // MarkDeleted of a never added parent or link target (resource, series, calendar): what the
    // open edit added to its sets goes with it, and the edit's links to them are dropped.
    int DestroyNeverAddedWithItsOwn();

private:
    int PrepareModify();
    int FinishModify();

    int m_kind;
    bool m_addedRegistered : 1 = false;
    bool m_modifiedRegistered : 1 = false;
    bool m_deletedRegistered : 1 = false;
    bool m_inContainer : 1 = false;
    bool m_heldByStep : 1 = false;
    int m_heldKey = 0;
    CObjectBase* m_liveItem = nullptr; // not owned: the live item of a before-image
};

// Destroys an item (null is fine).
inline void DestroyItem(CObjectBase* item) { delete item; }

// Commit of a deleted item, once it is out of its container: the undo step of a named edit
// keeps it, an unnamed edit destroys it.
void KeepOrDestroyDeleted(CObjectBase* item, CUndoInfo* step);

// Commit of a modified item: the undo step of a named edit keeps a copy of the state before the
// edit (the snapshot), standing for the live item.
template <class Item>
void RecordBeforeImage(Item* live, const Item* snapshot, CUndoInfo* step);

template <class F>
int CObjectBase::RegisterModified(F&& takeSnapshot)
{
    const int prepared = PrepareModify();
    if (prepared != -1)
        return prepared;
    takeSnapshot();
    return FinishModify();
}
