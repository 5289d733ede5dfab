#pragma once
// The reserves kept for the moment memory runs out, and the one step every want of memory of the
// program passes through, whatever raised it: a failed allocation, a library's (zlib's, libpng's)
// or the system's (a malloc, a GDI object, a window or a dialog that cannot be made). The step
// gives back this module's block of the heap's reserve and the process's reserve of address space
// (AddressSpaceReserve.h) before anything else is made: the exception, whose storage the runtime
// takes from the heap (without it the process ends), and the message that tells the user. Every
// module's operator new (AllocationReserve.cpp) takes the reserves back once memory is there again.

namespace memoryreserve {

void GiveBack() noexcept;
// GiveBack, then std::bad_alloc: a library's or the system's want of memory told as the
// language's.
[[noreturn]] void ThrowBadAlloc();
// How many wants of memory of this thread passed through GiveBack so far, in any module of the
// process: what this thread made and failed without a reason of its own (a window, a plug-in's
// page not made) failed for memory when the count moved meanwhile. Other threads' failures, and
// the reserve given back as a module is unloaded, do not count.
unsigned long FailureCount() noexcept;
// After an allocation that succeeded: takes back what was given back, once memory is there again
// (while it stays short, at most every 100 ms).
void TakeBackWhenDue() noexcept;

} // namespace memoryreserve
