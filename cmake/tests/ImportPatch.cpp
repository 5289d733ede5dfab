// A module's import slot pointed to a stand-in for a test.
#include "ImportPatch.h"

namespace qvtest {
namespace {

// The slot that holds `target` in the module's import address table, of whichever DLL.
void** FindImportSlot(HMODULE module, void* target)
{
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // e_lfanew in the DOS header gives the offset of the NT headers, whose data directory locates
    // the import table.
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // A module without imports has no slot to patch.
    if (!imports.VirtualAddress)
        return nullptr;
    // Descriptors end at one with Name zero, and each DLL's thunks end at a zero Function; the
    // first bound address equal to `target` wins.
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name; ++d) {
        for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk); thunk->u1.Function; ++thunk) {
            if (reinterpret_cast<void*>(thunk->u1.Function) == target)
                return reinterpret_cast<void**>(&thunk->u1.Function);
        }
    }
    return nullptr;
}

void Store(void** slot, void* value)
{
    DWORD protection = 0;
    // The table may be read-only, so the slot is made writable for the store and its old
    // protection is put back.
    VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &protection);
    *slot = value;
    VirtualProtect(slot, sizeof(void*), protection, &protection);
}

} // namespace

CImportPatch::CImportPatch(HMODULE module, void* original, void* replacement)
{
    m_slot = module && original ? FindImportSlot(module, original) : nullptr;
    if (!m_slot)
        return;
    // Kept so that the destructor can put the import back.
    m_original = *m_slot;
    Store(m_slot, replacement);
}

CImportPatch::~CImportPatch()
{
    if (m_slot)
        Store(m_slot, m_original);
}

} // namespace qvtest
