// Start-up, library binding and exit of the viewer.
#include "MainApp.h"

#include "AboutDlg.h"
#include "BuiltInPages.h"
#include "CommandLineInfoEx.h"
#include "CurrentFilter.h"
#include "DataChange.h"
#include "FileSearch.h"
#include "HostKeys.h"
#include "ListedTasks.h"
#include "MainFrame.h"
#include "PrinterDefaults.h"
#include "ProcessObjects.h"
#include "QV2ResVIds.h"
#include "RKPrintEngine2.h"
#include "RecentFiles.h"
#include "ReportPrint.h"
#include "SafeFormat.h"
#include "Settings.h"
#include "UndoManagerInt.h"
#include "ViewerUtil.h"
#include "fw/MessageBox.h"
#include "fw/Resources.h"
#include "wqv2_data.h"

#include <clocale>

namespace {

// The resource library's file name. LoadResourceLibrary loads it from the program folder before
// any other library, and the one message that can be shown without it carries this name.
constexpr wchar_t kResourceLibrary[] = L"QV2ResV.dll";

using SetAppResHandleFn = int(__cdecl*)(HINSTANCE);
using SetFormatFn = int(__cdecl*)(const wchar_t*);
using SetOptionFn = int(__cdecl*)(int, int, void*);

// Looks up an export by name and casts it to the caller's pointer type Fn. A null module or a
// missing export gives nullptr, so every caller tests the result before calling it.
template <class Fn>
Fn Export(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Tells that a project to open names no file: message 900, or what it names instead (a folder,
// a device or a pipe).
void ShowNoFileMessage(HWND owner, const std::wstring& path)
{
    const UINT message = IsExistingFolder(path)         ? IDS_MSG_FOLDER_NOT_FILE
                         : IsExistingDeviceOrPipe(path) ? IDS_MSG_DEVICE_NOT_FILE
                                                        : IDS_MSG_FILE_MISSING;
    fw::ShowMessage(owner, msgfmt::Format(fw::LoadResString(message), {path}), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

CMainApp::CMainApp()
{
    // Numbers the runtime formats follow the user's conventions, as the Overview requires.
    _wsetlocale(LC_ALL, L"");
}

CMainApp::~CMainApp() = default;

// Drops the one trailing separator that SetUpProgramFolder appends, so "C:\App\" comes back as
// "C:\App". An empty folder stays empty.
std::wstring CMainApp::GetProgramFolder() const
{
    std::wstring folder = m_programFolder;
    if (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    return folder;
}

CMainFrame* CMainApp::Frame() const
{
    return static_cast<CMainFrame*>(MainFrame());
}

// When the environment supplies an isShiftDown hook, it replaces the keyboard entirely. Otherwise
// GetKeyState sets the high bit while the key is down, which makes the SHORT negative.
bool CMainApp::IsShiftDown() const
{
    if (m_environment.isShiftDown)
        return m_environment.isShiftDown();
    return GetKeyState(VK_SHIFT) < 0;
}

void CMainApp::ShowLibraryError(UINT messageId, const std::wstring& file)
{
    fw::ShowMessage(nullptr, msgfmt::Format(fw::LoadResString(messageId), {file}), MB_OK | MB_ICONERROR);
}

// An empty name gives nullptr without calling the loader, and callers treat that like any failed
// load.
HMODULE CMainApp::LoadLibraryFromProgramFolder(const std::wstring& file)
{
    if (file.empty())
        return nullptr;
    // By full path: the program folder, never the search path. The altered search path lets the
    // library find its own dependencies beside it.
    const std::wstring path = ResolveAgainst(m_programFolder, file);
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// The launch folder is recorded before the current directory moves to the program folder, because
// ParseCommandLine later resolves relative command-line paths against it.
void CMainApp::SetUpProgramFolder()
{
    m_launchFolder = GetCurrentFolder();
    std::wstring folder = m_environment.programFolder;
    if (folder.empty())
        folder = GetPathFolder(GetModulePath(nullptr));
    // The trailing separator keeps the stored folder in one form, so ResolveAgainst and
    // GetProgramFolder can rely on it.
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    m_programFolder = folder;
    SetCurrentDirectoryW(m_programFolder.c_str());
}

// m_commandLineText is filled even when gCommandLine is absent. Only the parse into gCommandLine
// depends on it, and that parse resolves paths against the launch folder rather than the current
// one.
void CMainApp::ParseCommandLine()
{
    const std::wstring full = m_environment.commandLine.empty() ? GetCommandLineW() : m_environment.commandLine;
    m_commandLineText = fw::ArgumentText(full);
    if (!gCommandLine)
        return;
    fw::ParseArguments(fw::SplitCommandLine(full), *gCommandLine);
    gCommandLine->ResolvePaths(m_launchFolder);
}

void CMainApp::ReadProductVersion()
{
    const std::wstring self = GetModulePath(nullptr);
    m_productVersion = GetVersionString(self, L"ProductVersion");
    m_productName = GetVersionString(self, L"ProductName");
    m_translation = GetVersionString(self, L"");
}

// This must come before any fw::LoadResString. From here on, resource strings and menus come from
// this module, and InitInstance stops when it fails.
bool CMainApp::LoadResourceLibrary()
{
    m_resourceModule = LoadLibraryFromProgramFolder(kResourceLibrary);
    if (!m_resourceModule) {
        // Without the resource library there is no text to say so: this one is built in.
        fw::ShowMessage(nullptr, msgfmt::Format(L"Resource file %s not found.", {kResourceLibrary}),
                        MB_OK | MB_ICONERROR);
        return false;
    }
    fw::SetResourceModule(m_resourceModule);
    return true;
}

// The controls library receives the resource module through an optional export. A missing export
// is not an error, and only a failed load is.
bool CMainApp::BindControls(const std::wstring& file)
{
    m_controlsModule = LoadLibraryFromProgramFolder(file);
    if (!m_controlsModule) {
        ShowLibraryError(IDS_MSG_LIBRARY_NOT_LOADED, file);
        return false;
    }
    if (auto setResources = Export<SetAppResHandleFn>(m_controlsModule, "rkcc2_setappreshandle"))
        setResources(m_resourceModule);
    return true;
}

// The undo manager is created and published in gUndoManager before DllGetData receives it, so it
// exists whenever the data root does. A missing export and a null root both end in the refused
// message.
bool CMainApp::BindData(const std::wstring& file)
{
    m_dataModule = LoadLibraryFromProgramFolder(file);
    if (!m_dataModule) {
        ShowLibraryError(IDS_MSG_LIBRARY_NOT_LOADED, file);
        return false;
    }
    if (auto getData = Export<wqv2_data::DllGetDataFn>(m_dataModule, "DllGetData")) {
        m_undoManager = std::make_unique<CUndoManagerInt>();
        gUndoManager = m_undoManager.get();
        gData = getData(m_undoManager.get());
    }
    if (!gData) {
        ShowLibraryError(IDS_MSG_LIBRARY_REFUSED, file);
        return false;
    }
    return true;
}

// This follows the same pattern as BindData: a failed load gets one message, and a missing export
// or a null engine gets the refused message.
bool CMainApp::BindPrintEngine(const std::wstring& file)
{
    m_printEngineModule = LoadLibraryFromProgramFolder(file);
    if (!m_printEngineModule) {
        ShowLibraryError(IDS_MSG_LIBRARY_NOT_LOADED, file);
        return false;
    }
    if (auto getEngine = Export<DllGetPrintEngineProc>(m_printEngineModule, "DllGetPrintEngine"))
        gPrintEngine = getEngine();
    if (!gPrintEngine) {
        ShowLibraryError(IDS_MSG_LIBRARY_REFUSED, file);
        return false;
    }
    return true;
}

// The && chain stops at the first failure, and each binder has already shown its own message. Data
// is bound before plug-ins, because the plug-ins' OnStart receives gData.
bool CMainApp::BindLibraries()
{
    const std::wstring controlsFile = fw::LoadResString(IDS_LIB_CONTROLS);
    const std::wstring dataFile = fw::LoadResString(IDS_LIB_DATA);
    const std::wstring printEngineFile = fw::LoadResString(IDS_LIB_PRINTENGINE);
    return BindControls(controlsFile) && BindData(dataFile) && BindPrintEngine(printEngineFile) && LoadAllPlugins();
}

// The first candidate carries true and every other carries false. The folder search and the
// command-line plug-in files are skipped when noPluginSearch is set. Command-line files that do
// not exist are dropped without a message. On failure, `refused` names the file for the refused
// message.
bool CMainApp::LoadAllPlugins()
{
    if (!gPlugins)
        return false;
    std::vector<CPluginCandidate> candidates;
    candidates.push_back({ResolveAgainst(m_programFolder, fw::LoadResString(IDS_PLUGIN_REQUIRED)), true});
    candidates.push_back({ResolveAgainst(m_programFolder, fw::LoadResString(IDS_PLUGIN_OPTIONAL)), false});
    if (!gCommandLine || !gCommandLine->noPluginSearch) {
        const std::wstring extension = fw::LoadResString(IDS_PLUGIN_EXTENSION);
        std::vector<std::wstring> files;
        for (const std::wstring& folder : FindPluginFolders(m_programFolder, fw::LoadResString(IDS_PLUGIN_FOLDER)))
            SearchFiles(folder, extension, true, files);
        if (gCommandLine) {
            for (const std::wstring& file : gCommandLine->pluginFiles) {
                if (IsExistingFile(file))
                    files.push_back(file);
            }
        }
        for (std::wstring& file : files)
            candidates.push_back({std::move(file), false});
    }
    CPluginHostInfo host;
    host.productName = m_productName;
    host.productVersion = m_productVersion;
    host.translation = m_translation;
    host.resources = m_resourceModule;
    std::wstring refused;
    if (!gPlugins->LoadPlugins(candidates, host, refused)) {
        ShowLibraryError(IDS_MSG_LIBRARY_REFUSED, refused);
        return false;
    }
    return true;
}

// The ini file name is stored as a setting first: later steps read it, and ExitInstance saves the
// recent files to it. Command-line setting lines are applied after every settings file. gPlugins
// is dereferenced unchecked, which relies on InitInstance having checked it.
void CMainApp::ReadSettings()
{
    const std::wstring iniFile = gCommandLine ? gCommandLine->iniFile : std::wstring();
    SetSetting(L"InitializationFile", iniFile);
    LoadHostKeys(iniFile);
    gPlugins->BroadcastOnLoadSettings(iniFile);
    LoadSettingsFiles(CollectSettingsFiles(m_programFolder, fw::LoadResString(IDS_SETTINGS_FOLDER),
                                           fw::LoadResString(IDS_SETTINGS_EXTENSION)),
                      m_settingsFiles);
    LoadRecentFiles(iniFile);
    if (gCommandLine && gSettings) {
        for (const std::wstring& line : gCommandLine->settingsLines)
            gSettings->LoadSettingsLine(line);
    }
    SetDateTimeDefaults();
}

// Each format goes to the controls only when both its export exists and its setting is non-empty.
// The week-number flag is passed as an int, 0 or 1, through a pointer.
void CMainApp::HandFormatsToControls()
{
    if (!m_controlsModule)
        return;
    const std::wstring dateFormat = GetSetting(L"DateFormat");
    if (auto setDate = Export<SetFormatFn>(m_controlsModule, "rkcc2_setdateformat"); setDate && !dateFormat.empty())
        setDate(dateFormat.c_str());
    const std::wstring timeFormat = GetSetting(L"TimeFormat");
    if (auto setTime = Export<SetFormatFn>(m_controlsModule, "rkcc2_settimeformat"); setTime && !timeFormat.empty())
        setTime(timeFormat.c_str());
    if (auto setOption = Export<SetOptionFn>(m_controlsModule, "rkcc2_setoption")) {
        int weekNumbers = GetBoolSetting(L"CtrlEditDateShowWeeknumbers", false) ? 1 : 0;
        setOption(1, 1, &weekNumbers);
    }
}

// The precedence runs as follows. Shift or skipStartFile means no file at all. Otherwise
// FileOpenOnStart applies, or the newest recent entry if it exists and FileOpenLast is set, which
// it is by default. A command-line file overrides both. A candidate that does not exist gets a
// message and leaves m_startFile empty.
void CMainApp::ChooseStartFile()
{
    m_startFile.clear();
    if (IsShiftDown() || (gCommandLine && gCommandLine->skipStartFile))
        return;
    std::wstring candidate = GetSetting(L"FileOpenOnStart");
    fw::CRecentFileList* recent = RecentFiles();
    if (recent && GetBoolSetting(L"FileOpenLast", true) && candidate.empty() && recent->Size() >= 1 &&
        IsExistingFile(recent->Entry(0)))
        candidate = recent->Entry(0);
    if (gCommandLine && !gCommandLine->fileName.empty())
        candidate = gCommandLine->fileName;
    if (!candidate.empty() && !IsExistingFile(candidate)) {
        ShowNoFileMessage(nullptr, candidate);
        return;
    }
    m_startFile = candidate;
}

bool CMainApp::CreateMainFrame()
{
    auto* frame = new CMainFrame;
    // Known to the application before its window exists: plug-ins register their board window
    // from inside the frame's creation.
    SetMainFrame(frame);
    if (!frame->Create()) {
        SetMainFrame(nullptr);
        // A frame destroyed during its own creation has asked the loop to end.
        MSG msg;
        // Only WM_QUIT is removed; every other queued message stays.
        PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        return false;
    }
    return true;
}

// Each step depends on the one before it. Folders and the command line come before resources,
// resources before any resource string, the profile before binding, and binding before the plug-in
// broadcasts and the frame.
bool CMainApp::InitInstance()
{
    SetUpProgramFolder();
    ParseCommandLine();
    ReadProductVersion();
    if (!LoadResourceLibrary())
        return false;

    SetAppName(fw::LoadResString(IDS_APP_TITLE));
    fw::SetMessageCaption(AppName());
    const std::wstring settingsRoot = fw::LoadResString(IDS_SETTINGS_ROOT);
    SetRegistryKey(settingsRoot);
    if (!m_environment.profileFile.empty())
        Profile().UseIniFile(m_environment.profileFile);
    if (gSettings)
        gSettings->SetApplicationProfile(&Profile());

    // gSettings and gPlugins are checked only here, and the steps below use them without checks.
    if (!gSettings || !gPlugins || !BindLibraries())
        return false;

    // gData is non-null here because BindData succeeded.
    gPlugins->BroadcastOnStart(gData);
    ReadSettings();
    gPlugins->BroadcastOnInitialized();
    RegisterBuiltInReportOptionPages();
    HandFormatsToControls();
    ApplyPrinterDefaults();
    gPlugins->BroadcastOnRegister();

    ChooseStartFile();
    if (!CreateMainFrame())
        return false;
    // Frame() is non-null here because CreateMainFrame succeeded and no plug-in has run since.
    Frame()->RefreshZoomBox();
    gPlugins->BroadcastOnSettingsChanged(0);
    // The frame may be gone when a plug-in closed it from the broadcast.
    if (CMainFrame* frame = Frame())
        frame->PlaceAndShow(gCommandLine && gCommandLine->hidden);
    gData->AddChangeListener(&OnProjectDataChanged);
    // The first successful OpenProjectFile checks this flag and applies the startup filter.
    SetStartupFilterPending(true);
    // Frame() is checked again, because a plug-in broadcast may have closed the frame. Without a
    // start file, the title is still refreshed.
    if (Frame()) {
        if (!m_startFile.empty())
            Frame()->OpenProjectFile(m_startFile);
        else
            Frame()->UpdateTitle();
    }
    gPlugins->BroadcastOnStartUpCompleted();
    return true;
}

// Teardown runs roughly in reverse of binding: frame, undo records, plug-ins, data, undo manager,
// print engine, controls, then resources. Each global pointer is cleared before its library is
// freed.
int CMainApp::ExitInstance()
{
    // The board window lives in a plug-in's code: the frame goes before any plug-in does.
    if (CMainFrame* frame = Frame()) {
        DestroyWindow(frame->Hwnd());
        MSG msg;
        // A WM_QUIT posted during the frame's destruction is removed here.
        PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
    // Records are released while the data library, whose code their callbacks run, is loaded;
    // the store itself lives on until the library is gone, which may still reach it until then.
    if (m_undoManager)
        m_undoManager->Clear();
    if (gPlugins) {
        gPlugins->BroadcastOnExit();
        gPlugins->FreeAll();
    }
    if (m_dataModule) {
        if (auto freeData = Export<wqv2_data::DllFreeDataFn>(m_dataModule, "DllFreeData"))
            freeData();
        gData = nullptr;
        gCurrentFilter = nullptr;
        FreeLibrary(m_dataModule);
        m_dataModule = nullptr;
    }
    gUndoManager = nullptr;
    m_undoManager.reset();
    if (m_printEngineModule) {
        if (auto freeEngine = Export<DllFreePrintEngineProc>(m_printEngineModule, "DllFreePrintEngine"))
            freeEngine();
        gPrintEngine = nullptr;
        FreeLibrary(m_printEngineModule);
        m_printEngineModule = nullptr;
    }
    if (m_controlsModule) {
        FreeLibrary(m_controlsModule);
        m_controlsModule = nullptr;
    }
    if (m_resourceModule) {
        // fw forgets the resource module before it is freed, so no later string load uses the
        // unloaded handle.
        fw::SetResourceModule(nullptr);
        FreeLibrary(m_resourceModule);
        m_resourceModule = nullptr;
    }
    // The target file comes from the InitializationFile setting that ReadSettings stored.
    SaveRecentFiles(GetSetting(L"InitializationFile"));
    // The remembered report named a registration of plug-ins that are gone now.
    ReportPrintState() = CReportPrintState{};
    return fw::CApp::ExitInstance();
}

// An out-of-range index or an empty slot returns false with no message. A file that is no longer
// there gets the no-file message, owned by the frame when one exists.
bool CMainApp::OpenRecentFile(int index)
{
    fw::CRecentFileList* recent = RecentFiles();
    if (!recent || index < 0 || index >= recent->Size())
        return false;
    const std::wstring path = recent->Entry(index);
    if (path.empty())
        return false; // an empty slot is not on the menu
    if (IsExistingFile(path) && Frame())
        return Frame()->OpenProjectFile(path);
    ShowNoFileMessage(Frame() ? Frame()->Hwnd() : nullptr, path);
    return false;
}

bool CMainApp::OnCommand(UINT id)
{
    if (id == IDM_HELP_ABOUT) {
        CAboutDlg about;
        about.productName = fw::LoadResString(IDS_PRODUCT_NAME);
        about.version = m_productVersion;
        about.RunModal(Frame() ? Frame()->Hwnd() : nullptr);
        return true;
    }
    // Recent-file commands map by offset, so IDM_FILE_RECENT_FIRST + 2 opens entry 2. True is
    // returned even when the open fails, because the command was handled.
    if (id >= IDM_FILE_RECENT_FIRST && id < IDM_FILE_RECENT_FIRST + fw::CRecentFileList::kMaxSize) {
        OpenRecentFile(static_cast<int>(id - IDM_FILE_RECENT_FIRST));
        return true;
    }
    if (id == IDM_APP_EXIT) {
        // Posting WM_CLOSE sends the exit through the frame's OnClose, where plug-ins may refuse
        // it and the settings are saved.
        if (Frame())
            PostMessageW(Frame()->Hwnd(), WM_CLOSE, 0, 0);
        return true;
    }
    return fw::CApp::OnCommand(id);
}
