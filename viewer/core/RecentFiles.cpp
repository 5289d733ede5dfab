// Recent files in the initialization file.
#include "RecentFiles.h"

#include "ClassicText.h"
#include "MainApp.h"
#include "ProcessObjects.h"
#include "ProfileFile.h"
#include "Settings.h"

#include <algorithm>
#include <vector>

namespace {

std::wstring RecentFileKey(int number)
{
    return L"RecentFile" + ctext::IntText(number);
}

} // namespace

void LoadRecentFiles(const std::wstring& iniFile)
{
    if (!gApp || gApp->RecentFiles())
        return;
    const int size = std::min(GetIntSetting(L"RecentFilesMax", 4), fw::CRecentFileList::kMaxSize);
    gApp->LoadStdProfileSettings(size);
    fw::CRecentFileList* list = gApp->RecentFiles();
    if (!list || iniFile.empty())
        return;
    for (int i = 0; i < fw::CRecentFileList::kMaxSize; ++i)
        list->Remove(0);
    // From the highest number down, so that number 1 ends up on top.
    for (int i = size; i >= 1; --i) {
        const std::wstring key = RecentFileKey(i);
        LoadSettingFromProfile(L"Basic", iniFile, key);
        const std::wstring path = GetSetting(key);
        if (!path.empty())
            gApp->AddToRecentFileList(path);
    }
}

void SaveRecentFiles(const std::wstring& iniFile)
{
    fw::CRecentFileList* list = gApp ? gApp->RecentFiles() : nullptr;
    if (iniFile.empty() || !list)
        return;
    // A skipped slot would keep its earlier path: the list would come back out of order, or with
    // a path twice.
    std::vector<std::wstring> kept;
    // The file is looked at once for all the entries, not once an entry.
    const bool eightBit = IsEightBitIniFile(iniFile);
    for (int i = 0; i < list->Size(); ++i) {
        if (!eightBit || FitsAnsiCodePage(list->Entry(i)))
            kept.push_back(list->Entry(i));
    }
    kept.resize(static_cast<size_t>(list->Size()));
    const CSettingsSave save;
    for (size_t i = 0; i < kept.size(); ++i) {
        const std::wstring key = RecentFileKey(static_cast<int>(i) + 1);
        SetSetting(key, kept[i]);
        SaveSettingToProfile(L"Basic", iniFile, key);
    }
    gApp->SetSaveRecentFilesOnExit(false);
}

bool CanSaveRecentFiles(const std::wstring& iniFile)
{
    fw::CRecentFileList* list = gApp ? gApp->RecentFiles() : nullptr;
    if (iniFile.empty() || !list)
        return true;
    if (!IsEightBitIniFile(iniFile))
        return true;
    for (int i = 0; i < list->Size(); ++i) {
        if (!FitsAnsiCodePage(list->Entry(i)))
            return false;
    }
    return true;
}

bool HasRecentFiles()
{
    fw::CRecentFileList* list = gApp ? gApp->RecentFiles() : nullptr;
    return list && list->Size() > 0 && !list->Entry(0).empty();
}
