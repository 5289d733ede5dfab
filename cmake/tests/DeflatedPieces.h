#pragma once
// Raw deflate (no zlib header, as a ZIP entry holds it) of a text in pieces, each flushed in full:
// a piece's packed bytes then stand anywhere in the stream, so that a test makes an entry of
// gigabytes from one piece packed once, small on disk. Header only: the tests that use it link
// zlib.

#include <zlib.h>

#include <string>

namespace qvtest {

class CDeflatedPieces {
public:
    CDeflatedPieces()
    {
        m_ready = deflateInit2(&m_z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~CDeflatedPieces()
    {
        if (m_ready)
            deflateEnd(&m_z);
    }
    CDeflatedPieces(const CDeflatedPieces&) = delete;
    CDeflatedPieces& operator=(const CDeflatedPieces&) = delete;

    bool Ready() const { return m_ready; }
    // The next piece, flushed in full (Z_FULL_FLUSH), or the last (Z_FINISH).
    std::string Pack(const std::string& text, int flush)
    {
        std::string packed;
        m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        m_z.avail_in = static_cast<uInt>(text.size());
        char out[65536];
        do {
            m_z.next_out = reinterpret_cast<Bytef*>(out);
            m_z.avail_out = sizeof out;
            deflate(&m_z, flush);
            packed.append(out, sizeof out - m_z.avail_out);
        } while (m_z.avail_out == 0 || m_z.avail_in > 0);
        return packed;
    }
    // The CRC-32 of a text, as a ZIP header gives it.
    static uLong Crc(const std::string& text)
    {
        return crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    }

private:
    z_stream m_z{};
    bool m_ready = false;
};

} // namespace qvtest
