/*
 * Checks that a stream over one archive entry behaves like a plain run of bytes, whether the entry
 * is stored or deflated and whether the archive is a file or memory. The expected bytes come from
 * the string that was packed, so any seek or read can be compared with a substring of it. Random
 * access is tried first, then sequential playback with a rewind.
 */
#include "platform/io/zip_reader.h"

#include <gmock/gmock.h>

#include "platform/core/byte_stream.h"
#include "platform/io/files.h"
#include "platform/io/temporary_folder.h"
#include "support/zip.h"

namespace {

/// No two neighbouring stretches alike, so that a read from a wrong offset shows.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // The multiples of 7 alone would repeat after 256 bytes; the second term shifts them by one
    // every 251. So byte 0 is 0, while byte 256 is 1792 + 1, which is 1 as a byte.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

TEST(ZipReader, AStreamGivesTheEntrysBytesWhereverItIsReadAndInPiecesOfAnySize) {
    const TemporaryFolder folder;
    const Path file = folder / "archive";
    constexpr std::size_t Block = 32 << 10;
    for (const Packing packing : {Packing::Stored, Packing::Deflated}) {
        // Deflated entries are kept below 64 KiB by the archive's maker.
        const std::string entry = Pattern(packing == Packing::Stored ? 3 * Block + 123 : Block + 5000);
        // The neighbours make a read that strays over either end of b.wav pick up foreign bytes.
        const std::string archive = Zip({{"a.txt", "before"}, {"b.wav", entry}, {"c.txt", "after"}}, {}, packing);
        Files::Write(file, archive);
        const ZipReader fromFile(file);
        // This reader is given a view, so the archive is a named local that outlives it.
        const ZipReader fromBytes{std::string_view(archive)};
        for (const ZipReader* reader : {&fromFile, &fromBytes}) {
            SCOPED_TRACE(static_cast<int>(packing));
            const std::unique_ptr<ByteStream> stream = reader->Stream("b.wav");
            ASSERT_EQ(stream->Size(), entry.size());

            // Offset and length of each read, in turn.
            const std::pair<std::uint64_t, std::size_t> reads[] = {{0, 12},
                                                                   {12, 8},
                                                                   {1, 1},
                                                                   {Block - 3, 10},
                                                                   {Block + 7, Block + 9},
                                                                   {44, 44},
                                                                   {Block, 2 * Block},
                                                                   {0, entry.size()},
                                                                   {5, 3 * Block},
                                                                   {entry.size() - 4, 10},
                                                                   {entry.size() + 9, 3}};
            // The reads go forwards, backwards, across the block boundary and past the end. Four
            // bytes before the end, a read of 10 gives 4; from beyond the end it gives none and
            // leaves the position at the size. The offset is clamped for substr, which throws when
            // it starts past the end.
            for (const auto& [offset, count] : reads) {
                EXPECT_EQ(ReadAt(*stream, offset, count),
                          entry.substr(std::min<std::size_t>(offset, entry.size()), count))
                    << offset << " " << count;
                EXPECT_EQ(stream->Position(), std::min(offset + count, entry.size()));
            }

            // As a sound device takes a tune that loops: a piece at a time, from its samples to the end, and again.
            std::string played;
            std::string wanted;
            for (int pass = 0; pass < 2; ++pass) {
                stream->Seek(44);
                // Starting at 1 only lets the loop begin; a read of nothing marks the end.
                for (std::size_t got = 1; got > 0;) {
                    std::string piece(8192, '\0');
                    got = stream->Read(piece.data(), piece.size());
                    played += piece.substr(0, got);
                }
                wanted += entry.substr(44);
            }
            // Compared as a bool, so that a mismatch does not print the binary contents.
            EXPECT_TRUE(played == wanted);
        }
    }
}

}  // namespace
