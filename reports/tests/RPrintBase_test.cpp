// The printed report base on the real print engine, pages read back from enhanced metafiles:
// page set-up, header and footer, captions, footnote, the driver's order, and every report's
// print when the engine cannot add a page.
#include "CoreTestEnv.h"
#include "ProjectBuilders.h"

#include "EngineFixture.h"
#include "byresource/ListTasksByResourcePrint.h"
#include "calendars/CalendarsPrint.h"
#include "filters/FiltersPrint.h"
#include "holidays/HolidaysPrint.h"
#include "output/PrintTable.h"
#include "output/RPrintBase.h"
#include "resources/ResourcesPrint.h"
#include "schedule/ScheduleStandardPrint.h"
#include "tasklist/ListTasksDefaultPrint.h"

namespace {

class CPrinted : public CRPrintBaseEx {
public:
    // Counts calls so a test can see whether the driver reached the body. The engine already holds
    // one page, so the loop adds pages - 1: with pages = 3 it calls AddPage twice and the document
    // ends with three pages.
    int PrintBody(CRKPrintEngine2* engine) override
    {
        ++bodyCalls;
        for (int i = 1; i < pages; ++i)
            engine->AddPage();
        return bodyResult;
    }
    int SetupPage(CRKPrintEngine2* engine) override
    {
        const int result = CRPrintBaseEx::SetupPage(engine);
        // The base set-up always runs first, so margins and the body area are set as in a real
        // run; only a nonzero setupResult replaces its return code.
        return setupResult ? setupResult : result;
    }
    int GetCaptionLines(std::vector<std::wstring>& labels, std::vector<std::wstring>& values) override
    {
        // The Captions test finds this caption on the first page as a range that ends the day
        // before Day(4, 1).
        AddPeriodCaption(labels, values, rtest::Day(3, 1), rtest::Day(4, 1), 0, 0);
        // true adds the filter line even with no filter in use; the Captions test then finds
        // "none" as its value, in bold.
        AddFilterCaption(labels, values, true);
        labels.push_back(L"Third: ");
        values.push_back(L"value");
        // The count matches the three label/value pairs pushed above.
        return 3;
    }
    int pages = 1;
    int bodyResult = 0;
    int setupResult = 0;
    int bodyCalls = 0;
};

// A report's print object on an engine without memory for a second page: refused are the pages
// the report asks for and those a table flows onto. A table on a page the report got is laid out,
// so a report that adds a page without asking here goes on to the end of its run.
template <class Print>
class CFirstPageOnly : public Print {
public:
    int pagesAtRequest = 0; // the engine's pages when the report asked for one; 0: it never asked
    int tableBelow = 0;     // the y below the last table laid out

protected:
    // Returning 0 is the refusal. Only the page count at the latest request is kept, and a refused
    // run makes no further requests.
    int AddPage(CRKPrintEngine2* engine) override
    {
        pagesAtRequest = engine->GetPageCount();
        return 0;
    }
    // The base lays the table out first. If the engine's page count grew meanwhile, the table
    // flowed onto a new page, and that is reported as refused with 0. tableBelow is recorded in
    // both cases.
    int EndTable(print_table_helper::CTable& table, int& below) override
    {
        const int before = table.Engine()->GetPageCount();
        const int pages = Print::EndTable(table, below);
        tableBelow = below;
        // For example, before = 1 and 2 pages afterwards returns 0, while 1 page afterwards passes
        // on the base's result.
        return table.Engine()->GetPageCount() > before ? 0 : pages;
    }
};

// Each test gets the A4 capability patch, an engine from the DLL and a memory DC. TearDown frees
// the engine, so the next test starts on a new document.
class RPrintBaseTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // The page sizes checked in these tests depend on the A4 capability patch, so the test
        // stops here if it is not active.
        ASSERT_TRUE(paper.Active());
        engine = rtest::Engine();
        ASSERT_NE(engine, nullptr);
    }
    void TearDown() override
    {
        rtest::FreeEngine();
        ReportTest::TearDown();
    }
    // Records one page of the engine's document into the memory DC, so its texts, lines and fills
    // can be searched.
    petest::PageRec Page(int page) { return petest::RecordPage(engine, page, dc.Get()); }
    // Sets the engine's font as a side effect, and that font stays in force afterwards. The
    // expected header, footer and caption heights below are built from this measured height.
    int Height(const wchar_t* text, int size, bool bold)
    {
        engine->SetFont(size, bold, 0, 0, false, false);
        int w = 0;
        int h = 0;
        engine->MeasureText(&w, &h, text);
        return h;
    }
    // Matches only horizontal lines at the device y given, with exactly that pen width.
    static bool HasLine(const petest::PageRec& page, int y, int width)
    {
        for (const petest::LineRec& line : page.lines)
            if (line.from.y == y && line.to.y == y && line.penWidth == width)
                return true;
        return false;
    }

    rtest::CA4PrinterCaps paper;
    CRKPrintEngine2* engine = nullptr;
    petest::MemoryDc dc;
};

TEST_F(RPrintBaseTest, SetupPage_withoutHeaderAndFooterTheBodyIsThePrintableArea)
{
    // "0" and "no" both read as off, so neither band is drawn.
    host::SetSetting(L"ReportsPrinterHeader", L"0");
    host::SetSetting(L"ReportsPrinterFooter", L"no");
    CPrinted report;
    ASSERT_EQ(CRPrintBase::PrintReport(engine, dc.Get(), dc.Get(), report), 0);
    EXPECT_EQ(report.BodyTop, 0);
    // With no bands, the body runs from 0 to the full printable height.
    EXPECT_EQ(report.BodyBottom, report.PrintableHeight);
    EXPECT_EQ(engine->MarginLeft, 150);
    EXPECT_EQ(engine->MarginBottom, 150);
    EXPECT_STREQ(engine->FaceName, L"Arial");
    // The printable width is the paper width less the two 150 margins, 2 × 150 = 300.
    EXPECT_EQ(report.PrintableWidth, engine->PaperWidth - 300);
    EXPECT_GT(report.PrintableWidth, 1700);
    const petest::PageRec page = Page(1);
    EXPECT_TRUE(page.texts.empty());
    EXPECT_TRUE(page.lines.empty());
}

TEST_F(RPrintBaseTest, Defaults_titleOnTheLeftAndTheRulesAroundBody)
{
    CPrinted report;
    report.Title = L"Filters";
    ASSERT_EQ(CRPrintBase::PrintReport(engine, dc.Get(), dc.Get(), report), 0);
    const int header = Height(L"Filters", 160, true);
    // Expected body top: 6 + 6 + 20 above the height of the bold size-160 title.
    EXPECT_EQ(report.BodyTop, 6 + 6 + 20 + header);
    const int footer = Height(L"Page 1 of 1", 80, false);
    // Expected footer band: 3 + 20 plus the height of the size-80 page text.
    EXPECT_EQ(report.BodyBottom, report.PrintableHeight - (3 + 20 + footer));

    const petest::PageRec page = Page(1);
    const petest::TextRec* title = page.Find(L"Filters");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.lfWeight, FW_BOLD);
    EXPECT_NE(page.Find(L"2026-05-17 14:30"), nullptr);
    EXPECT_NE(page.Find(L"Page 1 of 1"), nullptr);
    EXPECT_TRUE(HasLine(page, engine->MapY(0), 6));
    // The rule above the body sits 20 above BodyTop with pen 6. The footer rule sits 20 below
    // BodyBottom with pen 3.
    EXPECT_TRUE(HasLine(page, engine->MapY(report.BodyTop - 20), 6));
    EXPECT_TRUE(HasLine(page, engine->MapY(report.BodyBottom + 20), 3));
    EXPECT_FALSE(HasLine(page, engine->MapY(report.PrintableHeight), 0)); // width 0 draws nothing
    // Exactly three rules: the one at the bottom of the printable area counts for nothing.
    EXPECT_EQ(page.lines.size(), 3u);
}

TEST_F(RPrintBaseTest, Headers_pageNumbersOfTheFinalDocument)
{
    // "%pc/%pt" puts the current page and the total page count in the header's right field.
    host::SetSetting(L"ReportsPrinterHeaderInfoRight", L"%pc/%pt");
    host::SetSetting(L"ReportsPrinterMarginsMinimal", L"1");
    CPrinted report;
    report.pages = 3;
    engine->MarginLeft = 77;
    ASSERT_EQ(CRPrintBase::PrintReport(engine, dc.Get(), dc.Get(), report), 0);
    EXPECT_EQ(engine->GetPageCount(), 3);
    // Page 2 already shows the total 3 even though page 3 is added after it, so the headers are
    // drawn once the document is complete.
    EXPECT_NE(Page(2).Find(L"2/3"), nullptr);
    EXPECT_NE(Page(3).Find(L"Page 3 of 3"), nullptr);
}

TEST_F(RPrintBaseTest, Indents_readUpToTheFirstNonNumber)
{
    // Both settings are read when the report is constructed, without a print run.
    host::SetSetting(L"ReportsPrinterHeaderIndent", L"10 20");
    host::SetSetting(L"ReportsPrinterFooterIndent", L" 5 x 7 8");
    CPrinted report;
    EXPECT_EQ(report.HeaderIndent[0], 10);
    EXPECT_EQ(report.HeaderIndent[1], 20);
    // "10 20" fills the first two indents and leaves the rest 0.
    EXPECT_EQ(report.HeaderIndent[2], 0);
    EXPECT_EQ(report.HeaderIndent[3], 0);
    EXPECT_EQ(report.FooterIndent[0], 5);
    // " 5 x 7 8" stops at "x", so 7 and 8 are never read.
    EXPECT_EQ(report.FooterIndent[1], 0);
}

TEST_F(RPrintBaseTest, PrintReport_theFirstFailureEndsTheRun)
{
    CPrinted failing;
    failing.bodyResult = 7;
    EXPECT_EQ(CRPrintBase::PrintReport(engine, dc.Get(), dc.Get(), failing), 7);
    // A failing body leaves page 1 without text, so the header and footer are drawn only after the
    // body succeeds.
    EXPECT_TRUE(Page(1).texts.empty()); // no header, no footer

    CPrinted refused;
    refused.setupResult = 3;
    EXPECT_EQ(CRPrintBase::PrintReport(engine, dc.Get(), dc.Get(), refused), 3);
    // A failing set-up returns its own code before the body runs.
    EXPECT_EQ(refused.bodyCalls, 0);
    // A null engine is refused with 1.
    EXPECT_EQ(CRPrintBase::PrintReport(nullptr, dc.Get(), dc.Get(), refused), 1);

    // Margins that leave no body end the run before the report lays anything out.
    host::SetSetting(L"ReportsPrinterMarginsTop", L"1500");
    // Top and bottom margins of 1500 each leave no room for a body.
    host::SetSetting(L"ReportsPrinterMarginsBottom", L"1500");
    CPrinted squeezed;
    EXPECT_EQ(CRPrintBase::PrintReport(engine, dc.Get(), dc.Get(), squeezed), 1);
    EXPECT_EQ(squeezed.bodyCalls, 0);
}

TEST_F(RPrintBaseTest, PrintReport_aPageTheEngineCannotAddEndsEveryReportWithTheFailureAndLeavesNoPages)
{
    // A body a few lines high, and more of everything than fits on it.
    ASSERT_NE(rtest::CData::Fresh(), nullptr);
    host::SetSetting(L"ReportsPrinterMarginsTop", L"1200");
    host::SetSetting(L"ReportsPrinterMarginsBottom", L"1200");
    for (unsigned i = 1; i <= 12; ++i) {
        const std::wstring name = L"Item " + std::to_wstring(i);
        wqv2_data::CResource* resource = rtest::AddResource(name.c_str(), static_cast<int>(i));
        ASSERT_NE(resource, nullptr);
        ASSERT_NE(rtest::AddTask(resource, L"Task", rtest::Day(3, i), 480, rtest::Day(3, i), 720), nullptr);
        ASSERT_NE(rtest::AddHoliday(name.c_str(), rtest::Day(4, i)), nullptr);
        ASSERT_NE(rtest::AddFilter(name.c_str(), {}), nullptr);
    }
    ASSERT_NE(rtest::AddCalendar(L"Office", {480, 960}), nullptr);
    ASSERT_NE(rtest::AddCalendar(L"Plant", {360, 840}), nullptr);
    // The chart in four strips, one a page.
    host::SetSetting(L"ReportsScheduleStandardPeriod", L"2");
    host::SetSetting(L"ReportsScheduleStandardStart", L"20260302");
    host::SetSetting(L"ReportsScheduleStandardEnd", L"20260531");

    // Each run ends with the failure and its one message, and leaves nothing of it in the engine:
    // a new document's one empty page.
    const auto expectFailed = [&](const char* name, CRPrintBase& report) {
        rtest::CMessageBoxCatcher catcher;
        // kReportFailedShown is the code for a failure whose message has already been shown.
        EXPECT_EQ(CRPrintBase::PrintReport(engine, dc.Get(), dc.Get(), report), kReportFailedShown) << name;
        EXPECT_EQ(catcher.Texts(), std::vector<std::wstring>{L"There is not enough memory to complete the operation."})
            << name;
        // One page left means the failed run's pages were dropped from the engine.
        EXPECT_EQ(engine->GetPageCount(), 1) << name;
        const petest::PageRec page = Page(1);
        EXPECT_TRUE(page.texts.empty() && page.lines.empty() && page.fills.empty()) << name;
    };
    CFirstPageOnly<CRScheduleStandardPrint> chart;
    CFirstPageOnly<CRListTasksDefaultPrint> tasks;
    CFirstPageOnly<CRListTasksByResourcePrint> byResource;
    CFirstPageOnly<CRCalendarsPrint> calendars;
    CFirstPageOnly<CRResourcesPrint> resources;
    CFirstPageOnly<CRHolidaysPrint> holidays;
    CFirstPageOnly<CRFiltersPrint> filters;
    // Each report is paired with its name so a failing expectation says which report it was.
    const std::pair<const char*, CRPrintBase*> reports[] = {
        {"schedule chart", &chart}, {"tasks", &tasks},         {"tasks by resource", &byResource},
        {"calendars", &calendars},  {"resources", &resources}, {"holidays", &holidays},
        {"filters", &filters},
    };
    for (const auto& [name, report] : reports)
        expectFailed(name, *report);

    // On a whole page the first resource and the first calendar fit: refused is the page the
    // report asks for after them, while the engine holds just the first.
    host::SetSetting(L"ReportsPrinterMarginsTop", L"150");
    host::SetSetting(L"ReportsPrinterMarginsBottom", L"150");
    // This setting puts each resource on its own page.
    host::SetSetting(L"ReportsListTasksByResourcesResourcesSingle", L"1");
    CFirstPageOnly<CRListTasksByResourcePrint> pagePerResource;
    expectFailed("a page a resource", pagePerResource);
    // The page request came while the engine held only the first page.
    EXPECT_EQ(pagePerResource.pagesAtRequest, 1);
    CFirstPageOnly<CRCalendarsPrint> pagePerCalendar;
    expectFailed("a page a calendar", pagePerCalendar);
    EXPECT_EQ(pagePerCalendar.pagesAtRequest, 1);
    // A body that ends right under the first calendar's weekday table (its last table, with no
    // exceptions): the period heading below it asks for the next page.
    const int room = pagePerCalendar.BodyBottom - pagePerCalendar.tableBelow;
    host::SetSetting(L"ReportsPrinterMarginsBottom", std::to_wstring(150 + room));
    CFirstPageOnly<CRCalendarsPrint> nextPage;
    expectFailed("the calendar's next page", nextPage);
    EXPECT_EQ(nextPage.pagesAtRequest, 1);
    // The table still fit exactly, so the request for the next page came from the heading below
    // it.
    EXPECT_EQ(nextPage.tableBelow, nextPage.BodyBottom);
}

TEST_F(RPrintBaseTest, Captions_heightAndLinesOnEveryPage)
{
    CPrinted report;
    report.pages = 2;
    ASSERT_EQ(CRPrintBase::PrintReport(engine, dc.Get(), dc.Get(), report), 0);
    const int line = Height(L"", 110, true);
    // Three bold size-110 caption lines plus 70.
    EXPECT_EQ(report.CaptionHeight(engine), 3 * line + 70);

    std::vector<std::wstring> labels;
    std::vector<std::wstring> values;
    report.GetCaptionLines(labels, values);
    report.DrawCaptions(110, engine, 1, 2, labels, values, true, true);
    const petest::PageRec first = Page(1);
    const petest::PageRec second = Page(2);
    // Only pages after the first add "(continued)" to the period caption.
    EXPECT_NE(first.Find(L"2026-03-01 to 2026-03-31"), nullptr);
    EXPECT_EQ(first.Find(L"2026-03-01 to 2026-03-31 (continued)"), nullptr);
    EXPECT_NE(second.Find(L"2026-03-01 to 2026-03-31 (continued)"), nullptr);
    const petest::TextRec* label = first.Find(L"Period: ");
    const petest::TextRec* filter = first.Find(L"none");
    const petest::TextRec* third = first.Find(L"Third: ");
    const petest::TextRec* value = first.Find(L"value");
    ASSERT_TRUE(label && filter && third && value);
    // The first caption line sits 20 below the body top.
    EXPECT_EQ(label->y, engine->MapY(report.BodyTop + 20));
    EXPECT_NE(label->font.lfWeight, FW_BOLD);
    EXPECT_EQ(filter->font.lfWeight, FW_BOLD);
    const int step = 120 * line / 100; // 1.2 lines, exactly
    // With integer steps, a line of 50 gives a step of 60, so the third line lands at BodyTop + 20
    // + 120.
    EXPECT_EQ(third->y, engine->MapY(report.BodyTop + 20 + 2 * step));
    EXPECT_EQ(filter->x, value->x); // aligned after the widest label
    EXPECT_GT(value->x, third->x);
}

TEST_F(RPrintBaseTest, FilterCaption_onlyWithAFilterOrShowAlways)
{
    std::vector<std::wstring> labels;
    std::vector<std::wstring> values;
    EXPECT_EQ(CRPrintBase::AddFilterCaption(labels, values, false), 0);
    EXPECT_TRUE(labels.empty());
    rtest::CData::Fresh();
    UseReportFilter(rtest::AddFilter(L"Crew", {}));
    EXPECT_EQ(CRPrintBase::AddFilterCaption(labels, values, false), 1);
    EXPECT_EQ(labels, std::vector<std::wstring>{L"Filter: "});
    EXPECT_EQ(values, std::vector<std::wstring>{L"Crew"});
}

TEST_F(RPrintBaseTest, DrawFootnote_atTheFootOfEveryPageOfTheLastTable)
{
    CPrinted report;
    ASSERT_EQ(CRPrintBase::PrintReport(engine, dc.Get(), dc.Get(), report), 0);
    report.DrawFootnote(L"note", engine);
    // Before any table exists there is nothing to foot, so nothing is drawn.
    EXPECT_EQ(Page(1).Find(L"note"), nullptr); // no table laid out yet

    print_table_helper::CTable table(engine);
    table.AddColumn(1.0);
    table.ScaleWidths(report.PrintableWidth);
    table.BeginTable(0, report.BodyTop, report.PrintableWidth, report.BodyBottom, report.BodyTop);
    // 200 rows in one full-width column overflow the body, so the table runs over several pages.
    for (int i = 0; i < 200; ++i)
        table.Section(1).AppendRow().Cell(0).SetText(L"row");
    table.EndTable();
    const int pages = engine->GetPageCount();
    ASSERT_GT(pages, 1);
    // A stretch of 150 makes the footnote's line box 150% of the text height. The text is centred
    // in that box and the box ends at BodyBottom.
    host::SetSetting(L"ReportsPrinterFootnoteStretch", L"150");
    CPrinted stretched;
    stretched.BodyBottom = report.BodyBottom;
    // This report object never ran, yet it finds the last table's pages, so that record is not
    // held in the report object.
    stretched.DrawFootnote(L"note", engine);
    const int line = Height(L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 90, false);
    // For example, a line of 40 gives a box of 60, so y = BodyBottom - 60 + 10.
    const int y = report.BodyBottom - line * 150 / 100 + (line * 150 / 100 - line) / 2;
    for (int page = 1; page <= pages; ++page) {
        const petest::PageRec record = Page(page);
        const petest::TextRec* note = record.Find(L"note");
        ASSERT_NE(note, nullptr) << page;
        EXPECT_EQ(note->y, engine->MapY(y));
    }
}

} // namespace
