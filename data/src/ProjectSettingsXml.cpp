// The project settings in project files: the "Settings" element with the user-field
// definitions, and the "[Settings]" section of the older text format.
#include "ProjectSettingsInt.h"

#include "CsvParser.h"
#include "FileHelper.h"
#include "LegacyProject.h"
#include "ModuleResources.h"
#include "QV2DRes.h"
#include "XmlParser.h"
#include "XmlValues.h"

#include "ClassicText.h"

#include <algorithm>
#include <sstream>

using namespace wqv2_data;

namespace {

// Element names in ColorSlot order. WriteXml, ReadXml and the legacy import each loop over indexes
// 0 to 10 of this array and ColorSlot, so a new colour needs the array, all three loops and
// ColorSlot changed together.
const wchar_t* const kColorNames[11] = {L"Weekday0", L"Weekday1", L"Weekday2",       L"Weekday3",  L"Weekday4",  L"Weekday5",
                                        L"Weekday6", L"Holidays", L"NonWorkingTime", L"MonthsOdd", L"MonthsEven"};

// Integers separated by white space, up to the first word that is not one.
std::vector<int> ReadIntList(const std::wstring& text)
{
    // For example, "2 1 x 5" gives {2, 1}: parsing stops at "x", so the 5 after it is never read.
    // Empty text gives an empty list.
    std::vector<int> values;
    std::wistringstream tokens(text);
    std::wstring token;
    while (tokens >> token) {
        int value = 0;
        if (!ctext::ParseIntExact(token, value))
            break;
        values.push_back(value);
    }
    return values;
}

// Any kind other than the resource kind gets the task list's name.
const wchar_t* FieldListName(int kind)
{
    return kind == kUserFieldsResource ? L"UserDefinedFieldsResources" : L"UserDefinedFieldsTasks";
}

} // namespace

// Callers pass 0 to 10 only. Index 8 gives NonWorkingTime, 9 gives MonthsOdd and 10 gives
// MonthsEven.
Color* CProjectSettingsInt::ColorSlot(int index)
{
    // Weekdays 0-6 and holidays share DayColors; the other three are members of their own.
    if (index < 8)
        return &DayColors[index];
    Color* const rest[3] = {&NonWorkingTime, &MonthsOdd, &MonthsEven};
    return rest[index - 8];
}

CProjectSettingsInt::ViewSettings CProjectSettingsInt::KeepViewSettings() const
{
    // Taken by the readers before ApplyDefaults overwrites these five values.
    return {DateStart, DateEnd, Scale[kScaleUnit], Scale[kScaleCount], FreezeResources};
}

void CProjectSettingsInt::RestoreViewSettings(const ViewSettings& kept)
{
    // A reload that keeps the view settings leaves the shown period, scale and frozen
    // resources as the user had them.
    if ((CFileHelper::ReloadFlags() & kReloadKeepViewSettings) == 0)
        return;
    DateStart = kept.dateStart;
    DateEnd = kept.dateEnd;
    Scale[kScaleUnit] = kept.scaleUnit;
    Scale[kScaleCount] = kept.scaleCount;
    FreezeResources = kept.freezeResources;
}

void CProjectSettingsInt::WriteXml(CXmlParser* parser, CXmlElement* data)
{
    CXmlElement* settings = parser->AddChildElement(data, L"Settings", L"");
    // Unit, a space, then count. For example, "3 2" is read back by ReadIntList in that order.
    xmlv::AddText(parser, settings, L"Scale", ctext::IntText(Scale[kScaleUnit]) + L' ' + ctext::IntText(Scale[kScaleCount]));
    xmlv::AddDate(parser, settings, L"DateStart", DateStart);
    xmlv::AddDate(parser, settings, L"DateEnd", DateEnd);
    xmlv::AddTime(parser, settings, L"TimeStart", TimeStart);
    xmlv::AddTime(parser, settings, L"TimeEnd", TimeEnd);
    // Only the numbers of visible days are written, separated by spaces. For example, days 1, 2
    // and 3 give "1 2 3". With no visible day the text is empty, which ReadXml turns into all days
    // hidden.
    std::wstring visible;
    for (int day = 0; day < 7; ++day) {
        if (!VisibleWeekdays[day])
            continue;
        if (!visible.empty())
            visible += L' ';
        visible += ctext::IntText(day);
    }
    xmlv::AddText(parser, settings, L"VisibleWeekdays", visible);
    CXmlElement* colors = parser->AddChildElement(settings, L"Colors", L"");
    for (int i = 0; i < 11; ++i)
        xmlv::AddColor(parser, colors, kColorNames[i], *ColorSlot(i));
    xmlv::AddInt(parser, settings, L"FreezeResources", FreezeResources);
    // A null currency is written as empty text.
    xmlv::AddText(parser, settings, L"Currency", Currency ? Currency : L"");
    xmlv::AddInt(parser, settings, L"TaskTextOrientaion", TaskTextOrientation); // spelled so in files
    xmlv::AddBool(parser, settings, L"GridlinesVertical", GridlinesVertical);
    // The resource list comes first, then the task list. Each definition is written in the stored
    // order with its name, type and position.
    for (int kind : {kUserFieldsResource, kUserFieldsTask}) {
        CXmlElement* list = parser->AddChildElement(settings, FieldListName(kind), L"");
        for (const FieldDefinition& d : *Definitions(kind)) {
            CXmlElement* field = parser->AddChildElement(list, L"UserDefinedField", L"");
            xmlv::AddText(parser, field, L"Name", d.name);
            xmlv::AddText(parser, field, L"Type", d.type);
            xmlv::AddInt(parser, field, L"Position", d.position);
        }
    }
}

// Appends to the kind's list without clearing it. ReadXml clears the definitions beforehand.
void CProjectSettingsInt::ReadDefinitions(CXmlParser* parser, CXmlElement* settings, int kind)
{
    std::vector<FieldDefinition>& list = *Definitions(kind);
    CXmlElement* element = parser->FindChildElement(settings, FieldListName(kind));
    // A missing Type or Position repeats the entry before; the first entry starts from "" and 0.
    FieldDefinition previous;
    for (CXmlElement* field = parser->FirstChildElement(element); field; field = parser->NextChildElement(element)) {
        if (field->Name() != L"UserDefinedField")
            continue;
        // Starting from a copy of the previous entry lets a missing Type or Position inherit. For
        // example, A (type T, position 3) followed by B (name only) makes B type T, position 3.
        FieldDefinition d = previous;
        // An entry without a Name is dropped and does not become the previous entry.
        if (!xmlv::ReadText(parser, field, L"Name", d.name))
            continue;
        xmlv::ReadText(parser, field, L"Type", d.type);
        xmlv::ReadInt(parser, field, L"Position", d.position);
        list.push_back(d);
        previous = d;
    }
    // Restores the ascending-by-position order. Equal positions keep their file order: positions
    // 2, 0, 2 become 0, then the two 2s in file order.
    std::stable_sort(list.begin(), list.end(), [](const FieldDefinition& a, const FieldDefinition& b) { return a.position < b.position; });
}

int CProjectSettingsInt::ReadXml(CXmlParser* parser, CXmlElement* data)
{
    // Registers the change first. If that fails, nothing here has been touched.
    int status = MarkModified();
    if (status != 0)
        return status;
    const ViewSettings kept = KeepViewSettings();
    // Defaults and cleared definitions first, so anything the file lacks takes its default rather
    // than the previous project's value.
    ApplyDefaults();
    ClearUserFieldDefinitions();
    // Without a Settings element the project keeps the defaults and has no definitions.
    if (CXmlElement* settings = parser->FindChildElement(data, L"Settings")) {
        std::wstring text;
        if (xmlv::ReadText(parser, settings, L"Scale", text)) {
            const std::vector<int> scale = ReadIntList(text);
            // Only the first two numbers are used. A single number sets only Scale[0].
            for (size_t i = 0; i < scale.size() && i < 2; ++i)
                Scale[i] = scale[i];
        }
        xmlv::ReadDate(parser, settings, L"DateStart", DateStart);
        xmlv::ReadDate(parser, settings, L"DateEnd", DateEnd);
        xmlv::ReadTime(parser, settings, L"TimeStart", TimeStart);
        xmlv::ReadTime(parser, settings, L"TimeEnd", TimeEnd);
        if (xmlv::ReadText(parser, settings, L"VisibleWeekdays", text)) {
            // Every day is hidden first, so only the listed days are visible.
            std::fill(std::begin(VisibleWeekdays), std::end(VisibleWeekdays), false);
            for (int day : ReadIntList(text)) {
                // Seven weekdays only: other numbers name none.
                if (day >= 0 && day <= 6)
                    VisibleWeekdays[day] = true;
            }
        }
        if (CXmlElement* colors = parser->FindChildElement(settings, L"Colors")) {
            // Each colour uses the same fallback value, 0xFFFFFF, that the legacy import passes.
            for (int i = 0; i < 11; ++i)
                xmlv::ReadColor(parser, colors, kColorNames[i], 0xFFFFFF, *ColorSlot(i));
        }
        xmlv::ReadInt(parser, settings, L"FreezeResources", FreezeResources);
        xmlv::ReadInt(parser, settings, L"TaskTextOrientaion", TaskTextOrientation);
        if (xmlv::ReadText(parser, settings, L"Currency", text))
            SetCurrency(text.c_str());
        xmlv::ReadBool(parser, settings, L"GridlinesVertical", GridlinesVertical);
        ReadDefinitions(parser, settings, kUserFieldsResource);
        ReadDefinitions(parser, settings, kUserFieldsTask);
    }
    // Runs last, so the kept values replace the file's only when the reload flag asks for it.
    RestoreViewSettings(kept);
    return 0;
}

int CProjectSettingsInt::ImportLegacySection(const wchar_t* text)
{
    std::vector<std::wstring> rows;
    // Null text is read as empty. A section with no rows returns 0 without registering a change or
    // touching any setting.
    if (legacy::ReadSectionLines(text ? std::wstring_view(text) : std::wstring_view(), IDS_LEGACY_SETTINGS, rows) == 0)
        return 0;
    const int status = MarkModified();
    if (status != 0)
        return status;
    const ViewSettings kept = KeepViewSettings();
    // Only the settings are reset. User-field definitions stay as they were, because this format
    // carries none.
    ApplyDefaults();
    // Row names come from module resources and are compared against column 0.
    const std::wstring timeBar = module::LoadText(IDS_LEGACY_TIMEBAR);
    const std::wstring colorsBk = module::LoadText(IDS_LEGACY_COLORSBK);
    const CCSVParserInt splitter;
    std::vector<std::wstring> fields;
    for (const std::wstring& row : rows) {
        // A row needs a name and at least one value.
        if (splitter.SplitRow(row, fields) < 2)
            continue;
        // A column that is missing or empty leaves its default in place.
        const auto given = [&fields](size_t column) { return column < fields.size() && !fields[column].empty(); };
        if (fields[0] == timeBar) {
            if (given(1))
                DateStart = TDate::ParseFixed(fields[1].c_str());
            if (given(2))
                DateEnd = TDate::ParseFixed(fields[2].c_str());
            if (given(3))
                Scale[kScaleUnit] = ctext::ParseInt(fields[3]);
            if (given(4))
                Scale[kScaleCount] = ctext::ParseInt(fields[4]);
        } else if (fields[0] == colorsBk) {
            // Columns 1 to 11 map to colours 0 to 10. A row holding a name and two values sets
            // only colours 0 and 1.
            for (size_t i = 0; i < 11 && i + 1 < fields.size(); ++i)
                *ColorSlot(static_cast<int>(i)) = xmlv::ParseColor(fields[i + 1], 0xFFFFFF);
        }
    }
    RestoreViewSettings(kept);
    return 0;
}
