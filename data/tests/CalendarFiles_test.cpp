// Calendars, their exceptions and holidays in project files, through QV2D.dll on real files:
// round trips (bare and zipped), the text form of range lists, damaged elements, and holidays
// of the older sectioned text format.
#include "FileTestEnv.h"

#include <random>
#include <string>

using namespace wqv2_data;
using namespace qv2dtest;

namespace {

// TDate::FromYMD takes month, year, day in that order; the saved text "<Date>20240902</Date>"
// checked below confirms the reading.
const TDate kMonday = TDate::FromYMD(9, 2024, 2); // 2 September 2024

// Each test builds its project on the fixture's root, saves it to a file under Path() and opens it
// again on the same root, so a failed open must leave the project that was open in place.
class CalendarFilesTest : public FileTest {
protected:
    // Two calendars (one with exceptions, one without), three holidays, a resource using the
    // second calendar.
    void BuildProject()
    {
        ASSERT_EQ(Begin(), 0);
        CCalendar* office = root->Calendars->CreateNew();
        office->SetName(L"Office & <Shop>");
        // Start and end pairs in minutes after midnight: 480-720 and 780-1020 are 08:00-12:00 and
        // 13:00-17:00, saved as "08:00-12:00;13:00-17:00" for each of lists 0 to 4.
        const int day[] = {480, 720, 780, 1020};
        for (unsigned list = 0; list < 5; ++list)
            office->SetWorkingTimes(list, day, 2);
        // An end of 0 after a start of 1200 is saved as "20:00-00:00", and the two touching ranges
        // are kept apart rather than merged.
        const int saturday[] = {0, 60, 60, 120, 1200, 0}; // touching, and up to 24:00
        office->SetWorkingTimes(5, saturday, 3);
        // List 6 gets no ranges at all; a count of 0 is an empty list, unlike a missing element.
        office->SetWorkingTimes(6, nullptr, 0);
        const int holiday[] = {600, 660};
        // List 7 is the last one saved; the test of the text form expects no WeekdayWorkingTimes8
        // element.
        office->SetWorkingTimes(7, holiday, 1);
        // A rule of 0 is saved as "<HolidayRule>0</HolidayRule>"; the damaged-element test shows
        // that 3 is refused as invalid.
        office->HolidayRule = 0;
        office->Position = 4;
        ASSERT_EQ(root->Calendars->Add(office), 0);
        // The second calendar gets no working times and no exceptions, so its saved Exceptions
        // element has no children.
        CCalendar* always = root->Calendars->CreateNew();
        always->SetName(L"Always");
        always->HolidayRule = 1;
        ASSERT_EQ(root->Calendars->Add(always), 0);

        // 1439-0 runs from 23:59 to the end of the day, saved as "23:59-00:00".
        const int shortDay[] = {480, 600, 1439, 0};
        CCalendarException* e1 = office->Exceptions->CreateNew();
        e1->Date = kMonday;
        e1->SetWorkingTimes(shortDay, 2);
        ASSERT_EQ(office->Exceptions->Add(e1), 0);
        // The second exception has no working times; it lies 30 days after the first, inside the
        // window that the round-trip test counts.
        CCalendarException* e2 = office->Exceptions->CreateNew();
        e2->Date = kMonday + 30;
        ASSERT_EQ(office->Exceptions->Add(e2), 0);

        const wchar_t* names[] = {L"New Year", L"Labour Day", L"Christmas"};
        const TDate dates[] = {TDate::FromYMD(1, 2024, 1), TDate::FromYMD(5, 2024, 1), TDate::FromYMD(12, 2024, 25)};
        for (int i = 0; i < 3; ++i) {
            CHoliday* h = root->Holidays->CreateNew();
            h->SetName(names[i]);
            h->Date = dates[i];
            ASSERT_EQ(root->Holidays->Add(h), 0);
        }
        CResource* r = root->Resources->CreateNew();
        r->SetName(L"R");
        // The resource points at the second calendar, so a load must link it to the object at
        // index 1, not merely to any calendar.
        r->Calendar = always;
        ASSERT_EQ(root->Resources->Add(r), 0);
        ASSERT_EQ(Commit(), 0);
    }
    std::wstring SavedText(const std::wstring& path) { return Utf16Text(ReadFileBytes(path)); }
    // The saved project with one stretch of its text replaced, written as a new file.
    std::wstring Damaged(const std::wstring& text, const std::wstring& from, const std::wstring& to, const std::wstring& name)
    {
        // EXPECT rather than ASSERT, so a missing stretch is reported and the file is still
        // written, unchanged, under the new name.
        std::wstring changed = text;
        const size_t at = changed.find(from);
        EXPECT_NE(at, std::wstring::npos) << "not in the document: " << std::string(from.begin(), from.end());
        if (at != std::wstring::npos)
            changed.replace(at, from.size(), to);
        const std::wstring path = Path(name);
        WriteFileBytes(path, Utf16File(changed));
        return path;
    }
};

TEST_F(CalendarFilesTest, Save_andOpen_giveTheSameCalendarsExceptionsAndHolidays)
{
    BuildProject();
    const std::wstring expected = DumpCalendars(root);
    CCalendar* office = root->Calendars->GetAt(0);
    // The window runs from 10 days before kMonday to 40 days after it, so it covers both
    // exceptions (kMonday and kMonday + 30) as well as ordinary weeks.
    const int minutes = office->WorkingMinutes(kMonday - 10, 0, kMonday + 40, 0);
    // Bare first, then zipped, on the same root; Close(0) in between empties it, so whatever
    // matches afterwards came from the file.
    for (bool zipped : {false, true}) {
        SCOPED_TRACE(zipped ? "zipped" : "bare");
        const std::wstring path = Path(zipped ? L"calendars.zip.wqv" : L"calendars.wqv");
        ASSERT_EQ(root->Save(path.c_str(), zipped), 0);
        root->Close(0);
        EXPECT_EQ(root->Calendars->GetCount(), 0);
        ASSERT_EQ(root->Open(path.c_str(), false), 0);
        EXPECT_EQ(DumpCalendars(root), expected);
        EXPECT_EQ(root->Calendars->GetAt(0)->WorkingMinutes(kMonday - 10, 0, kMonday + 40, 0), minutes);
        // Pointer equality: the loaded resource links to the loaded second calendar itself.
        EXPECT_EQ(root->Resources->GetAt(0)->Calendar, root->Calendars->GetAt(1));
    }
}

TEST_F(CalendarFilesTest, Save_writesRangeListsAsText)
{
    BuildProject();
    const std::wstring path = Path(L"p.wqv");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    const std::wstring text = SavedText(path);
    EXPECT_NE(text.find(L"<WeekdayWorkingTimes0>08:00-12:00;13:00-17:00</WeekdayWorkingTimes0>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<WeekdayWorkingTimes5>00:00-01:00;01:00-02:00;20:00-00:00</WeekdayWorkingTimes5>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<WeekdayWorkingTimes7>10:00-11:00</WeekdayWorkingTimes7>"), std::wstring::npos);
    // The first exception's ranges; an end of 0 again reads back as 00:00.
    EXPECT_NE(text.find(L"<WorkingTimes>08:00-10:00;23:59-00:00</WorkingTimes>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<Date>20240902</Date>"), std::wstring::npos);
    // The name's ampersand and angle brackets are escaped in the saved text.
    EXPECT_NE(text.find(L"<Name>Office &amp; &lt;Shop&gt;</Name>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<HolidayRule>0</HolidayRule>"), std::wstring::npos);
    EXPECT_EQ(text.find(L"<WeekdayWorkingTimes8>"), std::wstring::npos);
}

TEST_F(CalendarFilesTest, Open_rangeListTexts)
{
    BuildProject();
    const std::wstring path = Path(L"p.wqv");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    const std::wstring text = SavedText(path);
    // List 3 is a Thursday, since the minutes checked below are taken from kMonday + 3 to kMonday
    // + 4.
    const std::wstring thursday = L"<WeekdayWorkingTimes3>08:00-12:00;13:00-17:00</WeekdayWorkingTimes3>";

    // The empty text is an empty list; a missing list element keeps the whole day; "24:00"
    // reads as the end of the day and spaces around the digits do no harm.
    ASSERT_EQ(root->Open(Damaged(text, thursday, L"<WeekdayWorkingTimes3></WeekdayWorkingTimes3>", L"empty.wqv").c_str(), false), 0);
    EXPECT_EQ(root->Calendars->GetAt(0)->WeekdayWorkingTimeCounts[3], 0);
    // Removing the element leaves one range of 0 to 0, which stands for the whole day.
    ASSERT_EQ(root->Open(Damaged(text, thursday, L"", L"missing.wqv").c_str(), false), 0);
    CCalendar* c = root->Calendars->GetAt(0);
    ASSERT_EQ(c->WeekdayWorkingTimeCounts[3], 1);
    EXPECT_EQ(c->WeekdayWorkingTimes[3][0], 0);
    EXPECT_EQ(c->WeekdayWorkingTimes[3][1], 0);
    ASSERT_EQ(root->Open(Damaged(text, thursday, L"<WeekdayWorkingTimes3>22:00-24:00</WeekdayWorkingTimes3>", L"late.wqv").c_str(), false), 0);
    c = root->Calendars->GetAt(0);
    ASSERT_EQ(c->WeekdayWorkingTimeCounts[3], 1);
    EXPECT_EQ(c->WeekdayWorkingTimes[3][1], 0);
    // From Thursday 00:00 to Friday 00:00, only 22:00 to 24:00 counts: 120 minutes. That day has
    // no exception.
    EXPECT_EQ(c->WorkingMinutes(kMonday + 3, 0, kMonday + 4, 0), 120);
}

TEST_F(CalendarFilesTest, Open_damagedElementsFailTheLoadAndKeepTheProject)
{
    BuildProject();
    const std::wstring path = Path(L"p.wqv");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    const std::wstring text = SavedText(path);
    const std::wstring expected = DumpCalendars(root);
    // Each case replaces one stretch of the saved text. Text missing where a value is required, or
    // not in a readable form, gives kErrFormat; readable values that break a rule, such as
    // overlapping ranges or holiday rule 3, give kErrInvalid. The holiday-id case includes the
    // following name so that only Labour Day's ID 2 is hit.
    struct Case {
        const wchar_t* name;
        std::wstring from;
        std::wstring to;
        int status;
    } cases[] = {
        {L"no-dash.wqv", L"<WeekdayWorkingTimes3>08:00-12:00;13:00-17:00<", L"<WeekdayWorkingTimes3>08:00<", kErrFormat},
        {L"trailing.wqv", L"<WeekdayWorkingTimes3>08:00-12:00;13:00-17:00<", L"<WeekdayWorkingTimes3>08:00-12:00;<", kErrFormat},
        {L"exception-times.wqv", L"<WorkingTimes>08:00-10:00;23:59-00:00<", L"<WorkingTimes>0800<", kErrFormat},
        {L"exception-date.wqv", L"<Date>20240902</Date>", L"", kErrFormat},
        {L"holiday-date.wqv", L"<Date>20240101</Date>", L"", kErrFormat},
        {L"holiday-name.wqv", L"<Name>Labour Day</Name>", L"", kErrFormat},
        {L"holiday-id.wqv", L"<ID>2</ID>\r\n\t\t\t\t<Name>Labour Day", L"<ID>two</ID>\r\n\t\t\t\t<Name>Labour Day", kErrFormat},
        {L"calendar-name.wqv", L"<Name>Always</Name>", L"", kErrFormat},
        {L"overlap.wqv", L"08:00-12:00;13:00-17:00<", L"08:00-13:30;13:00-17:00<", kErrInvalid},
        {L"rule.wqv", L"<HolidayRule>0</HolidayRule>", L"<HolidayRule>3</HolidayRule>", kErrInvalid},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.from.begin(), k.from.end()));
        // Every case opens on the root that still holds the built project, and the calendar dump
        // must be the same after each refusal.
        EXPECT_EQ(root->Open(Damaged(text, k.from, k.to, k.name).c_str(), false), k.status);
        EXPECT_EQ(DumpCalendars(root), expected);
    }
}

TEST_F(CalendarFilesTest, Save_calendarWithoutExceptionsHasAnEmptyExceptionsElement)
{
    BuildProject();
    const std::wstring path = Path(L"p.wqv");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    const std::wstring text = SavedText(path);
    const size_t always = text.find(L"<Name>Always</Name>");
    ASSERT_NE(always, std::wstring::npos);
    // No '>' in the search string, so it matches both "<Exceptions>" and "<Exceptions/>".
    const size_t exceptions = text.find(L"<Exceptions", always);
    ASSERT_NE(exceptions, std::wstring::npos);
    // The search runs from that element to the end of the text, so any later "<Exception>" would
    // also fail it.
    EXPECT_EQ(text.find(L"<Exception>", exceptions), std::wstring::npos);
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    EXPECT_EQ(root->Calendars->GetAt(1)->Exceptions->GetCount(), 0);
    EXPECT_EQ(root->Calendars->GetAt(0)->Exceptions->GetCount(), 2);
}

TEST_F(CalendarFilesTest, Open_damagedCalendarTextNeverCostsTheProject)
{
    // Characters of the calendar and holiday elements replaced, cut out or doubled, with a
    // fixed seed: every file either loads or is refused and leaves the open project as it was.
    BuildProject();
    const std::wstring path = Path(L"p.wqv");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    const std::wstring text = SavedText(path);
    // Even rounds damage the text from <Holidays> up to <Calendars>, odd rounds the calendars up
    // to </Calendars>.
    const size_t holidays = text.find(L"<Holidays>");
    const size_t calendars = text.find(L"<Calendars>");
    const size_t end = text.find(L"</Calendars>");
    ASSERT_TRUE(holidays != std::wstring::npos && calendars != std::wstring::npos && end != std::wstring::npos);
    const std::wstring expected = DumpCalendars(root);
    const std::wstring alphabet = L"0123456789:;-<>/ \"aZ";
    // The fixed seed makes all 300 files the same on every run.
    std::mt19937 rng(99u);
    int loaded = 0;
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        std::wstring damaged = text;
        const size_t from = i % 2 == 0 ? holidays : calendars;
        const size_t to = i % 2 == 0 ? calendars : end;
        // At least one change is made; the bound is drawn again from rng at each test of the loop.
        for (int k = 0; k < 1 + static_cast<int>(rng() % 4); ++k) {
            const size_t at = from + rng() % (to - from);
            switch (rng() % 3) {
            // Each change is one of three: a character from the alphabet above replaces one, 1 to
            // 12 characters are cut out, or a copy of a 1 to 12 character stretch is inserted in
            // front of itself.
            case 0: damaged[at] = alphabet[rng() % alphabet.size()]; break;
            case 1: damaged.erase(at, 1 + rng() % 12); break;
            default: damaged.insert(at, damaged.substr(at, 1 + rng() % 12)); break;
            }
        }
        const std::wstring file = Path(L"d" + std::to_wstring(i) + L".wqv");
        ASSERT_TRUE(WriteFileBytes(file, Utf16File(damaged)));
        const int status = root->Open(file.c_str(), false);
        if (status == 0) {
            ++loaded;
            // Whatever loaded is a valid project: open the good one again for the next round.
            ASSERT_EQ(root->Open(path.c_str(), false), 0);
        } else {
            ++refused;
            ASSERT_EQ(DumpCalendars(root), expected) << "damaged file " << i;
        }
    }
    // Both outcomes must occur, so the damage is neither always harmless nor always fatal.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(CalendarFilesTest, OpenLegacy_readsHolidayRows)
{
    // ASCII in the ANSI code page, as files of the older format are.
    const std::string legacy = "[FileInfo]\r\nApp;Win-Quorvia\r\n\r\n[Holidays]\r\n1;New Year;20240101\r\n"
                               "2;\"Labour; Day\";20240501\r\n\r\n[Resources]\r\n1;1;Anna;\r\n";
    const std::wstring path = Path(L"legacy.wqv");
    ASSERT_TRUE(WriteFileBytes(path, Bytes(legacy.begin(), legacy.end())));
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    // An info value of 1 marks the file as the older sectioned format.
    EXPECT_EQ(root->GetFileInfo(kInfoLegacy, nullptr), 1);
    ASSERT_EQ(root->Holidays->GetCount(), 2);
    EXPECT_STREQ(root->Holidays->GetAt(0)->Name, L"New Year");
    // The quotes keep the semicolon inside the name instead of splitting the field there.
    EXPECT_STREQ(root->Holidays->GetAt(1)->Name, L"Labour; Day");
    EXPECT_EQ(root->Holidays->GetAt(1)->Date, TDate::FromYMD(5, 2024, 1));
    // The ID comes from the row's first field.
    EXPECT_EQ(root->Holidays->GetAt(1)->ID, 2);
    // The older format holds no calendars.
    EXPECT_EQ(root->Calendars->GetCount(), 0);
    const std::wstring before = DumpCalendars(root);

    // A row without a date leaves the holiday without one: refused, and the load with it.
    const std::string noDate = "[FileInfo]\r\nApp;Win-Quorvia\r\n\r\n[Holidays]\r\n1;New Year;20240101\r\n3;Undated\r\n";
    const std::wstring damaged = Path(L"undated.wqv");
    ASSERT_TRUE(WriteFileBytes(damaged, Bytes(noDate.begin(), noDate.end())));
    // The refusal keeps the project loaded from the first legacy file, holidays included.
    EXPECT_EQ(root->Open(damaged.c_str(), false), kErrInvalid);
    EXPECT_EQ(DumpCalendars(root), before);
}

} // namespace
