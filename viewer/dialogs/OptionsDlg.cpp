// The paged options dialog.
#include "OptionsDlg.h"

#include "PageMessages.h"
#include "Plugins.h"
#include "ProcessObjects.h"
#include "QV2ResVIds.h"
#include "Settings.h"
#include "ViewerUtil.h"
#include "WideCopy.h"
#include "fw/Resources.h"

#include <algorithm>

namespace {

// Gives one caption string resource and two setting keys for each dialog kind. kKinds is indexed
// by kind 0 to 2.
struct KindTexts {
    UINT caption;
    const wchar_t* lastKey;
    const wchar_t* rememberKey;
};

constexpr KindTexts kKinds[3] = {
    {IDS_OPTIONS_CAPTION_FILE, L"DlgOptionsFileCategoryLast", L"DlgOptionsFileCategoryRemember"},
    {IDS_OPTIONS_CAPTION_ADMINISTRATION, L"DlgOptionsAdministrationCategoryLast",
     L"DlgOptionsAdministrationCategoryRemember"},
    {IDS_OPTIONS_CAPTION_REPORTS, L"DlgOptionsReportsCategoryLast", L"DlgOptionsReportsCategoryRemember"},
};

std::wstring ListText(HWND list, int index)
{
    // The length answered excludes the terminator, hence the extra character below. LB_ERR or an
    // empty entry gives "".
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

} // namespace

COptionsDlg::COptionsDlg(int optionKind) : CParentDialog(IDD_OPTIONS, IDC_PAGE_AREA, 0), kind(optionKind)
{
}

HWND COptionsDlg::List() const
{
    return Item(IDC_OPTIONS_LIST);
}

bool COptionsDlg::OnInit()
{
    CParentDialog::OnInit();
    // A kind outside 0 to 2 leaves the caption and both keys empty. An empty key reads as "" and
    // stores nothing, so no page is remembered or restored.
    if (kind >= 0 && kind <= 2) {
        SetWindowTextW(Hwnd(), fw::LoadResString(kKinds[kind].caption).c_str());
        m_lastKey = kKinds[kind].lastKey;
        m_rememberKey = kKinds[kind].rememberKey;
    }
    m_pages.clear();
    if (gPlugins) {
        // A copy: a page's creation must not see the registration list change under it.
        const std::vector<OptionPageRegistration> registrations = gPlugins->OptionPages(kind);
        for (const OptionPageRegistration& registration : registrations) {
            if (!registration.CreatePage)
                continue;
            PageRecord record{};
            // Only a page whose creation reports success and yields a live window is listed.
            // Others are skipped without notice.
            if (registration.CreatePage(Hwnd(), PageWidthDu(), PageHeightDu(), &record) && record.Page &&
                IsWindow(record.Page)) {
                // The title field is forced to end in a terminator before it is read as a string.
                wstr::ForceTerminated(record.Title);
                m_pages.push_back(record);
            }
        }
    }
    FillPageList(GetSetting(m_lastKey));
    // With no match, m_selected is -1, which clears the list selection.
    SendMessageW(List(), LB_SETCURSEL, static_cast<WPARAM>(m_selected), 0);
    // This shows the selected page and stores its title again under the last-page key.
    OnSelectionChanged();
    SetFocus(List());
    return false;
}

void COptionsDlg::FillPageList(const std::wstring& remembered)
{
    // The stable sort keeps registration order for equal sort names. Entries are then added in
    // m_pages order, and OnSelectionChanged and SelectPage use a list index as an index into
    // m_pages.
    std::stable_sort(m_pages.begin(), m_pages.end(),
                     [](const PageRecord& a, const PageRecord& b) { return CompareSortNames(a.Title, b.Title); });
    m_selected = -1;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const std::wstring title = DisplayTitle(m_pages[i].Title);
        SendMessageW(List(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.c_str()));
        PlacePage(m_pages[i].Page);
        // The stored value is the list text written by OnSelectionChanged, so it is compared with
        // the display title. With duplicate titles the last one wins.
        if (title == remembered)
            m_selected = static_cast<int>(i);
    }
    // With no page remembered (the first opening, or none is kept) the dialog opens on its first
    // page rather than on an empty area; a remembered page that is gone still selects none.
    if (remembered.empty() && !m_pages.empty())
        m_selected = 0;
    SetListHorizontalExtent(List());
}

void COptionsDlg::OnSelectionChanged()
{
    const LRESULT selection = SendMessageW(List(), LB_GETCURSEL, 0, 0);
    // LB_ERR (no selection) and indexes beyond the pages are ignored.
    if (selection < 0 || selection >= static_cast<LRESULT>(m_pages.size()))
        return;
    m_selected = static_cast<int>(selection);
    ShowPage(m_pages[m_selected].Page);
    // Remembering is on unless the setting says otherwise.
    if (GetBoolSetting(m_rememberKey, true))
        SetSetting(m_lastKey, ListText(List(), m_selected));
}

void COptionsDlg::SelectPage(HWND page)
{
    const auto found = std::find_if(m_pages.begin(), m_pages.end(), [&](const PageRecord& p) { return p.Page == page; });
    // A null handle, or a window that is not one of this dialog's pages, changes nothing.
    if (!page || found == m_pages.end())
        return;
    m_selected = static_cast<int>(found - m_pages.begin());
    SendMessageW(List(), LB_SETCURSEL, static_cast<WPARAM>(m_selected), 0);
    OnSelectionChanged();
}

bool COptionsDlg::OnCommand(UINT id, UINT code, HWND control)
{
    if (id == IDC_OPTIONS_LIST && code == LBN_SELCHANGE) {
        OnSelectionChanged();
        return true;
    }
    return CParentDialog::OnCommand(id, code, control);
}

void COptionsDlg::OnOk()
{
    // Every page accepts its values before any page stores them.
    for (const PageRecord& page : m_pages) {
        // One refusal keeps the dialog open with no page applied, so values are never stored from
        // only some of the pages.
        if (!pagemsg::Validate(page.Page))
            return;
    }
    for (const PageRecord& page : m_pages)
        pagemsg::Apply(page.Page);
    End(IDOK);
}

INT_PTR COptionsDlg::HandleMessage(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_DESTROY) {
        DestroyPages();
        // Pages are destroyed here, and the message is not passed on to the base dialog.
        return FALSE;
    }
    return CParentDialog::HandleMessage(msg, wp, lp);
}

void COptionsDlg::DestroyPages()
{
    ForgetCurrentPage();
    // Moved out first: a page's destruction may run code that looks at the list.
    const std::vector<PageRecord> pages = std::move(m_pages);
    // A moved-from vector is valid but unspecified, so it is cleared to be surely empty.
    m_pages.clear();
    m_selected = -1;
    for (const PageRecord& page : pages) {
        // A page window that is already gone is skipped.
        if (IsWindow(page.Page))
            DestroyWindow(page.Page);
    }
}
