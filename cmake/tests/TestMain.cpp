// The main of every test program: GoogleTest's, with the run's own checks.
// - A run in which no test ran fails: a filter that matches no test (a suite renamed under a
//   test's --gtest_filter, say) would otherwise pass with nothing tested.
// - Every heap of the process is validated before the first test, after each test and after the
//   program's teardown: a write into a freed block or past a block's end shows nothing at the
//   time, and later breaks something unrelated. The test that left a heap damaged fails. Wine's
//   heap checks (scripts/test sets them) fill freed blocks and block tails, so that such writes
//   are seen.
// - A viewer a test starts validates its heaps at its exit too (HeapCheck.h).
#include "HeapCheck.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Says something on the standard error without the runtime: used also after its teardown.
void Say(const std::string& text)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// The first heap found damaged is told once, by the test after which it was found: later tests
// would only repeat it.
class CHeapWatch : public testing::EmptyTestEventListener {
public:
    bool damaged = false;

    void OnTestProgramStart(const testing::UnitTest&) override
    {
        if (heapcheck::FirstDamagedHeap()) {
            damaged = true;
            Say("A heap of the process was damaged before the first test.\n");
        }
    }
    // Runs before the result printer's own OnTestEnd, so the failure is the test's.
    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (damaged || !heapcheck::FirstDamagedHeap())
            return;
        damaged = true;
        ADD_FAILURE() << "A heap of the process is damaged after the test " << test.test_suite_name() << "."
                      << test.name() << " (a write into a freed block or past the end of a block).";
    }
};

struct LoadedModule {
    HMODULE handle;
    std::wstring path;
};

std::vector<LoadedModule> LoadedModules()
{
    std::vector<LoadedModule> modules;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return modules;
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry))
        modules.push_back({entry.hModule, entry.szExePath});
    CloseHandle(snapshot);
    return modules;
}

// The folder of the build the test program is in (build/, above build/tests), with a final
// backslash: the project's libraries and plug-ins lie below it, or in a test's copy of the
// program folder below the temporary folder.
std::wstring BuildFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    for (int up = 0; up < 2 && folder.find_last_of(L'\\') != std::wstring::npos; ++up)
        folder.erase(folder.find_last_of(L'\\'));
    return folder + L"\\";
}

bool StartsWith(const std::wstring& text, const std::wstring& start)
{
    return text.size() >= start.size() && CompareStringOrdinal(text.c_str(), static_cast<int>(start.size()),
                                                               start.c_str(), static_cast<int>(start.size()),
                                                               TRUE) == CSTR_EQUAL;
}

// Frees the project's libraries that tests loaded and left loaded, so that their teardown (static
// destructors, DLL detach) runs before the last check. Those loaded with the program stay.
void FreeLibrariesTestsLoaded(const std::vector<LoadedModule>& atStart)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ours[] = {BuildFolder(), temp};
    // A library's references can be held through others that tests loaded: a few rounds.
    for (int round = 0; round < 8; ++round) {
        bool freed = false;
        for (const LoadedModule& module : LoadedModules()) {
            bool old = false;
            for (const LoadedModule& before : atStart)
                old = old || before.handle == module.handle;
            if (old || !(StartsWith(module.path, ours[0]) || StartsWith(module.path, ours[1])))
                continue;
            for (int reference = 0; reference < 64 && FreeLibrary(module.handle); ++reference) {
                freed = true;
                if (!GetModuleHandleW(module.path.c_str()))
                    break;
            }
        }
        if (!freed)
            break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    SetEnvironmentVariableW(heapcheck::kAtExitVariable, L"1");
    const std::vector<LoadedModule> atStart = LoadedModules();
    auto* watch = new CHeapWatch;
    testing::UnitTest::GetInstance()->listeners().Append(watch);
    int result = RUN_ALL_TESTS();
    if (result == 0 && !GTEST_FLAG_GET(list_tests) && testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter \"%s\": nothing was tested.\n",
                     GTEST_FLAG_GET(filter).c_str());
        result = 1;
    }
    const bool damagedByTests = watch->damaged;
    // The teardown that matters, then the last check: the runtime's (atexit handlers, static
    // destructors; GoogleTest's own objects go with them) and that of the libraries tests loaded.
    std::cout.flush();
    std::fflush(nullptr);
    _cexit();
    FreeLibrariesTestsLoaded(atStart);
    if (!damagedByTests && heapcheck::FirstDamagedHeap()) {
        Say("A heap of the process is damaged after the program's teardown (static destructors, atexit handlers, "
            "libraries freed).\n");
        result = 1;
    }
    // Ended here rather than through the runtime's exit: there Wine lets go of the process first and
    // kills it a second later, and under a busy emulator the host side of an exit can take longer
    // than that, which ended a program whose every test passed.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
    return result;
}
