#pragma once
// The save tests' fixture: a folder of real files with `target` in it, and a temporary folder of
// the test's own (TMP), so that whatever a save leaves anywhere shows.

#include "FileTestEnv.h"

#include <windows.h>

#include <string>

namespace qv2dtest {

inline bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class SaveTest : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        temp = Path(L"temp");
        CreateDirectoryW(temp.c_str(), nullptr);
        GetEnvironmentVariableW(L"TMP", previousTmp, MAX_PATH + 1);
        SetEnvironmentVariableW(L"TMP", temp.c_str());
        target = Path(L"plan.wqv");
    }
    void TearDown() override
    {
        SetEnvironmentVariableW(L"TMP", previousTmp[0] ? previousTmp : nullptr);
        FileTest::TearDown();
    }
    // A root of its own, with no project.
    void NewRoot()
    {
        store.Clear();
        Qv2d().freeData();
        root = Qv2d().getData(&store);
        ASSERT_NE(root, nullptr);
    }

    std::wstring temp;
    std::wstring target;

private:
    wchar_t previousTmp[MAX_PATH + 1] = {};
};

} // namespace qv2dtest
