// Saves that stop part way, through QV2D.dll on real files: the process ended at each step of the
// save (a crash, a kill, power lost), in the middle of each write, and writes that fail once or
// from one on. Wherever it stops the file is the old one or the new one, byte for byte; only where
// the file can be written in place alone may it be left as a file no reader takes for a project,
// its old bytes kept whole in a file of their own.
#include "SaveTestEnv.h"
#include "StoppingDisk.h"

#include <windows.h>

#include <algorithm>
#include <memory>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

class SaveEndedTest : public SaveTest {
protected:
    enum class How { kEmptyPath, kOwnPath, kNewProjectOver };
    enum class Edit { kGrow, kShrink, kMoveEveryByte };
    // What keeps the file from being replaced whole.
    enum class Obstacle { kNone, kFolderTakesNoNewFile, kAnotherProgramReads };
    struct Case {
        const char* name;
        How how;
        Edit edit;
        bool zipped;
        Obstacle obstacle;
    };

    void TearDown() override
    {
        Release();
        SaveTest::TearDown();
    }
    void Release()
    {
        if (reader != INVALID_HANDLE_VALUE)
            CloseHandle(reader);
        reader = INVALID_HANDLE_VALUE;
    }
    // Tasks of notes that deflate cannot pack much, so that either form takes several writes.
    void AddTasks(CResource* resource, unsigned count, uint32_t seed)
    {
        for (unsigned i = 0; i < count; ++i) {
            CTask* task = resource->Tasks->CreateNew();
            std::wstring note(4096, L' ');
            for (wchar_t& c : note) {
                seed = seed * 1103515245u + 12345u;
                c = static_cast<wchar_t>(L'0' + ((seed >> 16) & 63));
            }
            task->SetNote(note.c_str());
            task->DateStart = task->DateEnd = Day(4, 1 + i % 28);
            task->TimeStart = 60;
            task->TimeEnd = 120;
            ASSERT_EQ(resource->Tasks->Add(task), 0);
        }
    }
    void BuildProject(const wchar_t* name, unsigned tasks, uint32_t seed)
    {
        ASSERT_EQ(Begin(), 0);
        CResource* resource = root->Resources->CreateNew();
        resource->SetName(name);
        ASSERT_EQ(root->Resources->Add(resource), 0);
        AddTasks(resource, tasks, seed);
        ASSERT_EQ(Commit(), 0);
    }
    // The old file in place and nothing else; the project to save in the root, ready.
    void Prepare(const Case& c, const Bytes& old)
    {
        Release();
        NewRoot();
        for (const std::wstring& folder : {dir.Path(), temp}) {
            for (const std::wstring& file : FilesIn(folder))
                ASSERT_TRUE(DeleteFileW((folder + L"\\" + file).c_str()));
        }
        ASSERT_TRUE(WriteFileBytes(target, old));
        if (c.how == How::kNewProjectOver) {
            BuildProject(L"another", 200, 777);
        } else {
            ASSERT_EQ(root->Open(target.c_str(), false), 0);
            ASSERT_EQ(Begin(L"edit"), 0);
            CResource* resource = root->Resources->GetAt(0);
            ASSERT_EQ(resource->MarkModified(), 0);
            if (c.edit == Edit::kMoveEveryByte) {
                resource->SetName(L"a name longer than the one before");
            } else if (c.edit == Edit::kGrow) {
                AddTasks(resource, 40, 99);
            } else {
                for (int i = resource->Tasks->GetCount() - 1; i >= 0; i -= 2)
                    ASSERT_EQ(resource->Tasks->GetAt(i)->MarkDeleted(), 0);
            }
            ASSERT_EQ(Commit(), 0);
        }
        if (c.obstacle == Obstacle::kAnotherProgramReads) {
            reader = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(reader, INVALID_HANDLE_VALUE);
        }
    }
    int Save(const Case& c)
    {
        return root->Save(c.how == How::kEmptyPath ? L"" : target.c_str(), c.zipped);
    }
    Bytes Comparable(const Bytes& bytes, bool zipped) const { return zipped ? WithoutStamps(bytes) : bytes; }
    // A file a fresh root does not open as a project, and a file of the old bytes beside it or
    // in the temporary folder.
    bool RefusedWithOldBytesKept(const Bytes& old)
    {
        NewRoot();
        const int status = root->Open(target.c_str(), false);
        NewRoot();
        if (status == 0)
            return false;
        for (const std::wstring& folder : {dir.Path(), temp}) {
            for (const std::wstring& file : FilesIn(folder)) {
                if (EndsWith(file, L".previous") && ReadFileBytes(folder + L"\\" + file) == old)
                    return true;
            }
        }
        return false;
    }

    void RunCase(const Case& c);

    HANDLE reader = INVALID_HANDLE_VALUE;
};

void SaveEndedTest::RunCase(const Case& c)
{
    SCOPED_TRACE(c.name);
    // The old file: a project of a few MB, bare or zipped as the case saves it.
    NewRoot();
    BuildProject(L"old", 150, 12345);
    ASSERT_EQ(root->Save(target.c_str(), c.zipped), 0);
    const Bytes old = ReadFileBytes(target);
    ASSERT_GT(old.size(), 500000u);
    const bool inPlaceOnly = c.obstacle != Obstacle::kNone;

    CStoppingDisk disk;
    ASSERT_TRUE(disk.Active());
    if (c.obstacle == Obstacle::kFolderTakesNoNewFile)
        disk.CloseFolder(dir.Path());

    // The save as it goes when nothing stops it: its steps, and the new file.
    Prepare(c, old);
    const std::wstring project = DumpModel(root);
    disk.Reset();
    ASSERT_EQ(Save(c), 0);
    const int steps = disk.Steps();
    const std::vector<int> writeSteps = disk.WriteSteps();
    const int writes = disk.Writes();
    const Bytes saved = Comparable(ReadFileBytes(target), c.zipped);
    ASSERT_FALSE(saved == Comparable(old, c.zipped));
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::wstring>{L"plan.wqv"});
    EXPECT_EQ(FilesIn(temp), std::vector<std::wstring>{});
    wchar_t path[kPathChars];
    EXPECT_EQ(std::wstring(root->GetPath(path)), target);
    EXPECT_FALSE(root->IsModified());
    EXPECT_EQ(root->GetFileInfo(kInfoZipped, nullptr), c.zipped ? 1 : 2);
    Release();
    EXPECT_FALSE(OthersCanOpen(target, GENERIC_WRITE)) << "the saved file is kept from other writers";
    EXPECT_TRUE(OthersCanOpen(target, GENERIC_READ)) << "others may read the saved file";
    // The handle the project holds now is the file's: read again, and saved into again.
    ASSERT_EQ(root->Reload(0), 0);
    EXPECT_EQ(DumpModel(root), project);
    ASSERT_EQ(root->Save(L"", c.zipped), 0);
    EXPECT_TRUE(Comparable(ReadFileBytes(target), c.zipped) == saved);

    const auto oldOrNew = [&](const char* what) {
        const Bytes now = ReadFileBytes(target);
        const bool isOld = now == old;
        const bool isNew = !isOld && Comparable(now, c.zipped) == saved;
        if (isOld || isNew)
            return;
        EXPECT_TRUE(inPlaceOnly && RefusedWithOldBytesKept(old))
            << what << ": a file neither old nor new (" << now.size() << " bytes)";
    };
    // Ended before each step, and in the middle of each write.
    for (int step = 1; step <= steps; ++step) {
        const bool write = std::find(writeSteps.begin(), writeSteps.end(), step) != writeSteps.end();
        for (const bool half : {false, true}) {
            if (half && !write)
                continue;
            SCOPED_TRACE(testing::Message() << "ended at step " << step << " of " << steps << (half ? ", half written" : ""));
            Prepare(c, old);
            disk.StopAt(step, half);
            Save(c);
            // The process is gone: its handles with it.
            NewRoot();
            Release();
            disk.Reset();
            oldOrNew("ended");
        }
    }
    // A spool that cannot be flushed: 10 before the file is let go or touched.
    {
        SCOPED_TRACE("no flush");
        Prepare(c, old);
        disk.FailFlushes();
        EXPECT_EQ(Save(c), kErrIo);
        disk.Reset();
        Release();
        EXPECT_TRUE(ReadFileBytes(target) == old);
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::wstring>{L"plan.wqv"});
        EXPECT_EQ(FilesIn(temp), std::vector<std::wstring>{});
        if (c.how != How::kNewProjectOver) {
            EXPECT_EQ(std::wstring(root->GetPath(path)), target);
            EXPECT_FALSE(OthersCanOpen(target, GENERIC_WRITE)) << "the open file is still held";
        }
    }
    // A write that fails, once and from then on: 0 only for the new file, 10 for the old one.
    for (int n = 1; n <= writes; ++n) {
        for (const bool persisting : {false, true}) {
            SCOPED_TRACE(testing::Message() << "write " << n << " of " << writes << " fails" << (persisting ? " and every later one" : ""));
            Prepare(c, old);
            const std::wstring model = DumpModel(root);
            disk.FailWrites(n, persisting);
            const int status = Save(c);
            disk.Reset();
            Release();
            if (status == 0) {
                EXPECT_TRUE(Comparable(ReadFileBytes(target), c.zipped) == saved);
                continue;
            }
            EXPECT_EQ(status, kErrIo);
            EXPECT_EQ(DumpModel(root), model);
            EXPECT_TRUE(root->IsModified());
            if (c.how != How::kNewProjectOver) {
                EXPECT_EQ(std::wstring(root->GetPath(path)), target);
                EXPECT_FALSE(OthersCanOpen(target, GENERIC_WRITE)) << "the open file is still held";
            }
            if (ReadFileBytes(target) != old) {
                EXPECT_TRUE(inPlaceOnly && persisting && RefusedWithOldBytesKept(old)) << "failed, but the file changed";
            } else if (!persisting) {
                // Nothing is left behind by a failure that could be undone.
                EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::wstring>{L"plan.wqv"});
                EXPECT_EQ(FilesIn(temp), std::vector<std::wstring>{});
            }
        }
    }
}

TEST_F(SaveEndedTest, Replaced_theFileIsTheOldOrTheNewWhereverTheSaveStops)
{
    for (const Case& c : {Case{"in place, bare, grown", How::kEmptyPath, Edit::kGrow, false, Obstacle::kNone},
                          Case{"by its own path, zipped, every byte moved", How::kOwnPath, Edit::kMoveEveryByte, true,
                               Obstacle::kNone},
                          Case{"in place, zipped, shrunk", How::kEmptyPath, Edit::kShrink, true, Obstacle::kNone},
                          Case{"a new project over the file, bare", How::kNewProjectOver, Edit::kGrow, false,
                               Obstacle::kNone}}) {
        RunCase(c);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(SaveEndedTest, WrittenInPlace_neverAMixThatOpens)
{
    for (const Case& c : {Case{"a folder that takes no new file, bare, grown", How::kEmptyPath, Edit::kGrow, false,
                               Obstacle::kFolderTakesNoNewFile},
                          Case{"read by another program, zipped, shrunk", How::kOwnPath, Edit::kShrink, true,
                               Obstacle::kAnotherProgramReads},
                          Case{"a new project over a file another program reads, bare", How::kNewProjectOver,
                               Edit::kGrow, false, Obstacle::kAnotherProgramReads}}) {
        RunCase(c);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
