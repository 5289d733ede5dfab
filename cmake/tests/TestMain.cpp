// The main of every test program: GoogleTest's, with the run's own checks.
// - A run in which no test ran fails: a filter that matches no test (a suite renamed under a
//   test's --gtest_filter, say) would otherwise pass with nothing tested.
// - Every heap of the process is validated before the first test, after each test and after the
//   program's teardown: a write into a freed block or past a block's end shows nothing at the
//   time, and later breaks something unrelated. The test that left a heap damaged fails, and so
//   does every later one while it stays damaged; damage before the first test fails the program.
//   Wine's heap checks (scripts/test sets them) fill freed blocks and block tails, so that such
//   writes are seen.
// - A viewer a test starts validates its heaps at its exit too (HeapCheck.h).
#include "HeapCheck.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <iostream>
#include <span>
#include <string>
#include <vector>

namespace {

// Says something on the standard error without the runtime: used also after its teardown.
void Say(const std::string& text)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// Where each heap of the process was first found damaged. A damaged heap stays damaged, and its
// validation cannot tell new damage from the old: every later check still runs, and fails the
// test after which a heap is damaged, naming where it was first found so (the real cause); damage
// found before the first test fails the program.
class CHeapWatch : public testing::EmptyTestEventListener {
public:
    bool damagedAtStart = false;

    void CheckAtStart()
    {
        if (Check("before the first test").empty())
            return;
        damagedAtStart = true;
        Say("A heap of the process is damaged before the first test (by a static initialiser or the program's "
            "start): the program fails.\n");
    }
    // Runs before the result printer's own OnTestEnd, so the failure is the test's.
    void OnTestEnd(const testing::TestInfo& test) override
    {
        const std::string after = std::string("after the test ") + test.test_suite_name() + "." + test.name();
        for (const Damage& damage : Check(after)) {
            if (damage.isNew)
                ADD_FAILURE() << "A heap of the process is damaged " << after
                              << " (a write into a freed block or past the end of a block).";
            else
                ADD_FAILURE() << "A heap of the process is still damaged " << after << ", as it was found first "
                              << damage.firstFound << ": any damage this test did cannot be told from it.";
        }
    }
    // The last check, after the program's teardown; false when a heap is damaged.
    bool CheckAtTeardown()
    {
        bool intact = true;
        for (const Damage& damage : Check("after the program's teardown")) {
            intact = false;
            if (damage.isNew)
                Say("A heap of the process is damaged after the program's teardown (static destructors, atexit "
                    "handlers, libraries freed).\n");
            else
                Say("A heap of the process is still damaged after the program's teardown, as it was found first " +
                    damage.firstFound + ".\n");
        }
        return intact;
    }

private:
    struct Damage {
        bool isNew;
        std::string firstFound;
    };
    struct Known {
        HANDLE heap;
        std::string firstFound;
    };
    std::vector<Known> known_;

    // Every heap of the process found damaged now, each told new or known; a new one is recorded as
    // first found `when`.
    std::vector<Damage> Check(const std::string& when)
    {
        std::vector<Damage> found;
        HANDLE damaged[heapcheck::kMostHeaps];
        const DWORD count = heapcheck::DamagedHeaps(damaged);
        for (HANDLE heap : std::span(damaged, count)) {
            bool isKnown = false;
            for (const Known& old : known_) {
                if (old.heap == heap) {
                    found.push_back({false, old.firstFound});
                    isKnown = true;
                }
            }
            if (!isKnown) {
                known_.push_back({heap, when});
                found.push_back({true, when});
            }
        }
        return found;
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
    // Given back by GoogleTest after the tests: its teardown would delete it, and it checks once more.
    CHeapWatch watch;
    watch.CheckAtStart();
    testing::UnitTest::GetInstance()->listeners().Append(&watch);
    int result = RUN_ALL_TESTS();
    testing::UnitTest::GetInstance()->listeners().Release(&watch);
    if (result == 0 && !GTEST_FLAG_GET(list_tests) && testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter \"%s\": nothing was tested.\n",
                     GTEST_FLAG_GET(filter).c_str());
        result = 1;
    }
    // The teardown that matters, then the last check: the runtime's (atexit handlers, static
    // destructors; GoogleTest's own objects go with them) and that of the libraries tests loaded.
    std::cout.flush();
    std::fflush(nullptr);
    _cexit();
    FreeLibrariesTestsLoaded(atStart);
    if (!watch.CheckAtTeardown())
        result = 1;
    if (watch.damagedAtStart) {
        Say("The program fails: a heap of the process was damaged before the first test.\n");
        result = 1;
    }
    // Ended here rather than through the runtime's exit: there Wine lets go of the process first and
    // kills it a second later, and under a busy emulator the host side of an exit can take longer
    // than that, which ended a program whose every test passed.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
    return result;
}
