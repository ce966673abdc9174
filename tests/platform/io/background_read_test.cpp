/*
 * Reads files through BackgroundRead and checks that the bytes arrive whole, that bad targets fail
 * on construction, and that a reading may be dropped before it ends. Each case writes its own file
 * into the fixture's temporary folder first.
 */
#include "platform/io/background_read.h"

#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "support/runtime_test.h"
#include "support/temporary_folder.h"

namespace {

class BackgroundReadTest : public RuntimeTest {
protected:
    TemporaryFolder folder;
};

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // The values repeat every 251 bytes, a prime, so chunks of a power-of-two size start at
    // different values and a swapped or repeated chunk shows.
    for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<char>(at * 131 % 251);
    return bytes;
}

TEST_F(BackgroundReadTest, ReadsTheWholeFileInChunksAndHandsItOverOnce) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{(3 << 20) + 17}}) {
        SCOPED_TRACE(size);
        const std::string bytes = Pattern(size);
        Files::Write(folder / "object", bytes);

        BackgroundRead reading(folder / "object", bytes.size());
        EXPECT_EQ(reading.Size(), size);
        // For the largest size, 3145745 bytes, this waits for 1572872, and more may have arrived
        // by then.
        reading.WaitFor(size / 2);
        EXPECT_GE(reading.BytesRead(), size / 2);
        EXPECT_EQ(reading.Take(), bytes);
        EXPECT_TRUE(reading.IsDone());
        EXPECT_EQ(reading.BytesRead(), size);
    }
}

TEST_F(BackgroundReadTest, WhatCannotBeReadFailsAtOnceAndAnAbandonedReadingStops) {
    Files::Write(folder / "object", Pattern(8 << 20));
    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<FileError>(testing::HasSubstr(text)); };
    EXPECT_THAT([&] { BackgroundRead(folder / "missing", 100); }, failsWith("No such file"));
    EXPECT_THAT([&] { BackgroundRead(folder.Root(), 100); }, failsWith("not a file"));
    // The second argument is a limit: 8 MiB against 1 MiB is refused, while the loop below passes
    // exactly the file's size.
    EXPECT_THAT([&] { BackgroundRead(folder / "object", 1 << 20); }, failsWith("too large"));

    // Dropped as soon as it starts, and half-way: neither blocks nor touches freed memory (see the sanitized build).
    for (int round = 0; round < 20; ++round) {
        BackgroundRead reading(folder / "object", 8 << 20);
        if (round % 2 != 0) reading.WaitFor(4 << 20);
    }
}

}  // namespace
