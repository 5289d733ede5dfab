// What a save keeps, through QV2D.dll on real files: the file the open took, whatever the
// current folder or a link; the file's attributes and other names; the lock on the open project
// after every save; and a target left as it was, byte for byte, where the save fails for want of
// room. Leftovers of ended saves do not change how a save is made.
#include "HostProgram.h"
#include "SaveTestEnv.h"
#include "StoppingDisk.h"

#include <windows.h>

#include <algorithm>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

// The path the system resolves `path` to (through links); empty when there is no such file.
std::wstring FinalPath(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return L"";
    wchar_t final[1024] = {};
    const DWORD length = GetFinalPathNameByHandleW(file, final, 1024, 0);
    CloseHandle(file);
    return length > 0 && length < 1024 ? final : L"";
}

// A symbolic link `link` to the file `name` beside it: the system's own where it makes one, else
// under Wine a link of the host, made by its ln. False where neither can be made.
bool MakeSymbolicLink(const std::wstring& link, const std::wstring& name)
{
    const std::wstring target = link.substr(0, link.find_last_of(L'\\') + 1) + name;
    const auto made = [&] { return !FinalPath(link).empty() && FinalPath(link) == FinalPath(target); };
    if (CreateSymbolicLinkW(link.c_str(), name.c_str(), 0) && made())
        return true;
    DeleteFileW(link.c_str());
    const std::wstring hostLink = qvtest::HostPath(link);
    return !hostLink.empty() && qvtest::RunHostProgram("/bin/ln", {L"-s", name, hostLink}, made);
}

// The first spool the library made: a new file whose name ends in ".tmp".
std::vector<CStoppingDisk::Call>::const_iterator FirstSpool(const std::vector<CStoppingDisk::Call>& calls)
{
    return std::find_if(calls.begin(), calls.end(), [](const CStoppingDisk::Call& c) {
        return c.kind == CStoppingDisk::Call::kCreate && c.disposition == CREATE_NEW && EndsWith(c.path, L".tmp");
    });
}

class SaveKeepsTest : public SaveTest {
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        GetCurrentDirectoryW(MAX_PATH + 1, previousFolder);
    }
    void TearDown() override
    {
        SetCurrentDirectoryW(previousFolder);
        SaveTest::TearDown();
    }

    wchar_t previousFolder[MAX_PATH + 1] = {};
};

// The file a save writes is the file the open took: not another of the same relative name in
// the folder that is current now, and through a symbolic link the link's target, the link kept.
TEST_F(SaveKeepsTest, Target_theFileTheOpenTookWhateverTheCurrentFolderOrALink)
{
    const std::wstring first = Path(L"first");
    const std::wstring second = Path(L"second");
    ASSERT_TRUE(CreateDirectoryW(first.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(second.c_str(), nullptr));
    WriteProject(first + L"\\p.wqv", L"first");
    WriteProject(second + L"\\p.wqv", L"second");
    const Bytes secondBytes = ReadFileBytes(second + L"\\p.wqv");

    ASSERT_TRUE(SetCurrentDirectoryW(first.c_str()));
    ASSERT_EQ(root->Open(L"p.wqv", false), 0);
    Rename(L"first, saved");
    ASSERT_TRUE(SetCurrentDirectoryW(second.c_str()));
    EXPECT_EQ(root->Save(L"", false), 0);
    EXPECT_EQ(root->Save(L"", true), 0);
    EXPECT_TRUE(ReadFileBytes(second + L"\\p.wqv") == secondBytes);
    // The same name is now another file: opened, not the open one read again.
    ASSERT_EQ(root->Open(L"p.wqv", false), 0);
    EXPECT_STREQ(root->Resources->GetAt(0)->Name, L"second");
    ASSERT_TRUE(SetCurrentDirectoryW(previousFolder));
    EXPECT_EQ(NameIn(first + L"\\p.wqv"), L"first, saved");

    WriteProject(target, L"by a link");
    const std::wstring link = Path(L"link.wqv");
    if (!MakeSymbolicLink(link, L"plan.wqv"))
        GTEST_SKIP() << "no symbolic link can be made here";
    const std::wstring resolved = FinalPath(target);
    for (const bool byPath : {false, true}) {
        SCOPED_TRACE(byPath ? "saved by the link's path" : "saved to the open file");
        NewRoot();
        ASSERT_EQ(root->Open(link.c_str(), false), 0);
        Rename(byPath ? L"by path" : L"open file");
        EXPECT_EQ(root->Save(byPath ? link.c_str() : L"", byPath), 0);
        EXPECT_EQ(FinalPath(link), resolved) << "the link is still a link to the file";
        EXPECT_EQ(NameIn(target), byPath ? L"by path" : L"open file");
    }
    // A new project saved over the link replaces the file it names.
    NewRoot();
    AddResource(L"over the link");
    EXPECT_EQ(root->Save(link.c_str(), false), 0);
    EXPECT_EQ(FinalPath(link), resolved);
    EXPECT_EQ(NameIn(target), L"over the link");
}

// A saved file keeps its attributes and every name it has: a file of several names (hard links)
// is written into, so that each shows the new project.
TEST_F(SaveKeepsTest, Kept_attributesAndOtherNames)
{
    constexpr DWORD kShown = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    WriteProject(target, L"hidden");
    const std::wstring other = Path(L"other.wqv");
    WriteProject(other, L"under it");
    for (const std::wstring& file : {target, other})
        ASSERT_TRUE(SetFileAttributesW(file.c_str(), kShown));
    ASSERT_EQ(GetFileAttributesW(target.c_str()) & kShown, kShown);
    ASSERT_EQ(root->Open(target.c_str(), false), 0);
    Rename(L"saved");
    for (const bool zipped : {false, true}) {
        EXPECT_EQ(root->Save(L"", zipped), 0);
        EXPECT_EQ(GetFileAttributesW(target.c_str()) & kShown, kShown) << "zipped " << zipped;
    }
    // Over another hidden file, which then is the open one.
    EXPECT_EQ(root->Save(other.c_str(), false), 0);
    EXPECT_EQ(GetFileAttributesW(other.c_str()) & kShown, kShown);
    EXPECT_EQ(NameIn(other), L"saved");
    for (const std::wstring& file : {target, other})
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);

    const std::wstring second = Path(L"second name.wqv");
    ASSERT_TRUE(CreateHardLinkW(second.c_str(), target.c_str(), nullptr));
    NewRoot();
    ASSERT_EQ(root->Open(target.c_str(), false), 0);
    Rename(L"under both names");
    EXPECT_EQ(root->Save(L"", true), 0);
    EXPECT_EQ(root->Save(target.c_str(), false), 0);
    // A new project over the second name.
    NewRoot();
    ASSERT_EQ(root->Open(target.c_str(), true), kErrReadOnly);
    EXPECT_EQ(root->Save(second.c_str(), true), 0);
    EXPECT_EQ(FileIndex(second), FileIndex(target));
    EXPECT_EQ(NameIn(target), L"under both names");
    EXPECT_EQ(NameIn(second), L"under both names");
    EXPECT_EQ(Leftovers(), (std::vector<std::wstring>{L"other.wqv", L"plan.wqv", L"second name.wqv"}));
}

// The open project may be read by others, not written, renamed or deleted: after the open and
// after every save, whichever way it was made, and in the instant after the file is replaced,
// where another program's writing open would also make the save say 10 for a file it replaced.
// The spool is on the disk before the project's file is let go.
TEST_F(SaveKeepsTest, Lock_othersMayOnlyReadAfterTheOpenAndEverySave)
{
    WriteProject(target, L"locked");
    CStoppingDisk disk;
    ASSERT_TRUE(disk.Active());
    ASSERT_EQ(root->Open(target.c_str(), false), 0);
    EXPECT_EQ(OthersMay(target), "read");
    std::vector<std::string> seen;
    disk.AfterRename([&] {
        HANDLE other = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
        seen.push_back(other == INVALID_HANDLE_VALUE ? "held" : "taken by another program");
        if (other != INVALID_HANDLE_VALUE)
            CloseHandle(other);
    });
    for (const bool zipped : {false, true, false}) {
        Rename(zipped ? L"zipped" : L"bare");
        EXPECT_EQ(root->Save(L"", zipped), 0);
        EXPECT_EQ(OthersMay(target), "read") << "after a save, zipped " << zipped;
    }
    EXPECT_EQ(root->Save(target.c_str(), false), 0);
    EXPECT_EQ(OthersMay(target), "read");
    const std::wstring moved = Path(L"moved.wqv");
    EXPECT_EQ(root->Save(moved.c_str(), true), 0);
    EXPECT_EQ(OthersMay(moved), "read");
    EXPECT_EQ(OthersMay(target), "read write open-to-delete rename delete") << "the file left behind is let go";
    EXPECT_EQ(seen, std::vector<std::string>(5, "held"));

    // The first save's spool is flushed before the project's file is first closed.
    const std::vector<CStoppingDisk::Call>& calls = disk.Calls();
    const auto project = std::find_if(calls.begin(), calls.end(), [](const CStoppingDisk::Call& c) {
        return c.kind == CStoppingDisk::Call::kCreate && c.disposition == OPEN_EXISTING && (c.access & GENERIC_WRITE);
    });
    const auto spool = FirstSpool(calls);
    ASSERT_TRUE(project != calls.end() && spool != calls.end());
    const auto closed = std::find_if(calls.begin(), calls.end(), [&](const CStoppingDisk::Call& c) {
        return c.kind == CStoppingDisk::Call::kClose && c.handle == project->handle;
    });
    const auto flushed = std::find_if(spool, calls.end(), [&](const CStoppingDisk::Call& c) {
        return c.kind == CStoppingDisk::Call::kFlush && c.handle == spool->handle;
    });
    EXPECT_LT(flushed - calls.begin(), closed - calls.begin());
}

// A spool or a rename refused for want of room (a full volume, one that wants room to rename)
// fails the save with 10 before anything is written in place: the file stays byte for byte and
// nothing is left anywhere. A rename refused because the file cannot be replaced is still made
// good by a write in place.
TEST_F(SaveKeepsTest, NoRoom_leavesTheFileAsItWasAndSays10)
{
    WriteProject(target, L"old", true);
    const Bytes old = ReadFileBytes(target);
    CStoppingDisk disk;
    ASSERT_TRUE(disk.Active());
    for (const char* how : {"open file", "own path", "new project over it"}) {
        for (const bool spoolRefused : {false, true}) {
            SCOPED_TRACE(testing::Message() << how << (spoolRefused ? ", no spool" : ", no rename"));
            disk.Reset();
            NewRoot();
            const bool newProject = std::string(how) == "new project over it";
            if (newProject) {
                AddResource(L"new");
            } else {
                ASSERT_EQ(root->Open(target.c_str(), false), 0);
                Rename(L"new");
            }
            if (spoolRefused)
                disk.CloseFolder(dir.Path(), ERROR_DISK_FULL);
            else
                disk.FailRenames(ERROR_DISK_FULL);
            EXPECT_EQ(root->Save(std::string(how) == "open file" ? L"" : target.c_str(), false), kErrIo);
            disk.CloseFolder(L"");
            EXPECT_TRUE(ReadFileBytes(target) == old);
            EXPECT_EQ(Leftovers(), std::vector<std::wstring>{L"plan.wqv"});
            EXPECT_TRUE(root->IsModified());
            if (!newProject) {
                EXPECT_EQ(OthersMay(target), "read");
            }
        }
    }
    // A file another program holds, a spool name too long for the folder.
    for (const bool spoolRefused : {false, true}) {
        disk.Reset();
        NewRoot();
        ASSERT_EQ(root->Open(target.c_str(), false), 0);
        Rename(L"written in place");
        const uint64_t index = FileIndex(target);
        if (spoolRefused)
            disk.CloseFolder(dir.Path(), ERROR_PATH_NOT_FOUND);
        else
            disk.FailRenames(ERROR_ACCESS_DENIED);
        EXPECT_EQ(root->Save(L"", false), 0);
        disk.CloseFolder(L"");
        EXPECT_EQ(FileIndex(target), index);
        EXPECT_EQ(NameIn(target), L"written in place");
    }
}

// Spools left beside the file by saves that were ended, under the names this process takes
// next, do not make a save write in place: the file is still replaced whole, and the leftovers
// are left alone.
TEST_F(SaveKeepsTest, LeftoverSpools_doNotChangeHowASaveIsMade)
{
    WriteProject(target, L"old");
    CStoppingDisk disk;
    ASSERT_TRUE(disk.Active());
    ASSERT_EQ(root->Open(target.c_str(), false), 0);
    Rename(L"first");
    ASSERT_EQ(root->Save(L"", false), 0);
    const auto spool = FirstSpool(disk.Calls());
    ASSERT_NE(spool, disk.Calls().end());
    // "<file>.<process>-<number>.tmp": the next hundred numbers.
    const std::wstring& name = spool->path;
    const size_t dash = name.find_last_of(L'-');
    ASSERT_NE(dash, std::wstring::npos);
    const unsigned long number = wcstoul(name.c_str() + dash + 1, nullptr, 16);
    std::vector<std::wstring> expected{L"plan.wqv"};
    for (unsigned long next = number + 1; next <= number + 100; ++next) {
        wchar_t suffix[16];
        swprintf(suffix, 16, L"%lx.tmp", next);
        const std::wstring leftover = name.substr(0, dash + 1) + suffix;
        ASSERT_TRUE(WriteFileBytes(leftover, Bytes{'x'}));
        expected.push_back(leftover.substr(leftover.find_last_of(L'\\') + 1));
    }
    std::sort(expected.begin(), expected.end());
    const uint64_t before = FileIndex(target);
    Rename(L"second");
    EXPECT_EQ(root->Save(L"", false), 0);
    EXPECT_NE(FileIndex(target), before) << "written in place";
    EXPECT_EQ(Leftovers(), expected);
    EXPECT_EQ(NameIn(target), L"second");
}

} // namespace
