// Stand-in plug-in for the test of the viewer's heap check at its exit: it closes the main window
// as soon as start-up is complete, and with QV_TEST_DAMAGE_HEAP=1 in the environment writes into
// a freed block when the viewer exits, as a plug-in with a dangling pointer would.
#include "QV2PluginInterface.h"

#include <windows.h>

#include <cstring>

namespace {

HWND gFrame = nullptr;
// Hidden from the optimiser: the write must happen as written.
char* volatile gFreed = nullptr;

} // namespace

#define STUB_EXPORT extern "C" __declspec(dllexport)

STUB_EXPORT int QV2_CALL QV2Plugin_OnPluginInfo(const wchar_t*, const wchar_t*, const wchar_t*, HINSTANCE, PluginInfo*)
{
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnWindowInit(HWND frame, HWND)
{
    gFrame = frame;
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnStartUpCompleted()
{
    PostMessageW(gFrame, WM_CLOSE, 0, 0);
    return 1;
}

STUB_EXPORT int QV2_CALL QV2Plugin_OnExit()
{
    wchar_t value[4] = {};
    if (GetEnvironmentVariableW(L"QV_TEST_DAMAGE_HEAP", value, 4) && value[0] == L'1') {
        char* block = new char[32];
        gFreed = block;
        delete[] block;
        std::memset(gFreed, 0x5A, 16);
    }
    return 1;
}
