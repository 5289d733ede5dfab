// Windows side of the project-file peer check (file_peers_test.sh): writes project files through
// QV2D.dll for the Linux tools to inspect, and opens files those tools made.
//   data_file_peer write <folder>   bare.wqv and zipped.wqv of one sample project
//   data_file_peer same <a> <b>     both open and hold the same project (exit 0)
//   data_file_peer refused <a> <n>  the open of a fails with status n (exit 0)
#include "FileTestEnv.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

// Converts an argument from the ANSI code page to UTF-16. With length -1 the count includes the
// terminating null, so "ab" gives n = 3, and pop_back trims that null to leave L"ab". A failed
// conversion gives n = 0 and an empty string.
std::wstring Wide(const char* text)
{
    const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(n > 0 ? static_cast<size_t>(n) : 0, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
    if (!wide.empty())
        wide.pop_back();
    return wide;
}

// Short-circuits at each step: `change` runs only if the transaction began with status 0, and
// Commit runs only if `change` returned true.
bool Edit(CData* root, bool (*change)(CData*))
{
    return root->BeginTransaction(L"") == 0 && change(root) && root->Commit() == 0;
}

bool BuildSample(CData* root)
{
    // Needs two transactions because the second looks up resources 0 and 1 by index, so the first
    // must have committed them. The names, notes and field values mix markup characters, quotes,
    // CR LF and non-ASCII text.
    return Edit(root, [](CData* data) {
        for (const wchar_t* name : {L"Z\u00fcrich & <Bern>", L"Room \u03a9"}) {
            CResource* r = data->Resources->CreateNew();
            r->SetName(name);
            r->SetNote(L"line one\r\nline two");
            r->SetUserFieldValue(L"Cost centre", L"CC \"7\"");
            if (data->Resources->Add(r) != 0)
                return false;
        }
        return true;
    }) && Edit(root, [](CData* data) {
        for (int i = 0; i < 2; ++i) {
            CResource* r = data->Resources->GetAt(i);
            // Days 1 to 28 are valid in every February. Each task ends one minute later than the
            // last: day 5 ends at 9 * 60 + 5 = 545.
            for (unsigned day = 1; day <= 28; ++day) {
                CTask* t = r->Tasks->CreateNew();
                t->SetName(L"task 'quoted' \u2013 a > b");
                t->DateStart = TDate::FromYMD(2, 2024, day);
                t->DateEnd = TDate::FromYMD(2, 2024, day);
                t->TimeStart = 8 * 60;
                t->TimeEnd = 9 * 60 + static_cast<int>(day);
                if (r->Tasks->Add(t) != 0)
                    return false;
            }
        }
        return true;
    });
}

// Maps status 0 to 1, so a failure never exits with the success code.
int Fail(const char* what, int status)
{
    std::printf("data_file_peer: %s (status %d)\n", what, status);
    return status == 0 ? 1 : status;
}

} // namespace

int main(int argc, char** argv)
{
    const Library& lib = Qv2d();
    if (!lib.getData || !lib.freeData)
        return Fail("QV2D.dll not found", 1);
    RecordingStore store;
    CData* root = lib.getData(&store);
    int result = 0;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write" && argc == 3) {
        const std::wstring folder = Wide(argv[2]);
        int status = 0;
        if (!BuildSample(root))
            result = Fail("building the sample failed", 1);
        else if ((status = root->Save((folder + L"\\bare.wqv").c_str(), false)) != 0)
            result = Fail("bare save failed", status);
        else if ((status = root->Save((folder + L"\\zipped.wqv").c_str(), true)) != 0)
            result = Fail("zipped save failed", status);
    } else if (mode == "same" && argc == 4) {
        // Opening read-only reports kErrReadOnly when it succeeds, so any other status is a
        // failure.
        int status = root->Open(Wide(argv[2]).c_str(), true);
        const std::wstring first = DumpModel(root);
        if (status != kErrReadOnly) {
            result = Fail(argv[2], status);
        } else if ((status = root->Open(Wide(argv[3]).c_str(), true)) != kErrReadOnly) {
            result = Fail(argv[3], status);
        } else if (DumpModel(root) != first || root->Resources->GetCount(nullptr) == 0) {
            result = Fail("the two files hold different projects", 1);
        }
    } else if (mode == "refused" && argc == 4) {
        const int status = root->Open(Wide(argv[2]).c_str(), true);
        // atoi turns a non-numeric argument into 0.
        if (status != std::atoi(argv[3]))
            result = Fail(argv[2], status);
    } else {
        result = Fail("usage: write <folder> | same <a> <b> | refused <a> <status>", 1);
    }
    // Runs on every path, usage errors included, because each branch only sets `result`.
    store.Clear();
    lib.freeData();
    return result;
}
