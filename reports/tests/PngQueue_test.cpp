// The picture writers beside the drawing when the process is short of threads or memory.
#include "CoreTestEnv.h"

#include "output/PngQueue.h"
#include "output/PngWriter.h"

#include "AddressSpaceReserve.h"
#include "ScarceAddressSpace.h"

#include <cstring>
#include <exception>
#include <new>
#include <system_error>

namespace {

using PngQueueTest = ReportTest;

// Workers that do not all start are joined, not left to end the process: those that did (or the
// caller, when none did) write every picture. A writer that runs out of memory fails its
// picture only.
TEST_F(PngQueueTest, Workers_fewerThanAskedStillWriteAndAWriterOutOfMemoryFailsItsPicture)
{
    rtest::CTempFolder folder;
    BITMAPINFOHEADER header{}; // what WritePngFile reads of it
    header.biWidth = 2;
    header.biHeight = 2;
    header.biBitCount = 24;
    const unsigned char pixels[16] = {};
    const CPngQueue::WriteFn write = [](const std::wstring& path, const BITMAPINFOHEADER& h, const void* p) {
        if (path.find(L"short") != std::wstring::npos)
            throw std::bad_alloc();
        return WritePngFile(path, h, p);
    };
    for (int started : {0, 2}) {
        int asked = 0;
        const CPngQueue::StartFn start = [&](std::function<void()> work) {
            if (asked++ == started)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(work));
        };
        const std::wstring prefix = folder.File(std::to_wstring(started));
        CPngQueue queue(5, write, start);
        EXPECT_EQ(queue.Threads(), started);
        for (const wchar_t* name : {L"a.png", L"short.png", L"b.png", L"c.png"})
            queue.Add(prefix + name, header, pixels);
        EXPECT_TRUE(queue.Wait(0)) << started;
        EXPECT_FALSE(queue.Wait(1)) << started;
        EXPECT_TRUE(queue.Wait(2)) << started;
        EXPECT_TRUE(queue.Wait(3)) << started;
        // The failed picture is told as memory's, the others not.
        EXPECT_TRUE(queue.RanOutOfMemory(1)) << started;
        EXPECT_FALSE(queue.RanOutOfMemory(0) || queue.RanOutOfMemory(2)) << started;
        EXPECT_TRUE(rtest::FileExists(prefix + L"c.png")) << started;
        EXPECT_FALSE(rtest::FileExists(prefix + L"short.png")) << started;
    }
}

// A queue first used while no memory is left (the lock taken for the first time then, as when
// no worker started): the queue itself needs none, and the picture is written.
TEST_F(PngQueueTest, FirstUseWithoutMemory_theQueueNeedsNone)
{
    BITMAPINFOHEADER header{};
    const unsigned char pixels[16] = {};
    // A writer that needs no memory either, and a name short enough to need none of its own.
    int writes = 0;
    const CPngQueue::WriteFn write = [&](const std::wstring&, const BITMAPINFOHEADER&, const void*) {
        ++writes;
        return true;
    };
    CPngQueue queue(0, write);
    bool written = false;
    {
        qvtest::ScarceAddressSpace space(std::size_t(16) << 20, std::size_t(1) << 20);
        space.TakeHeap(0);
        written = queue.Wait(queue.Add(L"a.png", header, pixels));
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(queue.RanOutOfMemory(0));
}

// While it lives, a failure that would end the program (std::terminate, a stack overflow, a fault)
// ends it at once with a message: without memory the system's crash report finds no room to start
// in, and the program hung until its time ran out.
class CFatalEndsAtOnce {
public:
    explicit CFatalEndsAtOnce(const char* why)
    {
        s_why = why;
        m_previous = std::set_terminate(&Terminated);
        m_handler = AddVectoredExceptionHandler(1, &Faulted);
    }
    ~CFatalEndsAtOnce()
    {
        if (m_handler)
            RemoveVectoredExceptionHandler(m_handler);
        std::set_terminate(m_previous);
    }
    CFatalEndsAtOnce(const CFatalEndsAtOnce&) = delete;
    CFatalEndsAtOnce& operator=(const CFatalEndsAtOnce&) = delete;

private:
    // Nothing here needs the heap: it is the memory that ran out.
    [[noreturn]] static void End()
    {
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), s_why, static_cast<DWORD>(std::strlen(s_why)), &written, nullptr);
        TerminateProcess(GetCurrentProcess(), 3);
        for (;;) {
        }
    }
    static void Terminated() { End(); }
    static LONG CALLBACK Faulted(EXCEPTION_POINTERS* info)
    {
        const DWORD code = info->ExceptionRecord->ExceptionCode;
        if (code == EXCEPTION_STACK_OVERFLOW || code == EXCEPTION_ACCESS_VIOLATION)
            End();
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline const char* s_why = "";
    std::terminate_handler m_previous = nullptr;
    void* m_handler = nullptr;
};

// A picture libpng cannot make for want of memory, none left: no file is left, and the failure
// is the language's want of memory, thrown once the reserves are back (its exception needs room).
TEST_F(PngQueueTest, Writer_withoutMemoryForLibpngGivesTheReservesBackAndThrows)
{
    rtest::CTempFolder folder;
    BITMAPINFOHEADER header{};
    header.biWidth = 2;
    header.biHeight = 2;
    header.biBitCount = 24;
    const unsigned char pixels[16] = {};
    const std::wstring path = folder.File(L"a.png");
    ASSERT_TRUE(addressreserve::Restore());
    bool threw = false;
    bool released = false;
    {
        const CFatalEndsAtOnce fatal("\nPngQueueTest.Writer_withoutMemoryForLibpngGivesTheReservesBackAndThrows: "
                                     "the picture's want of memory ended the program (no reserve given back)\n");
        qvtest::ScarceAddressSpace space(std::size_t(16) << 20, std::size_t(1) << 20);
        space.TakeHeap(0);
        try {
            WritePngFile(path, header, pixels);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        released = addressreserve::IsReleased();
    }
    EXPECT_TRUE(threw);
    EXPECT_TRUE(released);
    EXPECT_FALSE(rtest::FileExists(path));
}

} // namespace
