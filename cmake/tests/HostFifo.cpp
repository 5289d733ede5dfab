#include "HostFifo.h"

#include "HostProgram.h"

#include <windows.h>

namespace qvtest {
namespace {

// Makes the pipe with the host's mkfifo; false where the program does not run under Wine or the
// pipe could not be made.
bool MakeHostFifo(const std::wstring& path)
{
    const std::wstring hostPath = HostPath(path);
    return !hostPath.empty() && RunHostProgram("/usr/bin/mkfifo", {hostPath}, [&] {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW(path.c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return false;
        FindClose(search);
        return true;
    });
}

} // namespace

SilentHostFifo::SilentHostFifo(const std::wstring& path)
{
    if (!MakeHostFifo(path))
        return;
    // The writer's open needs a reader already there.
    for (void** end : {&reader_, &writer_}) {
        HANDLE handle = CreateFileW(path.c_str(), end == &reader_ ? GENERIC_READ : GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        *end = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
    }
}

SilentHostFifo::~SilentHostFifo()
{
    for (void* end : {writer_, reader_}) {
        if (end)
            CloseHandle(end);
    }
}

} // namespace qvtest
