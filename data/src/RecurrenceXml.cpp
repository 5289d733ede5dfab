// A series in the project document: the "Recurrence" element, its "Pattern" (filled by the
// active pattern), its template "Task" and its skipped days.
#include "RecurrenceInt.h"

#include "Minutes.h"
#include "TaskInt.h"
#include "XmlParser.h"
#include "XmlValues.h"

#include "ClassicText.h"

#include <algorithm>
#include <sstream>

using namespace wqv2_data;

namespace {

// A required decimal child, read as the C library's decimal conversion reads it.
bool ReadRequired(CXmlParser* parser, CXmlElement* element, const wchar_t* name, int& out)
{
    return xmlv::ReadInt(parser, element, name, out);
}

// A child of the form not chosen: taken when present and `valid` for its field, else the field
// keeps its value (a value the form does not use must not stop the series from being read).
template <class Valid>
void ReadUnused(CXmlParser* parser, CXmlElement* element, const wchar_t* name, int& out, Valid valid)
{
    int value = 0;
    if (xmlv::ReadInt(parser, element, name, value) && valid(value))
        out = value;
}

bool IsDayOfMonth(int day) { return day >= 1 && day <= 31; }
bool IsPosition(int position) { return (position >= 1 && position <= 4) || position == -1; }
bool IsPatternWeekday(int weekday) { return weekday >= 0 && weekday <= 7; }

// The day of a monthly or yearly pattern, or its position and weekday: the fields of the form
// chosen (`byDay`) are required; those of the other form are read too when present and valid
// (the writer writes all of them), so they come back as they were set.
struct DayOrPosition {
    const wchar_t* dayName;
    int& day;
    const wchar_t* positionName;
    int& position;
    const wchar_t* weekdayName;
    int& weekday;
};
int ReadDayOrPosition(CXmlParser* parser, CXmlElement* pattern, bool byDay, const DayOrPosition& f)
{
    if (byDay) {
        ReadUnused(parser, pattern, f.positionName, f.position, IsPosition);
        ReadUnused(parser, pattern, f.weekdayName, f.weekday, IsPatternWeekday);
        return ReadRequired(parser, pattern, f.dayName, f.day) ? 0 : kErrFormat;
    }
    ReadUnused(parser, pattern, f.dayName, f.day, IsDayOfMonth);
    return ReadRequired(parser, pattern, f.positionName, f.position) &&
                   ReadRequired(parser, pattern, f.weekdayName, f.weekday)
               ? 0
               : kErrFormat;
}

} // namespace

void CRecurrencePatternDailyInt::WriteXml(CXmlParser* parser, CXmlElement* pattern) const
{
    xmlv::AddInt(parser, pattern, L"DInterval", DInterval);
    xmlv::AddInt(parser, pattern, L"DType", DType);
}

int CRecurrencePatternDailyInt::ReadXml(CXmlParser* parser, CXmlElement* pattern)
{
    if (!ReadRequired(parser, pattern, L"DInterval", DInterval) || !ReadRequired(parser, pattern, L"DType", DType))
        return kErrFormat;
    return 0;
}

void CRecurrencePatternWeeklyInt::WriteXml(CXmlParser* parser, CXmlElement* pattern) const
{
    xmlv::AddInt(parser, pattern, L"WInterval", WInterval);
    xmlv::AddInt(parser, pattern, L"WFirstDayOfWeek", WFirstDayOfWeek);
    std::wstring days;
    const int used = std::clamp(WWeekdayCount, 0, 7);
    for (int i = 0; i < used; ++i) {
        if (i > 0)
            days += L' ';
        days += ctext::IntText(WWeekdays[i]);
    }
    xmlv::AddText(parser, pattern, L"WWeekdays", days);
}

int CRecurrencePatternWeeklyInt::ReadXml(CXmlParser* parser, CXmlElement* pattern)
{
    std::wstring days;
    if (!ReadRequired(parser, pattern, L"WInterval", WInterval) ||
        !ReadRequired(parser, pattern, L"WFirstDayOfWeek", WFirstDayOfWeek) ||
        !xmlv::ReadText(parser, pattern, L"WWeekdays", days))
        return kErrFormat;
    // At most seven numbers, up to the first word that is not one.
    std::wistringstream tokens(days);
    std::wstring token;
    int count = 0;
    while (count < 7 && tokens >> token) {
        int day = 0;
        if (!ctext::ParseIntExact(token, day))
            break;
        WWeekdays[count++] = day;
    }
    WWeekdayCount = count;
    return 0;
}

void CRecurrencePatternMonthlyInt::WriteXml(CXmlParser* parser, CXmlElement* pattern) const
{
    xmlv::AddInt(parser, pattern, L"MInterval", MInterval);
    xmlv::AddInt(parser, pattern, L"MType", MType);
    xmlv::AddInt(parser, pattern, L"MDayOfMonth", MDayOfMonth);
    xmlv::AddInt(parser, pattern, L"MPosition", MPosition);
    xmlv::AddInt(parser, pattern, L"MWeekday", MWeekday);
}

int CRecurrencePatternMonthlyInt::ReadXml(CXmlParser* parser, CXmlElement* pattern)
{
    if (!ReadRequired(parser, pattern, L"MInterval", MInterval) || !ReadRequired(parser, pattern, L"MType", MType))
        return kErrFormat;
    return ReadDayOrPosition(parser, pattern, MType == 0,
                             {L"MDayOfMonth", MDayOfMonth, L"MPosition", MPosition, L"MWeekday", MWeekday});
}

void CRecurrencePatternYearlyInt::WriteXml(CXmlParser* parser, CXmlElement* pattern) const
{
    xmlv::AddInt(parser, pattern, L"YType", YType);
    xmlv::AddInt(parser, pattern, L"YMonth", YMonth);
    xmlv::AddInt(parser, pattern, L"YDayOfMonth", YDayOfMonth);
    xmlv::AddInt(parser, pattern, L"YPosition", YPosition);
    xmlv::AddInt(parser, pattern, L"YWeekday", YWeekday);
}

int CRecurrencePatternYearlyInt::ReadXml(CXmlParser* parser, CXmlElement* pattern)
{
    if (!ReadRequired(parser, pattern, L"YType", YType) || !ReadRequired(parser, pattern, L"YMonth", YMonth))
        return kErrFormat;
    return ReadDayOrPosition(parser, pattern, YType == 0,
                             {L"YDayOfMonth", YDayOfMonth, L"YPosition", YPosition, L"YWeekday", YWeekday});
}

void CRecurrenceInt::WriteXml(CXmlParser* parser, CXmlElement* element)
{
    xmlv::AddInt(parser, element, L"ID", ID);
    xmlv::AddInt(parser, element, L"Frequence", Frequency); // the element name is spelled so
    CXmlElement* pattern = parser->AddChildElement(element, L"Pattern", L"");
    if (CRecurrencePatternBase* active = ActivePattern())
        active->WriteXml(parser, pattern);
    xmlv::AddDate(parser, element, L"DateStart", DateStart);
    xmlv::AddTime(parser, element, L"TimeStart", MinuteOfDay(TimeStart));
    xmlv::AddInt(parser, element, L"Duration", Duration);
    xmlv::AddInt(parser, element, L"EndType", EndType);
    if (EndType == kEndAfterCount)
        xmlv::AddInt(parser, element, L"EndCount", EndCount);
    else if (EndType == kEndAtDate)
        xmlv::AddDate(parser, element, L"EndDate", EndDate);
    TemplateInt()->WriteXml(parser, parser->AddChildElement(element, L"Task", L""));
    CXmlElement* skipped = parser->AddChildElement(element, L"Exceptions", L"");
    for (uint32_t day : m_skipped)
        xmlv::AddDate(parser, skipped, L"Date", day);
}

int CRecurrenceInt::ReadXml(CXmlParser* parser, CXmlElement* element)
{
    if (!element || !ReadRequired(parser, element, L"ID", ID) || !ReadRequired(parser, element, L"Frequence", Frequency))
        return kErrFormat;
    CXmlElement* pattern = parser->FindChildElement(element, L"Pattern");
    CRecurrencePatternBase* active = ActivePattern();
    if (!pattern || !active)
        return kErrFormat;
    int status = active->ReadXml(parser, pattern);
    if (status != 0)
        return status;
    if (!xmlv::ReadDate(parser, element, L"DateStart", DateStart) || !xmlv::ReadTime(parser, element, L"TimeStart", TimeStart) ||
        !ReadRequired(parser, element, L"Duration", Duration))
        return kErrFormat;
    if (ReadRequired(parser, element, L"EndType", EndType)) {
        ReadRequired(parser, element, L"EndCount", EndCount);
        xmlv::ReadDate(parser, element, L"EndDate", EndDate);
    }
    CXmlElement* templateElement = parser->FindChildElement(element, L"Task");
    if (!templateElement)
        return kErrFormat;
    status = TemplateInt()->ReadXml(parser, templateElement);
    if (status != 0)
        return status;
    // Whatever the element says, the template stays this series' own.
    Task->ID = -1;
    Task->Owner = nullptr;
    Task->Recurrence = this;
    CXmlElement* skipped = parser->FindChildElement(element, L"Exceptions");
    for (CXmlElement* child = parser->FirstChildElement(skipped); child; child = parser->NextChildElement(skipped)) {
        if (child->Name() != L"Date")
            continue;
        const TDate day = TDate::ParseFixed(parser->GetElementText(child).c_str());
        if (day.IsReal())
            m_skipped.insert(day);
    }
    m_cache.Invalidate();
    return 0;
}
