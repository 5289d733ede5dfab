// Helpers of the project-file tests.
#include "FileTestEnv.h"

#include <windows.h>
#include <zlib.h>

#include <algorithm>
#include <cwchar>
#include <sstream>
#include <vector>

namespace qv2dtest {
namespace {

// Deletes depth-first: files are removed and subfolders emptied before RemoveDirectoryW, which
// does not remove a folder that still has entries. The "." and ".." entries are skipped so the
// walk never climbs back up or loops on itself.
void RemoveTree(const std::wstring& path)
{
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring child = path + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(path.c_str());
}

// GetModuleFileNameW with a null module gives the running program's path. Everything after the
// last separator is cut, so "C:\t\run.exe" becomes "C:\t".
std::wstring ProgramFolder()
{
    std::wstring file(1024, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
    file.resize(n);
    return file.substr(0, file.find_last_of(L"\\/"));
}

// Six upper-case hex digits with leading zeros, so 0xFF gives "0000FF".
std::wstring Rgb(unsigned long c)
{
    wchar_t buffer[16];
    std::swprintf(buffer, 16, L"%06lX", c);
    return buffer;
}

// Every bit of a number that a decimal text of a few digits would round away.
std::wstring Exact(double value)
{
    // Hexfloat keeps the whole mantissa, so 0.1 prints as 0x1.999999999999ap-4 and two dumps match
    // only if the doubles are bit-equal.
    std::wostringstream out;
    out << std::hexfloat << value;
    return out.str();
}

// `pairs` is a flat array of `count` pairs. With {480, 720, 780, 1020} and count 2 the text is
// "480-720 780-1020 ", trailing space included.
std::wstring ListText(const int* pairs, int count)
{
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += std::to_wstring(pairs[2 * i]) + L"-" + std::to_wstring(pairs[2 * i + 1]) + L" ";
    return text;
}

} // namespace

TempDir::TempDir()
{
    std::wstring base(1024, L'\0');
    // GetTempPathW returns the length without the null and ends the path with a separator, so the
    // folder name is appended directly.
    base.resize(GetTempPathW(static_cast<DWORD>(base.size()), base.data()));
    static unsigned int counter = 0;
    for (;;) {
        wchar_t name[64];
        // The process id keeps parallel test programs apart, and the counter, shared by every
        // TempDir in the process, keeps instances apart. When CreateDirectoryW fails, for example
        // because the name already exists, the loop tries the next number.
        std::swprintf(name, 64, L"qv2d-files-%lu-%u", GetCurrentProcessId(), ++counter);
        m_path = base + name;
        if (CreateDirectoryW(m_path.c_str(), nullptr))
            break;
    }
}

TempDir::~TempDir() { RemoveTree(m_path); }

Bytes ReadFileBytes(const std::wstring& path)
{
    Bytes bytes;
    // Sharing read and write lets the file be read while another handle holds it open.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    // An empty file, a file that cannot be opened and a short read all return an empty vector, so
    // callers cannot tell them apart.
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size()))
        bytes.clear();
    CloseHandle(file);
    return bytes;
}

bool WriteFileBytes(const std::wstring& path, const Bytes& bytes)
{
    // CREATE_ALWAYS truncates an existing file. An empty vector leaves an empty file and returns
    // true without calling WriteFile.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                                      written == bytes.size());
    CloseHandle(file);
    return ok;
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool OthersCanOpen(const std::wstring& path, unsigned long access)
{
    // Returns false for any failed open, including a missing file and a share conflict with a
    // handle held elsewhere.
    HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
}

std::wstring FixturePath(const std::wstring& name) { return ProgramFolder() + L"\\data_files\\" + name; }

Bytes Fixture(const std::wstring& name) { return ReadFileBytes(FixturePath(name)); }

Bytes Utf16File(const std::wstring& text)
{
    // The bytes FF FE come first, then each 16-bit unit low byte before high byte. Characters
    // outside the basic plane pass through as their two surrogate units.
    Bytes bytes{0xFF, 0xFE};
    for (wchar_t c : text) {
        bytes.push_back(static_cast<unsigned char>(c & 0xFF));
        bytes.push_back(static_cast<unsigned char>((c >> 8) & 0xFF));
    }
    return bytes;
}

std::wstring Utf16Text(const Bytes& bytes)
{
    std::wstring text;
    // Skips the first two bytes without checking them and drops a trailing odd byte: FF FE 41 00
    // gives L"A".
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
    return text;
}

std::wstring DumpModel(wqv2_data::CData* root)
{
    std::wostringstream out;
    // Resources are read by position, so the dump follows their display order. A resource without
    // a calendar shows cal=-1.
    for (int r = 0; r < root->Resources->GetCount(nullptr); ++r) {
        wqv2_data::CResource* res = root->Resources->GetAt(r);
        out << L"R" << res->ID << L" cal=" << (res->Calendar ? res->Calendar->ID : -1) << L" pos=" << res->Position
            << L" name=[" << res->Name << L"] note=[" << res->Note << L"] " << Rgb(res->ColorFg) << L' '
            << Rgb(res->ColorLabelBk) << L' ' << Rgb(res->ColorScheduleBk) << L" bold=" << res->FontBold
            << L" costs=" << Exact(res->CostsVariable) << L'/' << Exact(res->CostsFixed) << L'/' << res->CostsTimeUnit;
        // Each field name is fetched by index, and its value is then looked up by that name.
        for (int f = 0; f < res->GetUserFieldCount(); ++f)
            out << L" {" << res->GetUserFieldName(f) << L'=' << res->GetUserFieldValue(res->GetUserFieldName(f)) << L'}';
        out << L" series=" << res->Recurrences->GetCount() << L'\n';
        for (int t = 0; t < res->Tasks->GetCount(); ++t) {
            wqv2_data::CTask* task = res->Tasks->GetAt(t);
            out << L"  T" << task->ID << L" [" << task->Name << L"] [" << task->Note << L"] "
                << static_cast<uint32_t>(task->DateStart) << L' ' << task->TimeStart << L' '
                << static_cast<uint32_t>(task->DateEnd) << L' ' << task->TimeEnd << L' ' << Rgb(task->ColorFg) << L' '
                << Rgb(task->ColorBk) << L" bold=" << task->FontBold << L" calc=" << task->CostsCalculate
                << L" costs=" << Exact(task->CostsVariable) << L'/' << Exact(task->CostsFixed) << L'/' << task->CostsTimeUnit
                << L" rec=" << (task->Recurrence ? task->Recurrence->ID : 0);
            for (int f = 0; f < task->GetUserFieldCount(); ++f)
                out << L" {" << task->GetUserFieldName(f) << L'=' << task->GetUserFieldValue(task->GetUserFieldName(f)) << L'}';
            out << L'\n';
        }
    }
    return out.str();
}

std::wstring DumpCalendars(wqv2_data::CData* root)
{
    using namespace wqv2_data;
    std::wstring dump;
    for (int i = 0; i < root->Calendars->GetCount(); ++i) {
        CCalendar* c = root->Calendars->GetAt(i);
        dump += L"calendar " + std::to_wstring(c->ID) + L" pos " + std::to_wstring(c->Position) + L" '" + c->Name +
                L"' rule " + std::to_wstring(c->HolidayRule) + L"\n";
        // Prints all eight weekday lists by index, each as its working-time pairs.
        for (int list = 0; list < 8; ++list)
            dump += L"  list " + std::to_wstring(list) + L": " + ListText(c->WeekdayWorkingTimes[list], c->WeekdayWorkingTimeCounts[list]) + L"\n";
        for (int j = 0; j < c->Exceptions->GetCount(); ++j) {
            CCalendarException* e = c->Exceptions->GetAt(j);
            dump += L"  exception " + std::to_wstring(e->ID) + L" on " + std::to_wstring(static_cast<uint32_t>(e->Date)) + L": " +
                    ListText(e->WorkingTimes, e->WorkingTimeCount) + L"\n";
        }
    }
    for (int i = 0; i < root->Holidays->GetCount(); ++i) {
        CHoliday* h = root->Holidays->GetAt(i);
        dump += L"holiday " + std::to_wstring(h->ID) + L" '" + h->Name + L"' on " + std::to_wstring(static_cast<uint32_t>(h->Date)) + L"\n";
    }
    for (int i = 0; i < root->Resources->GetCount(nullptr); ++i) {
        CResource* r = root->Resources->GetAt(i);
        dump += L"resource " + std::to_wstring(r->ID) + L" calendar " + std::to_wstring(r->Calendar ? r->Calendar->ID : -1) + L"\n";
    }
    return dump;
}

std::wstring DumpSeriesAndSettings(wqv2_data::CData* root)
{
    using namespace wqv2_data;
    std::wostringstream out;
    CProjectSettings* s = root->ProjectSettings;
    out << L"settings " << static_cast<uint32_t>(s->DateStart) << L' ' << static_cast<uint32_t>(s->DateEnd) << L' '
        << s->TimeStart << L' ' << s->TimeEnd << L" scale " << s->Scale[0] << L' ' << s->Scale[1] << L" days ";
    // Booleans stream as 1 or 0, so the visible weekdays form a string of digits.
    for (bool visible : s->VisibleWeekdays)
        out << visible;
    for (unsigned long c : s->DayColors)
        out << L' ' << Rgb(c);
    out << L' ' << Rgb(s->NonWorkingTime) << L' ' << Rgb(s->MonthsOdd) << L' ' << Rgb(s->MonthsEven) << L" freeze "
        << s->FreezeResources << L" currency " << s->Currency << L" orientation " << s->TaskTextOrientation << L" grid "
        << s->GridlinesVertical << L'\n';
    for (int kind : {kUserFieldsResource, kUserFieldsTask}) {
        for (int i = 0; i < s->GetUserFieldCount(kind); ++i)
            out << L"field " << kind << L' ' << s->GetUserFieldName(kind, i) << L'|' << s->GetUserFieldType(kind, i) << L'\n';
    }
    // The loop ends at the first null that GetAt returns, not at a count.
    for (int r = 0; CResource* resource = root->Resources->GetAt(r); ++r) {
        for (int i = 0; CRecurrence* series = resource->Recurrences->GetAt(i); ++i) {
            out << L"series " << resource->ID << L'/' << series->ID << L" freq " << series->Frequency << L" start "
                << static_cast<uint32_t>(series->DateStart) << L' ' << series->TimeStart << L'+' << series->Duration
                << L" end " << series->EndType << L' '
                // Files keep only the end value the end type uses.
                << (series->EndType == kEndAtDate ? static_cast<uint32_t>(series->EndDate) : 0u) << L' '
                << (series->EndType == kEndAfterCount ? series->EndCount : 0)
                << L" range " << static_cast<uint32_t>(series->GetFirstDay()) << L'-' << static_cast<uint32_t>(series->GetLastDay());
            // GetPattern follows Frequency, so the loop sets each frequency in turn to reach all
            // four patterns, then restores the saved value. Without the restore, the dump would
            // leave the series changed.
            const int frequency = series->Frequency;
            for (int f = kDaily; f <= kYearly; ++f) {
                series->Frequency = f;
                const CRecurrencePattern* p = series->GetPattern();
                if (f == kDaily) {
                    auto* d = static_cast<const CRecurrencePatternDaily*>(p);
                    out << L" d" << d->DType << L',' << d->DInterval;
                } else if (f == kWeekly) {
                    auto* w = static_cast<const CRecurrencePatternWeekly*>(p);
                    out << L" w" << w->WFirstDayOfWeek << L',' << w->WInterval << L',' << w->WWeekdayCount << L':';
                    // Clamping keeps an out-of-range weekday count from reading past seven
                    // entries.
                    for (int k = 0; k < std::clamp(w->WWeekdayCount, 0, 7); ++k)
                        out << w->WWeekdays[k];
                } else if (f == kMonthly) {
                    auto* m = static_cast<const CRecurrencePatternMonthly*>(p);
                    out << L" m" << m->MType << L',' << m->MDayOfMonth << L',' << m->MPosition << L',' << m->MWeekday << L','
                        << m->MInterval;
                } else {
                    auto* y = static_cast<const CRecurrencePatternYearly*>(p);
                    out << L" y" << y->YType << L',' << y->YMonth << L',' << y->YDayOfMonth << L',' << y->YPosition << L','
                        << y->YWeekday;
                }
            }
            series->Frequency = frequency;
            CTask* t = series->Task;
            out << L" template " << t->ID << L' ' << t->Name << L'|' << t->Note << L' ' << Rgb(t->ColorFg) << L' '
                << Rgb(t->ColorBk) << L' ' << t->FontBold << L' ' << t->CostsCalculate << L' ' << Exact(t->CostsVariable)
                << L'/' << Exact(t->CostsFixed) << L'/' << t->CostsTimeUnit << L" fields";
            for (int k = 0; k < t->GetUserFieldCount(); ++k)
                out << L' ' << t->GetUserFieldName(k) << L'=' << t->GetUserFieldValue(t->GetUserFieldName(k));
            out << L" linked " << (t->Recurrence == series) << L" skipped";
            // The range 0 to 0xFFFFFFFF spans every date value, so every skipped day is counted
            // and then copied into a vector of that size.
            std::vector<TDate> days(static_cast<size_t>(series->CountExceptionsInRange(0u, 0xFFFFFFFFu)));
            series->GetExceptionsInRange(days.data(), 0u, 0xFFFFFFFFu);
            for (TDate d : days)
                out << L' ' << static_cast<uint32_t>(d);
            out << L'\n';
        }
        for (int i = 0; CTask* task = resource->Tasks->GetAt(i); ++i) {
            // Lists each task still linked to a series. If the series has no owner, the resource
            // id prints as 0.
            if (task->Recurrence)
                out << L"detached " << resource->ID << L'/' << task->ID << L" from "
                    << (task->Recurrence->Owner ? task->Recurrence->Owner->Resource->ID : 0) << L'/' << task->Recurrence->ID
                    << L'\n';
        }
    }
    for (int i = 0; CFilter* f = root->Filters->GetAt(i); ++i) {
        out << L"filter " << f->ID << L' ' << f->Name << L'|' << f->ResourceName << L'|' << f->ResourceNote << L'|'
            << f->TaskName << L'|' << f->TaskNote << L" excludes";
        // GetExcludedResources is called only when the count is non-zero. The ids are sorted so
        // the order the filter returns them in does not change the dump.
        std::vector<CResource*> excluded(static_cast<size_t>(f->GetExcludedResourceCount()));
        if (!excluded.empty())
            f->GetExcludedResources(excluded.data());
        std::vector<int> ids;
        for (CResource* r : excluded)
            ids.push_back(r->ID);
        std::sort(ids.begin(), ids.end());
        for (int id : ids)
            out << L' ' << id;
        out << L'\n';
    }
    return out.str();
}

std::wstring DumpProject(wqv2_data::CData* root)
{
    // Concatenated in a fixed order, so two projects compare equal only if every part matches.
    return DumpSeriesAndSettings(root) + DumpCalendars(root) + DumpModel(root);
}

std::vector<std::wstring> FilesIn(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        // The directory test also drops "." and "..". Sorting makes the result independent of the
        // order the file system lists entries in.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

Bytes WithoutStamps(Bytes zip)
{
    // Tries every offset for the ZIP local (PK 3 4) and central (PK 1 2) header signatures. The
    // four bytes at offset 10 in a local header and offset 12 in a central one are the
    // modification time and date, and they are zeroed. Requiring 16 bytes keeps the central case's
    // write in range.
    for (size_t at = 0; at + 16 <= zip.size(); ++at) {
        const bool local = zip[at] == 0x50 && zip[at + 1] == 0x4B && zip[at + 2] == 3 && zip[at + 3] == 4;
        const bool central = zip[at] == 0x50 && zip[at + 1] == 0x4B && zip[at + 2] == 1 && zip[at + 3] == 2;
        if (local || central)
            std::fill_n(zip.begin() + static_cast<long>(at + (local ? 10 : 12)), 4, 0);
    }
    return zip;
}

Bytes StoredZip(const Bytes& content)
{
    static const char kName[] = "win-qvia.wqv";
    // The CRC and both sizes go into the local header and again into the central header, so they
    // are computed once.
    const uint32_t crc = crc32(0L, content.data(), static_cast<uInt>(content.size()));
    const uint32_t size = static_cast<uint32_t>(content.size());
    Bytes zip;
    const auto put = [&zip](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            zip.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    };
    const auto header = [&](uint32_t magic, bool central) {
        put(magic, 4);
        if (central)
            put(20, 2);     // made by
        put(20, 2);         // needed to extract
        put(0, 4);          // flags, method: stored
        // Date in the high half: year 0 after 1980, month 1, day 1. The time in the low half is
        // zero.
        put(0x00210000, 4); // 1 January 1980, midnight
        put(crc, 4);
        put(size, 4);
        put(size, 4);
        put(sizeof(kName) - 1, 2);
        put(0, 2); // extra field
        if (central) {
            put(0, 6); // comment, disk, internal attributes
            // The offset is 0 because the local header starts the archive.
            put(0, 8); // external attributes, offset of the local header
        }
        zip.insert(zip.end(), kName, kName + sizeof(kName) - 1);
    };
    header(0x04034B50u, false);
    zip.insert(zip.end(), content.begin(), content.end());
    // The local header is 30 bytes plus the 12-byte name, so 100 bytes of content put the central
    // header at 142. That header is 46 + 12 = 58 bytes, which becomes centralSize.
    const uint32_t central = static_cast<uint32_t>(zip.size());
    header(0x02014B50u, true);
    const uint32_t centralSize = static_cast<uint32_t>(zip.size()) - central;
    put(0x06054B50u, 4);
    put(0, 4); // disks
    put(1, 2); // entries here
    put(1, 2); // entries in all
    put(centralSize, 4);
    put(central, 4);
    put(0, 2); // comment
    return zip;
}

std::wstring FileTest::CopyFixture(const std::wstring& name)
{
    // Writes the fixture's bytes into the test folder and returns that path in every case.
    const std::wstring copy = Path(name);
    WriteFileBytes(copy, Fixture(name));
    return copy;
}

} // namespace qv2dtest
