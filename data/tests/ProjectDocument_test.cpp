// The project document through QV2D.dll: the frame and its exact text, escaping, versions,
// plug-in hooks, the reading rules of resources and tasks, and malformed markup.
#include "FileTestEnv.h"

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

const wchar_t* const kProlog = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n";

// Builds a whole document around `data`, which lands inside the Data element after a FileInfo
// holding only the two required-version elements; 2.0 for both is accepted. `data` must end with
// its own line break, since the closing "\t</Data>" follows it directly.
std::wstring Doc(const std::wstring& data, const std::wstring& required = L"2.0", const std::wstring& full = L"2.0")
{
    return std::wstring(kProlog) + L"<Win-Quorvia>\r\n\t<FileInfo>\r\n\t\t<DllRequiredVersion>" + required +
           L"</DllRequiredVersion>\r\n\t\t<DllRequiredVersionFull>" + full +
           L"</DllRequiredVersionFull>\r\n\t</FileInfo>\r\n\t<Data>\r\n" + data + L"\t</Data>\r\n</Win-Quorvia>\r\n";
}

// A minimal ordinary task, named "t" plus its ID, with all four dates and times on one day from
// 08:00 to 09:00. For example, TaskXml(L"5") is named t5. Any `extra` elements go just before the
// end tag.
std::wstring TaskXml(const std::wstring& id, const std::wstring& extra = L"")
{
    return L"<Task><ID>" + id + L"</ID><Name>t" + id +
           L"</Name><DateStart>20240105</DateStart><TimeStart>08:00</TimeStart><DateEnd>20240105</DateEnd>"
           L"<TimeEnd>09:00</TimeEnd>" +
           extra + L"</Task>";
}

// ID and Name come first; `inner` is pasted in unchanged, so it can carry Tasks, a Note or
// deliberately broken markup.
std::wstring ResourceXml(const std::wstring& id, const std::wstring& inner = L"", const std::wstring& name = L"r")
{
    return L"<Resource><ID>" + id + L"</ID><Name>" + name + L"</Name>" + inner + L"</Resource>";
}

// The trailing CRLF lets the result go straight into Doc.
std::wstring Resources(const std::wstring& items) { return L"<Resources>" + items + L"</Resources>\r\n"; }

// Writer hooks for AddXmlWriter; each returns text that a save places into the document.
const wchar_t* PluginWriterA() { return L"\t<PluginA>1</PluginA>\r\n"; }
const wchar_t* PluginWriterB() { return L"\t<PluginB/>\r\n"; }
// A writer that returns null; the PluginWriters test expects it to add nothing between the other
// two.
const wchar_t* PluginWriterNull() { return nullptr; }

// The reader hook records the text it was handed and how often it ran; the test using these resets
// the count before it registers the hook.
std::wstring gReaderSaw;
int gReaderCalls = 0;
// Returning 0 accepts the document.
int PluginReaderAccepts(const wchar_t* text)
{
    ++gReaderCalls;
    gReaderSaw = text;
    return 0;
}
// A nonzero answer refuses the document; the open then answers the same 5.
int PluginReaderRefuses(const wchar_t*) { return 5; }

class ProjectDocumentTest : public FileTest {
protected:
    // Writes the document as a UTF-16 file of its own, bare or zipped, and opens it.
    int OpenText(const std::wstring& text, bool zipped = false)
    {
        // The counter gives every call a file of its own.
        const std::wstring path = Path(L"doc" + std::to_wstring(++m_files) + L".wqv");
        // `zipped` wraps the UTF-16 bytes in a stored zip before writing.
        WriteFileBytes(path, zipped ? StoredZip(Utf16File(text)) : Utf16File(text));
        return root->Open(path.c_str(), false);
    }
    // Saves to a fresh file and returns its decoded text. A failed save returns a marker that
    // matches no expected text, so the comparisons fail rather than read a missing file.
    std::wstring SavedText()
    {
        const std::wstring path = Path(L"saved" + std::to_wstring(++m_files) + L".wqv");
        if (root->Save(path.c_str(), false) != 0)
            return L"(save failed)";
        return Utf16Text(ReadFileBytes(path));
    }

private:
    int m_files = 0;
};

// The project is empty here, so every collection is written as an empty element.
TEST_F(ProjectDocumentTest, WriteDocument_frameInOrder)
{
    const std::wstring text = SavedText();
    ASSERT_GE(text.size(), 41u);
    // The prolog is exactly 41 characters, CRLF included, which is where the FileInfo block must
    // start.
    EXPECT_EQ(text.substr(0, 41), kProlog);
    const std::wstring fileInfo =
        L"<Win-Quorvia>\r\n\t<FileInfo>\r\n\t\t<Application>Win-Quorvia2-Viewer</Application>\r\n"
        L"\t\t<AppVersion>2.0.1.1</AppVersion>\r\n\t\t<DllVersion>2.0.1.1</DllVersion>\r\n"
        L"\t\t<DllRequiredVersion>2.0</DllRequiredVersion>\r\n\t\t<DllRequiredVersionFull>2.0</DllRequiredVersionFull>\r\n"
        L"\t</FileInfo>\r\n\t<Data>\r\n";
    EXPECT_EQ(text.substr(41, fileInfo.size()), fileInfo);
    // Settings, holidays, resources, filters, calendars; empty collections as empty elements.
    const size_t holidays = text.find(L"\t\t<Holidays/>\r\n");
    const size_t resources = text.find(L"\t\t<Resources/>\r\n");
    const size_t filters = text.find(L"\t\t<Filters/>\r\n");
    const size_t calendars = text.find(L"\t\t<Calendars/>\r\n");
    ASSERT_NE(holidays, std::wstring::npos);
    EXPECT_LT(holidays, resources);
    EXPECT_LT(resources, filters);
    EXPECT_LT(filters, calendars);
    EXPECT_NE(resources, std::wstring::npos);
    // Calendars is the last section; everything from it to the end of the file is fixed text.
    EXPECT_EQ(text.substr(calendars), L"\t\t<Calendars/>\r\n\t</Data>\r\n</Win-Quorvia>\r\n");
}

TEST_F(ProjectDocumentTest, WriteDocument_resourceAndTaskElementsExactly)
{
    CResource* r = AddResource(L"Crane");
    ASSERT_NE(r, nullptr);
    CTask* t = AddTask(r, Day(1, 5), 8 * 60 + 5, Day(1, 6), 17 * 60, L"Lift");
    ASSERT_NE(t, nullptr);
    // Changes go through an edit: Begin, MarkModified on the item, then Commit.
    ASSERT_EQ(Begin(), 0);
    t->MarkModified();
    // The colour is held as 0xBBGGRR and written as "R G B". For example, 0x80FF00 gives red 0x00,
    // green 0xFF and blue 0x80, so "0 255 128".
    t->ColorBk = 0x80FF00; // red 0, green 255, blue 128
    t->CostsVariable = 2.5;
    // Set as B then A; the expected text lists A first, so user fields are written sorted by name.
    t->SetUserFieldValue(L"B", L"2");
    t->SetUserFieldValue(L"A", L"1");
    ASSERT_EQ(Commit(), 0);
    // A new resource has Position 0 and, without a calendar, CalendarID -1. An empty Note is
    // written as the empty element <Note/>.
    const std::wstring expected =
        L"\t\t<Resources>\r\n"
        L"\t\t\t<Resource>\r\n"
        L"\t\t\t\t<ID>1</ID>\r\n"
        L"\t\t\t\t<CalendarID>-1</CalendarID>\r\n"
        L"\t\t\t\t<Position>0</Position>\r\n"
        L"\t\t\t\t<Name>Crane</Name>\r\n"
        L"\t\t\t\t<Note/>\r\n"
        L"\t\t\t\t<ColorFg>0 0 0</ColorFg>\r\n"
        L"\t\t\t\t<ColorLabelBk>255 255 255</ColorLabelBk>\r\n"
        L"\t\t\t\t<ColorScheduleBk>255 255 255</ColorScheduleBk>\r\n"
        L"\t\t\t\t<FontBold>0</FontBold>\r\n"
        L"\t\t\t\t<CostsVariable>0</CostsVariable>\r\n"
        L"\t\t\t\t<CostsFixed>0</CostsFixed>\r\n"
        L"\t\t\t\t<CostsTimeUnit>0</CostsTimeUnit>\r\n"
        L"\t\t\t\t<UserDefinedFields/>\r\n"
        L"\t\t\t\t<Recurrences/>\r\n"
        L"\t\t\t\t<Tasks>\r\n"
        L"\t\t\t\t\t<Task>\r\n"
        L"\t\t\t\t\t\t<ID>1</ID>\r\n"
        L"\t\t\t\t\t\t<Name>Lift</Name>\r\n"
        L"\t\t\t\t\t\t<Note/>\r\n"
        L"\t\t\t\t\t\t<DateStart>20240105</DateStart>\r\n"
        L"\t\t\t\t\t\t<TimeStart>08:05</TimeStart>\r\n"
        L"\t\t\t\t\t\t<DateEnd>20240106</DateEnd>\r\n"
        L"\t\t\t\t\t\t<TimeEnd>17:00</TimeEnd>\r\n"
        L"\t\t\t\t\t\t<ColorFg>0 0 0</ColorFg>\r\n"
        L"\t\t\t\t\t\t<ColorBk>0 255 128</ColorBk>\r\n"
        L"\t\t\t\t\t\t<FontBold>0</FontBold>\r\n"
        L"\t\t\t\t\t\t<CostsCalculate>0</CostsCalculate>\r\n"
        L"\t\t\t\t\t\t<CostsVariable>2.5</CostsVariable>\r\n"
        L"\t\t\t\t\t\t<CostsFixed>0</CostsFixed>\r\n"
        L"\t\t\t\t\t\t<CostsTimeUnit>0</CostsTimeUnit>\r\n"
        L"\t\t\t\t\t\t<UserDefinedFields>\r\n"
        L"\t\t\t\t\t\t\t<UserDefinedField>\r\n"
        L"\t\t\t\t\t\t\t\t<Name>A</Name>\r\n"
        L"\t\t\t\t\t\t\t\t<Value>1</Value>\r\n"
        L"\t\t\t\t\t\t\t</UserDefinedField>\r\n"
        L"\t\t\t\t\t\t\t<UserDefinedField>\r\n"
        L"\t\t\t\t\t\t\t\t<Name>B</Name>\r\n"
        L"\t\t\t\t\t\t\t\t<Value>2</Value>\r\n"
        L"\t\t\t\t\t\t\t</UserDefinedField>\r\n"
        L"\t\t\t\t\t\t</UserDefinedFields>\r\n"
        L"\t\t\t\t\t</Task>\r\n"
        L"\t\t\t\t</Tasks>\r\n"
        L"\t\t\t</Resource>\r\n"
        L"\t\t</Resources>\r\n";
    // Searched rather than compared whole, since other sections surround it; on failure the saved
    // text is printed.
    EXPECT_NE(SavedText().find(expected), std::wstring::npos) << SavedText();
}

TEST_F(ProjectDocumentTest, Escaping_roundTrip)
{
    CResource* r = AddResource(L"a&b<c>d");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(Begin(), 0);
    r->MarkModified();
    // The note is the literal text "&lt;". The writer must escape its ampersand, and the reader
    // must undo only one level.
    r->SetNote(L"&lt;");
    ASSERT_EQ(Commit(), 0);
    const std::wstring text = SavedText();
    EXPECT_NE(text.find(L"<Name>a&amp;b&lt;c&gt;d</Name>"), std::wstring::npos);
    EXPECT_NE(text.find(L"<Note>&amp;lt;</Note>"), std::wstring::npos);
    ASSERT_EQ(OpenText(text), 0);
    EXPECT_STREQ(root->Resources->GetAt(0)->Name, L"a&b<c>d");
    EXPECT_STREQ(root->Resources->GetAt(0)->Note, L"&lt;");
}

// The required version is read as a number, and anything above 2.0 is refused with
// kErrNewerVersion. A comma also works as the decimal mark ("3,5" is 3.5), and "10" is ten, not
// one.
TEST_F(ProjectDocumentTest, ReadDocument_requiredVersions)
{
    EXPECT_EQ(OpenText(Doc(L"", L"2.1")), kErrNewerVersion);
    EXPECT_EQ(OpenText(Doc(L"", L"3,5")), kErrNewerVersion);
    EXPECT_EQ(OpenText(Doc(L"", L"10")), kErrNewerVersion);
    EXPECT_EQ(OpenText(Doc(L"", L"2.0.9.9")), 0); // read as 2.0
    // Blanks around the parts are tolerated; the value stays at or below 2.0, so the file opens.
    EXPECT_EQ(OpenText(Doc(L"", L" 1. 9")), 0);
    // The full version is only reported.
    ASSERT_EQ(OpenText(Doc(L"", L"2.0", L"2.5")), 0);
    double full = 0;
    // The full version is written through the pointer. The call answers 2 for 2.5 and 1 for 1.5,
    // and the open succeeds either way.
    EXPECT_EQ(root->GetFileInfo(kInfoFullVersion, &full), 2);
    EXPECT_DOUBLE_EQ(full, 2.5);
    ASSERT_EQ(OpenText(Doc(L"", L"2.0", L"1,5")), 0);
    EXPECT_EQ(root->GetFileInfo(kInfoFullVersion, &full), 1);
    EXPECT_DOUBLE_EQ(full, 1.5);
}

TEST_F(ProjectDocumentTest, ReadDocument_requiredElementsAndOptionalSections)
{
    // FileInfo and Data are both required; missing either gives kErrFormat.
    EXPECT_EQ(OpenText(std::wstring(kProlog) + L"<Win-Quorvia><Data/></Win-Quorvia>"), kErrFormat);
    EXPECT_EQ(OpenText(std::wstring(kProlog) + L"<Win-Quorvia><FileInfo/></Win-Quorvia>"), kErrFormat);
    // No version elements at all: nothing to compare, nothing refused.
    ASSERT_EQ(OpenText(std::wstring(kProlog) + L"<Win-Quorvia><FileInfo/><Data/></Win-Quorvia>"), 0);
    // With no version element at all, the answer is 1, as for the lower full version above.
    EXPECT_EQ(root->GetFileInfo(kInfoFullVersion, nullptr), 1);
    // Missing collections leave them empty; foreign children of a collection are skipped.
    ASSERT_EQ(OpenText(Doc(Resources(L"<Note>x</Note>" + ResourceXml(L"4") + L"<Other><ID>9</ID></Other>"))), 0);
    EXPECT_EQ(root->Resources->GetCount(nullptr), 1);
    EXPECT_EQ(root->Holidays->GetCount(), 0);
}

TEST_F(ProjectDocumentTest, ReadDocument_commentsAndDeclarationsAreIgnored)
{
    // Comments, processing instructions and a DOCTYPE are skipped wherever they stand, even inside
    // a collection or a resource.
    const std::wstring data = L"<!-- resources follow --><?pi data?>" +
                              Resources(L"<!DOCTYPE none>" + ResourceXml(L"2", L"<!-- note -->", L"named"));
    ASSERT_EQ(OpenText(Doc(data)), 0);
    ASSERT_EQ(root->Resources->GetCount(nullptr), 1);
    EXPECT_STREQ(root->Resources->GetAt(0)->Name, L"named");
}

TEST_F(ProjectDocumentTest, ReadDocument_greaterThanInTextIsText)
{
    // Other writers may leave ">" unescaped in character data, as XML allows.
    ASSERT_EQ(OpenText(Doc(Resources(ResourceXml(L"2", L"<Note>a > b >> c</Note>")))), 0);
    EXPECT_STREQ(root->Resources->GetAt(0)->Note, L"a > b >> c");
}

// A document that ends before its root's end tag was cut short (a copy that stopped, a full
// volume): refused with 8, the open project kept, even where what is left reads as a project.
// Inside the document the tags are still not matched.
TEST_F(ProjectDocumentTest, ReadDocument_cutShortIsRefusedUnbalancedTagsInsideAreNot)
{
    // Two resources, the first holding one task; each cut below lands at a known place in this
    // text.
    const std::wstring whole = Doc(Resources(ResourceXml(L"1", L"<Tasks>" + TaskXml(L"1") + L"</Tasks>", L"first") +
                                             ResourceXml(L"2", L"", L"second")));
    ASSERT_EQ(OpenText(whole), 0);
    ASSERT_EQ(root->Resources->GetCount(nullptr), 2);
    const std::wstring model = DumpModel(root);
    // The 11 is the length of "</Resource>", so firstEnd lies just past the first resource.
    const size_t firstEnd = whole.find(L"</Resource>") + 11;
    const size_t rootEnd = whole.rfind(L"</Win-Quorvia>");
    // The cuts fall after the first resource, after "</Data>\r\n" (9 characters), right before the
    // root end tag, 10 characters into it, and at 13, which leaves off only its final ">" of 14.
    for (const size_t length : {firstEnd, whole.find(L"</Data>") + 9, rootEnd, rootEnd + 10, rootEnd + 13}) {
        EXPECT_EQ(OpenText(whole.substr(0, length)), kErrFormat) << length;
        // Each refused open must leave the previously opened project exactly as it was.
        EXPECT_EQ(DumpModel(root), model) << length;
    }
    // A file the library saved, cut by bytes after its first resource.
    const std::wstring path = Path(L"saved.wqv");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    const Bytes saved = ReadFileBytes(path);
    const std::wstring savedText = Utf16Text(saved);
    // Each character takes two bytes, and the 2 counts the two bytes ahead of the first character.
    const size_t cut = 2 + 2 * (savedText.find(L"</Resource>") + 11);
    const std::wstring cutPath = Path(L"cut.wqv");
    // The offset is converted to the signed type used for the iterator arithmetic.
    ASSERT_TRUE(WriteFileBytes(cutPath, Bytes(saved.begin(), saved.begin() + static_cast<long>(cut))));
    EXPECT_EQ(root->Open(cutPath.c_str(), false), kErrFormat);
    EXPECT_EQ(DumpModel(root), model);

    // The end tag ends the document whatever is left open inside it, and may be followed by
    // blanks and comments.
    ASSERT_EQ(OpenText(Doc(Resources(ResourceXml(L"3", L"<Extra>open")))), 0);
    EXPECT_EQ(root->Resources->GetCount(nullptr), 1);
    // Blanks inside the end tag, and a comment after it, are accepted.
    ASSERT_EQ(OpenText(whole.substr(0, rootEnd) + L"</ Win-Quorvia >\r\n<!-- end -->\r\n"), 0);
    EXPECT_EQ(DumpModel(root), model);

    // The root's name ends at any white space, so a start tag over lines or tabs has its end tag.
    for (const wchar_t* start :
         {L"<Win-Quorvia\r\n\tversion=\"2\">", L"<Win-Quorvia\tversion=\"2\">", L"<Win-Quorvia\rx=\"\"\n>"}) {
        std::wstring text = whole;
        // The 13 is the length of "<Win-Quorvia>".
        text.replace(text.find(L"<Win-Quorvia>"), 13, start);
        for (const bool zipped : {false, true}) {
            EXPECT_EQ(OpenText(text, zipped), 0) << zipped;
            EXPECT_EQ(DumpModel(root), model);
            // The same text without its root end tag is refused, bare and zipped alike.
            EXPECT_EQ(OpenText(text.substr(0, text.rfind(L"</Win-Quorvia>")), zipped), kErrFormat) << zipped;
        }
    }
}

TEST_F(ProjectDocumentTest, ReadDocument_idsMustBePositiveAndUnique)
{
    AddResource(L"before");
    const std::wstring before = DumpModel(root);
    // Zero, negative values, INT_MAX, text, empty values and trailing characters are each refused
    // with kErrFormat, both as a resource ID and as a task ID.
    for (const wchar_t* id : {L"0", L"-3", L"2147483647", L"abc", L"", L"7x"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(OpenText(Doc(Resources(ResourceXml(id)))), kErrFormat);
        EXPECT_EQ(OpenText(Doc(Resources(ResourceXml(L"1", L"<Tasks>" + TaskXml(id) + L"</Tasks>")))), kErrFormat);
        EXPECT_EQ(DumpModel(root), before);
    }
    // Duplicate IDs parse, but the list or set refuses them with kErrInvalid rather than
    // kErrFormat.
    EXPECT_EQ(OpenText(Doc(Resources(ResourceXml(L"4") + ResourceXml(L"4")))), kErrInvalid);
    EXPECT_EQ(OpenText(Doc(Resources(ResourceXml(L"1", L"<Tasks>" + TaskXml(L"2") + TaskXml(L"2") + L"</Tasks>")))),
              kErrInvalid);
    EXPECT_EQ(DumpModel(root), before);
    // Tasks are numbered per resource: the same task ID under two resources is fine.
    ASSERT_EQ(OpenText(Doc(Resources(ResourceXml(L"1", L"<Tasks>" + TaskXml(L"2") + L"</Tasks>") +
                                     ResourceXml(L"2", L"<Tasks>" + TaskXml(L"2") + L"</Tasks>")))),
              0);
    EXPECT_EQ(root->Resources->GetAt(1)->Tasks->GetAt(0)->ID, 2);
    // Blanks around an ID are allowed.
    ASSERT_EQ(OpenText(Doc(Resources(ResourceXml(L"\r\n 12 \t")))), 0);
    EXPECT_EQ(root->Resources->GetAt(0)->ID, 12);
}

TEST_F(ProjectDocumentTest, ReadDocument_resourceRules)
{
    // Name missing: 8; present but empty: read, then refused by the list with 2.
    EXPECT_EQ(OpenText(Doc(Resources(L"<Resource><ID>1</ID></Resource>"))), kErrFormat);
    EXPECT_EQ(OpenText(Doc(Resources(ResourceXml(L"1", L"", L"")))), kErrInvalid);
    // A calendar ID that names no calendar of the file, unreadable numbers and empty colours.
    const std::wstring inner = L"<CalendarID>4</CalendarID><Position>x</Position><ColorFg></ColorFg>"
                               L"<ColorLabelBk></ColorLabelBk><ColorScheduleBk>10 20</ColorScheduleBk>"
                               L"<CostsVariable>much</CostsVariable><CostsFixed> 7.5e2</CostsFixed><FontBold>2</FontBold>"
                               L"<UserDefinedFields><UserDefinedField><Name>k</Name><Value></Value></UserDefinedField>"
                               L"<UserDefinedField><Name></Name><Value>v</Value></UserDefinedField>"
                               L"<Other><Name>o</Name><Value>v</Value></Other>"
                               L"<UserDefinedField><Name>ok</Name><Value>yes</Value></UserDefinedField></UserDefinedFields>";
    ASSERT_EQ(OpenText(Doc(Resources(ResourceXml(L"1", inner)))), 0);
    CResource* r = root->Resources->GetAt(0);
    // An unknown calendar ID leaves no link, and an unreadable Position gives 0.
    EXPECT_EQ(r->Calendar, nullptr);
    EXPECT_EQ(r->Position, 0);
    EXPECT_EQ(r->ColorFg, 0u);
    // Empty colours fall back per field: black for ColorFg, white for ColorLabelBk.
    EXPECT_EQ(r->ColorLabelBk, 0xFFFFFFu);
    // "10 20" reads as red 10 and green 20 with blue 0, stored as 10 + 20 * 256.
    EXPECT_EQ(r->ColorScheduleBk, 10u + 20u * 256u);
    EXPECT_DOUBLE_EQ(r->CostsVariable, 0.0);
    EXPECT_DOUBLE_EQ(r->CostsFixed, 750.0);
    // Any nonzero FontBold counts as true.
    EXPECT_TRUE(r->FontBold);
    // Fields with an empty value or an empty name are dropped, and the Other element is skipped,
    // which leaves only "ok".
    ASSERT_EQ(r->GetUserFieldCount(), 1);
    EXPECT_STREQ(r->GetUserFieldValue(L"ok"), L"yes");
}

TEST_F(ProjectDocumentTest, ReadDocument_taskRules)
{
    // An ordinary task needs all four dates and times; a template needs none.
    const std::wstring noStart = L"<Task><ID>5</ID><Name>n</Name><TimeStart>08:00</TimeStart><DateEnd>20240105</DateEnd>"
                                 L"<TimeEnd>09:00</TimeEnd></Task>";
    // Without DateStart the task is refused with kErrFormat.
    EXPECT_EQ(OpenText(Doc(Resources(ResourceXml(L"1", L"<Tasks>" + noStart + L"</Tasks>")))), kErrFormat);
    EXPECT_EQ(OpenText(Doc(Resources(ResourceXml(L"1", L"<Tasks><Task><ID>5</ID><DateStart>20240105</DateStart>"
                                                     L"</Task></Tasks>")))),
              kErrFormat); // no name
    // End before start: read, then refused by the set.
    EXPECT_EQ(OpenText(Doc(Resources(ResourceXml(
                  L"1", L"<Tasks><Task><ID>5</ID><Name>n</Name><DateStart>20240105</DateStart><TimeStart>10:00</TimeStart>"
                        L"<DateEnd>20240105</DateEnd><TimeEnd>09:00</TimeEnd></Task></Tasks>")))),
              kErrInvalid);
    // Links to a series that this resource does not have are dropped; empty colours default.
    const std::wstring extra = L"<RecurrenceID>3</RecurrenceID><ColorFg></ColorFg><ColorBk></ColorBk>"
                               L"<CostsCalculate>1</CostsCalculate><CostsTimeUnit>2</CostsTimeUnit>";
    // RecurrenceID 3 names no series of this resource, and 0 names none at all; both leave the
    // link empty.
    ASSERT_EQ(OpenText(Doc(Resources(ResourceXml(L"1", L"<Tasks>" + TaskXml(L"5", extra) + TaskXml(L"6", L"<RecurrenceID>0</RecurrenceID>") +
                                                           L"</Tasks>")))),
              0);
    CTask* t = root->Resources->GetAt(0)->Tasks->GetAt(0);
    EXPECT_EQ(t->Recurrence, nullptr);
    EXPECT_EQ(t->ColorFg, 0u);
    // As with resources, an empty ColorFg gives black and an empty ColorBk gives white.
    EXPECT_EQ(t->ColorBk, 0xFFFFFFu);
    EXPECT_TRUE(t->CostsCalculate);
    EXPECT_EQ(t->CostsTimeUnit, 2);
    EXPECT_EQ(root->Resources->GetAt(0)->Tasks->GetAt(1)->Recurrence, nullptr);
}

TEST_F(ProjectDocumentTest, ReadDocument_nestingBeyondTheLimitIsRefused)
{
    AddResource(L"kept");
    const std::wstring before = DumpModel(root);
    std::wstring bomb;
    for (int i = 0; i < 5000; ++i)
        bomb += L"<a>";
    // Five thousand unclosed levels are refused with kErrFormat, and the open project is kept.
    EXPECT_EQ(OpenText(Doc(bomb)), kErrFormat);
    EXPECT_EQ(DumpModel(root), before);
    // Deep but within the limit, in a place nobody reads: accepted.
    std::wstring deep;
    // Nine hundred balanced levels inside Data, plus the root and Data levels, are read without
    // error.
    for (int i = 0; i < 900; ++i)
        deep += L"<a>";
    for (int i = 0; i < 900; ++i)
        deep += L"</a>";
    EXPECT_EQ(OpenText(Doc(deep)), 0);
}

TEST_F(ProjectDocumentTest, PluginWriters_beforeTheRootEndTagInOrder)
{
    // Writers run in the order they were added, and their text lands after </Data>, just before
    // the root end tag.
    root->AddXmlWriter(PluginWriterA);
    root->AddXmlWriter(PluginWriterNull);
    root->AddXmlWriter(PluginWriterB);
    const std::wstring text = SavedText();
    const std::wstring tail = L"\t</Data>\r\n\t<PluginA>1</PluginA>\r\n\t<PluginB/>\r\n</Win-Quorvia>\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(ProjectDocumentTest, PluginReaders_getTheWholeTextAndMayRefuse)
{
    gReaderCalls = 0;
    root->AddXmlReader(PluginReaderAccepts);
    const std::wstring doc = Doc(Resources(ResourceXml(L"1")));
    // The reader sees the whole decoded document, once per open.
    ASSERT_EQ(OpenText(doc), 0);
    EXPECT_EQ(gReaderCalls, 1);
    EXPECT_EQ(gReaderSaw, doc);

    // Readers accumulate, so the accepting one stays registered next to the refusing one.
    root->AddXmlReader(PluginReaderRefuses);
    const std::wstring before = DumpModel(root);
    EXPECT_EQ(OpenText(Doc(Resources(ResourceXml(L"2") + ResourceXml(L"3")))), 5);
    EXPECT_EQ(DumpModel(root), before);
    // A count of 2 shows the accepting reader also ran on the refused open.
    EXPECT_EQ(gReaderCalls, 2);
}

} // namespace
