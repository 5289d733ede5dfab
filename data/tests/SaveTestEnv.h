#pragma once
// The save tests' fixture: a folder of real files with `target` in it, and a temporary folder of
// the test's own (TMP), so that whatever a save leaves anywhere shows; and what a test asks of a
// saved file: its identity, what others may do with it, the project it holds.

#include "FileTestEnv.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qv2dtest {

inline bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The file's identity on its volume: a save that replaced it gives a new one; 0 for no file.
uint64_t FileIndex(const std::wstring& path);
// What another program may do with the file: "read", " write", " open-to-delete", " rename",
// " delete" for each it could (a rename is undone; a delete is not).
std::string OthersMay(const std::wstring& path);

class SaveTest : public FileTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A root of its own, with no project.
    void NewRoot();
    // A project of one resource of that name saved at `path` by a root of its own; the root is
    // fresh afterwards.
    void WriteProject(const std::wstring& path, const wchar_t* name, bool zipped = false);
    // The first resource of the open project renamed, in a transaction of its own.
    void Rename(const wchar_t* name);
    // The name of the first resource of the project at `path`, read by a fresh root; the root is
    // fresh again afterwards. "(refused)" where it does not open as a project.
    std::wstring NameIn(const std::wstring& path);
    // The files in the test's folder and, prefixed "temp\", in its temporary folder.
    std::vector<std::wstring> Leftovers() const;

    std::wstring temp;
    std::wstring target;

private:
    wchar_t previousTmp[MAX_PATH + 1] = {};
};

} // namespace qv2dtest
