// Stand-in plug-in: logs every entry point it is called through. Its answers come from settings
// read through the host ("Stub<Answer>.<file name>"), so one library serves every test.
// Variants: STUB_PLUGIN_REFUSE (QV2Plugin_OnPluginInfo answers 0), STUB_PLUGIN_NO_INFO (no
// QV2Plugin_OnPluginInfo).
#include "QV2PluginInterface.h"
#include "RKPrintEngine2.h"
#include "StubLog.h"

#include <string>

namespace {

// Builds the key "Stub" + what + "." + the self name and reads it through the host's
// QV2A_GetSetting into a 512-character buffer; an empty string comes back when the host does not
// export that function or the read answers false, so "no setting" and "set to empty" look the same
// to callers.
std::wstring Setting(const std::wstring& what)
{
    auto get = stub::Host<QV2A_GetSettingFn>("QV2A_GetSetting");
    if (!get)
        return {};
    wchar_t buffer[512] = {};
    const std::wstring key = L"Stub" + what + L"." + stub::SelfName();
    return get(key.c_str(), buffer, 512) ? std::wstring(buffer) : std::wstring();
}

// An empty setting gives the fallback, but any other text goes through _wtoi: "7" gives 7 and
// "abc" gives 0, not the fallback.
int Answer(const std::wstring& what, int fallback)
{
    const std::wstring text = Setting(what);
    return text.empty() ? fallback : _wtoi(text.c_str());
}

// Only logs, so a test learns that the command ran by reading the log.
void __cdecl RunCommand(HWND)
{
    stub::Log(L"command executed");
}

// The command state comes from "StubCommandState" (0 when unset), cast to unsigned as the host
// receives it.
unsigned __cdecl UpdateCommand(HWND)
{
    return static_cast<unsigned>(Answer(L"CommandState", 0));
}

// Builds no page and ignores the record it is given.
int __cdecl CreateReportPage(HWND, int, int, ReportPageRecord*)
{
    return 0;
}

// The report: "StubReportPages" pages (3 by default) each saying "Page n"; a nonzero
// "StubPrintFails" makes the callback refuse with that answer.
int __cdecl PrintReport(CRKPrintEngine2* engine, HDC dc, HDC attribute)
{
    // Logged before any refusal, so a test sees which device contexts the host passed even when
    // printing then fails.
    stub::Log(std::wstring(L"Print") + (dc ? L" dc" : L" nodc") + (attribute ? L" attribute" : L""));
    // A nonzero answer is returned before the engine is touched, so no document is begun.
    if (const int fails = Answer(L"PrintFails", 0))
        return fails;
    // Without an engine there is nothing to draw on; 1 is returned without any further calls.
    if (!engine)
        return 1;
    // With the default 3, AddPage is called twice, before pages 2 and 3, since page 1 is the one
    // BeginDocument opens; a count of 0 or less begins and ends an empty document.
    const int pages = Answer(L"ReportPages", 3);
    engine->BeginDocument(dc, attribute);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            engine->AddPage();
        engine->DrawText((L"Page " + std::to_wstring(page)).c_str(), 100, 100);
    }
    engine->EndDocument();
    return 0;
}

// Orientation 1 unless "StubOrientation" says otherwise.
int __cdecl ReportOrientation()
{
    return Answer(L"Orientation", 1);
}

int __cdecl ReportSetFilter(wqv2_data::CFilter* filter)
{
    // Records only whether a filter was passed; the filter is always accepted.
    stub::Log(filter ? L"SetFilter filter" : L"SetFilter none");
    return 1;
}

int __cdecl ExportReport(const wchar_t* path)
{
    // A null path is logged as an empty one; the result is "StubExportResult", 0 by default.
    stub::Log(std::wstring(L"Export ") + (path ? path : L""));
    return Answer(L"ExportResult", 0);
}

void __cdecl ContextItemChosen(INT_PTR a, INT_PTR b)
{
    // Logs the two values an item carries; item 2 from the context menu below logs "item 2 102".
    stub::Log(L"item " + std::to_wstring(a) + L" " + std::to_wstring(b));
}

// The child window made in OnWindowInit, looked for again in OnExit.
HWND gBoard = nullptr;
// Kept from OnWindowInit so that OnSettingsChanged can close the main window.
HWND gFrame = nullptr;

} // namespace

QV_STUB_DLLMAIN

#define STUB_EXPORT extern "C" __declspec(dllexport)

#ifndef STUB_PLUGIN_NO_INFO
STUB_EXPORT int QV2_CALL QV2Plugin_OnPluginInfo(const wchar_t* name, const wchar_t* version,
                                                const wchar_t* translation, HINSTANCE resources, PluginInfo* out)
{
    // Each input is logged, with "?" for a null string, so a test can check what the host passes.
    stub::Log(std::wstring(L"OnPluginInfo ") + (name ? name : L"?") + L" " + (version ? version : L"?") + L" " +
              (translation ? translation : L"?") + (resources ? L" resources" : L" none"));
    // A null out-pointer is tolerated; the plug-in still answers.
    if (out) {
        // Filled to the brim without an end, to see that the host ends it.
        for (wchar_t& c : out->ProductName)
            c = L'P';
        wcscpy(out->Description, L"stand-in plug-in");
    }
#ifdef STUB_PLUGIN_REFUSE
    return 0;
#else
    return 1;
#endif
}
#endif

// Logs only whether the root data was given.
STUB_EXPORT int QV2_CALL QV2Plugin_OnStart(wqv2_data::CData* root)
{
    stub::Log(root ? L"OnStart root" : L"OnStart null");
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnLoadSettings(const wchar_t* iniFile)
{
    // A null or empty file name is logged as "profile".
    stub::Log(std::wstring(L"OnLoadSettings ") + (iniFile && *iniFile ? L"file" : L"profile"));
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnInitialized()
{
    stub::Log(L"OnInitialized");
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnRegister()
{
    stub::Log(L"OnRegister");
    // Nothing is registered unless "StubRegister" is exactly "1".
    if (Setting(L"Register") != L"1")
        return 1;
    ReportRegistration report{};
    const std::wstring name = stub::SelfName();
    // At most 255 characters of the name are copied into the zero-initialised record.
    wcsncpy(report.Name, (name + L" report").c_str(), 255);
    report.CreatePage = &CreateReportPage;
    report.Print = &PrintReport;
    report.Orientation = &ReportOrientation;
    report.SetFilter = &ReportSetFilter;
    report.Export = &ExportReport;
    // The host's answer is logged; when the host lacks QV2A_Register, no log line appears at all.
    if (auto reg = stub::Host<QV2A_RegisterFn>("QV2A_Register"))
        stub::Log(L"RegisterReport " + std::to_wstring(reg(L"RegisterReport", &report)));
    // The command is registered whatever the report registration answered.
    CommandRegistration command{};
    wcsncpy(command.Name, (name + L" command").c_str(), 255);
    command.Execute = &RunCommand;
    command.Update = &UpdateCommand;
    if (auto reg = stub::Host<QV2A_RegisterCommandFn>("QV2A_RegisterCommand"))
        stub::Log(L"RegisterCommand " + std::to_wstring(reg(&command)));
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnWindowInit(HWND frame, HWND view)
{
    stub::Log(std::wstring(L"OnWindowInit") + (frame ? L" frame" : L"") + (view ? L" view" : L""));
    gFrame = frame;
    // A board is made only when "StubBoard" is "1" and the host gave a view; it is a hidden 10 by
    // 10 child of that view.
    if (Setting(L"Board") == L"1" && view) {
        gBoard = CreateWindowExW(0, L"STATIC", L"board", WS_CHILD, 0, 0, 10, 10, view, nullptr, nullptr, nullptr);
        ViewRegistration record{gBoard};
        if (auto reg = stub::Host<QV2A_RegisterFn>("QV2A_Register"))
            reg(L"RegisterView", &record);
    }
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnToolbarInit(void*)
{
    stub::Log(L"OnToolbarInit");
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnMenuInit(HWND, HMENU menu)
{
    stub::Log(menu ? L"OnMenuInit menu" : L"OnMenuInit none");
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnSettingsChanged(int kind)
{
    stub::Log(L"OnSettingsChanged " + std::to_wstring(kind));
    // A plug-in may close the main window from here, before start-up has shown it.
    if (Setting(L"CloseOnSettingsChanged") == L"1" && IsWindow(gFrame))
        SendMessageW(gFrame, WM_CLOSE, 0, 0);
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnFileOpened(int how)
{
    stub::Log(L"OnFileOpened " + std::to_wstring(how));
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnDataChanged(unsigned bits)
{
    stub::Log(L"OnDataChanged " + std::to_wstring(bits));
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnStartUpCompleted()
{
    stub::Log(L"OnStartUpCompleted");
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnPrepareExit()
{
    // The answer, 1 unless "StubPrepareExit" is set, is both logged and returned.
    const int answer = Answer(L"PrepareExit", 1);
    stub::Log(L"OnPrepareExit " + std::to_wstring(answer));
    return answer;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnSaveSettings(const wchar_t* iniFile, bool all)
{
    stub::Log(std::wstring(L"OnSaveSettings ") + (iniFile && *iniFile ? L"file" : L"profile") + (all ? L" all" : L""));
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnExit()
{
    stub::Log(L"OnExit");
    // Logged only when the board window still exists at exit.
    if (gBoard && IsWindow(gBoard))
        stub::Log(L"board still there");
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnKeyDispatch(UINT key, UINT modifiers)
{
    // The answer is 0 unless "StubKeyDispatch" is set, and it is logged with the key and
    // modifiers.
    const int answer = Answer(L"KeyDispatch", 0);
    stub::Log(L"OnKeyDispatch " + std::to_wstring(key) + L" " + std::to_wstring(modifiers) + L" " +
              std::to_wstring(answer));
    return answer;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnPreCommand(const wchar_t* name, void*)
{
    // The default here is -1, unlike the other answers, so an unset setting is told apart from 0
    // and 1.
    const int answer = Answer(L"PreCommand", -1);
    stub::Log(std::wstring(L"OnPreCommand ") + (name ? name : L"") + L" " + std::to_wstring(answer));
    return answer;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnBeginReport(int output)
{
    // 1 unless "StubBeginReport" is set; the output kind is logged with the answer.
    const int answer = Answer(L"BeginReport", 1);
    stub::Log(L"OnBeginReport " + std::to_wstring(output) + L" " + std::to_wstring(answer));
    return answer;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnEndReport()
{
    stub::Log(L"OnEndReport");
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnSelectedTasksChanged()
{
    stub::Log(L"OnSelectedTasksChanged");
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnFilterChanged(bool active)
{
    stub::Log(std::wstring(L"OnFilterChanged ") + (active ? L"1" : L"0"));
    return 1;
}

STUB_EXPORT const wchar_t* QV2_CALL QV2Plugin_OnTooltip(const wchar_t* text, INT_PTR, INT_PTR)
{
    // Static, so the returned pointer stays valid after the call, until the next call overwrites
    // it; "abc" comes back as "abc+" and the self name.
    static std::wstring result;
    result = std::wstring(text ? text : L"") + L"+" + stub::SelfName();
    return result.c_str();
}

// Adds "StubContextItems" items ("Item 1", ...), a separator first when "StubContextSeparator".
STUB_EXPORT int QV2_CALL QV2Plugin_OnBuildContextMenu(AddContextMenuItemFn add, int kind, int)
{
    stub::Log(L"OnBuildContextMenu " + std::to_wstring(kind));
    // Without an add function nothing is added, and the call still answers 1.
    if (!add)
        return 1;
    // The separator goes first and its answer is not counted in kept.
    if (Answer(L"ContextSeparator", 0)) {
        ContextMenuItem separator{};
        separator.Flags = MF_SEPARATOR;
        add(&separator);
    }
    const int items = Answer(L"ContextItems", 0);
    int kept = 0;
    // Kept sums the answers of add: with 3 items each answered 1, the log says "items kept 3".
    for (int i = 1; i <= items; ++i) {
        ContextMenuItem item{};
        item.Handler = &ContextItemChosen;
        wcsncpy(item.Text, (L"Item " + std::to_wstring(i)).c_str(), 255);
        // These values come back through ContextItemChosen when the item is chosen.
        item.A = i;
        item.B = 100 + i;
        kept += add(&item);
    }
    // No count is logged when no items were asked for.
    if (items)
        stub::Log(L"items kept " + std::to_wstring(kept));
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_MakeTaskVisible(int32_t a, int32_t b, bool flag)
{
    // Logs both task numbers and the flag as 1 or 0.
    stub::Log(L"MakeTaskVisible " + std::to_wstring(a) + L" " + std::to_wstring(b) + (flag ? L" 1" : L" 0"));
    return 1;
}
