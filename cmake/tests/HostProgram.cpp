// Host programs started through Wine.
#include "HostProgram.h"

#include "Waiting.h"

#include <windows.h>

#include <string>

namespace qvtest {
namespace {

using UnixNameFn = char*(__cdecl*)(const wchar_t*);
using DosNameFn = wchar_t*(__cdecl*)(const char*);

// Wine's own exports translate between its Windows paths and the host's.
template <class Function>
Function WineExport(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

} // namespace

std::wstring HostPath(const std::wstring& path)
{
    const auto unixName = WineExport<UnixNameFn>("wine_get_unix_file_name");
    char* name = unixName ? unixName(path.c_str()) : nullptr;
    if (!name)
        return L"";
    wchar_t wide[MAX_PATH * 4] = {};
    MultiByteToWideChar(CP_UTF8, 0, name, -1, wide, MAX_PATH * 4 - 1);
    HeapFree(GetProcessHeap(), 0, name);
    return wide;
}

bool RunHostProgram(const char* program, const std::vector<std::wstring>& arguments,
                    const std::function<bool()>& done)
{
    const auto dosName = WineExport<DosNameFn>("wine_get_dos_file_name");
    wchar_t* image = dosName ? dosName(program) : nullptr;
    if (!image)
        return false;
    // Wine starts a host program as it would a Windows one, its arguments split the same way.
    const std::string base = std::string(program).substr(std::string(program).find_last_of('/') + 1);
    std::wstring commandLine(base.begin(), base.end());
    for (const std::wstring& argument : arguments)
        commandLine += L" \"" + argument + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const bool started =
        CreateProcessW(image, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    HeapFree(GetProcessHeap(), 0, image);
    if (!started)
        return false;
    // Wine hands out no handle of a host program to wait on: its work shows when it is done.
    if (process.hThread)
        CloseHandle(process.hThread);
    if (process.hProcess)
        CloseHandle(process.hProcess);
    return WaitUntil(done, Patience(60000), 10);
}

} // namespace qvtest
