// The options dialog with stand-in option pages and with the viewer's own report option pages.
#include "OptionsDlg.h"

#include "BuiltInPages.h"
#include "DialogFixture.h"
#include "QV2ResVIds.h"

namespace {

using dlgtest::DialogFixture;

// Adds helpers that read the options list, choose an entry as the user would, find a page by its
// registered title and run the dialog modally while a test body drives it.
class OptionsDlgTest : public DialogFixture {
protected:
    // Registers the file-option pages "Name|Title;..." of the stand-in.
    void Pages(const std::wstring& specs)
    {
        SetSetting(L"StubPages.Options0", specs);
        Register();
    }

    static std::vector<std::wstring> ListTexts(HWND list)
    {
        std::vector<std::wstring> texts;
        // LB_GETTEXTLEN leaves out the terminator, so each buffer gets one more character; the
        // resize then cuts it to the length LB_GETTEXT reports.
        const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            std::wstring text(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
            text.resize(static_cast<size_t>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
            texts.push_back(text);
        }
        return texts;
    }

    static void Choose(COptionsDlg& dialog, int index)
    {
        HWND list = dialog.Item(IDC_OPTIONS_LIST);
        // LB_SETCURSEL sends no LBN_SELCHANGE, so the notification a real click would cause is
        // sent by hand to make the dialog switch pages.
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(IDC_OPTIONS_LIST, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }

    static HWND PageTitled(COptionsDlg& dialog, const std::wstring& title)
    {
        // Compares the full registered title, sort key included; gives nullptr when no page has
        // that title.
        for (const PageRecord& page : dialog.Pages()) {
            if (title == page.Title)
                return page.Page;
        }
        return nullptr;
    }

    // Runs the dialog of `kind` with `body` as the user.
    INT_PTR Run(int kind, std::function<void(COptionsDlg& dialog)> body)
    {
        // The fixture passes the dialog as its base class; the dynamic_cast to a reference throws
        // std::bad_cast if it is not an options dialog.
        drive = [body](fw::CDialog& dialog) { body(dynamic_cast<COptionsDlg&>(dialog)); };
        COptionsDlg dialog(kind);
        return dialog.RunModal(nullptr);
    }
};

TEST_F(OptionsDlgTest, Init_listsThePagesByTheirSortKeysShownWithout)
{
    // The bracketed numbers are sort keys: [1]Beta comes before [2]Alpha. Gamma and gamma have no
    // key and differ only in case.
    Pages(L"A|[2]Alpha;B|[1]Beta;C|Gamma;D|gamma");
    std::vector<std::wstring> texts;
    std::wstring caption;
    bool placed = true;
    int width = 0, height = 0;
    LRESULT extent = 0;
    Run(0, [&](COptionsDlg& dialog) {
        texts = ListTexts(dialog.Item(IDC_OPTIONS_LIST));
        caption = Text(dialog.Hwnd());
        for (const PageRecord& page : dialog.Pages()) {
            RECT rect{};
            GetWindowRect(page.Page, &rect);
            MapWindowPoints(nullptr, dialog.Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
            // Each page's rectangle is mapped from screen to dialog client coordinates. Every page
            // must sit at the page area's top-left corner and be enabled, and only the current
            // page may carry WS_VISIBLE.
            placed &= rect.left == dialog.PageArea().left && rect.top == dialog.PageArea().top &&
                      IsWindowEnabled(page.Page) && HasVisibleStyle(page.Page) == (page.Page == dialog.CurrentPage());
        }
        width = dialog.PageWidthDu();
        height = dialog.PageHeightDu();
        extent = SendMessageW(dialog.Item(IDC_OPTIONS_LIST), LB_GETHORIZONTALEXTENT, 0, 0);
        // Nothing remembered: the first page is shown.
        EXPECT_EQ(dialog.SelectedIndex(), 0);
        // Beta holds index 0 because its sort key is lowest, not because it was registered first.
        EXPECT_EQ(dialog.CurrentPage(), PageTitled(dialog, L"[1]Beta"));
    });
    // Titles equal but for case sort alike: both are listed, in either order.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::wstring>(texts.begin(), texts.begin() + 2), (std::vector<std::wstring>{L"Beta", L"Alpha"}));
    EXPECT_EQ(caption, L"File options");
    EXPECT_TRUE(placed);
    // An empty list reports an extent of 4, as the empty-kind case below shows, so a larger value
    // means the list widened to fit its texts.
    EXPECT_GT(extent, 4);
    // The page area is 260 by 170 dialog units; the pixel round trip may lose one.
    EXPECT_NEAR(width, 260, 1);
    EXPECT_NEAR(height, 170, 1);
    // Created in registration order with the area's size, loaded once each in list order, and
    // shown only when selected; the options dialog tells no output kind.
    const std::wstring size = std::to_wstring(width) + L" " + std::to_wstring(height);
    const std::vector<std::wstring> log = PageLog();
    ASSERT_GE(log.size(), 8u);
    // Only the first six entries are checked: C and D sort alike, so their two loads may come in
    // either order.
    EXPECT_EQ(std::vector<std::wstring>(log.begin(), log.begin() + 6),
              (std::vector<std::wstring>{L"A created " + size, L"B created " + size, L"C created " + size,
                                         L"D created " + size, L"B load -9", L"A load -9"}));
    // PageLog with a name gives only that page's entries, without the name prefix. A is never
    // selected, so it logs no "shown".
    EXPECT_EQ(PageLog(L"A"), (std::vector<std::wstring>{L"created " + size, L"load -9", L"destroyed"}));
}

TEST_F(OptionsDlgTest, Init_theRememberedTitleSelectsExactlyAndShowsItsPage)
{
    Pages(L"A|[2]Alpha;B|[1]Beta");
    // The remembered value is the listed text, without the sort key, so "Alpha" matches the page
    // registered as [2]Alpha.
    SetSetting(L"DlgOptionsFileCategoryLast", L"Alpha");
    bool shown = false, otherHidden = false;
    Run(0, [&](COptionsDlg& dialog) {
        // Alpha sorts after [1]Beta, so the remembered title puts the selection on index 1.
        EXPECT_EQ(dialog.SelectedIndex(), 1);
        EXPECT_EQ(SendMessageW(dialog.Item(IDC_OPTIONS_LIST), LB_GETCURSEL, 0, 0), 1);
        shown = HasVisibleStyle(PageTitled(dialog, L"[2]Alpha"));
        otherHidden = !HasVisibleStyle(PageTitled(dialog, L"[1]Beta"));
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(otherHidden);
    EXPECT_EQ(PageLog(L"A"), (std::vector<std::wstring>{L"created 260 170", L"load -9", L"shown 1", L"destroyed"}));

    // A title that differs in case alone selects nothing.
    SetSetting(L"DlgOptionsFileCategoryLast", L"alpha");
    Run(0, [&](COptionsDlg& dialog) {
        // With no exact match nothing is selected and no page is shown, not even the first one.
        EXPECT_EQ(dialog.SelectedIndex(), -1);
        EXPECT_EQ(dialog.CurrentPage(), nullptr);
    });
    // Nothing was chosen, so the stored title is left as it was.
    EXPECT_EQ(GetSetting(L"DlgOptionsFileCategoryLast"), L"alpha");
}

TEST_F(OptionsDlgTest, Selection_showsTheChosenPageAndRemembersItsTitle)
{
    Pages(L"A|Alpha;B|Beta");
    Run(0, [&](COptionsDlg& dialog) {
        // Alpha is shown first so that, after the log is cleared, the switch to Beta logs both the
        // hide and the show.
        Choose(dialog, 0);
        ClearPageLog();
        Choose(dialog, 1);
        EXPECT_EQ(dialog.CurrentPage(), PageTitled(dialog, L"Beta"));
        EXPECT_FALSE(HasVisibleStyle(PageTitled(dialog, L"Alpha")));
        EXPECT_TRUE(HasVisibleStyle(PageTitled(dialog, L"Beta")));
        EXPECT_EQ(PageLog(), (std::vector<std::wstring>{L"A shown 0", L"B shown 1"}));
        // Choosing the page shown already changes nothing.
        Choose(dialog, 1);
        // A second selection change to the same index logs no hide or show.
        EXPECT_EQ(PageLog(), (std::vector<std::wstring>{L"A shown 0", L"B shown 1"}));
    });
    EXPECT_EQ(GetSetting(L"DlgOptionsFileCategoryLast"), L"Beta");

    SetSetting(L"DlgOptionsFileCategoryRemember", L"0");
    Run(0, [&](COptionsDlg& dialog) { Choose(dialog, 0); });
    // With remembering turned off, choosing Alpha leaves the stored title at Beta.
    EXPECT_EQ(GetSetting(L"DlgOptionsFileCategoryLast"), L"Beta");
}

TEST_F(OptionsDlgTest, Ok_everyPageValidatesBeforeAnyApplies)
{
    Pages(L"A|[2]Alpha;B|[1]Beta");
    EXPECT_EQ(Run(0, [&](COptionsDlg& dialog) {
                  ClearPageLog();
                  Click(dialog, IDOK);
              }),
              IDOK);
    // Both validations run, in list order, before either apply, and the pages are destroyed only
    // after that.
    EXPECT_EQ(PageLog(), (std::vector<std::wstring>{L"B validate", L"A validate", L"B apply", L"A apply",
                                                    L"B destroyed", L"A destroyed"}));
}

TEST_F(OptionsDlgTest, Ok_aRefusingPageKeepsTheDialogOpenAndIsBroughtForward)
{
    Pages(L"A|[2]Alpha;B|[1]Beta;C|[3]Gamma");
    SetSetting(L"StubPage.A.Refuse", L"1");
    SetSetting(L"StubPage.A.Activate", L"1");
    // Beta is chosen first so that bringing Alpha forward after its refusal has to switch pages.
    EXPECT_EQ(Run(0, [&](COptionsDlg& dialog) {
                  Choose(dialog, 0);
                  ClearPageLog();
                  Click(dialog, IDOK);
                  EXPECT_FALSE(dialog.HasEnded());
                  EXPECT_EQ(dialog.SelectedIndex(), 1);
                  EXPECT_EQ(dialog.CurrentPage(), PageTitled(dialog, L"[2]Alpha"));
              }),
              IDCANCEL);
    const std::vector<std::wstring> log = PageLog();
    EXPECT_EQ(std::vector<std::wstring>(log.begin(), log.begin() + 5),
              (std::vector<std::wstring>{L"B validate", L"A validate", L"B shown 0", L"A shown 1", L"A activated 1"}));
    for (const std::wstring& line : log)
        EXPECT_EQ(line.find(L"apply"), std::wstring::npos) << "nothing may be applied";
    // Bringing the refusing page forward counts as a selection, so its title is remembered.
    EXPECT_EQ(GetSetting(L"DlgOptionsFileCategoryLast"), L"Alpha");
}

TEST_F(OptionsDlgTest, Init_pagesThatFailAreLeftOutAndNoPagesIsFine)
{
    Pages(L"A|Alpha;F|Fails;N|No window");
    SetSetting(L"StubPage.F.Fail", L"1");
    SetSetting(L"StubPage.N.NullPage", L"1");
    std::vector<std::wstring> texts;
    EXPECT_EQ(Run(0, [&](COptionsDlg& dialog) {
                  texts = ListTexts(dialog.Item(IDC_OPTIONS_LIST));
                  Click(dialog, IDOK);
              }),
              IDOK);
    // A page that fails and a page that gives no window are both left out of the list, and OK
    // still ends the dialog with IDOK.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Alpha"}));

    // No page of the kind (or no such kind): an empty list, and OK ends with OK.
    for (int kind : {1, 5}) {
        EXPECT_EQ(Run(kind, [&](COptionsDlg& dialog) {
                      EXPECT_TRUE(dialog.Pages().empty());
                      EXPECT_EQ(SendMessageW(dialog.Item(IDC_OPTIONS_LIST), LB_GETHORIZONTALEXTENT, 0, 0), 4);
                      Click(dialog, IDOK);
                  }),
                  IDOK)
            << kind;
    }
}

TEST_F(OptionsDlgTest, ReportOptions_showTheViewersOwnPages)
{
    // The printer page holds controls of the controls library.
    static HMODULE controls = LoadLibraryW((qvtest::BinFolder() + L"RKComControls2.dll").c_str());
    ASSERT_NE(controls, nullptr);
    RegisterBuiltInReportOptionPages();
    std::vector<std::wstring> texts;
    std::wstring caption;
    Run(2, [&](COptionsDlg& dialog) {
        texts = ListTexts(dialog.Item(IDC_OPTIONS_LIST));
        caption = Text(dialog.Hwnd());
        for (const PageRecord& page : dialog.Pages())
            EXPECT_TRUE(GetWindowLongW(page.Page, GWL_STYLE) & WS_CHILD);
        // Opened for the first time: on its first page.
        ASSERT_FALSE(dialog.Pages().empty());
        EXPECT_EQ(SendMessageW(dialog.Item(IDC_OPTIONS_LIST), LB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(dialog.CurrentPage(), dialog.Pages()[0].Page);
        EXPECT_TRUE(HasVisibleStyle(dialog.Pages()[0].Page));
    });
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Export options", L"Printer options"}));
    EXPECT_EQ(caption, L"Report options");
}

} // namespace
