// What a save keeps, through QV2D.dll on real files: the file the open took, whatever the
// current folder or a link; the file's attributes and other names; the lock on the open project
// after every save; and a target left as it was, byte for byte, where the save fails for want of
// room. Leftovers of ended saves do not change how a save is made, and a later process of the same
// ID does not walk those an earlier one left.
#include "HostProgram.h"
#include "SaveTestEnv.h"
#include "StoppingDisk.h"
#include "Waiting.h"

#include <windows.h>

#include <algorithm>
#include <string>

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

// How many spool names the library tried before it made one: each refused one, and the one made.
int SpoolNamesTried(const std::vector<CStoppingDisk::Call>& calls)
{
    int tried = 0;
    for (const CStoppingDisk::Call& c : calls) {
        if (c.disposition != CREATE_NEW || !EndsWith(c.path, L".tmp"))
            continue;
        ++tried;
        if (c.kind == CStoppingDisk::Call::kCreate)
            break;
    }
    return tried;
}

std::wstring Variable(const wchar_t* name)
{
    wchar_t value[MAX_PATH + 1] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH + 1);
    return length > 0 && length <= MAX_PATH ? value : L"";
}

// This test program started again for the current test alone, with the variable `name` set to
// `value`, suspended while `beforeItRuns` sees it; ended (killed when it outlives the limit) before
// this returns. Its exit code, or -1 where it could not be started or did not end; its output is
// written into `output`.
long RunCurrentTestInAChild(const wchar_t* name, const std::wstring& value, const std::wstring& output,
                            const std::function<void(const PROCESS_INFORMATION&)>& beforeItRuns)
{
    wchar_t program[MAX_PATH + 1] = {};
    if (GetModuleFileNameW(nullptr, program, MAX_PATH + 1) == 0)
        return -1;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\" --gtest_filter=" +
                               std::wstring(filter.begin(), filter.end());
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE out = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return -1;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = out;
    PROCESS_INFORMATION process{};
    SetEnvironmentVariableW(name, value.c_str());
    const bool started = CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                                        nullptr, &startup, &process);
    SetEnvironmentVariableW(name, nullptr);
    CloseHandle(out);
    if (!started)
        return -1;
    beforeItRuns(process);
    ResumeThread(process.hThread);
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, qvtest::Patience(60000)) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &code);
    } else {
        TerminateProcess(process.hProcess, static_cast<UINT>(-1));
        WaitForSingleObject(process.hProcess, qvtest::Patience(60000));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<long>(code);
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

// A later process given the ID of one whose save was ended (as Wine gives after its server
// restarts) does not walk that one's leftover spools: its names start where its creation time says.
// This program, started again suspended so that its ID and creation time are known, finds the
// names a process of that ID would have left had the numbers started from nothing, and saves.
TEST_F(SaveKeepsTest, LeftoverSpoolsOfAnEarlierProcessOfTheSameId_areNotWalked)
{
    constexpr wchar_t kChildTarget[] = L"QV2D_SAVE_CHILD_TARGET";
    const std::wstring childTarget = Variable(kChildTarget);
    if (!childTarget.empty()) {
        // The child: saves, and tells how many spool names that took.
        CStoppingDisk disk;
        ASSERT_TRUE(disk.Active());
        ASSERT_EQ(root->Open(childTarget.c_str(), false), 0);
        Rename(L"saved by a later process");
        ASSERT_EQ(root->Save(L"", false), 0);
        const std::string tried = std::to_string(SpoolNamesTried(disk.Calls()));
        ASSERT_TRUE(WriteFileBytes(childTarget + L".tried", Bytes(tried.begin(), tried.end())));
        return;
    }
    // The project in a folder of its own, apart from the output of the child.
    const std::wstring folder = Path(L"child");
    const std::wstring project = folder + L"\\plan.wqv";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    WriteProject(project, L"old");
    const uint64_t before = FileIndex(project);
    std::vector<std::wstring> expected{L"plan.wqv"};
    unsigned int childStart = 0;
    const auto plant = [&](const PROCESS_INFORMATION& process) {
        FILETIME created{};
        FILETIME unused[3] = {};
        ASSERT_TRUE(GetProcessTimes(process.hProcess, &created, &unused[0], &unused[1], &unused[2]));
        childStart = created.dwLowDateTime ^ created.dwHighDateTime;
        for (unsigned int number = 1; number <= 100; ++number) {
            wchar_t name[64];
            swprintf(name, 64, L"plan.wqv.%lx-%x.tmp", process.dwProcessId, number);
            ASSERT_TRUE(WriteFileBytes(folder + L"\\" + name, Bytes{'x'}));
            expected.push_back(name);
        }
    };
    const long exitCode = RunCurrentTestInAChild(kChildTarget, project, Path(L"child output.txt"), plant);
    ASSERT_FALSE(HasFatalFailure());
    const Bytes output = ReadFileBytes(Path(L"child output.txt"));
    ASSERT_EQ(exitCode, 0) << std::string(output.begin(), output.end());
    const Bytes tried = ReadFileBytes(project + L".tried");
    ASSERT_TRUE(DeleteFileW((project + L".tried").c_str()));
    // One name, unless the numbers from the child's creation time (folded as the library folds it)
    // happen to run into the hundred.
    int expectedTries = 1;
    for (unsigned int next = childStart + 1; next >= 1 && next <= 100; ++next)
        ++expectedTries;
    EXPECT_EQ(std::string(tried.begin(), tried.end()), std::to_string(expectedTries));
    EXPECT_NE(FileIndex(project), before) << "written in place";
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(folder), expected);
    EXPECT_EQ(NameIn(project), L"saved by a later process");
}

} // namespace
