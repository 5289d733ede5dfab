#pragma once
// Makes a module call a stand-in for one function it imports, while the object lives: the slot of
// that function in the module's import address table points to the stand-in. What the module
// does is otherwise its own: only the calls it makes through the slot are the test's.

#include <windows.h>

namespace qvtest {

class CImportPatch {
public:
    // `original` is the address the import resolved to (GetProcAddress of the exporting DLL);
    // nothing is patched when `module` has no slot holding it.
    CImportPatch(HMODULE module, void* original, void* replacement);
    ~CImportPatch();
    CImportPatch(const CImportPatch&) = delete;
    CImportPatch& operator=(const CImportPatch&) = delete;
    bool Active() const { return m_slot != nullptr; }

private:
    void** m_slot = nullptr;
    void* m_original = nullptr;
};

} // namespace qvtest
