// Series, patterns, filters, project settings and user-field definitions in project files:
// round trips through real files, the reading rules of hand-written documents, and the older
// text format's settings and filter rows; through QV2D.dll.
#include "FileTestEnv.h"

using namespace wqv2_data;
using namespace qv2dtest;

namespace {

// A bare project document around `data` (the children of "Data").
std::wstring Document(const std::wstring& data)
{
    // The declaration names UTF-16, and OpenText turns the text into a file with Utf16File before
    // opening it. The children of Data go in exactly as given, so markup in a value must already
    // be escaped, as "a&amp;b" is in the filter test.
    return L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<Win-Quorvia>\r\n<FileInfo><DllRequiredVersion>2.0</DllRequiredVersion></FileInfo>\r\n"
           L"<Data>\r\n" +
           data + L"</Data>\r\n</Win-Quorvia>\r\n";
}

// Three resources with IDs 1, 2 and 3, so that the excluded IDs of a hand-written filter have
// something to name. An ID such as 9 names none of them.
const wchar_t* const kResourcesOneTwoThree =
    L"<Resources>"
    L"<Resource><ID>1</ID><Name>One</Name></Resource>"
    L"<Resource><ID>2</ID><Name>Two</Name></Resource>"
    L"<Resource><ID>3</ID><Name>Three</Name></Resource>"
    L"</Resources>\r\n";

// A test either builds a project in memory with BuildProject and saves it, or opens a hand-written
// document with OpenText. Both work on the root that FileTest provides.
class SeriesFilesTest : public FileTest {
protected:
    // Each document gets a file of its own: an opened file stays locked against writers.
    int OpenText(const std::wstring& text)
    {
        // m_files is incremented first, so the first document of a test is hand1.wqv and the next
        // is hand2.wqv, whatever the earlier open returned.
        const std::wstring path = Path(L"hand" + std::to_wstring(++m_files) + L".wqv");
        // -1 marks a file that could not be written. An ASSERT_EQ against 0 or an error code then
        // fails without anything being opened.
        if (!WriteFileBytes(path, Utf16File(text)))
            return -1;
        // The result of Open is passed on unchanged: 0 for success, or the code (kErrFormat,
        // kErrInvalid) that the tests compare against.
        return root->Open(path.c_str(), false);
    }

    // A project that uses every field of the kinds of this file.
    void BuildProject()
    {
        CProjectSettings* s = root->ProjectSettings;
        ASSERT_EQ(Begin(), 0);
        // The settings below are changed by plain assignment. MarkModified is called first, inside
        // the transaction Begin opened, and both calls must return 0.
        ASSERT_EQ(s->MarkModified(), 0);
        // Reload_keepsViewSettingsOnlyWhenAsked later expects this start day, Scale unit 2 and
        // FreezeResources 2 to come back from the saved file.
        s->DateStart = Day(3, 1);
        s->DateEnd = Day(4, 15);
        // Times are minutes after midnight: the reading test turns "08:30" into 510. So 360 is
        // 06:00 and 1320 is 22:00.
        s->TimeStart = 360;
        s->TimeEnd = 1320;
        // Unit 2 and count 4 are written together as "<Scale>2 4</Scale>", which the round trip
        // searches for.
        s->Scale[kScaleUnit] = 2;
        s->Scale[kScaleCount] = 4;
        // With days 0 and 6 hidden, the file lists the visible ones: "<VisibleWeekdays>1 2 3 4
        // 5</VisibleWeekdays>".
        s->VisibleWeekdays[0] = false;
        s->VisibleWeekdays[6] = false;
        s->WeekdayColors[2] = 0x123456;
        s->Holidays = 0x00AA00;
        s->NonWorkingTime = 0x010203;
        // The reload test reads this value back from the file as 0xFEFDFC even after changing it
        // in memory.
        s->MonthsOdd = 0xFEFDFC;
        s->MonthsEven = 0x0000FF;
        s->FreezeResources = 2;
        // An ampersand, angle brackets and a non-ASCII sign, so saving must escape markup and keep
        // the character through both formats.
        s->SetCurrency(L"\u20AC & <cents>");
        // The file writes this as the element "TaskTextOrientaion", spelled as the round trip
        // searches for it.
        s->TaskTextOrientation = 1;
        s->GridlinesVertical = false;
        ASSERT_EQ(s->AddUserField(kUserFieldsTask, L"Order", L"QV2UDFInt"), 0);
        ASSERT_EQ(s->AddUserField(kUserFieldsTask, L"Link", L"QV2UDFHyperlink"), 0);
        // An empty type is accepted for a resource field; the round trip must keep it.
        ASSERT_EQ(s->AddUserField(kUserFieldsResource, L"Team", L""), 0);
        const wchar_t* order[] = {L"Link", L"Order"};
        // The task fields end up in the order Link, Order. The reload test counts these two as the
        // definitions in the file.
        ASSERT_EQ(s->ReorderUserFields(kUserFieldsTask, order, 2), 0);
        ASSERT_EQ(Commit(), 0);

        // Added in this order, Anna, Ben and Mill get IDs 1, 2 and 3. The round trip's
        // "<ExcludedResourceIDs>1 3</ExcludedResourceIDs>" relies on that.
        for (const wchar_t* name : {L"Anna", L"Ben", L"Mill"})
            resources.push_back(AddResource(name));
        ASSERT_EQ(Begin(), 0);
        CResource* anna = resources[0];
        // Each frequency is paired with an end type, so every end type and every pattern kind is
        // saved at least once.
        struct Shape {
            int frequency;
            int endType;
        };
        const Shape shapes[] = {{kDaily, kEndAtDate}, {kWeekly, kEndAfterCount}, {kMonthly, kEndNever}, {kYearly, kEndAfterCount}};
        for (const Shape& shape : shapes) {
            CRecurrence* series = anna->Recurrences->CreateNew();
            series->Frequency = shape.frequency;
            // The frequency constant offsets the start day and the start minute (480 is 08:00,
            // plus 15 per step), so the four series differ.
            series->DateStart = Day(3, 2) + shape.frequency;
            series->TimeStart = 480 + 15 * shape.frequency;
            series->Duration = shape.frequency == kYearly ? -30 : 90; // a negative one must load too
            series->EndType = shape.endType;
            series->EndDate = Day(6, 30);
            // EndCount and EndDate are set on every series, whatever its EndType. The round trip
            // checks whether only the fields that apply survive, through the dump.
            series->EndCount = 9;
            // Quotes, angle brackets and an ampersand in the name, and a CRLF in the note, all
            // test escaping in the saved text.
            series->Task->SetName(L"Check <\"M2\"> & co");
            series->Task->SetNote(L"two\r\nlines");
            series->Task->ColorBk = 0x3366CC;
            series->Task->CostsCalculate = true;
            series->Task->CostsFixed = 12.5;
            series->Task->SetUserFieldValue(L"Order", L"4711");
            // The skipped days are added out of date order.
            series->AddException(Day(3, 20));
            series->AddException(Day(3, 9));
            if (shape.frequency == kWeekly) {
                // The pattern is cast by the frequency just assigned; the test relies on
                // GetPattern's kind following Frequency.
                auto* w = static_cast<CRecurrencePatternWeekly*>(series->GetPattern());
                w->WFirstDayOfWeek = 6;
                w->WInterval = 2;
                w->WWeekdayCount = 3;
                // Weekdays given unsorted stay in this order in the file as "<WWeekdays>4 0
                // 2</WWeekdays>".
                w->WWeekdays[0] = 4;
                w->WWeekdays[1] = 0;
                w->WWeekdays[2] = 2;
            } else if (shape.frequency == kMonthly) {
                auto* m = static_cast<CRecurrencePatternMonthly*>(series->GetPattern());
                // MType 1 is the by-position form. MPosition and MWeekday apply to it, and
                // MDayOfMonth is left at its default.
                m->MType = 1;
                m->MPosition = -1;
                m->MWeekday = 4;
                m->MInterval = 3;
            } else if (shape.frequency == kYearly) {
                auto* y = static_cast<CRecurrencePatternYearly*>(series->GetPattern());
                y->YMonth = 2;
                y->YDayOfMonth = 29;
            } else {
                auto* d = static_cast<CRecurrencePatternDaily*>(series->GetPattern());
                d->DType = 0;
                // Only this daily series writes DInterval, so the saved text holds the element
                // once.
                d->DInterval = 3;
            }
            // The pattern is filled in before Add, because Add is what refuses invalid series
            // values, as Series_missingRequiredElementsFailTheLoad shows.
            ASSERT_EQ(anna->Recurrences->Add(series), 0);
            // The loop's local named series hides the member, so this-> is needed to reach the
            // vector.
            this->series.push_back(series);
        }
        ASSERT_EQ(Commit(), 0);

        ASSERT_EQ(Begin(), 0);
        // One occurrence of the daily series becomes a task of its own and is added to Anna's
        // tasks in the same transaction. The saved file then holds a detached occurrence too.
        CTask* detached = this->series[0]->DetachOccurrence(Day(3, 5), nullptr);
        ASSERT_NE(detached, nullptr);
        ASSERT_EQ(anna->Tasks->Add(detached), 0);
        CFilter* f = root->Filters->CreateNew();
        f->SetName(L"Workshop & <yard>");
        f->SetResourceName(L"m");
        f->SetTaskNote(L"lines");
        // The exclusions are given as Mill (ID 3) then Anna (ID 1), yet the file must write them
        // ascending as "1 3".
        CResource* excluded[] = {resources[2], resources[0]};
        f->SetExcludedResources(excluded, 2);
        ASSERT_EQ(root->Filters->Add(f), 0);
        // A filter with only a name, so the empty fields of a filter are saved and loaded as well.
        CFilter* g = root->Filters->CreateNew();
        g->SetName(L"All");
        ASSERT_EQ(root->Filters->Add(g), 0);
        ASSERT_EQ(Commit(), 0);
    }

    std::vector<CResource*> resources;
    // The series are kept in shapes order: daily, weekly, monthly, yearly. After a reload,
    // GetAt(1) is the weekly one.
    std::vector<CRecurrence*> series;

private:
    int m_files = 0;
};

TEST_F(SeriesFilesTest, RoundTrip_bareAndZipped)
{
    BuildProject();
    // An ASSERT failing inside BuildProject only returns from BuildProject, so the test checks
    // HasFailure before going on.
    ASSERT_FALSE(HasFailure());
    // The dump taken before any save is the reference that both loads must match.
    const std::wstring before = DumpSeriesAndSettings(root);
    const std::wstring bare = Path(L"project.xml");
    const std::wstring zipped = Path(L"project.wqv");
    ASSERT_EQ(root->Save(bare.c_str(), false), 0);
    // The same project is saved twice: plain XML (false) and zipped (true). Only the plain file is
    // searched as text.
    ASSERT_EQ(root->Save(zipped.c_str(), true), 0);

    const std::wstring text = Utf16Text(ReadFileBytes(bare));
    EXPECT_NE(text.find(L"<ExcludedResourceIDs>1 3</ExcludedResourceIDs>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<Frequence>1</Frequence>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<WWeekdays>4 0 2</WWeekdays>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<TaskTextOrientaion>1</TaskTextOrientaion>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<Scale>2 4</Scale>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<VisibleWeekdays>1 2 3 4 5</VisibleWeekdays>"), std::wstring::npos);
    // With find and rfind at the same position, the element occurs at most once.
    EXPECT_EQ(text.find(L"<DInterval>"), text.rfind(L"<DInterval>")); // only the daily series writes it

    // The root is closed before each Open so it holds a single project.
    root->Close(0);
    ASSERT_EQ(root->Open(bare.c_str(), false), 0);
    EXPECT_EQ(DumpSeriesAndSettings(root), before);
    const std::wstring again = Path(L"again.xml");
    ASSERT_EQ(root->Save(again.c_str(), false), 0);
    // Saving a loaded project must give the same bytes as the first save, including element order
    // and escaping.
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(bare));

    root->Close(0);
    ASSERT_EQ(root->Open(zipped.c_str(), false), 0);
    EXPECT_EQ(DumpSeriesAndSettings(root), before);
    // The series answer as before: ranges were computed by the load.
    CResource* anna = root->Resources->GetAt(0);
    CRecurrence* weekly = anna->Recurrences->GetAt(1);
    ASSERT_EQ(weekly->Frequency, kWeekly);
    // The range covers the whole year, so every occurrence counts. EndCount 9 less the one skipped
    // day gives 8.
    EXPECT_EQ(weekly->CountOccurrences(Day(1, 1), 0, Day(12, 31), 0, nullptr, false), 9 - 1); // one skipped day
}

TEST_F(SeriesFilesTest, Filter_exclusionsWrittenByAscendingId)
{
    // Made in one order and numbered in the other, so no order of addresses matches the IDs'.
    ASSERT_EQ(Begin(), 0);
    std::vector<CResource*> made;
    // C, B and A are created in this order, so made holds C, B, A.
    for (const wchar_t* name : {L"C", L"B", L"A"}) {
        made.push_back(root->Resources->CreateNew());
        made.back()->SetName(name);
    }
    // Added in reverse, A gets ID 1, B gets 2 and C gets 3. The exclusions are then passed in
    // made's order, that is IDs 3 2 1.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        ASSERT_EQ(root->Resources->Add(*it), 0);
    CFilter* f = root->Filters->CreateNew();
    f->SetName(L"F");
    f->SetExcludedResources(made.data(), 3);
    ASSERT_EQ(root->Filters->Add(f), 0);
    ASSERT_EQ(Commit(), 0);
    const std::wstring path = Path(L"order.xml");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    // Whatever order they were given in, the IDs are written ascending.
    EXPECT_NE(Utf16Text(ReadFileBytes(path)).find(L"<ExcludedResourceIDs>1 2 3</ExcludedResourceIDs>"), std::wstring::npos);
}

TEST_F(SeriesFilesTest, Filter_excludedIdsReadUpToAWordAndOnlyKnownResources)
{
    // Filter F's "3 x 1" is read up to the word x, so only 3 counts. Filter G's "2 9" keeps 2 and
    // drops 9.
    ASSERT_EQ(OpenText(Document(std::wstring(kResourcesOneTwoThree) +
                                L"<Filters>"
                                L"<Filter><ID>4</ID><Name>F</Name><ExcludedResourceIDs>3 x 1</ExcludedResourceIDs></Filter>"
                                L"<Filter><ID>7</ID><Name>G</Name><ExcludedResourceIDs>2 9</ExcludedResourceIDs><TaskName>a&amp;b</TaskName></Filter>"
                                L"</Filters>\r\n")),
              0);
    ASSERT_EQ(root->Filters->GetCount(), 2);
    CFilter* f = root->Filters->GetAt(0);
    ASSERT_EQ(f->GetExcludedResourceCount(), 1);
    CResource* excluded = nullptr;
    // GetExcludedResources fills one pointer per excluded resource; the count was asserted to be
    // 1.
    f->GetExcludedResources(&excluded);
    EXPECT_EQ(excluded->ID, 3);
    // TaskNote is absent from the document and reads as an empty string.
    EXPECT_STREQ(f->TaskNote, L"");
    CFilter* g = root->Filters->GetAt(1);
    EXPECT_EQ(g->GetExcludedResourceCount(), 1); // 9 names no resource
    // The entity in the document is decoded, so the task name holds a plain ampersand.
    EXPECT_STREQ(g->TaskName, L"a&b");
    // The counter follows the IDs read.
    ASSERT_EQ(Begin(), 0);
    CFilter* h = root->Filters->CreateNew();
    h->SetName(L"H");
    ASSERT_EQ(root->Filters->Add(h), 0);
    // The highest ID read was 7, so the next new filter gets 8.
    EXPECT_EQ(h->ID, 8);
    // Rollback drops the added filter; the test only wanted the number it was given.
    root->Rollback();
}

TEST_F(SeriesFilesTest, Filter_idThatIsNoNumberTakesTheNextFreeOne)
{
    // No later filter may take the number a fresh one was given (the list's counter starts at 1).
    EXPECT_EQ(OpenText(Document(L"<Filters><Filter><ID>x</ID><Name>F</Name></Filter>"
                                L"<Filter><ID>1</ID><Name>G</Name></Filter></Filters>")),
              kErrInvalid);
    // A number that is not positive stays an error.
    EXPECT_EQ(OpenText(Document(L"<Filters><Filter><ID>-2</ID><Name>F</Name></Filter></Filters>")), kErrFormat);
    // After ID 30 is read, the filter with "none" takes the next number, 31.
    ASSERT_EQ(OpenText(Document(L"<Filters>"
                                L"<Filter><ID>30</ID><Name>F</Name></Filter>"
                                L"<Filter><ID>none</ID><Name>G</Name></Filter>"
                                L"</Filters>\r\n")),
              0);
    ASSERT_EQ(root->Filters->GetCount(), 2);
    EXPECT_EQ(root->Filters->GetAt(1)->ID, 31);
}

TEST_F(SeriesFilesTest, Filter_requiredElementsAndEmptyName)
{
    // A missing Name or a missing ID is a format error, while an empty Name is refused as invalid.
    EXPECT_EQ(OpenText(Document(L"<Filters><Filter><ID>1</ID></Filter></Filters>")), kErrFormat);
    EXPECT_EQ(OpenText(Document(L"<Filters><Filter><Name>F</Name></Filter></Filters>")), kErrFormat);
    EXPECT_EQ(OpenText(Document(L"<Filters><Filter><ID>1</ID><Name></Name></Filter></Filters>")), kErrInvalid);
    // The failed opens leave no filters behind.
    EXPECT_EQ(root->Filters->GetCount(), 0);
}

std::wstring SeriesDocument(const std::wstring& seriesChildren)
{
    // One resource (ID 1, "R") with one series whose children are given, so each test states only
    // the series' elements.
    return Document(L"<Resources><Resource><ID>1</ID><Name>R</Name><Recurrences><Recurrence>" + seriesChildren +
                    L"</Recurrence></Recurrences></Resource></Resources>\r\n");
}

// The series' task has ID -1 in the file, and the reading test expects that ID back on s->Task.
const wchar_t* const kTemplate = L"<Task><ID>-1</ID><Name>T</Name></Task>";

TEST_F(SeriesFilesTest, Series_readingRules)
{
    // Weekdays up to the first word; skipped days among other children; no end without EndType.
    ASSERT_EQ(OpenText(SeriesDocument(std::wstring(L"<ID>5</ID><Frequence>1</Frequence>"
                                                   L"<Pattern><WInterval>1</WInterval><WFirstDayOfWeek>0</WFirstDayOfWeek><WWeekdays>1 3 x 5</WWeekdays></Pattern>"
                                                   L"<DateStart>20240902</DateStart><TimeStart>08:30</TimeStart><Duration>60</Duration>"
                                                   L"<EndCount>3</EndCount>") +
                                      kTemplate + L"<Exceptions><Date>20240905</Date><Note>x</Note><Date>20240910</Date></Exceptions>")),
              0);
    CRecurrence* s = root->Resources->GetAt(0)->Recurrences->GetAt(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ID, 5);
    // "08:30" is read as 8 × 60 + 30 = 510.
    EXPECT_EQ(s->TimeStart, 510);
    // Without EndType the series never ends and EndCount is read as 0, even though the document
    // gives 3.
    EXPECT_EQ(s->EndType, kEndNever);
    EXPECT_EQ(s->EndCount, 0);
    auto* w = static_cast<CRecurrencePatternWeekly*>(s->GetPattern());
    // "1 3 x 5" is read up to the word x, so 5 is not read.
    ASSERT_EQ(w->WWeekdayCount, 2);
    EXPECT_EQ(w->WWeekdays[0], 1);
    EXPECT_EQ(w->WWeekdays[1], 3);
    // The Note between the two Date elements is skipped, so both dates count.
    EXPECT_EQ(s->CountExceptionsInRange(0u, TDate::kLastDay), 2);
    EXPECT_EQ(s->Task->Recurrence, s);
    EXPECT_EQ(s->Task->ID, -1);
    EXPECT_EQ(s->GetLastDay(), 1u);
    // Tuesdays and Thursdays of September 2024, less the two skipped days.
    EXPECT_EQ(s->CountOccurrences(Day(9, 1), 0, Day(10, 1), 0, nullptr, false), 8 - 2);
    root->Close(0);

    // A field of the form not chosen never stops the open: it comes back as written when it is
    // valid for its field and keeps its default when it is not. The chosen form's are still
    // refused by the series' Add.
    const std::wstring times = L"<DateStart>20240902</DateStart><TimeStart>08:00</TimeStart><Duration>30</Duration>";
    // Every document shares the same times and task template and differs only in frequency and
    // pattern.
    const auto open = [&](int frequency, const std::wstring& pattern) {
        return OpenText(SeriesDocument(L"<ID>1</ID><Frequence>" + std::to_wstring(frequency) + L"</Frequence><Pattern>" + pattern +
                                       L"</Pattern>" + times + kTemplate));
    };
    // The pattern of the first series of the first resource, read again after each open.
    const auto pattern = [&]() { return root->Resources->GetAt(0)->Recurrences->GetAt(0)->GetPattern(); };
    const wchar_t* const monthlyByPosition = L"<MInterval>1</MInterval><MType>1</MType><MPosition>-1</MPosition><MWeekday>4</MWeekday>";
    const wchar_t* const monthlyByDay = L"<MInterval>2</MInterval><MType>0</MType><MDayOfMonth>15</MDayOfMonth>";
    // MDayOfMonth belongs to the unchosen by-day form. 17 is valid and kept, while 0 and 32 fall
    // back to 1.
    for (const int day : {0, 32, 17}) {
        ASSERT_EQ(open(kMonthly, monthlyByPosition + (L"<MDayOfMonth>" + std::to_wstring(day) + L"</MDayOfMonth>")), 0) << day;
        const auto* m = static_cast<CRecurrencePatternMonthly*>(pattern());
        EXPECT_EQ(m->MDayOfMonth, day == 17 ? 17 : 1) << day;
        EXPECT_EQ(m->MPosition, -1);
        EXPECT_EQ(m->MWeekday, 4);
        root->Close(0);
    }
    // In a by-day monthly pattern, position 0 and weekday 8 are invalid and give way to the
    // defaults 1 and 7, which the next lines expect.
    ASSERT_EQ(open(kMonthly, monthlyByDay + std::wstring(L"<MPosition>0</MPosition><MWeekday>8</MWeekday>")), 0);
    auto* m = static_cast<CRecurrencePatternMonthly*>(pattern());
    EXPECT_EQ(m->MDayOfMonth, 15);
    EXPECT_EQ(m->MPosition, 1);
    EXPECT_EQ(m->MWeekday, 7);
    root->Close(0);
    // Position 3 and weekday 0 are valid, so they are kept even though the by-day form does not
    // use them.
    ASSERT_EQ(open(kMonthly, monthlyByDay + std::wstring(L"<MPosition>3</MPosition><MWeekday>0</MWeekday>")), 0);
    m = static_cast<CRecurrencePatternMonthly*>(pattern());
    EXPECT_EQ(m->MPosition, 3);
    EXPECT_EQ(m->MWeekday, 0);
    root->Close(0);
    const wchar_t* const yearlyByPosition = L"<YType>1</YType><YMonth>5</YMonth><YPosition>2</YPosition><YWeekday>6</YWeekday>";
    // A day of 0 in a by-position yearly pattern falls back to 1.
    ASSERT_EQ(open(kYearly, yearlyByPosition + std::wstring(L"<YDayOfMonth>0</YDayOfMonth>")), 0);
    auto* y = static_cast<CRecurrencePatternYearly*>(pattern());
    EXPECT_EQ(y->YDayOfMonth, 1);
    EXPECT_EQ(y->YPosition, 2);
    EXPECT_EQ(y->YWeekday, 6);
    root->Close(0);
    // Position -2 and weekday -1 fall back to 1 and 7, while the chosen day 31 is kept.
    ASSERT_EQ(open(kYearly, L"<YType>0</YType><YMonth>5</YMonth><YDayOfMonth>31</YDayOfMonth><YPosition>-2</YPosition><YWeekday>-1</YWeekday>"), 0);
    y = static_cast<CRecurrencePatternYearly*>(pattern());
    EXPECT_EQ(y->YDayOfMonth, 31);
    EXPECT_EQ(y->YPosition, 1);
    EXPECT_EQ(y->YWeekday, 7);
    root->Close(0);
    // These invalid values belong to the chosen form: a day of 0 in a by-day pattern, and a
    // position of 0 in a by-position one. Both are refused.
    EXPECT_EQ(open(kMonthly, L"<MInterval>1</MInterval><MType>0</MType><MDayOfMonth>0</MDayOfMonth>"), kErrInvalid);
    EXPECT_EQ(open(kYearly, L"<YType>1</YType><YMonth>5</YMonth><YPosition>0</YPosition><YWeekday>6</YWeekday>"), kErrInvalid);
}

TEST_F(SeriesFilesTest, Series_missingRequiredElementsFailTheLoad)
{
    // Frequence 0 with DInterval and DType; the first open shows this set is complete.
    const std::wstring head = L"<ID>1</ID><Frequence>0</Frequence>";
    const std::wstring pattern = L"<Pattern><DInterval>1</DInterval><DType>0</DType></Pattern>";
    const std::wstring times = L"<DateStart>20240902</DateStart><TimeStart>08:00</TimeStart><Duration>30</Duration>";
    ASSERT_EQ(OpenText(SeriesDocument(head + pattern + times + kTemplate)), 0);
    root->Close(0);
    // The following opens each drop one part or change one value: the Pattern, the Task template,
    // a known frequency (4), DType and Duration.
    EXPECT_EQ(OpenText(SeriesDocument(head + times + kTemplate)), kErrFormat);
    EXPECT_EQ(OpenText(SeriesDocument(head + pattern + times)), kErrFormat);
    EXPECT_EQ(OpenText(SeriesDocument(L"<ID>1</ID><Frequence>4</Frequence>" + pattern + times + kTemplate)), kErrFormat);
    EXPECT_EQ(OpenText(SeriesDocument(head + L"<Pattern><DInterval>1</DInterval></Pattern>" + times + kTemplate)), kErrFormat);
    EXPECT_EQ(OpenText(SeriesDocument(head + pattern + L"<DateStart>20240902</DateStart><TimeStart>08:00</TimeStart>" + kTemplate)),
              kErrFormat);
    // A monthly pattern by position needs position and weekday, not the day.
    const std::wstring monthly = L"<ID>1</ID><Frequence>2</Frequence><Pattern><MInterval>1</MInterval><MType>1</MType>";
    // A by-position pattern with only MDayOfMonth lacks MPosition and MWeekday.
    EXPECT_EQ(OpenText(SeriesDocument(monthly + L"<MDayOfMonth>3</MDayOfMonth></Pattern>" + times + kTemplate)), kErrFormat);
    EXPECT_EQ(OpenText(SeriesDocument(monthly + L"<MPosition>-1</MPosition><MWeekday>7</MWeekday></Pattern>" + times + kTemplate)), 0);
    root->Close(0);
    // Values are not checked by reading; the series' Add refuses them.
    EXPECT_EQ(OpenText(SeriesDocument(head + L"<Pattern><DInterval>0</DInterval><DType>0</DType></Pattern>" + times + kTemplate)),
              kErrInvalid);
}

TEST_F(SeriesFilesTest, Settings_readingRules)
{
    // VisibleWeekdays lists the visible days. Colours are three numbers with the first in the
    // lowest byte, so "1 2 3" is 0x030201. An empty colour reads as 0xFFFFFF.
    ASSERT_EQ(OpenText(Document(L"<Settings><Scale>5 2</Scale><DateStart>20240301</DateStart><DateEnd>20240331</DateEnd>"
                                L"<VisibleWeekdays>5 6</VisibleWeekdays>"
                                L"<Colors><Weekday3>1 2 3</Weekday3><MonthsEven></MonthsEven></Colors>"
                                L"<UserDefinedFieldsTasks>"
                                L"<UserDefinedField><Name>First</Name></UserDefinedField>"
                                L"<UserDefinedField><Name>Second</Name><Type>QV2UDFDate</Type><Position>5</Position></UserDefinedField>"
                                L"<Other/>"
                                L"<UserDefinedField><Name>Third</Name><Position>2</Position></UserDefinedField>"
                                L"<UserDefinedField><Type>QV2UDFInt</Type></UserDefinedField>"
                                L"</UserDefinedFieldsTasks></Settings>")),
              0);
    CProjectSettings* s = root->ProjectSettings;
    EXPECT_EQ(s->Scale[kScaleUnit], 5);
    EXPECT_EQ(s->Scale[kScaleCount], 2);
    for (int day = 0; day < 5; ++day)
        EXPECT_FALSE(s->VisibleWeekdays[day]);
    EXPECT_TRUE(s->VisibleWeekdays[5]);
    EXPECT_TRUE(s->VisibleWeekdays[6]);
    EXPECT_EQ(s->WeekdayColors[3], 0x030201u);
    EXPECT_EQ(s->MonthsEven, 0xFFFFFFu);
    EXPECT_EQ(s->WeekdayColors[6], 0x80FFC0u); // absent: the default
    // Sorted by Position; a missing Type or Position repeats the entry before, the first's "" and 0.
    ASSERT_EQ(s->GetUserFieldCount(kUserFieldsTask), 3);
    EXPECT_STREQ(s->GetUserFieldName(kUserFieldsTask, 0), L"First");
    EXPECT_STREQ(s->GetUserFieldType(kUserFieldsTask, 0), L"");
    EXPECT_STREQ(s->GetUserFieldName(kUserFieldsTask, 1), L"Third");
    EXPECT_STREQ(s->GetUserFieldType(kUserFieldsTask, 1), L"QV2UDFDate");
    EXPECT_STREQ(s->GetUserFieldName(kUserFieldsTask, 2), L"Second");
    EXPECT_EQ(s->GetUserFieldCount(kUserFieldsResource), 0);
    root->Close(0);

    // Numbers outside 0 to 6 are ignored without stopping the list, so only day 2 is visible.
    ASSERT_EQ(OpenText(Document(L"<Settings><VisibleWeekdays>9 -1 2</VisibleWeekdays><GridlinesVertical>0</GridlinesVertical></Settings>")), 0);
    // s is read again after the reopen; the test relies on the root keeping the same settings
    // object across Close and Open.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(s->VisibleWeekdays[day], day == 2) << day;
    EXPECT_FALSE(s->GridlinesVertical);
    root->Close(0);
    // An empty list makes every day hidden, unlike a missing Settings element.
    ASSERT_EQ(OpenText(Document(L"<Settings><VisibleWeekdays></VisibleWeekdays></Settings>")), 0);
    for (bool visible : s->VisibleWeekdays)
        EXPECT_FALSE(visible);
    root->Close(0);
    // Without "Settings" every value is the default, also after a project that set them.
    ASSERT_EQ(OpenText(Document(L"")), 0);
    for (bool visible : s->VisibleWeekdays)
        EXPECT_TRUE(visible);
    EXPECT_EQ(s->Scale[kScaleUnit], 3);
}

TEST_F(SeriesFilesTest, Settings_invalidPeriodFailsTheLoad)
{
    // A start after the end is refused. So is Scale unit 7, while units 5 and 6 are accepted
    // elsewhere in this file.
    EXPECT_EQ(OpenText(Document(L"<Settings><DateStart>20240331</DateStart><DateEnd>20240301</DateEnd></Settings>")), kErrInvalid);
    EXPECT_EQ(OpenText(Document(L"<Settings><Scale>7 1</Scale></Settings>")), kErrInvalid);
}

TEST_F(SeriesFilesTest, Reload_keepsViewSettingsOnlyWhenAsked)
{
    BuildProject();
    ASSERT_FALSE(HasFailure());
    const std::wstring path = Path(L"reload.xml");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    // Closing and reopening makes the saved file the project's file, which Reload reads.
    root->Close(0);
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    CProjectSettings* s = root->ProjectSettings;
    ASSERT_EQ(Begin(), 0);
    ASSERT_EQ(s->MarkModified(), 0);
    // These changes are committed but not saved, so the file still holds BuildProject's values.
    s->DateStart = Day(5, 1);
    s->DateEnd = Day(5, 31);
    s->Scale[kScaleUnit] = 6;
    s->FreezeResources = 0;
    s->MonthsOdd = 0x000001;
    ASSERT_EQ(s->AddUserField(kUserFieldsTask, L"Extra", L""), 0);
    ASSERT_EQ(Commit(), 0);

    // With kReloadKeepViewSettings, the dates, scale and frozen resources keep their values in
    // memory. Colours and field definitions come from the file.
    ASSERT_EQ(root->Reload(kReloadKeepViewSettings), 0);
    EXPECT_EQ(s->DateStart, Day(5, 1));
    EXPECT_EQ(s->DateEnd, Day(5, 31));
    EXPECT_EQ(s->Scale[kScaleUnit], 6);
    EXPECT_EQ(s->FreezeResources, 0);
    EXPECT_EQ(s->MonthsOdd, 0xFEFDFCu);                     // colours come from the file
    EXPECT_EQ(s->GetUserFieldCount(kUserFieldsTask), 2); // and so do the definitions

    // Reload with 0 takes every setting from the file.
    ASSERT_EQ(root->Reload(0), 0);
    EXPECT_EQ(s->DateStart, Day(3, 1));
    EXPECT_EQ(s->Scale[kScaleUnit], 2);
    EXPECT_EQ(s->FreezeResources, 2);
}

TEST_F(SeriesFilesTest, Legacy_settingsAndFilterRows)
{
    // Sections of semicolon-separated rows. TimeBar gives the start, the end, the Scale unit and
    // the count. Colours are given as R G B, so "255 0 0" is 0x0000FF, and the eighth and eleventh
    // columns fill Holidays and MonthsEven. The "short" row is ignored.
    const std::string text =
        "[FileInfo]\r\nApp;Win-Quorvia\r\n\r\n"
        "[Settings]\r\nTimeBar;20240401;20240430;4;2\r\nColorsBk;255 0 0;;0 0 255;;;;;1 1 1;;;2 2 2\r\nshort\r\n\r\n"
        "[Resources]\r\n1;0;Anna;\r\n2;1;Ben;Apprentice\r\n\r\n"
        "[Filters]\r\n5;Only Anna;2 x 1;An;;;\r\nnot a number;Second\r\n\r\n";
    const std::wstring path = Path(L"old.wqv");
    // The legacy file is written byte for byte from the narrow string, not through Utf16File.
    ASSERT_TRUE(WriteFileBytes(path, Bytes(text.begin(), text.end())));
    ASSERT_EQ(root->Open(path.c_str(), false), 0);
    CProjectSettings* s = root->ProjectSettings;
    EXPECT_EQ(s->DateStart, Day(4, 1));
    EXPECT_EQ(s->DateEnd, Day(4, 30));
    EXPECT_EQ(s->Scale[kScaleUnit], 4);
    EXPECT_EQ(s->Scale[kScaleCount], 2);
    EXPECT_EQ(s->WeekdayColors[0], 0x0000FFu);
    EXPECT_EQ(s->WeekdayColors[1], 0xFFFFFFu); // empty column
    EXPECT_EQ(s->WeekdayColors[2], 0xFF0000u);
    EXPECT_EQ(s->Holidays, 0x010101u);
    EXPECT_EQ(s->MonthsEven, 0x020202u);
    ASSERT_EQ(root->Filters->GetCount(), 2);
    CFilter* f = root->Filters->GetAt(0);
    EXPECT_EQ(f->ID, 5);
    EXPECT_STREQ(f->Name, L"Only Anna");
    EXPECT_STREQ(f->ResourceName, L"An");
    // "2 x 1" is read up to the word x, so only resource 2, Ben, is excluded.
    ASSERT_EQ(f->GetExcludedResourceCount(), 1);
    CResource* excluded = nullptr;
    f->GetExcludedResources(&excluded);
    EXPECT_STREQ(excluded->Name, L"Ben");
    CFilter* second = root->Filters->GetAt(1);
    // The row whose ID is no number takes the number after 5.
    EXPECT_EQ(second->ID, 6); // no number: the next free one
    EXPECT_STREQ(second->Name, L"Second");
}

} // namespace
