#pragma once
// Helpers of the project-file tests: a temporary folder of real files per test, byte-level file
// access, a seeded generator, the fixtures beside the test program, and text dumps of the model
// that tell two loaded projects apart field by field.

#include "DataTestEnv.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv2dtest {

using Bytes = std::vector<unsigned char>;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::wstring& Path() const { return m_path; }
    std::wstring File(const std::wstring& name) const { return m_path + L"\\" + name; }

private:
    std::wstring m_path;
};

// A small fixed-seed generator: every run makes the same values.
class Random {
public:
    explicit Random(uint32_t seed) : m_state(seed) {}
    uint32_t Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    size_t Below(size_t n) { return n == 0 ? 0 : Next() % n; }

private:
    uint32_t m_state;
};

Bytes ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, const Bytes& bytes);
bool FileExists(const std::wstring& path);
// Another program's attempt to open the file with `access`, letting others read and write it.
bool OthersCanOpen(const std::wstring& path, unsigned long access);
// A fixture of data/ beside the test program.
std::wstring FixturePath(const std::wstring& name);
Bytes Fixture(const std::wstring& name);
// UTF-16 LE with byte-order mark, and back (the bytes after FF FE).
Bytes Utf16File(const std::wstring& text);
std::wstring Utf16Text(const Bytes& bytes);
// The names of the files in `folder` (not its subfolders), sorted.
std::vector<std::wstring> FilesIn(const std::wstring& folder);
// A zipped file without the time of its writing (local and central header): two saves of one
// project compare equal.
Bytes WithoutStamps(Bytes zip);
// `content` as the one stored entry of an archive, as a zipped project holds its document.
Bytes StoredZip(const Bytes& content);

// Every resource (display order) with its tasks (set order), each field written out.
std::wstring DumpModel(wqv2_data::CData* root);
// Every calendar with its exceptions, and every holiday, field by field.
std::wstring DumpCalendars(wqv2_data::CData* root);
// The project settings with the user-field definitions, every series with its patterns and
// template, the detached tasks' links and the filters.
std::wstring DumpSeriesAndSettings(wqv2_data::CData* root);
// All three: every property of the project that a file holds.
std::wstring DumpProject(wqv2_data::CData* root);

// A data test with a temporary folder.
class FileTest : public DataTest {
protected:
    std::wstring Path(const std::wstring& name) const { return dir.File(name); }
    // Copies fixture `name` into the folder and returns the copy's path.
    std::wstring CopyFixture(const std::wstring& name);

    TempDir dir;
};

} // namespace qv2dtest
