// Entry points of the stand-in board view.
#include "BoardWindow.h"
#include "HostFunctions.h"
#include "RuntimeReady.h"
#include "WideCopy.h"

#include <memory>
#include <string>
#include <vector>

// The viewer's exported functions, looked up in the host program by Bind; OnPluginInfo binds them,
// and any that Bind did not reach stay null.
CHostFunctions gHost;
// The data root passed to the first OnStart; later calls leave it unchanged until OnExit clears
// it.
wqv2_data::CData* gRoot = nullptr;

namespace {

// This library's own module handle, set on process attach; OwnVersionValue reads its version
// resource through it.
HINSTANCE gModule = nullptr;
std::unique_ptr<CBoardWindow> gBoard; // the one board window; it dies with the main view

template <class Fn>
bool BindOne(HMODULE program, const char* name, Fn& fn)
{
    // Casts through void* to turn the FARPROC into the requested pointer type; a missing export
    // leaves `fn` null and gives false.
    fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(program, name)));
    return fn != nullptr;
}

std::wstring OwnVersionValue(const wchar_t* key)
{
    wchar_t path[2048] = {};
    if (!GetModuleFileNameW(gModule, path, 2048))
        return {};
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    if (size == 0)
        return {};
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(path, 0, size, block.data()))
        return {};
    WORD* translation = nullptr;
    UINT length = 0;
    // The first language and code page pair names the string table; fewer than 4 bytes means no
    // complete pair of WORDs.
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
        length < 4)
        return {};
    wchar_t query[128];
    // The table name is the language then the code page, each as four hex digits, followed by the
    // key.
    swprintf(query, 128, L"\\StringFileInfo\\%04hX%04hX\\%ls", translation[0], translation[1], key);
    wchar_t* value = nullptr;
    if (!VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&value), &length) || !value)
        return {};
    // `value` points into `block`, so it is copied into the returned string before `block` is
    // freed.
    return value;
}

// Does nothing until OnWindowInit has made the board, so notifications that arrive earlier are
// harmless.
void RefreshBoard(bool fromTop = false)
{
    if (gBoard)
        gBoard->Refresh(fromTop);
}

} // namespace

bool CHostFunctions::Bind()
{
    // A null name gives the process's executable, the program that has to export the functions.
    HMODULE program = GetModuleHandleW(nullptr);
    // Stops at the first missing export, so the functions bound before it keep their addresses
    // while the rest stay null.
    return program && BindOne(program, "QV2A_Register", Register) &&
           BindOne(program, "QV2A_GetCurrentFilter", GetCurrentFilter) &&
           BindOne(program, "QV2A_Command", Command) && BindOne(program, "QV2A_GetSetting", GetSetting);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        gModule = instance;
        // Thread attach and detach notifications are turned off, so only the process attach case
        // here does any work.
        DisableThreadLibraryCalls(instance);
        ReadyRuntimeForThread();
    }
    return TRUE;
}

#define BOARD_EXPORT extern "C" __declspec(dllexport)

BOARD_EXPORT int QV2_CALL QV2Plugin_OnPluginInfo(const wchar_t*, const wchar_t*, const wchar_t* hostTranslation,
                                                 HINSTANCE, PluginInfo* out)
{
    try {
        // A program without the host functions is not the viewer: refuse.
        if (!out || !gHost.Bind())
            return 0;
        // A value missing from the version resource comes back as an empty string, so its field is
        // copied empty.
        wstr::CopyTo(out->ProductName, OwnVersionValue(L"ProductName"));
        wstr::CopyTo(out->CompanyName, OwnVersionValue(L"CompanyName"));
        wstr::CopyTo(out->ProductVersion, OwnVersionValue(L"ProductVersion"));
        wstr::CopyTo(out->Description, L"Stand-in board view: resources as rows, tasks as bars.");
        wstr::CopyTo(out->Translation, hostTranslation ? hostTranslation : L"");
        return 1;
    } catch (...) {
        return 0;
    }
}

BOARD_EXPORT int QV2_CALL QV2Plugin_OnStart(wqv2_data::CData* root)
{
    if (!gRoot)
        gRoot = root;
    return 1;
}

BOARD_EXPORT int QV2_CALL QV2Plugin_OnWindowInit(HWND, HWND view)
{
    try {
        // A null view, or a board that already exists, is not a failure: the call succeeds without
        // making a second window.
        if (!view || gBoard)
            return 1;
        auto board = std::make_unique<CBoardWindow>();
        if (!board->Create(view))
            return 0;
        // The handle is read before the move, because `board` is empty once gBoard owns the
        // window.
        ViewRegistration record{board->Hwnd()};
        gBoard = std::move(board);
        gHost.Register(L"RegisterView", &record);
        return 1;
    } catch (...) {
        return 0;
    }
}

BOARD_EXPORT int QV2_CALL QV2Plugin_OnDataChanged(unsigned)
{
    RefreshBoard();
    return 1;
}

BOARD_EXPORT int QV2_CALL QV2Plugin_OnFileOpened(int how)
{
    // A reload (3) keeps the view; a project opened starts at its top.
    RefreshBoard(how != 3);
    return 1;
}

BOARD_EXPORT int QV2_CALL QV2Plugin_OnFilterChanged(bool)
{
    RefreshBoard();
    return 1;
}

BOARD_EXPORT int QV2_CALL QV2Plugin_OnSettingsChanged(int)
{
    RefreshBoard();
    return 1;
}

BOARD_EXPORT int QV2_CALL QV2Plugin_OnExit()
{
    // The viewer destroys its main window first; should the board still exist, it goes now,
    // because its window procedure is about to be unloaded with this library.
    gBoard.reset();
    // Windows of a class must be gone before the class can be unregistered, so this follows the
    // reset.
    CBoardWindow::UnregisterClass();
    gRoot = nullptr;
    return 1;
}
