#pragma once
// Programs of the host system run from a test under Wine: for what only the host can make (a
// named pipe, a symbolic link) at a Windows path.

#include <functional>
#include <string>
#include <vector>

namespace qvtest {

// The host's path of a Windows path (that need not name a file yet, only its folder); empty
// where the program does not run under Wine.
std::wstring HostPath(const std::wstring& path);

// Runs the host program at `program` (a host path) with `arguments`, and waits until `done`
// says the program's work is there. False where it could not be started or `done` never said so.
bool RunHostProgram(const char* program, const std::vector<std::wstring>& arguments,
                    const std::function<bool()>& done);

} // namespace qvtest
