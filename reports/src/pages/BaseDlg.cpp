// Report option page base.
#include "pages/BaseDlg.h"

#include "common/ReportMessages.h"
#include "common/ReportSettings.h"

#include "QV2ResVReportIds.h"
#include "WideCopy.h"
#include "fw/Resources.h"
#include "fw/Window.h"

#include <new>

// The prefix is stored once and goes in front of every settings key this page reads or writes:
// Title, TitleEmpty, PrinterOrientation and each key made by BindSwitch.
CBaseDlg::CBaseDlg(UINT templateId, const wchar_t* settingsPrefix)
    : fw::CDialog(templateId), m_settingsPrefix(settingsPrefix)
{
}

bool CBaseDlg::CreatePage(HWND parent)
{
    // A page that already has a window is ended before another is made for the same object.
    if (Hwnd())
        End(0);
    // The host is stored before the window exists, so messages handled during creation can already
    // ask it through GetOutputKind.
    HostWindow = parent;
    if (!CreateModeless(parent))
        return false;
    return true;
}

bool CBaseDlg::OnInit()
{
    // The wrapper holds the dialog's options control from here until WM_DESTROY detaches it in
    // HandlePageMessage.
    OptionsTree.Attach(Item(IDC_REPORT_OPTIONS));
    return true;
}

bool CBaseDlg::OnCommand(UINT, UINT, HWND)
{
    // Returning false leaves every command unhandled at this level.
    return false;
}

namespace {

// The messages the reports dialog sends its page.
bool IsHostRequest(UINT msg)
{
    // These are the same seven messages that HandlePageMessage sends to the OnPage handlers, so
    // only they get the out-of-memory answer in HandleMessage.
    switch (msg) {
    case WM_PAGE_LOAD:
    case WM_PAGE_APPLY:
    case WM_PAGE_VALIDATE:
    case WM_PAGE_SHOWN:
    case WM_PAGE_OUTPUT_CHANGED:
    case WM_PAGE_GET_FILENAME:
    case WM_PAGE_GET_ORIENTATION:
        return true;
    default:
        return false;
    }
}

} // namespace

INT_PTR CBaseDlg::HandleMessage(UINT msg, WPARAM wp, LPARAM lp)
{
    try {
        // A std::bad_alloc from any other message is rethrown unchanged.
        return HandlePageMessage(msg, wp, lp);
    } catch (const std::bad_alloc&) {
        if (!IsHostRequest(msg))
            throw;
        // The host's request is not done, and the user learns why; a page that could not check
        // its settings has not passed them, or the report would run on settings nobody saw.
        ShowOutOfMemory(nullptr);
        // For a validate request, wp, when not zero, points at the bool the host reads as the
        // verdict.
        if (msg == WM_PAGE_VALIDATE && wp)
            *reinterpret_cast<bool*>(wp) = false;
        // A result of 0 reports the request as not done, and TRUE tells the dialog manager the
        // message was handled.
        SetWindowLongPtrW(Hwnd(), DWLP_MSGRESULT, 0);
        return TRUE;
    }
}

INT_PTR CBaseDlg::HandlePageMessage(UINT msg, WPARAM wp, LPARAM lp)
{
    // Every OnPage handler returns its answer here, and after the switch it goes to
    // DWLP_MSGRESULT.
    int result = 0;
    switch (msg) {
    case WM_PAGE_LOAD:
        result = OnPageLoad(wp, lp);
        break;
    case WM_PAGE_APPLY:
        result = OnPageApply(wp, lp);
        break;
    case WM_PAGE_VALIDATE:
        result = OnPageValidate(wp, lp);
        break;
    case WM_PAGE_SHOWN:
        result = OnPageShown(wp, lp);
        break;
    case WM_PAGE_OUTPUT_CHANGED:
        result = OnPageOutputChanged(wp, lp);
        break;
    case WM_PAGE_GET_FILENAME:
        result = OnPageGetFileName(wp, lp);
        break;
    case WM_PAGE_GET_ORIENTATION:
        result = OnPageGetOrientation(wp, lp);
        break;
    case WM_DESTROY:
        // The tree goes with the page window; its handle must not outlive it in the wrapper.
        OptionsTree.Detach();
        // FALSE leaves the rest of the destroy processing to the dialog manager.
        return FALSE;
    default:
        return fw::CDialog::HandleMessage(msg, wp, lp);
    }
    // A dialog procedure hands a message's answer back through DWLP_MSGRESULT.
    SetWindowLongPtrW(Hwnd(), DWLP_MSGRESULT, result);
    return TRUE;
}

int CBaseDlg::GetOutputKind()
{
    // A host that is missing, or that answers 0, gives -1, which matches neither kind 0 nor kind 1
    // in FillOptions and AddLastColumnOptions.
    int kind = -1;
    if (!HostWindow)
        return -1;
    if (SendMessageW(HostWindow, WM_PAGE_GET_FILENAME, 0, reinterpret_cast<LPARAM>(&kind)) == 0)
        return -1;
    return kind;
}

void CBaseDlg::InitOptionsImage()
{
    // The stored item handles and bound checks are dropped here, so StoreControls reads nothing
    // stale before FillOptions builds new items.
    GroupItem = FirstRadioItem = SecondRadioItem = nullptr;
    m_checks.clear();
    m_groups.clear();
    ImageIndex = AddOptionsImage(IDB_REPORT_OPTIONS_GROUP);
    ListImageIndex = AddOptionsImage(IDB_REPORT_OPTIONS_LIST);
}

int CBaseDlg::AddOptionsImage(UINT bitmapId)
{
    // Either index is -1 when the tree has no normal image list or the bitmap does not load;
    // otherwise it is the index of the first picture added.
    HWND tree = OptionsTree.InnerTree();
    HIMAGELIST images =
        tree ? reinterpret_cast<HIMAGELIST>(SendMessageW(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0)) : nullptr;
    if (!images)
        return -1;
    auto* bitmap = static_cast<HBITMAP>(
        LoadImageW(fw::ResourceModule(), MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return -1;
    // The options tree's pictures take magenta as transparent.
    const int index = ImageList_AddMasked(images, bitmap, RGB(255, 0, 255));
    // The image list keeps its own copy of the pictures, so the loaded bitmap can be freed at
    // once.
    DeleteObject(bitmap);
    return index;
}

void CBaseDlg::FillOptions()
{
    // The user's current checks and radio choice are saved into the bound values first; after
    // DeleteAllItems they could no longer be read.
    StoreControls();
    OptionsTree.DeleteAllItems();
    // The old items went with the tree.
    m_checks.clear();
    m_groups.clear();
    const int kind = GetOutputKind();
    GroupItem = FirstRadioItem = SecondRadioItem = nullptr;
    // Only output kind 0 gets the orientation group; for other kinds GroupItem stays null, so
    // StoreOrientation and LoadControls leave OrientationIndex alone.
    if (kind == 0) {
        GroupItem = OptionsTree.AddRoot(ImageIndex, fw::LoadResString(IDS_REPORT_ORIENTATION).c_str());
        FirstRadioItem =
            OptionsTree.AddRadio(GroupItem, OrientationIndex == 0, fw::LoadResString(IDS_REPORT_PORTRAIT).c_str());
        SecondRadioItem =
            OptionsTree.AddRadio(GroupItem, OrientationIndex == 1, fw::LoadResString(IDS_REPORT_LANDSCAPE).c_str());
    }
    OptionsTree.Expand(GroupItem);
    // The page adds its own groups and checks here through AddOptionsGroup and AddCheckOption, and
    // that is how they enter m_groups and m_checks.
    AddOptions(kind);
    for (HTREEITEM group : m_groups)
        OptionsTree.Expand(group);
    if (!m_groups.empty())
        OptionsTree.ShowFirstRoot();
}

HTREEITEM CBaseDlg::AddOptionsGroup(UINT textId)
{
    HTREEITEM group = OptionsTree.AddRoot(ListImageIndex, fw::LoadResString(textId).c_str());
    // A group that could not be added is not recorded, so it is never expanded.
    if (group)
        m_groups.push_back(group);
    return group;
}

HTREEITEM CBaseDlg::AddCheckOption(HTREEITEM group, bool& value, UINT textId)
{
    // The item starts checked from the value, and the bool's address is kept, so StoreControls
    // later writes into that bool. It must stay alive as long as the entry does.
    HTREEITEM item = OptionsTree.AddCheck(group, value, fw::LoadResString(textId).c_str());
    if (item)
        m_checks.push_back({&value, item});
    return item;
}

void CBaseDlg::AddLastColumnOptions(HTREEITEM group, int kind, bool& format, bool& userFields, bool& notes)
{
    // Kind 1 adds format and user fields, and the notes check is added for every kind.
    if (kind == 1) {
        AddCheckOption(group, format, IDS_OPTIONS_FORMAT);
        AddCheckOption(group, userFields, IDS_OPTIONS_USER_FIELDS);
    }
    AddCheckOption(group, notes, IDS_OPTIONS_NOTES);
}

void CBaseDlg::BindSwitch(bool& value, const wchar_t* word)
{
    // The key is the page prefix followed by the word. Only the bool's address is kept.
    m_switches.push_back({&value, m_settingsPrefix + word});
}

void CBaseDlg::LoadSwitches()
{
    for (const Switch& s : m_switches)
        *s.value = GetBoolSetting(s.key.c_str(), *s.value);
}

void CBaseDlg::ApplySwitches()
{
    for (const Switch& s : m_switches)
        SetBoolSetting(s.key.c_str(), *s.value);
}

void CBaseDlg::RefreshOptions()
{
    FillOptions();
    // The tree is rebuilt first, so AfterFillOptions sees the new items.
    AfterFillOptions();
}

int CBaseDlg::OnPageValidate(WPARAM, LPARAM)
{
    // Validation only stores the controls and always passes here; the wp verdict is written only
    // on the out-of-memory path in HandleMessage.
    StoreControls();
    return 1;
}

int CBaseDlg::OnPageShown(WPARAM wp, LPARAM)
{
    // The tree is rebuilt only when wp is exactly 1.
    if (wp == 1)
        RefreshOptions();
    return 1;
}

int CBaseDlg::OnPageOutputChanged(WPARAM, LPARAM)
{
    RefreshOptions();
    return 1;
}

int CBaseDlg::OnPageGetFileName(WPARAM wp, LPARAM lp)
{
    auto* buffer = reinterpret_cast<wchar_t*>(lp);
    // wp is the buffer's size in characters, so a size of zero or a null buffer copies nothing,
    // and the answer is still 1.
    if (wp != 0 && buffer) {
        StoreControls();
        wstr::CopyBounded(buffer, static_cast<size_t>(wp), Title);
    }
    return 1;
}

int CBaseDlg::OnPageGetOrientation(WPARAM, LPARAM lp)
{
    auto* orientation = reinterpret_cast<int*>(lp);
    if (!orientation)
        return 0;
    // Only the orientation is read: the page's other values stay as the user left them.
    StoreOrientation();
    *orientation = OrientationIndex + 1;
    return 1;
}

void CBaseDlg::StoreOrientation()
{
    // Without a window or an orientation group there is no radio to read.
    if (!Hwnd() || !GroupItem)
        return;
    // Only a selected radio item tells the orientation; none selected keeps the member.
    const int index = OptionsTree.GetRadio(GroupItem);
    if (index == 0 || index == 1)
        OrientationIndex = index;
}

void CBaseDlg::StoreControls()
{
    if (!Hwnd())
        return;
    // The title, the orientation and every bound check are read back into the members here;
    // LoadControls does the reverse.
    Title = fw::WindowText(Item(IDC_REPORT_TITLE));
    StoreOrientation();
    for (const CheckOption& check : m_checks)
        *check.value = OptionsTree.GetCheck(check.item);
}

void CBaseDlg::LoadControls()
{
    if (!Hwnd())
        return;
    SetWindowTextW(Item(IDC_REPORT_TITLE), Title.c_str());
    if (GroupItem)
        OptionsTree.SetRadio(GroupItem, OrientationIndex);
    for (const CheckOption& check : m_checks)
        OptionsTree.SetCheck(check.item, *check.value);
}

int CBaseDlg::OnPageLoad(WPARAM, LPARAM)
{
    // The order matters: defaults first, then the image indexes and cleared item lists, then the
    // stored settings, then the page's own settings, then the controls, then the tree.
    const std::wstring& key = m_settingsPrefix;
    SetDefaults();
    InitOptionsImage();
    ReadTextSetting((key + L"Title").c_str(), Title);
    // TitleEmpty is written by OnPageApply, so a title the user cleared stays empty, whatever
    // ReadTextSetting left in Title.
    if (GetBoolSetting((key + L"TitleEmpty").c_str(), false))
        Title.clear();
    // Only portrait (1) and landscape (2) are orientations; anything else keeps the default,
    // so an apply never writes a bad value back.
    const int orientation = GetIntSetting((key + L"PrinterOrientation").c_str(), OrientationIndex + 1);
    if (orientation == 1 || orientation == 2)
        OrientationIndex = orientation - 1;
    LoadOwnSettings();
    // The title goes into its control before FillOptions, because FillOptions starts with
    // StoreControls, which would otherwise read the old window text back over Title.
    LoadControls();
    FillOptions();
    return 1;
}

int CBaseDlg::OnPageApply(WPARAM, LPARAM)
{
    const std::wstring& key = m_settingsPrefix;
    StoreControls();
    SetSettingText((key + L"Title").c_str(), Title.c_str());
    SetBoolSetting((key + L"TitleEmpty").c_str(), Title.empty());
    // Index 1 is saved as 2 (landscape) and any other index as 1, so only 1 or 2 is ever written.
    SetIntSetting((key + L"PrinterOrientation").c_str(), OrientationIndex == 1 ? 2 : 1);
    ApplyOwnSettings();
    return 1;
}

int CreateReportPage(CBaseDlg& page, HWND parent, ReportPageRecord* out, UINT captionId, UINT caption2Id)
{
    // A null record gives 0 and no page window is created.
    if (!out)
        return 0;
    // The captions first: short of memory, no page window is left behind a failed call.
    const std::wstring caption = fw::LoadResString(captionId);
    const std::wstring caption2 = fw::LoadResString(caption2Id);
    if (!page.CreatePage(parent)) {
        // The record is told there is no page, and its captions are left untouched.
        out->Page = nullptr;
        return 0;
    }
    out->Page = page.Hwnd();
    wstr::CopyTo(out->Caption, caption);
    wstr::CopyTo(out->Caption2, caption2);
    return 1;
}
