// A bounded, seeded run of damaged project files through QV2D.dll, made from the committed sample
// in every form the library reads (bare, zipped, older format): every value replaced in turn by
// one out of range, overlapping, duplicated, dangling, malformed, empty or huge; sections
// reordered, repeated or missing; bits flipped, bytes cut or spliced in, nesting bombs and lying
// archive sizes. After every open each heap of the process is whole, and a refused file has a
// refusal's status and leaves the project that was open as it was, to the byte.
#include "FileTestEnv.h"
#include "HeapCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

Bytes FlipBits(Bytes b, Random& r)
{
    const size_t flips = 1 + r.Below(8);
    for (size_t i = 0; i < flips && !b.empty(); ++i)
        b[r.Below(b.size())] ^= static_cast<unsigned char>(1u << r.Below(8));
    return b;
}

Bytes Truncate(const Bytes& b, Random& r) { return Bytes(b.begin(), b.begin() + static_cast<long>(r.Below(b.size()))); }

Bytes Splice(Bytes b, Random& r)
{
    Bytes garbage(1 + r.Below(64));
    for (unsigned char& c : garbage)
        c = static_cast<unsigned char>(r.Next());
    b.insert(b.begin() + static_cast<long>(r.Below(b.size())), garbage.begin(), garbage.end());
    return b;
}

// Deep nesting (closed or not) or a long flat run of elements, inside the data.
Bytes Bomb(const Bytes& bare, Random& r)
{
    std::wstring text = Utf16Text(bare);
    const size_t depth = 500 + r.Below(20000);
    std::wstring bomb;
    const size_t kind = r.Below(3);
    for (size_t i = 0; i < depth; ++i)
        bomb += kind == 2 ? L"<Resource/>" : L"<Resource>";
    if (kind == 1) {
        for (size_t i = 0; i < depth; ++i)
            bomb += L"</Resource>";
    }
    const size_t at = text.find(L"<Resources>");
    text.insert(at == std::wstring::npos ? text.size() / 2 : at + 11, bomb);
    return Utf16File(text);
}

// Lying sizes and lengths in the local header of an archive.
Bytes LyingZip(Bytes b, Random& r)
{
    static const size_t kFields[] = {18, 22};
    static const uint32_t kValues[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x20000000u, 0x80000000u, 0, 1};
    if (r.Below(2)) {
        Put32(b, kFields[r.Below(2)], kValues[r.Below(6)]);
    } else {
        const size_t field = r.Below(2) ? 26 : 28;
        const uint32_t value = static_cast<uint32_t>(r.Below(2) ? 0xFFFF : r.Below(64));
        b[field] = static_cast<unsigned char>(value & 0xFF);
        b[field + 1] = static_cast<unsigned char>(value >> 8);
    }
    return b;
}

// Text of the older format: ASCII, as the ANSI code page holds it.
Bytes Ansi(const std::wstring& text)
{
    Bytes bytes;
    for (wchar_t c : text)
        bytes.push_back(static_cast<unsigned char>(c < 0x80 ? c : '?'));
    return bytes;
}

std::wstring DateText(TDate day)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"%04u%02u%02u", day.GetYear(), day.GetMonth(), day.GetDay());
    return text;
}

std::wstring TimeText(int minutes)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

std::wstring ColorText(Color c)
{
    return std::to_wstring(c & 0xFF) + L' ' + std::to_wstring((c >> 8) & 0xFF) + L' ' +
        std::to_wstring((c >> 16) & 0xFF);
}

// The open project in the older sectioned format, as far as that format holds it.
std::wstring LegacyText(CData* root)
{
    const auto row = [](std::initializer_list<std::wstring> fields) {
        std::wstring line;
        for (const std::wstring& field : fields)
            line += (line.empty() ? L"" : L";") + field;
        return line + L"\r\n";
    };
    const CProjectSettings* s = root->ProjectSettings;
    std::wstring text = L"[FileInfo]\r\nApp;Win-Quorvia\r\nVersion;1.5\r\n\r\n[Settings]\r\n" +
        row({L"TimeBar", DateText(s->DateStart), DateText(s->DateEnd), std::to_wstring(s->Scale[kScaleUnit]),
            std::to_wstring(s->Scale[kScaleCount])}) +
        L"\r\n[Holidays]\r\n";
    for (int i = 0; i < root->Holidays->GetCount(); ++i) {
        const CHoliday* h = root->Holidays->GetAt(i);
        text += row({std::to_wstring(h->ID), h->Name, DateText(h->Date)});
    }
    std::wstring tasks;
    text += L"\r\n[Resources]\r\n";
    for (int i = 0; i < root->Resources->GetCount(nullptr); ++i) {
        CResource* r = root->Resources->GetAt(i);
        text += row({std::to_wstring(r->ID), std::to_wstring(r->Position), r->Name, r->Note});
        for (int j = 0; j < r->Tasks->GetCount(); ++j) {
            const CTask* t = r->Tasks->GetAt(j);
            tasks += row({std::to_wstring(t->ID), std::to_wstring(r->ID), DateText(t->DateStart),
                TimeText(t->TimeStart), DateText(t->DateEnd), TimeText(t->TimeEnd), ColorText(t->ColorFg),
                ColorText(t->ColorBk), t->FontBold ? L"1" : L"0", t->Name, t->Note});
        }
    }
    text += L"\r\n[Tasks]\r\n" + tasks + L"\r\n[Filters]\r\n";
    for (int i = 0; i < root->Filters->GetCount(); ++i) {
        CFilter* f = root->Filters->GetAt(i);
        std::vector<CResource*> excluded(static_cast<size_t>(f->GetExcludedResourceCount()) + 1);
        std::wstring ids;
        for (int j = 0; j < f->GetExcludedResources(excluded.data()); ++j)
            ids += (ids.empty() ? L"" : L" ") + std::to_wstring(excluded[j]->ID);
        text += row({std::to_wstring(f->ID), f->Name, ids, f->ResourceName, f->ResourceNote, f->TaskName, f->TaskNote});
    }
    return text;
}

// Where one value of a file stands: an element's text, an attribute's, an empty element (given a
// value as <X>v</X>), or a field of a row of the older format. `key` names what the value is, so
// that a value of the same key elsewhere can stand in for it.
struct Slot {
    size_t at;
    size_t length;
    std::wstring key;
    bool emptyElement = false;
};

std::vector<Slot> XmlSlots(const std::wstring& text)
{
    std::vector<Slot> slots;
    for (size_t open = text.find(L'<'); open != std::wstring::npos; open = text.find(L'<', open + 1)) {
        const size_t close = text.find(L'>', open);
        if (close == std::wstring::npos)
            break;
        const std::wstring_view tag(text.data() + open, close + 1 - open);
        for (size_t eq = tag.find(L"=\""); eq != std::wstring_view::npos; eq = tag.find(L"=\"", eq + 1)) {
            const size_t end = tag.find(L'"', eq + 2);
            if (end == std::wstring_view::npos)
                break;
            const size_t name = tag.find_last_of(L' ', eq) + 1;
            slots.push_back({open + eq + 2, end - eq - 2, std::wstring(tag.substr(name, eq - name))});
            eq = end;
        }
        if (tag[1] == L'/' || tag[1] == L'?' || tag[1] == L'!')
            continue;
        const size_t nameEnd = std::min(tag.find_first_of(L" />"), tag.size());
        const std::wstring name(tag.substr(1, nameEnd - 1));
        if (tag.size() > 2 && tag[tag.size() - 2] == L'/') {
            slots.push_back({open, tag.size(), name, true});
        } else {
            const size_t next = text.find(L'<', close);
            if (next != std::wstring::npos && next + 1 < text.size() && text[next + 1] == L'/')
                slots.push_back({close + 1, next - close - 1, name});
        }
    }
    return slots;
}

// Every field of every row below a section's header line.
std::vector<Slot> LegacySlots(const std::wstring& text)
{
    std::vector<Slot> slots;
    std::wstring section;
    for (size_t line = 0; line < text.size();) {
        size_t end = text.find(L"\r\n", line);
        if (end == std::wstring::npos)
            end = text.size();
        if (text[line] == L'[') {
            section = text.substr(line, end - line);
        } else {
            int column = 0;
            for (size_t field = line; field <= end; ++column) {
                const size_t stop = std::min(text.find(L';', field), end);
                slots.push_back({field, stop - field, section + std::to_wstring(column)});
                field = stop + 1;
            }
        }
        line = end + 2;
    }
    return slots;
}

enum Damage { kOutOfRange, kOverlapping, kDuplicated, kDangling, kMalformed, kEmpty, kHuge, kDamages };
const char* const kDamageNames[kDamages] = {
    "out of range", "overlapping", "duplicated", "dangling", "malformed", "empty", "huge"};

// `text` with value `index` damaged.
std::wstring DamageValue(
    const std::wstring& text, const std::vector<Slot>& slots, size_t index, Damage damage, Random& r)
{
    static const wchar_t* const kOutOfRangeValues[] = {L"-1", L"0", L"2147483647", L"-2147483648", L"99991231",
        L"20260230", L"24:01", L"256 256 256", L"7", L"1000", L"0 1 2 3 4 5 6 7 8"};
    static const wchar_t* const kOverlappingValues[] = {L"08:00-13:30;13:00-17:00", L"10:00-12:00;09:00-11:00",
        L"17:00-08:00", L"00:00-00:00;00:00-00:00", L"1 1", L"3 2 3"};
    static const wchar_t* const kDanglingValues[] = {L"4711", L"2147483646", L"99"};
    static const wchar_t* const kMalformedValues[] = {L"1x", L"x", L"12:3", L"2026-03-01", L"&bogus;", L"0x1F",
        L"1.5.7", L"--1", L"08:00-", L"1 2 3 4", L"&#0;", L"\"", L";", L"<", L"]]>", L"!#"};
    const auto pick = [&r](const auto& list) { return std::wstring(list[r.Below(std::size(list))]); };
    const Slot& slot = slots[index];
    std::wstring value;
    switch (damage) {
    case kOutOfRange: value = pick(kOutOfRangeValues); break;
    case kOverlapping: value = pick(kOverlappingValues); break;
    case kDangling: value = pick(kDanglingValues); break;
    case kMalformed: value = pick(kMalformedValues); break;
    case kEmpty: break;
    case kHuge: value = r.Below(2) ? std::wstring(30, L'9') : std::wstring(70000, L'w'); break;
    default: {
        // The value of another place of the same key (an ID, a date, a name met twice); the
        // value doubled where there is none.
        const std::wstring own = slot.emptyElement ? L"" : text.substr(slot.at, slot.length);
        value = own + L' ' + own;
        for (size_t step = 1; step < slots.size(); ++step) {
            const Slot& other = slots[(index + step) % slots.size()];
            if (other.key == slot.key && !other.emptyElement && text.compare(other.at, other.length, own) != 0) {
                value = text.substr(other.at, other.length);
                break;
            }
        }
    }
    }
    std::wstring damaged = text;
    damaged.replace(
        slot.at, slot.length, slot.emptyElement ? L"<" + slot.key + L">" + value + L"</" + slot.key + L">" : value);
    return damaged;
}

// The parts of a file that can be moved about whole: the children of the document's Data element
// (Settings, Holidays, Resources, Filters, Calendars), or the sections of the older format below
// its file information. `head` and `tail` are what comes before and after them.
struct Parts {
    std::wstring head;
    std::vector<std::wstring> parts;
    std::wstring tail;
    std::wstring Join(const std::vector<size_t>& order) const
    {
        std::wstring text = head;
        for (size_t i : order)
            text += parts[i];
        return text + tail;
    }
};

// Parts start at lines that begin with `lineStart` (not followed by "/"); `to` empty: up to the end.
Parts SplitParts(
    const std::wstring& text, const std::wstring& from, const std::wstring& to, const std::wstring& lineStart)
{
    Parts p;
    const size_t begin = text.find(from) + from.size();
    const size_t end = to.empty() ? text.size() : text.rfind(to);
    p.head = text.substr(0, begin);
    p.tail = text.substr(end);
    const std::wstring marker = L"\n" + lineStart;
    size_t at = begin;
    for (size_t next = text.find(marker, begin); at < end; next = text.find(marker, next + 1)) {
        const size_t cut = next == std::wstring::npos || next + 1 >= end ? end : next + 1;
        if (cut < end && text[cut + lineStart.size()] == L'/')
            continue;
        p.parts.push_back(text.substr(at, cut - at));
        at = cut;
    }
    return p;
}

bool IsRefusal(int status)
{
    return status == kErrInvalid || status == kErrFormat || status == kErrIo || status == kErrNewerVersion ||
        status == kErrTooLarge || status == kErrUnsupportedForm;
}

class FileFuzzTest : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        bare = Fixture(L"sample.xml");
        zipped = Fixture(L"sample.wqv");
        ASSERT_GT(bare.size(), 2u);
        // The project that stays open: the sample, saved once by this program, so that saving it
        // again writes the same bytes while nothing changed it.
        baselinePath = Path(L"baseline.wqv");
        ASSERT_TRUE(WriteFileBytes(baselinePath, bare));
        ASSERT_EQ(root->Open(baselinePath.c_str(), false), 0);
        ASSERT_GT(root->Calendars->GetCount(), 0);
        ASSERT_EQ(root->Save(L"", false), 0);
        baseline = ReadFileBytes(baselinePath);
        legacy = LegacyText(root);
    }

    // The project that was open, to the byte: saved in place, it writes what it wrote first.
    bool Unchanged()
    {
        wchar_t open[kPathChars];
        return std::wstring(root->GetPath(open)) == baselinePath && !root->IsModified() &&
            root->Save(L"", false) == 0 && ReadFileBytes(baselinePath) == baseline;
    }

    // Opens one damaged file: every heap stays whole; a refusal keeps the project that was open,
    // an acceptance is undone by opening that one again.
    int Try(const Bytes& mutant, const std::string& what)
    {
        SCOPED_TRACE(what);
        ++opens;
        const std::wstring path = Path(L"mutant.wqv");
        EXPECT_TRUE(WriteFileBytes(path, mutant));
        const int status = root->Open(path.c_str(), false);
        EXPECT_EQ(heapcheck::FirstDamagedHeap(), nullptr);
        if (status == 0 || status == kErrReadOnly) {
            ++loaded;
            EXPECT_EQ(root->Open(baselinePath.c_str(), false), 0);
        } else {
            EXPECT_TRUE(IsRefusal(status)) << "status " << status;
            EXPECT_TRUE(Unchanged());
        }
        return status;
    }

    // `text` in the given form: 0 bare, 1 zipped, 2 the older format.
    int TryText(const std::wstring& text, int form, const std::string& what)
    {
        static const char* const kForms[] = {"bare ", "zipped ", "older format "};
        const Bytes file = form == 2 ? Ansi(text) : Utf16File(text);
        return Try(form == 1 ? StoredZip(file) : file, kForms[form] + what);
    }

    Bytes bare;
    Bytes zipped;
    Bytes baseline;
    std::wstring legacy;
    std::wstring baselinePath;
    int opens = 0;
    int loaded = 0;
};

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST_F(FileFuzzTest, Open_anInvalidCalendarAfterResourcesThatNameCalendars_keepsTheHeapAndTheProject)
{
    // The sample with a calendar that fails its check after the resources that name calendars:
    // their queued links outlived the rollback of the load, and the end of the calendars wrote
    // through them into the freed resources.
    std::wstring text = Utf16Text(bare);
    const std::wstring rule = L"<HolidayRule>0</HolidayRule>";
    const size_t at = text.find(rule);
    ASSERT_NE(at, std::wstring::npos);
    ASSERT_LT(text.find(L"<CalendarID>1</CalendarID>"), at);
    text.replace(at, rule.size(), L"<HolidayRule>3</HolidayRule>");
    for (int form : {0, 1}) {
        EXPECT_EQ(TryText(text, form, "holiday rule 3"), kErrInvalid);
        if (HasFailure())
            return;
    }
}

TEST_F(FileFuzzTest, OpenLegacy_holidaysWithoutAnIdLikeOnesOfTheOpenProject_loadAndKeepTheHeap)
{
    // Found by the run below: a holiday row without an ID replaced the open project's holiday of
    // its day (or of its name and year) as an edit would, so the load's commit removed that
    // holiday again after the open project had been dropped with it.
    const std::wstring path = Path(L"old.wqv");
    ASSERT_TRUE(WriteFileBytes(path,
        Ansi(L"[FileInfo]\r\nApp;Win-Quorvia\r\n\r\n[Holidays]\r\n;Epiphany;20260106\r\n"
             L";Labour Day;20260430\r\n")));
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    EXPECT_EQ(heapcheck::FirstDamagedHeap(), nullptr);
    ASSERT_EQ(root->Holidays->GetCount(), 2);
    EXPECT_STREQ(root->Holidays->GetAt(0)->Name, L"Epiphany");
    EXPECT_STREQ(root->Holidays->GetAt(1)->Name, L"Labour Day");
    EXPECT_NE(root->Holidays->GetAt(0)->ID, root->Holidays->GetAt(1)->ID);
}

TEST_F(FileFuzzTest, DamagedFiles_keepTheHeapAndTheOpenProject)
{
    Random r(20240117u);
    const std::wstring text = Utf16Text(bare);
    const Bytes legacyFile = Ansi(legacy);
    const auto stop = [this] { return HasFailure(); };
    // Undamaged, each form loads: what the damage below makes of it is all a refusal can be for.
    for (int form = 0; form < 3; ++form)
        ASSERT_EQ(TryText(form == 2 ? legacy : text, form, "as made"), 0);

    // Every value in turn, with the kinds of damage in turn: the document's bare, every fourth
    // one zipped as well (with another kind), the older format's.
    const std::vector<Slot> values = XmlSlots(text);
    const std::vector<Slot> fields = LegacySlots(legacy);
    ASSERT_GT(values.size(), 500u);
    ASSERT_GT(fields.size(), 200u);
    for (int form = 0; form < 3 && !stop(); ++form) {
        const std::wstring& base = form == 2 ? legacy : text;
        const std::vector<Slot>& slots = form == 2 ? fields : values;
        for (size_t i = 0; i < slots.size() && !stop(); i += form == 1 ? 4 : 1) {
            const Damage d = static_cast<Damage>((i + 3 * static_cast<size_t>(form)) % kDamages);
            TryText(DamageValue(base, slots, i, d, r), form,
                "value " + std::to_string(i) + " (" + Narrow(slots[i].key) + ") " + kDamageNames[d]);
        }
    }

    // The document's sections in every order (bare and zipped by turns, every other one with a
    // damaged value), the older format's with its last in place; each section twice, and missing.
    const Parts sections = SplitParts(text, L"<Data>\r\n", L"\t</Data>", L"\t\t<");
    const Parts legacySections = SplitParts(legacy, L"\r\n\r\n", L"", L"[");
    ASSERT_EQ(sections.parts.size(), 5u);
    ASSERT_EQ(legacySections.parts.size(), 5u);
    std::vector<size_t> order = {0, 1, 2, 3, 4};
    for (int n = 0; !stop(); ++n) {
        std::string what = "order";
        for (size_t i : order)
            what += ' ' + std::to_string(i);
        std::wstring reordered = sections.Join(order);
        if (n % 2 == 1) {
            const size_t i = r.Below(values.size());
            const Damage d = static_cast<Damage>(r.Below(kDamages));
            reordered = DamageValue(reordered, XmlSlots(reordered), i, d, r);
            what += " value " + std::to_string(i) + ' ' + kDamageNames[d];
        }
        TryText(reordered, n / 2 % 2, what);
        if (order[4] == 4)
            TryText(legacySections.Join(order), 2, what);
        if (!std::next_permutation(order.begin(), order.end()))
            break;
    }
    for (size_t s = 0; s < 5 && !stop(); ++s) {
        std::vector<size_t> twice = {0, 1, 2, 3, 4};
        twice.insert(twice.begin() + static_cast<long>(s) + 1, s);
        std::vector<size_t> without = {0, 1, 2, 3, 4};
        without.erase(without.begin() + static_cast<long>(s));
        for (int form = 0; form < 3; ++form) {
            const Parts& p = form == 2 ? legacySections : sections;
            TryText(p.Join(twice), form, "section " + std::to_string(s) + " twice");
            TryText(p.Join(without), form, "section " + std::to_string(s) + " missing");
        }
    }

    // Bytes of every form.
    for (int i = 0; i < 25 && !stop(); ++i) {
        Try(FlipBits(bare, r), "bare flip " + std::to_string(i));
        Try(FlipBits(zipped, r), "zipped flip " + std::to_string(i));
        Try(FlipBits(legacyFile, r), "older format flip " + std::to_string(i));
        Try(Truncate(bare, r), "bare cut " + std::to_string(i));
        Try(Truncate(zipped, r), "zipped cut " + std::to_string(i));
        Try(Truncate(legacyFile, r), "older format cut " + std::to_string(i));
        Try(Splice(bare, r), "bare splice " + std::to_string(i));
        Try(Splice(zipped, r), "zipped splice " + std::to_string(i));
        Try(LyingZip(zipped, r), "zipped sizes " + std::to_string(i));
        if (i % 6 == 0)
            Try(Bomb(bare, r), "nesting bomb " + std::to_string(i));
    }
    std::printf("%d damaged files opened, %d of them loaded\n", opens, loaded);
    EXPECT_GT(loaded, 0);
    EXPECT_GT(opens - loaded, 0);
}

} // namespace
