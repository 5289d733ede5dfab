// The board view of the real viewer on the sample project: where its rows start.
#include "QV2PluginInterface.h"
#include "RealViewerFixture.h"

#include <windowsx.h>

#include <vector>

namespace {

class BoardViewTest : public qvtest::RealViewerFixture {
protected:
    void SetUp() override { StartViewer(); }

    // The board's client area as the board draws it.
    static std::vector<DWORD> Pixels(HWND board)
    {
        RECT client{};
        GetClientRect(board, &client);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap)
            return {};
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        SendMessageW(board, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        GdiFlush();
        const auto* first = static_cast<const DWORD*>(bits);
        std::vector<DWORD> pixels(first, first + static_cast<size_t>(client.right) * static_cast<size_t>(client.bottom));
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
        return pixels;
    }
};

// A project opens at its first row, however far the board was scrolled before; a reload keeps
// the rows where they were.
TEST_F(BoardViewTest, Open_startsAtTheFirstRowWhereAReloadKeepsTheScrolledRows)
{
    HWND board = Frame().View().BoardWindow();
    ASSERT_NE(board, nullptr);
    const std::vector<DWORD> top = Pixels(board);
    ASSERT_FALSE(top.empty());
    // Two notches down, as far as the sample's rows go.
    SendMessageW(Frame().View().Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -2 * WHEEL_DELTA), MAKELPARAM(300, 200));
    const std::vector<DWORD> scrolled = Pixels(board);
    ASSERT_TRUE(scrolled != top) << "the wheel did not scroll the board";
    Frame().ReloadProject();
    EXPECT_TRUE(Pixels(board) == scrolled) << "the reload moved the rows";
    ASSERT_TRUE(Frame().OpenProjectFile(sample));
    EXPECT_TRUE(Pixels(board) == top) << "the opened project does not start at its first row";
}

} // namespace
