#pragma once
// The process's reserve of address space, one for all its modules: held from the start, given
// back at the first allocation that fails in any of them, so that whoever needs memory next finds
// some (the message that reports the failure, and under Wine its own side, which shares the
// address space). The record the modules share for it also counts each thread's wants of memory.
// Compiled into every module with AllocationReserve.cpp.

namespace addressreserve {

// Gives the reserve back, if it is held; asked at every want of memory of the process, and by the
// module that made it as it is unloaded.
void Release() noexcept;
// Counts a want of memory of this thread, met in any module; none allocates.
void CountFailure() noexcept;
// This thread's wants of memory counted so far, in every module.
unsigned long FailureCount() noexcept;
// True while the reserve is given back (or could not be made).
bool IsReleased() noexcept;
// Takes the reserve again where it was given back and the address space has room for it; true
// when it is held.
bool Restore() noexcept;

} // namespace addressreserve
