// Helpers of the report plug-in's tests.
#include "ReportTestSupport.h"
#include <algorithm>

#include "wqv2_undo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace rtest {
namespace {

std::wstring ModuleFolder(HMODULE module)
{
    // The buffer is large enough for long paths and is trimmed to the length returned. A null
    // module means the test executable.
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    // Keeps everything up to and including the last slash of either kind.
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// Deletes the contents depth-first, then the folder itself. Read-only files are made normal first
// so they can be deleted. Failures are ignored.
void RemoveTree(const std::wstring& path)
{
    WIN32_FIND_DATAW entry{};
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring child = path + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

// An undo manager for the data library that keeps nothing.
class NoUndo : public wqv2_undo::CUndoManager {
public:
    void Clear() override {}
    bool PushUndo(const wqv2_undo::UndoRecord* record, bool) override
    {
        // Nobody will undo: the step is released at once.
        if (record && record->Free)
            record->Free(record->data);
        return true;
    }
    // Redo steps are released the same way as undo steps.
    bool PushRedo(const wqv2_undo::UndoRecord* record) override { return PushUndo(record, false); }
};

HMODULE DataModule()
{
    // Loaded once per process. A missing DLL leaves the handle null.
    static HMODULE module = LoadLibraryW((BinFolder() + L"QV2D.dll").c_str());
    return module;
}

template <class Fn>
Fn Export(HMODULE module, const char* name)
{
    // A null module gives a null function, so callers only need to test the result.
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

} // namespace

std::wstring TestProgramFolder()
{
    return ModuleFolder(nullptr);
}

std::wstring BinFolder()
{
    // Tests run with the program folder as the current directory.
    std::wstring folder(32768, L'\0');
    // The path is trimmed to the length returned, then a backslash is added.
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder + L"\\";
}

std::wstring OutputFolder()
{
    const std::wstring folder = TestProgramFolder() + L"reports_out\\";
    // An already existing folder is kept, and the failed create is ignored.
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

std::string ReadBytes(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::wstring ReadUtf16(const std::wstring& path)
{
    const std::string bytes = ReadBytes(path);
    // Only text that starts with the little-endian byte-order mark FF FE is read; anything else
    // gives an empty string.
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xFE)
        return {};
    // A trailing odd byte is dropped. Each character is built low byte first, so FF FE 41 00 gives
    // L"A".
    std::wstring text((bytes.size() - 2) / 2, L'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                       static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
    return text;
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

CTempFolder::CTempFolder()
{
    std::wstring temp(32768, L'\0');
    temp.resize(GetTempPathW(static_cast<DWORD>(temp.size()), temp.data()));
    static int counter = 0;
    // The process id and a counter keep the folders of concurrent processes, and of successive
    // folders in one process, apart.
    m_path = temp + L"qv2r-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
    CreateDirectoryW(m_path.c_str(), nullptr);
}

CTempFolder::~CTempFolder()
{
    RemoveTree(m_path);
}

wqv2_data::CData* CData::Root()
{
    static NoUndo store;
    // The root is made once, on the first call. The static store lives as long as the root, so the
    // root's undo manager is never left dangling.
    static wqv2_data::CData* root = [] {
        auto get = Export<wqv2_data::DllGetDataFn>(DataModule(), "DllGetData");
        return get ? get(&store) : nullptr;
    }();
    return root;
}

wqv2_data::CData* CData::Fresh()
{
    wqv2_data::CData* root = Root();
    // Closing the project gives an empty one on the same root.
    if (root)
        root->Close(0);
    return root;
}

wqv2_data::CData* CData::Sample()
{
    wqv2_data::CData* root = Fresh();
    if (!root)
        return nullptr;
    const std::wstring path = TestProgramFolder() + L"samples\\sample.xml";
    // Opened read-only as asked, the library answers 6.
    if (const int status = root->Open(path.c_str(), true); status != 0 && status != wqv2_data::kErrReadOnly) {
        ADD_FAILURE() << "the sample project does not open: status " << status;
        return nullptr;
    }
    return root;
}

wqv2_data::CResource* AddResource(const wchar_t* name, int position, wqv2_data::CCalendar* calendar)
{
    wqv2_data::CData* root = CData::Root();
    // Each helper runs in its own transaction and returns null if beginning, adding or committing
    // fails.
    if (root->BeginTransaction(L"") != 0)
        return nullptr;
    wqv2_data::CResource* resource = root->Resources->CreateNew();
    resource->SetName(name);
    resource->Position = position;
    resource->Calendar = calendar;
    if (root->Resources->Add(resource) != 0 || root->Commit() != 0)
        return nullptr;
    return resource;
}

wqv2_data::CTask* AddTask(wqv2_data::CResource* resource, const wchar_t* name, TDate d1, int m1, TDate d2, int m2)
{
    wqv2_data::CData* root = CData::Root();
    if (!resource || root->BeginTransaction(L"") != 0)
        return nullptr;
    wqv2_data::CTask* task = resource->Tasks->CreateNew();
    task->SetName(name);
    task->DateStart = d1;
    task->TimeStart = m1;
    task->DateEnd = d2;
    task->TimeEnd = m2;
    if (resource->Tasks->Add(task) != 0 || root->Commit() != 0)
        return nullptr;
    return task;
}

wqv2_data::CRecurrence* AddDailySeries(wqv2_data::CResource* resource, const wchar_t* name, TDate start, int minute,
                                       int duration, int count)
{
    wqv2_data::CData* root = CData::Root();
    if (!resource || root->BeginTransaction(L"") != 0)
        return nullptr;
    wqv2_data::CRecurrence* series = resource->Recurrences->CreateNew();
    series->Frequency = wqv2_data::kDaily;
    series->DateStart = start;
    series->TimeStart = minute;
    series->Duration = duration;
    series->EndType = wqv2_data::kEndAfterCount;
    series->EndCount = count;
    series->Task->SetName(name);
    if (resource->Recurrences->Add(series) != 0 || root->Commit() != 0)
        return nullptr;
    return series;
}

wqv2_data::CFilter* AddFilter(const wchar_t* name, const std::vector<wqv2_data::CResource*>& excluded)
{
    wqv2_data::CData* root = CData::Root();
    if (root->BeginTransaction(L"") != 0)
        return nullptr;
    wqv2_data::CFilter* filter = root->Filters->CreateNew();
    filter->SetName(name);
    filter->SetExcludedResources(excluded.data(), static_cast<int>(excluded.size()));
    if (root->Filters->Add(filter) != 0 || root->Commit() != 0)
        return nullptr;
    return filter;
}

wqv2_data::CCalendar* AddCalendar(const wchar_t* name, const std::vector<int>& weekdayRanges)
{
    wqv2_data::CData* root = CData::Root();
    if (root->BeginTransaction(L"") != 0)
        return nullptr;
    wqv2_data::CCalendar* calendar = root->Calendars->CreateNew();
    calendar->SetName(name);
    for (unsigned day = 0; day < 7; ++day)
        calendar->SetWorkingTimes(day, weekdayRanges.data(), static_cast<int>(weekdayRanges.size() / 2));
    if (root->Calendars->Add(calendar) != 0 || root->Commit() != 0)
        return nullptr;
    return calendar;
}

namespace {
HMODULE EngineModule()
{
    // Loaded once per process, from the same folder as the data DLL.
    static HMODULE module = LoadLibraryW((BinFolder() + L"RKPrintEngine2.dll").c_str());
    return module;
}
} // namespace

CRKPrintEngine2* Engine()
{
    auto get = Export<DllGetPrintEngineProc>(EngineModule(), "DllGetPrintEngine");
    // Returns null if the DLL or its export is missing.
    return get ? get() : nullptr;
}

void FreeEngine()
{
    if (auto free = Export<DllFreePrintEngineProc>(EngineModule(), "DllFreePrintEngine"))
        free();
}

namespace {

int WINAPI A4DeviceCaps(HDC dc, int index)
{
    // Reports A4 paper at the DC's real resolution. 210 × 297 mm is 2100 × 2970 tenths of a
    // millimetre, over 254 tenths per inch: at 600 dpi the width is MulDiv(2100, 600, 254) = 4961.
    switch (index) {
    case PHYSICALWIDTH:
        return MulDiv(2100, GetDeviceCaps(dc, LOGPIXELSX), 254);
    case PHYSICALHEIGHT:
        return MulDiv(2970, GetDeviceCaps(dc, LOGPIXELSY), 254);
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY:
        // No unprintable offset, so the printable area starts at the paper's edge.
        return 0;
    default:
        return GetDeviceCaps(dc, index);
    }
}

} // namespace

// The patch is built from the engine module, gdi32's GetDeviceCaps and A4DeviceCaps, so it covers
// that module's use of the function for as long as this object lives.
CA4PrinterCaps::CA4PrinterCaps()
    : m_patch(EngineModule(), reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"gdi32.dll"), "GetDeviceCaps")),
              reinterpret_cast<void*>(&A4DeviceCaps))
{
}

} // namespace rtest
