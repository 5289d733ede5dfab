// The stand-in board view: drawing and view messages.
#include "BoardWindow.h"

#include "HostFunctions.h"
#include "TDateTime.h"

#include <windowsx.h>

#include <algorithm>

namespace {

// Heights and widths in pixels: the day header band, each resource row, and the name column to the
// left of the chart.
constexpr int kHeaderHeight = 22;
constexpr int kRowHeight = 24;
constexpr int kLabelWidth = 160;
constexpr COLORREF kGrid = RGB(220, 220, 220);
constexpr COLORREF kWeekend = RGB(245, 245, 235);

// Selects a GDI object for the guard's lifetime and deletes it afterwards.
class CSelectedObject {
public:
    // m_previous is declared last, so it is initialised after m_dc and m_object, which
    // SelectObject uses.
    CSelectedObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_object(object), m_previous(SelectObject(dc, object)) {}
    ~CSelectedObject()
    {
        // The previous object goes back into the DC first, so the object is no longer selected
        // when it is deleted.
        SelectObject(m_dc, m_previous);
        DeleteObject(m_object);
    }
    CSelectedObject(const CSelectedObject&) = delete;
    CSelectedObject& operator=(const CSelectedObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_object;
    HGDIOBJ m_previous;
};

void Fill(HDC dc, const RECT& rc, COLORREF colour)
{
    SetBkColor(dc, colour);
    // An opaque ExtTextOutW with no text fills the rectangle in the background colour without a
    // brush; that colour stays set on the DC.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
}

wqv2_data::CFilter* CurrentFilter()
{
    wqv2_data::CFilter* filter = nullptr;
    // Null when the host function was not bound or when it answers anything other than 1.
    if (gHost.GetCurrentFilter && gHost.GetCurrentFilter(&filter) == 1)
        return filter;
    return nullptr;
}

std::wstring DayLabel(TDate day)
{
    unsigned y = 0, m = 0, d = 0;
    day.ToYMD(y, m, d);
    // Day and month only, each followed by a dot: 5 March gives "5.3.".
    return std::to_wstring(d) + L"." + std::to_wstring(m) + L".";
}

} // namespace

bool CBoardWindow::Create(HWND parent)
{
    // CS_HREDRAW and CS_VREDRAW repaint the whole window on every resize, because the layout
    // depends on the client width.
    if (!RegisterWindowClass(kClassName, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, nullptr, nullptr))
        return false;
    CreateArgs args;
    args.className = kClassName;
    args.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    args.x = args.y = 0;
    // Created at zero size.
    args.cx = args.cy = 0;
    args.parent = parent;
    return fw::CWindow::Create(args);
}

void CBoardWindow::UnregisterClass()
{
    ::UnregisterClassW(kClassName, fw::CodeModule());
}

void CBoardWindow::Layout()
{
    RECT client{};
    // Before the window exists the client rectangle stays zero, and the chart width below falls
    // back to 1.
    if (Hwnd())
        GetClientRect(Hwnd(), &client);
    TDate first;
    TDate last;
    ProjectPeriod(gRoot, first, last);
    // m_first keeps its day across layouts; only Refresh puts it back to 0, and then the project's
    // first day is taken again.
    if (!m_first.IsReal())
        m_first = first;
    // The chart gets the client width less the name column, at least 1: a client 800 wide gives
    // 640.
    m_layout.Build(gRoot, CurrentFilter(), m_first, std::max<int>(client.right - kLabelWidth, 1));
    // Keeps the scroll position on an existing row, or 0 without rows: with 10 rows a m_firstRow
    // of 15 becomes 9.
    m_firstRow = std::clamp(m_firstRow, 0, std::max(0, static_cast<int>(m_layout.rows.size()) - 1));
}

void CBoardWindow::Refresh(bool fromTop)
{
    // A new project brings its own period.
    m_first = 0u;
    if (fromTop)
        m_firstRow = 0;
    // Only marks the window for repaint; Paint runs Layout, so the layout is rebuilt once however
    // many refreshes come in.
    if (Hwnd())
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CBoardWindow::Paint(HDC dc, const RECT& client)
{
    // The layout is rebuilt on every paint, so it follows the current client width, data and
    // filter.
    Layout();
    Fill(dc, client, RGB(255, 255, 255));
    // Made anew for each paint; the guard below deletes it on every return, the early one for an
    // empty board included.
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, L"Arial");
    CSelectedObject selectFont(dc, font);
    SetBkMode(dc, TRANSPARENT);

    const int chartLeft = kLabelWidth;
    // Day columns: weekend shading, grid lines, a label where there is room for it.
    const int labelWidth = 44;
    // Every n-th day is labelled, where n is 44 divided by the day width, rounded up: 10 pixels a
    // day gives 5, and 60 gives 1. The inner max guards against a zero day width.
    const int labelEvery = std::max(1, (labelWidth + m_layout.dayWidth - 1) / std::max(m_layout.dayWidth, 1));
    for (int i = 0; i < m_layout.days; ++i) {
        TDate day = m_layout.firstDay;
        day += i;
        const int x0 = chartLeft + m_layout.X(day, 0);
        // Minute 1440 is the end of the day, so x1 is where the next day's column begins.
        const int x1 = chartLeft + m_layout.X(day, 1440);
        // Weekdays numbered 5 and above get the weekend shade below the header.
        if (day.GetWeekday() >= 5) {
            RECT weekend{x0, kHeaderHeight, x1, client.bottom};
            Fill(dc, weekend, kWeekend);
        }
        RECT line{x0, 0, x0 + 1, client.bottom};
        Fill(dc, line, kGrid);
        if (i % labelEvery == 0) {
            const std::wstring label = DayLabel(day);
            RECT text{x0 + 2, 0, x0 + 2 + labelWidth, kHeaderHeight};
            SetTextColor(dc, RGB(0, 0, 0));
            DrawTextW(dc, label.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    }
    RECT headerLine{0, kHeaderHeight - 1, client.right, kHeaderHeight};
    Fill(dc, headerLine, RGB(128, 128, 128));

    // The text says whether there is no project at all or only no rows to show.
    if (m_layout.rows.empty()) {
        RECT text{0, kHeaderHeight, client.right, client.bottom};
        SetTextColor(dc, RGB(128, 128, 128));
        DrawTextW(dc, gRoot ? L"No resources to show" : L"No project", -1, &text,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        return;
    }
    int y = kHeaderHeight;
    // Drawing starts at the first row that is not scrolled off and stops at the client bottom.
    for (size_t r = static_cast<size_t>(m_firstRow); r < m_layout.rows.size() && y < client.bottom; ++r) {
        const CBoardRow& row = m_layout.rows[r];
        RECT label{0, y, kLabelWidth, y + kRowHeight};
        Fill(dc, label, row.background);
        RECT labelText{6, y, kLabelWidth - 4, y + kRowHeight};
        SetTextColor(dc, RGB(0, 0, 0));
        DrawTextW(dc, row.name.c_str(), -1, &labelText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        for (const CBoardBar& bar : row.bars) {
            RECT box{chartLeft + std::max(bar.left, -2), y + 4, chartLeft + bar.right, y + kRowHeight - 4};
            // A bar that ends at or before the chart's left edge is not drawn; one that starts
            // before it is cut at that edge, so it never covers the names.
            if (box.right <= chartLeft)
                continue;
            box.left = std::max<LONG>(box.left, chartLeft);
            // White means "no colour" on the board: such bars get a light blue.
            Fill(dc, box, bar.background == 0xFFFFFF ? RGB(190, 215, 255) : static_cast<COLORREF>(bar.background));
            FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            RECT text{box.left + 3, box.top, box.right - 2, box.bottom};
            SetTextColor(dc, static_cast<COLORREF>(bar.foreground));
            DrawTextW(dc, bar.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        }
        RECT rowLine{0, y + kRowHeight - 1, client.right, y + kRowHeight};
        Fill(dc, rowLine, kGrid);
        y += kRowHeight;
    }
    // Drawn last, so the edge of the name column lies above the row lines and any bar.
    RECT labelEdge{kLabelWidth - 1, 0, kLabelWidth, client.bottom};
    Fill(dc, labelEdge, RGB(128, 128, 128));
}

LRESULT CBoardWindow::OnViewDate(WPARAM how, LPARAM dateTime)
{
    auto* value = reinterpret_cast<TDateTime*>(dateTime);
    if (!value)
        return 0;
    // `how` 0 reads the first shown day, and Layout runs first so that day is set; 1 and 2 set it
    // from a valid date; anything else answers 0.
    if (how == 0) {
        Layout();
        *value = TDateTime(m_first, 0, false);
        return 1;
    }
    if ((how == 1 || how == 2) && value->date.IsReal()) {
        m_first = value->date;
        InvalidateRect(Hwnd(), nullptr, TRUE);
        return 1;
    }
    return 0;
}

LRESULT CBoardWindow::OnViewPeriod(WPARAM start, LPARAM end)
{
    auto* from = reinterpret_cast<TDateTime*>(start);
    auto* to = reinterpret_cast<TDateTime*>(end);
    if (!from || !to)
        return 0;
    Layout();
    // The end is exclusive, midnight after the last day: 14 days from 1 March end at 15 March
    // 00:00.
    TDate last = m_layout.firstDay;
    last += m_layout.days;
    *from = TDateTime(m_layout.firstDay, 0, false);
    *to = TDateTime(last, 0, false);
    return 1;
}

LRESULT CBoardWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_ERASEBKGND:
        // Nothing is erased, because Paint fills the whole client area itself.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Hwnd(), &ps);
        RECT client{};
        GetClientRect(Hwnd(), &client);
        Paint(dc, client);
        EndPaint(Hwnd(), &ps);
        return 0;
    }
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(Hwnd(), &client);
        // The DC to draw into comes in `wp`.
        Paint(reinterpret_cast<HDC>(wp), client);
        return 0;
    }
    case WM_MAINVIEW_WHEEL:
        if (const auto* wheel = reinterpret_cast<const ViewWheelArgs*>(lp)) {
            // Three rows per wheel notch: a Delta of 120 scrolls up 3 rows and -240 scrolls down
            // 6. Less than a notch rounds to 0. Scrolling down is limited only by the clamp in the
            // next Layout.
            m_firstRow = std::max(0, m_firstRow - wheel->Delta / WHEEL_DELTA * 3);
            InvalidateRect(Hwnd(), nullptr, TRUE);
        }
        // Answers 1 even when no wheel data came with the message.
        return 1;
    case WM_MAINWND_VIEWDATE:
        return OnViewDate(wp, lp);
    case WM_MAINWND_VIEWPERIOD:
        return OnViewPeriod(wp, lp);
    case WM_MAINVIEW_CONTEXTMENU:
        if (gHost.Command) {
            // A point of -1, -1 is passed instead of a mouse position.
            ShowMenuArgs args{0, POINT{-1, -1}};
            gHost.Command(L"ShowMenu", &args);
        }
        return 1;
    case WM_LBUTTONDOWN:
        // Takes the keyboard focus and then answers 0 without default handling.
        SetFocus(Hwnd());
        return 0;
    }
    return DefaultHandling(msg, wp, lp);
}
