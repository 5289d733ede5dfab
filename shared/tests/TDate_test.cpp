/*
 * Tests TDate under the DateTest fixture, whose clock reads 17 May 2026 and whose locale UseLocale
 * switches: day numbers and their inverse, the kInvalid (0) and kEmpty (1) sentinels, month and
 * year steps with clamping and range limits, ISO week numbers, formatting with pictures and small
 * buffers, and parsing of typed and fixed text. Many tests chain calls on one date, so each
 * expectation starts from the date the previous call left.
 */
#include "TDate.h"

#include "DateTestEnv.h"
#include "PictureParse.h"
#include "TTime.h"

#include <windows.h>

#include <climits>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Formats into a 100-character buffer and returns a copy, so the buffer's lifetime does not matter
// to callers.
std::wstring Fmt(TDate d, unsigned long flags, const wchar_t* picture)
{
    wchar_t buf[100];
    return d.Format(buf, 100, flags, picture);
}

struct Ymd {
    unsigned y, m, d;
};

Ymd Parts(TDate d)
{
    Ymd r{};
    d.ToYMD(r.y, r.m, r.d);
    return r;
}

using TDateTest = DateTest;

// Traced for 1 January 2000: the month is below 3, so y is 1999, and 693960 + 1 + 306 + 36159 +
// 1721119 gives 2451545.
TEST_F(TDateTest, FromYMD_knownDayNumbers)
{
    EXPECT_EQ(TDate::FromYMD(1, 2000, 1), 2451545u);
    EXPECT_EQ(TDate::FromYMD(1, 2000, 1) % 7, 5u); // Saturday
    EXPECT_EQ(TDate::FromYMD(3, 2000, 1), 2451605u);
    // FromYMD adds 1900 to years below 100, so year 1 means 1901.
    EXPECT_EQ(TDate::FromYMD(1, 1, 1), TDate::FromYMD(1, 1901, 1)); // two-digit years are 19xx
    EXPECT_EQ(TDate::FromYMD(1, 24, 1), TDate::FromYMD(1, 1924, 1));
    EXPECT_EQ(TDate::FromYMD(12, 9999, 31), TDate::kLastDay);
}

TEST_F(TDateTest, FromYMD_refusesImpossibleDates)
{
    // 1900 is divisible by 100 but not 400, so it is not leap; 2000 is divisible by 400, so it is.
    EXPECT_EQ(TDate::FromYMD(2, 1900, 29), 0u);
    EXPECT_NE(TDate::FromYMD(2, 2000, 29), 0u);
    EXPECT_EQ(TDate::FromYMD(2, 2023, 29), 0u);
    EXPECT_NE(TDate::FromYMD(2, 2024, 29), 0u);
    EXPECT_EQ(TDate::FromYMD(0, 2024, 1), 0u);
    EXPECT_EQ(TDate::FromYMD(13, 2024, 1), 0u);
    EXPECT_EQ(TDate::FromYMD(4, 2024, 31), 0u);
    EXPECT_EQ(TDate::FromYMD(4, 2024, 0), 0u);
    // Year 10000 lies past kMaxYear, so DayNumber refuses it.
    EXPECT_EQ(TDate::FromYMD(1, 10000, 1), 0u);
}

TEST_F(TDateTest, ToYMD_invertsFromYMDOverManyYears)
{
    // Day numbers must run without gaps across 1700, 1800 and 1900 (not leap) and 2000 and 2400
    // (leap), and ToYMD must return each date unchanged.
    uint32_t expected = TDate::FromYMD(1, 1600, 1);
    for (unsigned y = 1600; y <= 2400; ++y)
        for (unsigned m = 1; m <= 12; ++m)
            for (unsigned d = 1; d <= static_cast<unsigned>(TDate::DaysInMonth(y, m)); ++d) {
                const uint32_t j = TDate::FromYMD(m, y, d);
                ASSERT_EQ(j, expected) << y << "-" << m << "-" << d;
                const Ymd p = Parts(TDate(j));
                ASSERT_EQ(p.y, y);
                ASSERT_EQ(p.m, m);
                ASSERT_EQ(p.d, d);
                ++expected;
            }
}

// Both sentinels lie below kFirstDay, so ToYMD gives zeros and every step leaves them as they are.
TEST_F(TDateTest, Sentinels_havePartsZeroAndSurviveArithmetic)
{
    for (uint32_t s : {TDate::kInvalid, TDate::kEmpty}) {
        TDate d(s);
        EXPECT_EQ(d.GetDay(), 0u);
        EXPECT_EQ(d.GetMonth(), 0u);
        EXPECT_EQ(d.GetYear(), 0u);
        EXPECT_EQ(d.AddMonths(3), s);
        EXPECT_EQ(d.SubMonths(3), s);
        EXPECT_EQ(d.AddYears(1), s);
        EXPECT_EQ(d.SubYears(1), s);
        d += 10;
        EXPECT_EQ(static_cast<uint32_t>(d), s);
        d -= 10;
        EXPECT_EQ(static_cast<uint32_t>(d), s);
        EXPECT_EQ(d.GetWeekOfYear(), 0);
    }
    // Only 1 is the empty date; 0 is invalid, not empty.
    EXPECT_TRUE(TDate(1).IsEmpty());
    EXPECT_FALSE(TDate(0).IsEmpty());
}

TEST_F(TDateTest, DaysInMonth_andLastDay)
{
    EXPECT_EQ(TDate::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(TDate::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(TDate::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(TDate::DaysInMonth(2024, 0), 0);
    EXPECT_EQ(TDate::DaysInMonth(2024, 13), 0);
    EXPECT_EQ(static_cast<uint32_t>(TDate::LastDayOfMonth(2024, 2)), TDate::FromYMD(2, 2024, 29));
    EXPECT_EQ(static_cast<uint32_t>(TDate::LastDayOfMonth(2024, 13)), 0u);
    TDate d(TDate::FromYMD(4, 2023, 3));
    d.SetLastDayOfMonth();
    EXPECT_EQ(static_cast<uint32_t>(d), TDate::FromYMD(4, 2023, 30));
    EXPECT_EQ(d.GetDaysInMonth(), 30);
}

TEST_F(TDateTest, Today_usesTheClock)
{
    // The default constructor calls Today, which reads the fixture's clock.
    TDate d;
    EXPECT_EQ(static_cast<uint32_t>(d), TDate::FromYMD(5, 2026, 17));
}

TEST_F(TDateTest, AddMonths_clampsTheDay)
{
    // SetYMD clamps 31 to DaysInMonth(2024, 2), which is 29.
    TDate d(TDate::FromYMD(1, 2024, 31));
    EXPECT_EQ(d.AddMonths(1), TDate::FromYMD(2, 2024, 29));
    d = TDate::FromYMD(1, 2023, 31);
    EXPECT_EQ(d.AddMonths(1), TDate::FromYMD(2, 2023, 28));
    d = TDate::FromYMD(11, 2023, 15);
    EXPECT_EQ(d.AddMonths(2), TDate::FromYMD(1, 2024, 15));
    d = TDate::FromYMD(12, 2023, 15);
    EXPECT_EQ(d.AddMonths(12), TDate::FromYMD(12, 2024, 15));
    // From 15 December 2024, 12 + 13 = 25: the year grows by (25 - 13) / 12 + 1 = 2 and the month
    // becomes 12 % 12 + 1 = 1.
    EXPECT_EQ(d.AddMonths(13), TDate::FromYMD(1, 2026, 15));
    EXPECT_EQ(d.AddMonths(0), TDate::FromYMD(1, 2026, 15));
    // -25 goes to SubMonths(25): 1 - 25 = -24, so the year moves by -24 / 12 - 1 = -3 to 2023 and
    // the month becomes 0 + 12 = 12.
    EXPECT_EQ(d.AddMonths(-25), TDate::FromYMD(12, 2023, 15));
}

TEST_F(TDateTest, SubMonths_clampsAndCrossesYears)
{
    TDate d(TDate::FromYMD(3, 2024, 31));
    EXPECT_EQ(d.SubMonths(1), TDate::FromYMD(2, 2024, 29));
    d = TDate::FromYMD(3, 2023, 31);
    EXPECT_EQ(d.SubMonths(1), TDate::FromYMD(2, 2023, 28));
    d = TDate::FromYMD(1, 2024, 10);
    EXPECT_EQ(d.SubMonths(1), TDate::FromYMD(12, 2023, 10));
    d = TDate::FromYMD(1, 2024, 10);
    EXPECT_EQ(d.SubMonths(12), TDate::FromYMD(1, 2023, 10));
    d = TDate::FromYMD(1, 2024, 10);
    // 1 - 13 = -12 moves the year by -2 to 2022 and gives month 12; the next line's -2 then goes
    // to AddMonths(2), giving February 2023.
    EXPECT_EQ(d.SubMonths(13), TDate::FromYMD(12, 2022, 10));
    EXPECT_EQ(d.SubMonths(-2), TDate::FromYMD(2, 2023, 10));
}

TEST_F(TDateTest, MonthAndYearSteps_outsideTheYearRangeGiveInvalid)
{
    TDate d(TDate::FromYMD(12, 9999, 1));
    // The step lands in year 10000, which SetYMD turns into kInvalid.
    EXPECT_EQ(d.AddMonths(1), 0u);
    d = TDate::FromYMD(6, 2024, 1);
    // The month sum is taken in long long, so INT_MAX does not overflow; the year it gives is past
    // kMaxYear.
    EXPECT_EQ(d.AddMonths(INT_MAX), 0u);
    d = TDate::FromYMD(6, 2024, 1);
    EXPECT_EQ(d.SubMonths(INT_MAX), 0u);
    d = TDate::FromYMD(6, 2024, 1);
    EXPECT_EQ(d.AddYears(INT_MIN), 0u);
    d = TDate::FromYMD(6, 2024, 1);
    // INT_MIN cannot be negated into SubMonths, so AddMonths returns kInvalid at once.
    EXPECT_EQ(d.AddMonths(INT_MIN), 0u);
    d = TDate::kFirstDay;
    // kFirstDay is 1 January of year 1; one month back reaches year 0, which SubMonths refuses.
    EXPECT_EQ(d.SubMonths(1), 0u);
}

// Years 1 to 99 are days like any other (a project may hold them): steps land on them and leave
// them as they do elsewhere.
TEST_F(TDateTest, MonthAndYearSteps_reachTheFirstCentury)
{
    // ParseFixed reads the eight digits as the year they name, without the typed-input year rules.
    const auto day = [](const wchar_t* yyyymmdd) { return static_cast<uint32_t>(TDate::ParseFixed(yyyymmdd)); };
    TDate d(day(L"01500615"));
    EXPECT_EQ(d.SubYears(100), day(L"00500615"));
    // d is 15 June 50 here: 6 - 593 = -587 moves the year by -587 / 12 - 1 = -49 to 1 and gives
    // month -587 % 12 + 12 = 1.
    EXPECT_EQ(d.SubMonths(593), day(L"00010115"));
    EXPECT_EQ(d.SubMonths(1), 0u);
    // Year 1 is not leap, so 31 + 28 = 59 days after 1 January is 1 March.
    d = TDate::kFirstDay + 59; // 1 March 1
    EXPECT_EQ(d.SubMonths(2), TDate::kFirstDay);
    EXPECT_EQ(d.AddMonths(5), day(L"00010601"));
    // SetYMD, unlike FromYMD, keeps years below 100, so 98 years on is year 99, not 1999.
    EXPECT_EQ(d.AddYears(98), day(L"00990601"));
    EXPECT_EQ(d.AddYears(1), day(L"01000601"));
}

TEST_F(TDateTest, Years_leapDayBecomes28February)
{
    // A year step from 29 February lands in a common year, where SetYMD clamps the day to 28.
    TDate d(TDate::FromYMD(2, 2024, 29));
    EXPECT_EQ(d.AddYears(1), TDate::FromYMD(2, 2025, 28));
    d = TDate::FromYMD(2, 2024, 29);
    EXPECT_EQ(d.SubYears(4), TDate::FromYMD(2, 2020, 29));
    d = TDate::FromYMD(2, 2024, 29);
    EXPECT_EQ(d.SubYears(-1), TDate::FromYMD(2, 2025, 28));
}

TEST_F(TDateTest, DayStep_keepsSentinelsAndRange)
{
    TDate d(TDate::FromYMD(12, 2024, 31));
    d += 1;
    EXPECT_EQ(static_cast<uint32_t>(d), TDate::FromYMD(1, 2025, 1));
    ++d;
    --d;
    d -= 1;
    EXPECT_EQ(static_cast<uint32_t>(d), TDate::FromYMD(12, 2024, 31));
    // One step back from 2 reaches 1, the empty sentinel, which Step turns into kInvalid instead.
    d = TDate(2);
    d -= 1;
    EXPECT_EQ(static_cast<uint32_t>(d), 0u);
}

TEST_F(TDateTest, WeekOfYear_isoAtYearEnds)
{
    // ISO weeks begin on Monday and week 1 holds the year's first Thursday, so a Friday 1 January
    // still belongs to the previous year's week 53.
    EXPECT_EQ(TDate(TDate::FromYMD(1, 2021, 1)).GetWeekOfYear(), 53); // Friday
    EXPECT_EQ(TDate(TDate::FromYMD(12, 2020, 31)).GetWeekOfYear(), 53);
    EXPECT_EQ(TDate(TDate::FromYMD(1, 2021, 4)).GetWeekOfYear(), 1);
    EXPECT_EQ(TDate(TDate::FromYMD(12, 2024, 30)).GetWeekOfYear(), 1); // Monday of 2025's week 1
    EXPECT_EQ(TDate(TDate::FromYMD(12, 2024, 29)).GetWeekOfYear(), 52);
    EXPECT_EQ(TDate(TDate::FromYMD(1, 2023, 1)).GetWeekOfYear(), 52); // Sunday
    EXPECT_EQ(TDate(TDate::FromYMD(1, 2023, 2)).GetWeekOfYear(), 1);
    EXPECT_EQ(TDate(TDate::FromYMD(12, 2026, 31)).GetWeekOfYear(), 53);
    EXPECT_EQ(TDate(TDate::FromYMD(1, 2026, 1)).GetWeekOfYear(), 1);
}

TEST_F(TDateTest, Format_sentinelsAndFilePicture)
{
    // The empty date formats as nothing and the invalid one as "invalid", whatever the picture.
    EXPECT_EQ(Fmt(TDate(1), 0, L"yyyyMMdd"), L"");
    EXPECT_EQ(Fmt(TDate(0), 0, L"yyyyMMdd"), L"invalid");
    EXPECT_EQ(Fmt(TDate(TDate::FromYMD(1, 2024, 31)), 0, L"yyyyMMdd"), L"20240131");
    EXPECT_EQ(Fmt(TDate(TDate::FromYMD(3, 1066, 5)), 0, L"yyyyMMdd"), L"10660305");
    // With flags 0 the "yyyyMMdd" picture is written by swprintf, not by the locale, so German
    // settings change nothing.
    UseLocale(kGerman);
    EXPECT_EQ(Fmt(TDate(TDate::FromYMD(1, 2024, 31)), 0, L"yyyyMMdd"), L"20240131");
}

TEST_F(TDateTest, Format_localeTextsAndWeekday)
{
    const TDate d(TDate::FromYMD(1, 2024, 31)); // a Wednesday
    EXPECT_EQ(Fmt(d, 0, L"dd.MM.yyyy"), L"31.01.2024");
    EXPECT_EQ(Fmt(d, 0, L"ddd"), L"Wed");
    // Flag value 1 is DATE_SHORTDATE; with no picture the locale's short form is used.
    EXPECT_EQ(Fmt(d, 1 /*DATE_SHORTDATE*/, nullptr), L"1/31/2024");
    UseLocale(kGerman);
    // German short dates may or may not pad the month, so only the day and year ends are checked.
    const std::wstring german = Fmt(d, 1, nullptr); // "31.01.2024" or "31.1.2024", by locale data
    EXPECT_EQ(german.substr(0, 3), L"31.");
    EXPECT_EQ(german.substr(german.size() - 5), L".2024");
}

TEST_F(TDateTest, Format_cutsToTheBufferAndIgnoresNullBuffers)
{
    wchar_t small[5];
    // CopyText keeps at most size - 1 characters: 4 of "20240131", and 2 of "invalid" below.
    TDate(TDate::FromYMD(1, 2024, 31)).Format(small, 5, 0, L"yyyyMMdd");
    EXPECT_STREQ(small, L"2024");
    wchar_t tiny[3];
    TDate(0).Format(tiny, 3, 0, nullptr);
    EXPECT_STREQ(tiny, L"in");
    EXPECT_EQ(TDate(0).Format(nullptr, 10, 0, nullptr), nullptr);
}

// The system's locale calls overrun their stack on a picture of a few hundred characters (the
// `DateFormat` and `TimeFormat` settings may hold any text): a picture longer than a locale's own
// neither writes nor reads a date or time; the locale's own stands in, as for no picture.
TEST_F(TDateTest, Pictures_longerThanALocalesOwnAreNotUsed)
{
    const TDate d(TDate::FromYMD(1, 2024, 31));
    // 10 picture characters, two quotes and 68 letters make 80, the longest picture still used; 81
    // falls back to the short date.
    const std::wstring quoted80 = L"dd.MM.yyyy'" + std::wstring(68, L'x') + L"'";
    ASSERT_EQ(quoted80.size(), 80u);
    EXPECT_EQ(Fmt(d, 0, quoted80.c_str()), L"31.01.2024" + std::wstring(68, L'x'));
    const std::wstring quoted81 = L"dd.MM.yyyy'" + std::wstring(69, L'x') + L"'";
    EXPECT_EQ(Fmt(d, 0, quoted81.c_str()), L"1/31/2024");
    wchar_t time[200];
    for (size_t length : {size_t{300}, size_t{10000}, size_t{1000000}}) {
        const std::wstring letters(length, L'A');
        EXPECT_EQ(Fmt(d, 0, letters.c_str()), L"1/31/2024") << length;
        EXPECT_STREQ(TTime(13 * 60 + 5).Format(0, time, letters.c_str(), 200), L"1:05 PM") << length;
    }
    const std::wstring letters(300, L'A');
    // The end of the day as without a picture: midnight under a 12-hour clock, else "24:00".
    TTime endOfDay(0);
    // 1440 minutes is 24 × 60, the end of the day.
    endOfDay.minutes = 1440;
    EXPECT_STREQ(endOfDay.Format(0, time, letters.c_str(), 200), L"12:00 AM");
    // Typed text is read in the locale's order (month first here), not in the picture's.
    EXPECT_EQ(static_cast<uint32_t>(datetime::ParseDate(L"3.4.2025", quoted81)), TDate::FromYMD(3, 2025, 4));
    EXPECT_EQ(static_cast<uint32_t>(datetime::ParseDate(L"3.4.2025", quoted80)), TDate::FromYMD(4, 2025, 3));
    EXPECT_EQ(datetime::ParseTime(L"1:05 PM", letters).minutes, 13 * 60 + 5);

    // The German locale runs a 24-hour clock, so the same fallbacks give "13:05" and "24:00".
    UseLocale(kGerman);
    const std::wstring german = Fmt(d, 1, nullptr);
    EXPECT_EQ(Fmt(d, 0, letters.c_str()), german);
    EXPECT_STREQ(TTime(13 * 60 + 5).Format(0, time, letters.c_str(), 200), L"13:05");
    EXPECT_STREQ(endOfDay.Format(0, time, letters.c_str(), 200), L"24:00");
}

// Wine's date formatting looks past a month name for a day in steps of the name's length and can
// step over the picture's end; it then reads on until one of its steps meets a zero. A picture at
// the very end of readable memory, the bytes before it not zero, is formatted all the same.
TEST_F(TDateTest, Format_aMonthNamePictureAtTheEndOfReadableMemory)
{
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    const DWORD page = system.dwPageSize;
    // Two pages are reserved and only the first is committed, so reading one character past its
    // end faults.
    auto* pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE, PAGE_NOACCESS));
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(VirtualAlloc(pages, page, MEM_COMMIT, PAGE_READWRITE), nullptr);
    // The committed page is filled with nonzero bytes, so no zero lies before the picture.
    std::memset(pages, 0x41, page);
    const TDate d(TDate::FromYMD(5, 2026, 1));
    for (const wchar_t* picture : {L"MMMM yyyy", L"MMM yyyy", L"d MMMM yy"}) {
        const size_t units = wcslen(picture) + 1;
        // The picture's terminator is placed in the last character of the readable page.
        auto* placed = reinterpret_cast<wchar_t*>(pages + page) - units;
        wmemcpy(placed, picture, units);
        const std::wstring text = Fmt(d, 0, placed);
        EXPECT_NE(text.find(L"May"), std::wstring::npos) << ::testing::PrintToString(std::wstring(picture));
    }
    VirtualFree(pages, 0, MEM_RELEASE);
}

TEST_F(TDateTest, Parse_eightDigitsInAnyLocale)
{
    for (unsigned long lcid : {kEnglishUS, kGerman, kJapanese}) {
        UseLocale(lcid);
        // Eight digits are read before any locale data is asked for.
        EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"20240131")), TDate::FromYMD(1, 2024, 31)) << lcid;
    }
}

TEST_F(TDateTest, Parse_onePieceIsTheDayOfThisMonth)
{
    // One piece is the day of the clock's month and year; "abc" reads as day 0, which DayNumber
    // refuses.
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"5")), TDate::FromYMD(5, 2026, 5));
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"")), 1u);
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(nullptr)), 1u);
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"abc")), 0u);
}

TEST_F(TDateTest, Parse_followsTheLocaleOrder)
{
    UseLocale(kGerman);
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"31.02.2024")), 0u);
    // German order is day, month, year; a two-digit year up to 40 becomes 20xx, 41 and above 19xx.
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1.2.30")), TDate::FromYMD(2, 2030, 1));
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1.2.41")), TDate::FromYMD(2, 1941, 1));
    // With two pieces the year comes from the clock.
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"3.4")), TDate::FromYMD(4, 2026, 3));
    UseLocale(kEnglishUS);
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1/2/30")), TDate::FromYMD(1, 2030, 2));
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"3/4")), TDate::FromYMD(3, 2026, 4));
    UseLocale(kJapanese);
    // The Japanese locale puts the year first.
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"2024/1/31")), TDate::FromYMD(1, 2024, 31));
}

TEST_F(TDateTest, Parse_yearFixUps)
{
    UseLocale(kGerman);
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1.1.0")), TDate::FromYMD(1, 2000, 1));
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1.1.40")), TDate::FromYMD(1, 2040, 1));
    // Three-digit years up to 1000 get 1000 added, so 999 is 1999 and 1000 is 2000.
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1.1.999")), TDate::FromYMD(1, 1999, 1));
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1.1.1000")), TDate::FromYMD(1, 2000, 1));
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1.1.1001")), TDate::FromYMD(1, 1001, 1));
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1.1.10000")), 0u);
    // These digits pass 32 bits, so ReadNumber sets overflow and Parse returns kInvalid;
    // 4294967297 is 2^32 + 1.
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1.1.99999999999999")), 0u);
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"4294967297.1.2024")), 0u);
}

TEST_F(TDateTest, Parse_skipsEmptyPiecesAndExtraPieces)
{
    UseLocale(kGerman);
    // Empty pieces between separators are skipped, and only the first three pieces are read, so
    // "77" is dropped.
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"..1..2..2024..")), TDate::FromYMD(2, 2024, 1));
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(L"1-2/2024.77")), TDate::FromYMD(2, 2024, 1));
    // Dots alone give no pieces, so the clock's date is used unchanged.
    EXPECT_EQ(static_cast<uint32_t>(TDate::Parse(std::wstring(5000, L'.').c_str())), TDate::FromYMD(5, 2026, 17));
}

} // namespace
