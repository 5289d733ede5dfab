// Dialogs from templates.
#include "fw/Dialog.h"

#include "fw/App.h"
#include "fw/DialogPlacement.h"
#include "fw/MessageBox.h"
#include "fw/Resources.h"
#include "MemoryReserve.h"

#include <new>

namespace fw {

namespace {

ModalDialogHook& Hook()
{
    static ModalDialogHook hook;
    return hook;
}

// Enter on a focused push button has the dialog manager send the button's click to the dialog
// itself, also for a button of a child page or of a control made of several windows, whose own
// parent handles its clicks: such a click goes on to that parent. Only that one: for Enter
// elsewhere the manager names the default button by the first of the dialog's windows, at any
// depth, with the default's identifier, which may be a part of a control (a typed edit's field
// and spin button are 1 and 2, as IDOK and IDCANCEL), and that click is the dialog's own.
// True when it went.
bool PassClickToOwnParent(HWND dialog, WPARAM wp, LPARAM lp)
{
    HWND control = reinterpret_cast<HWND>(lp);
    if (!control || HIWORD(wp) != BN_CLICKED || control != GetFocus() || !IsChild(dialog, control))
        return false;
    if (!(SendMessageW(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return false;
    HWND parent = GetParent(control);
    if (!parent || parent == dialog || LOWORD(wp) != static_cast<WORD>(GetDlgCtrlID(control)))
        return false;
    SendMessageW(parent, WM_COMMAND, wp, lp);
    return true;
}

// The dialog manager's Enter does nothing at all when the first window with the default's
// identifier is disabled (the field of a disabled typed edit, before the dialog's OK): the
// default is then named by an identifier no window has, which comes back as this command.
constexpr WORD kEnterDefaultId = 0xFFFE;

thread_local bool askingDefault = false; // the dialog leaves DM_GETDEFID to the system

// The system's answer to DM_GETDEFID: the default button's identifier with DC_HASDEFID.
LRESULT DefaultAnswer(HWND dialog)
{
    askingDefault = true;
    const LRESULT answer = DefDlgProcW(dialog, DM_GETDEFID, 0, 0);
    askingDefault = false;
    return answer;
}

// The first window of that identifier, at any depth, in the order the dialog manager looks.
HWND FirstWithId(HWND parent, int id)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id)
            return child;
        if (HWND inner = FirstWithId(child, id))
            return inner;
    }
    return nullptr;
}

// DM_GETDEFID: true when answered with kEnterDefaultId.
bool NameDefaultApart(HWND dialog)
{
    if (askingDefault)
        return false;
    const LRESULT answer = DefaultAnswer(dialog);
    if (HIWORD(answer) != DC_HASDEFID)
        return false;
    HWND first = FirstWithId(dialog, LOWORD(answer));
    if (!first || first == GetDlgItem(dialog, LOWORD(answer)) || IsWindowEnabled(first))
        return false;
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, MAKELONG(kEnterDefaultId, DC_HASDEFID));
    return true;
}

// A dialog's first focus, given by the system or by the dialog's initialisation, is set without
// the dialog manager: on a push button that is not the default, Enter then pressed the default
// (About's OK with the focus on "Information..."). It is given again through the manager, as a
// Tab gives it, which makes that button the default. `systemChooses`: the initialisation left
// the focus to the system, whose choice is the first tab stop. True when given here.
bool GiveFirstFocusAsTab(HWND dialog, bool systemChooses)
{
    // Pages take their keys from the dialog that hosts them, and their default from it.
    if (GetWindowLongW(dialog, GWL_STYLE) & WS_CHILD)
        return false;
    HWND first = systemChooses ? GetNextDlgTabItem(dialog, nullptr, FALSE) : GetFocus();
    if (!first || !IsChild(dialog, first) || !(SendMessageW(first, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        return false;
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    return true;
}

} // namespace

bool CDialog::NotMade(HINSTANCE module) const
{
    // A template that is not there is no want of memory.
    return !m_made && FindResourceW(module, MAKEINTRESOURCEW(m_template), reinterpret_cast<LPCWSTR>(RT_DIALOG));
}

ModalDialogHook SetModalDialogHook(ModalDialogHook hook)
{
    ModalDialogHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

CDialog::CDialog(UINT templateId, HINSTANCE module) : m_template(templateId), m_module(module)
{
}

CDialog::~CDialog()
{
    if (m_hwnd && IsWindow(m_hwnd)) {
        // Detach first: the destruction's messages must not reach a half-destroyed object.
        SetWindowLongPtrW(m_hwnd, DWLP_USER, 0);
        HWND hwnd = m_hwnd;
        m_hwnd = nullptr;
        if (m_registered && CApp::Current())
            CApp::Current()->RemoveModeless(hwnd);
        DestroyWindow(hwnd);
    }
}

INT_PTR CDialog::RunModal(HWND owner)
{
    m_modal = true;
    m_ended = false;
    m_made = false;
    m_failures = memoryreserve::FailureCount();
    const HINSTANCE module = m_module ? m_module : ResourceModule();
    const INT_PTR result = DialogBoxParamW(module, MAKEINTRESOURCEW(m_template), owner, &CDialog::DialogProc,
                                           reinterpret_cast<LPARAM>(this));
    // A window the system could not make at all: for want of memory, which the user learns (the
    // reserves go back first). One made tells its own failures from its initialisation.
    if (result == -1 && NotMade(module))
        ShowNoMemory(owner);
    return result;
}

bool CDialog::CreateModeless(HWND parent)
{
    if (m_hwnd)
        return false;
    m_modal = false;
    m_ended = false;
    m_made = false;
    m_failures = memoryreserve::FailureCount();
    const HINSTANCE module = m_module ? m_module : ResourceModule();
    HWND hwnd = CreateDialogParamW(module, MAKEINTRESOURCEW(m_template), parent, &CDialog::DialogProc,
                                   reinterpret_cast<LPARAM>(this));
    // A window not made at all is a want of memory, passed on as one (its maker tells it); one
    // made is gone already when its initialisation failed.
    if (!hwnd && NotMade(module))
        memoryreserve::GiveBack();
    if (!hwnd || !m_hwnd)
        return false;
    // Child pages get their keyboard navigation from the dialog that hosts them.
    if (!(GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) && CApp::Current()) {
        CApp::Current()->AddModeless(hwnd);
        m_registered = true;
    }
    return true;
}

bool CDialog::OnCommand(UINT id, UINT, HWND)
{
    if (id == IDOK) {
        OnOk();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

INT_PTR CDialog::HandleMessage(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_COMMAND)
        return OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)) ? TRUE : FALSE;
    return FALSE;
}

void CDialog::End(INT_PTR result)
{
    if (!m_hwnd)
        return;
    m_ended = true;
    if (m_modal)
        EndDialog(m_hwnd, result);
    else
        DestroyWindow(m_hwnd);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    CDialog* self = nullptr;
    if (msg == WM_INITDIALOG) {
        self = reinterpret_cast<CDialog*>(lp);
        SetWindowLongPtrW(hwnd, DWLP_USER, lp);
        if (self) {
            self->m_hwnd = hwnd;
            self->m_made = true;
        }
    } else {
        self = reinterpret_cast<CDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (!self)
        return FALSE;
    INT_PTR result = FALSE;
    try {
        if (msg == WM_INITDIALOG) {
            // The system skips a control it could not make (the templates let it): a dialog made
            // while memory ran out may lack one, and is not made, as one whose initialisation
            // ran out.
            if (memoryreserve::FailureCount() != self->m_failures)
                memoryreserve::ThrowBadAlloc();
            RECT before{};
            GetWindowRect(hwnd, &before);
            // TRUE asks the system to give the focus to the first control.
            result = self->OnInit() ? TRUE : FALSE;
            if (self->m_hwnd && GiveFirstFocusAsTab(hwnd, result != FALSE))
                result = FALSE;
            // A dialog that placed itself in its initialisation keeps that place.
            RECT after{};
            if (self->m_hwnd && GetWindowRect(hwnd, &after) && after.left == before.left && after.top == before.top)
                CenterDialog(hwnd);
        } else if (msg == DM_GETDEFID && NameDefaultApart(hwnd)) {
            result = TRUE;
        } else if (msg == WM_COMMAND && LOWORD(wp) == kEnterDefaultId) {
            // The default's click, as the dialog manager gives it; none while it is disabled.
            const LRESULT answer = DefaultAnswer(hwnd);
            HWND button = GetDlgItem(hwnd, LOWORD(answer));
            if (HIWORD(answer) == DC_HASDEFID && (!button || IsWindowEnabled(button)))
                result = self->HandleMessage(msg, MAKEWPARAM(LOWORD(answer), BN_CLICKED), reinterpret_cast<LPARAM>(button));
        } else if (msg == WM_COMMAND && PassClickToOwnParent(hwnd, wp, lp)) {
            result = TRUE;
        } else {
            result = self->HandleMessage(msg, wp, lp);
        }
        if (msg == WM_INITDIALOG && self->m_modal && Hook()) {
            // A copy: the hook may run nested dialogs, or replace itself, while it runs.
            const ModalDialogHook hook = Hook();
            hook(*self);
        }
    } catch (const std::bad_alloc&) {
        // A command that runs out of memory is not done; the user is told, as by the frame.
        if (msg == WM_COMMAND)
            ShowNoMemory(hwnd);
        // A dialog that could not be initialised is not made, where it would show half filled:
        // a modal one says so and ends, a modeless one (a page) goes, and its maker learns that it
        // was not made.
        if (msg == WM_INITDIALOG) {
            if (self->m_modal)
                ShowNoMemory(GetWindow(hwnd, GW_OWNER));
            self->End(-1);
        }
        result = FALSE;
    } catch (...) {
        // No exception may unwind through the dialog manager.
        result = FALSE;
    }
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        if (self->m_registered && CApp::Current())
            CApp::Current()->RemoveModeless(hwnd);
        self->m_registered = false;
        self->m_hwnd = nullptr;
    }
    return result;
}

} // namespace fw
