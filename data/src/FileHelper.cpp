// The open project file of the data root: opening, recognising, loading, saving, reloading.
#include "FileHelper.h"

#include "ContBase.h"
#include "DataInt.h"
#include "FileIo.h"
#include "Guard.h"
#include "LegacyProject.h"
#include "Library.h"
#include "ProjectLimits.h"
#include "ProjectReader.h"
#include "TextDecode.h"
#include "Transaction.h"
#include "TextStream.h"
#include "ZipHelper.h"
#include "ZipWriter.h"

#include "wqv2_data.h"
#include "wqv2_undo.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <new>

using namespace wqv2_data;

namespace {

unsigned int gReloadFlags = 0;

// Inside a catch: the status of the failure being handled.
int CaughtStatus() noexcept
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return kErrNoMemory;
    } catch (...) {
        return kErrIo;
    }
}

// Recognition looks at no more than this much of the file's start.
constexpr size_t kHeadBytes = 1024;
// A bare document is read in parts of this size.
constexpr size_t kReadBlock = 1024 * 1024;

// Makes the reload flags visible to the readers for the time of one reload.
class ReloadFlagsScope {
public:
    explicit ReloadFlagsScope(unsigned int flags) : m_previous(gReloadFlags) { gReloadFlags = flags; }
    ~ReloadFlagsScope() { gReloadFlags = m_previous; }
    ReloadFlagsScope(const ReloadFlagsScope&) = delete;
    ReloadFlagsScope& operator=(const ReloadFlagsScope&) = delete;

private:
    unsigned int m_previous;
};

bool IsZipStart(const std::vector<unsigned char>& bytes)
{
    static const unsigned char kMagic[4] = {0x50, 0x4B, 0x03, 0x04};
    return bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) == 0;
}

} // namespace

CFileHelper::~CFileHelper() { Close(); }

unsigned int CFileHelper::ReloadFlags() { return gReloadFlags; }

int CFileHelper::Open(const wchar_t* path, bool readOnly)
{
    if (!path || !*path)
        return kErrFormat;
    std::wstring target(path);
    if (target.size() > kMaxPathChars)
        return kErrOpen;
    if (IsOpen() && fileio::SamePath(fileio::ResolvedPath(target), m_target) && fileio::LeadsTo(m_target, m_handle)) {
        // Opened again through our own handle: a second open would collide with our lock. (A file
        // another program put under the name since, or none, is opened as any other path.)
        const int status = Reread();
        if (status != 0)
            return status;
        return m_readOnly ? kErrReadOnly : 0;
    }

    bool openedReadOnly = readOnly;
    void* handle = fileio::OpenProject(target, readOnly, openedReadOnly);
    if (!handle)
        return kErrOpen;
    std::wstring resolved;
    try {
        resolved = fileio::ResolvedPath(handle, target);
    } catch (...) {
        fileio::Close(handle);
        throw;
    }
    Loaded loaded;
    const int status = ReadAndLoad(handle, loaded);
    if (status != 0) {
        fileio::Close(handle);
        if (loaded.commitFailed)
            Close();
        return status;
    }
    // Moved, not copied: the project is in, and nothing may fail for memory now.
    Close();
    m_handle = handle;
    m_path = std::move(target);
    m_target = std::move(resolved);
    m_readOnly = openedReadOnly;
    m_legacy = loaded.legacy;
    m_zipped = loaded.zipped;
    m_versions = std::move(loaded.versions);
    return m_readOnly ? kErrReadOnly : 0;
}

int CFileHelper::Reload(unsigned int flags)
{
    if (!IsOpen())
        return kErrFormat;
    const ReloadFlagsScope scope(flags);
    return Reread();
}

int CFileHelper::Reread()
{
    Loaded loaded;
    const int status = ReadAndLoad(m_handle, loaded);
    if (status != 0) {
        if (loaded.commitFailed)
            Close();
        return status;
    }
    m_legacy = loaded.legacy;
    m_zipped = loaded.zipped;
    m_versions = std::move(loaded.versions);
    return 0;
}

int CFileHelper::ReadAndLoad(void* handle, Loaded& loaded)
{
    uint64_t size = 0;
    if (!fileio::Rewind(handle) || !fileio::Size(handle, size))
        return kErrIo;
    std::vector<unsigned char> head;
    try {
        if (!fileio::ReadAll(handle, std::min<uint64_t>(size, kHeadBytes), head))
            return kErrIo;
    } catch (...) {
        return CaughtStatus();
    }
    if (head.size() <= 3)
        return kErrFormat;

    if (IsZipStart(head)) {
        loaded.zipped = true;
        loaded.legacy = false;
        if (!CZipHelper::HasProjectEntry(head.data(), head.size()))
            return kErrFormat;
        if (CZipHelper::HasUnsupportedForm(head.data(), head.size()))
            return kErrUnsupportedForm;
        return Load(loaded, [&] { return StreamDocument(handle, size, true, loaded.versions); });
    }
    loaded.zipped = false;
    const std::wstring headText = textcode::Decode(head.data(), head.size());
    if (headText.find(L"<?xml") != std::wstring::npos && headText.find(L"Win-Quorvia") != std::wstring::npos) {
        loaded.legacy = false;
        return Load(loaded, [&] { return StreamDocument(handle, size, false, loaded.versions); });
    }
    // The older format is read whole: a file too large for it is refused unread.
    if (size > kMaxProjectBytes)
        return kErrTooLarge;
    if (legacy::IsLegacyProject(headText) != 0)
        return kErrFormat;
    loaded.legacy = true;
    std::wstring text;
    try {
        std::vector<unsigned char> bytes;
        if (!fileio::Rewind(handle) || !fileio::ReadAll(handle, size, bytes))
            return kErrIo;
        text = textcode::Decode(bytes.data(), bytes.size());
    } catch (...) {
        // No memory for the file's bytes or text: the caller still owns and closes the handle.
        return CaughtStatus();
    }
    return Load(loaded, [&] { return legacy::ImportLegacyProject(*m_root, text); });
}

int CFileHelper::StreamDocument(void* handle, uint64_t size, bool zipped, FileVersionInfo& versions)
{
    CProjectReader reader(*m_root, versions);
    textcode::CStreamDecoder decoder;
    std::wstring part;
    // False once the reader has stopped: a file refused as too large is not unpacked to its
    // end (gigabytes, for minutes) before it is refused.
    const auto deliver = [&](const unsigned char* bytes, size_t length) {
        part.clear();
        decoder.Put(bytes, length, part);
        reader.Feed(part);
        return !reader.Stopped();
    };
    if (!fileio::Rewind(handle))
        return reader.Finish(kErrIo);
    fileio::CFileSource source(handle, size);
    bool read = true;
    if (zipped) {
        read = CZipHelper::StreamEntry(source, size, deliver);
    } else {
        std::vector<unsigned char> block(kReadBlock);
        size_t got = 0;
        while ((read = source.Read(block.data(), block.size(), got)) && got > 0) {
            if (!deliver(block.data(), got))
                break;
        }
    }
    // A stop of the reader's own is its failure, not the file's.
    if (reader.Stopped())
        return reader.Finish(0);
    part.clear();
    decoder.End(part);
    reader.Feed(part);
    return reader.Finish(read ? 0 : kErrIo);
}

int CFileHelper::Load(Loaded& loaded, const std::function<int()>& read)
{
    int status = m_root->BeginTransaction(L"");
    if (status != 0)
        return status;
    CTransaction* t = lib::Transaction();
    t->AddChangeBits(kChangeLoaded);
    bool oldProjectDropped = false;
    // A guarded call that ran out of memory on the way (a name not set, an item not inserted)
    // answers only its own failure: the project it leaves is not the file's.
    const COutOfMemoryWatch memory;
    try {
        status = read();
        if (status == 0 && memory.Seen())
            status = kErrNoMemory;
        // Validated before the old project is dropped: a file whose items fail their test
        // must not cost the project that was open.
        if (status == 0)
            status = t->Validate();
        if (status != 0) {
            if (t->IsOpen())
                t->Rollback();
            return status;
        }
        // Everything that may run out of memory comes before the old project goes: the room for
        // the new items in their containers too. From the drop on, nothing is allocated, so the
        // project that was open stays until the new one is in.
        t->MakeRoom();
        if (wqv2_undo::CUndoManager* store = lib::UndoStore())
            store->Clear();
        oldProjectDropped = true;
        t->ForgetContainedItems();
        for (CContBase* container : m_root->Containers())
            container->Clear();
        t->SetCommitMarksSaved();
        // The commit without its validation, done above.
        const unsigned int bits = t->End(m_root->Containers());
        // The new project is in: what the listeners meet on their way (memory that runs out
        // while they look at it, say) is theirs to tell, and costs no project.
        if (bits != 0)
            m_root->NotifyListeners(bits);
        return 0;
    } catch (...) {
        // Out of memory while reading a huge or hostile file, or another failure: nothing of it
        // stays.
        if (t->IsOpen())
            t->Rollback();
        loaded.commitFailed = oldProjectDropped;
        return CaughtStatus();
    }
}

bool CFileHelper::WriteContent(void* handle, bool zipped)
{
    try {
        fileio::CFileSink file(handle);
        if (!zipped) {
            CTextWriter out(file);
            out.Append(L'\xFEFF');
            projectdoc::WriteDocument(*m_root, out);
            return out.Flush() && file.Flush();
        }
        CZipWriter zip(file);
        CTextWriter out(zip);
        out.Append(L'\xFEFF');
        projectdoc::WriteDocument(*m_root, out);
        return out.Flush() && zip.Finish() && file.Flush();
    } catch (...) {
        // Out of memory while making the document: the spool is dropped, no file is touched.
        return false;
    }
}

int CFileHelper::Save(const wchar_t* path, bool zipped)
{
    const bool hasPath = path && *path;
    if (!hasPath && !IsOpen())
        return kErrFormat;
    const std::wstring given = hasPath ? std::wstring(path) : std::wstring();
    if (given.size() > kMaxPathChars)
        return kErrIo;
    // The file the open took, whatever the current folder is now; or the file the path names. What
    // the file is, kept by the save: for the open file its own facts (even made read-only since it
    // was opened), whatever its path names now.
    std::wstring target = m_target;
    fileio::FileFacts facts;
    bool known = hasPath && fileio::Inspect(given, target, facts);
    const bool inPlace = !hasPath || (IsOpen() && fileio::SamePath(target, m_target));
    if (inPlace && m_readOnly)
        return kErrReadOnly;
    if (inPlace)
        known = fileio::ReadFacts(m_handle, facts);
    if (known ? (facts.attributes & FILE_ATTRIBUTE_READONLY) != 0 : fileio::IsReadOnlyFile(target))
        return kErrIo;
    // A program our lock does not bind (a host program under Wine) may have deleted the open file,
    // or put another under its name: written into, the project would be in a file the path no
    // longer leads to. One name or none needs no asking: the rename over the path goes there.
    const bool nameLost =
        inPlace && known && (facts.links == 0 || (facts.links > 1 && !fileio::LeadsTo(m_target, m_handle)));
    // What is at the path then is another program's: replaced as any file a save replaces, never
    // when read-only.
    if (nameLost && fileio::IsReadOnlyFile(m_target))
        return kErrIo;

    // Every byte is in the spool, on the disk, before the first one goes to the target and before
    // the open file is let go: a failure up to here touches no file.
    fileio::Spool spool;
    if (!fileio::CreateSpool(target, facts, spool))
        return kErrIo;
    if (!WriteContent(spool.handle, zipped) || !fileio::FlushSpool(spool)) {
        fileio::DiscardSpool(spool);
        return kErrIo;
    }
    // A file of more than one name is written into: a new file would leave the old project under
    // its other names. So is a file that is there but cannot be asked what it is.
    const bool exists = inPlace || known || GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
    const bool replaceable = spool.beside && (!exists || (known && facts.links == 1));
    const int status =
        inPlace ? PlaceOverOpenFile(spool, replaceable, nameLost) : PlaceAt(given, target, spool, replaceable);
    fileio::DiscardSpool(spool);
    if (status != 0)
        return status;
    m_readOnly = false;
    m_legacy = false;
    m_zipped = zipped;
    return 0;
}

int CFileHelper::PlaceOverOpenFile(fileio::Spool& spool, bool replaceable, bool nameLost)
{
    if (nameLost) {
        // Only a new file puts the project at its path; our handles are on no file the rename
        // replaces, and keep the open file until it succeeds.
        if (fileio::ReplaceWithSpool(m_target, spool) != fileio::Replaced::kYes)
            return kErrIo;
        HoldSpool(spool);
        return 0;
    }
    if (replaceable) {
        // Our own handles would keep the rename from replacing the file: the lock lapses over the
        // old content only.
        fileio::Close(m_handle);
        fileio::Close(m_guard);
        const fileio::Replaced replaced = fileio::ReplaceWithSpool(m_target, spool);
        if (replaced == fileio::Replaced::kYes) {
            HoldSpool(spool);
            return 0;
        }
        // Held again as it was opened; another program that took it meanwhile for writing leaves
        // it to us for reading only, as an open would.
        m_handle = fileio::OpenForWriting(m_target, false);
        if (!m_handle) {
            bool openedReadOnly = true;
            m_handle = fileio::OpenProject(m_target, true, openedReadOnly);
            if (!m_handle)
                Close();
            m_readOnly = m_handle != nullptr;
            return kErrIo;
        }
        if (replaced == fileio::Replaced::kFailed)
            return kErrIo;
    }
    return fileio::WriteInPlace(m_handle, m_target, spool) ? 0 : kErrIo;
}

void CFileHelper::HoldSpool(fileio::Spool& spool)
{
    fileio::Close(m_handle);
    fileio::Close(m_guard);
    m_handle = spool.handle;
    spool.handle = nullptr;
    m_guard = fileio::OpenGuard(m_target);
}

int CFileHelper::PlaceAt(const std::wstring& given, const std::wstring& target, fileio::Spool& spool,
                         bool replaceable)
{
    // Copied first: from the rename on, nothing may fail for memory.
    std::wstring path = given;
    std::wstring resolved = target;
    FileVersionInfo versions = m_versions; // still what the project was read with
    void* handle = nullptr;
    void* guard = nullptr;
    const fileio::Replaced replaced =
        replaceable ? fileio::ReplaceWithSpool(target, spool) : fileio::Replaced::kNotReplaceable;
    if (replaced == fileio::Replaced::kFailed)
        return kErrIo;
    if (replaced == fileio::Replaced::kYes) {
        handle = spool.handle;
        spool.handle = nullptr;
        guard = fileio::OpenGuard(target);
    } else {
        // Held by another program that lets us write it but not replace it, or a folder that
        // takes no new file: written in place.
        const bool existed = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
        handle = fileio::OpenForWriting(target, true);
        if (!handle)
            return kErrIo;
        if (!fileio::WriteInPlace(handle, target, spool)) {
            fileio::Close(handle);
            if (!existed)
                DeleteFileW(target.c_str());
            return kErrIo;
        }
    }
    Close();
    m_handle = handle;
    m_guard = guard;
    m_path = std::move(path);
    m_target = std::move(resolved);
    m_versions = std::move(versions);
    return 0;
}

void CFileHelper::Close()
{
    fileio::Close(m_handle);
    fileio::Close(m_guard);
    m_path.clear();
    m_target.clear();
    m_readOnly = false;
    m_versions = FileVersionInfo();
}
