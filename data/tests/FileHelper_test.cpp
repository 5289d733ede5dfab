// Opening, saving and reloading project files through QV2D.dll, on real files in a temporary
// folder: forms, sharing, paths, failures that must leave everything as it was, the round trip.
#include "FileTestEnv.h"
#include "HostFifo.h"
#include "LargeProjectFile.h"
#include "ScarceAddressSpace.h"

#include <windows.h>

#include <algorithm>
#include <optional>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

class FileHelperTest : public FileTest {
protected:
    // A named edit, so there is an undo record and the project is modified.
    void RenameFirstResource(const wchar_t* name)
    {
        // The resource is marked inside the open transaction before its name changes, so the
        // commit leaves an undo record and the project counts as modified; the caller's later
        // checks on undo size and IsModified rely on this.
        ASSERT_EQ(root->BeginTransaction(L"rename"), 0);
        CResource* r = root->Resources->GetAt(0);
        ASSERT_EQ(r->MarkModified(), 0);
        r->SetName(name);
        ASSERT_EQ(root->Commit(), 0);
    }
    std::wstring OpenPath()
    {
        wchar_t buffer[kPathChars];
        // GetPath fills the fixed buffer and its result becomes the returned string; when no file
        // is open it is empty, as the bad-arguments test checks.
        return root->GetPath(buffer);
    }
};

TEST_F(FileHelperTest, Open_everyTextFormReadsTheSameProject)
{
    ASSERT_EQ(root->Open(CopyFixture(L"project-utf16le.wqv").c_str(), false), 0);
    // The UTF-16 little-endian fixture is the reference: every other form must dump to exactly
    // this text.
    const std::wstring expected = DumpModel(root);
    for (const wchar_t* name : {L"project-utf16be.wqv", L"project-ansi.wqv", L"project-zip-deflate.wqv",
                                L"project-zip-stored-upper.wqv"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(root->Open(CopyFixture(name).c_str(), false), 0);
        EXPECT_EQ(DumpModel(root), expected);
    }
    // Both queries describe only the last file opened in the loop, the stored zip with upper-case
    // names; for kInfoZipped, 1 means zipped and 2 means bare, as the bare save later in this file
    // shows.
    EXPECT_EQ(root->GetFileInfo(kInfoZipped, nullptr), 1);
    EXPECT_EQ(root->GetFileInfo(kInfoLegacy, nullptr), 2);
}

TEST_F(FileHelperTest, Open_readsEveryFieldOfResourcesAndTasks)
{
    ASSERT_EQ(root->Open(CopyFixture(L"project-utf16le.wqv").c_str(), false), 0);
    // The count is read before any resource is taken, so GetAt(0) and GetAt(1) below are known to
    // exist.
    ASSERT_EQ(root->Resources->GetCount(nullptr), 2);
    CResource* anna = root->Resources->GetAt(0);
    EXPECT_EQ(anna->ID, 3);
    EXPECT_STREQ(anna->Name, L"Anna & Bob <crew>");
    EXPECT_EQ(anna->ColorFg, 0x0000FFu);
    EXPECT_EQ(anna->ColorLabelBk, 0x00FF00u);
    EXPECT_EQ(anna->ColorScheduleBk, 0xFF0000u);
    EXPECT_TRUE(anna->FontBold);
    EXPECT_DOUBLE_EQ(anna->CostsVariable, 12.5);
    EXPECT_EQ(anna->CostsTimeUnit, 1);
    EXPECT_STREQ(anna->GetUserFieldValue(L"Cost centre"), L"CC-7");
    ASSERT_EQ(anna->Tasks->GetCount(), 2);
    CTask* kickoff = anna->Tasks->GetAt(0);
    EXPECT_STREQ(kickoff->Name, L"Kick-off");
    EXPECT_STREQ(kickoff->Note, L"line one\r\nline two");
    EXPECT_EQ(kickoff->DateStart, Day(1, 10));
    // TimeEnd counts minutes from midnight: 12 * 60 + 30 is 750 for half past twelve.
    EXPECT_EQ(kickoff->TimeEnd, 12 * 60 + 30);
    EXPECT_EQ(kickoff->ColorBk, 0x80FFFFu);
    EXPECT_DOUBLE_EQ(kickoff->CostsFixed, 1e6);
    EXPECT_STREQ(kickoff->GetUserFieldValue(L"Due"), L"20240112");
    // A task read from the file points back to the resource whose list holds it.
    EXPECT_EQ(kickoff->GetResource(), anna);
    CTask* review = root->Resources->GetAt(1)->Tasks->GetAt(0);
    EXPECT_STREQ(review->Note, L"a > b");
    EXPECT_EQ(review->ID, 5);
}

TEST_F(FileHelperTest, Open_loadTellsListenersAndLeavesNothingToUndo)
{
    AddResource(L"old");
    ASSERT_EQ(Begin(L"named"), 0);
    root->Resources->GetAt(0)->MarkModified();
    ASSERT_EQ(Commit(), 0);
    ASSERT_FALSE(store.undo.empty());
    root->AddChangeListener(RecordChange);
    // Only calls made by the Open below are counted, not those of the edit above.
    Listened().calls.clear();

    ASSERT_EQ(root->Open(CopyFixture(L"project-utf16le.wqv").c_str(), false), 0);
    // A load is reported in one call, whose bits combine the loaded flag with a bit for each kind
    // of object the file holds.
    ASSERT_EQ(Listened().calls.size(), 1u);
    const unsigned int bits = Listened().calls[0];
    EXPECT_TRUE(bits & kChangeLoaded);
    EXPECT_TRUE(bits & ChangeBit(kKindResource));
    EXPECT_TRUE(bits & ChangeBit(kKindTask));
    EXPECT_FALSE(bits & ChangeBit(kKindHoliday));
    EXPECT_TRUE(store.undo.empty());
    EXPECT_FALSE(root->IsModified());
    EXPECT_EQ(root->Resources->GetCount(nullptr), 2); // the old resource is gone
}

TEST_F(FileHelperTest, Open_badArgumentsAndMissingFiles)
{
    // A null or empty path is refused as a format error before any file is touched; a path to a
    // file that is not there gives kErrOpen in either mode.
    EXPECT_EQ(root->Open(nullptr, false), kErrFormat);
    EXPECT_EQ(root->Open(L"", true), kErrFormat);
    EXPECT_EQ(root->Open(Path(L"missing.wqv").c_str(), false), kErrOpen);
    EXPECT_EQ(root->Open(Path(L"missing.wqv").c_str(), true), kErrOpen);
    WriteFileBytes(Path(L"tiny.wqv"), {0xFF, 0xFE, 0x3C});
    EXPECT_EQ(root->Open(Path(L"tiny.wqv").c_str(), false), kErrFormat);
    WriteFileBytes(Path(L"text.wqv"), Utf16File(L"just some words, no project here"));
    // A readable UTF-16 file with no project in it is also a format error, and after all these
    // failures nothing is open.
    EXPECT_EQ(root->Open(Path(L"text.wqv").c_str(), false), kErrFormat);
    EXPECT_EQ(OpenPath(), L"");
}

TEST_F(FileHelperTest, Open_aDeviceOrAPipeIsNotRead)
{
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    const std::wstring before = DumpModel(root);
    // A host's named pipe whose writer writes nothing: a read of it would wait for ever.
    const std::wstring pipe = Path(L"pipe.wqv");
    const qvtest::SilentHostFifo fifo(pipe);
    ASSERT_TRUE(fifo.Ready());
    // NUL is the Windows null device, which can be opened but holds no file; both it and the pipe
    // must be refused in both modes.
    for (const std::wstring& other : {pipe, std::wstring(L"NUL")}) {
        SCOPED_TRACE(std::string(other.begin(), other.end()));
        EXPECT_EQ(root->Open(other.c_str(), true), kErrOpen);
        EXPECT_EQ(root->Open(other.c_str(), false), kErrOpen);
        // A refused open keeps the project and the open file from before the loop.
        EXPECT_EQ(DumpModel(root), before);
        EXPECT_EQ(OpenPath(), path);
    }
}

TEST_F(FileHelperTest, Open_pathBeyond259CharactersIsRefusedNotCut)
{
    // A file whose path is exactly 259 characters, and the same path with one more character:
    // cutting the longer one would open the shorter file.
    std::wstring folder = dir.Path();
    const std::wstring sub = folder + L"\\" + std::wstring(100, L'd');
    ASSERT_TRUE(CreateDirectoryW(sub.c_str(), nullptr));
    std::wstring shortPath = sub + L"\\";
    // The name is padded to make the whole path exactly 259 characters: if the folder's path were
    // 40 characters, the path before padding would be 40 + 1 + 100 + 1 = 142, so 117 'f'
    // characters are added.
    shortPath += std::wstring(259 - shortPath.size(), L'f');
    ASSERT_EQ(shortPath.size(), 259u);
    ASSERT_TRUE(WriteFileBytes(shortPath, Fixture(L"project-utf16le.wqv")));
    // A read-only open that succeeds still reports kErrReadOnly, so that status is the success
    // value here and throughout this file.
    ASSERT_EQ(root->Open(shortPath.c_str(), true), kErrReadOnly);
    root->Close(0);
    const std::wstring longPath = shortPath + L"x";
    // At 260 characters the path is refused as a whole; the count of 0 shows the 259-character
    // file was not loaded in its place.
    EXPECT_EQ(root->Open(longPath.c_str(), false), kErrOpen);
    EXPECT_EQ(root->Resources->GetCount(nullptr), 0);
    // A save to the long path fails as a write error instead of writing the shorter file.
    EXPECT_EQ(root->Save(longPath.c_str(), false), kErrIo);
}

TEST_F(FileHelperTest, Open_readOnlyAndTheWriteLock)
{
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(path.c_str(), true), kErrReadOnly);
    EXPECT_TRUE(root->IsReadOnly());
    // A read-only open leaves the file writable by others, and a save is refused both in place and
    // under the open file's own path.
    EXPECT_TRUE(OthersCanOpen(path, GENERIC_WRITE));
    EXPECT_EQ(root->Save(L"", false), kErrReadOnly);
    EXPECT_EQ(root->Save(path.c_str(), false), kErrReadOnly); // its own path is the open file too

    ASSERT_EQ(root->Open(CopyFixture(L"project-ansi.wqv").c_str(), false), 0);
    EXPECT_FALSE(root->IsReadOnly());
    // A read-write open holds the file against other writers, and opening another file lets the
    // previous one go.
    EXPECT_FALSE(OthersCanOpen(Path(L"project-ansi.wqv"), GENERIC_WRITE));
    EXPECT_TRUE(OthersCanOpen(path, GENERIC_WRITE)); // the previous file was let go
}

TEST_F(FileHelperTest, Open_fileHeldForWritingFallsBackToReadOnly)
{
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    // This handle has write access and shares both reading and writing, so the project's own write
    // open fails while a read-only open can still succeed.
    HANDLE other = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    // The read-write request turns into a read-only open: the status says so and the project is
    // loaded all the same.
    EXPECT_EQ(root->Open(path.c_str(), false), kErrReadOnly);
    EXPECT_TRUE(root->IsReadOnly());
    EXPECT_EQ(root->Resources->GetCount(nullptr), 2);
    CloseHandle(other);
}

TEST_F(FileHelperTest, Open_theOpenFileAgainReusesItsHandleAndMode)
{
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    RenameFirstResource(L"changed");
    std::wstring other = path;
    // CharUpperBuffW upper-cases the path in place; Windows file names ignore case, so this still
    // names the open file, and the path kept stays in its original case.
    CharUpperBuffW(other.data(), static_cast<DWORD>(other.size()));
    // Our own lock would refuse a second read-write open; the open file is read again instead.
    EXPECT_EQ(root->Open(other.c_str(), false), 0);
    // Reading the open file again drops the unsaved rename.
    EXPECT_STREQ(root->Resources->GetAt(0)->Name, L"Anna & Bob <crew>");
    EXPECT_FALSE(root->IsReadOnly());
    EXPECT_EQ(OpenPath(), path);
    EXPECT_FALSE(OthersCanOpen(path, GENERIC_WRITE));

    ASSERT_EQ(root->Open(CopyFixture(L"project-ansi.wqv").c_str(), true), kErrReadOnly);
    // The second path is the file just opened read-only, so its handle is reused and the request
    // to write does not lift the read-only mode.
    EXPECT_EQ(root->Open(Path(L"project-ansi.wqv").c_str(), false), kErrReadOnly); // the mode stays
}

TEST_F(FileHelperTest, Open_failuresLeaveProjectFileAndUndoHistory)
{
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    RenameFirstResource(L"edited");
    const std::wstring before = DumpModel(root);
    const size_t undoRecords = store.undo.size();
    root->AddChangeListener(RecordChange);
    Listened().calls.clear();

    // Each damaged fixture with the status its open must return; only the file needing a newer
    // version has its own status.
    const struct {
        const wchar_t* fixture;
        int status;
    } cases[] = {{L"damaged-no-fileinfo.wqv", kErrFormat},
                 {L"damaged-no-data.wqv", kErrFormat},
                 {L"damaged-needs-newer.wqv", kErrNewerVersion},
                 {L"damaged-zip-other-first.wqv", kErrFormat}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(root->Open(CopyFixture(c.fixture).c_str(), false), c.status);
        // After every refused file, the model, the open path, the undo records, the modified state
        // and the write lock on the first file must all be as they were.
        EXPECT_EQ(DumpModel(root), before);
        EXPECT_EQ(OpenPath(), path);
        EXPECT_EQ(store.undo.size(), undoRecords);
        EXPECT_TRUE(root->IsModified());
        EXPECT_FALSE(OthersCanOpen(path, GENERIC_WRITE));
        EXPECT_TRUE(OthersCanOpen(Path(c.fixture), GENERIC_WRITE)); // the failed file was let go
    }
    // No listener was told anything across all four failures.
    EXPECT_TRUE(Listened().calls.empty());
}

// With no heap left at all, not even for the runtime's first exception of this thread: an open
// of a large project, bare or zipped, says so, and the project, its file and its history stay;
// with the memory back the same files open.
TEST_F(FileHelperTest, Open_outOfMemoryIsToldAndLeavesEverything)
{
    const std::wstring bare = Path(L"large.xml");
    const std::wstring zipped = Path(L"large.wqv");
    ASSERT_TRUE(qvtest::WriteLargeProjectFile(bare, 5000));
    // The large file is opened read-only so it can then be saved zipped to a second path, giving
    // the same project in both forms.
    ASSERT_EQ(root->Open(bare.c_str(), true), kErrReadOnly);
    // This dump is the reference both files must match once memory is back.
    const std::wstring large = DumpModel(root);
    ASSERT_EQ(root->Save(zipped.c_str(), true), 0);
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    RenameFirstResource(L"edited");
    const std::wstring before = DumpModel(root);
    const size_t undoRecords = store.undo.size();

    // Statuses are kept and checked after the loop, so no assertion runs while the heap is taken.
    int statuses[2] = {};
    const std::wstring files[] = {bare, zipped};
    for (int i = 0; i < 2; ++i) {
        // Taken again for each: a failure gives the process's reserve of address space back.
        qvtest::ScarceAddressSpace scarce(std::size_t(2) << 20);
        scarce.TakeHeap();
        statuses[i] = root->Open(files[i].c_str(), false);
    }
    EXPECT_EQ(statuses[0], kErrNoMemory);
    EXPECT_EQ(statuses[1], kErrNoMemory);
    EXPECT_EQ(DumpModel(root), before);
    EXPECT_EQ(OpenPath(), path);
    EXPECT_EQ(store.undo.size(), undoRecords);
    EXPECT_TRUE(root->IsModified());
    EXPECT_FALSE(OthersCanOpen(path, GENERIC_WRITE));
    // With memory back, each large file opens read-write and gives the same model, which also
    // shows the failed opens did not keep either file locked.
    for (const std::wstring& file : {bare, zipped}) {
        EXPECT_TRUE(OthersCanOpen(file, GENERIC_WRITE)); // let go
        EXPECT_EQ(root->Open(file.c_str(), false), 0);
        EXPECT_EQ(DumpModel(root), large);
    }
}

// A listener that looks at the project it is told of (counts the first resource's tasks of a
// month) while no memory is left, when a root is set.
wqv2_data::CData* gLookingRoot = nullptr;
// The listener does nothing while gLookingRoot is null, so it can stay registered after the test
// resets the root; the count it asks for is thrown away, since only the lookup under pressure
// matters.
void LookWithoutMemory(unsigned int)
{
    if (!gLookingRoot)
        return;
    // 16 << 20 is 16,777,216 bytes and 1 << 20 is 1,048,576 bytes.
    qvtest::ScarceAddressSpace space(std::size_t(16) << 20, std::size_t(1) << 20);
    space.TakeHeap(0);
    if (CResource* first = gLookingRoot->Resources->GetAt(0))
        first->CountTasksInWindow(TDate::FromYMD(3, 2026, 1), 0, TDate::FromYMD(4, 2026, 1), 0, nullptr);
}

// Memory that runs out once the project that was open is dropped: from the moment the undo
// history is emptied on, or in a listener that looks at the new project. Either way the new
// project is in, whole, with its file; an open closed it and left no project at all.
TEST_F(FileHelperTest, Open_outOfMemoryOnceTheOldProjectIsDroppedKeepsTheNewOneWhole)
{
    const std::wstring bare = Path(L"large.xml");
    ASSERT_TRUE(qvtest::WriteLargeProjectFile(bare, 5000));
    ASSERT_EQ(root->Open(bare.c_str(), true), kErrReadOnly);
    const std::wstring large = DumpModel(root);
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    const std::wstring small = DumpModel(root);

    std::optional<qvtest::ScarceAddressSpace> noMemory;
    // The hook runs when the undo history is emptied; the optional makes it take memory only on
    // its first call, so a later clear does not stack a second taking.
    store.onClear = [&] {
        if (noMemory)
            return;
        noMemory.emplace(std::size_t(16) << 20, std::size_t(1) << 20);
        noMemory->TakeHeap(0);
    };
    const int status = root->Open(bare.c_str(), false);
    // The hook is removed and the memory given back before any assertion, which may itself need
    // the heap.
    store.onClear = nullptr;
    noMemory.reset();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(OpenPath(), bare);
    EXPECT_TRUE(DumpModel(root) == large); // not printed: thousands of tasks

    // The listener is registered for good, but it looks only while gLookingRoot is set, which
    // covers just this one Open.
    root->AddChangeListener(LookWithoutMemory);
    gLookingRoot = root;
    EXPECT_EQ(root->Open(path.c_str(), false), 0);
    gLookingRoot = nullptr;
    EXPECT_EQ(OpenPath(), path);
    EXPECT_EQ(DumpModel(root), small);
}

TEST_F(FileHelperTest, Open_fileLargerThanTheLimitIsRefusedUnread)
{
    const std::wstring path = Path(L"huge.wqv");
    // The file is created with no sharing and closed again before the open, so only its size can
    // decide the outcome.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    // 513ll * 1024 * 1024 is 537,919,488 bytes; moving the file pointer there and setting the end
    // of the file gives the size without writing any data.
    size.QuadPart = 513ll * 1024 * 1024; // sparse where the file system allows it
    ASSERT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN));
    ASSERT_TRUE(SetEndOfFile(file));
    CloseHandle(file);
    // kErrTooLarge on a read-only open shows the size is checked before anything is read.
    EXPECT_EQ(root->Open(path.c_str(), true), kErrTooLarge);
}

TEST_F(FileHelperTest, GetFileInfo_versionTextsOfTheOpenFile)
{
    ASSERT_EQ(root->Open(CopyFixture(L"project-utf16le.wqv").c_str(), false), 0);
    // GetFileInfo fills all four strings of kVersionTextChars characters each, so the buffer must
    // have room for four.
    wchar_t texts[4][kVersionTextChars];
    EXPECT_EQ(root->GetFileInfo(kInfoVersionTexts, texts), 1);
    EXPECT_STREQ(texts[0], L"2.0.1.1");
    EXPECT_STREQ(texts[1], L"2.0.1.1");
    EXPECT_STREQ(texts[2], L"2.0");
    EXPECT_STREQ(texts[3], L"2.0");
    double required = -1;
    EXPECT_EQ(root->GetFileInfo(kInfoFullVersion, &required), 1);
    EXPECT_DOUBLE_EQ(required, 2.0);

    // A refused file changes none of them.
    EXPECT_EQ(root->Open(CopyFixture(L"damaged-needs-newer.wqv").c_str(), false), kErrNewerVersion);
    // After the refused newer-version file, the texts still describe the file that stayed open.
    EXPECT_EQ(root->GetFileInfo(kInfoVersionTexts, texts), 1);
    EXPECT_STREQ(texts[2], L"2.0");

    root->Close(0);
    EXPECT_EQ(root->GetFileInfo(kInfoVersionTexts, texts), 1);
    EXPECT_STREQ(texts[0], L"");
    // With nothing open the texts are empty, and the full-version query returns 2 and reports 0.0
    // rather than keeping the last value.
    EXPECT_EQ(root->GetFileInfo(kInfoFullVersion, &required), 2);
    EXPECT_DOUBLE_EQ(required, 0.0);
}

TEST_F(FileHelperTest, Save_needsAPathOrAnOpenFile)
{
    EXPECT_EQ(root->Save(L"", false), kErrFormat);
    EXPECT_EQ(root->Save(nullptr, true), kErrFormat);
    // A folder that does not exist passes the argument checks and fails only at writing, as kErrIo
    // rather than kErrFormat.
    EXPECT_EQ(root->Save(Path(L"no-such-folder\\x.wqv").c_str(), false), kErrIo);
}

TEST_F(FileHelperTest, Save_toANewPathMovesTheOpenFile)
{
    const std::wstring first = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(first.c_str(), false), 0);
    RenameFirstResource(L"saved elsewhere");
    ASSERT_TRUE(root->IsModified());
    const std::wstring second = Path(L"second.wqv");
    // Saving under a new path moves the open file there: the first file is let go, the second is
    // locked, and the project is no longer modified.
    ASSERT_EQ(root->Save(second.c_str(), false), 0);
    EXPECT_FALSE(root->IsModified());
    EXPECT_EQ(OpenPath(), second);
    EXPECT_TRUE(OthersCanOpen(first, GENERIC_WRITE));
    EXPECT_FALSE(OthersCanOpen(second, GENERIC_WRITE));
    const Bytes bytes = ReadFileBytes(second);
    ASSERT_GT(bytes.size(), 2u);
    // A bare save begins with the UTF-16 little-endian byte order mark, and the name is stored as
    // XML with its element tags.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_NE(Utf16Text(bytes).find(L"<Name>saved elsewhere</Name>"), std::wstring::npos);
    // No temporary file is left beside it.
    WIN32_FIND_DATAW found{};
    // FindFirstFileW returns INVALID_HANDLE_VALUE when nothing matches the pattern, so no leftover
    // file ending in .tmp means the save left nothing temporary in the folder.
    HANDLE search = FindFirstFileW(dir.File(L"*.tmp").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE);
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
}

TEST_F(FileHelperTest, Save_overAnExistingFileReplacesIt)
{
    AddResource(L"fresh");
    const std::wstring target = CopyFixture(L"project-ansi.wqv");
    // The target exists and holds another project; the zipped save replaces it whole, and after it
    // the target is the open file.
    ASSERT_EQ(root->Save(target.c_str(), true), 0);
    EXPECT_EQ(root->GetFileInfo(kInfoZipped, nullptr), 1);
    ASSERT_EQ(root->Open(target.c_str(), false), 0); // the open file itself: read again
    ASSERT_EQ(root->Resources->GetCount(nullptr), 1);
    EXPECT_STREQ(root->Resources->GetAt(0)->Name, L"fresh");
}

TEST_F(FileHelperTest, Save_inPlaceZippedShrinksTheFile)
{
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    const size_t bareSize = ReadFileBytes(path).size();
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    const std::wstring model = DumpModel(root);
    // An empty path saves to the open file in place.
    ASSERT_EQ(root->Save(L"", true), 0);
    EXPECT_EQ(root->GetFileInfo(kInfoZipped, nullptr), 1);
    const Bytes zipped = ReadFileBytes(path);
    ASSERT_GE(zipped.size(), 4u);
    EXPECT_LT(zipped.size(), bareSize / 2);
    // 'P' at byte 0 and 4 at byte 3 are the first and last bytes of the ZIP local file header
    // signature.
    EXPECT_EQ(zipped[0], 'P');
    EXPECT_EQ(zipped[3], 4);
    // Reload reads the file just written, so this proves the zipped form holds the same model.
    ASSERT_EQ(root->Reload(0), 0);
    EXPECT_EQ(DumpModel(root), model);

    // And back: the bare form grows the file again.
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    EXPECT_EQ(root->GetFileInfo(kInfoZipped, nullptr), 2);
    EXPECT_GT(ReadFileBytes(path).size(), zipped.size());
    ASSERT_EQ(root->Reload(0), 0);
    EXPECT_EQ(DumpModel(root), model);
}

TEST_F(FileHelperTest, Save_failedWriteKeepsTheProjectModified)
{
    ASSERT_EQ(root->Open(CopyFixture(L"project-utf16le.wqv").c_str(), false), 0);
    RenameFirstResource(L"unsaved");
    // A write that fails keeps the unsaved edit marked as modified and the project's open file
    // where it was.
    EXPECT_EQ(root->Save(Path(L"missing\\folder\\x.wqv").c_str(), false), kErrIo);
    EXPECT_TRUE(root->IsModified());
    EXPECT_EQ(OpenPath(), Path(L"project-utf16le.wqv"));
}

// A file with the read-only attribute is not replaced by a save, whatever the system's rename
// allows (Wine's replaces it, Windows' refuses): 10, and the file and the project (its path too)
// stay as they were. So too the open file, made read-only since it was opened.
TEST_F(FileHelperTest, Save_toAReadOnlyFileFailsAndChangesNothing)
{
    // Read-only for the test's time: the folder is removed afterwards.
    struct ReadOnlyMark {
        // The attribute is set in the constructor and put back to normal in the destructor, so the
        // mark lasts exactly as long as the object's scope.
        explicit ReadOnlyMark(const std::wstring& file) : path(file)
        {
            EXPECT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        ~ReadOnlyMark() { SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL); }
        std::wstring path;
    };
    const std::wstring open = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(open.c_str(), false), 0);
    RenameFirstResource(L"not saved");
    const std::wstring model = DumpModel(root);
    const std::wstring kept = CopyFixture(L"project-ansi.wqv");
    const Bytes keptBytes = ReadFileBytes(kept);
    const Bytes openBytes = ReadFileBytes(open);
    // The check expects exactly the two fixtures in the folder, so a failed save must leave no
    // extra or temporary file behind; a zipped state of 2 means the open file's bare form was not
    // changed.
    const auto unchanged = [&] {
        EXPECT_TRUE(ReadFileBytes(kept) == keptBytes);
        EXPECT_TRUE(ReadFileBytes(open) == openBytes);
        EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::wstring>{L"project-ansi.wqv", L"project-utf16le.wqv"}));
        EXPECT_EQ(OpenPath(), open);
        EXPECT_TRUE(root->IsModified());
        EXPECT_EQ(root->GetFileInfo(kInfoZipped, nullptr), 2);
        EXPECT_EQ(DumpModel(root), model);
    };
    {
        const ReadOnlyMark mark(kept);
        // Both forms are refused, and the checks run after each attempt, so the first failure must
        // not alter what the second sees.
        for (const bool zipped : {false, true}) {
            EXPECT_EQ(root->Save(kept.c_str(), zipped), kErrIo);
            unchanged();
        }
    }
    // The first mark's scope has ended, so only the open file is read-only now; it is saved in
    // place by the empty path and again under its own path.
    const ReadOnlyMark mark(open);
    EXPECT_EQ(root->Save(L"", false), kErrIo);
    unchanged();
    EXPECT_EQ(root->Save(open.c_str(), true), kErrIo);
    unchanged();
}

TEST_F(FileHelperTest, Reload_readsTheOpenFileAgain)
{
    // With no file open there is nothing to read again, which is reported as a format error.
    EXPECT_EQ(root->Reload(0), kErrFormat);
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    const std::wstring model = DumpModel(root);
    RenameFirstResource(L"discarded");
    // Even with view settings kept, the model returns to the file's content, the project is
    // unmodified, and the undo history is emptied.
    ASSERT_EQ(root->Reload(kReloadKeepViewSettings), 0);
    EXPECT_EQ(DumpModel(root), model);
    EXPECT_FALSE(root->IsModified());
    EXPECT_TRUE(store.undo.empty());
    EXPECT_EQ(OpenPath(), path);
}

TEST_F(FileHelperTest, Reload_damagedFileLeavesTheProject)
{
    const std::wstring path = CopyFixture(L"project-utf16le.wqv");
    ASSERT_EQ(root->Open(path.c_str(), true), kErrReadOnly);
    const std::wstring model = DumpModel(root);
    // Read-only lets others write: someone damages the file under us.
    ASSERT_TRUE(WriteFileBytes(path, Fixture(L"damaged-no-data.wqv")));
    EXPECT_EQ(root->Reload(0), kErrFormat);
    EXPECT_EQ(DumpModel(root), model);
    EXPECT_EQ(OpenPath(), path);
    // The failed reload keeps the old model, path and read-only mode.
    EXPECT_TRUE(root->IsReadOnly());
}

TEST_F(FileHelperTest, RoundTrip_sameModelAndByteIdenticalSecondSave)
{
    ASSERT_EQ(root->Open(CopyFixture(L"project-utf16le.wqv").c_str(), true), kErrReadOnly);
    const std::wstring model = DumpModel(root);

    ASSERT_EQ(root->Save(Path(L"bare.wqv").c_str(), false), 0);
    const Bytes bare = ReadFileBytes(Path(L"bare.wqv"));
    ASSERT_EQ(root->Save(Path(L"zipped.wqv").c_str(), true), 0);

    // Opening the bare copy read-only and saving it again must give the same bytes, so a bare save
    // depends only on the model.
    ASSERT_EQ(root->Open(Path(L"bare.wqv").c_str(), true), kErrReadOnly);
    EXPECT_EQ(DumpModel(root), model);
    ASSERT_EQ(root->Save(Path(L"bare2.wqv").c_str(), false), 0);
    EXPECT_EQ(ReadFileBytes(Path(L"bare2.wqv")), bare);

    // The zipped copy, read back and saved bare, must also give the bytes of the first bare save.
    ASSERT_EQ(root->Open(Path(L"zipped.wqv").c_str(), false), 0);
    EXPECT_EQ(DumpModel(root), model);
    ASSERT_EQ(root->Save(Path(L"bare3.wqv").c_str(), false), 0);
    EXPECT_EQ(ReadFileBytes(Path(L"bare3.wqv")), bare);
}

TEST_F(FileHelperTest, RoundTrip_projectBuiltInMemory)
{
    // Names and notes with &, < and > check that saving escapes them and opening turns them back.
    CResource* r = AddResource(L"Tools & <Dies>");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(Begin(), 0);
    r->MarkModified();
    // "&lt;" must come back as these five characters, not as "<": the & is escaped once on saving
    // and unescaped once on opening.
    r->SetNote(L"&lt; stays five characters");
    r->SetUserFieldValue(L"Multi", L"one\r\ntwo");
    r->CostsFixed = 0.1;
    ASSERT_EQ(Commit(), 0);
    // 1439 is 23 * 60 + 59, the last minute of a day, the largest end time a task can have.
    CTask* t = AddTask(r, Day(3, 1), 0, Day(3, 2), 1439, L"a&b<c>d");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(Begin(), 0);
    t->MarkModified();
    t->CostsVariable = 123456789.0; // beyond six digits, all of them kept
    t->CostsTimeUnit = -3;
    ASSERT_EQ(Commit(), 0);
    const std::wstring path = Path(L"memory.wqv");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    CResource* back = root->Resources->GetAt(0);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->Name, L"Tools & <Dies>");
    EXPECT_STREQ(back->Note, L"&lt; stays five characters");
    EXPECT_STREQ(back->GetUserFieldValue(L"Multi"), L"one\r\ntwo");
    CTask* task = back->Tasks->GetAt(0);
    ASSERT_NE(task, nullptr);
    EXPECT_STREQ(task->Name, L"a&b<c>d");
    EXPECT_EQ(task->TimeEnd, 1439);
    // Exact equality, not EXPECT_DOUBLE_EQ, so the value must survive the round trip unrounded.
    EXPECT_EQ(task->CostsVariable, 123456789.0);
    EXPECT_EQ(task->CostsTimeUnit, -3);
}

TEST_F(FileHelperTest, RoundTrip_projectOfManyReadParts)
{
    // Several megabytes: read, decoded, inflated and written in many parts, whose seams fall
    // inside texts, tags and characters.
    for (int r = 0; r < 10; ++r) {
        CResource* resource = AddResource((L"Resource & <" + std::to_wstring(r) + L">").c_str());
        ASSERT_NE(resource, nullptr);
        ASSERT_EQ(Begin(), 0);
        for (int i = 0; i < 150; ++i) {
            CTask* task = resource->Tasks->CreateNew();
            task->DateStart = Day(3, 1 + i % 20);
            task->DateEnd = Day(3, 2 + i % 20);
            // Each name has 800 to 806 'x' characters after a non-ASCII letter, the euro sign and
            // XML-special characters, so read and write seams fall in many places.
            task->SetName((L"Task " + std::to_wstring(i) + L" \u00e4\u20ac <&> " + std::wstring(800 + i % 7, L'x')).c_str());
            ASSERT_EQ(resource->Tasks->Add(task), 0);
        }
        ASSERT_EQ(Commit(), 0);
    }
    const std::wstring model = DumpModel(root);
    for (bool zipped : {false, true}) {
        SCOPED_TRACE(zipped);
        const std::wstring first = Path(zipped ? L"many.wqv" : L"many.xml");
        const std::wstring second = Path(zipped ? L"again.wqv" : L"again.xml");
        ASSERT_EQ(root->Save(first.c_str(), zipped), 0);
        if (!zipped) {
            // The 1,500 tasks hold at least 800 'x' characters each, at two bytes each in UTF-16:
            // 1,500 * 1,600 is 2,400,000 bytes, above the 2,097,152 checked here.
            EXPECT_GT(ReadFileBytes(first).size(), 2u * 1024 * 1024);
        }
        // After the save the first file is the open file; closing it makes the next Open read it
        // afresh instead of reading it again through the kept handle.
        root->Close(0);
        ASSERT_EQ(root->Open(first.c_str(), false), 0);
        EXPECT_EQ(DumpModel(root), model);
        ASSERT_EQ(root->Save(second.c_str(), zipped), 0);
        const Bytes a = ReadFileBytes(first);
        const Bytes b = ReadFileBytes(second);
        // The zipped form differs at most in its time stamps.
        ASSERT_EQ(a.size(), b.size());
        size_t differing = 0;
        for (size_t i = 0; i < a.size(); ++i)
            differing += a[i] != b[i];
        // Bare saves must be byte-identical; the zipped saves may differ in up to eight bytes,
        // each one counted separately.
        EXPECT_LE(differing, zipped ? 8u : 0u);
    }
}

} // namespace
