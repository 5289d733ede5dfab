// The save tests' disk: stand-ins for QV2D.dll's imports of the file calls.
#include "StoppingDisk.h"

#include "DataTestEnv.h"
#include "ImportPatch.h"

namespace qv2dtest {
namespace {

struct Model {
    std::wstring closedFolder;
    // The error a refused create in closedFolder reports.
    DWORD closedError = 0;
    // The number of calls through Proceeds. A Close never counts as a step.
    int steps = 0;
    int writes = 0;
    std::vector<int> writeSteps;
    // The step at which the process stops; 0 means it never stops.
    int stopAt = 0;
    bool halfWrite = false;
    bool stopped = false;
    // The 1-based write number that fails half-way; 0 means no write fails.
    int failingWrite = 0;
    bool persisting = false;
    bool failingFlushes = false;
    DWORD renameError = 0;
    std::function<void()> afterRename;
    std::vector<CStoppingDisk::Call> calls;
};

Model& State()
{
    // A function-local static, built on first use and emptied by the constructor, the destructor
    // and Reset.
    static Model model;
    return model;
}

// A step: false once the process has stopped, at this step or before.
bool Proceeds()
{
    // With stopAt 3, the first two steps go through. The third sets stopped and fails, and so does
    // every later step, each with ERROR_NOT_READY.
    Model& model = State();
    ++model.steps;
    if (model.stopAt != 0 && model.steps >= model.stopAt)
        model.stopped = true;
    if (!model.stopped)
        return true;
    SetLastError(ERROR_NOT_READY);
    return false;
}

void Log(CStoppingDisk::Call::Kind kind, HANDLE handle, const wchar_t* path = nullptr, DWORD access = 0,
         DWORD disposition = 0)
{
    State().calls.push_back({kind, handle, path ? path : L"", access, disposition});
}

// A rename that went through: logged, and the test's look right after it.
BOOL Renamed(BOOL done, HANDLE handle, const std::wstring& to)
{
    if (!done)
        return done;
    // The error is saved before the log and the test's hook, and put back after them, so the
    // caller sees the one the real rename left.
    const DWORD error = GetLastError();
    Log(CStoppingDisk::Call::kRename, handle, to.c_str());
    if (State().afterRename)
        State().afterRename();
    SetLastError(error);
    return done;
}

// A rename refused as the test asked; false to let it go on.
bool RefusesRename()
{
    // A renameError of 0 lets renames through.
    if (State().renameError == 0)
        return false;
    SetLastError(State().renameError);
    return true;
}

HANDLE WINAPI Create(const wchar_t* path, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security, DWORD disposition,
                     DWORD flags, HANDLE templateFile)
{
    if (!Proceeds())
        return INVALID_HANDLE_VALUE;
    const std::wstring name(path);
    const std::wstring& closed = State().closedFolder;
    // Only a CREATE_NEW directly in the closed folder is refused. With the folder D:\w,
    // "D:\w\a.tmp" is refused, but "D:\w\sub\a.tmp" and "D:\wx\a.tmp" go through.
    if (disposition == CREATE_NEW && !closed.empty() && name.size() > closed.size() &&
        name.compare(0, closed.size(), closed) == 0 && name[closed.size()] == L'\\' &&
        name.find(L'\\', closed.size() + 1) == std::wstring::npos) {
        Log(CStoppingDisk::Call::kRefused, INVALID_HANDLE_VALUE, path, access, disposition);
        SetLastError(State().closedError);
        return INVALID_HANDLE_VALUE;
    }
    // Every other create reaches the real CreateFileW and is logged as kCreate or kRefused by its
    // result.
    HANDLE file = CreateFileW(path, access, share, security, disposition, flags, templateFile);
    const DWORD error = GetLastError();
    Log(file != INVALID_HANDLE_VALUE ? CStoppingDisk::Call::kCreate : CStoppingDisk::Call::kRefused, file, path, access,
        disposition);
    SetLastError(error);
    return file;
}

BOOL WINAPI Write(HANDLE file, const void* bytes, DWORD length, DWORD* written, OVERLAPPED* overlapped)
{
    Model& model = State();
    // This is computed before Proceeds raises steps, and is true only for the write that is itself
    // the stopping step.
    const bool stopsHere = !model.stopped && model.stopAt == model.steps + 1;
    const bool proceeds = Proceeds();
    if (proceeds) {
        ++model.writes;
        model.writeSteps.push_back(model.steps);
    }
    DWORD allowed = length;
    DWORD error = 0;
    if (!proceeds) {
        // The stopping write may write half its bytes, for example 50 of 100, before failing.
        allowed = stopsHere && model.halfWrite ? length / 2 : 0;
        error = ERROR_NOT_READY;
    } else if (model.failingWrite != 0 && model.writes >= model.failingWrite) {
        if (model.writes == model.failingWrite) {
            allowed = length / 2;
            error = ERROR_WRITE_FAULT;
        } else if (model.persisting) {
            allowed = 0;
            error = ERROR_DISK_FULL;
        }
    }
    DWORD done = 0;
    // With nothing allowed, WriteFile is skipped and ok stays true, so the injected error decides
    // the result.
    const BOOL ok = allowed == 0 || WriteFile(file, bytes, allowed, &done, overlapped);
    if (written)
        *written = done;
    if (!ok || error == 0)
        return ok;
    SetLastError(error);
    return FALSE;
}

BOOL WINAPI Flush(HANDLE file)
{
    // The flush is logged before the step is taken, so a stopped flush appears in Calls too.
    Log(CStoppingDisk::Call::kFlush, file);
    // If the process is already stopped, this Proceeds fails and the one below runs again, so that
    // flush counts two steps.
    if (State().failingFlushes && Proceeds()) {
        SetLastError(ERROR_WRITE_FAULT);
        return FALSE;
    }
    return Proceeds() && FlushFileBuffers(file);
}

BOOL WINAPI SetEnd(HANDLE file) { return Proceeds() && SetEndOfFile(file); }

BOOL WINAPI SetInformation(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* info, DWORD size)
{
    if (!Proceeds())
        return FALSE;
    // Only renames by handle are intercepted; other information classes pass straight through.
    if (kind != FileRenameInfo)
        return SetFileInformationByHandle(file, kind, info, size);
    if (RefusesRename())
        return FALSE;
    const auto* rename = static_cast<const FILE_RENAME_INFO*>(info);
    // FileNameLength is in bytes, hence the division by the character size.
    const std::wstring to(rename->FileName, rename->FileNameLength / sizeof(wchar_t));
    return Renamed(SetFileInformationByHandle(file, kind, info, size), file, to);
}

BOOL WINAPI MoveEx(const wchar_t* from, const wchar_t* to, DWORD flags)
{
    if (!Proceeds() || RefusesRename())
        return FALSE;
    // A rename by path is logged with a null handle.
    return Renamed(MoveFileExW(from, to, flags), nullptr, to ? to : L"");
}

// Move is MoveEx with no flags, so it counts as one step.
BOOL WINAPI Move(const wchar_t* from, const wchar_t* to) { return MoveEx(from, to, 0); }

BOOL WINAPI Replace(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup, DWORD flags,
                    void* exclude, void* reserved)
{
    if (!Proceeds() || RefusesRename())
        return FALSE;
    // A replace is logged with the replaced path as its target.
    return Renamed(ReplaceFileW(replaced, replacement, backup, flags, exclude, reserved), nullptr, replaced);
}

BOOL WINAPI Delete(const wchar_t* path) { return Proceeds() && DeleteFileW(path); }

BOOL WINAPI Close(HANDLE handle)
{
    Log(CStoppingDisk::Call::kClose, handle);
    // Closes never count as steps, so handles are closed even after the process has stopped.
    return CloseHandle(handle);
}

} // namespace

CStoppingDisk::CStoppingDisk()
{
    // The model is emptied before any import is redirected.
    State() = {};
    Patch("CreateFileW", &Create);
    Patch("WriteFile", &Write);
    Patch("FlushFileBuffers", &Flush);
    Patch("SetEndOfFile", &SetEnd);
    Patch("SetFileInformationByHandle", &SetInformation);
    Patch("DeleteFileW", &Delete);
    Patch("CloseHandle", &Close);
    Patch("MoveFileExW", &MoveEx);
    Patch("MoveFileW", &Move);
    Patch("ReplaceFileW", &Replace);
}

CStoppingDisk::~CStoppingDisk()
{
    m_patches.clear();
    State() = {};
}

bool CStoppingDisk::Active() const
{
    // The first four patches are CreateFileW, WriteFile, FlushFileBuffers and SetEndOfFile, in the
    // order the constructor adds them.
    for (size_t i = 0; i < 4; ++i) {
        if (!m_patches[i]->Active())
            return false;
    }
    return true;
}

void CStoppingDisk::Reset()
{
    // Only the closed folder and its error survive a reset. Counts, logged calls, renameError and
    // afterRename are all cleared.
    const std::wstring folder = State().closedFolder;
    const DWORD error = State().closedError;
    State() = {};
    State().closedFolder = folder;
    State().closedError = error;
}

void CStoppingDisk::StopAt(int step, bool halfWrite)
{
    // StopAt, FailWrites and FailFlushes each reset first, so one replaces another. FailRenames
    // and AfterRename must come after them to last.
    Reset();
    State().stopAt = step;
    State().halfWrite = halfWrite;
}

void CStoppingDisk::FailWrites(int n, bool persisting)
{
    Reset();
    State().failingWrite = n;
    State().persisting = persisting;
}

void CStoppingDisk::FailFlushes()
{
    Reset();
    State().failingFlushes = true;
}

void CStoppingDisk::FailRenames(DWORD error) { State().renameError = error; }

void CStoppingDisk::CloseFolder(const std::wstring& folder, DWORD error)
{
    State().closedFolder = folder;
    State().closedError = error;
}

void CStoppingDisk::AfterRename(std::function<void()> then) { State().afterRename = std::move(then); }

int CStoppingDisk::Steps() const { return State().steps; }
int CStoppingDisk::Writes() const { return State().writes; }
const std::vector<int>& CStoppingDisk::WriteSteps() const { return State().writeSteps; }
const std::vector<CStoppingDisk::Call>& CStoppingDisk::Calls() const { return State().calls; }

template <class Function>
void CStoppingDisk::Patch(const char* name, Function* replacement)
{
    void* original = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name));
    m_patches.push_back(std::make_unique<qvtest::CImportPatch>(static_cast<HMODULE>(Qv2d().module), original,
                                                               reinterpret_cast<void*>(replacement)));
}

} // namespace qv2dtest
