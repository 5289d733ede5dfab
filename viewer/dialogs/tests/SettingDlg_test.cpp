/*
 * Tests the setting dialog and the About dialog by running each one modally. An Answer callback
 * acts as the user inside the dialog and returns its result. After RunModal returns, the test
 * checks the recorded message boxes, the clipboard, the stored settings and the dialog's key and
 * value fields.
 */
#include "SettingDlg.h"

#include "AboutDlg.h"
#include "ProjectDialogFixture.h"
#include "QV2ResVIds.h"
#include "Settings.h"

namespace {

class SettingDlgTest : public dlgtest::ProjectDialogTest {
protected:
    // Reads the clipboard's Unicode text. It gives "(busy)" when the clipboard cannot be opened
    // and an empty string when it holds no text.
    static std::wstring ClipboardText()
    {
        std::wstring text;
        if (!OpenClipboard(nullptr))
            return L"(busy)";
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = chars;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return text;
    }
};

TEST_F(SettingDlgTest, Show_copiesAndShowsTheCurrentValueAndAnEmptyNameDoesNothing)
{
    SetSetting(L"ViewZoom", L"125");
    CSettingDlg dialog;
    Answer<CSettingDlg>([](CSettingDlg& shown) {
        // Show with the name box still empty must add no message box, so only one message is
        // expected below.
        Press(shown.Hwnd(), IDC_SETTING_SHOW); // no name yet
        SetText(shown.Hwnd(), IDC_SETTING_NAME, L"ViewZoom");
        Press(shown.Hwnd(), IDC_SETTING_SHOW);
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.RunModal(nullptr), IDCANCEL);
    // Only the second Show produced a message: the value 125 with the information icon, also
    // copied to the clipboard.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, L"125");
    EXPECT_EQ(messages.messages[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(ClipboardText(), L"125");
    // Cancel changes no setting.
    EXPECT_EQ(GetSetting(L"ViewZoom"), L"125");

    // A name without a value says so.
    Answer<CSettingDlg>([](CSettingDlg& shown) {
        SetText(shown.Hwnd(), IDC_SETTING_NAME, L"NoSuchSetting");
        Press(shown.Hwnd(), IDC_SETTING_SHOW);
        SetText(shown.Hwnd(), IDC_SETTING_VALUE, L"x");
        return IDOK;
    });
    EXPECT_EQ(dialog.RunModal(nullptr), IDOK);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, L"The setting NoSuchSetting has no value.");
    // The expected empty clipboard means showing a missing value also replaced the earlier copy of
    // 125.
    EXPECT_EQ(ClipboardText(), L"");
    // OK keeps the typed name and value in the dialog's fields even though the setting has no
    // value.
    EXPECT_EQ(dialog.key, L"NoSuchSetting");
    EXPECT_EQ(dialog.value, L"x");
}

TEST_F(SettingDlgTest, About_theVersionWithFullStopsAndTheSecondLine)
{
    EXPECT_EQ(CAboutDlg::VersionText(L"1, 2, 0, 15"), L"1.2.0.15");
    CAboutDlg about;
    about.productName = L"Quorvia2 Viewer";
    about.version = L"1, 2, 0, 15";
    std::wstring product, second;
    bool linkShown = true;
    Answer<CAboutDlg>([&](CAboutDlg& shown) {
        product = Text(shown.Hwnd(), IDC_ABOUT_TEXT);
        second = Text(shown.Hwnd(), IDC_ABOUT_SECOND_TEXT);
        // The link's visibility comes from its WS_VISIBLE style bit.
        linkShown = (GetWindowLongPtrW(shown.Item(IDC_ABOUT_LINK), GWL_STYLE) & WS_VISIBLE) != 0;
        return IDOK;
    });
    EXPECT_EQ(about.RunModal(nullptr), IDOK);
    EXPECT_EQ(product, L"Quorvia2 Viewer\nVersion 1.2.0.15");
    EXPECT_EQ(second, L"Planning-board viewer");
    EXPECT_FALSE(linkShown); // the resource library names no link
}

} // namespace
