// The project ZIP container through QV2D.dll: the bytes a zipped save writes, and archives that
// are damaged, truncated or lie about their sizes.
#include "DeflatedPieces.h"
#include "FileTestEnv.h"

#include <windows.h>

#include <functional>

namespace {

using namespace qv2dtest;
using namespace wqv2_data;

uint32_t Get16(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Get32(const Bytes& b, size_t at) { return Get16(b, at) | (Get16(b, at + 2) << 16); }
void Put16(Bytes& b, size_t at, uint32_t v)
{
    b[at] = static_cast<unsigned char>(v & 0xFF);
    b[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}
void Put32(Bytes& b, size_t at, uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// The processor time the calling thread spends in `work`, in seconds.
double ThreadSeconds(const std::function<void()>& work)
{
    const auto now = [] {
        FILETIME created{}, ended{}, kernel{}, user{};
        GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
        const auto ticks = [](const FILETIME& t) {
            return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
        };
        return static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;
    };
    const double start = now();
    work();
    return now() - start;
}

class ZipContainerTest : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        CResource* r = AddResource(L"Press");
        ASSERT_NE(r, nullptr);
        for (int i = 1; i <= 20; ++i)
            ASSERT_NE(AddTask(r, Day(2, i), 60 * i % 1440, Day(2, i + 1), 0, L"task"), nullptr);
        ASSERT_EQ(root->Save(Path(L"bare.wqv").c_str(), false), 0);
        ASSERT_EQ(root->Save(Path(L"zipped.wqv").c_str(), true), 0);
        bare = ReadFileBytes(Path(L"bare.wqv"));
        zipped = ReadFileBytes(Path(L"zipped.wqv"));
        ASSERT_GT(zipped.size(), 122u);
        n = Get32(zipped, 18);
        model = DumpModel(root);
        root->Close(0);
    }
    // Writes `bytes` as a file of its own and opens it; a failed open must leave the project
    // that was open.
    int OpenBytes(const Bytes& bytes)
    {
        const std::wstring path = Path(L"variant" + std::to_wstring(++m_files) + L".wqv");
        WriteFileBytes(path, bytes);
        const std::wstring before = DumpModel(root);
        const int status = root->Open(path.c_str(), true);
        if (status != kErrReadOnly) {
            EXPECT_EQ(DumpModel(root), before);
        }
        return status;
    }

    Bytes bare;
    Bytes zipped;
    size_t n = 0; // compressed size
    std::wstring model;

private:
    int m_files = 0;
};

TEST_F(ZipContainerTest, Pack_writesThreeRecordsExactly)
{
    const Bytes& z = zipped;
    ASSERT_EQ(z.size(), 42 + n + 58 + 22);
    // Local file header and name.
    EXPECT_EQ(Get32(z, 0), 0x04034B50u);
    EXPECT_EQ(Get16(z, 4), 20u);
    EXPECT_EQ(Get16(z, 6), 0u);
    EXPECT_EQ(Get16(z, 8), 8u);
    EXPECT_EQ(Get32(z, 22), bare.size());
    EXPECT_EQ(Get16(z, 26), 12u);
    EXPECT_EQ(Get16(z, 28), 0u);
    EXPECT_EQ(std::string(z.begin() + 30, z.begin() + 42), "win-qvia.wqv");
    EXPECT_GE(Get16(z, 12) >> 9, 44u); // a DOS date of 2024 or later
    // Central directory header and name.
    const size_t c = 42 + n;
    EXPECT_EQ(Get32(z, c), 0x02014B50u);
    EXPECT_EQ(Get16(z, c + 4), 20u);
    EXPECT_EQ(Get16(z, c + 6), 20u);
    EXPECT_EQ(Get16(z, c + 8), 0u);
    EXPECT_EQ(Get16(z, c + 10), 8u);
    EXPECT_EQ(Get16(z, c + 12), Get16(z, 10));
    EXPECT_EQ(Get16(z, c + 14), Get16(z, 12));
    EXPECT_EQ(Get32(z, c + 16), Get32(z, 14));
    EXPECT_EQ(Get32(z, c + 20), n);
    EXPECT_EQ(Get32(z, c + 24), bare.size());
    EXPECT_EQ(Get16(z, c + 28), 12u);
    EXPECT_EQ(Get16(z, c + 30), 0u);
    EXPECT_EQ(Get16(z, c + 32), 0u);
    EXPECT_EQ(Get16(z, c + 34), 0u);
    EXPECT_EQ(Get16(z, c + 36), 1u);
    EXPECT_EQ(Get32(z, c + 38), 0u);
    EXPECT_EQ(Get32(z, c + 42), 0u);
    EXPECT_EQ(std::string(z.begin() + static_cast<long>(c) + 46, z.begin() + static_cast<long>(c) + 58), "win-qvia.wqv");
    // End of central directory record.
    const size_t e = c + 58;
    EXPECT_EQ(Get32(z, e), 0x06054B50u);
    EXPECT_EQ(Get16(z, e + 4), 0u);
    EXPECT_EQ(Get16(z, e + 6), 0u);
    EXPECT_EQ(Get16(z, e + 8), 1u);
    EXPECT_EQ(Get16(z, e + 10), 1u);
    EXPECT_EQ(Get32(z, e + 12), 58u);
    EXPECT_EQ(Get32(z, e + 16), 42 + n);
    EXPECT_EQ(Get16(z, e + 20), 0u);

    EXPECT_EQ(OpenBytes(z), kErrReadOnly);
    EXPECT_EQ(DumpModel(root), model);
}

TEST_F(ZipContainerTest, Unpack_damagedDataGives10)
{
    Bytes flipped = zipped;
    flipped[42 + n / 2] ^= 0x5A;
    EXPECT_EQ(OpenBytes(flipped), kErrIo);

    Bytes crc = zipped;
    Put32(crc, 14, Get32(crc, 14) ^ 1);
    EXPECT_EQ(OpenBytes(crc), kErrIo);

    Bytes stored = zipped; // deflate data claimed to be stored: the sizes disagree
    Put16(stored, 8, 0);
    EXPECT_EQ(OpenBytes(stored), kErrIo);

    Bytes shortSize = zipped; // the stream does not fit the size the header gives
    Put32(shortSize, 22, static_cast<uint32_t>(bare.size() - 1));
    EXPECT_EQ(OpenBytes(shortSize), kErrIo);
}

TEST_F(ZipContainerTest, Unpack_sizesThatLieGive10)
{
    for (uint32_t size : {0x7FFFFFFFu, 0xFFFFFFFFu, 0x20000001u, static_cast<uint32_t>(n * 2000)}) {
        SCOPED_TRACE(size);
        Bytes big = zipped;
        Put32(big, 22, size);
        EXPECT_EQ(OpenBytes(big), kErrIo);
    }
    for (uint32_t size : {0xFFFFFFF0u, static_cast<uint32_t>(n + 59 + 22 + 1)}) {
        Bytes compressed = zipped;
        Put32(compressed, 18, size);
        EXPECT_EQ(OpenBytes(compressed), kErrIo);
    }
    Bytes extra = zipped;
    Put16(extra, 28, 0xFFFF);
    EXPECT_EQ(OpenBytes(extra), kErrIo);
    Bytes name = zipped; // the name runs past the end: not our entry
    Put16(name, 26, 0xFFFF);
    EXPECT_EQ(OpenBytes(name), kErrFormat);
}

// Entries zip tools write in forms the library does not read are refused with that reason (16),
// where all but ZIP64 were refused as unreadable (10): their local headers are all it reads.
TEST_F(ZipContainerTest, Open_entriesInFormsNotReadGive16)
{
    ASSERT_EQ(OpenBytes(zipped), kErrReadOnly);
    // The traditional encryption's flag decides: the flag alone, over data left plain, was read
    // as if it were not there.
    Bytes encrypted = zipped;
    Put16(encrypted, 6, 1);
    EXPECT_EQ(OpenBytes(encrypted), kErrUnsupportedForm);

    Bytes bzip2 = zipped;
    Put16(bzip2, 8, 12);
    EXPECT_EQ(OpenBytes(bzip2), kErrUnsupportedForm);

    // With a data descriptor after the data (flag bit 3), which holds the CRC-32 and sizes; the
    // central directory (16 bytes further on) holds them too. A writer that also fills the local
    // header's is read by them; streamed, as zip tools write to a pipe, the local header's CRC-32
    // and packed size are 0 (the unpacked size is there or is 0 too).
    Bytes described(zipped.begin(), zipped.begin() + static_cast<long>(42 + n));
    Put16(described, 6, 8);
    const Bytes descriptor = {0x50, 0x4B, 0x07, 0x08};
    described.insert(described.end(), descriptor.begin(), descriptor.end());
    described.insert(described.end(), zipped.begin() + 14, zipped.begin() + 26);
    const size_t central = described.size();
    described.insert(described.end(), zipped.begin() + static_cast<long>(42 + n), zipped.end());
    Put16(described, central + 8, 8);
    Put32(described, described.size() - 6, static_cast<uint32_t>(central));
    EXPECT_EQ(OpenBytes(described), kErrReadOnly);
    EXPECT_EQ(DumpModel(root), model);
    Bytes streamed = described;
    Put32(streamed, 14, 0);
    Put32(streamed, 18, 0);
    EXPECT_EQ(OpenBytes(streamed), kErrUnsupportedForm);
    Put32(streamed, 22, 0);
    EXPECT_EQ(OpenBytes(streamed), kErrUnsupportedForm);

    // Sizes in the ZIP64 record of the extra field, the size fields marked.
    Bytes zip64(zipped.begin(), zipped.begin() + 42);
    Put32(zip64, 18, 0xFFFFFFFFu);
    Put32(zip64, 22, 0xFFFFFFFFu);
    Put16(zip64, 28, 20);
    Bytes record(20, 0);
    Put16(record, 0, 1);
    Put16(record, 2, 16);
    Put32(record, 4, static_cast<uint32_t>(bare.size()));
    Put32(record, 12, static_cast<uint32_t>(n));
    zip64.insert(zip64.end(), record.begin(), record.end());
    zip64.insert(zip64.end(), zipped.begin() + 42, zipped.begin() + static_cast<long>(42 + n));
    EXPECT_EQ(OpenBytes(zip64), kErrUnsupportedForm);
    EXPECT_EQ(DumpModel(root), model);
}

TEST_F(ZipContainerTest, Unpack_truncatedArchives)
{
    const auto cut = [this](size_t length) { return Bytes(zipped.begin(), zipped.begin() + static_cast<long>(length)); };
    EXPECT_EQ(OpenBytes(cut(42 + n / 2)), kErrIo);
    EXPECT_EQ(OpenBytes(cut(42 + n - 1)), kErrIo);
    EXPECT_EQ(OpenBytes(cut(43)), kErrIo);
    EXPECT_EQ(OpenBytes(cut(36)), kErrFormat); // the name is cut
    EXPECT_EQ(OpenBytes(cut(20)), kErrFormat);
    EXPECT_EQ(OpenBytes(cut(3)), kErrFormat);
    // Only the local header is read: the central directory may be missing.
    EXPECT_EQ(OpenBytes(cut(42 + n)), kErrReadOnly);
    EXPECT_EQ(DumpModel(root), model);
}

TEST_F(ZipContainerTest, HasProjectEntry_nameDecides)
{
    Bytes other = zipped;
    other[30] = 'x'; // "xin-qvia.wqv"
    EXPECT_EQ(OpenBytes(other), kErrFormat);
    Bytes upper = zipped;
    for (size_t i = 30; i < 42; ++i)
        upper[i] = static_cast<unsigned char>(std::toupper(upper[i]));
    EXPECT_EQ(OpenBytes(upper), kErrReadOnly);
    // A later entry of the right name does not help.
    EXPECT_EQ(OpenBytes(Fixture(L"damaged-zip-other-first.wqv")), kErrFormat);
    // Written by another tool: deflated, and stored under a capitalised name.
    EXPECT_EQ(OpenBytes(Fixture(L"project-zip-deflate.wqv")), kErrReadOnly);
    EXPECT_EQ(OpenBytes(Fixture(L"project-zip-stored-upper.wqv")), kErrReadOnly);
}

// A zipped project the reader stops on early (here at elements nested deeper than it reads) is
// refused there: the rest of its entry, a gigabyte of text, is not unpacked first, as the rest of
// a project too large to read was, for a minute, before it was refused. Told by the processor time
// of the open: less than a quarter of what unpacking that entry takes this thread (going on, the
// open would unpack all of it and decode its text besides).
TEST_F(ZipContainerTest, Open_refusedWhereTheReaderStopsWithoutUnpackingTheRest)
{
    std::string head = "<?xml version=\"1.0\"?>\r\n<Win-Quorvia>";
    for (int i = 0; i < 1100; ++i)
        head += "<a>";
    const std::string block(1 << 20, ' ');
    constexpr int kBlocks = 1024;
    // The block compressed once.
    qvtest::CDeflatedPieces pieces;
    ASSERT_TRUE(pieces.Ready());
    std::string stream = pieces.Pack(head, Z_FULL_FLUSH);
    const std::string packedBlock = pieces.Pack(block, Z_FULL_FLUSH);
    for (int i = 0; i < kBlocks; ++i)
        stream += packedBlock;
    stream += pieces.Pack("", Z_FINISH);
    uLong crc = qvtest::CDeflatedPieces::Crc(head);
    const uLong blockCrc = qvtest::CDeflatedPieces::Crc(block);
    for (int i = 0; i < kBlocks; ++i)
        crc = crc32_combine(crc, blockCrc, static_cast<z_off_t>(block.size()));

    Bytes archive(zipped.begin(), zipped.begin() + 42);
    Put32(archive, 14, static_cast<uint32_t>(crc));
    Put32(archive, 18, static_cast<uint32_t>(stream.size()));
    Put32(archive, 22, static_cast<uint32_t>(head.size() + kBlocks * block.size()));
    archive.insert(archive.end(), stream.begin(), stream.end());

    const double unpacking = ThreadSeconds([&] {
        z_stream in{};
        ASSERT_EQ(inflateInit2(&in, -MAX_WBITS), Z_OK);
        in.next_in = reinterpret_cast<Bytef*>(stream.data());
        in.avail_in = static_cast<uInt>(stream.size());
        std::vector<unsigned char> out(1 << 20);
        int result = Z_OK;
        while (result == Z_OK) {
            in.next_out = out.data();
            in.avail_out = static_cast<uInt>(out.size());
            result = inflate(&in, Z_NO_FLUSH);
        }
        inflateEnd(&in);
        EXPECT_EQ(result, Z_STREAM_END);
    });
    int status = 0;
    const double opening = ThreadSeconds([&] { status = OpenBytes(archive); });
    EXPECT_EQ(status, kErrFormat);
    EXPECT_LT(opening, unpacking / 4) << unpacking;
}

} // namespace
