#pragma once
// The texts a dialog shows (static texts and buttons' captions) and whether each fits its control
// in the control's font, as the system lays it out: shared by the tests that measure them.

#include "fw/Window.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlgtest {

// The room a control leaves its text, in pixels, and the width and height the text takes in the
// control's font (as the system lays a static text, a button's caption or a combo's selected
// item out).
struct TextFit {
    SIZE room;
    SIZE needed;
};

inline TextFit MeasureText(HWND control, const std::wstring& text)
{
    RECT client{};
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    SIZE room{client.right, client.bottom};
    UINT format = DT_CALCRECT | DT_SINGLELINE;
    if (_wcsicmp(name, L"Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        if (type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP)
            format = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
        if (style & SS_NOPREFIX)
            format |= DT_NOPREFIX;
    } else if (_wcsicmp(name, L"ComboBox") == 0) {
        // The selection field beside the drop button, where the text is drawn a pixel in.
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        if (GetComboBoxInfo(control, &info))
            room.cx = info.rcItem.right - info.rcItem.left - 2;
        format = DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX;
    } else {
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            room.cx -= 6; // the frame, the default's border and the space inside them
            break;
        case BS_GROUPBOX:
            room.cx -= 16; // the frame's corners either side
            break;
        default: { // check boxes and radio buttons: the box and half a digit's width after it
            int digit = 0;
            GetCharWidth32W(dc, L'0', L'0', &digit);
            room.cx -= GetSystemMetrics(SM_CXMENUCHECK) + digit / 2;
            break;
        }
        }
        if (style & BS_MULTILINE)
            format = DT_CALCRECT | DT_WORDBREAK;
    }
    RECT needed{0, 0, room.cx, 0};
    DrawTextW(dc, text.c_str(), -1, &needed, format);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return {room, {needed.right, needed.bottom}};
}

// A text shown in the reports dialog with a report page: a static text or a button's caption,
// measured while the dialog was open.
struct ShownText {
    std::wstring text;
    std::wstring where; // the report and the output it was seen with
    TextFit fit;
};

inline bool ShowsText(HWND control)
{
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (_wcsicmp(name, L"Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
    }
    if (_wcsicmp(name, L"Button") == 0)
        return !(style & (BS_ICON | BS_BITMAP)) && (style & BS_TYPEMASK) != BS_OWNERDRAW;
    return false;
}

// The texts of `parent` and of the windows in it that the keyboard enters, as the dialog manager
// walks them; shown by the style (the dialog itself never shows here).
inline void CollectShownTexts(HWND parent, const std::wstring& where, std::vector<ShownText>& texts)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE))
            continue;
        const std::wstring text = fw::WindowText(child);
        if (ShowsText(child) && !text.empty())
            texts.push_back({text, where, MeasureText(child, text)});
        if (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
            CollectShownTexts(child, where, texts);
    }
}

// The texts that do not fit their controls, each with where it was seen and its sizes.
inline std::vector<std::string> CutTexts(const std::vector<ShownText>& texts)
{
    std::vector<std::string> cut;
    for (const ShownText& shown : texts) {
        const TextFit& fit = shown.fit;
        if (fit.needed.cx > fit.room.cx || fit.needed.cy > fit.room.cy)
            cut.push_back(testing::PrintToString(shown.text) + " on " + testing::PrintToString(shown.where) + ": " +
                          std::to_string(fit.needed.cx) + "x" + std::to_string(fit.needed.cy) + " in " +
                          std::to_string(fit.room.cx) + "x" + std::to_string(fit.room.cy));
    }
    return cut;
}

// Whether the font of `window` has Japanese characters (a Japanese locale gives dialogs such a
// font only when one is installed).
inline bool HasJapaneseGlyphs(HWND window)
{
    HDC dc = GetDC(window);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    WORD glyph = 0;
    const bool has = GetGlyphIndicesW(dc, L"\u65E5", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 && glyph != 0xFFFF;
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return has;
}

} // namespace dlgtest
