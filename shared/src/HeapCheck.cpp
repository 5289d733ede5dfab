#include "HeapCheck.h"

#include <cstdio>
#include <process.h>

namespace heapcheck {

HANDLE FirstDamagedHeap() noexcept
{
    // The process has a handful of heaps; more than this many is not a case to validate partly.
    HANDLE heaps[256];
    const DWORD count = GetProcessHeaps(256, heaps);
    for (DWORD i = 0; i < count && i < 256; ++i) {
        if (!HeapValidate(heaps[i], 0, nullptr))
            return heaps[i];
    }
    return nullptr;
}

int ExitCheckedIfAsked(int status) noexcept
{
    wchar_t value[8];
    if (!GetEnvironmentVariableW(kAtExitVariable, value, 8))
        return status;
    std::fflush(nullptr);
    _cexit();
    DWORD exitStatus = static_cast<DWORD>(status);
    if (FirstDamagedHeap()) {
        static const char text[] = "A heap of the process is damaged at its exit.\r\n";
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, sizeof text - 1, &written, nullptr);
        exitStatus = kDamagedStatus;
    }
    ExitProcess(exitStatus);
}

} // namespace heapcheck
