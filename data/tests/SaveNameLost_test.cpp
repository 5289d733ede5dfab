// A save of the open project whose file lost its name to a program the project's lock does not
// bind (under Wine, any program of the host: a file manager, a sync tool, a checkout), through
// QV2D.dll on real files. Deleted, or another file put under its name: the project is saved at its
// path and held there as after any save. Where no file can be made there, the save says 10.
#include "HostProgram.h"
#include "SaveTestEnv.h"

#include <windows.h>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

class SaveNameLostTest : public SaveTest {
protected:
    // Runs the host's `program` on the Windows paths `files` and waits until `done`.
    void RunOnHost(const char* program, std::vector<std::wstring> files, const std::function<bool()>& done)
    {
        std::vector<std::wstring> arguments;
        for (const std::wstring& file : files) {
            if (file.front() == L'-') {
                arguments.push_back(file);
                continue;
            }
            arguments.push_back(qvtest::HostPath(file));
            ASSERT_FALSE(arguments.back().empty()) << "not under Wine: no host program can be run";
        }
        ASSERT_TRUE(qvtest::RunHostProgram(program, arguments, done)) << program;
    }
    void RemoveAll()
    {
        for (const std::wstring& folder : {dir.Path(), temp}) {
            for (const std::wstring& file : FilesIn(folder))
                ASSERT_TRUE(DeleteFileW((folder + L"\\" + file).c_str()));
        }
    }
};

// Deleted, or another file put under its name (what a move over it or a delete and a new file
// leave alike), the open file is saved at its path, with an empty path and by its own path: 0,
// the path opens to the saved project, which is held as after any save (others may only read) and
// is the file the project reads again; nothing is left. What the save decides it learns of the open
// file, not of what its path now names. A file of several names that lost the one the project uses
// is saved the same way; its other names, and those of a file put under its name, keep what they
// held.
TEST_F(SaveNameLostTest, DeletedOrReplaced_theProjectIsSavedAtItsPathAndHeld)
{
    struct Loss {
        const char* name;
        bool replaced;
        bool otherNames;
    };
    const std::wstring other = Path(L"other.wqv");
    const std::wstring othersName = Path(L"other's other name.wqv");
    const std::wstring second = Path(L"second name.wqv");
    const std::wstring third = Path(L"third name.wqv");
    const Bytes othersFile = Utf16File(L"another program's file");
    for (const Loss& loss : {Loss{"deleted", false, false}, Loss{"another file put under its name", true, false},
                             Loss{"deleted, two other names kept", false, true},
                             Loss{"another file put under its name, two other names kept", true, true}}) {
        for (const bool ownPath : {false, true}) {
            SCOPED_TRACE(testing::Message() << loss.name
                                            << (ownPath ? ", saved by its own path" : ", saved with an empty path"));
            RemoveAll();
            WriteProject(target, L"old");
            std::vector<std::wstring> kept{L"plan.wqv"};
            if (loss.otherNames) {
                ASSERT_TRUE(CreateHardLinkW(second.c_str(), target.c_str(), nullptr));
                ASSERT_TRUE(CreateHardLinkW(third.c_str(), target.c_str(), nullptr));
                kept.insert(kept.end(), {L"second name.wqv", L"third name.wqv"});
            }
            ASSERT_EQ(root->Open(target.c_str(), false), 0);
            Rename(L"saved");
            if (loss.replaced) {
                // Of two names: what the path holds now is not the open file, whatever it is.
                ASSERT_TRUE(WriteFileBytes(other, othersFile));
                ASSERT_TRUE(CreateHardLinkW(othersName.c_str(), other.c_str(), nullptr));
                kept.insert(kept.begin(), L"other's other name.wqv");
                RunOnHost("/bin/mv", {other, target}, [&] { return !FileExists(other); });
            } else {
                RunOnHost("/bin/rm", {target}, [&] { return !FileExists(target); });
            }
            if (HasFatalFailure())
                return;

            EXPECT_EQ(root->Save(ownPath ? target.c_str() : L"", ownPath), 0);
            EXPECT_FALSE(root->IsModified());
            EXPECT_EQ(OthersMay(target), "read");
            ASSERT_EQ(root->Reload(0), 0);
            EXPECT_STREQ(root->Resources->GetAt(0)->Name, L"saved");
            EXPECT_EQ(Leftovers(), kept);
            EXPECT_EQ(NameIn(target), L"saved");
            if (loss.otherNames) {
                EXPECT_EQ(NameIn(second), L"old");
                EXPECT_EQ(FileIndex(second), FileIndex(third));
            }
            if (loss.replaced) {
                EXPECT_TRUE(ReadFileBytes(othersName) == othersFile) << "the other file is let go as it was";
            }
        }
    }
}

// Another program's read-only file put under the name is no file a save replaces: 10, with that
// file as it was; and an open of the path reads that file, not the open one again.
TEST_F(SaveNameLostTest, ReplacedByAReadOnlyFile_isKeptAndIsWhatAnOpenOfThePathReads)
{
    const std::wstring other = Path(L"other.wqv");
    WriteProject(target, L"old");
    WriteProject(other, L"theirs");
    const Bytes theirs = ReadFileBytes(other);
    ASSERT_TRUE(SetFileAttributesW(other.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(root->Open(target.c_str(), false), 0);
    Rename(L"saved");
    RunOnHost("/bin/mv", {other, target}, [&] { return !FileExists(other); });
    ASSERT_FALSE(HasFatalFailure());
    for (const bool ownPath : {false, true}) {
        SCOPED_TRACE(ownPath ? "saved by its own path" : "saved with an empty path");
        EXPECT_EQ(root->Save(ownPath ? target.c_str() : L"", false), kErrIo);
        EXPECT_TRUE(root->IsModified());
        EXPECT_TRUE(ReadFileBytes(target) == theirs);
    }
    // Read-only or not as the system lets the test's user write it.
    const int opened = root->Open(target.c_str(), false);
    EXPECT_TRUE(opened == 0 || opened == kErrReadOnly) << opened;
    EXPECT_STREQ(root->Resources->GetAt(0)->Name, L"theirs");
    root->Close(0);
    EXPECT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL));
}

// The file's folder removed: no file can be made at the project's path, and the file no name
// leads to is not written as if it were saved. 10, the project still open and modified, nothing
// left anywhere; saved under another path it is whole there.
TEST_F(SaveNameLostTest, FolderRemoved_says10AndTheProjectCanBeSavedElsewhere)
{
    const std::wstring folder = Path(L"folder");
    const std::wstring file = folder + L"\\plan.wqv";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    WriteProject(file, L"old");
    ASSERT_EQ(root->Open(file.c_str(), false), 0);
    Rename(L"saved");
    RunOnHost("/bin/rm", {L"-r", folder}, [&] { return !FileExists(folder); });
    ASSERT_FALSE(HasFatalFailure());
    for (const bool ownPath : {false, true}) {
        SCOPED_TRACE(ownPath ? "saved by its own path" : "saved with an empty path");
        EXPECT_EQ(root->Save(ownPath ? file.c_str() : L"", ownPath), kErrIo);
        EXPECT_TRUE(root->IsModified());
        wchar_t path[kPathChars];
        EXPECT_EQ(std::wstring(root->GetPath(path)), file);
        EXPECT_EQ(Leftovers(), std::vector<std::wstring>{});
    }
    EXPECT_EQ(root->Save(target.c_str(), false), 0);
    EXPECT_EQ(OthersMay(target), "read");
    EXPECT_EQ(NameIn(target), L"saved");
}

} // namespace
