// Every dialog template of the resource library (the viewer's dialogs, its option and report
// pages, the preview's bar), made as its dialog would be, with the controls library's classes:
// each label and caption fits its control in the dialog's font, also under a Japanese locale,
// and so do the texts the viewer puts into some of them as it runs.
#include "QV2ResVDialog3Ids.h"
#include "QV2ResVIds.h"
#include "ShownTexts.h"
#include "TestSupport.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

INT_PTR CALLBACK PlainDialogProc(HWND, UINT msg, WPARAM, LPARAM)
{
    return msg == WM_INITDIALOG ? TRUE : FALSE;
}

BOOL CALLBACK AddTemplate(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list)
{
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<WORD>*>(list)->push_back(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

TEST(DialogTemplateTexts, EveryLabelFitsItsControl)
{
    if (const char* expected = std::getenv("QV_TEST_LCID")) {
        ASSERT_EQ(GetUserDefaultLCID(), std::strtoul(expected, nullptr, 16)) << "not run under the locale asked for";
    }
    const INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&common);
    static HMODULE controls = LoadLibraryW((qvtest::BinFolder() + L"RKComControls2.dll").c_str());
    ASSERT_NE(controls, nullptr);
    static HMODULE resources = LoadLibraryW((qvtest::BinFolder() + L"QV2ResV.dll").c_str());
    ASSERT_NE(resources, nullptr);
    const auto string = [](UINT id) {
        wchar_t text[256] = {};
        LoadStringW(resources, id, text, 256);
        return std::wstring(text);
    };
    // Texts set at run time, each as wide as it gets: the calendar's holiday rules, and the
    // preview's page counter at five-digit counts.
    const struct {
        WORD dialog;
        int control;
        std::wstring text;
    } runTimeTexts[] = {
        {IDD_CALENDAR, IDC_CALENDAR_HOLIDAY_RULE, string(IDS_CALENDAR_RULE_DAY_OFF)},
        {IDD_CALENDAR, IDC_CALENDAR_HOLIDAY_RULE, string(IDS_CALENDAR_RULE_IGNORED)},
        {IDD_CALENDAR, IDC_CALENDAR_HOLIDAY_RULE, string(IDS_CALENDAR_RULE_LIST)},
        {IDD_PREVIEW_BAR, IDC_PREVIEW_PAGES, L"88888/88888"},
    };
    size_t runTimeSeen = 0;
    std::vector<WORD> templates;
    EnumResourceNamesW(resources, MAKEINTRESOURCEW(5) /* RT_DIALOG */, &AddTemplate,
                       reinterpret_cast<LONG_PTR>(&templates));
    EXPECT_GE(templates.size(), 20u);

    // Pages are child dialogs: they get a hidden window to live in.
    HWND host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    std::vector<dlgtest::ShownText> texts;
    bool japaneseGlyphs = true;
    for (WORD id : templates) {
        HWND dialog = CreateDialogParamW(resources, MAKEINTRESOURCEW(id), host, &PlainDialogProc, 0);
        EXPECT_NE(dialog, nullptr) << "template " << id << " could not be made";
        if (!dialog)
            continue;
        japaneseGlyphs = japaneseGlyphs && dlgtest::HasJapaneseGlyphs(dialog);
        dlgtest::CollectShownTexts(dialog, L"template " + std::to_wstring(id), texts);
        for (const auto& shown : runTimeTexts) {
            HWND control = shown.dialog == id ? GetDlgItem(dialog, shown.control) : nullptr;
            if (!control)
                continue;
            ++runTimeSeen;
            EXPECT_FALSE(shown.text.empty());
            texts.push_back({shown.text, L"template " + std::to_wstring(id) + L" at run time",
                             dlgtest::MeasureText(control, shown.text)});
        }
        DestroyWindow(dialog);
    }
    DestroyWindow(host);
    EXPECT_EQ(runTimeSeen, std::size(runTimeTexts));
    EXPECT_GT(texts.size(), 80u);
    // Without a Japanese font (scripts/setup installs one) Wine gives a Japanese locale's dialogs
    // a Western font, and the test would prove nothing.
    if (GetACP() == 932) {
        EXPECT_TRUE(japaneseGlyphs) << "a dialog's font has no Japanese characters";
    }
    const std::vector<std::string> cut = dlgtest::CutTexts(texts);
    EXPECT_TRUE(cut.empty()) << testing::PrintToString(cut);
}

} // namespace
