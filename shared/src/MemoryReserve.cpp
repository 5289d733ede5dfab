// The reserves of memory behind every module's allocations, and the step that gives them back
// (MemoryReserve.h): blocks of this module's heap reserve, and the process's reserve of address
// space (AddressSpaceReserve.h). A block leaves room for the exception, the unwinding and the
// message that reports the failure; the message's windows, and under Wine its own side, need
// room beyond the heap.
#include "MemoryReserve.h"

#include "AddressSpaceReserve.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

constexpr int kBlocks = 16;
constexpr std::size_t kBlockBytes = 16 * 1024;
// While memory stays short, a refill finds the heap still full, and a failing malloc costs the
// heap's attempts to grow (calls to the system): the reserves are tried again at most this often,
// not after every allocation.
constexpr DWORD kRetryMs = 100;

// Empty until the first allocations: constant-initialised, so allocations made by other static
// initialisers before this file's own can fill them too.
std::atomic<void*> gBlocks[kBlocks] = {};
std::atomic<int> gMissing{kBlocks};
std::atomic<bool> gWaiting{false};
std::atomic<DWORD> gNextTry{0};

// True when every block is there.
bool Refill() noexcept
{
    for (std::atomic<void*>& slot : gBlocks) {
        if (slot.load(std::memory_order_relaxed))
            continue;
        void* block = std::malloc(kBlockBytes);
        if (!block)
            return false;
        void* empty = nullptr;
        if (slot.compare_exchange_strong(empty, block))
            gMissing.fetch_sub(1);
        else
            std::free(block);
    }
    return true;
}

void RefillWhenDue() noexcept
{
    const DWORD now = GetTickCount();
    if (gWaiting.load(std::memory_order_relaxed) &&
        static_cast<LONG>(now - gNextTry.load(std::memory_order_relaxed)) < 0)
        return;
    const bool addressSpace = !addressreserve::IsReleased() || addressreserve::Restore();
    const bool complete = Refill() && addressSpace;
    if (!complete)
        gNextTry.store(now + kRetryMs, std::memory_order_relaxed);
    gWaiting.store(!complete, std::memory_order_relaxed);
}

void GiveBackOne() noexcept
{
    for (std::atomic<void*>& slot : gBlocks) {
        if (void* block = slot.exchange(nullptr)) {
            gMissing.fetch_add(1);
            // Shrunk in place first: a heap that holds freed blocks back for a while (Wine's with
            // its heap checks on) would otherwise keep the block from the exception that follows.
            _expand(block, 1);
            std::free(block);
            return;
        }
    }
}

} // namespace

void memoryreserve::GiveBack() noexcept
{
    addressreserve::CountFailure();
    GiveBackOne();
    addressreserve::Release();
    gWaiting.store(false, std::memory_order_relaxed);
}

void memoryreserve::ThrowBadAlloc()
{
    GiveBack();
    throw std::bad_alloc();
}

unsigned long memoryreserve::FailureCount() noexcept
{
    return addressreserve::FailureCount();
}

void memoryreserve::TakeBackWhenDue() noexcept
{
    if (gMissing.load(std::memory_order_relaxed) > 0 || addressreserve::IsReleased())
        RefillWhenDue();
}
