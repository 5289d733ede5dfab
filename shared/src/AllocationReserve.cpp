// The global allocation functions of each module. When an allocation fails, the reserves go back
// before std::bad_alloc is thrown (MemoryReserve.h): the runtime takes an exception's storage from
// the heap, and with the heap used up it falls back on an emergency pool whose lock it cannot
// make then, and the process ends. After an allocation that succeeds, the reserves are taken back
// once memory is there again.
// Linked into every module (each has its own runtime); replacing operator new is the language's
// own way to do this. The other plain forms of new call the first one here, the aligned forms
// (which the standard library's memory resources use) the second.
#include "MemoryReserve.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// A block from `allocate` (null when there is no memory), or std::bad_alloc.
template <class Allocate>
void* AllocateOrThrow(Allocate allocate)
{
    for (;;) {
        if (void* block = allocate()) {
            memoryreserve::TakeBackWhenDue();
            return block;
        }
        if (std::new_handler handler = std::get_new_handler()) {
            handler();
            continue;
        }
        memoryreserve::ThrowBadAlloc();
    }
}

} // namespace

void* operator new(std::size_t size)
{
    if (size == 0)
        size = 1;
    return AllocateOrThrow([size] { return std::malloc(size); });
}

// As the standard library's own: from the C runtime's aligned allocation, which its aligned
// delete frees.
void* operator new(std::size_t size, std::align_val_t alignment)
{
    std::size_t align = static_cast<std::size_t>(alignment);
    if (align < sizeof(void*))
        align = sizeof(void*);
    if (size == 0)
        size = 1;
    return AllocateOrThrow([size, align] { return _aligned_malloc(size, align); });
}
