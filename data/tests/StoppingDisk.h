#pragma once
// The disk as QV2D.dll sees it, for the save tests: the library's own imports of the calls that
// make, change, flush, rename and close files lead to stand-ins while this lives, each call that
// changes a file a step. The process can be made to stop at a step: that call (a write may get
// half its bytes out first) and every later one change nothing, as after the process's end.
// Writes can fail once or from one on, flushes and renames can fail, a folder can take no new
// file, and the calls on files are logged in their order.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {
class CImportPatch;
}

namespace qv2dtest {

class CStoppingDisk {
public:
    // One call of the library on a file, in the order made. kRefused: a create that made or
    // opened nothing (the name taken, a closed folder).
    struct Call {
        enum Kind { kCreate, kRefused, kFlush, kClose, kRename } kind;
        HANDLE handle;
        std::wstring path; // a create's path, a rename's new name
        DWORD access;      // a create's
        DWORD disposition; // a create's
    };

    CStoppingDisk();
    ~CStoppingDisk();
    CStoppingDisk(const CStoppingDisk&) = delete;
    CStoppingDisk& operator=(const CStoppingDisk&) = delete;

    // The library writes, flushes, cuts and makes files through the stand-ins (a rename or a
    // delete only where it imports them).
    bool Active() const;
    // Counting from none again, nothing stops or fails; a closed folder stays closed.
    void Reset();
    void StopAt(int step, bool halfWrite);
    // The `n`th write fails having written half its bytes; with `persisting`, every later write
    // fails too, writing nothing (a volume that stays full, one that wants room to overwrite).
    void FailWrites(int n, bool persisting);
    // Every flush fails (a volume that cannot make what it holds last).
    void FailFlushes();
    // Every rename fails with `error` (ERROR_DISK_FULL: a volume that wants room to rename).
    void FailRenames(DWORD error);
    // No new file can be made in `folder` (its files only, not its subfolders'), with `error`.
    void CloseFolder(const std::wstring& folder, DWORD error = ERROR_ACCESS_DENIED);
    // Called right after each rename that went through (by handle or by path).
    void AfterRename(std::function<void()> then);

    int Steps() const;
    int Writes() const;
    const std::vector<int>& WriteSteps() const;
    const std::vector<Call>& Calls() const;

private:
    template <class Function>
    void Patch(const char* name, Function* replacement);

    std::vector<std::unique_ptr<qvtest::CImportPatch>> m_patches;
};

} // namespace qv2dtest
