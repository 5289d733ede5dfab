// The save tests' fixture.
#include "SaveTestEnv.h"

namespace qv2dtest {

using namespace wqv2_data;

// Gives the volume's index of the file that `path` names, or 0 when it cannot be opened. Two names
// of one file (hard links) give the same index, and a file replaced whole gives a new one.
uint64_t FileIndex(const std::wstring& path)
{
    // No access and full sharing, so the lock an open project holds does not refuse this open.
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    return (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

// Tries each kind of open another program might make, and lists what succeeds in a fixed order,
// e.g. "read" or "read write open-to-delete rename delete".
std::string OthersMay(const std::wstring& path)
{
    const auto opens = [&](DWORD access) { return OthersCanOpen(path, access); };
    std::string may;
    if (opens(GENERIC_READ))
        may += "read";
    if (opens(GENERIC_WRITE))
        may += " write";
    if (opens(DELETE))
        may += " open-to-delete";
    const std::wstring moved = path + L".moved";
    // A rename that succeeds is undone. Delete is tried last because, where it succeeds, the file
    // is gone afterwards.
    if (MoveFileW(path.c_str(), moved.c_str())) {
        may += " rename";
        MoveFileW(moved.c_str(), path.c_str());
    }
    if (DeleteFileW(path.c_str()))
        may += " delete";
    return may;
}

void SaveTest::SetUp()
{
    FileTest::SetUp();
    temp = Path(L"temp");
    CreateDirectoryW(temp.c_str(), nullptr);
    // Files made under the TMP folder land in `temp`, where Leftovers lists them.
    GetEnvironmentVariableW(L"TMP", previousTmp, MAX_PATH + 1);
    SetEnvironmentVariableW(L"TMP", temp.c_str());
    target = Path(L"plan.wqv");
}

void SaveTest::TearDown()
{
    // An empty saved value means TMP was unset, so it is removed again.
    SetEnvironmentVariableW(L"TMP", previousTmp[0] ? previousTmp : nullptr);
    FileTest::TearDown();
}

void SaveTest::NewRoot()
{
    store.Clear();
    // The library's data is dropped before a fresh root is taken, so no earlier project stays
    // open.
    Qv2d().freeData();
    root = Qv2d().getData(&store);
    ASSERT_NE(root, nullptr);
}

void SaveTest::WriteProject(const std::wstring& path, const wchar_t* name, bool zipped)
{
    NewRoot();
    AddResource(name);
    ASSERT_EQ(root->Save(path.c_str(), zipped), 0);
    // A fresh root again, so the caller starts with nothing open on `path`.
    NewRoot();
}

void SaveTest::Rename(const wchar_t* name)
{
    ASSERT_EQ(Begin(L"rename"), 0);
    CResource* resource = root->Resources->GetAt(0);
    ASSERT_EQ(resource->MarkModified(), 0);
    resource->SetName(name);
    ASSERT_EQ(Commit(), 0);
}

std::wstring SaveTest::NameIn(const std::wstring& path)
{
    NewRoot();
    std::wstring name = L"(refused)";
    // A read-only open returns kErrReadOnly on success; any other result, or no resources, leaves
    // "(refused)".
    if (root->Open(path.c_str(), true) == kErrReadOnly && root->Resources->GetCount(nullptr) > 0)
        name = root->Resources->GetAt(0)->Name;
    NewRoot();
    return name;
}

std::vector<std::wstring> SaveTest::Leftovers() const
{
    std::vector<std::wstring> files = FilesIn(dir.Path());
    for (const std::wstring& file : FilesIn(temp))
        files.push_back(L"temp\\" + file);
    return files;
}

} // namespace qv2dtest
