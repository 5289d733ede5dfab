#pragma once
// CTransaction: the one edit transaction of the process. Items register themselves as added,
// modified or deleted while it is open; the commit validates, applies the registrations to the
// containers in kind order and hands a named edit's undo step to the undo-record store; the
// rollback restores the state before Begin.

#include <array>
#include <memory>
#include <unordered_set>
#include <vector>

class CObjectBase;
class CContBase;
class CUndoInfo;

class CTransaction {
public:
    CTransaction();
    ~CTransaction();
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    // 1 when already open (the caller rolls back); else opens, with an undo step for a non-empty
    // name when an undo store exists.
    int Begin(const wchar_t* name);
    // Turns the open transaction into the replay of an undo (or redo) step named `name`.
    void BeginReplay(const wchar_t* name, bool undo);
    // During a replay: the items `step` owns, re-added by the replay, stay the step's if the
    // replay rolls back (they must not be destroyed by the rollback).
    void SetReplaySource(CUndoInfo* step) { m_replaySource = step; }

    bool IsOpen() const { return m_open; }
    // While on, no item's ID changes but through an Add (a replay re-adding what its step took
    // away runs no caller code between its Adds): what containers learn of their changed items'
    // IDs holds until it is turned off. Each turn on is a new round.
    void FixIds(bool on)
    {
        m_idsFixed = on;
        m_fixedRound += on ? 1 : 0;
    }
    bool IdsFixed() const { return m_idsFixed; }
    unsigned FixedRound() const { return m_fixedRound; }
    // Tells one transaction from the next (containers keep what they learnt within one).
    unsigned Serial() const { return m_serial; }
    // A load marks its transaction with the loaded bit: its items join containers that still
    // hold the outgoing project.
    bool IsLoad() const { return (m_changeBits & 1u) != 0; }
    bool IsRolledBack() const { return m_rolledBack; }

    // Registration (0, or 1 outside an open transaction).
    int RegisterAdded(CObjectBase* item);
    int RegisterModified(CObjectBase* item);
    int RegisterDeleted(CObjectBase* item);

    // Items added so far under `kind` (loaders look up items read earlier in the same load).
    const std::vector<CObjectBase*>& Added(int kind) const;
    // Before `leaving`, an item never added, is destroyed: the items added to its sets in this
    // edit leave every list and are destroyed, and links to it or to them from the edit's added
    // and changed items are dropped, so that nothing the commit reaches refers to them.
    void ForgetNeverAdded(CObjectBase* leaving);

    // First step of a commit: 3 after a rollback, else the first failing Validate of an added
    // or modified item (an added one may have been changed after its Add).
    int Validate();
    // Before End: room in every container for the items it will take, so that putting them in
    // allocates nothing. Throws std::bad_alloc when the room cannot be made.
    void MakeRoom();
    // Second step: applies everything, hands over the undo step, returns the change bits.
    unsigned int End(const std::vector<CContBase*>& containers);
    void Rollback();
    // Before a load empties the containers: the items in them (the outgoing project's, which an
    // item of the load may have replaced) leave the modified and deleted lists, so that the
    // commit does not reach them once they are destroyed.
    void ForgetContainedItems();

    void AddChangeBits(unsigned int bits) { m_changeBits |= bits; }
    bool IsModified() const { return m_modified; }
    void ClearSavedState();
    void SetCommitMarksSaved() { m_commitMarksSaved = true; }

private:
    struct KindLists {
        std::vector<CObjectBase*> added;
        std::vector<CObjectBase*> modified;
        std::vector<CObjectBase*> deleted;
    };

    KindLists& Lists(int kind);
    // The first step of Validate: a parent deleted in the edit takes along the children the edit
    // gave it, and links to deleted items from items the edit adds or changes are dropped. 2 for a
    // child added to a parent, or a link from an added or changed item to an item, that is no
    // part of the project and is not added in the edit.
    int SettleDeletions();
    // Drops the links of the edit's added and changed items (those deleted too when `alsoDeleted`)
    // of the kinds that link to resources, series or calendars.
    void DropLinksTo(const std::unordered_set<const CObjectBase*>& leaving, bool alsoDeleted);
    void HandOverStep();
    void ResetLists();

    std::array<KindLists, 9> m_lists; // index = kind 1..8; registration order
    std::unique_ptr<CUndoInfo> m_step;
    CUndoInfo* m_replaySource = nullptr; // not owned: the step being replayed
    bool m_open = false;
    bool m_idsFixed = false;
    unsigned m_fixedRound = 0;
    unsigned m_serial = 0;
    bool m_rolledBack = false;
    unsigned int m_changeBits = 0;
    bool m_undoReplay = false;
    bool m_redoReplay = false;
    bool m_modified = false;
    int m_savedDistance = 0;
    bool m_distanceValid = true;
    bool m_commitMarksSaved = false;
};
