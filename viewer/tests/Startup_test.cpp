// Start-up and exit of the viewer against stand-in libraries and plug-ins that log their calls.
#include "CommandLineInfoEx.h"
#include "HostApi.h"
#include "ImportPatch.h"
#include "TDateTime.h"
#include "MainApp.h"
#include "MainFrame.h"
#include "ProcessObjects.h"
#include "Settings.h"
#include "TestSupport.h"
#include "ViewerUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Fixture for every test here. Each test gets a fresh temporary program folder, a message recorder
// and a process-objects instance. A test calls Start, checks the call log, the globals and the
// recorded messages, and ends with CloseAndExit, or with Exit after a failed start. TearDown runs
// the exit for any test that did neither.
class StartupTest : public ::testing::Test {
protected:
    // The log is cleared first so that ExpectInOrder and LogIndex see only this test's calls. The
    // current folder is saved because start-up changes it to the program folder, as the first test
    // checks; TearDown puts it back.
    void SetUp() override
    {
        qvtest::ClearLog();
        m_previousFolder = GetCurrentFolder();
        // QV2ResV.dll comes from the build folder and the five other libraries from the stub
        // folder. QV2R and QV2BoardView are the same file copied twice, and the log lines tell
        // them apart by module name. A failed ASSERT here returns from SetUp, and gtest then skips
        // the test body.
        ASSERT_TRUE(program.Copy(qvtest::BinFolder() + L"QV2ResV.dll", L"QV2ResV.dll"));
        UseStub(L"stub_controls.dll", L"RKComControls2.dll");
        UseStub(L"stub_data.dll", L"QV2D.dll");
        UseStub(L"stub_print.dll", L"RKPrintEngine2.dll");
        UseStub(L"stub_plugin.dll", L"QV2R.dll");
        UseStub(L"stub_plugin.dll", L"QV2BoardView.dll");
    }

    // Exit runs here only if the test has not already exited, so ExitInstance is never called
    // twice on one set of process objects. The objects are released before the folder is restored
    // and before the members go.
    void TearDown() override
    {
        if (!m_exited)
            Exit();
        objects.reset();
        SetCurrentDirectoryW(m_previousFolder.c_str());
    }

    // Copies a library variant over the name the viewer loads. Called in a test body after SetUp,
    // it replaces the default copy. Names may include a folder, such as Plugins\\A.qvp. A failed
    // ASSERT only returns from this helper, and the test goes on marked as failed.
    void UseStub(const std::wstring& variant, const std::wstring& name)
    {
        ASSERT_TRUE(program.Copy(qvtest::StubFolder() + variant, name));
    }

    // The result of DeleteFileW is ignored; the tests that remove a file then check the failed
    // start that names it.
    void Remove(const std::wstring& name) { DeleteFileW(program.File(name).c_str()); }

    CMainApp& App() { return objects->App(); }

    // Builds the environment the app reads instead of the real process. "/h " goes before the
    // arguments unless showFrame is set, so Start(L"/se") gives "Win-Quorvia2-Viewer.exe /h /se".
    // The shift state is read through the lambda only when the app asks, so a test sets shiftDown
    // before calling Start. m_started keeps the result so CloseAndExit skips the loop after a
    // failed start.
    bool Start(const std::wstring& arguments)
    {
        CStartupEnvironment environment;
        environment.programFolder = program.Path();
        environment.commandLine = L"Win-Quorvia2-Viewer.exe " + std::wstring(showFrame ? L"" : L"/h ") + arguments;
        environment.isShiftDown = [this] { return shiftDown; };
        environment.profileFile = program.File(L"profile.ini");
        App().SetEnvironment(environment);
        m_started = App().InitInstance();
        return m_started;
    }

    // Closes the main frame as the user would and runs the rest of the loop, then the exit.
    void CloseAndExit()
    {
        // There is no frame after a failed start, or when a plug-in has already destroyed it, so
        // then only the exit runs. The close is posted rather than sent, and the loop that follows
        // handles it as it would a user's close.
        if (m_started && App().Frame()) {
            PostMessageW(App().Frame()->Hwnd(), WM_CLOSE, 0, 0);
            App().RunMessageLoop();
        }
        Exit();
    }

    // m_exited is set before ExitInstance, so TearDown never exits the same objects a second time.
    void Exit()
    {
        m_exited = true;
        App().ExitInstance();
    }

    // The process-wide objects made anew after an exit, for a second start in the same test.
    void Renew()
    {
        // The old objects are released before new ones are made, so two sets never exist at once.
        // Clearing the flags makes the next Start, CloseAndExit and TearDown treat this as a fresh
        // start.
        objects.reset();
        objects = std::make_unique<CProcessObjects>();
        m_started = false;
        m_exited = false;
    }

    // Each line appears, each after the one before.
    void ExpectInOrder(const std::vector<std::wstring>& expected)
    {
        // Scans the log once. For each expected line it moves forward to the first match after the
        // previous match, so other lines may sit between but order counts. For a log {a, x, b},
        // the expected {a, b} passes, while {b, a} fails because the search for a begins after b.
        // The ASSERT returns at the first missing line, so later lines are not reported.
        const auto& lines = qvtest::LogLines();
        size_t at = 0;
        for (const std::wstring& line : expected) {
            while (at < lines.size() && lines[at] != line)
                ++at;
            ASSERT_LT(at, lines.size()) << "missing or out of order: " << std::string(line.begin(), line.end());
            ++at;
        }
    }

    // Quotes a path so that the command line reads it as one argument even if it holds spaces.
    std::wstring Quoted(const std::wstring& text) const { return L"\"" + text + L"\""; }
    // Paths in the temporary folder are plain ASCII.
    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

    qvtest::CTempFolder program; // first in, last out: the libraries are freed before it goes
    // Collects what the viewer shows as messages. Tests read each message's text and icon flags,
    // and clear the list between starts in one test.
    qvtest::CMessageRecorder messages;
    // Made when the fixture is built, so every test's first Start finds an instance; Renew
    // replaces it.
    std::unique_ptr<CProcessObjects> objects = std::make_unique<CProcessObjects>();
    // Read through Start's lambda; when true, start-up skips every start file, as
    // StartFile_shiftOrSeSkipsEveryStartFile shows.
    bool shiftDown = false;
    // Frames stay hidden unless a test needs to see one: under Wine without a window manager,
    // taking a shown captioned window down waits two seconds for a manager that never answers.
    bool showFrame = false;

private:
    // Restored by TearDown, because start-up and some tests change the current folder.
    std::wstring m_previousFolder;
    // Set by Start from InitInstance and cleared by Renew.
    bool m_started = false;
    // Guards against a second ExitInstance; set by Exit and cleared by Renew.
    bool m_exited = false;
};

// The frame is shown so that its visibility can be checked. The three /s pairs reach the controls
// library as the setdateformat, settimeformat and setoption lines. The libraries attach in a fixed
// chain, and each plug-in hook is called on every plug-in before the next hook begins.
TEST_F(StartupTest, StartAndExit_followTheFixedOrder)
{
    showFrame = true;
    ASSERT_TRUE(Start(L"/se /s DateFormat=dd.MM.yyyy /s TimeFormat=HH:mm /s CtrlEditDateShowWeeknumbers=yes"));
    EXPECT_TRUE(messages.messages.empty());
    ExpectInOrder({
        L"RKComControls2:attach", L"RKComControls2:setappreshandle module",
        L"QV2D:attach", L"QV2D:DllGetData store",
        L"RKPrintEngine2:attach", L"RKPrintEngine2:DllGetPrintEngine",
        L"QV2BoardView:attach", L"QV2R:attach",
        L"QV2BoardView:OnStart root", L"QV2R:OnStart root",
        L"QV2BoardView:OnLoadSettings profile", L"QV2R:OnLoadSettings profile",
        L"QV2BoardView:OnInitialized", L"QV2R:OnInitialized",
        L"RKComControls2:setdateformat dd.MM.yyyy", L"RKComControls2:settimeformat HH:mm",
        L"RKComControls2:setoption 1 1 1",
        L"QV2BoardView:OnRegister", L"QV2R:OnRegister",
        L"QV2BoardView:OnWindowInit frame view", L"QV2R:OnWindowInit frame view",
        L"QV2BoardView:OnToolbarInit", L"QV2R:OnToolbarInit",
        L"QV2BoardView:OnMenuInit menu", L"QV2R:OnMenuInit menu",
        L"QV2BoardView:OnSettingsChanged 0", L"QV2R:OnSettingsChanged 0",
        L"QV2D:AddChangeListener",
        L"QV2BoardView:OnStartUpCompleted", L"QV2R:OnStartUpCompleted",
    });
    // /se skips every start file, so the data library opens nothing.
    EXPECT_EQ(qvtest::LogLinesOf(L"QV2D:Open").size(), 0u);
    ASSERT_NE(App().Frame(), nullptr);
    EXPECT_TRUE(IsWindowVisible(App().Frame()->Hwnd()));
    EXPECT_EQ(App().GetProgramFolder() + L"\\", program.Path() + L"\\");
    EXPECT_EQ(GetCurrentFolder(), program.Path());
    // CommandLineText holds the arguments without the program name. No "/h " is added because
    // showFrame is true, so the text begins with "/se".
    EXPECT_EQ(App().CommandLineText().substr(0, 3), L"/se");

    // Clearing the log leaves only the close and exit calls for the second check. The exit unwinds
    // in reverse: plug-ins detach first, then data, then the print engine, and the controls
    // library last.
    qvtest::ClearLog();
    CloseAndExit();
    ExpectInOrder({
        L"QV2BoardView:OnPrepareExit 1", L"QV2R:OnPrepareExit 1",
        L"QV2BoardView:OnSaveSettings profile all", L"QV2R:OnSaveSettings profile all",
        L"QV2BoardView:OnExit", L"QV2R:OnExit",
        L"QV2BoardView:detach", L"QV2R:detach",
        L"QV2D:DllFreeData", L"QV2D:detach",
        L"RKPrintEngine2:DllFreePrintEngine", L"RKPrintEngine2:detach",
        L"RKComControls2:detach",
    });
}

// Start-up stops before any other library is attached. LogIndex gives -1 for a line that is
// absent.
TEST_F(StartupTest, MissingResourceLibrary_endsStartUpWithItsName)
{
    Remove(L"QV2ResV.dll");
    EXPECT_FALSE(Start(L"/se"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, L"Resource file QV2ResV.dll not found.");
    EXPECT_EQ(messages.messages[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(qvtest::LogIndex(L"RKComControls2:attach"), -1);
}

// The failure stops loading at the controls library, so the data library never attaches and no
// frame is made.
TEST_F(StartupTest, MissingControlsLibrary_gives1100WithItsName)
{
    Remove(L"RKComControls2.dll");
    EXPECT_FALSE(Start(L"/se"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, L"The library RKComControls2.dll cannot be loaded.");
    EXPECT_EQ(messages.messages[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(qvtest::LogIndex(L"QV2D:attach"), -1);
    EXPECT_EQ(App().Frame(), nullptr);
}

// A data library without its entry ends loading there, so the print engine is never attached.
TEST_F(StartupTest, DataLibraryWithoutEntry_gives1101AndFreesWhatWasLoaded)
{
    UseStub(L"stub_data_noentry.dll", L"QV2D.dll");
    EXPECT_FALSE(Start(L"/se"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text.find(L"The library QV2D.dll cannot be used"), 0u);
    EXPECT_EQ(qvtest::LogIndex(L"RKPrintEngine2:attach"), -1);
    // Exit is called here so that the detach lines can be checked inside the test. TearDown then
    // skips its own exit because m_exited is set. gData stays null after the failed start and
    // exit.
    Exit();
    EXPECT_GE(qvtest::LogIndex(L"QV2D:detach"), 0);
    EXPECT_GE(qvtest::LogIndex(L"RKComControls2:detach"), 0);
    EXPECT_EQ(gData, nullptr);
}

// The refusal is reported with the same leading text as a data library that lacks its entry.
TEST_F(StartupTest, DataLibraryWithoutRoot_gives1101)
{
    UseStub(L"stub_data_nullroot.dll", L"QV2D.dll");
    EXPECT_FALSE(Start(L"/se"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text.find(L"The library QV2D.dll cannot be used"), 0u);
}

// Even after the start fails at the print engine, the exit frees the data root before detaching
// the data library, and it unwinds the print engine and the controls library in the usual order.
TEST_F(StartupTest, PrintEngineWithoutEntry_gives1101AndFreesTheDataRoot)
{
    UseStub(L"stub_print_noentry.dll", L"RKPrintEngine2.dll");
    EXPECT_FALSE(Start(L"/se"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text.find(L"The library RKPrintEngine2.dll cannot be used"), 0u);
    Exit();
    ExpectInOrder({L"QV2D:DllFreeData", L"QV2D:detach", L"RKPrintEngine2:DllFreePrintEngine",
                   L"RKPrintEngine2:detach", L"RKComControls2:detach"});
}

// When QV2BoardView refuses, start-up ends, and the message holds its full path in the program
// folder. QV2R, which comes after it, is never attached.
TEST_F(StartupTest, RequiredPluginRefuses_gives1101WithItsPath)
{
    UseStub(L"stub_plugin_refuse.dll", L"QV2BoardView.dll");
    EXPECT_FALSE(Start(L"/se"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].text.find(program.File(L"QV2BoardView.dll")), std::wstring::npos);
    EXPECT_EQ(qvtest::LogIndex(L"QV2R:attach"), -1);
}

// QV2R is removed, and a controls library without the set entries is used, yet start-up succeeds
// without a message and with one plug-in. LogLinesOf returns the lines that begin with the given
// text, as the OnDataChanged check below shows, so no set call of any kind was made.
TEST_F(StartupTest, OptionalPluginAndBareControls_areSkippedSilently)
{
    Remove(L"QV2R.dll");
    UseStub(L"stub_controls_bare.dll", L"RKComControls2.dll");
    ASSERT_TRUE(Start(L"/se"));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(gPlugins->Plugins().size(), 1u);
    EXPECT_TRUE(qvtest::LogLinesOf(L"RKComControls2:set").empty());
    CloseAndExit();
}

// The order checked is: the two fixed plug-ins, then the default Plugins folder with its
// subfolders, then the /pd folders, then the /pf files. .qvp matches in any case, while C.dll in
// the Plugins folder is not loaded. The missing /pd folder is skipped without a message. The order
// within one folder scan is not fixed, so both orders of A and B pass; the total is 2 + A + B + D
// + E = 6.
TEST_F(StartupTest, PluginSearch_followsTheFoldersAndFiles)
{
    UseStub(L"stub_plugin.dll", L"Plugins\\A.qvp");
    UseStub(L"stub_plugin.dll", L"Plugins\\sub\\B.QVP");
    UseStub(L"stub_plugin.dll", L"Plugins\\C.dll");
    UseStub(L"stub_plugin.dll", L"Extra\\D.qvp");
    UseStub(L"stub_plugin.dll", L"E.dll");
    ASSERT_TRUE(Start(L"/se /pd " + Quoted(program.File(L"Extra")) + L" /pd " + Quoted(program.File(L"NoSuchFolder")) +
                      L" /pf " + Quoted(program.File(L"E.dll"))));
    EXPECT_TRUE(messages.messages.empty());
    std::vector<std::wstring> names;
    for (const CPlugin& plugin : gPlugins->Plugins())
        names.push_back(GetPathFileName(plugin.path));
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], L"QV2BoardView.dll");
    EXPECT_EQ(names[1], L"QV2R.dll");
    EXPECT_TRUE((names[2] == L"A.qvp" && names[3] == L"B.QVP") || (names[2] == L"B.QVP" && names[3] == L"A.qvp"));
    EXPECT_EQ(names[4], L"D.qvp");
    EXPECT_EQ(names[5], L"E.dll");
    CloseAndExit();
}

// Two plug-ins are loaded in all, so A.qvp in the default folder is not searched. Which two are
// loaded is not checked here.
TEST_F(StartupTest, PluginSearch_piLoadsOnlyTheNamedPlugins)
{
    UseStub(L"stub_plugin.dll", L"Plugins\\A.qvp");
    UseStub(L"stub_plugin.dll", L"E.dll");
    ASSERT_TRUE(Start(L"/se /pi /pf " + Quoted(program.File(L"E.dll"))));
    EXPECT_EQ(gPlugins->Plugins().size(), 2u);
    CloseAndExit();
}

// The count is the two fixed plug-ins plus D.qvp from Extra; A.qvp is skipped with the default
// folder.
TEST_F(StartupTest, PluginSearch_pdskipDropsOnlyTheDefaultFolder)
{
    UseStub(L"stub_plugin.dll", L"Plugins\\A.qvp");
    UseStub(L"stub_plugin.dll", L"Extra\\D.qvp");
    ASSERT_TRUE(Start(L"/se /pdskip /pd " + Quoted(program.File(L"Extra"))));
    ASSERT_EQ(gPlugins->Plugins().size(), 3u);
    EXPECT_EQ(GetPathFileName(gPlugins->Plugins()[2].path), L"D.qvp");
    CloseAndExit();
}

// Files are read from the default Settings folder, then the /cd folder, then the /cf files, and
// the /s lines come last, so Order ends as "command". A key written with a leading + appends to
// the earlier value after a newline, which gives "first\nsecond". The missing /cf file is not
// counted, so three files are listed: a.qvs, b.qvs and single.txt.
TEST_F(StartupTest, Settings_commandLineLinesComeAfterTheSettingsFiles)
{
    program.Write(L"Settings\\a.qvs", "Order=default folder\nFromDefault=1\n+Joined=first\n");
    program.Write(L"More\\b.qvs", "Order=cd folder\n+Joined=second\n");
    program.Write(L"single.txt", "FromFile=1\n");
    ASSERT_TRUE(Start(L"/se /s Order=command /cd " + Quoted(program.File(L"More")) + L" /cf " +
                      Quoted(program.File(L"single.txt")) + L" /cf " + Quoted(program.File(L"missing.qvs"))));
    EXPECT_EQ(GetSetting(L"Order"), L"command");
    EXPECT_EQ(GetSetting(L"FromDefault"), L"1");
    EXPECT_EQ(GetSetting(L"FromFile"), L"1");
    EXPECT_EQ(GetSetting(L"Joined"), L"first\nsecond");
    EXPECT_EQ(App().SettingsFiles().size(), 3u);
    CloseAndExit();
}

// With the default folder skipped and no /cd or /cf, no settings file is read, and an unknown key
// reads as empty.
TEST_F(StartupTest, Settings_cdskipDropsTheDefaultFolder)
{
    program.Write(L"Settings\\a.qvs", "FromDefault=1\n");
    ASSERT_TRUE(Start(L"/se /cdskip"));
    EXPECT_EQ(GetSetting(L"FromDefault"), L"");
    EXPECT_TRUE(App().SettingsFiles().empty());
    CloseAndExit();
}

// The profile reader's parses of a file whose name ends so, through the viewer's import of the
// call that finds its sections (its inspection of a settings file).
class CProfileParses {
public:
    // The patch is made on this program's own import table (GetModuleHandleW(nullptr)) before the
    // statics are set. A call in between counts nothing, because the destructor leaves s_fileEnd
    // empty.
    explicit CProfileParses(const std::wstring& fileEnd)
        : m_patch(GetModuleHandleW(nullptr), reinterpret_cast<void*>(Original()), reinterpret_cast<void*>(&Counted))
    {
        s_fileEnd = fileEnd;
        s_count = 0;
    }
    // Clearing the suffix stops counting even if the patch outlives this object's fields for a
    // moment.
    ~CProfileParses() { s_fileEnd.clear(); }
    // Copies are refused, so only one object holds the patch and its counters.
    CProfileParses(const CProfileParses&) = delete;
    CProfileParses& operator=(const CProfileParses&) = delete;
    // Tests assert this, so a patch that did not take is not read as zero parses.
    bool Active() const { return m_patch.Active(); }
    int Count() const { return s_count; }

private:
    // A plain function with no object, which is why the suffix and count are static. A null file
    // is taken as an empty path and never matches. The length check comes before the pointer
    // arithmetic so that it stays inside the path. For example, the suffix "\\viewer.ini" (11
    // characters) matches "C:\\T\\launch\\VIEWER.INI", because the last 11 characters are compared
    // ignoring case.
    static DWORD WINAPI Counted(LPWSTR names, DWORD size, LPCWSTR file)
    {
        const std::wstring path = file ? file : L"";
        if (!s_fileEnd.empty() && path.size() >= s_fileEnd.size() &&
            _wcsicmp(path.c_str() + path.size() - s_fileEnd.size(), s_fileEnd.c_str()) == 0)
            ++s_count;
        // Not by its name: this program's own import of it leads here.
        return Original()(names, size, file);
    }
    using SectionNames = DWORD(WINAPI*)(LPWSTR, DWORD, LPCWSTR);
    // Looked up in kernel32 on each call, so the real function is reached without going through
    // the patched import.
    static SectionNames Original()
    {
        return reinterpret_cast<SectionNames>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetPrivateProfileSectionNamesW")));
    }

    // Static because Counted is handed out as a bare function pointer; inline lets them be defined
    // in the class.
    static inline std::wstring s_fileEnd;
    static inline int s_count = 0;
    qvtest::CImportPatch m_patch;
};

// The relative "viewer.ini" is resolved against the current folder set just above, and the
// InitializationFile setting holds the full path. FileOpenLast=0 keeps a recent file from opening.
// With /i, the plug-ins load from the file instead of the profile, and only QV2BoardView's load
// sits between QV2R's start and QV2R's own load.
TEST_F(StartupTest, Settings_initializationFileIsMadeAbsoluteFirst)
{
    program.MakeFolder(L"launch");
    program.Write(L"launch\\viewer.ini", "[Views]\r\nViewZoom=175\r\n[Basic]\r\nFileOpenLast=0\r\n");
    SetCurrentDirectoryW(program.File(L"launch").c_str());
    ASSERT_TRUE(Start(L"/se /i viewer.ini"));
    EXPECT_EQ(GetSetting(L"InitializationFile"), program.File(L"launch\\viewer.ini"));
    EXPECT_EQ(GetSetting(L"ViewZoom"), L"175");
    EXPECT_EQ(GetSetting(L"FileOpenLast"), L"0");
    EXPECT_EQ(qvtest::LogIndex(L"QV2R:OnLoadSettings file"), qvtest::LogIndex(L"QV2R:OnStart root") + 2);
    // Changing ViewZoom gives the save at the close a new value to write back.
    SetSetting(L"ViewZoom", L"60");
    // The close saves every key of the viewer and the plug-ins, and the exit the recent files,
    // each as one save that inspects the file once; the recent files are checked against it
    // once: the profile reader does not parse the file again for every key or entry.
    {
        // The counting is limited to this block, so the file read below is not counted.
        const CProfileParses parses(L"\\viewer.ini");
        ASSERT_TRUE(parses.Active());
        // The close is posted and the loop run here, not in CloseAndExit, so that the count can be
        // split between the close and the exit. CloseAndExit then finds no frame and only exits.
        PostMessageW(App().Frame()->Hwnd(), WM_CLOSE, 0, 0);
        App().RunMessageLoop();
        ASSERT_EQ(App().Frame(), nullptr);
        const int closing = parses.Count();
        CloseAndExit();
        EXPECT_EQ(closing, 3) << "its checks that the file is readable and holds the recent files, and the save";
        EXPECT_EQ(parses.Count() - closing, 2) << "the check of the recent files, and their save";
    }
    // The close saved the viewer's keys back to the same file.
    EXPECT_NE(qvtest::ReadFileBytes(program.File(L"launch\\viewer.ini")).find("ViewZoom=60"), std::string::npos);
}

TEST_F(StartupTest, Settings_aFileTheProfileReaderCannotReadIsNotWrittenOver)
{
    // UTF-16 without a byte-order mark: the profile reader finds no section in it, and a profile
    // write would replace it with the written keys alone.
    std::string text;
    // Follows each ASCII byte with a zero byte, which gives UTF-16LE text.
    for (char c : std::string("[Mine]\r\nKept=1\r\n[Views]\r\nViewZoom=175\r\n"))
        text += {c, '\0'};
    const std::wstring ini = program.File(L"viewer.ini");
    program.Write(L"viewer.ini", text);
    // Start-up still succeeds with a file it cannot parse.
    ASSERT_TRUE(Start(L"/se /i " + Quoted(ini)));
    // Nothing written into it during the session (a plug-in's save), at the close (the viewer's
    // keys and the plug-ins') or at the exit (the recent files).
    SetSetting(L"ViewZoom", L"60");
    // Each save is refused with 0, and the file keeps every byte. The single message afterwards
    // shows that the refusals during the session, at the close and at the exit are reported only
    // once.
    EXPECT_EQ(QV2A_SaveSetting(L"Views", L"ViewZoom", ini.c_str()), 0); // the plug-in learns it
    // A recent file is added so that the exit has something to write.
    App().AddToRecentFileList(L"C:\\plan.wqv");
    // An empty file holds nothing to lose: it takes the key.
    program.Write(L"empty.ini", "");
    EXPECT_EQ(QV2A_SaveSetting(L"Views", L"ViewZoom", program.File(L"empty.ini").c_str()), 1);
    EXPECT_NE(qvtest::ReadIniText(program.File(L"empty.ini")).find(L"ViewZoom=60"), std::wstring::npos);
    CloseAndExit();
    // The file must be byte for byte the text written before the start.
    EXPECT_EQ(qvtest::ReadFileBytes(ini), text);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, L"The settings were not saved: " + ini +
                                             L" could not be read as an initialization file, so it was left as it was.");
}

TEST_F(StartupTest, Settings_theCloseSaysOnceWhatItCouldNotSave)
{
    // Hebrew, which the ANSI code page of the tests' locales lacks, in two 8-bit files: the
    // viewer's keys go to the one, the recent files (at the exit) to the other.
    const std::wstring hebrew = L"\u05E9\u05DC\u05D5\u05DD";
    const std::wstring ini = program.File(L"viewer.ini");
    const std::wstring save = program.File(L"save.ini");
    program.Write(L"viewer.ini",
                  "[Basic]\r\nFileOpenLast=0\r\nRecentFile1=C:\\earlier.wqv\r\nRecentFile2=C:\\plain.wqv\r\n");
    program.Write(L"save.ini", "[Reports]\r\nReportsPrinterHeader=earlier\r\n");
    // IniFileSave sends the viewer's keys to save.ini, while the recent files stay in viewer.ini.
    // The Hebrew ReportsPrinterHeader is set to be saved.
    ASSERT_TRUE(Start(L"/se /i " + Quoted(ini) + L" /s " + Quoted(L"IniFileSave=" + save) +
                      L" /s ReportsPrinterHeader=" + hebrew));
    // The list in memory becomes the plain file, the Hebrew file, then earlier.wqv. The save skips
    // the Hebrew file and writes plain, earlier, then two empty slots.
    App().AddToRecentFileList(L"C:\\" + hebrew + L".wqv");
    App().AddToRecentFileList(L"C:\\plain.wqv");
    SetSetting(L"ViewZoom", L"60");
    CloseAndExit();
    // Each file kept what it could not hold as it was and took the rest; no question marks.
    auto read = [](const std::wstring& file, const std::wstring& section, const std::wstring& key) {
        wchar_t value[64] = {};
        GetPrivateProfileStringW(section.c_str(), key.c_str(), L"(none)", value, 64, file.c_str());
        return std::wstring(value);
    };
    EXPECT_EQ(read(save, L"Reports", L"ReportsPrinterHeader"), L"earlier");
    const std::string saved = qvtest::ReadFileBytes(save);
    EXPECT_NE(saved.find("ViewZoom=60"), std::string::npos);
    // The recent files that it can hold keep their order, and no slot keeps an earlier path.
    std::vector<std::wstring> recent;
    for (const wchar_t* key : {L"RecentFile1", L"RecentFile2", L"RecentFile3", L"RecentFile4"})
        recent.push_back(read(ini, L"Basic", key));
    EXPECT_EQ(recent, (std::vector<std::wstring>{L"C:\\plain.wqv", L"C:\\earlier.wqv", L"", L""}));
    // Neither file holds a '?', so no character was replaced by one in the conversion.
    EXPECT_EQ((saved + qvtest::ReadFileBytes(ini)).find('?'), std::string::npos);
    // One message for each file that could not hold a value: save.ini for the settings, viewer.ini
    // for the recent files.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].text, L"Some settings were not saved: their text has characters that " + save +
                                             L" cannot hold (it is an 8-bit initialization file), so it keeps their "
                                             L"earlier values.");
    EXPECT_NE(messages.messages[1].text.find(L" " + ini + L" cannot hold"), std::wstring::npos);

    // A file that cannot be used at all is said before the saving: one whose path is too long by
    // its setting, one that no file can be named by its name with the control characters shown.
    // The recent files go to the file in use, also when the settings go elsewhere.
    const std::wstring tooLong(1000, L'A');
    const struct {
        std::wstring arguments, saveTo, said;
    } cases[] = {
        {L"", tooLong,
         L"The settings were not saved: the file named by the setting IniFileSave has a path too long to use."},
        {L"", program.File(L"a\tb\x01\"c|d.ini"),
         L"The settings were not saved: " + program.File(L"a<U+0009>b<U+0001>\"c|d.ini") +
             L" cannot be the name of a file."},
        {L" /i " + tooLong, program.File(L"other.ini"),
         L"The recent files were not saved: the file named by the setting InitializationFile has a path too long "
         L"to use."},
        {L" /i " + Quoted(program.File(L"a\tb.ini")), program.File(L"other.ini"),
         L"The recent files were not saved: " + program.File(L"a<U+0009>b.ini") + L" cannot be the name of a file."},
        {L" /i " + Quoted(program.File(L"folder.ini")), program.File(L"other.ini"),
         L"The recent files were not saved: " + program.File(L"folder.ini") +
             L" could not be read as an initialization file, so it was left as it was."},
    };
    // A folder stands at folder.ini, so the last case meets a path that is not a file.
    program.MakeFolder(L"folder.ini");
    for (const auto& c : cases) {
        // Each case starts on new process objects with no messages left from the case before.
        Renew();
        messages.messages.clear();
        ASSERT_TRUE(Start(L"/se" + c.arguments));
        // Set after the start, so it takes effect at the close.
        SetSetting(L"IniFileSave", c.saveTo);
        App().AddToRecentFileList(L"C:\\plain.wqv");
        CloseAndExit();
        std::vector<std::wstring> said;
        for (const qvtest::RecordedMessage& message : messages.messages)
            said.push_back(message.text);
        // Each case must give exactly its one message and no other.
        EXPECT_EQ(said, std::vector<std::wstring>{c.said});
    }
    // In at least one case the settings were still written to other.ini, even though the recent
    // files failed.
    EXPECT_NE(qvtest::ReadIniText(program.File(L"other.ini")).find(L"FileOpenLast="), std::wstring::npos);
}

// These start-file tests leave out /se because it skips every start file. The file named on the
// command line beats both FileOpenOnStart and the recent file.
TEST_F(StartupTest, StartFile_commandLineWinsOverSettingAndRecentFile)
{
    program.Write(L"plan.wqv", "x");
    program.Write(L"other.wqv", "x");
    program.Write(L"viewer.ini", "[Basic]\r\nRecentFile1=" + Narrow(program.File(L"other.wqv")) + "\r\n");
    ASSERT_TRUE(Start(L"/i " + Quoted(program.File(L"viewer.ini")) + L" /s " +
                      Quoted(L"FileOpenOnStart=" + program.File(L"other.wqv")) + L" " + Quoted(program.File(L"plan.wqv"))));
    EXPECT_EQ(App().StartFile(), program.File(L"plan.wqv"));
    EXPECT_GE(qvtest::LogIndex(L"QV2D:Open " + program.File(L"plan.wqv") + L" ro"), 0);
    // The opened file is announced after the change listener is added and before start-up
    // completes.
    ExpectInOrder({L"QV2D:AddChangeListener", L"QV2R:OnDataChanged 1", L"QV2R:OnFileOpened 0",
                   L"QV2R:OnStartUpCompleted"});
    wchar_t title[512] = {};
    GetWindowTextW(App().Frame()->Hwnd(), title, 512);
    EXPECT_EQ(std::wstring(title), program.File(L"plan.wqv") + L" - Quorvia2 Viewer");
    // The opened file goes to the top of the recent files.
    EXPECT_EQ(App().RecentFiles()->Entry(0), program.File(L"plan.wqv"));
    CloseAndExit();
}

TEST_F(StartupTest, StartFile_shiftOrSeSkipsEveryStartFile)
{
    program.Write(L"plan.wqv", "x");
    shiftDown = true;
    // Shift held down at start drops even a file named on the command line, so the title shows no
    // project.
    ASSERT_TRUE(Start(Quoted(program.File(L"plan.wqv"))));
    EXPECT_TRUE(App().StartFile().empty());
    EXPECT_TRUE(qvtest::LogLinesOf(L"QV2D:Open").empty());
    wchar_t title[512] = {};
    GetWindowTextW(App().Frame()->Hwnd(), title, 512);
    EXPECT_EQ(std::wstring(title), L"No project - Quorvia2 Viewer");
    CloseAndExit();
}

TEST_F(StartupTest, StartFile_missingSettingFileShowsMessage900)
{
    program.Write(L"recent.wqv", "x");
    program.Write(L"viewer.ini", "[Basic]\r\nRecentFile1=" + Narrow(program.File(L"recent.wqv")) + "\r\n");
    // FileOpenOnStart comes from a file in the default Settings folder and names a file that is
    // missing.
    program.Write(L"Settings\\start.qvs", "FileOpenOnStart=" + Narrow(program.File(L"gone.wqv")) + "\n");
    ASSERT_TRUE(Start(L"/i " + Quoted(program.File(L"viewer.ini"))));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, L"The file " + program.File(L"gone.wqv") + L" does not exist.");
    EXPECT_EQ(messages.messages[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    // The recent file is not opened in its place: the start has no file at all.
    EXPECT_TRUE(App().StartFile().empty());
    EXPECT_TRUE(qvtest::LogLinesOf(L"QV2D:Open").empty());
    CloseAndExit();
}

// With no FileOpenLast key, start-up opens the most recent file.
TEST_F(StartupTest, StartFile_mostRecentWhenFileOpenLast)
{
    program.Write(L"recent.wqv", "x");
    program.Write(L"viewer.ini", "[Basic]\r\nRecentFile1=" + Narrow(program.File(L"recent.wqv")) + "\r\n");
    ASSERT_TRUE(Start(L"/i " + Quoted(program.File(L"viewer.ini"))));
    EXPECT_EQ(App().StartFile(), program.File(L"recent.wqv"));
    CloseAndExit();
}

TEST_F(StartupTest, RecentFiles_comeFromAndGoToTheInitializationFile)
{
    const std::wstring ini = program.File(L"viewer.ini");
    program.Write(L"viewer.ini", "[Basic]\r\nFileOpenLast=0\r\nRecentFile1=C:\\one.wqv\r\nRecentFile2=C:\\two.wqv\r\n");
    ASSERT_TRUE(Start(L"/i " + Quoted(ini)));
    ASSERT_NE(App().RecentFiles(), nullptr);
    // Four slots when RecentFilesMax is not set.
    EXPECT_EQ(App().RecentFiles()->Size(), 4);
    EXPECT_EQ(App().RecentFiles()->Entry(0), L"C:\\one.wqv");
    EXPECT_EQ(App().RecentFiles()->Entry(1), L"C:\\two.wqv");
    // The new file goes first and the others move down, so the save writes three, one, two, and an
    // empty fourth slot.
    App().AddToRecentFileList(L"C:\\three.wqv");
    CloseAndExit();
    const std::string text = qvtest::ReadFileBytes(ini);
    EXPECT_NE(text.find("RecentFile1=C:\\three.wqv"), std::string::npos);
    EXPECT_NE(text.find("RecentFile3=C:\\two.wqv"), std::string::npos);
    EXPECT_NE(text.find("RecentFile4=\r\n"), std::string::npos);
    // Not written twice: the application profile did not get the list.
    EXPECT_EQ(qvtest::ReadFileBytes(program.File(L"profile.ini")).find("Recent File List"), std::string::npos);
}

TEST_F(StartupTest, RecentFiles_sizeFromRecentFilesMax)
{
    program.Write(L"Settings\\size.qvs", "RecentFilesMax=20\n");
    ASSERT_TRUE(Start(L"/se"));
    ASSERT_NE(App().RecentFiles(), nullptr);
    // RecentFilesMax=20 gives only 16 slots.
    EXPECT_EQ(App().RecentFiles()->Size(), 16);
    App().AddToRecentFileList(L"C:\\kept.wqv");
    CloseAndExit();
    // Without an initialization file the framework keeps the list in the application profile.
    EXPECT_NE(qvtest::ReadFileBytes(program.File(L"profile.ini")).find("File1=C:\\kept.wqv"), std::string::npos);
}

TEST_F(StartupTest, RecentFiles_noneWithRecentFilesMaxZero)
{
    program.Write(L"Settings\\size.qvs", "RecentFilesMax=0\n");
    ASSERT_TRUE(Start(L"/se"));
    // With zero there is no list at all, and opening slot 0 is refused without a message.
    EXPECT_EQ(App().RecentFiles(), nullptr);
    EXPECT_FALSE(App().OpenRecentFile(0));
    EXPECT_TRUE(messages.messages.empty());
    CloseAndExit();
}

TEST_F(StartupTest, OpenRecentFile_deletedFileShowsMessage900AndStays)
{
    program.Write(L"viewer.ini", "[Basic]\r\nFileOpenLast=0\r\nRecentFile1=C:\\gone\\plan.wqv\r\n");
    ASSERT_TRUE(Start(L"/i " + Quoted(program.File(L"viewer.ini"))));
    // The missing file is told but stays in the list at slot 0.
    EXPECT_FALSE(App().OpenRecentFile(0));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, L"The file C:\\gone\\plan.wqv does not exist.");
    EXPECT_EQ(App().RecentFiles()->Entry(0), L"C:\\gone\\plan.wqv");
    // Indices outside the list and empty slots are refused without a message.
    EXPECT_FALSE(App().OpenRecentFile(1));
    // Slot 1 is empty, and 16 and -1 lie outside the four slots.
    EXPECT_FALSE(App().OpenRecentFile(16));
    EXPECT_FALSE(App().OpenRecentFile(-1));
    EXPECT_EQ(messages.messages.size(), 1u);
    CloseAndExit();
}

TEST_F(StartupTest, OpenFolder_aFolderNamedAsAProjectIsToldAsAFolderWhereverItComesFrom)
{
    // A folder whose name ends in .wqv, which is also listed as the most recent file.
    program.MakeFolder(L"x.wqv");
    const std::wstring folder = program.File(L"x.wqv");
    program.Write(L"viewer.ini", "[Basic]\r\nFileOpenLast=0\r\nRecentFile1=" + Narrow(folder) + "\r\n");
    const std::wstring told = folder + L" cannot be opened: it is a folder, not a project file.";
    // Named on the command line.
    ASSERT_TRUE(Start(L"/i " + Quoted(program.File(L"viewer.ini")) + L" " + Quoted(folder)));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, told);
    EXPECT_TRUE(App().StartFile().empty());
    // Chosen from the recent files, and dropped on the window (which opens what it is given).
    EXPECT_FALSE(App().OpenRecentFile(0));
    // The recent file and the frame's open both give the same message, and the entry stays in the
    // list.
    EXPECT_FALSE(App().Frame()->OpenProjectFile(folder));
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[1].text, told);
    EXPECT_EQ(messages.messages[2].text, told);
    EXPECT_EQ(App().RecentFiles()->Entry(0), folder);
    // A file that is missing is still told as missing.
    EXPECT_FALSE(App().Frame()->OpenProjectFile(program.File(L"gone.wqv")));
    // The frame's open says "cannot be opened" for a missing file, which differs from the "does
    // not exist" of the start and recent paths.
    EXPECT_EQ(messages.messages.back().text, L"The file " + program.File(L"gone.wqv") + L" cannot be opened.");
    CloseAndExit();
}

TEST_F(StartupTest, Exit_undoRecordsAreReleasedWhileTheDataLibraryIsLoaded)
{
    ASSERT_TRUE(Start(L"/se"));
    using PushFn = int(__cdecl*)(const wchar_t*, bool);
    // An export of the data library loaded for this start, found through the module the app keeps.
    auto push = reinterpret_cast<PushFn>(reinterpret_cast<void*>(GetProcAddress(App().DataModule(), "StubData_PushUndo")));
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push(L"first", false), 1);
    EXPECT_EQ(push(L"second", false), 1);
    EXPECT_EQ(push(L"again", true), 1);
    qvtest::ClearLog();
    CloseAndExit();
    // All three undo records are freed once each before the plug-ins are told to exit, and so
    // while the data library is still loaded.
    ExpectInOrder({L"QV2D:Free first", L"QV2D:Free second", L"QV2D:Free again", L"QV2R:OnExit", L"QV2D:DllFreeData",
                   L"QV2D:detach"});
    EXPECT_EQ(qvtest::LogLinesOf(L"QV2D:Free").size(), 3u);
}

TEST_F(StartupTest, DataChange_emptiesTheSelectionAndTellsThePlugins)
{
    ASSERT_TRUE(Start(L"/se"));
    gSelection->push_back({5, reinterpret_cast<wqv2_data::CTask*>(0x10)});
    using NotifyFn = void(__cdecl*)(unsigned);
    auto notify = reinterpret_cast<NotifyFn>(reinterpret_cast<void*>(GetProcAddress(App().DataModule(), "StubData_Notify")));
    ASSERT_NE(notify, nullptr);
    qvtest::ClearLog();
    // Notifying with 1 empties the selection and reaches QV2R once, with the same value.
    notify(1);
    EXPECT_TRUE(gSelection->empty());
    EXPECT_EQ(qvtest::LogLinesOf(L"QV2R:OnDataChanged"), (std::vector<std::wstring>{L"QV2R:OnDataChanged 1"}));
    // A change that is not a load prunes against the listed tasks: with no resources, all go.
    gSelection->push_back({5, reinterpret_cast<wqv2_data::CTask*>(0x10)});
    // The bit at wqv2_data::kKindFilter.
    notify(1u << wqv2_data::kKindFilter);
    EXPECT_TRUE(gSelection->empty());
    CloseAndExit();
}

TEST_F(StartupTest, RegisterView_theBoardFillsTheView)
{
    // This setting makes QV2BoardView place a board window in the view.
    ASSERT_TRUE(Start(L"/se /s StubBoard.QV2BoardView=1"));
    HWND board = App().Frame()->View().BoardWindow();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(GetParent(board), App().Frame()->View().Hwnd());
    EXPECT_TRUE(GetWindowLongW(board, GWL_STYLE) & WS_VISIBLE);
    RECT view{};
    RECT placed{};
    GetClientRect(App().Frame()->View().Hwnd(), &view);
    GetWindowRect(board, &placed);
    // The board's screen rectangle is mapped into the view's client coordinates, so it can be
    // compared with the client rectangle.
    MapWindowPoints(nullptr, App().Frame()->View().Hwnd(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 0);
    EXPECT_EQ(placed.right, view.right);
    EXPECT_EQ(placed.bottom, view.bottom);
    qvtest::ClearLog();
    CloseAndExit();
    // The frame and the board in it are gone before the plug-in is told to exit.
    EXPECT_EQ(qvtest::LogIndex(L"QV2BoardView:board still there"), -1);
}

TEST_F(StartupTest, Close_aPluginThatAnswersZeroKeepsTheFrameOpen)
{
    ASSERT_TRUE(Start(L"/se /s StubPrepareExit.QV2R=0"));
    qvtest::ClearLog();
    // Sent, not posted, so the close has run by the next line. The frame stays, and only the two
    // PrepareExit answers are logged: nothing is saved and no plug-in exits.
    SendMessageW(App().Frame()->Hwnd(), WM_CLOSE, 0, 0);
    ASSERT_NE(App().Frame(), nullptr);
    EXPECT_EQ(qvtest::LogLines(), (std::vector<std::wstring>{L"QV2BoardView:OnPrepareExit 1", L"QV2R:OnPrepareExit 0"}));
    // QV2R now answers 1, so CloseAndExit can close the frame.
    SetSetting(L"StubPrepareExit.QV2R", L"1");
    CloseAndExit();
    EXPECT_EQ(App().Frame(), nullptr);
}

// The frame is destroyed and deleted inside the broadcast: start-up must not place or show it
// after (the test main finds the write into the freed frame).
TEST_F(StartupTest, Close_aPluginThatClosesTheFrameWhileStartUpTellsItsSettings)
{
    ASSERT_TRUE(Start(L"/se /s StubCloseOnSettingsChanged.QV2R=1"));
    // Start-up reports success with no frame and still completes its broadcasts.
    EXPECT_EQ(App().Frame(), nullptr);
    EXPECT_GE(qvtest::LogIndex(L"QV2R:OnStartUpCompleted"), 0);
}

TEST_F(StartupTest, Registrations_ofPluginsAndTheViewerItself)
{
    ASSERT_TRUE(Start(L"/se /s StubRegister.QV2R=1"));
    // The viewer's own two report pages come first: printer, then export.
    ASSERT_EQ(gPlugins->OptionPages(2).size(), 2u);
    EXPECT_STREQ(gPlugins->OptionPages(2)[0].Name, L"Printer");
    EXPECT_STREQ(gPlugins->OptionPages(2)[1].Name, L"Export");
    EXPECT_STREQ(gPlugins->OptionPages(2)[0].Description, L"");
    EXPECT_NE(gPlugins->FindReport(L"QV2R report"), nullptr);
    EXPECT_GE(qvtest::LogIndex(L"QV2R:RegisterReport 1"), 0);
    EXPECT_GE(qvtest::LogIndex(L"QV2R:RegisterCommand 61000"), 0);

    // The page callbacks make child pages of a given parent (the printer page needs the real
    // controls library, which this start-up does not load).
    PageRecord page{};
    HWND parent = App().Frame()->Hwnd();
    // Only the Export page makes a page here. The Printer page returns 0 and is given a null
    // record.
    EXPECT_NE(gPlugins->OptionPages(2)[1].CreatePage(parent, 200, 100, &page), 0);
    EXPECT_NE(page.Page, nullptr);
    EXPECT_EQ(GetParent(page.Page), parent);
    EXPECT_STREQ(page.Title, L"Export options");
    EXPECT_EQ(gPlugins->OptionPages(2)[0].CreatePage(parent, 200, 100, nullptr), 0);

    // Plug-in commands run from the main frame's command ids.
    qvtest::ClearLog();
    // Command id 61000 was registered by QV2R at start-up, and the frame passes it on.
    SendMessageW(App().Frame()->Hwnd(), WM_COMMAND, MAKEWPARAM(61000, 0), 0);
    EXPECT_EQ(qvtest::LogLines(), (std::vector<std::wstring>{L"QV2R:command executed"}));
    // No file-option or administration pages: their menu items are gone.
    HMENU menu = App().Frame()->Menu();
    // GetMenuState returns -1 when no item has that id, so both items were removed.
    EXPECT_EQ(GetMenuState(menu, 32821, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(menu, 32822, MF_BYCOMMAND), static_cast<UINT>(-1));
    CloseAndExit();
}

TEST_F(StartupTest, BoardView_theStandInRegistersAndAnswersViewMessages)
{
    // Copies the built QV2BoardView.dll over the logging copy before the start.
    ASSERT_TRUE(program.Copy(qvtest::BinFolder() + L"QV2BoardView.dll", L"QV2BoardView.dll"));
    ASSERT_TRUE(Start(L"/se"));
    HWND board = App().Frame()->View().BoardWindow();
    ASSERT_NE(board, nullptr);
    wchar_t className[64] = {};
    GetClassNameW(board, className, 64);
    EXPECT_STREQ(className, L"QvBoardView");

    TDateTime date(TDate(1u), 0, true);
    SendMessageArgs ask{WM_MAINWND_VIEWDATE, 0, reinterpret_cast<LPARAM>(&date)};
    // The view-date message goes through the host's SendMessageToMainWnd command, which returns 1
    // when handled.
    EXPECT_EQ(QV2A_Command(L"SendMessageToMainWnd", &ask), 1);
    EXPECT_TRUE(date.date.IsReal()); // no project period: the board starts today

    TDateTime moveTo(TDate(TDate::FromYMD(3, 2026, 2)), 0, false);
    SendMessageArgs move{WM_MAINWND_VIEWDATE, 1, reinterpret_cast<LPARAM>(&moveTo)};
    // With wParam 1 the date is set; the period asked next begins at that date and ends after it.
    EXPECT_EQ(QV2A_Command(L"SendMessageToMainWnd", &move), 1);
    TDateTime from(TDate(1u), 0, true);
    TDateTime to(TDate(1u), 0, true);
    SendMessageArgs period{WM_MAINWND_VIEWPERIOD, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to)};
    EXPECT_EQ(QV2A_Command(L"SendMessageToMainWnd", &period), 1);
    EXPECT_EQ(static_cast<uint32_t>(from.date), TDate::FromYMD(3, 2026, 2));
    EXPECT_GT(static_cast<uint32_t>(to.date), static_cast<uint32_t>(from.date));
    CloseAndExit();
    // The whole session shows no message.
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
