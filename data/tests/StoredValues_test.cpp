// What the library writes it reads back: a save opened in a new data root; through QV2D.dll and
// real files.
#include "FileTestEnv.h"

#include <string>
#include <string_view>

using namespace wqv2_data;
using namespace qv2dtest;

namespace {

class StoredValuesTest : public FileTest {
protected:
    // The library's data root made anew (as by another program) and `path` opened in it.
    int OpenInNewRoot(const std::wstring& path)
    {
        store.Clear();
        Qv2d().freeData();
        root = Qv2d().getData(&store);
        return root ? root->Open(path.c_str(), false) : -1;
    }
};

// One resource holding more than the reader once took of one element (48 notes of 3 million
// characters, 144 million in all): saved, opened again, the same. (130,000 plain tasks on one
// resource cross the same bound; under Wine's heap checks they take a minute.)
TEST_F(StoredValuesTest, RoundTrip_oneResourceWithMoreThanAnItemMayHold)
{
    CResource* anna = AddResource(L"Anna");
    ASSERT_NE(anna, nullptr);
    std::wstring note(3000000, L'x');
    ASSERT_EQ(Begin(), 0);
    for (int i = 0; i < 48; ++i) {
        CTask* t = anna->Tasks->CreateNew();
        t->DateStart = t->DateEnd = Day(2, 1 + i % 28);
        note[0] = static_cast<wchar_t>(L'A' + i % 26);
        t->SetNote(note.c_str());
        ASSERT_EQ(anna->Tasks->Add(t), 0);
    }
    ASSERT_EQ(Commit(), 0);
    const std::wstring path = Path(L"notes.xml");
    ASSERT_EQ(root->Save(path.c_str(), false), 0);
    ASSERT_EQ(OpenInNewRoot(path), 0);
    CResource* read = root->Resources->GetAt(0);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Tasks->GetCount(), 48);
    for (int i = 0; i < 48; ++i) {
        const std::wstring_view text = read->Tasks->GetAt(i)->Note;
        EXPECT_TRUE(text.size() == note.size() && text.substr(1) == std::wstring_view(note).substr(1)) << i;
    }
}

} // namespace
