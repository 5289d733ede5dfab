// The check list with its two buttons.
#include "checks/CheckListBox.h"

#include "ControlsRes.h"
#include "DisplayStrings.h"
#include "RKComControls2.h"
#include "base/Fonts.h"

#include <windowsx.h>

#include <algorithm>

namespace rkcc {

namespace {
// Child ids: WM_MEASUREITEM recognises the list by kListId, and WM_COMMAND recognises the two
// buttons by theirs.
constexpr UINT kListId = 100;
constexpr UINT kSelectAllId = 101;
constexpr UINT kNoneId = 102;
} // namespace

// ---- inner list ----

bool CCheckListBoxWnd::CreateList(HWND parent, const RECT& rect)
{
    // Owner-drawn fixed: the parent gets one WM_MEASUREITEM, answered with ItemHeight, and a
    // WM_DRAWITEM for each item, routed to Draw. LBS_HASSTRINGS keeps each item's text for Draw to
    // read back. LBS_NOINTEGRALHEIGHT lets Layout give the list exactly the height left above the
    // buttons.
    return CreateSubclassed(L"LISTBOX",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                            WS_EX_CLIENTEDGE, rect, parent, kListId);
}

int CCheckListBoxWnd::GetCount() const
{
    return static_cast<int>(m_checks.size());
}

bool CCheckListBoxWnd::GetCheck(int index) const
{
    // An index out of range reads as unchecked rather than failing. The count is m_checks' size,
    // which HandleMessage keeps in step with the list box's items.
    return index >= 0 && index < GetCount() && m_checks[static_cast<size_t>(index)];
}

bool CCheckListBoxWnd::SetCheck(int index, bool checked)
{
    if (index < 0 || index >= GetCount())
        return false;
    // Only this item's rectangle is repainted, without erasing, since Draw fills the whole item.
    // If the rectangle cannot be had, the check is stored but not redrawn.
    m_checks[static_cast<size_t>(index)] = checked ? 1 : 0;
    RECT r{};
    if (SendMessageW(Hwnd(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)) != LB_ERR)
        InvalidateRect(Hwnd(), &r, FALSE);
    return true;
}

void CCheckListBoxWnd::CheckAll(bool checked)
{
    std::fill(m_checks.begin(), m_checks.end(), checked ? 1 : 0);
    // Every item changes, so the whole list is repainted.
    Invalidate();
}

void CCheckListBoxWnd::Toggle(int index)
{
    if (index >= 0 && index < GetCount())
        SetCheck(index, !GetCheck(index));
}

RECT CCheckListBoxWnd::CheckBoxRect(const RECT& item)
{
    // The box is square: at most 13 pixels, otherwise the item height less 2, and never below 1.
    // An item 20 high gets a 13-pixel box with top 3 below the item's top. One 8 high gets a
    // 6-pixel box with top 1 below.
    const int size = std::max(1, std::min<int>(13, item.bottom - item.top - 2));
    const int top = item.top + (item.bottom - item.top - size) / 2;
    return {item.left + 2, top, item.left + 2 + size, top + size};
}

void CCheckListBoxWnd::Draw(const DRAWITEMSTRUCT& item) const
{
    // An itemID of -1 comes for an empty list, and nothing is drawn.
    if (item.itemID == static_cast<UINT>(-1))
        return;
    HDC dc = item.hDC;
    const bool enabled = IsWindowEnabled(Hwnd()) != FALSE;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    RECT box = CheckBoxRect(item.rcItem);
    RECT text = item.rcItem;
    text.left = box.right + 3;
    COLORREF back = GetSysColor(COLOR_WINDOW);
    COLORREF fore = GetSysColor(COLOR_WINDOWTEXT);
    if (!enabled) {
        back = GetSysColor(COLOR_BTNFACE);
        fore = GetSysColor(COLOR_GRAYTEXT);
    } else if (selected) {
        back = GetSysColor(COLOR_HIGHLIGHT);
        fore = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    // The whole item is filled with the plain background first, then the text part with the
    // selection colour. So the check box never sits on the highlight.
    FillSolid(dc, item.rcItem, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    FillSolid(dc, text, back);
    DrawFrameControl(dc, &box, DFC_BUTTON,
                     DFCS_BUTTONCHECK | DFCS_FLAT | (GetCheck(static_cast<int>(item.itemID)) ? DFCS_CHECKED : 0) |
                         (enabled ? 0 : DFCS_INACTIVE));
    const auto length = static_cast<int>(SendMessageW(Hwnd(), LB_GETTEXTLEN, item.itemID, 0));
    if (length > 0) {
        // One extra character for LB_GETTEXT's terminator, cut off again after the copy.
        std::wstring label(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(Hwnd(), LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(label.data()));
        label.resize(static_cast<size_t>(length));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, fore);
        RECT r = text;
        r.left += 1;
        DrawTextIn(dc, label, r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    // The focus rectangle covers only the text part, not the check box.
    if ((item.itemState & ODS_FOCUS) && enabled)
        DrawFocusRect(dc, &text);
}

void CCheckListBoxWnd::OnLeftDown(WPARAM wp, LPARAM lp)
{
    const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    // LB_ITEMFROMPOINT gives the nearest item in the low word, and a nonzero high word when the
    // point is outside the client area. The count test also keeps the index within m_checks.
    const LRESULT hit = SendMessageW(Hwnd(), LB_ITEMFROMPOINT, 0, lp);
    const int index = LOWORD(hit);
    const bool onItem = HIWORD(hit) == 0 && index < GetCount();
    bool toggled = false;
    if (onItem) {
        RECT r{};
        SendMessageW(Hwnd(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        const RECT box = CheckBoxRect(r);
        // A click inside the box toggles here, before the list box handles it. The toggled flag
        // keeps the later selection step from toggling it back.
        if (PtInRect(&box, pt)) {
            Toggle(index);
            toggled = true;
        }
    }
    // The list box's own handling moves the selection to the clicked item and takes the focus.
    Default(WM_LBUTTONDOWN, wp, lp);
    // A click on an item's text toggles it too: the list's current selection is that item now.
    if (onItem && !toggled) {
        const auto selection = static_cast<int>(SendMessageW(Hwnd(), LB_GETCURSEL, 0, 0));
        Toggle(selection);
    }
}

LRESULT CCheckListBoxWnd::HandleMessage(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        // The list box's result is the new item's index. An unchecked entry goes in at that index
        // so the checks stay beside their items. A negative result (LB_ERR, LB_ERRSPACE) adds
        // nothing.
        const LRESULT index = Default(msg, wp, lp);
        if (index >= 0 && static_cast<size_t>(index) <= m_checks.size())
            m_checks.insert(m_checks.begin() + index, 0);
        return index;
    }
    case LB_DELETESTRING: {
        const LRESULT result = Default(msg, wp, lp);
        // wp is the deleted item's index; the check goes only if the list box removed the item.
        if (result != LB_ERR && wp < m_checks.size())
            m_checks.erase(m_checks.begin() + static_cast<long>(wp));
        return result;
    }
    case LB_RESETCONTENT:
        // The checks are emptied to match the list box, which then empties itself.
        m_checks.clear();
        return Default(msg, wp, lp);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: // the second click of a double click toggles again
        OnLeftDown(wp, lp);
        return 0;
    case WM_KEYDOWN:
        if (wp == VK_SPACE) {
            // With no selection LB_GETCURSEL gives LB_ERR, -1, which Toggle ignores.
            Toggle(static_cast<int>(SendMessageW(Hwnd(), LB_GETCURSEL, 0, 0)));
            return 0;
        }
        return Default(msg, wp, lp);
    case WM_CHAR:
        if (wp == L' ')
            return 0; // Space toggles; it is no search key
        return Default(msg, wp, lp);
    default:
        return Default(msg, wp, lp);
    }
}

// ---- buttons ----

bool CCheckListBoxButton::CreateButton(HWND parent, UINT id, const std::wstring& caption)
{
    // Created with an empty rectangle; Layout places it once the outer control has a size.
    // BS_OWNERDRAW sends its WM_DRAWITEM to the outer control, which calls Draw.
    return CreateSubclassed(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, RECT{}, parent, id,
                            caption.c_str());
}

void CCheckListBoxButton::Draw(const DRAWITEMSTRUCT& item) const
{
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    // The default button's dark frame, which the focused button has.
    if (item.itemState & ODS_FOCUS) {
        // The black frame takes one pixel, so the push face is drawn one pixel inside it.
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&r, -1, -1);
    }
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    const int length = GetWindowTextLengthW(Hwnd());
    std::wstring caption(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(Hwnd(), caption.data(), length + 1);
    caption.resize(static_cast<size_t>(length));
    if (pressed)
        OffsetRect(&r, 1, 1);
    // The access key is underlined once the keyboard is in use, as on the system's buttons.
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | ((item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0);
    SetBkMode(dc, TRANSPARENT);
    if (disabled) {
        // A disabled caption is drawn twice: a light copy one pixel down and right, then the gray
        // text over it, for an etched look.
        RECT shadow = r;
        OffsetRect(&shadow, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
        DrawTextIn(dc, caption, shadow, format);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    }
    DrawTextIn(dc, caption, r, format);
    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
}

LRESULT CCheckListBoxButton::HandleMessage(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_GETDLGCODE:
        // An owner-drawn button is no push button to the dialog manager, which would give Enter
        // to the dialog's default button instead.
        return DLGC_BUTTON | (HasFocus() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_SETSTYLE:
        // The dialog manager's move of the default would make it a plain push button.
        if (lp)
            Invalidate();
        return 0;
    default:
        return Default(msg, wp, lp);
    }
}

// ---- outer control ----

int CRKCheckListBox::ItemHeight(HFONT font)
{
    const TEXTMETRICW tm = FontMetrics(font);
    // Two pixels above the font height, with 15 at least: a tmHeight of 16 gives 18, one of 11
    // gives 15.
    return std::max<int>(tm.tmHeight + 2, 15);
}

int CRKCheckListBox::OnCreate()
{
    // Any child failing to be created returns -1, which makes WM_CREATE fail and so the control's
    // creation.
    if (!m_selectAll.CreateButton(Hwnd(), kSelectAllId, DisplayString(IDS_CHECKLIST_SELECTALL)) ||
        !m_none.CreateButton(Hwnd(), kNoneId, DisplayString(IDS_CHECKLIST_NONE)) ||
        !m_list.CreateList(Hwnd(), RECT{}))
        return -1;
    // The children take the host's font. FALSE skips their redraw, since Layout follows and moves
    // them all.
    const HFONT font = FontOf(Parent());
    for (HWND child : {m_selectAll.Hwnd(), m_none.Hwnd(), m_list.Hwnd()})
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The dialog's Tab goes into the control, from the list to the two buttons, and their
    // access keys reach them.
    SetWindowLongW(Hwnd(), GWL_EXSTYLE, GetWindowLongW(Hwnd(), GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    // Z order is the dialog's Tab order. The list, created last, is moved to the top so that Tab
    // reaches it before the buttons.
    SetWindowPos(m_list.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Layout();
    return 0;
}

void CRKCheckListBox::Layout()
{
    const RECT rc = ClientRect();
    // Before the control has a size, for instance during creation, nothing is placed.
    if (rc.right <= 0 || rc.bottom <= 0)
        return;
    // The button row is 1.25 dialog base units high: a cy of 16 gives 20. The two buttons share
    // the width, so a client 201 wide gives Select All 100 and None 101.
    const int b = DialogBaseUnits(FontOf(Parent())).cy * 10 / 8;
    MoveWindow(m_selectAll.Hwnd(), 0, rc.bottom - b, rc.right / 2, b, TRUE);
    MoveWindow(m_none.Hwnd(), rc.right / 2, rc.bottom - b, rc.right - rc.right / 2, b, TRUE);
    MoveWindow(m_list.Hwnd(), 0, 0, rc.right, rc.bottom - b, TRUE);
}

LRESULT CRKCheckListBox::HandleMessage(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CREATE:
        // The base handling runs first; its -1 aborts creation before the children are made.
        if (Default(msg, wp, lp) == -1)
            return -1;
        return OnCreate();
    case WM_SIZE:
        Layout();
        return 0;
    case WM_SETFOCUS:
        // The focus passes on to the list. The check covers a control whose children were never
        // created.
        if (m_list.Hwnd())
            SetFocus(m_list.Hwnd());
        return 0;
    case WM_ENABLE:
        for (HWND child : {m_selectAll.Hwnd(), m_none.Hwnd(), m_list.Hwnd()})
            EnableWindow(child, wp != FALSE);
        return 0;
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        if (item && item->CtlID == kListId) {
            // Fixed owner draw asks once, so every item gets this height.
            item->itemHeight = static_cast<UINT>(ItemHeight(FontOf(Parent())));
            return TRUE;
        }
        return Default(msg, wp, lp);
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (!item)
            return FALSE;
        if (item->hwndItem == m_list.Hwnd())
            m_list.Draw(*item);
        else if (item->hwndItem == m_selectAll.Hwnd())
            m_selectAll.Draw(*item);
        else if (item->hwndItem == m_none.Hwnd())
            m_none.Draw(*item);
        // TRUE is returned even for an item from a window other than the three children.
        return TRUE;
    }
    case WM_COMMAND:
        if ((LOWORD(wp) == kSelectAllId || LOWORD(wp) == kNoneId) && HIWORD(wp) == BN_CLICKED) {
            // A button click goes through the same message a host can send, so both check or clear
            // every item the same way. SetFocus then moves the focus to the list through
            // WM_SETFOCUS.
            SendMessageW(Hwnd(), RKCC2M_CHECKLISTBOX_CHECKALL, LOWORD(wp), 0);
            SetFocus(Hwnd());
        }
        return 0;
    case RKCC2M_CHECKLISTBOX_GETINNERCTRL:
        return reinterpret_cast<LRESULT>(m_list.Hwnd());
    case RKCC2M_CHECKLISTBOX_GETBUTTON:
        // wp 0 asks for Select All; any other value gives None.
        return reinterpret_cast<LRESULT>(wp == 0 ? m_selectAll.Hwnd() : m_none.Hwnd());
    case RKCC2M_CHECKLISTBOX_ADDSTRING: {
        if (!lp)
            return LB_ERR;
        const LRESULT index = SendMessageW(m_list.Hwnd(), LB_ADDSTRING, 0, lp);
        // The list has already added an unchecked entry for the item in its LB_ADDSTRING handling;
        // here it gets the requested state.
        if (index >= 0)
            m_list.SetCheck(static_cast<int>(index), wp != 0);
        return index;
    }
    case RKCC2M_CHECKLISTBOX_GETCHECK: {
        const auto index = static_cast<int>(wp);
        // -1 for an index out of range, so that it cannot be taken for unchecked (0).
        if (index < 0 || index >= m_list.GetCount())
            return -1;
        return m_list.GetCheck(index) ? 1 : 0;
    }
    case RKCC2M_CHECKLISTBOX_SETCHECK:
        // 1 when the check was set, -1 for an index out of range.
        return m_list.SetCheck(static_cast<int>(wp), lp != 0) ? 1 : -1;
    case RKCC2M_CHECKLISTBOX_CHECKALL:
        // Any other wp changes nothing but still returns 1.
        if (wp == RKCC2_CHECKLISTBOX_SELECTALL || wp == RKCC2_CHECKLISTBOX_NONE)
            m_list.CheckAll(wp == RKCC2_CHECKLISTBOX_SELECTALL);
        return 1;
    default:
        // Hosts may fill and read the list through this window (item data, selection, reset).
        if (IsListBoxMessage(msg) && m_list.Hwnd())
            return SendMessageW(m_list.Hwnd(), msg, wp, lp);
        return Default(msg, wp, lp);
    }
}

} // namespace rkcc
