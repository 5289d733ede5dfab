// A test program whose tests damage the heap on purpose, for the test of the test main's heap
// checks (HeapDamage.cmake): each case is run alone, by its filter.
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Hidden from the optimiser: the writes below must happen as written.
char* volatile gBlock = nullptr;
bool gDamageAtTeardown = false;

struct CDamagesAtTeardown {
    ~CDamagesAtTeardown()
    {
        if (!gDamageAtTeardown)
            return;
        char* block = new char[24];
        gBlock = block;
        delete[] block;
        std::memset(gBlock, 0x5A, 16);
    }
} gAtTeardown;

} // namespace

TEST(HeapDamage, None)
{
    char* block = new char[24];
    std::memset(block, 1, 24);
    delete[] block;
}

TEST(HeapDamage, WriteIntoAFreedBlock)
{
    char* block = new char[24];
    gBlock = block;
    delete[] block;
    std::memset(gBlock, 0x5A, 16);
}

TEST(HeapDamage, WritePastTheEndOfABlock)
{
    char* block = new char[24];
    gBlock = block;
    std::memset(gBlock + 24, 0x5A, 4);
    // Left allocated: the damage is in a live block.
}

TEST(HeapDamage, AtTheProgramsTeardown)
{
    gDamageAtTeardown = true;
}
