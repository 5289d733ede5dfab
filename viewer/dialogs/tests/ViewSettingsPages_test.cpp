// The view-settings dialog with the viewer's own pages (start-up files, grid columns) and the
// sort dialog, on the real controls library; the keys of the dialogs (Tab, access keys, Enter,
// Escape) in every dialog and page of the viewer and the report plug-in.
#include "ViewSettingsDlg.h"

#include "AboutDlg.h"
#include "BuiltInPages.h"
#include "CalendarDlg.h"
#include "CalendarsDlg.h"
#include "ColumnIds.h"
#include "DateSelectorDlg.h"
#include "DialogFixture.h"
#include "FilterCommands.h"
#include "FilterDlg.h"
#include "FiltersDlg.h"
#include "FreezeDlg.h"
#include "HolidaysDlg.h"
#include "InfoDlg.h"
#include "OptionsDlg.h"
#include "PageTree.h"
#include "ProjectDialogFixture.h"
#include "QV2ResVIds.h"
#include "RecordingPrinter.h"
#include "ReportsDlg.h"
#include "ScheduleFormatDlg.h"
#include "SettingDlg.h"
#include "Settings.h"
#include "SortDlg.h"
#include "TimeBarDlg.h"
#include "fw/Window.h"

#include <algorithm>
#include <cwctype>
#include <optional>
#include <set>
#include <typeinfo>

namespace {

using dlgtest::ProjectDialogTest;

class ViewSettingsPagesTest : public ProjectDialogTest {
protected:
    // Opens the view settings and lets `body` act as the user on the files and grid pages;
    // the dialog's result.
    INT_PTR OnPages(std::function<INT_PTR(HWND files, HWND grid)> body)
    {
        Answer<CViewSettingsDlg>([&](CViewSettingsDlg& shown) -> INT_PTR {
            settings = &shown;
            HWND files = nullptr;
            HWND grid = nullptr;
            for (const ViewSettingsPageRecord& page : CViewSettingsDlg::Pages()) {
                if (std::wstring(page.Name) == L"Files")
                    files = page.Page;
                else if (std::wstring(page.Name) == L"GridColumns")
                    grid = page.Page;
            }
            const INT_PTR result = body(files, grid);
            settings = nullptr;
            return result;
        });
        CViewSettingsDlg dialog;
        return dialog.RunModal(nullptr);
    }

    CViewSettingsDlg* settings = nullptr; // the view settings while OnPages runs its body

    // The grid page's rows as "id" or "id-" (unchecked), top to bottom. Raw messages: a
    // wrapper would take the control with it when it goes.
    static std::vector<std::wstring> Rows(HWND grid)
    {
        HWND inner = reinterpret_cast<HWND>(SendDlgItemMessageW(grid, IDC_GRID_COLUMNS, RKCC2M_CHECKLISTBOX_GETINNERCTRL, 0, 0));
        std::vector<std::wstring> rows;
        for (LRESULT row = 0; row < SendMessageW(inner, LB_GETCOUNT, 0, 0); ++row) {
            const LRESULT id = SendMessageW(inner, LB_GETITEMDATA, static_cast<WPARAM>(row), 0);
            const LRESULT checked = SendDlgItemMessageW(grid, IDC_GRID_COLUMNS, RKCC2M_CHECKLISTBOX_GETCHECK, static_cast<WPARAM>(row), 0);
            rows.push_back(std::to_wstring(id) + (checked == 1 ? L"" : L"-"));
        }
        return rows;
    }
    static void Uncheck(HWND grid, int id)
    {
        const std::vector<std::wstring> rows = Rows(grid);
        for (size_t row = 0; row < rows.size(); ++row) {
            if (std::stoi(rows[row]) == id)
                SendDlgItemMessageW(grid, IDC_GRID_COLUMNS, RKCC2M_CHECKLISTBOX_SETCHECK, row, 0);
        }
    }
    static HWND SortList(CSortDlg& sort)
    {
        return reinterpret_cast<HWND>(SendDlgItemMessageW(sort.Hwnd(), IDC_SORT_LIST, RKCC2M_SORTLISTBOX_GETINNERCTRL, 0, 0));
    }
    // The row moved one place down with Alt+Down, as the user does.
    static void MoveDown(CSortDlg& sort, int row)
    {
        HWND list = SortList(sort);
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendMessageW(list, WM_SYSKEYDOWN, VK_DOWN, static_cast<LPARAM>(KF_ALTDOWN) << 16 | 1);
    }
    static std::vector<int> SortData(CSortDlg& sort)
    {
        HWND list = SortList(sort);
        std::vector<int> data;
        for (LRESULT row = 0; row < SendMessageW(list, LB_GETCOUNT, 0, 0); ++row)
            data.push_back(static_cast<int>(SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0)));
        return data;
    }
};

TEST_F(ViewSettingsPagesTest, Pages_loadEditReorderAndApply)
{
    std::vector<std::wstring> sortTexts;
    Answer<CSortDlg>([&](CSortDlg& sort) -> INT_PTR {
        HWND list = SortList(sort);
        for (LRESULT row = 0; row < SendMessageW(list, LB_GETCOUNT, 0, 0); ++row) {
            wchar_t text[64] = {};
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
            sortTexts.push_back(text);
        }
        MoveDown(sort, 0);
        return IDOK;
    });
    const INT_PTR result = OnPages([&](HWND files, HWND grid) -> INT_PTR {
        EXPECT_NE(files, nullptr);
        EXPECT_NE(grid, nullptr);
        if (!files || !grid)
            return IDCANCEL;
        EXPECT_EQ(IsDlgButtonChecked(files, IDC_FILES_OPEN_LAST), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(files, IDC_FILES_SCROLL_TODAY), BST_CHECKED);
        CheckDlgButton(files, IDC_FILES_OPEN_LAST, BST_UNCHECKED);
        // Every column, all shown but the costs.
        EXPECT_EQ(Rows(grid), (std::vector<std::wstring>{L"0", L"1", L"2", L"3", L"4", L"5", L"6-", L"7"}));
        Uncheck(grid, 1);
        Press(grid, IDC_GRID_SORT);
        // Column 0 moved below column 1, which stays unchecked.
        EXPECT_EQ(Rows(grid), (std::vector<std::wstring>{L"1-", L"0", L"2", L"3", L"4", L"5", L"6-", L"7"}));
        return IDOK;
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(sortTexts.size(), 8u);
    bool numeric = false;
    EXPECT_EQ(sortTexts[0], GetColumnName(0, numeric));
    EXPECT_EQ(sortTexts[7], GetColumnName(7, numeric));
    EXPECT_EQ(GetSetting(L"FileOpenLast"), L"0");
    EXPECT_EQ(GetSetting(L"StartupScrollToday"), L"1");
    EXPECT_EQ(GetSetting(L"ViewGridColumnsType"), L"0 2 3 4 5 7");
    EXPECT_EQ(GetSetting(L"ViewGridColumnsSortOrder"), L"1 0 2 3 4 5 6 7");

    // Reopened: the stored order and checks; a cancelled sort dialog changes nothing.
    Answer<CSortDlg>([&](CSortDlg& sort) -> INT_PTR {
        MoveDown(sort, 0);
        return IDCANCEL;
    });
    OnPages([&](HWND files, HWND grid) -> INT_PTR {
        EXPECT_EQ(IsDlgButtonChecked(files, IDC_FILES_OPEN_LAST), BST_UNCHECKED);
        Press(grid, IDC_GRID_SORT);
        EXPECT_EQ(Rows(grid), (std::vector<std::wstring>{L"1-", L"0", L"2", L"3", L"4", L"5", L"6-", L"7"}));
        return IDCANCEL;
    });
}

TEST_F(ViewSettingsPagesTest, Grid_noColumnShownRefusesOkAndBadSettingsParseUpToTheFault)
{
    SetSetting(L"ViewGridColumnsType", L"9");
    // A number past the int range ends the parse like any other bad piece.
    SetSetting(L"ViewGridColumnsSortOrder", L"7 3 99999999999 1");
    SetSetting(L"FileOpenLast", L"1");
    std::vector<std::wstring> rows;
    const INT_PTR result = OnPages([&](HWND files, HWND grid) -> INT_PTR {
        rows = Rows(grid);
        CheckDlgButton(files, IDC_FILES_OPEN_LAST, BST_UNCHECKED);
        // Pages come only while the dialog starts: a late one is refused and destroyed.
        HWND late = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, GetParent(grid), nullptr, nullptr, nullptr);
        ViewSettingsPageRecord record{};
        wcscpy(record.Name, L"Late");
        wcscpy(record.Category, L"Late");
        wcscpy(record.Item, L"Late");
        record.Page = late;
        EXPECT_EQ(CViewSettingsDlg::AddPage(&record), 0);
        EXPECT_FALSE(IsWindow(late));
        return IDOK;
    });
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"7-", L"3-", L"0-", L"1-", L"2-", L"4-", L"5-", L"6-"}));
    EXPECT_EQ(result, IDCANCEL); // OK was refused, so the dialog stayed open until cancelled
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, L"Choose at least one column for the grid view.");
    EXPECT_TRUE(messages.messages[0].flags & MB_ICONSTOP);
    EXPECT_EQ(GetSetting(L"FileOpenLast"), L"1"); // no page applied

    // A page named in the exclusion list is left out.
    SetSetting(L"ExcludeViewSettingsDlg", L"GridColumns");
    OnPages([&](HWND files, HWND grid) -> INT_PTR {
        EXPECT_NE(files, nullptr);
        EXPECT_EQ(grid, nullptr);
        return IDCANCEL;
    });
    EXPECT_EQ(CViewSettingsDlg::Pages().size(), 0u);
}

// What the keyboard does to a check list (RKCC2CheckListBox) in its dialog.
struct CheckListKeys {
    std::vector<HWND> tabs; // the windows Tab reaches from the list, until the list again
    HWND list = nullptr;
    HWND selectAll = nullptr;
    HWND none = nullptr;
    std::vector<LRESULT> afterNone; // the checks after the "None" button's access key
    std::vector<LRESULT> afterAll;  // and after the "Select All" button's
    std::vector<LRESULT> enterNone; // the checks after Enter on the focused "None"
    std::vector<LRESULT> enterAll;  // and on the focused "Select All"
    bool endedByEnter = false;      // the dialog ended on one of those two
    std::vector<wchar_t> accessKeys; // of every shown button and text of the dialog, sorted
    std::wstring selectAllText;
    std::wstring noneText;
};

void CollectAccessKeys(HWND parent, std::vector<wchar_t>& keys)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The style, not IsWindowVisible: the dialog itself is never shown here.
        if (!(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE))
            continue;
        const wchar_t key = fw::AccessKey(fw::WindowText(child));
        if (key && (SendMessageW(child, WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_STATIC)))
            keys.push_back(key);
        CollectAccessKeys(child, keys);
    }
}

CheckListKeys UseCheckListKeys(fw::CDialog& host, HWND dialog, HWND checkList)
{
    CheckListKeys seen;
    seen.list = reinterpret_cast<HWND>(SendMessageW(checkList, RKCC2M_CHECKLISTBOX_GETINNERCTRL, 0, 0));
    seen.selectAll = reinterpret_cast<HWND>(SendMessageW(checkList, RKCC2M_CHECKLISTBOX_GETBUTTON, 0, 0));
    seen.none = reinterpret_cast<HWND>(SendMessageW(checkList, RKCC2M_CHECKLISTBOX_GETBUTTON, 1, 0));
    const auto checks = [&] {
        std::vector<LRESULT> states;
        for (LRESULT i = 0; i < SendMessageW(seen.list, LB_GETCOUNT, 0, 0); ++i)
            states.push_back(SendMessageW(checkList, RKCC2M_CHECKLISTBOX_GETCHECK, static_cast<WPARAM>(i), 0));
        return states;
    };
    seen.selectAllText = fw::WindowText(seen.selectAll);
    seen.noneText = fw::WindowText(seen.none);
    seen.tabs = qvtest::TabCycle(dialog, seen.list);
    const wchar_t noneKey = fw::AccessKey(seen.noneText);
    const wchar_t allKey = fw::AccessKey(seen.selectAllText);
    SetFocus(seen.list);
    if (noneKey && qvtest::DialogAccessKey(dialog, static_cast<wchar_t>(std::towlower(noneKey))))
        seen.afterNone = checks();
    if (allKey && qvtest::DialogAccessKey(dialog, allKey))
        seen.afterAll = checks();
    // Tab to a button and Enter, as the user does: the button is pressed, the dialog stays.
    const auto enterOn = [&](HWND button, int tabs, WPARAM before, std::vector<LRESULT>& after) {
        SendMessageW(checkList, RKCC2M_CHECKLISTBOX_CHECKALL, before, 0);
        SetFocus(seen.list);
        for (int i = 0; i < tabs; ++i)
            qvtest::DialogKey(dialog, VK_TAB);
        if (GetFocus() == button && qvtest::DialogKey(dialog, VK_RETURN))
            after = checks();
        seen.endedByEnter |= host.HasEnded();
    };
    enterOn(seen.none, 2, RKCC2_CHECKLISTBOX_SELECTALL, seen.enterNone);
    enterOn(seen.selectAll, 1, RKCC2_CHECKLISTBOX_NONE, seen.enterAll);
    CollectAccessKeys(dialog, seen.accessKeys);
    std::sort(seen.accessKeys.begin(), seen.accessKeys.end());
    return seen;
}

// The visible words of a button's text: without the access key's mark.
std::wstring ShownWords(std::wstring text)
{
    text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
    return text;
}

// The check lists' "Select All" and "None" come after their list in the tab order and answer
// access keys of their own (also in lower case) and Enter, in the filter dialog and on the grid
// page; they still read "Select All" and "None". Enter on the page's "Order..." opens the sort.
TEST_F(ViewSettingsPagesTest, CheckLists_theirButtonsTakeTabAndAccessKeys)
{
    AddResource(L"Anna", 1);
    AddResource(L"Bert", 2);
    CheckListKeys grid, filter;
    HWND gridOrder = nullptr;
    HWND filterOk = nullptr;
    int sorts = 0;
    bool endedByOrder = true;
    Answer<CSortDlg>([&](CSortDlg&) -> INT_PTR {
        ++sorts;
        return IDCANCEL;
    });
    OnPages([&](HWND, HWND page) -> INT_PTR {
        // As a click on its entry: the grid page is shown.
        SendMessageW(GetParent(page), WM_PAGE_ACTIVATE, 0, reinterpret_cast<LPARAM>(page));
        gridOrder = GetDlgItem(page, IDC_GRID_SORT);
        grid = UseCheckListKeys(*settings, GetParent(page), GetDlgItem(page, IDC_GRID_COLUMNS));
        SetFocus(grid.none);
        qvtest::DialogKey(GetParent(page), VK_TAB);
        if (GetFocus() == gridOrder)
            qvtest::DialogKey(GetParent(page), VK_RETURN);
        endedByOrder = settings->HasEnded();
        return IDCANCEL;
    });
    EXPECT_EQ(sorts, 1) << "Enter on the focused \"Order...\"";
    EXPECT_FALSE(endedByOrder);
    Answer<CFilterDlg>([&](CFilterDlg& dialog) {
        filterOk = dialog.Item(IDOK);
        filter = UseCheckListKeys(dialog, dialog.Hwnd(), dialog.Item(IDC_FILTER_RESOURCES));
        return IDCANCEL;
    });
    EXPECT_EQ(NewFilterWithDialog(nullptr), nullptr);

    const struct {
        const CheckListKeys* seen;
        HWND after; // the control after "None"
        size_t items;
    } lists[] = {{&grid, gridOrder, 8}, {&filter, filterOk, 2}};
    for (const auto& [seen, after, items] : lists) {
        SCOPED_TRACE(seen == &grid ? "grid page" : "filter dialog");
        ASSERT_GE(seen->tabs.size(), 4u);
        EXPECT_EQ(seen->tabs[0], seen->selectAll);
        EXPECT_EQ(seen->tabs[1], seen->none);
        EXPECT_EQ(seen->tabs[2], after);
        EXPECT_EQ(seen->tabs.back(), seen->list);
        EXPECT_EQ(seen->afterNone, std::vector<LRESULT>(items, 0));
        EXPECT_EQ(seen->afterAll, std::vector<LRESULT>(items, 1));
        EXPECT_EQ(seen->enterNone, std::vector<LRESULT>(items, 0));
        EXPECT_EQ(seen->enterAll, std::vector<LRESULT>(items, 1));
        EXPECT_FALSE(seen->endedByEnter);
        EXPECT_EQ(std::adjacent_find(seen->accessKeys.begin(), seen->accessKeys.end()), seen->accessKeys.end())
            << "an access key taken twice";
        EXPECT_EQ(ShownWords(seen->selectAllText), L"Select All");
        EXPECT_EQ(ShownWords(seen->noneText), L"None");
    }
}

// Every dialog and page of the viewer and the report plug-in, with the report plug-in loaded on
// the sample project.
class DialogKeysTest : public ViewSettingsPagesTest {
protected:
    void SetUp() override
    {
        ViewSettingsPagesTest::SetUp();
        RegisterBuiltInReportOptionPages();
        ASSERT_TRUE(OpenSample());
        ASSERT_TRUE(LoadReportPlugin());
    }
    void TearDown() override
    {
        FreeReportPlugin();
        ViewSettingsPagesTest::TearDown();
    }
};

// One dialog under the keys: how it opens, how one of its pages is shown, and what its default
// button ends it with (0: it has none, and Enter opens the item its list's double click opens).
struct KeyRound {
    KeyRound(std::string named, std::function<INT_PTR()> opens, INT_PTR ending = IDOK,
             std::function<void(HWND dialog, HWND page)> shows = {})
        : name(std::move(named)), run(std::move(opens)), byDefault(ending), show(std::move(shows))
    {
    }

    std::string name;
    std::function<INT_PTR()> run;
    INT_PTR byDefault;
    std::function<void(HWND dialog, HWND page)> show;
};

// A window that takes the focus from the user in a dialog, as seen there.
struct KeyField {
    std::string what; // class and identifier, up to the dialog
    std::string kind;
    bool spin = false; // a typed edit's field, whose spin button is pressed to reach it
};

std::string ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    std::string narrow;
    for (const wchar_t* c = name; *c; ++c)
        narrow += static_cast<char>(*c);
    return narrow;
}

std::string KindOf(HWND field)
{
    const LRESULT code = SendMessageW(field, WM_GETDLGCODE, 0, 0);
    const std::string name = ClassOf(field);
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
        return "push button";
    if (code & DLGC_RADIOBUTTON)
        return "radio button";
    if (code & DLGC_BUTTON) {
        const LONG type = GetWindowLongW(field, GWL_STYLE) & BS_TYPEMASK;
        return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ? "check box"
                                                                                                             : "button";
    }
    if (name == "Edit")
        return ClassOf(GetParent(field)) == "RKCC2EditFrame" ? "typed edit" : "edit";
    if (name == "ComboBox")
        return "combo";
    if (name == "ListBox" || name == "SysListView32" || name == "SysTreeView32")
        return "list";
    return name;
}

// The windows of the dialog and its shown page that the user can give the focus to, in the
// z-order: shown and enabled, neither text nor frame nor page nor a list's header; an unchecked
// radio button only takes the focus with its check.
void CollectKeyFields(HWND parent, std::vector<HWND>& fields)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED))
            continue;
        const LRESULT code = SendMessageW(child, WM_GETDLGCODE, 0, 0);
        const bool uncheckedRadio = (code & DLGC_RADIOBUTTON) && SendMessageW(child, BM_GETCHECK, 0, 0) != BST_CHECKED;
        const std::string name = ClassOf(child);
        if (code != 0 && !(code & DLGC_STATIC) && !uncheckedRadio && name != "#32770" && name != "SysHeader32")
            fields.push_back(child);
        CollectKeyFields(child, fields);
    }
}

std::string Describe(HWND field, HWND dialog)
{
    std::string what;
    for (HWND window = field; window && window != dialog; window = GetParent(window))
        what += (what.empty() ? "" : " in ") + ClassOf(window) + " " + std::to_string(GetDlgCtrlID(window));
    return what;
}

// The pages of a paged dialog (none: the dialog alone).
std::vector<HWND> PagesOf(HWND dialog)
{
    std::vector<HWND> pages;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == "#32770")
            pages.push_back(child);
    }
    if (pages.empty())
        pages.push_back(nullptr);
    return pages;
}

// The fields of the dialog with that page of it shown: after the first page only the page's
// own, as the dialog's are the same windows.
std::vector<HWND> ShownFields(const KeyRound& round, HWND dialog, HWND page)
{
    if (page && round.show)
        round.show(dialog, page);
    std::vector<HWND> fields;
    CollectKeyFields(page && page != PagesOf(dialog).front() ? page : dialog, fields);
    return fields;
}

void ShowOptionPage(HWND dialog, HWND page)
{
    SendMessageW(dialog, WM_PAGE_ACTIVATE, 0, reinterpret_cast<LPARAM>(page));
}

// As a click on the report's entry.
void ShowReportPage(HWND dialog, HWND page)
{
    HWND tree = GetDlgItem(dialog, IDC_REPORTS_TREE);
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = treeitem::NextPreOrder(tree, item)) {
        TVITEMW data{};
        data.mask = TVIF_PARAM;
        data.hItem = item;
        if (TreeView_GetItem(tree, &data) && reinterpret_cast<HWND>(data.lParam) == page)
            TreeView_SelectItem(tree, item);
    }
}

// The clicks that reach a button's own parent while it lives: the button pressed.
class CClickRecorder {
public:
    CClickRecorder() : m_hook(SetWindowsHookExW(WH_CALLWNDPROC, &Record, nullptr, GetCurrentThreadId()))
    {
        s_current = this;
    }
    ~CClickRecorder()
    {
        s_current = nullptr;
        if (m_hook)
            UnhookWindowsHookEx(m_hook);
    }
    CClickRecorder(const CClickRecorder&) = delete;
    CClickRecorder& operator=(const CClickRecorder&) = delete;

    std::vector<HWND> clicked;
    std::vector<HWND> focusAtClick; // the focused push button as each was clicked, or null

private:
    static LRESULT CALLBACK Record(int code, WPARAM wp, LPARAM lp)
    {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lp);
        HWND from = sent ? reinterpret_cast<HWND>(sent->lParam) : nullptr;
        if (code == HC_ACTION && s_current && sent->message == WM_COMMAND && HIWORD(sent->wParam) == BN_CLICKED && from &&
            GetParent(from) == sent->hwnd) {
            s_current->clicked.push_back(from);
            HWND focus = GetFocus();
            const bool pushButton = focus && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) &
                                              (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
            s_current->focusAtClick.push_back(pushButton ? focus : nullptr);
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }

    static inline CClickRecorder* s_current = nullptr;
    HHOOK m_hook;
};

// Enter with the focus anywhere in any dialog or page does what its default button does: also
// in a typed edit (whose field and spin button share the identifiers of OK and Cancel), after a
// press on its spin button, in a combo, a check box, a list; on a focused push button it presses
// that button, and on a list whose double click opens its item it opens the item. Escape
// cancels them all. Enter at the first focus, in the dialog's own loop, presses the push button
// that has it (About's "Information..."), as on one the user tabbed to.
TEST_F(DialogKeysTest, EnterDoesWhatTheDefaultButtonDoesAndEscapeCancelsInEveryDialog)
{
    fwtest::CRecordingPrinter printer;
    dlgtest::CSaveDialogRecorder saveDialogs;
    wqv2_data::CCalendar* calendar = root->Calendars->GetCount() > 0 ? root->Calendars->GetAt(0) : nullptr;
    ASSERT_NE(calendar, nullptr);
    const auto modal = [](auto& dialog) { return dialog.RunModal(nullptr); };
    std::vector<KeyRound> rounds = {
        {"about", [&] { CAboutDlg d; return modal(d); }},
        {"information", [&] { CInfoDlg d; return modal(d); }, IDCANCEL},
        {"calendars", [&] { CCalendarsDlg d; return modal(d); }, 0},
        {"calendar", [&] { CCalendarDlg d(calendar); return modal(d); }, IDCANCEL},
        {"date selector", [&] { CDateSelectorDlg d{TDate()}; return modal(d); }},
        {"filter", [&] { CFilterDlg d(nullptr); return modal(d); }},
        {"filters", [&] { CFiltersDlg d; return modal(d); }, 0},
        {"freeze", [&] { CFreezeDlg d; return modal(d); }},
        {"holidays", [&] { CHolidaysDlg d; return modal(d); }, IDCANCEL},
        {"setting", [&] { CSettingDlg d; return modal(d); }},
        {"schedule format", [&] { CScheduleFormatDlg d; return modal(d); }},
        {"sort", [&] { CSortDlg d; d.items = {{L"Alpha", 1}, {L"Beta", 2}}; return modal(d); }},
        {"time bar", [&] { CTimeBarDlg d; return modal(d); }},
        {"file options", [&] { COptionsDlg d(0); return modal(d); }, IDOK, &ShowOptionPage},
        {"administration options", [&] { COptionsDlg d(1); return modal(d); }, IDOK, &ShowOptionPage},
        {"report options", [&] { COptionsDlg d(2); return modal(d); }, IDOK, &ShowOptionPage},
        // The printer's minimal margins disable the margins, typed edits before OK.
        {"report options, minimal margins",
         [&] {
             SetSetting(L"ReportsPrinterMarginsMinimal", L"1");
             COptionsDlg d(2);
             const INT_PTR result = modal(d);
             SetSetting(L"ReportsPrinterMarginsMinimal", L"");
             return result;
         },
         IDOK, &ShowOptionPage},
        {"view settings", [&] { CViewSettingsDlg d; return modal(d); }, IDOK, &ShowOptionPage},
        {"reports", [&] { CReportsDlg d; return modal(d); }, IDOK, &ShowReportPage},
    };

    // Without a probe the rounds' dialogs are surveyed: the fields of each page.
    struct Probe {
        size_t page = 0;
        size_t field = 0;
        bool spin = false;
        UINT key = VK_RETURN;
    };
    std::optional<Probe> probe;
    const KeyRound* round = nullptr;
    std::vector<std::vector<KeyField>> survey;
    bool keyDown = false;        // the key is being handled
    bool ended = false;          // the key ended the dialog
    bool pressed = false;        // the focused push button's click reached its parent
    std::string focusKind;       // of the window that had the focus
    std::vector<std::string> opened; // the dialogs the key opened
    bool atFirstFocus = false;       // Enter is posted to the round's dialog, where it opens
    HWND firstDialog = nullptr;
    Answer<fw::CDialog>([&](fw::CDialog& dialog) -> INT_PTR {
        if (atFirstFocus) {
            if (firstDialog) {
                opened.push_back(typeid(dialog).name());
                return IDCANCEL;
            }
            // Read by the dialog's loop before the cancel the fixture posts, once the system
            // gave the first focus.
            firstDialog = dialog.Hwnd();
            PostMessageW(firstDialog, WM_KEYDOWN, VK_RETURN, 1);
            return 0;
        }
        if (keyDown) {
            opened.push_back(typeid(dialog).name());
            return IDCANCEL;
        }
        HWND hwnd = dialog.Hwnd();
        const std::vector<HWND> pages = PagesOf(hwnd);
        if (!probe) {
            for (HWND page : pages) {
                std::vector<KeyField>& seen = survey.emplace_back();
                for (HWND field : ShownFields(*round, hwnd, page)) {
                    seen.push_back({Describe(field, hwnd), KindOf(field)});
                    if (seen.back().kind == "typed edit")
                        seen.push_back({seen.back().what, "spin", true});
                }
            }
            return IDCANCEL;
        }
        if (probe->page >= pages.size())
            return IDCANCEL;
        const std::vector<HWND> fields = ShownFields(*round, hwnd, pages[probe->page]);
        const std::vector<KeyField>& seen = survey[probe->page];
        // The survey's field, whose spin presses follow it there.
        size_t index = 0;
        for (size_t i = 1; i <= probe->field; ++i)
            index += seen[i].spin ? 0 : 1;
        if (index >= fields.size() || Describe(fields[index], hwnd) != seen[probe->field].what)
            return IDCANCEL;
        HWND field = fields[index];
        if (probe->spin) {
            // A press on the up part of the spin button gives the field the focus.
            HWND spin = GetDlgItem(GetParent(field), 2);
            SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
            SendMessageW(spin, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        } else {
            SendMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
        }
        HWND focus = GetFocus();
        focusKind = focus == field ? KindOf(focus) : "the focus elsewhere";
        CClickRecorder clicks;
        // A button that opens a menu (the report period's) finds the menu's Escape waiting.
        if (focusKind == "push button")
            PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 0);
        keyDown = true;
        qvtest::DialogKey(hwnd, probe->key);
        keyDown = false;
        MSG left{};
        while (PeekMessageW(&left, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
        }
        ended = dialog.HasEnded();
        pressed = std::find(clicks.clicked.begin(), clicks.clicked.end(), focus) != clicks.clicked.end();
        return 0;
    });

    std::set<std::string> kinds;
    int firstOnPushButton = 0; // dialogs whose first focus is a push button
    for (const KeyRound& tried : rounds) {
        round = &tried;
        probe.reset();
        survey.clear();
        round->run();
        ASSERT_FALSE(survey.empty()) << tried.name;
        {
            SCOPED_TRACE(tried.name + ", Enter at the first focus");
            CClickRecorder clicks;
            atFirstFocus = true;
            firstDialog = nullptr;
            opened.clear();
            const INT_PTR result = round->run();
            atFirstFocus = false;
            if (!clicks.clicked.empty() && clicks.focusAtClick.front()) {
                ++firstOnPushButton;
                EXPECT_EQ(clicks.clicked.front(), clicks.focusAtClick.front()) << "the default pressed, not the focus";
                if (tried.name == "about") {
                    EXPECT_EQ(result, IDCANCEL);
                    EXPECT_EQ(opened, (std::vector<std::string>{typeid(CInfoDlg).name()}));
                }
            }
        }
        for (size_t page = 0; page < survey.size(); ++page) {
            EXPECT_FALSE(survey[page].empty()) << tried.name << ", page " << page;
            for (size_t field = 0; field < survey[page].size(); ++field) {
                const KeyField& seen = survey[page][field];
                kinds.insert(seen.kind);
                for (UINT key : {VK_RETURN, VK_ESCAPE}) {
                    SCOPED_TRACE(tried.name + ", page " + std::to_string(page) + ", " + seen.kind + " " + seen.what +
                                 (key == VK_RETURN ? ", Enter" : ", Escape"));
                    probe = Probe{page, field, seen.spin, key};
                    ended = pressed = false;
                    focusKind.clear();
                    opened.clear();
                    const INT_PTR result = round->run();
                    EXPECT_EQ(focusKind, seen.spin ? "typed edit" : seen.kind);
                    if (key == VK_ESCAPE) {
                        EXPECT_TRUE(ended);
                        EXPECT_EQ(result, IDCANCEL);
                    } else if (focusKind == "push button") {
                        EXPECT_TRUE(pressed);
                    } else if (tried.byDefault == 0) {
                        EXPECT_FALSE(ended);
                        EXPECT_EQ(opened.size(), 1u);
                    } else {
                        EXPECT_TRUE(ended);
                        EXPECT_EQ(result, tried.byDefault);
                    }
                }
            }
        }
    }
    for (const char* kind : {"edit", "typed edit", "spin", "combo", "check box", "radio button", "push button", "list"})
        EXPECT_EQ(kinds.count(kind), 1u) << kind;
    EXPECT_GE(firstOnPushButton, 1);
}

TEST_F(ViewSettingsPagesTest, SortDialog_byNameIsStableAndOkGivesTheOrder)
{
    CSortDlg sort;
    sort.caption = L"Order:";
    sort.items = {{L"beta", 1}, {L"Alpha", 2}, {L"Beta", 3}, {L"alpha", 4}, {L"gamma", 5}};
    std::vector<int> shown;
    std::vector<int> twice;
    Answer<CSortDlg>([&](CSortDlg& dialog) -> INT_PTR {
        shown = SortData(dialog);
        EXPECT_NE(SendDlgItemMessageW(dialog.Hwnd(), IDC_SORT_BY_NAME, BM_GETIMAGE, IMAGE_ICON, 0), 0);
        Press(dialog.Hwnd(), IDC_SORT_BY_NAME);
        Press(dialog.Hwnd(), IDC_SORT_BY_NAME);
        twice = SortData(dialog);
        MoveDown(dialog, 3);
        return IDOK;
    });
    EXPECT_EQ(sort.RunModal(nullptr), IDOK);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5}));
    // Equal names keep the order they were given in.
    EXPECT_EQ(twice, (std::vector<int>{2, 4, 1, 3, 5}));
    EXPECT_EQ(sort.result, (std::vector<int>{2, 4, 1, 5, 3}));
}

} // namespace
