// Projects made through QV2D.dll as a program makes them, in a seeded run, with every property
// set to values of every hostile class: texts (markup, control characters, paired and lone
// surrogates, long texts), days at and past the ends of years 1 and 9999, times at and past the
// ends of a day, numbers at their limits, costs that six digits do not hold, colours with bits
// above RGB, user fields, every pattern form with the other form's fields set, tasks linked to
// series, identifiers given twice. What the library refuses when it is set is left out; all it
// takes is saved bare and zipped, must open in a new data root to the same values, property by
// property, and save again to the same bytes.
#include "FileTestEnv.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

// The values of one class in a seeded order: each of the usual ones comes once before any comes
// again; now and then one past what a file holds stands in.
template <class T>
class Pool {
public:
    Pool(std::vector<T> usual, std::vector<T> past = {}) : m_usual(std::move(usual)), m_past(std::move(past)) {}

    T Next(Random& r)
    {
        if (!m_past.empty() && r.Below(8) == 0)
            return m_past[r.Below(m_past.size())];
        if (m_at == m_usual.size())
            m_at = 0;
        if (m_at == 0) {
            for (size_t i = m_usual.size(); i > 1; --i)
                std::swap(m_usual[i - 1], m_usual[r.Below(i)]);
        }
        return m_usual[m_at++];
    }

private:
    std::vector<T> m_usual;
    std::vector<T> m_past;
    size_t m_at = 0;
};

std::wstring LongText()
{
    std::wstring text;
    while (text.size() < 60000)
        text += L"&lt;<a>&amp;\r\n\t\x0001\xD83D\xDE00\xDC00\xD800 \x20AC" + std::to_wstring(text.size());
    return text;
}

class ValueRoundTripTest : public FileTest {
protected:
    ValueRoundTripTest()
        : m_texts({L"plain", L"", L" ", L"&<>\"'", L"&lt;&amp;&gt;&quot;&#65;", L"</Name><Name>x", L"<![CDATA[x]]>",
                   L"<!-- c --><?pi?>", L"\x0001\x0002\x0008\x000B\x000C\x001F\x007F", L"\t lead and trail \t",
                   L"\r\n\r\nlines\n\r", L"\r", L"\xD83D\xDE00 pair", L"\xD800", L"\xDC00x", L"\xDC00\xD800",
                   L"\xFEFF\xFFFE\xFFFF", L"\x0085\x2028\x2029", L"e\x0301 \x05D0\x05D1", L"a;b\"c;", LongText()}),
          m_days({TDate::kFirstDay, TDate::kFirstDay + 59, TDate::FromYMD(1, 100, 1) - 1, TDate::FromYMD(1, 100, 1),
                  TDate::FromYMD(2, 400, 29), TDate::FromYMD(12, 999, 31), TDate::FromYMD(1, 1000, 1),
                  TDate::FromYMD(12, 1000, 31), TDate::FromYMD(1, 1001, 1), TDate::FromYMD(2, 2000, 29),
                  TDate::FromYMD(6, 2024, 15), TDate::kLastDay},
                 {0u, TDate::kEmpty, 2u, TDate::kFirstDay - 1, TDate::kLastDay + 1, TDate::kLastDay + 1000000, 0xFFFFFFFFu}),
          m_times({0, 1, 59, 60, 719, 1438, 1439, 1440}, {-1, 1441, 2880, INT_MAX, INT_MIN}),
          m_ints({0, 1, -1, 2, 3, 7, 100, -1000000, INT_MAX, INT_MIN}),
          m_costs({0.0, -0.0, 1234567.0, 1234.5678, 1.0 / 3.0, 1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_MIN,
                   std::numeric_limits<double>::denorm_min(), 3 * std::numeric_limits<double>::denorm_min(), 0.1,
                   123456789012345678.0, -7.25, HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()}),
          m_colors({0x000000, 0xFFFFFF, 0x123456, 0xABCDEF, 0x0000FF}, {0x01000000, 0xFFFFFFFF, 0x80000000, 0x7F000001}),
          m_fieldNames({L"Order", L"<&>", L"\xD800", L" spaced ", L"a\r\nb", L"\x0001"}, {L""}),
          m_ids({0, 0, 0, 0, 1, 2, 3, 1000, INT_MAX - 1}, {INT_MAX, -1})
    {
    }

    // A fresh data root, as another program would have it.
    void NewRoot()
    {
        store.Clear();
        Qv2d().freeData();
        root = Qv2d().getData(&store);
        ASSERT_NE(root, nullptr);
    }

    // Adds an item made in a transaction of its own: true when the library keeps it. A refusal
    // must be a failed validation, which leaves nothing behind.
    template <class Set, class Item>
    bool Keep(Set* set, Item* item)
    {
        const int added = set->Add(item);
        if (added != 0) {
            EXPECT_EQ(added, kErrInvalid);
            item->MarkDeleted();
            return false;
        }
        const int committed = Commit();
        EXPECT_TRUE(committed == 0 || committed == kErrInvalid) << committed;
        return committed == 0;
    }

    const wchar_t* Text() { return m_text = m_texts.Next(r), m_text.c_str(); }
    TDate Date() { return m_days.Next(r); }
    int Time() { return m_times.Next(r); }
    int Int() { return m_ints.Next(r); }
    double Cost() { return m_costs.Next(r); }
    Color Rgb() { return m_colors.Next(r); }
    bool Flag() { return r.Below(2) != 0; }
    // Two days, the earlier first.
    void Span(TDate& first, TDate& last)
    {
        const TDate a = Date();
        const TDate b = Date();
        first = std::min<uint32_t>(a, b);
        last = std::max<uint32_t>(a, b);
    }
    // A small int from `from` to `to`, now and then one just outside.
    int Between(int from, int to)
    {
        const int value = from - 1 + static_cast<int>(r.Below(static_cast<size_t>(to - from + 3)));
        return r.Below(4) == 0 ? value : std::clamp(value, from, to);
    }
    // Steps of a pattern: mostly a few, now and then one at the limits.
    int Interval() { return r.Below(4) == 0 ? Int() : Between(1, 9); }
    // The form of a monthly or yearly pattern, with the fields of both forms set, none to its
    // default, so that a reader that takes only the chosen form's gives others back.
    void Forms(int& type, int& day, int& position, int& weekday)
    {
        type = Between(0, 1);
        day = Between(2, 31);
        position = r.Below(5) == 0 ? -1 : Between(2, 4);
        weekday = Between(0, 6);
    }
    // An ID given before Add: mostly none (the list numbers it), some fixed small ones that other
    // lists use too, one already in this list now and then.
    int Id(std::vector<int>& used)
    {
        return !used.empty() && r.Below(10) == 0 ? used[r.Below(used.size())] : m_ids.Next(r);
    }

    template <class Item>
    void UserFields(Item* item)
    {
        for (size_t n = r.Below(3); n > 0; --n) {
            const std::wstring name = m_fieldNames.Next(r);
            item->SetUserFieldValue(name.c_str(), Text());
        }
    }

    // The fields tasks and resources share.
    template <class Item>
    void Values(Item* item)
    {
        item->SetName(Text());
        item->SetNote(Text());
        item->ColorFg = Rgb();
        item->FontBold = Flag();
        item->CostsVariable = Cost();
        item->CostsFixed = Cost();
        item->CostsTimeUnit = Int();
        UserFields(item);
    }

    void TaskValues(CTask* t)
    {
        Values(t);
        t->ColorBk = Rgb();
        t->CostsCalculate = Flag();
    }

    void Settings()
    {
        CProjectSettings* s = root->ProjectSettings;
        for (int attempt = 0; attempt < 8; ++attempt) {
            ASSERT_EQ(Begin(), 0);
            ASSERT_EQ(s->MarkModified(), 0);
            Span(s->DateStart, s->DateEnd);
            s->TimeStart = Time();
            s->TimeEnd = Time();
            s->Scale[kScaleUnit] = Between(1, 6);
            s->Scale[kScaleCount] = Int();
            for (bool& visible : s->VisibleWeekdays)
                visible = Flag();
            for (Color& c : s->DayColors)
                c = Rgb();
            s->NonWorkingTime = Rgb();
            s->MonthsOdd = Rgb();
            s->MonthsEven = Rgb();
            s->FreezeResources = Int();
            s->SetCurrency(Text());
            s->TaskTextOrientation = Int();
            s->GridlinesVertical = Flag();
            for (int kind : {kUserFieldsResource, kUserFieldsTask}) {
                for (const wchar_t* name : {L"Order", L"<&>", L"\xD800", L" spaced "})
                    ASSERT_EQ(s->AddUserField(kind, name, Text()), 0);
            }
            const int committed = Commit();
            ASSERT_TRUE(committed == 0 || committed == kErrInvalid) << committed;
            if (committed == 0)
                return;
        }
    }

    // `count` new items of `set`, each made in a transaction of its own with an ID as Id gives
    // and its fields set by `fill`; those the library keeps.
    template <class Set, class Fill>
    auto Make(Set* set, int count, Fill fill)
    {
        std::vector<decltype(set->CreateNew())> kept;
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            if (Begin() != 0) {
                ADD_FAILURE() << "no transaction";
                break;
            }
            auto* item = set->CreateNew();
            item->ID = Id(ids);
            fill(item);
            if (Keep(set, item)) {
                ids.push_back(item->ID);
                kept.push_back(item);
            }
        }
        return kept;
    }

    void Calendars()
    {
        static const int kLists[][4] = {{480, 720, 780, 1020}, {0, 0, 0, 0}, {0, 1439, 0, 0}, {1, 2, 1438, 0}, {600, 500, 0, 0}};
        calendars = Make(root->Calendars, 3, [&](CCalendar* c) {
            c->Position = Int();
            c->SetName(Text());
            c->HolidayRule = Between(0, 2);
            for (unsigned list = 0; list < 8; ++list) {
                const int* pairs = kLists[r.Below(std::size(kLists))];
                c->SetWorkingTimes(list, pairs, pairs[2] == 0 && pairs[3] == 0 ? 1 : 2);
            }
        });
        for (CCalendar* c : calendars) {
            Make(c->Exceptions, 3, [&](CCalendarException* e) {
                e->Date = Date();
                e->SetWorkingTimes(kLists[r.Below(std::size(kLists))], static_cast<int>(r.Below(3)));
            });
        }
    }

    void Holidays()
    {
        Make(root->Holidays, 4, [&](CHoliday* h) {
            h->SetName(Text());
            h->Date = Date();
        });
    }

    void Tasks(CResource* resource)
    {
        Make(resource->Tasks, 3, [&](CTask* t) {
            Span(t->DateStart, t->DateEnd);
            const int m1 = Time();
            const int m2 = Time();
            const bool oneDay = t->DateStart == t->DateEnd;
            t->TimeStart = oneDay ? std::min(m1, m2) : m1;
            t->TimeEnd = oneDay ? std::max(m1, m2) : m2;
            TaskValues(t);
        });
    }

    void Pattern(CRecurrence* s)
    {
        // Every field of the chosen frequency's pattern.
        switch (s->Frequency) {
        case kDaily: {
            auto* d = static_cast<CRecurrencePatternDaily*>(s->GetPattern());
            d->DType = Between(0, 1);
            d->DInterval = Interval();
            break;
        }
        case kWeekly: {
            auto* w = static_cast<CRecurrencePatternWeekly*>(s->GetPattern());
            w->WFirstDayOfWeek = Between(0, 6);
            w->WWeekdayCount = static_cast<int>(r.Below(8));
            for (int& day : w->WWeekdays)
                day = Between(0, 6);
            w->WInterval = Interval();
            break;
        }
        case kMonthly: {
            auto* m = static_cast<CRecurrencePatternMonthly*>(s->GetPattern());
            Forms(m->MType, m->MDayOfMonth, m->MPosition, m->MWeekday);
            m->MInterval = Interval();
            break;
        }
        case kYearly: {
            auto* y = static_cast<CRecurrencePatternYearly*>(s->GetPattern());
            Forms(y->YType, y->YDayOfMonth, y->YPosition, y->YWeekday);
            y->YMonth = Between(1, 12);
            break;
        }
        default:
            break;
        }
    }

    void Series(CResource* resource)
    {
        const auto made = Make(resource->Recurrences, 2, [&](CRecurrence* s) {
            s->Frequency = Between(kDaily, kYearly);
            Pattern(s);
            Span(s->DateStart, s->EndDate);
            s->TimeStart = Time();
            s->Duration = Int();
            s->EndType = Between(kEndNever, kEndAtDate);
            s->EndCount = r.Below(3) == 0 ? Int() : Between(1, 20);
            TaskValues(s->Task);
            for (size_t n = r.Below(4); n > 0; --n)
                s->AddException(Date());
        });
        series.insert(series.end(), made.begin(), made.end());
    }

    // Tasks taken out of a series, and a task given a series by hand: its own resource's or,
    // now and then, another's.
    void Links(CResource* resource)
    {
        for (int i = 0; CRecurrence* s = resource->Recurrences->GetAt(i); ++i) {
            const TDate first = s->GetFirstDay();
            if (!first.IsReal())
                continue;
            ASSERT_EQ(Begin(), 0);
            if (CTask* t = s->DetachOccurrence(first, nullptr))
                Keep(resource->Tasks, t);
            else
                root->Rollback();
        }
        if (series.empty())
            return;
        ASSERT_EQ(Begin(), 0);
        CTask* t = resource->Tasks->CreateNew();
        t->DateStart = t->DateEnd = Date();
        t->TimeEnd = 60;
        TaskValues(t);
        CRecurrence* own = resource->Recurrences->GetAt(0);
        t->Recurrence = own && r.Below(4) != 0 ? own : series[r.Below(series.size())];
        Keep(resource->Tasks, t);
    }

    void Resources()
    {
        resources = Make(root->Resources, 4, [&](CResource* res) {
            res->Calendar = calendars.empty() || r.Below(3) == 0 ? nullptr : calendars[r.Below(calendars.size())];
            res->Position = Int();
            Values(res);
            res->ColorLabelBk = Rgb();
            res->ColorScheduleBk = Rgb();
        });
        for (CResource* res : resources) {
            Tasks(res);
            Series(res);
            Links(res);
        }
    }

    void Filters()
    {
        Make(root->Filters, 2, [&](CFilter* f) {
            f->SetName(Text());
            f->SetResourceName(Text());
            f->SetResourceNote(Text());
            f->SetTaskName(Text());
            f->SetTaskNote(Text());
            std::vector<CResource*> excluded;
            for (CResource* res : resources) {
                if (Flag())
                    excluded.push_back(res);
            }
            f->SetExcludedResources(excluded.data(), static_cast<int>(excluded.size()));
        });
    }
    void BuildProject()
    {
        calendars.clear();
        resources.clear();
        series.clear();
        Settings();
        Calendars();
        Holidays();
        Resources();
        Filters();
    }

    Random r{20261213u};
    std::vector<CCalendar*> calendars;
    std::vector<CResource*> resources;
    std::vector<CRecurrence*> series;

private:
    Pool<std::wstring> m_texts;
    Pool<uint32_t> m_days;
    Pool<int> m_times;
    Pool<int> m_ints;
    Pool<double> m_costs;
    Pool<Color> m_colors;
    Pool<std::wstring> m_fieldNames;
    Pool<int> m_ids;
    std::wstring m_text;
};

// The first line where two dumps differ, cut short; empty when they are the same.
std::wstring FirstDifference(const std::wstring& expected, const std::wstring& actual)
{
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    if (at == expected.size() && at == actual.size())
        return L"";
    const size_t line = expected.rfind(L'\n', at == 0 ? 0 : at - 1);
    const size_t from = line == std::wstring::npos || at == 0 ? 0 : line + 1;
    const auto cut = [from](const std::wstring& text) { return text.substr(from, std::min<size_t>(text.find(L'\n', from) - from, 400)); };
    return L"made:   " + cut(expected) + L"\nopened: " + cut(actual);
}

TEST_F(ValueRoundTripTest, SeededProjects_openToTheSameValuesAndSaveToTheSameBytes)
{
    for (int project = 1; project <= 4; ++project) {
        SCOPED_TRACE(project);
        NewRoot();
        BuildProject();
        ASSERT_FALSE(HasFatalFailure());
        const std::wstring made = DumpProject(root);
        const std::wstring n = std::to_wstring(project);
        const std::wstring bare = Path(L"bare" + n + L".xml");
        const std::wstring zipped = Path(L"zipped" + n + L".wqv");
        ASSERT_EQ(root->Save(bare.c_str(), false), 0);
        ASSERT_EQ(root->Save(zipped.c_str(), true), 0);

        NewRoot();
        ASSERT_EQ(root->Open(bare.c_str(), false), 0);
        EXPECT_EQ(FirstDifference(made, DumpProject(root)), L"") << "bare";
        const std::wstring again = Path(L"again" + n + L".xml");
        ASSERT_EQ(root->Save(again.c_str(), false), 0);
        EXPECT_TRUE(ReadFileBytes(again) == ReadFileBytes(bare)) << "bare";

        NewRoot();
        ASSERT_EQ(root->Open(zipped.c_str(), false), 0);
        EXPECT_EQ(FirstDifference(made, DumpProject(root)), L"") << "zipped";
        const std::wstring unzipped = Path(L"unzipped" + n + L".xml");
        const std::wstring rezipped = Path(L"rezipped" + n + L".wqv");
        ASSERT_EQ(root->Save(unzipped.c_str(), false), 0);
        ASSERT_EQ(root->Save(rezipped.c_str(), true), 0);
        EXPECT_TRUE(ReadFileBytes(unzipped) == ReadFileBytes(bare)) << "zipped";
        EXPECT_TRUE(WithoutStamps(ReadFileBytes(rezipped)) == WithoutStamps(ReadFileBytes(zipped)));
    }
}

} // namespace
