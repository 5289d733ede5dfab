/*
 * Validates every process heap; at exit, when an environment variable is set, the C runtime is
 * torn down first so its cleanup is checked too, and a damaged heap turns the status into
 * kDamagedStatus with a line on standard error.
 */
#include "HeapCheck.h"

#include <cstdio>
#include <process.h>

namespace heapcheck {

DWORD DamagedHeaps(HANDLE (&damaged)[kMostHeaps]) noexcept
{
    HANDLE heaps[kMostHeaps];
    const DWORD count = GetProcessHeaps(kMostHeaps, heaps);
    DWORD found = 0;
    // The count returned can exceed the buffer, so the loop also stops at kMostHeaps.
    for (DWORD i = 0; i < count && i < kMostHeaps; ++i) {
        if (!HeapValidate(heaps[i], 0, nullptr))
            damaged[found++] = heaps[i];
    }
    return found;
}

HANDLE FirstDamagedHeap() noexcept
{
    HANDLE damaged[kMostHeaps];
    return DamagedHeaps(damaged) ? damaged[0] : nullptr;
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
