// Paths, files, version blocks and sort names.
#include "ViewerUtil.h"

#include <shlobj.h>

#include <vector>

std::wstring GetPathFolder(std::wstring_view path)
{
    // Everything after the last backslash, slash or colon is dropped, so "C:\a\b.txt" gives
    // "C:\a\" and "C:b.txt" gives "C:".
    const size_t last = path.find_last_of(L"\\/:");
    return last == std::wstring_view::npos ? std::wstring() : std::wstring(path.substr(0, last + 1));
}

std::wstring GetPathFileName(std::wstring_view path)
{
    const size_t last = path.find_last_of(L"\\/:");
    return std::wstring(last == std::wstring_view::npos ? path : path.substr(last + 1));
}

std::wstring GetPathExtension(std::wstring_view path)
{
    const std::wstring name = GetPathFileName(path);
    // The dot is searched for in the file name only, so "C:\v1.2\readme" gives "" and
    // "archive.tar.gz" gives ".gz".
    const size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

std::wstring GetFullPath(const std::wstring& path)
{
    if (path.empty())
        return {};
    // Asked with no buffer, the call answers the size needed including the terminator.
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    const DWORD n = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    // A second answer that is not below the buffer size means the buffer was too small, so the
    // input path is returned as it was.
    if (n == 0 || n >= needed)
        return path;
    full.resize(n);
    return full;
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == L'\\' || folder.back() == L'/')
        return folder + name;
    return folder + L"\\" + name;
}

std::wstring ResolveAgainst(const std::wstring& base, const std::wstring& path)
{
    if (path.empty())
        return path;
    // A drive letter (also "C:x", which GetFullPathNameW resolves against that drive's current
    // folder) or a leading slash counts as absolute. So base "D:\docs" with "rep\a.txt" gives
    // "D:\docs\rep\a.txt".
    const bool absolute = (path.size() > 1 && path[1] == L':') || path[0] == L'\\' || path[0] == L'/';
    if (absolute)
        return GetFullPath(path);
    return GetFullPath(JoinPath(base, path));
}

std::wstring GetDocumentsFolder()
{
    PWSTR folder = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder)) && folder)
        result = folder;
    // The shell's buffer is released whatever the call answered, and CoTaskMemFree accepts null.
    CoTaskMemFree(folder);
    return result;
}

std::wstring GetCurrentFolder()
{
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0)
        return {};
    std::wstring folder(needed, L'\0');
    const DWORD n = GetCurrentDirectoryW(needed, folder.data());
    // An answer not below the buffer size means the folder changed between the two calls, and the
    // result is then empty.
    folder.resize(n < needed ? n : 0);
    return folder;
}

bool IsExistingFile(const std::wstring& path)
{
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsExistingFolder(const std::wstring& path)
{
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsExistingDeviceOrPipe(const std::wstring& path)
{
    if (path.empty() || IsExistingFolder(path))
        return false;
    // Opened without access to its content, nothing is read; under Wine even a host's named pipe
    // (FIFO), which has no attributes there, opens at once.
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A device that cannot be opened now (a console where there is none): the system's device
        // names (NUL, CON, COM1, also with a folder or an extension) become device paths, "\\.\"
        // and a name that is no drive.
        const std::wstring full = GetFullPath(path);
        // "NUL" becomes "\\.\NUL" and counts as a device, while "\\.\C:" has a colon at index 5
        // and is a volume.
        return full.rfind(L"\\\\.\\", 0) == 0 && !(full.size() > 5 && full[5] == L':');
    }
    const DWORD type = GetFileType(file);
    CloseHandle(file);
    // Anything not on a disk counts here: character devices such as NUL, CON and COM ports, pipes,
    // and unknown types.
    return type != FILE_TYPE_DISK;
}

bool ReadWholeFile(const std::wstring& path, std::string& bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // The output is cleared only once the file is open, so a file that cannot be opened leaves it
    // as it was. A read error returns false with the bytes read so far.
    bytes.clear();
    bool ok = true;
    char chunk[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, chunk, sizeof(chunk), &got, nullptr)) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    CloseHandle(file);
    return ok;
}

std::wstring SystemErrorText(DWORD error)
{
    if (error == 0)
        return {};
    wchar_t* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text, and the pointer's address
    // is passed in place of a buffer. Language 0 lets the system choose.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", buffer ? length : 0);
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text;
}

std::wstring ShowControlCharacters(std::wstring_view text)
{
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring shown;
    for (const wchar_t c : text) {
        // C0 controls below 0x20, and DEL with the C1 range 0x7F to 0x9F, are written as two hex
        // digits. A tab gives "<U+0009>" and 0x85 gives "<U+0085>".
        if (c >= 0x20 && (c < 0x7F || c > 0x9F)) {
            shown += c;
            continue;
        }
        shown += L"<U+00";
        shown += kDigits[(c >> 4) & 0xF];
        shown += kDigits[c & 0xF];
        shown += L'>';
    }
    return shown;
}

std::wstring GetSortNamePart(std::wstring_view name, int mode)
{
    const size_t close = name.find(L']');
    // A "]" that is not after a leading "[" still fails the prefix test, so "Beta]x" comes back
    // whole. For "[02]Alpha", close is 3 and mode 0 joins "02" and "Alpha".
    if (name.empty() || name[0] != L'[' || close == std::wstring_view::npos)
        return std::wstring(name);
    if (mode == 0)
        return std::wstring(name.substr(1, close - 1)) + std::wstring(name.substr(close + 1));
    if (mode == 1)
        return std::wstring(name.substr(close + 1));
    return std::wstring(name);
}

bool CompareSortNames(std::wstring_view a, std::wstring_view b)
{
    const std::wstring keyA = GetSortNamePart(a, 0);
    const std::wstring keyB = GetSortNamePart(b, 0);
    // This is a strict less-than, so it can serve as a sort predicate. Names whose mode-0 parts
    // differ only in case compare equal.
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, keyA.c_str(), static_cast<int>(keyA.size()),
                          keyB.c_str(), static_cast<int>(keyB.size())) == CSTR_LESS_THAN;
}
