// The generated project of the data library's benchmarks.
#include "LargeProject.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace wqv2_data;

namespace bench {
namespace {

// A small fixed-sequence generator, so every run builds the same project.
struct Lcg {
    // Fixed seed, so every run draws the same sequence and builds the same project.
    uint32_t state = 12345u;
    uint32_t Next(uint32_t n)
    {
        // One linear congruential step, taken modulo 2^32 through unsigned wrap-around; the low 8
        // bits are dropped because they repeat on short cycles. The result is bits 8 to 31 modulo
        // n, so it lies in [0, n), and n must not be zero.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    }
};

} // namespace

// Works in two committed transactions: first the user fields and the resources, then every
// resource's tasks and series. It returns false at the first refused Add or Commit.
bool BuildProject(CData* root, int tasks)
{
    Lcg rng;
    const TDate first = TDate::FromYMD(1, 2025, 1);
    CProjectSettings* settings = root->ProjectSettings;
    root->BeginTransaction(L"");
    settings->MarkModified();
    settings->AddUserField(kUserFieldsTask, L"Order number", L"QV2UDFInt");
    settings->AddUserField(kUserFieldsTask, L"Due date", L"QV2UDFDate");
    settings->AddUserField(kUserFieldsResource, L"Cost centre", L"");
    std::vector<CResource*> resources;
    // Rounds up to whole resources: 250 tasks give (250 + 99) / 100 = 3 resources, so 300 tasks
    // are built; 0 gives none.
    const int resourceCount = (tasks + kTasksPerResource - 1) / kTasksPerResource;
    for (int r = 0; r < resourceCount; ++r) {
        CResource* resource = root->Resources->CreateNew();
        const std::wstring name = L"Resource " + std::to_wstring(r + 1);
        resource->SetName(name.c_str());
        resource->SetNote(L"Generated & numbered <bench>");
        resource->Position = r;
        resource->CostsVariable = 20.0 + r % 50;
        // Cost centres cycle through CC-100 to CC-139.
        resource->SetUserFieldValue(L"Cost centre", (L"CC-" + std::to_wstring(100 + r % 40)).c_str());
        if (root->Resources->Add(resource) != 0)
            return false;
        resources.push_back(resource);
    }
    if (root->Commit() != 0)
        return false;

    root->BeginTransaction(L"");
    for (CResource* resource : resources) {
        for (int i = 0; i < kTasksPerResource; ++i) {
            CTask* task = resource->Tasks->CreateNew();
            const TDate start = first + static_cast<int>(rng.Next(365));
            // The start is on the half hour from 360 to 930; Next returning 5 gives 5 * 30 + 360 =
            // 510.
            const int minute = static_cast<int>(rng.Next(20)) * 30 + 360;
            task->DateStart = start;
            task->TimeStart = minute;
            task->DateEnd = start + static_cast<int>(rng.Next(3));
            // A same-day task lasts 60 to 270 minutes: start 510 with Next 3 ends at 510 + 60 + 90
            // = 660. A task ending on a later day ends at 600.
            task->TimeEnd = task->DateEnd == task->DateStart ? minute + 60 + static_cast<int>(rng.Next(8)) * 30 : 600;
            task->SetName((L"Task " + std::to_wstring(i + 1) + L" of " + resource->Name).c_str());
            task->SetNote(i % 3 == 0 ? L"Check the material list first" : L"");
            // Subtracts a value below 0x808080 from 0xFFFFFF, so the colour stays above 0x7F7F7F.
            task->ColorBk = 0xFFFFFF - rng.Next(0x808080);
            task->CostsCalculate = i % 2 == 0;
            task->CostsFixed = 10.0 * static_cast<double>(rng.Next(20));
            // Order numbers run from 20250000 to 20259998.
            task->SetUserFieldValue(L"Order number", std::to_wstring(20250000 + rng.Next(9999)).c_str());
            if (i % 4 == 0)
                task->SetUserFieldValue(L"Due date", L"20251231");
            if (resource->Tasks->Add(task) != 0)
                return false;
        }
        for (int i = 0; i < kSeriesPerResource; ++i) {
            CRecurrence* series = resource->Recurrences->CreateNew();
            // Frequencies cycle 0 to 3, so of five series the first and the fifth share frequency
            // 0.
            series->Frequency = i % 4;
            series->DateStart = first + static_cast<int>(rng.Next(90));
            series->TimeStart = 480 + static_cast<int>(rng.Next(16)) * 30;
            series->Duration = 30 + static_cast<int>(rng.Next(8)) * 15;
            series->Task->SetName(L"Recurring check");
            series->Task->SetUserFieldValue(L"Order number", L"9000");
            if (series->Frequency == kDaily) {
                // The cast holds because the pattern follows the Frequency set just above; other
                // frequencies keep their default pattern.
                static_cast<CRecurrencePatternDaily*>(series->GetPattern())->DType = 1;
            } else if (series->Frequency == kWeekly) {
                auto* weekly = static_cast<CRecurrencePatternWeekly*>(series->GetPattern());
                weekly->WWeekdayCount = 2;
                weekly->WWeekdays[0] = 1;
                weekly->WWeekdays[1] = 4;
            } else if (series->Frequency == kMonthly) {
                auto* monthly = static_cast<CRecurrencePatternMonthly*>(series->GetPattern());
                monthly->MType = 1;
                monthly->MPosition = -1;
                monthly->MWeekday = 4;
            }
            // Only the fifth series ends after 40 occurrences; the others keep their default end.
            if (i == 4) {
                series->EndType = kEndAfterCount;
                series->EndCount = 40;
            }
            // Each series skips its occurrence one week after its start.
            series->AddException(series->DateStart + 7);
            if (resource->Recurrences->Add(series) != 0)
                return false;
        }
    }
    return root->Commit() == 0;
}

CResource* BuildOneResource(CData* root, int tasks)
{
    const TDate first = TDate::FromYMD(1, 2024, 1);
    root->BeginTransaction(L"");
    CResource* resource = root->Resources->CreateNew();
    resource->SetName(L"R");
    root->Resources->Add(resource);
    for (int i = 0; i < tasks; ++i) {
        CTask* task = resource->Tasks->CreateNew();
        // Ten tasks per day: i = 23 falls on day first + 2, from 180 to 210.
        task->DateStart = task->DateEnd = static_cast<uint32_t>(first) + i / 10;
        task->TimeStart = (i % 10) * 60;
        task->TimeEnd = task->TimeStart + 30;
        resource->Tasks->Add(task);
    }
    // The Add results go unchecked here; only a refused commit yields nullptr.
    return root->Commit() == 0 ? resource : nullptr;
}

} // namespace bench
