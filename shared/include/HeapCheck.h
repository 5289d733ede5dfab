#pragma once
// Validating every heap of the process, for the test runs' checks (the test programs after each
// test, the viewer at its exit when a test asks for it). Allocates nothing: a damaged heap must
// not be asked for memory to report itself.

#include <windows.h>

namespace heapcheck {

// The environment variable that makes the viewer validate its heaps at its exit (tests set it).
inline constexpr wchar_t kAtExitVariable[] = L"QV_CHECK_HEAP_AT_EXIT";
// A program that found its heap damaged at its exit ends with this status, the system's own.
inline constexpr DWORD kDamagedStatus = 0xC0000374; // STATUS_HEAP_CORRUPTION

// The process has a handful of heaps; more than this many is not a case to validate partly.
inline constexpr DWORD kMostHeaps = 256;

// The heaps of the process that fail validation, into `damaged`; their count.
DWORD DamagedHeaps(HANDLE (&damaged)[kMostHeaps]) noexcept;

// The first heap of the process that fails validation, or null when every heap is valid.
HANDLE FirstDamagedHeap() noexcept;

// When the environment asks for it: ends the runtime's teardown (atexit handlers, static
// destructors), validates every heap and ends the process, with kDamagedStatus if a heap is
// damaged (saying so on the standard error), else with `status`. Otherwise returns `status`.
int ExitCheckedIfAsked(int status) noexcept;

} // namespace heapcheck
