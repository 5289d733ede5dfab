// Prints what saving keys through the settings store costs in a large initialization file, as the
// close saves them (one save, CSettings::BeginSave), against the floor of the same keys written by
// the profile calls alone, and their ratio: the store adds a look at the file, which a save makes
// once, not once a key. Arguments: the keys the file holds (default 10000) and the keys saved
// (default 300).
#include "Settings.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A UTF-16 file of one section of `keys` keys, as a settings file grown over the years.
bool WriteIniFile(const std::wstring& path, int keys)
{
    std::wstring text = L"\xFEFF[Reports]\r\n";
    for (int i = 0; i < keys; ++i)
        text += L"OldKey" + std::to_wstring(i) + L"=value " + std::to_wstring(i) + L"\r\n";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    const bool ok = WriteFile(file, text.data(), size, &written, nullptr) && written == size;
    CloseHandle(file);
    return ok;
}

template <typename Save>
double Milliseconds(Save save)
{
    const auto start = std::chrono::steady_clock::now();
    save();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int fileKeys = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int savedKeys = argc > 2 ? std::atoi(argv[2]) : 300;
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"qv_settings_save_bench.ini";
    CSettings settings;
    for (int i = 0; i < savedKeys; ++i)
        settings.SetSetting(L"Key" + std::to_wstring(i), L"saved " + std::to_wstring(i));

    if (!WriteIniFile(path, fileKeys))
        return 1;
    const double floor = Milliseconds([&] {
        for (int i = 0; i < savedKeys; ++i) {
            const std::wstring key = L"Key" + std::to_wstring(i);
            WritePrivateProfileStringW(L"Reports", key.c_str(), settings.GetSetting(key).c_str(), path.c_str());
        }
    });
    if (!WriteIniFile(path, fileKeys))
        return 1;
    const double store = Milliseconds([&] {
        settings.BeginSave();
        for (int i = 0; i < savedKeys; ++i)
            settings.SaveSettingToProfile(L"Reports", path, L"Key" + std::to_wstring(i));
        settings.EndSave();
    });
    DeleteFileW(path.c_str());
    std::printf("%d keys saved into a file of %d: profile calls alone %.0f ms, settings store %.0f ms, ratio %.2f\n",
                savedKeys, fileKeys, floor, store, floor > 0 ? store / floor : 0.0);
    return 0;
}
