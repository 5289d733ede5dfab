// A test program whose tests damage the heap on purpose, for the test of the test main's heap
// checks (HeapDamage.cmake): each case is run alone, by its filter.
#include <gtest/gtest.h>

#include <windows.h>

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

// Damage done before the first test: a write past the end of a block, by a static initialiser of
// a program run with QV_DAMAGE_AT_START set.
struct CDamagesAtStart {
    CDamagesAtStart()
    {
        if (!GetEnvironmentVariableW(L"QV_DAMAGE_AT_START", nullptr, 0))
            return;
        char* block = new char[24];
        gBlock = block;
        std::memset(gBlock + 24, 0x5A, 4);
    }
} gAtStart;

} // namespace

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

// Last: run after a test that damages the heap, it shows the later checks still run.
TEST(HeapDamage, None)
{
    char* block = new char[24];
    std::memset(block, 1, 24);
    delete[] block;
}
