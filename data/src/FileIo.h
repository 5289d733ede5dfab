#pragma once
// Win32 file access for the project file: opening with the project's sharing rules, reading,
// and the two ways of writing one without destroying the only copy. Handles are
// HANDLEs kept as void*; null stands for none.

#include "TextStream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fileio {

// Opens an existing file. Read-only: read access, others may read and write. Otherwise read
// and write access, others may only read; when that fails, the read-only open is tried and
// `openedReadOnly` set. Null when neither works, and for a device or a pipe (nothing is read).
void* OpenProject(const std::wstring& path, bool readOnly, bool& openedReadOnly);
void Close(void*& handle);

bool Rewind(void* handle);
bool Size(void* handle, uint64_t& size);
// Reads `size` bytes from the current position; false on an error or a short file.
bool ReadAll(void* handle, uint64_t size, std::vector<unsigned char>& out);

// Reads the next `size` bytes of a file handle, at the most; a file that ends early fails.
class CFileSource : public CByteSource {
public:
    CFileSource(void* handle, uint64_t size) : m_handle(handle), m_left(size) {}
    bool Read(unsigned char* buffer, size_t capacity, size_t& got) override;

private:
    void* m_handle;
    uint64_t m_left;
};

// Writes into a file handle through a buffer. Not owning the handle.
class CFileSink : public CByteSink {
public:
    explicit CFileSink(void* handle);
    bool Write(const unsigned char* bytes, size_t length) override;
    bool Patch(uint64_t offset, const unsigned char* bytes, size_t length) override;
    // Writes what is buffered; false once any write failed.
    bool Flush();

private:
    void* m_handle;
    std::vector<unsigned char> m_buffer;
    bool m_ok = true;
};

// Opens `path` as an open project file is held: read and write access, others may only read;
// `create` makes it when missing. Null when that fails.
void* OpenForWriting(const std::wstring& path, bool create);

// What a save keeps of the file it replaces: the attributes a user sets (hidden, system, not
// indexed, read-only, which a save refuses), and whether it has other names (hard links), which
// only a write into it keeps. Its creation time the system gives the file renamed over it.
struct FileFacts {
    unsigned long attributes = 0;
    unsigned long links = 1;
};
bool ReadFacts(void* handle, FileFacts& facts);
// `path` leads to the open file `handle`: the same file by its index on the volume (the volume
// itself is not asked; for the path to lead to another one now, a mount must have replaced its
// folder). False where it leads nowhere or to another file; true where an index cannot be asked.
bool LeadsTo(const std::wstring& path, void* handle);

// `path` made absolute and, where it names an existing file, the path of that file itself
// (through symbolic links), with its facts, from one open: the name a save replaces, fixed
// whatever the current folder does later. False, `resolved` only absolute, where there is no file
// or it cannot be asked.
bool Inspect(const std::wstring& path, std::wstring& resolved, FileFacts& facts);
// Inspect's resolved path alone.
std::wstring ResolvedPath(const std::wstring& path);
// The same for the file behind an open handle; `path` (made absolute) where the system cannot tell.
std::wstring ResolvedPath(void* handle, const std::wstring& path);

// After a save by rename, beside the spool's handle that now holds the file: a handle for reading
// that lets others read and write but not delete, so that together the two keep the file as an
// open project file is kept (others may read it; none may write, rename or delete it). Null when
// it cannot be opened.
void* OpenGuard(const std::wstring& path);

// A saved file is written whole into a spool file first, so that a failure while the document
// is being made touches no file: beside `path` when the folder takes a new file, else in the
// temp folder. Others may read the spool (or delete it, as the rename needs), none may write it.
struct Spool {
    void* handle = nullptr;
    std::wstring path;
    bool beside = false; // in the target's folder: it can replace the target by a rename
};
// The spool takes the attributes of `facts` that a save keeps. False when no spool can be made;
// also when the folder refuses one for want of room or an error of the volume, which a write in
// place would meet too.
bool CreateSpool(const std::wstring& path, const FileFacts& facts, Spool& spool);
// Closes and deletes the spool file.
void DiscardSpool(Spool& spool);
// Has the system write what the spool holds to the disk; false when it cannot.
bool FlushSpool(Spool& spool);

enum class Replaced {
    kYes,
    // Not replaced, and nothing changed, because the file cannot be replaced whole (a spool
    // elsewhere, a file another program holds, a volume that renames no open file): a write in
    // place may still make it the new file.
    kNotReplaceable,
    // Not replaced, and nothing changed, for a failure a write in place would meet too (no room,
    // an error of the volume).
    kFailed,
};
// Makes a flushed spool beside `path` that file, whole: renamed over it, so that wherever
// the process stops the file is the old one or the new one. On success `spool.handle` is the
// handle of the file at `path` (still kept from other writers; others may read it) and the spool
// is no longer a spool. A file `path` held open by this process blocks the rename: the caller
// closes it first.
Replaced ReplaceWithSpool(const std::wstring& path, Spool& spool);
// Where the file cannot be replaced whole, writes the spool's content into the open file
// `target` (named `path`) and cuts it there, so that wherever the process stops no reader takes
// it for a project until it is whole: its old bytes are first kept, flushed, in a file of their
// own beside it or in the temp folder (`<path>.<id>.previous`), then its head is blanked, the rest
// written, the head last. A failure writes the old bytes back the same way and is false; where
// even that fails, the old bytes' file stays. The spool stays for the caller to discard.
bool WriteInPlace(void* target, const std::wstring& path, Spool& spool);

// `path` names a file with the read-only attribute. A save does not replace such a file, though
// a rename may (Wine's replaces it; Windows' refuses).
bool IsReadOnlyFile(const std::wstring& path);

// Both paths name the same file (full paths compared ignoring case).
bool SamePath(const std::wstring& a, const std::wstring& b);

} // namespace fileio
