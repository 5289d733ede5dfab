// The older sectioned text format: sections, recognition and the import order.
#include "LegacyProject.h"

#include "CsvParser.h"
#include "DataInt.h"
#include "FiltersInt.h"
#include "HolidaysInt.h"
#include "Library.h"
#include "ModuleResources.h"
#include "ProjectSettingsInt.h"
#include "QV2DRes.h"
#include "ResourcesInt.h"
#include "TasksInt.h"
#include "Transaction.h"
#include "XmlValues.h"

#include "ClassicText.h"
#include "TTime.h"

#include <unordered_map>

using namespace wqv2_data;

namespace legacy {
namespace {

// Fills a task from a "[Tasks]" row: ID, resource ID, DateStart, TimeStart, DateEnd, TimeEnd,
// ColorFg, ColorBk, FontBold, Name, Note; columns past the row's end keep the defaults.
void FillTask(CTaskInt& task, const std::vector<std::wstring>& fields)
{
    // Each column is read only when the row reaches it, so a row of five fields sets the ID, start
    // date, start time and end date and leaves every later field as CreateNewItem made it.
    const auto has = [&fields](size_t column) { return fields.size() > column; };
    if (has(0))
        task.ID = ctext::ParseInt(fields[0]);
    // Column 1, the resource ID, is not stored here: ImportTasks used it to choose the resource
    // whose task set creates this task.
    if (has(2))
        task.DateStart = TDate::ParseFixed(fields[2].c_str());
    if (has(3))
        task.TimeStart = TTime::ParseFixed(fields[3].c_str()).minutes;
    if (has(4))
        task.DateEnd = TDate::ParseFixed(fields[4].c_str());
    if (has(5))
        task.TimeEnd = TTime::ParseFixed(fields[5].c_str()).minutes;
    if (has(6))
        task.ColorFg = xmlv::ParseColor(fields[6], 0x000000);
    if (has(7))
        task.ColorBk = xmlv::ParseColor(fields[7], 0xFFFFFF);
    // Any non-zero number counts as bold, so "2" gives true the same as "1".
    if (has(8))
        task.FontBold = ctext::ParseInt(fields[8]) != 0;
    if (has(9))
        task.SetName(fields[9].c_str());
    if (has(10))
        task.SetNote(fields[10].c_str());
}

// Tasks name their resource by ID; only the resources of this load count (the old project's
// are about to be dropped).
int ImportTasks(const std::wstring& text)
{
    std::vector<std::wstring> rows;
    // A file without a tasks section imports no tasks and still succeeds.
    if (ReadSectionLines(text, IDS_LEGACY_TASKS, rows) == 0)
        return 0;
    // Only resources added in the open transaction are looked up by ID; for a duplicate ID,
    // emplace keeps the first one added.
    std::unordered_map<int, CResourceInt*> resources;
    for (CObjectBase* item : lib::Transaction()->Added(kKindResource)) {
        auto* resource = static_cast<CResourceInt*>(item);
        resources.emplace(resource->ID, resource);
    }
    const CCSVParserInt parser;
    std::vector<std::wstring> fields;
    for (const std::wstring& row : rows) {
        if (parser.SplitRow(row, fields) == 0)
            continue;
        // A row without a resource column looks for ID 0. A task whose resource ID matches no
        // added resource stops the import with kErrInvalid, and later rows are not read.
        const int resourceId = fields.size() > 1 ? ctext::ParseInt(fields[1]) : 0;
        const auto found = resources.find(resourceId);
        if (found == resources.end())
            return kErrInvalid;
        CTasksInt* set = found->second->TasksInt();
        auto* task = static_cast<CTaskInt*>(set->CreateNewItem());
        FillTask(*task, fields);
        const int status = set->AddItem(task);
        // A task that AddItem has registered as added belongs to the transaction, so it is
        // destroyed only when it was not registered.
        if (status != 0) {
            if (!task->IsAddedRegistered())
                DestroyItem(task);
            return status;
        }
    }
    return 0;
}

} // namespace

// Rows are gathered from every section whose header line matches the module text; an empty header
// text finds nothing and returns 0.
int ReadSectionLines(std::wstring_view text, unsigned int headerId, std::vector<std::wstring>& rows)
{
    rows.clear();
    const std::wstring header = module::LoadText(headerId);
    if (header.empty())
        return 0;
    size_t at = text.find(header);
    while (at != std::wstring_view::npos) {
        // A match counts only at the start of a line, so the same text inside another line is not
        // a header.
        if (at == 0 || text[at - 1] == L'\n') {
            size_t lineEnd = text.find(L'\n', at);
            while (lineEnd != std::wstring_view::npos) {
                // Each pass reads the line after the previous one, starting with the line that
                // follows the header.
                const size_t start = lineEnd + 1;
                lineEnd = text.find(L'\n', start);
                // A last line without a newline runs to the end of the text.
                const size_t stop = lineEnd == std::wstring_view::npos ? text.size() : lineEnd;
                std::wstring_view line = text.substr(start, stop - start);
                // Counted with its CR, so an empty line of a CR LF file ends the section too.
                if (line.size() < 2 || line.front() == L'[')
                    break;
                if (line.back() == L'\r')
                    line.remove_suffix(1);
                rows.emplace_back(line);
            }
        }
        // The search goes on after this header, so two tasks sections of 3 and 2 lines give 5
        // rows.
        at = text.find(header, at + 1);
    }
    return static_cast<int>(rows.size());
}

// Only `head` is searched, so the file-info section must lie inside it. The file is accepted when
// any of its rows has the app key and app name as its first two fields.
int IsLegacyProject(std::wstring_view head)
{
    std::vector<std::wstring> rows;
    if (ReadSectionLines(head, IDS_LEGACY_FILEINFO, rows) == 0)
        return kErrFormat;
    const std::wstring appKey = module::LoadText(IDS_LEGACY_APPKEY);
    const std::wstring appName = module::LoadText(IDS_LEGACY_APPNAME);
    if (appKey.empty() || appName.empty())
        return kErrFormat;
    const CCSVParser parser(L";", L"");
    std::vector<std::wstring> fields;
    for (const std::wstring& row : rows) {
        // A row with fewer than two fields cannot match and is skipped.
        if (parser.SplitRow(row, fields) < 2)
            continue;
        if (fields[0] == appKey && fields[1] == appName)
            return 0;
    }
    return kErrFormat;
}

// Sections are read in this order, and reading stops at the first non-zero status. Tasks come
// after resources because ImportTasks looks their resources up among those just added. Filters
// come last, after the resources they name.
int ImportLegacyProject(CDataInt& root, const std::wstring& text)
{
    int status = root.SettingsInt()->ImportLegacySection(text.c_str());
    if (status == 0)
        status = root.HolidaysInt()->ImportLegacy(text.c_str());
    if (status == 0)
        status = root.ResourcesInt()->ImportLegacy(text.c_str());
    if (status == 0)
        status = ImportTasks(text);
    if (status == 0)
        status = root.FiltersInt()->ImportLegacy(text.c_str());
    return status;
}

} // namespace legacy
