// Settings through the host: the raw accessors, the typed readers and writers.
#include "CoreTestEnv.h"

#include "common/ReportSettings.h"

namespace {

using ReportSettingsTest = ReportTest;

TEST_F(ReportSettingsTest, GetSettingText_unknownIsEmptyAndLongValuesAreCut)
{
    EXPECT_STREQ(GetSettingText(L"Nothing"), L"");
    host::SetSetting(L"Long", std::wstring(5000, L'x'));
    // A value of 5000 characters comes back cut to 4095.
    EXPECT_EQ(std::wstring(GetSettingText(L"Long")).size(), 4095u);
    // A null key reads like an unknown one.
    EXPECT_STREQ(GetSettingText(nullptr), L"");
}

TEST_F(ReportSettingsTest, TypedReaders_defaultOnlyForEmptyText)
{
    EXPECT_EQ(GetIntSetting(L"N", 7), 7);
    host::SetSetting(L"N", L"  -12abc");
    // Leading spaces are skipped and reading stops at the first non-digit, so "  -12abc" gives
    // -12.
    EXPECT_EQ(GetIntSetting(L"N", 7), -12);
    host::SetSetting(L"N", L"x");
    // Text with no number gives 0, not the default: the default is only for empty text.
    EXPECT_EQ(GetIntSetting(L"N", 7), 0);

    EXPECT_TRUE(GetBoolSetting(L"B", true));
    // Each of these words reads as false, whatever its case.
    for (const wchar_t* no : {L"off", L"FALSE", L"No", L"n", L"0"}) {
        host::SetSetting(L"B", no);
        EXPECT_FALSE(GetBoolSetting(L"B", true)) << no;
    }
    host::SetSetting(L"B", L"00");
    // "00" is not one of the words for false, so it reads as true.
    EXPECT_TRUE(GetBoolSetting(L"B", false));

    host::SetSetting(L"C", L"255 128 0");
    // Three numbers are red, green and blue, with red in the low byte: "255 128 0" gives 0x0080FF.
    EXPECT_EQ(GetColourSetting(L"C", 1), 0x0080FFu);
    host::SetSetting(L"C", L"65280");
    // A single number is taken as the whole colour value.
    EXPECT_EQ(GetColourSetting(L"C", 1), 0x00FF00u);
    EXPECT_EQ(GetColourSetting(L"Missing", 0x123456), 0x123456u);

    host::SetSetting(L"D", L"20260301");
    // Dates are read as YYYYMMDD.
    EXPECT_EQ(GetDateSetting(L"D", TDate(1)), rtest::Day(3, 1));
    EXPECT_EQ(GetDateSetting(L"Missing", rtest::Day(1, 2)), rtest::Day(1, 2));
}

TEST_F(ReportSettingsTest, TypedWriters_decimalFlagsAndFileDates)
{
    SetIntSetting(L"I", -42);
    SetBoolSetting(L"B", true);
    SetDateSetting(L"D", rtest::Day(12, 31));
    EXPECT_EQ(host::GetSetting(L"I"), L"-42");
    EXPECT_EQ(host::GetSetting(L"B"), L"1");
    EXPECT_EQ(host::GetSetting(L"D"), L"20261231");
    // Written days come back as written, whatever their year: typed input's year rule (0500 as
    // 1500) is not for them.
    for (const TDate day : {TDate(TDate::FromYMD(1, 1, 1)), TDate(TDate::FromYMD(6, 500, 15)),
                            TDate(TDate::FromYMD(12, 9999, 31))}) {
        SetDateSetting(L"D", day);
        EXPECT_EQ(GetDateSetting(L"D", TDate(1)), day) << host::GetSetting(L"D");
    }

    std::wstring seen;
    // The lambda must capture nothing to be passed as a plain writer function, so it reaches the
    // result through a static pointer.
    static std::wstring* target = nullptr;
    target = &seen;
    SetBoolSetting([](const wchar_t* key, const wchar_t* value) { *target = std::wstring(key) + L"=" + value; }, L"K",
                   false);
    EXPECT_EQ(seen, L"K=0");
}

TEST_F(ReportSettingsTest, ReadTextSetting_keepsTheValueForAnEmptySetting)
{
    std::wstring value = L"default";
    ReadTextSetting(L"T", value);
    EXPECT_EQ(value, L"default");
    host::SetSetting(L"T", L"set");
    ReadTextSetting(L"T", value);
    EXPECT_EQ(value, L"set");
}

} // namespace
