// The viewer when the process runs out of memory, as a large project can make a 32-bit process
// do: the viewer, started in this process on the sample project with the real libraries, opens a
// large project, runs its outputs, its commands and its dialogs' commands, edits its filters,
// makes its dialogs and copies its tasks while the memory is taken. Each says so in one message;
// the viewer, its project, the clipboard and the folder stay as they were; with the memory back,
// the same work succeeds.
#include "AboutDlg.h"
#include "AddressSpaceReserve.h"
#include "FilterCommands.h"
#include "FrameDialogs.h"
#include "InfoDlg.h"
#include "LargeProjectFile.h"
#include "MessageBoxCatcher.h"
#include "Plugins.h"
#include "QV2ResVIds.h"
#include "RealViewerFixture.h"
#include "ReportPrint.h"
#include "ReportsDlg.h"
#include "SafeFormat.h"
#include "ScarceAddressSpace.h"
#include "Settings.h"
#include "fw/Dialog.h"
#include "fw/FileDialog.h"
#include "fw/MessageBox.h"
#include "fw/Resources.h"
#include "fw/Window.h"
#include "wqv2_data.h"

#include <cderr.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kLargeProjectTasks = 20000;

// The memory taken while it lives: all the C runtime's heap but `heapLeft` bytes, and all the
// address space but 16 MB in holes of `hole` bytes (1 MB unless said), and under Wine the holes
// its own side keeps (see ScarceAddressSpace), or `wineSideHoles` of them. No Windows heap can
// grow in them (it grows by 4 MB at least), but Wine needs them, and a block of 1 MB, which the
// heap places outside itself, fits one of 2 MB. The thread's messages are handled first: its X11
// client library queues the display's events in memory of its own, and ends the process when it
// finds no room for more.
class CNoMemory {
public:
    explicit CNoMemory(std::size_t heapLeft, int wineSideHoles = qvtest::ScarceAddressSpace::kWineSideHoles,
                       std::size_t hole = std::size_t(1) << 20)
    {
        qvtest::PumpMessages();
        m_space.emplace(std::size_t(16) << 20, hole, wineSideHoles);
        m_space->TakeHeap(heapLeft);
    }
    // The address space free by now that Wine's own side could have.
    std::size_t FreeForWineSide() const { return m_space->FreeForWineSide(); }
    // Takes what the heap was given back since, all of it.
    void TakeHeapAgain() { m_space->TakeHeap(0); }

private:
    std::optional<qvtest::ScarceAddressSpace> m_space;
};

// The heap left: none (the first allocation fails), or enough for an output to start and fail
// on the way.
constexpr std::size_t kHeapLeft[] = {0, 64 * 1024};

class OutOfMemory : public qvtest::RealViewerFixture {
protected:
    void SetUp() override
    {
        StartViewer();
        if (HasFatalFailure())
            return;
        large = program.File(L"large.xml");
        ASSERT_TRUE(qvtest::WriteLargeProjectFile(large, kLargeProjectTasks));
    }

    std::wstring Title() { return fw::WindowText(Frame().Hwnd()); }
    // The boxes' texts, without those of the other dialogs (the catcher sees every dialog).
    std::vector<std::wstring> Told() const
    {
        std::vector<std::wstring> texts = boxes.Texts();
        texts.erase(std::remove(texts.begin(), texts.end(), std::wstring()), texts.end());
        return texts;
    }
    int TaskCount()
    {
        int count = 0;
        for (int r = 0; r < gData->Resources->GetCount(nullptr); ++r)
            count += gData->Resources->GetAt(r)->Tasks->GetCount();
        return count;
    }
    // The files of the program folder whose names match `pattern`.
    std::vector<std::wstring> Files(const std::wstring& pattern)
    {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW(program.File(pattern).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do
            names.emplace_back(found.cFileName);
        while (FindNextFileW(search, &found));
        FindClose(search);
        return names;
    }

    qvtest::CMessageBoxCatcher boxes;
    std::wstring large;
};

TEST_F(OutOfMemory, Open_isToldAndKeepsTheProjectThatWasOpen)
{
    const std::wstring title = Title();
    const int tasks = TaskCount();
    const std::wstring message = L"There is not enough memory to open " + large + L".";
    for (const std::size_t heapLeft : kHeapLeft) {
        boxes.Clear();
        bool opened = true;
        {
            const CNoMemory noMemory(heapLeft);
            opened = Frame().OpenProjectFile(large);
        }
        EXPECT_FALSE(opened) << heapLeft;
        EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{message}) << heapLeft;
        EXPECT_EQ(Title(), title) << heapLeft;
        EXPECT_EQ(TaskCount(), tasks) << heapLeft;
    }
    ASSERT_TRUE(Frame().OpenProjectFile(large));
    EXPECT_NE(Title().find(L"large.xml"), std::wstring::npos);
    EXPECT_EQ(TaskCount(), kLargeProjectTasks);
}

// Each kind of output: the text export, the HTML page with the chart's PNG pictures (written by
// worker threads), the print preview.
TEST_F(OutOfMemory, Outputs_areToldAndLeaveNoFile)
{
    ASSERT_TRUE(Frame().OpenProjectFile(large));
    const std::wstring title = Title();
    const std::wstring exported = program.File(L"tasks.txt");
    const std::wstring page = program.File(L"chart.html");
    SetSetting(L"ReportsExportFilename", exported);
    SetSetting(L"ReportsHtmlFilename", page);
    SetSetting(L"ReportsOutputPrinter", L"0");
    struct Output {
        const wchar_t* report;
        const wchar_t* kind;
        std::wstring file; // empty: the preview
    };
    const Output outputs[] = {{L"Task list", L"1", exported}, {L"Schedule chart", L"2", page}, {L"Task list", L"0", {}}};
    const std::wstring told = fw::LoadResString(IDS_MSG_NO_MEMORY);
    for (const Output& output : outputs) {
        SetSetting(L"ReportsSelectedReport", output.report);
        SetSetting(L"ReportsOutput", output.kind);
        for (const std::size_t heapLeft : kHeapLeft) {
            boxes.Clear();
            bool produced = false;
            {
                const CNoMemory noMemory(heapLeft);
                produced = RunSelectedReport(Frame());
            }
            const std::string what = "output " + std::to_string(output.kind[0] - L'0') + ", heap left " +
                                     std::to_string(heapLeft);
            EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{told}) << what;
            if (!output.file.empty()) {
                EXPECT_FALSE(produced) << what;
                EXPECT_EQ(GetFileAttributesW(output.file.c_str()), INVALID_FILE_ATTRIBUTES) << what;
                EXPECT_TRUE(Files(L"*.png").empty()) << what;
            }
            if (Frame().Preview())
                Frame().Preview()->Close();
            EXPECT_EQ(Title(), title) << what;
            EXPECT_EQ(TaskCount(), kLargeProjectTasks) << what;
        }
    }
    // With the memory back, the same outputs are made.
    boxes.Clear();
    SetSetting(L"ReportsSelectedReport", L"Task list");
    SetSetting(L"ReportsOutput", L"1");
    EXPECT_TRUE(RunSelectedReport(Frame()));
    SetSetting(L"ReportsSelectedReport", L"Schedule chart");
    SetSetting(L"ReportsOutput", L"2");
    EXPECT_TRUE(RunSelectedReport(Frame()));
    EXPECT_NE(GetFileAttributesW(exported.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(page.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(Files(L"chart*.png").empty());
    EXPECT_TRUE(boxes.Texts().empty());
}

// The schedule chart's HTML page with too little memory left for its pictures' bitmaps: told as
// memory, and neither the page nor a picture is left.
TEST_F(OutOfMemory, ChartPictures_withoutMemoryForTheirBitmapsAreToldAndLeaveNoFile)
{
    ASSERT_TRUE(Frame().OpenProjectFile(large));
    const std::wstring page = program.File(L"chart.html");
    SetSetting(L"ReportsHtmlFilename", page);
    SetSetting(L"ReportsSelectedReport", L"Schedule chart");
    SetSetting(L"ReportsOutput", L"2");
    boxes.Clear();
    bool produced = true;
    {
        const CNoMemory noMemory(std::size_t(1) << 20);
        produced = RunSelectedReport(Frame());
    }
    EXPECT_FALSE(produced);
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{fw::LoadResString(IDS_MSG_NO_MEMORY)});
    EXPECT_EQ(GetFileAttributesW(page.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Files(L"*.png").empty());
}

TEST_F(OutOfMemory, Copy_isToldAndKeepsTheClipboard)
{
    ASSERT_TRUE(Frame().OpenProjectFile(large));
    gSelection->clear();
    for (int r = 0; r < gData->Resources->GetCount(nullptr); ++r) {
        wqv2_data::CResource* resource = gData->Resources->GetAt(r);
        for (int t = 0; t < resource->Tasks->GetCount(); ++t) {
            wqv2_data::CTask* task = resource->Tasks->GetAt(t);
            gSelection->push_back({static_cast<int>(static_cast<uint32_t>(task->DateStart)), task});
        }
    }
    ASSERT_TRUE(qvtest::PutTextOnClipboard(Frame().Hwnd(), L"the user's text"));
    for (const std::size_t heapLeft : kHeapLeft) {
        boxes.Clear();
        {
            const CNoMemory noMemory(heapLeft);
            SendMessageW(Frame().Hwnd(), WM_COMMAND, MAKEWPARAM(IDM_EDIT_COPY, 0), 0);
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{fw::LoadResString(IDS_MSG_NO_MEMORY)}) << heapLeft;
        EXPECT_EQ(GetOpenClipboardWindow(), nullptr) << heapLeft;
        EXPECT_EQ(qvtest::ClipboardText(), L"the user's text") << heapLeft;
    }
    boxes.Clear();
    SendMessageW(Frame().Hwnd(), WM_COMMAND, MAKEWPARAM(IDM_EDIT_COPY, 0), 0);
    EXPECT_EQ(qvtest::ClipboardText().rfind(L"\"Task number", 0), 0u);
    EXPECT_TRUE(boxes.Texts().empty());
}

// A command of the frame's own that runs out of memory (a grid sort, made of settings) is told
// by the frame and not done.
TEST_F(OutOfMemory, FrameCommand_isToldAndNotDone)
{
    const std::wstring type = GetSetting(L"ViewGridSortType");
    {
        const CNoMemory noMemory(0);
        SendMessageW(Frame().Hwnd(), WM_COMMAND, MAKEWPARAM(IDM_GRID_SORT_FIRST + 3, 0), 0);
    }
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{fw::LoadResString(IDS_MSG_NO_MEMORY)});
    EXPECT_EQ(GetSetting(L"ViewGridSortType"), type);
    SendMessageW(Frame().Hwnd(), WM_COMMAND, MAKEWPARAM(IDM_GRID_SORT_FIRST + 3, 0), 0);
    EXPECT_EQ(GetSetting(L"ViewGridSortType"), L"3");
}

// A command of a dialog that runs out of memory: the reports dialog's Export... and Create
// HTML... (out of memory before the save dialog, or for its own buffer) and the information
// dialog's Save, opened from the About dialog. Each is told and leaves its dialog open; no file
// is chosen or written.
TEST_F(OutOfMemory, DialogCommands_areToldAndTheDialogStaysOpen)
{
    const std::vector<std::wstring> told = {fw::LoadResString(IDS_MSG_NO_MEMORY)};
    const auto pressWithoutMemory = [&](fw::CDialog& dialog, int button, const std::string& what) {
        for (const std::size_t heapLeft : kHeapLeft) {
            boxes.Clear();
            {
                const CNoMemory noMemory(heapLeft);
                SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                             reinterpret_cast<LPARAM>(dialog.Item(button)));
            }
            EXPECT_EQ(boxes.Texts(), told) << what << ", heap left " << heapLeft;
            EXPECT_FALSE(dialog.HasEnded()) << what << ", heap left " << heapLeft;
        }
    };
    std::vector<std::string> run;
    const fw::ModalDialogHook previous = fw::SetModalDialogHook([&](fw::CDialog& dialog) {
        if (dynamic_cast<CReportsDlg*>(&dialog)) {
            run.push_back("reports");
            for (const int output : {1, 2}) {
                const int button = IDC_REPORTS_OUTPUT_PRINTER + output;
                CheckRadioButton(dialog.Hwnd(), IDC_REPORTS_OUTPUT_PRINTER, IDC_REPORTS_OUTPUT_PRINTER + 2, button);
                SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                             reinterpret_cast<LPARAM>(dialog.Item(button)));
                ASSERT_TRUE(IsWindowEnabled(dialog.Item(IDC_REPORTS_RUN))) << output;
                pressWithoutMemory(dialog, IDC_REPORTS_RUN, output == 1 ? "export" : "HTML");
            }
        } else if (dynamic_cast<CAboutDlg*>(&dialog)) {
            run.push_back("about");
            SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(IDC_ABOUT_INFO, BN_CLICKED),
                         reinterpret_cast<LPARAM>(dialog.Item(IDC_ABOUT_INFO)));
        } else if (dynamic_cast<CInfoDlg*>(&dialog)) {
            run.push_back("information");
            pressWithoutMemory(dialog, IDC_INFO_SAVE, "information");
        }
        boxes.Clear();
        SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    SetSetting(L"ReportsSelectedReport", L"Task list");
    SendMessageW(Frame().Hwnd(), WM_COMMAND, MAKEWPARAM(IDM_TOOLS_REPORTS, 0), 0);
    SendMessageW(Frame().Hwnd(), WM_COMMAND, MAKEWPARAM(IDM_HELP_ABOUT, 0), 0);
    fw::SetModalDialogHook(previous);
    EXPECT_EQ(run, (std::vector<std::string>{"reports", "about", "information"}));
    EXPECT_EQ(GetSetting(L"ReportsExportFilename"), L"");
    EXPECT_EQ(GetSetting(L"ReportsHtmlFilename"), L"");
    EXPECT_EQ(GetSetting(L"DlgInfoFilenameLast"), L"");
}

// With no room kept for Wine's own side, a failure in a library still leaves it room for the
// message and the display's events: the program's reserve of address space, given back at the
// first allocation that fails in any module.
TEST_F(OutOfMemory, Failure_givesBackAddressSpaceForTheMessage)
{
    std::size_t wineSide = 0;
    bool opened = true;
    {
        const CNoMemory noMemory(0, 0);
        opened = Frame().OpenProjectFile(large);
        wineSide = noMemory.FreeForWineSide();
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"There is not enough memory to open " + large + L"."});
    EXPECT_GE(wineSide, std::size_t(4) << 20);
}

// A zipped project opened while memory is short, with ever more of the heap left, so that what
// runs out first is, in turn, an allocation of the data library, the memory of its reader and
// zlib's own (its state, then its window): each is memory to the library, which gives the
// reserves back before anything else (the address space kept for Wine's own side is free when the
// open returns) and keeps the project that was open. Through the viewer the open is told as memory
// and the program goes on; with the memory back the project opens.
TEST_F(OutOfMemory, ZippedOpen_eachWantOfMemoryGivesTheReservesBackAndIsToldAsMemory)
{
    ASSERT_TRUE(Frame().OpenProjectFile(large));
    const std::wstring zipped = program.File(L"large.wqv");
    ASSERT_EQ(gData->Save(zipped.c_str(), true), 0);
    ASSERT_TRUE(Frame().OpenProjectFile(sample));
    const int tasks = TaskCount();
    for (std::size_t heapLeft = 0; heapLeft <= 128 * 1024; heapLeft += 1024) {
        // Held as each open starts: memory is back, and the reserves are taken again.
        ASSERT_TRUE(addressreserve::Restore()) << heapLeft;
        int status = 0;
        std::size_t wineSide = 0;
        {
            const CNoMemory noMemory(heapLeft, 0, std::size_t(2) << 20);
            status = gData->Open(zipped.c_str(), true);
            wineSide = noMemory.FreeForWineSide();
        }
        EXPECT_EQ(status, wqv2_data::kErrNoMemory) << heapLeft;
        EXPECT_GE(wineSide, std::size_t(4) << 20) << heapLeft;
        EXPECT_EQ(TaskCount(), tasks) << heapLeft;
    }
    const std::wstring title = Title();
    {
        const CNoMemory noMemory(0, 0, std::size_t(2) << 20);
        EXPECT_FALSE(Frame().OpenProjectFile(zipped));
    }
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"There is not enough memory to open " + zipped + L"."});
    EXPECT_EQ(Title(), title);
    boxes.Clear();
    ASSERT_TRUE(Frame().OpenProjectFile(zipped));
    EXPECT_EQ(TaskCount(), kLargeProjectTasks);
    EXPECT_TRUE(boxes.Texts().empty());
}

bool IsReportsDialog(HWND hwnd)
{
    return hwnd && GetDlgItem(hwnd, IDC_REPORTS_TREE);
}

// The reports that make a page in the reports dialog.
int ReportPages()
{
    int pages = 0;
    for (const ReportRegistration& registration : gPlugins->Reports())
        pages += registration.CreatePage ? 1 : 0;
    return pages;
}

// Watches the reports dialog while it lives. With `takeMemory`, the memory is taken as the dialog
// makes its first report page and given back as it makes the next, so that the plug-in cannot
// make that page for want of memory. A reports dialog shown without the modal hook having run (as
// one whose initialisation ran out of memory was, empty) is counted and cancelled.
class CReportsDlgWatch {
public:
    explicit CReportsDlgWatch(bool takeMemory)
    {
        gTake = takeMemory;
        gPages = 0;
        gShownUnhooked = 0;
        m_hook = SetWindowsHookExW(WH_CBT, &Watch, nullptr, GetCurrentThreadId());
    }
    ~CReportsDlgWatch()
    {
        UnhookWindowsHookEx(m_hook);
        gSpace.reset();
    }
    CReportsDlgWatch(const CReportsDlgWatch&) = delete;
    CReportsDlgWatch& operator=(const CReportsDlgWatch&) = delete;

    static int ShownUnhooked() { return gShownUnhooked; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wp, LPARAM lp)
    {
        const HWND hwnd = reinterpret_cast<HWND>(wp);
        if (code == HCBT_CREATEWND && IsReportsDialog(reinterpret_cast<CBT_CREATEWNDW*>(lp)->lpcs->hwndParent)) {
            wchar_t name[16] = {};
            GetClassNameW(hwnd, name, 16);
            if (lstrcmpW(name, L"#32770") == 0 && ++gPages == 1 && gTake) {
                gSpace.emplace(std::size_t(16) << 20, std::size_t(1) << 20);
                gSpace->TakeHeap(0);
            } else if (gPages > 1) {
                gSpace.reset();
            }
        } else if (code == HCBT_ACTIVATE && IsReportsDialog(hwnd) && IsWindowVisible(hwnd)) {
            ++gShownUnhooked;
            PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }

    static inline bool gTake = false;
    static inline int gPages = 0;
    static inline int gShownUnhooked = 0;
    static inline std::optional<qvtest::ScarceAddressSpace> gSpace;
    HHOOK m_hook;
};

// The reports dialog short of memory. One that cannot be initialised says so and does not open,
// where it opened without a word and without a report, its default button doing nothing; one
// whose report page cannot be made says so once and lists the other reports. The pages are made
// at every opening: with the memory back every report is listed again.
TEST_F(OutOfMemory, ReportsDialog_whatCannotBeMadeForWantOfMemoryIsToldAndComesBackWithIt)
{
    const std::vector<std::wstring> noMemory = {fw::LoadResString(IDS_MSG_NO_MEMORY)};
    const int reports = ReportPages();
    ASSERT_GT(reports, 1);
    int listed = -1;
    const fw::ModalDialogHook previous = fw::SetModalDialogHook([&](fw::CDialog& dialog) {
        if (auto* shown = dynamic_cast<CReportsDlg*>(&dialog))
            listed = static_cast<int>(shown->Entries().size());
        SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    const auto open = [&](bool takeFirstPagesMemory) {
        listed = -1;
        boxes.Clear();
        const CReportsDlgWatch watch(takeFirstPagesMemory);
        SendMessageW(Frame().Hwnd(), WM_COMMAND, MAKEWPARAM(IDM_TOOLS_REPORTS, 0), 0);
        EXPECT_EQ(CReportsDlgWatch::ShownUnhooked(), 0);
    };
    {
        const CNoMemory noMemory(0);
        open(false);
    }
    EXPECT_EQ(listed, -1);
    EXPECT_EQ(Told(), noMemory);
    open(true);
    EXPECT_EQ(listed, reports - 1);
    EXPECT_EQ(Told(), noMemory);
    open(false);
    EXPECT_EQ(listed, reports);
    EXPECT_TRUE(Told().empty());
    fw::SetModalDialogHook(previous);
}

// The modal-dialog hook while it lives.
class CModalHook {
public:
    explicit CModalHook(fw::ModalDialogHook hook) : m_previous(fw::SetModalDialogHook(std::move(hook))) {}
    ~CModalHook() { fw::SetModalDialogHook(std::move(m_previous)); }
    CModalHook(const CModalHook&) = delete;
    CModalHook& operator=(const CModalHook&) = delete;

private:
    fw::ModalDialogHook m_previous;
};

// The data root as the viewer's commands reach it, with the memory taken as a commit starts, so
// that what runs out is the commit's own. In place of the root while it lives; the memory comes
// back when it goes.
class CRootShortAtCommit final : public wqv2_data::CData {
public:
    CRootShortAtCommit() : m_root(*gData)
    {
        ProjectSettings = m_root.ProjectSettings;
        Holidays = m_root.Holidays;
        Resources = m_root.Resources;
        Filters = m_root.Filters;
        Calendars = m_root.Calendars;
        gData = this;
    }
    ~CRootShortAtCommit() override
    {
        m_noMemory.reset();
        gData = &m_root;
    }
    CRootShortAtCommit(const CRootShortAtCommit&) = delete;
    CRootShortAtCommit& operator=(const CRootShortAtCommit&) = delete;

    int Commit() override
    {
        m_noMemory.emplace(0);
        return m_root.Commit();
    }
    int Open(const wchar_t* path, bool readOnly) override { return m_root.Open(path, readOnly); }
    int Save(const wchar_t* path, bool zipped) override { return m_root.Save(path, zipped); }
    int Reload(unsigned int flags) override { return m_root.Reload(flags); }
    int Close(int keepMask) override { return m_root.Close(keepMask); }
    wchar_t* GetPath(wchar_t* out) override { return m_root.GetPath(out); }
    int GetFileInfo(int what, void* out) override { return m_root.GetFileInfo(what, out); }
    bool IsReadOnly() override { return m_root.IsReadOnly(); }
    bool IsModified() override { return m_root.IsModified(); }
    int BeginTransaction(const wchar_t* name) override { return m_root.BeginTransaction(name); }
    int Rollback() override { return m_root.Rollback(); }
    int AddXmlReader(wqv2_data::XmlReader reader) override { return m_root.AddXmlReader(reader); }
    int AddXmlWriter(wqv2_data::XmlWriter writer) override { return m_root.AddXmlWriter(writer); }
    int AddChangeListener(wqv2_data::ChangeListener listener) override { return m_root.AddChangeListener(listener); }
    int Command(int code, void* arg) override { return m_root.Command(code, arg); }

private:
    wqv2_data::CData& m_root;
    std::optional<CNoMemory> m_noMemory;
};

// A new filter and an edited one whose commit runs out of memory: rolled back and told, the
// filters as they were, where the transaction stayed open, the edited filter kept the dialog's
// values, and the next edit was refused. With the memory back, the same edits are made.
TEST_F(OutOfMemory, FilterCommits_thatRunOutAreRolledBackAndTold)
{
    std::wstring typed;
    const CModalHook answer([&](fw::CDialog& dialog) {
        SetDlgItemTextW(dialog.Hwnd(), IDC_FILTER_NAME, typed.c_str());
        SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    const auto names = [] {
        std::vector<std::wstring> listed;
        for (int i = 0; i < gData->Filters->GetCount(); ++i)
            listed.emplace_back(gData->Filters->GetAt(i)->Name);
        return listed;
    };
    const std::vector<std::wstring> noMemory = {fw::LoadResString(IDS_MSG_NO_MEMORY)};
    typed = L"Made";
    wqv2_data::CFilter* made = NewFilterWithDialog(nullptr);
    ASSERT_NE(made, nullptr);
    const std::vector<std::wstring> before = names();

    typed = L"Renamed";
    {
        const CRootShortAtCommit root;
        EXPECT_FALSE(EditFilterWithDialog(made));
    }
    EXPECT_EQ(Told(), noMemory);
    EXPECT_EQ(names(), before);
    boxes.Clear();
    typed = L"Short of memory";
    {
        const CRootShortAtCommit root;
        EXPECT_EQ(NewFilterWithDialog(nullptr), nullptr);
    }
    EXPECT_EQ(Told(), noMemory);
    EXPECT_EQ(names(), before);

    boxes.Clear();
    typed = L"Renamed";
    EXPECT_TRUE(EditFilterWithDialog(made));
    EXPECT_STREQ(made->Name, L"Renamed");
    typed = L"Made later";
    EXPECT_NE(NewFilterWithDialog(nullptr), nullptr);
    EXPECT_EQ(names().size(), before.size() + 1);
    EXPECT_TRUE(Told().empty());
}

// A change of the project settings whose commit runs out of memory: rolled back and told, the
// settings as they were, where the transaction stayed open and every later change was refused.
TEST_F(OutOfMemory, SettingsCommits_thatRunOutAreRolledBackAndTold)
{
    ASSERT_NE(gData->ProjectSettings, nullptr);
    const int before = gData->ProjectSettings->FreezeResources;
    const std::vector<std::wstring> noMemory = {fw::LoadResString(IDS_MSG_NO_MEMORY)};
    {
        const CRootShortAtCommit root;
        EXPECT_FALSE(ChangeProjectSettings([](wqv2_data::CProjectSettings& s) { s.FreezeResources = 7; }));
    }
    EXPECT_EQ(Told(), noMemory);
    EXPECT_EQ(gData->ProjectSettings->FreezeResources, before);

    boxes.Clear();
    EXPECT_TRUE(ChangeProjectSettings([](wqv2_data::CProjectSettings& s) { s.FreezeResources = 7; }));
    EXPECT_EQ(gData->ProjectSettings->FreezeResources, 7);
    EXPECT_TRUE(Told().empty());
}

// A hook of the thread's, of the kind `Type`, while it lives: `onCall` is called with each call's
// code and arguments, and a call it answers with anything but 0 ends there with that answer.
template <int Type>
class CThreadHook {
public:
    using OnCall = std::function<LRESULT(int code, WPARAM wp, LPARAM lp)>;
    explicit CThreadHook(OnCall onCall)
    {
        gOnCall = std::move(onCall);
        m_hook = SetWindowsHookExW(Type, &Call, nullptr, GetCurrentThreadId());
    }
    ~CThreadHook()
    {
        UnhookWindowsHookEx(m_hook);
        gOnCall = nullptr;
    }
    CThreadHook(const CThreadHook&) = delete;
    CThreadHook& operator=(const CThreadHook&) = delete;

private:
    static LRESULT CALLBACK Call(int code, WPARAM wp, LPARAM lp)
    {
        if (code >= 0 && gOnCall) {
            if (const LRESULT answer = gOnCall(code, wp, lp))
                return answer;
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }

    static inline OnCall gOnCall;
    HHOOK m_hook;
};

// Calls `onCreate` with every window the thread begins to make while it lives; a window for which
// it answers true is not made, as the system makes none when it has no memory for one.
class CWindowCreationWatch : public CThreadHook<WH_CBT> {
public:
    using OnCreate = std::function<bool(HWND window, const CREATESTRUCTW& create)>;
    explicit CWindowCreationWatch(OnCreate onCreate)
        : CThreadHook([onCreate = std::move(onCreate)](int code, WPARAM wp, LPARAM lp) -> LRESULT {
              return code == HCBT_CREATEWND &&
                     onCreate(reinterpret_cast<HWND>(wp), *reinterpret_cast<CBT_CREATEWNDW*>(lp)->lpcs);
          })
    {
    }
};

bool IsDialogWindow(HWND hwnd)
{
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    return lstrcmpW(name, L"#32770") == 0;
}

// Opens the reports dialog from Tools > Reports and cancels it at once, with `whileMade` watching
// every window made meanwhile: how many reports it listed, -1 when it was not shown.
class CReportsDialogRun {
public:
    int Open(HWND frame, const CWindowCreationWatch::OnCreate& whileMade)
    {
        m_listed = -1;
        const CWindowCreationWatch watch(whileMade);
        SendMessageW(frame, WM_COMMAND, MAKEWPARAM(IDM_TOOLS_REPORTS, 0), 0);
        return m_listed;
    }

private:
    int m_listed = -1;
    const CModalHook m_answer{[this](fw::CDialog& dialog) {
        if (auto* shown = dynamic_cast<CReportsDlg*>(&dialog))
            m_listed = static_cast<int>(shown->Entries().size());
        SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }};
};

// A dialog whose window the system cannot make. Tools > Reports with the memory taken as its
// window is refused says so, the reserves given back for the message (it could not be made
// without them), where the command did nothing at all; a report's page whose window cannot be
// made is told once, and the others are listed.
TEST_F(OutOfMemory, DialogWindowsNotMade_areToldAsMemory)
{
    const std::vector<std::wstring> noMemory = {fw::LoadResString(IDS_MSG_NO_MEMORY)};
    CReportsDialogRun reports;
    ASSERT_TRUE(addressreserve::Restore());
    bool released = false;
    {
        std::optional<CNoMemory> taken;
        const int listed = reports.Open(Frame().Hwnd(), [&](HWND window, const CREATESTRUCTW& create) {
            if (taken || !IsDialogWindow(window) || create.hwndParent != Frame().Hwnd())
                return false;
            taken.emplace(0);
            return true;
        });
        released = addressreserve::IsReleased();
        EXPECT_TRUE(taken.has_value());
        EXPECT_EQ(listed, -1);
    }
    EXPECT_TRUE(released);
    EXPECT_EQ(Told(), noMemory);

    boxes.Clear();
    bool refused = false;
    const int listed = reports.Open(Frame().Hwnd(), [&](HWND window, const CREATESTRUCTW& create) {
        if (refused || !IsDialogWindow(window) || !(create.style & WS_CHILD) || !IsReportsDialog(create.hwndParent))
            return false;
        refused = true;
        return true;
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(listed, ReportPages() - 1);
    EXPECT_EQ(Told(), noMemory);
}

// Another thread that runs out of memory while the reports dialog and its pages are made, or only
// its pages: neither the dialog nor a page is refused for it, and nothing is told.
TEST_F(OutOfMemory, OtherThreadsFailures_refuseNoDialogOrPage)
{
    CReportsDialogRun reports;
    for (const bool pagesOnly : {false, true}) {
        boxes.Clear();
        int failed = 0;
        const int listed = reports.Open(Frame().Hwnd(), [&](HWND window, const CREATESTRUCTW& create) {
            if (!IsDialogWindow(window) || (pagesOnly && !(create.style & WS_CHILD)))
                return false;
            std::thread([&] {
                // More than a 32-bit process can ever have.
                volatile std::size_t size = std::size_t(3) << 30;
                try {
                    std::make_unique<char[]>(size);
                } catch (const std::bad_alloc&) {
                    ++failed;
                }
            }).join();
            return false;
        });
        EXPECT_GE(failed, ReportPages()) << pagesOnly;
        EXPECT_EQ(listed, ReportPages()) << pagesOnly;
        EXPECT_TRUE(Told().empty()) << pagesOnly;
    }
}

// Each step that gives the reserves back before a message, with the memory taken so that the
// message could not be made without them: the no-memory message, told as such and for a failure
// without a reason of its own; the message of an open that ran out of memory, the heap taken
// again once the data library has dropped what it read (as the frame's title is set, before the
// message); and the message of a file dialog that could not be made (the reports dialog's
// Export..., the save dialog's window refused as the memory is taken).
TEST_F(OutOfMemory, MessagesWithoutMemory_giveTheReservesBackAndAreShown)
{
    const std::vector<std::wstring> noMemory = {fw::LoadResString(IDS_MSG_NO_MEMORY)};
    const std::function<void()> tell[] = {
        [&] { fw::ShowNoMemory(Frame().Hwnd()); },
        [&] { fw::ShowFailureOrNoMemory(Frame().Hwnd(), IDS_MSG_PREVIEW_FAILED, MB_OK | MB_ICONEXCLAMATION); },
    };
    for (size_t i = 0; i < std::size(tell); ++i) {
        boxes.Clear();
        ASSERT_TRUE(addressreserve::Restore()) << i;
        bool threw = false;
        bool released = false;
        {
            const CNoMemory taken(0);
            try {
                tell[i]();
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            released = addressreserve::IsReleased();
        }
        EXPECT_FALSE(threw) << i;
        EXPECT_TRUE(released) << i;
        EXPECT_EQ(Told(), noMemory) << i;
    }

    boxes.Clear();
    bool threw = false;
    {
        std::optional<CNoMemory> taken;
        bool takenAgain = false;
        // Once a message sent to a window of the thread was handled.
        const CThreadHook<WH_CALLWNDPROCRET> watch([&](int, WPARAM, LPARAM lp) -> LRESULT {
            const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lp);
            if (!takenAgain && sent.message == WM_SETTEXT && sent.hwnd == Frame().Hwnd()) {
                takenAgain = true;
                taken->TakeHeapAgain();
            }
            return 0;
        });
        taken.emplace(0);
        try {
            EXPECT_FALSE(Frame().OpenProjectFile(large));
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        EXPECT_TRUE(takenAgain);
    }
    EXPECT_FALSE(threw);
    EXPECT_EQ(Told(), std::vector<std::wstring>{L"There is not enough memory to open " + large + L"."});

    boxes.Clear();
    ASSERT_TRUE(addressreserve::Restore());
    int refused = 0;
    std::optional<CModalHook> answer;
    answer.emplace([&](fw::CDialog& dialog) {
        if (dynamic_cast<CReportsDlg*>(&dialog)) {
            CheckRadioButton(dialog.Hwnd(), IDC_REPORTS_OUTPUT_PRINTER, IDC_REPORTS_OUTPUT_HTML, IDC_REPORTS_OUTPUT_EXPORT);
            SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(IDC_REPORTS_OUTPUT_EXPORT, BN_CLICKED),
                         reinterpret_cast<LPARAM>(dialog.Item(IDC_REPORTS_OUTPUT_EXPORT)));
            std::optional<CNoMemory> taken;
            {
                const CWindowCreationWatch watch([&](HWND window, const CREATESTRUCTW& create) {
                    if (taken || !IsDialogWindow(window) || create.hwndParent != dialog.Hwnd())
                        return false;
                    ++refused;
                    taken.emplace(0);
                    return true;
                });
                SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(IDC_REPORTS_RUN, BN_CLICKED),
                             reinterpret_cast<LPARAM>(dialog.Item(IDC_REPORTS_RUN)));
            }
            EXPECT_TRUE(addressreserve::IsReleased());
            taken.reset();
            EXPECT_FALSE(dialog.HasEnded());
        }
        SendMessageW(dialog.Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    SetSetting(L"ReportsSelectedReport", L"Task list");
    SendMessageW(Frame().Hwnd(), WM_COMMAND, MAKEWPARAM(IDM_TOOLS_REPORTS, 0), 0);
    answer.reset();
    EXPECT_EQ(refused, 1);
    const std::wstring failed =
        msgfmt::Format(fw::LoadResString(fw::kFileDialogFailedMessageId), {static_cast<unsigned long>(CDERR_DIALOGFAILURE)});
    EXPECT_EQ(Told(), std::vector<std::wstring>{failed});
    EXPECT_EQ(GetSetting(L"ReportsExportFilename"), L"");
}

} // namespace
