#pragma once
// CContBase: the internal side of every container of data items: its item kind, its ID counter,
// the refresh, clear and reset passes, the document hooks, and the common add protocol.

#include <algorithm>
#include <string>

#include <climits>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CObjectBase;
class CTextWriter;
class CTransaction;
class CXmlParser;
class CXmlElement;

class CContBase {
public:
    explicit CContBase(int kind) : m_kind(kind) {}
    CContBase(const CContBase&) = delete;
    CContBase& operator=(const CContBase&) = delete;
    virtual ~CContBase() = default;

    int Kind() const { return m_kind; }

    virtual void Refresh() = 0; // OnOpen of every item
    virtual void Clear() = 0;   // destroys every item; the room made for them stays
    // Room for `count` items more than it holds, so that inserting them allocates nothing.
    virtual void ReserveMore(size_t count) = 0;
    // Clears unless bit 0 or the bit of the kind is set in keepMask; true when it cleared.
    virtual bool Reset(int keepMask);

    // Document hooks: a new item of the kind (not added), the add protocol for it, the element
    // names and the older format's section (string id, 0 for none).
    virtual CObjectBase* CreateNewItem() = 0;
    virtual int AddItem(CObjectBase* item) = 0;
    virtual const wchar_t* XmlItemName() const = 0;
    virtual const wchar_t* XmlCollectionName() const = 0;
    virtual int LegacySectionId() const { return 0; }
    // Writes the collection element into `parent`, with one item element per item in container
    // order, each filled by the item's own WriteXml (the set and vector templates walk them).
    virtual void WriteXml(CXmlParser* /*parser*/, CXmlElement* /*parent*/) {}
    // The same collection element written straight to `out` at `depth` tabs: each item is built
    // in `scratch` on its own and written before the next, so no whole document tree is held.
    virtual void WriteXml(CXmlParser& /*scratch*/, CTextWriter& /*out*/, size_t /*depth*/) {}
    // Reads the collection element found in `parent` (none: nothing to read, 0): for each child
    // named XmlItemName, a new item reads itself (ReadXml) and is added (AddItem). An ID that is
    // not positive, or INT_MAX, gives 8; an ID met twice in the collection gives 2. The first
    // failure ends the reading; the load that runs it rolls back.
    virtual int ReadXml(CXmlParser* parser, CXmlElement* parent);
    // Reads the container's section (LegacySectionId) of an older-format text: every row with
    // a field makes a new item that fills itself (ImportCsv) and is added. A kind without a
    // section reports 1.
    virtual int ImportLegacy(const wchar_t* text);

    int NextId() const { return m_nextId; }
    // An ID an item can be held under: 0 marks one never added, and at INT_MAX no further ID
    // would be left to hand out.
    static bool IsStorableId(int id) { return id > 0 && id < INT_MAX; }

    // The commit's test of the IDs the edit gives this container: `edited` holds the items added
    // to it or changed in it (after Add an ID can still be set by hand; those deleted again pass
    // no test). 2 when one is not in 1 to INT_MAX - 1, or is held by another of them or by an item
    // the edit leaves as it was; else 0, the counter raised above them. Either way the room to
    // map them is made first, so that the commit or rollback that follows allocates nothing.
    int CheckCommitIds(const std::vector<const CObjectBase*>& edited);
    // A changed item's commit or rollback: its ID may have moved in place.
    void HeldIdSettled(CObjectBase* item);
    // An item of this container registered as changed in the transaction of `serial`: until that
    // transaction ends, an Add tests the ID it holds at the time of the Add.
    void NoteModified(CObjectBase* item, unsigned serial);

protected:
    // The add of every container: validity (else the open transaction is rolled back and 2),
    // the ID (0 takes the next one; a given one must lie in 1 to INT_MAX - 1, must not be held
    // now by an item of the container that is not deleted in this transaction (a changed one
    // with the ID it holds at this time), nor by one added to it in this transaction and not
    // deleted again, and raises the counter above it), then
    // registration as added. Outside a transaction: 1, nothing changes.
    int AddCommon(CObjectBase* item, int& id);
    // Room in `items` for `count` more, grown by half again at the least: a collection that takes
    // one item an edit must not be copied whole at each commit.
    template <class Items>
    static void GrowFor(Items& items, size_t count)
    {
        const size_t needed = items.size() + count;
        if (needed > items.capacity())
            items.reserve(std::max(needed, items.capacity() + items.capacity() / 2));
    }
    // The items in the container, in its order.
    virtual void CollectItems(std::vector<CObjectBase*>& items) const = 0;
    // Every insertion and removal of an item says so (it allocates nothing: commits must not).
    void HeldItemInserted(CObjectBase* item);
    void HeldItemRemoved(CObjectBase* item) { UnmapHeld(item); }
    void HeldItemsCleared();
    // The collection element, and one item element filled by the item (for WriteXml).
    CXmlElement* BeginXmlCollection(CXmlParser* parser, CXmlElement* parent) const;
    void WriteXmlItem(CXmlParser* parser, CXmlElement* collection, CObjectBase* item) const;
    // The streamed form: the collection's start tag (the whole element when `empty`), each
    // item, the end tag.
    void OpenXmlCollection(CTextWriter& out, size_t depth, bool empty) const;
    void StreamXmlItem(CXmlParser& scratch, CTextWriter& out, size_t depth, CObjectBase* item) const;
    void CloseXmlCollection(CTextWriter& out, size_t depth) const;
    template <class Items>
    void StreamXmlCollection(CXmlParser& scratch, CTextWriter& out, size_t depth, const Items& items) const
    {
        OpenXmlCollection(out, depth, items.empty());
        if (items.empty())
            return;
        for (auto* item : items)
            StreamXmlItem(scratch, out, depth + 1, item);
        CloseXmlCollection(out, depth);
    }

private:
    using HeldIds = std::unordered_map<int, CObjectBase*>;

    bool IsIdTaken(int id, const CTransaction& t);
    // One of the items changed in the open transaction holds `id` now.
    bool HeldByChanged(int id, const CTransaction& t);
    void GatherHeldIds();
    void MakeIdRoom(size_t count);
    // Under its ID, taking the place of another holder (which leaves, or moved off it, at this
    // commit); without room the map is given up and gathered whole at its next use.
    void MapHeld(CObjectBase* item);
    void UnmapHeld(CObjectBase* item);

    int m_kind;
    int m_nextId = 1; // never wraps: at INT_MAX no further ID is handed out
    // The item last added under each ID in the transaction of that serial (the next one starts
    // afresh).
    std::unordered_map<int, const CObjectBase*> m_addedIds;
    unsigned m_addedSerial = 0;
    // The items in the container under the IDs they were committed with (changed items from
    // their commit or rollback on), kept by every insertion and removal.
    HeldIds m_heldIds;
    std::vector<HeldIds::node_type> m_spareNodes; // made beforehand for the commit's insertions
    bool m_heldStale = true;
    // The items of the container changed in the transaction of that serial: their IDs may move at
    // any time before its commit, so the map cannot tell which they hold.
    std::vector<CObjectBase*> m_modifiedItems;
    unsigned m_modifiedSerial = 0;
    // Their IDs, gathered once a round while the transaction's IDs are fixed (a replay's many
    // Adds would otherwise walk them all for each).
    std::unordered_set<int> m_modifiedIds;
    unsigned m_modifiedIdsRound = 0; // rounds count from 1
};

// Reads the items of one collection element one by one, as CContBase::ReadXml does for a whole
// one: the document reader hands each item element over as soon as it is complete.
class CXmlCollectionReader {
public:
    explicit CXmlCollectionReader(CContBase& container) : m_container(container) {}

    // A new item reads `element` and is added: 0, or the status that ends the reading.
    int Item(CXmlParser* parser, CXmlElement* element);

private:
    CContBase& m_container;
    std::unordered_set<int> m_seen; // IDs of this collection so far
};
