// Prints what the undo of one large named edit costs in a resource of many tasks: an edit that
// changed half the tasks and deleted the other half, against the floor of one that only deleted
// half of them (the same re-adds, without changed tasks beside them), and the ratio. An Add under a
// given ID tests the IDs the edit's changed tasks hold, and the replay re-adds every deleted task
// under its ID: the ratio stays small whatever the number of tasks only while that test does not
// walk every changed task for every Add. Argument: the tasks (default 40000).
#include "LargeProject.h"
#include "wqv2_data.h"
#include "wqv2_undo.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class Store : public wqv2_undo::CUndoManager {
public:
    void Clear() override {}
    bool PushUndo(const wqv2_undo::UndoRecord* r, bool) override
    {
        top = *r;
        return true;
    }
    // Not kept: the library releases the redo step itself.
    bool PushRedo(const wqv2_undo::UndoRecord*) override { return false; }

    wqv2_undo::UndoRecord top{};
};

// Milliseconds of the undo of one named edit that deletes every other task of a fresh resource of
// `tasks` tasks and, when `change`, renames the others.
double UndoMilliseconds(wqv2_data::CData* root, Store& store, int tasks, bool change)
{
    root->Close(0);
    wqv2_data::CResource* resource = bench::BuildOneResource(root, tasks);
    std::vector<wqv2_data::CTask*> all(static_cast<size_t>(tasks));
    resource->Tasks->GetAll(all.data());
    root->BeginTransaction(L"edit");
    for (int i = 0; i < tasks; ++i) {
        wqv2_data::CTask* task = all[static_cast<size_t>(i)];
        if (i % 2 == 0) {
            task->MarkDeleted();
        } else if (change) {
            task->MarkModified();
            task->SetName(L"changed");
        }
    }
    if (root->Commit() != 0)
        std::printf("the edit was refused\n");
    const auto start = std::chrono::steady_clock::now();
    if (store.top.Undo(store.top.data) != 0 || resource->Tasks->GetCount() != tasks)
        std::printf("the undo failed\n");
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    store.top.Free(store.top.data);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    const int tasks = argc > 1 ? std::atoi(argv[1]) : 40000;
    Store store;
    wqv2_data::CData* root = DllGetData(&store);
    const double floor = UndoMilliseconds(root, store, tasks, false);
    const double changed = UndoMilliseconds(root, store, tasks, true);
    std::printf("undo in a resource of %d tasks: of %d deleted (floor) %.1f ms, of %d deleted and %d changed %.1f ms "
                "(ratio %.1f)\n",
                tasks, tasks / 2, floor, tasks / 2, tasks / 2, changed, changed / floor);
    DllFreeData();
    return 0;
}
