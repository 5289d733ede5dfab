// Prints what the commit of a one-task edit costs in a project of 100,000 tasks on one resource:
// a task renamed, and a task added under a free ID given by hand, each edit on its own, against
// the floor of the resource renamed in the same project (the same walk over the project at the
// commit, with a collection of one to check), and the ratios. A commit costs in proportion to
// its edit, so the ratios stay small whatever the number of tasks: what is left is the task set
// moving its pointers, to sort the renamed task again and to make room for an added one (which
// sorts last). Argument: the tasks (default 100000).
#include "LargeProject.h"
#include "wqv2_data.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

template <typename Edit>
double MicrosecondsPerCommit(wqv2_data::CData* root, int commits, Edit edit)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < commits; ++i) {
        root->BeginTransaction(L"");
        edit(i);
        if (root->Commit() != 0)
            std::printf("commit %d refused\n", i);
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / commits;
}

} // namespace

int main(int argc, char** argv)
{
    const int tasks = argc > 1 ? std::atoi(argv[1]) : 100000;
    constexpr int kCommits = 200;
    const TDate first = TDate::FromYMD(1, 2024, 1);
    wqv2_data::CData* root = DllGetData(nullptr);

    wqv2_data::CResource* resource = bench::BuildOneResource(root, tasks);
    // Free IDs below the counter: an ID given by hand is then looked up, not just counted past.
    std::vector<int> freeIds;
    root->BeginTransaction(L"");
    for (int i = 0; i < kCommits; ++i) {
        wqv2_data::CTask* task = resource->Tasks->GetAt(i * (tasks / kCommits));
        freeIds.push_back(task->ID);
        task->MarkDeleted();
    }
    root->Commit();

    wqv2_data::CTask* renamed = resource->Tasks->GetAt(tasks / 2);
    const auto rename = [&](int i) {
        renamed->MarkModified();
        renamed->SetName((L"task " + std::to_wstring(i)).c_str());
    };
    MicrosecondsPerCommit(root, 1, rename); // untimed: whatever a first commit gathers once
    const double floor = MicrosecondsPerCommit(root, kCommits, [&](int i) {
        resource->MarkModified();
        resource->SetName((L"resource " + std::to_wstring(i)).c_str());
    });
    const double renames = MicrosecondsPerCommit(root, kCommits, rename);
    const double adds = MicrosecondsPerCommit(root, kCommits, [&](int i) {
        wqv2_data::CTask* task = resource->Tasks->CreateNew();
        task->DateStart = task->DateEnd = static_cast<uint32_t>(first) + tasks / 10 + 1;
        task->TimeEnd = 60;
        task->ID = freeIds[static_cast<size_t>(i)];
        resource->Tasks->Add(task);
    });
    std::printf("one-edit commits in a project of %d tasks: resource renamed (floor) %.1f us, task renamed "
                "%.1f us (ratio %.1f), task added under a given ID %.1f us (ratio %.1f); %d tasks at the end\n",
                tasks, floor, renames, renames / floor, adds, adds / floor, resource->Tasks->GetCount());
    DllFreeData();
    return 0;
}
