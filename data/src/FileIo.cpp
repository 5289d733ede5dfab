// Win32 file access for the project file.
#include "FileIo.h"

#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace fileio {
namespace {

HANDLE AsHandle(void* handle) { return static_cast<HANDLE>(handle); }

// One ReadFile or WriteFile call moves at most this much; DWORD counts stay far from overflow.
constexpr DWORD kChunk = 16u * 1024 * 1024;
// What the recognition of a file's form reads of its start: zeros there are no project of any form.
constexpr uint64_t kRecognisedHead = 1024;

bool WriteAll(HANDLE file, const unsigned char* bytes, size_t length)
{
    size_t done = 0;
    while (done < length) {
        const DWORD part = static_cast<DWORD>(std::min<size_t>(length - done, kChunk));
        DWORD written = 0;
        if (!WriteFile(file, bytes + done, part, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

bool SeekTo(HANDLE file, uint64_t offset)
{
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != 0;
}

bool SetLength(HANDLE file, uint64_t length) { return SeekTo(file, length) && SetEndOfFile(file); }

std::wstring FullPath(const std::wstring& path)
{
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed)
        return path;
    full.resize(written);
    return full;
}

// The path the system gives for an open file, without the prefix that marks it as beyond the
// length rules (\\?\, or \\?\UNC\ for a share); `fallback` where it gives none.
std::wstring FinalPath(HANDLE file, const std::wstring& fallback)
{
    const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD needed = GetFinalPathNameByHandleW(file, nullptr, 0, flags);
    if (needed == 0)
        return fallback;
    std::wstring final(needed, L'\0');
    const DWORD written = GetFinalPathNameByHandleW(file, final.data(), needed, flags);
    if (written == 0 || written >= needed)
        return fallback;
    final.resize(written);
    if (final.compare(0, 8, L"\\\\?\\UNC\\") == 0)
        final.replace(0, 8, L"\\\\");
    else if (final.compare(0, 4, L"\\\\?\\") == 0)
        final.erase(0, 4);
    return final.empty() ? fallback : final;
}

// Errors that say a folder takes no new file, or a file cannot be replaced by another (a program
// holds it, the volume renames no open file), where a write into the file itself may still go
// through. Any other failure (no room, an error of the volume) would meet such a write too.
bool RefusesReplacement(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_PATH_NOT_FOUND: // a name too long beside a file that is there
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_INVALID_PARAMETER:
    case ERROR_CALL_NOT_IMPLEMENTED:
        return true;
    default:
        return false;
    }
}

// The numbers of this process's spool and old-bytes files. They start where the process's
// creation time says, so that a later process given the same ID (as Wine gives after its server
// restarts) does not walk the names that an ended save of the earlier one left.
unsigned int NextSiblingNumber()
{
    static unsigned int counter = [] {
        FILETIME created{};
        FILETIME unused[3] = {};
        GetProcessTimes(GetCurrentProcess(), &created, &unused[0], &unused[1], &unused[2]);
        return static_cast<unsigned int>(created.dwLowDateTime ^ created.dwHighDateTime);
    }();
    return ++counter;
}

// A new file beside `path` that no one else uses; null when none can be made, with the error
// of the last try. Files left by ended saves are stepped over, however many.
HANDLE CreateSibling(const std::wstring& path, const wchar_t* ending, std::wstring& created, DWORD share,
                     DWORD attributes)
{
    const DWORD process = GetCurrentProcessId();
    for (int attempt = 0; attempt < 65536; ++attempt) {
        wchar_t suffix[40];
        swprintf(suffix, 40, L".%lx-%x", static_cast<unsigned long>(process), NextSiblingNumber());
        const std::wstring candidate = path + suffix + ending;
        HANDLE file =
            CreateFileW(candidate.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, CREATE_NEW, attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            created = candidate;
            return file;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return nullptr;
    }
    return nullptr;
}

} // namespace

void* OpenForWriting(const std::wstring& path, bool create)
{
    const DWORD disposition = create ? OPEN_ALWAYS : OPEN_EXISTING;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

namespace {

// The handle when it is a file on a disk; else it is closed and null. A device or a pipe is no
// project file, and a read of one may wait for ever (a pipe whose writer writes nothing).
HANDLE DiskFileOnly(HANDLE file)
{
    if (GetFileType(file) == FILE_TYPE_DISK)
        return file;
    CloseHandle(file);
    return nullptr;
}

// Copies `size` bytes of `from`, from `offset` on, to `to` at `at`, through `block`.
bool CopyBytes(HANDLE from, uint64_t offset, HANDLE to, uint64_t at, uint64_t size, std::vector<unsigned char>& block)
{
    if (!SeekTo(from, offset) || !SeekTo(to, at))
        return false;
    uint64_t done = 0;
    while (done < size) {
        const DWORD part = static_cast<DWORD>(std::min<uint64_t>(size - done, block.size()));
        DWORD read = 0;
        if (!ReadFile(from, block.data(), part, &read, nullptr) || read != part)
            return false;
        DWORD written = 0;
        if (!WriteFile(to, block.data(), part, &written, nullptr) || written != part)
            return false;
        done += part;
    }
    return true;
}

// Overwrites the first `length` bytes of `file` with zeros.
bool Blank(HANDLE file, uint64_t length)
{
    const std::vector<unsigned char> zeros(static_cast<size_t>(length), 0);
    return SeekTo(file, 0) && WriteAll(file, zeros.data(), zeros.size());
}

// The first bytes of every form the writer makes (FF FE, or a ZIP header's signature), written
// last: a file without them is taken for no project, and so small a write is not torn.
constexpr uint64_t kSignature = 4;

// Makes `file` the `size` bytes of `from` in an order that leaves, wherever it stops, a file
// whose start no reader takes for a project: its head blanked first, then everything after the
// head, then the head but its signature, then the signature, each step flushed before the next.
bool WriteHeadLast(HANDLE file, HANDLE from, uint64_t size, std::vector<unsigned char>& block)
{
    const uint64_t head = std::min<uint64_t>(size, kRecognisedHead);
    const uint64_t signature = std::min<uint64_t>(head, kSignature);
    uint64_t present = 0;
    return Size(file, present) && Blank(file, std::min<uint64_t>(present, kRecognisedHead)) &&
           FlushFileBuffers(file) && (size <= head || CopyBytes(from, head, file, head, size - head, block)) &&
           SetLength(file, size) && CopyBytes(from, signature, file, signature, head - signature, block) &&
           FlushFileBuffers(file) && CopyBytes(from, 0, file, 0, signature, block) && FlushFileBuffers(file);
}

} // namespace

bool CFileSource::Read(unsigned char* buffer, size_t capacity, size_t& got)
{
    got = 0;
    const DWORD part = static_cast<DWORD>(std::min<uint64_t>(std::min<uint64_t>(m_left, capacity), kChunk));
    if (part == 0)
        return true;
    DWORD read = 0;
    if (!ReadFile(AsHandle(m_handle), buffer, part, &read, nullptr) || read == 0)
        return false;
    got = read;
    m_left -= read;
    return true;
}

CFileSink::CFileSink(void* handle) : m_handle(handle) { m_buffer.reserve(kChunk / 16); }

bool CFileSink::Write(const unsigned char* bytes, size_t length)
{
    if (!m_ok)
        return false;
    if (m_buffer.size() + length > m_buffer.capacity()) {
        if (!Flush())
            return false;
        if (length > m_buffer.capacity()) {
            return m_ok = WriteAll(AsHandle(m_handle), bytes, length);
        }
    }
    m_buffer.insert(m_buffer.end(), bytes, bytes + length);
    return true;
}

bool CFileSink::Flush()
{
    if (m_ok && !m_buffer.empty())
        m_ok = WriteAll(AsHandle(m_handle), m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return m_ok;
}

bool CFileSink::Patch(uint64_t offset, const unsigned char* bytes, size_t length)
{
    if (!Flush())
        return false;
    HANDLE file = AsHandle(m_handle);
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    LARGE_INTEGER end{};
    LARGE_INTEGER zero{};
    m_ok = SetFilePointerEx(file, zero, &end, FILE_CURRENT) && SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
           WriteAll(file, bytes, length) && SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
    return m_ok;
}

namespace {

// A file beside `path`, else, where the folder takes no new file, in the temporary folder,
// named after `path` with `ending`.
HANDLE CreateBesideOrInTemp(const std::wstring& path, const wchar_t* ending, std::wstring& created, bool& beside,
                            DWORD share = 0, DWORD attributes = FILE_ATTRIBUTE_NORMAL)
{
    beside = false;
    if (HANDLE file = CreateSibling(path, ending, created, share, attributes)) {
        beside = true;
        return file;
    }
    // No room, or an error of the volume: what goes to the file itself would fail too.
    if (!RefusesReplacement(GetLastError()))
        return nullptr;
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH)
        return nullptr;
    const size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    return CreateSibling(std::wstring(temp) + (name.empty() ? L"qv2d-save" : name), ending, created, share,
                         attributes);
}

// Opens `path` to ask what it is, attributes only: whoever holds the file, this open does not
// collide with them. Null where there is no such file.
HANDLE OpenToAsk(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

// The file's index on its volume, which tells it from every other file there. Not through
// GetFileInformationByHandle: that asks for the volume's serial number too, a round trip to Wine's
// mount manager.
bool IndexOnVolume(HANDLE file, LONGLONG& index)
{
    using Query = NTSTATUS(NTAPI*)(HANDLE, PIO_STATUS_BLOCK, PVOID, ULONG, FILE_INFORMATION_CLASS);
    static const Query query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
    FILE_INTERNAL_INFORMATION info{};
    IO_STATUS_BLOCK status{};
    if (!query || query(file, &status, &info, sizeof info, FileInternalInformation) < 0)
        return false;
    index = info.IndexNumber.QuadPart;
    return true;
}

} // namespace

bool ReadFacts(void* handle, FileFacts& facts)
{
    // Not GetFileInformationByHandle: it asks the volume for its serial number too, which costs
    // Wine a round trip to its mount manager on every save.
    FILE_BASIC_INFO basic{};
    FILE_STANDARD_INFO standard{};
    if (!GetFileInformationByHandleEx(AsHandle(handle), FileBasicInfo, &basic, sizeof basic) ||
        !GetFileInformationByHandleEx(AsHandle(handle), FileStandardInfo, &standard, sizeof standard))
        return false;
    facts.attributes = basic.FileAttributes;
    facts.links = standard.NumberOfLinks;
    return true;
}

bool LeadsTo(const std::wstring& path, void* handle)
{
    HANDLE file = OpenToAsk(path);
    if (!file)
        return false;
    LONGLONG there = 0;
    LONGLONG open = 0;
    // Files the system tells nothing of are taken for the same: written in place, as before.
    const bool same = !IndexOnVolume(file, there) || !IndexOnVolume(AsHandle(handle), open) || there == open;
    CloseHandle(file);
    return same;
}

bool Inspect(const std::wstring& path, std::wstring& resolved, FileFacts& facts)
{
    resolved = FullPath(path);
    HANDLE file = OpenToAsk(resolved);
    if (!file)
        return false;
    bool read = false;
    try {
        resolved = FinalPath(file, resolved);
        read = ReadFacts(file, facts);
    } catch (...) {
        CloseHandle(file);
        throw;
    }
    CloseHandle(file);
    return read;
}

std::wstring ResolvedPath(const std::wstring& path)
{
    std::wstring resolved;
    FileFacts facts;
    Inspect(path, resolved, facts);
    return resolved;
}

std::wstring ResolvedPath(void* handle, const std::wstring& path) { return FinalPath(AsHandle(handle), FullPath(path)); }

void* OpenGuard(const std::wstring& path)
{
    // The spool's handle writes: others, this one too, must let it.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

bool CreateSpool(const std::wstring& path, const FileFacts& facts, Spool& spool)
{
    spool = Spool();
    // Made with them, they cost no call; archive the system sets on every new file, as a write
    // into the old one would have set it.
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = facts.attributes & kKept;
    // Others may read it and, for the rename that makes it the project file, delete it; none may
    // write it, before or after it is the project file.
    HANDLE file = CreateBesideOrInTemp(path, L".tmp", spool.path, spool.beside, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                       attributes ? attributes : FILE_ATTRIBUTE_NORMAL);
    spool.handle = file;
    return file != nullptr;
}

void DiscardSpool(Spool& spool)
{
    Close(spool.handle);
    if (!spool.path.empty())
        DeleteFileW(spool.path.c_str());
    spool = Spool();
}

bool FlushSpool(Spool& spool) { return FlushFileBuffers(AsHandle(spool.handle)) != 0; }

Replaced ReplaceWithSpool(const std::wstring& path, Spool& spool)
{
    if (!spool.beside)
        return Replaced::kNotReplaceable;
    std::vector<unsigned char> buffer;
    FILE_RENAME_INFO* info = nullptr;
    try {
        const std::wstring full = FullPath(path);
        const size_t nameBytes = full.size() * sizeof(wchar_t);
        buffer.assign(sizeof(FILE_RENAME_INFO) + nameBytes, 0);
        info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
        info->ReplaceIfExists = TRUE;
        info->RootDirectory = nullptr;
        info->FileNameLength = static_cast<DWORD>(nameBytes);
        std::memcpy(info->FileName, full.data(), nameBytes);
    } catch (const std::bad_alloc&) {
        return Replaced::kFailed;
    }
    // A handle of its own for the rename: the spool's handle is kept without delete access, which
    // would keep others from reading the project file.
    HANDLE renamer = CreateFileW(spool.path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (renamer == INVALID_HANDLE_VALUE)
        return RefusesReplacement(GetLastError()) ? Replaced::kNotReplaceable : Replaced::kFailed;
    const bool renamed =
        SetFileInformationByHandle(renamer, FileRenameInfo, info, static_cast<DWORD>(buffer.size())) != 0;
    const DWORD error = renamed ? 0 : GetLastError();
    CloseHandle(renamer);
    if (!renamed)
        return RefusesReplacement(error) ? Replaced::kNotReplaceable : Replaced::kFailed;
    spool.path.clear();
    spool.beside = false;
    return Replaced::kYes;
}

bool WriteInPlace(void* target, const std::wstring& path, Spool& spool)
{
    HANDLE file = AsHandle(target);
    uint64_t old = 0;
    uint64_t size = 0;
    std::vector<unsigned char> block;
    try {
        block.resize(1024 * 1024);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!Size(file, old) || !Size(spool.handle, size))
        return false;
    // The old bytes, flushed, before the first of them is overwritten.
    std::wstring previousPath;
    bool beside = false;
    HANDLE previous = CreateBesideOrInTemp(path, L".previous", previousPath, beside);
    if (!previous)
        return false;
    if (!CopyBytes(file, 0, previous, 0, old, block) || !FlushFileBuffers(previous)) {
        CloseHandle(previous);
        DeleteFileW(previousPath.c_str());
        return false;
    }
    const bool written = WriteHeadLast(file, AsHandle(spool.handle), size, block);
    // Failed: the old bytes go back the same way. Where even that fails, the file is left blanked
    // and its old bytes stay in their own file: the only copy is never deleted.
    const bool whole = written || WriteHeadLast(file, previous, old, block);
    CloseHandle(previous);
    if (whole)
        DeleteFileW(previousPath.c_str());
    return written;
}

void* OpenProject(const std::wstring& path, bool readOnly, bool& openedReadOnly)
{
    openedReadOnly = readOnly;
    if (!readOnly) {
        if (HANDLE file = AsHandle(OpenForWriting(path, false)))
            return DiskFileOnly(file);
        openedReadOnly = true;
    }
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? nullptr : DiskFileOnly(file);
}

void Close(void*& handle)
{
    if (handle)
        CloseHandle(AsHandle(handle));
    handle = nullptr;
}

bool Rewind(void* handle)
{
    LARGE_INTEGER zero{};
    return SetFilePointerEx(AsHandle(handle), zero, nullptr, FILE_BEGIN) != 0;
}

bool Size(void* handle, uint64_t& size)
{
    LARGE_INTEGER value{};
    if (!GetFileSizeEx(AsHandle(handle), &value) || value.QuadPart < 0)
        return false;
    size = static_cast<uint64_t>(value.QuadPart);
    return true;
}

bool ReadAll(void* handle, uint64_t size, std::vector<unsigned char>& out)
{
    if (size > static_cast<uint64_t>(SIZE_MAX))
        return false;
    out.assign(static_cast<size_t>(size), 0);
    size_t done = 0;
    while (done < out.size()) {
        const DWORD part = static_cast<DWORD>(std::min<size_t>(out.size() - done, kChunk));
        DWORD read = 0;
        if (!ReadFile(AsHandle(handle), out.data() + done, part, &read, nullptr) || read == 0)
            return false;
        done += read;
    }
    return true;
}

bool IsReadOnlyFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
           (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    const std::wstring fa = FullPath(a);
    const std::wstring fb = FullPath(b);
    return CompareStringOrdinal(fa.c_str(), static_cast<int>(fa.size()), fb.c_str(), static_cast<int>(fb.size()), TRUE) ==
           CSTR_EQUAL;
}

} // namespace fileio
