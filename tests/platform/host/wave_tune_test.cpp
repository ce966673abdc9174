/*
 * Builds small RIFF files byte by byte, serves them from memory, and checks how ReadWaveFormat
 * parses them and how WaveTune plays them. Word, Chunk, FormatChunk and Wave nest to make a file,
 * and Wave16 joins them for 16-bit samples. FormatOf stops at the parsed format, while TuneOf
 * hands the same stream on to a WaveTune, so the format has to be read before the stream is moved
 * away. Fill then pulls frames, and successive calls carry on where the last one ended.
 */
#include "platform/host/wave_tune.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/io/zip_reader.h"
#include "support/zip.h"

namespace {

// Lowest byte first, whatever the host's byte order: Word(1000, 2) gives the bytes E8 03. Higher
// bytes that do not fit the count are dropped.
std::string Word(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xFF);
    return text;
}

std::string Chunk(const std::string& id, const std::string& body) {
    // The size field counts the body alone: a body of 3 bytes records 3 but takes 8 + 3 + 1 = 12
    // bytes, as the zero byte brings the next chunk to an even offset.
    return id + Word(static_cast<std::uint32_t>(body.size()), 4) + body + std::string(body.size() % 2, '\0');
}

std::string FormatChunk(int channels, int rate, int bits, int tag = 1) {
    const int frameBytes = channels * bits / 8;
    return Chunk("fmt ", Word(tag, 2) + Word(channels, 2) + Word(rate, 4) + Word(rate * frameBytes, 4) +
                             Word(frameBytes, 2) + Word(bits, 2));
}

std::string Wave(const std::string& chunks) {
    // The stated size takes in the four bytes of "WAVE" but not the eight before them.
    return "RIFF" + Word(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

/// 16-bit samples, interleaved.
std::string Samples(const std::vector<std::int16_t>& samples) {
    std::string bytes;
    for (const std::int16_t sample : samples) bytes += Word(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

std::string Wave16(const std::vector<std::int16_t>& samples, int channels = 1, int rate = 16000) {
    return Wave(FormatChunk(channels, rate, 16) + Chunk("data", Samples(samples)));
}

/// Fails once this many bytes have been read.
class Bytes final : public ByteStream {
public:
    explicit Bytes(std::string bytes, std::size_t failAt = std::string::npos)
        : bytes(std::move(bytes)), failAt(failAt) {}

    std::uint64_t Size() const override { return bytes.size(); }
    std::uint64_t Position() const override { return position; }
    // Held within the text, since copy throws for a start past its end; at the very end it yields
    // 0 bytes.
    void Seek(std::uint64_t offset) override { position = std::min<std::uint64_t>(offset, bytes.size()); }
    std::size_t Read(char* into, std::size_t count) override {
        // Judged by the count asked for, before anything is copied, so a read that would cross the
        // limit delivers nothing, even where the text itself ends sooner.
        if (position + count > failAt) throw std::runtime_error("The disk is gone");
        const std::size_t read = bytes.copy(into, count, position);
        position += read;
        return read;
    }

private:
    std::string bytes;
    std::size_t failAt;
    std::uint64_t position = 0;
};

std::optional<WaveFormat> FormatOf(const std::string& file) {
    Bytes bytes(file);
    return ReadWaveFormat(bytes);
}

WaveTune TuneOf(const std::string& file, bool loop, float volume = 1, std::size_t failAt = std::string::npos) {
    auto stream = std::make_unique<Bytes>(file, failAt);
    const auto format = ReadWaveFormat(*stream);
    // ASSERT_TRUE would not compile in a function that returns a value, so a missing format is
    // only recorded and the fallback below lets the test run on.
    EXPECT_TRUE(format);
    return WaveTune(std::move(stream), format.value_or(WaveFormat{16000, 1, 2}), loop, volume);
}

std::vector<std::int16_t> Fill(WaveTune& tune, std::size_t frames, bool* more = nullptr) {
    // Starting from 123 rather than 0 shows up samples the tune never wrote, which would otherwise
    // pass for silence. Two bytes a sample are assumed below, so this suits 16-bit tunes only.
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(tune.Format().channels), 123);
    const bool filled = tune.Fill(reinterpret_cast<std::uint8_t*>(samples.data()), samples.size() * 2);
    if (more) *more = filled;
    return samples;
}

TEST(WaveTune, ReadsTheFormatOfPlainSamplesAndNothingElse) {
    const auto mono = FormatOf(Wave16({1, 2, 3}));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->rate, 16000);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->bytesPerSample, 2);
    EXPECT_EQ(mono->dataStart, 44U);
    EXPECT_EQ(mono->dataBytes, 6U);

    // A chunk of an odd size before the samples is skipped with its pad byte; a data chunk that claims more than the
    // file holds is cut to its whole frames.
    const std::string odd = Chunk("LIST", "abc");
    // Two 8-bit channels make a frame of 2 bytes, so 6 of the 7 bytes present count, whatever the
    // 1000 claims.
    const auto stereo = FormatOf(Wave(FormatChunk(2, 22050, 8) + odd + "data" + Word(1000, 4) + "abcdefg"));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_EQ(stereo->bytesPerSample, 1);
    EXPECT_EQ(stereo->dataStart, 12U + 24 + 12 + 8);
    EXPECT_EQ(stereo->dataBytes, 6U);

    // Refused in turn: a tag other than 1, 24 bits, three channels, samples ahead of their format,
    // no samples chunk, a wrong mark, a file cut short, and a huge data size with no format.
    for (const std::string& other :
         {Wave(FormatChunk(1, 16000, 32, 3) + Chunk("data", "abcd")),
          Wave(FormatChunk(1, 16000, 24) + Chunk("data", "")), Wave(FormatChunk(3, 16000, 16) + Chunk("data", "")),
          Wave(Chunk("data", "ab") + FormatChunk(1, 16000, 16)), Wave(FormatChunk(1, 16000, 16)),
          std::string("RIFF\0\0\0\0WAVX", 12), std::string("RIFF"),
          Wave(Chunk("LIST", "") + "data" + Word(0xFFFFFFF0, 4))}) {
        EXPECT_FALSE(FormatOf(other)) << other.size();
    }
}

TEST(WaveTune, PlaysTheFileSampleForSampleAtTheMixersLevel) {
    const std::vector<std::int16_t> samples{1000, -1000, 32767, -32768, 3, -3, 0, 255};
    WaveTune full = TuneOf(Wave16(samples), false);
    EXPECT_EQ(Fill(full, samples.size()), samples);

    // The mixer's 128 steps of volume, each sample rounded towards zero as the mixer rounds it.
    WaveTune quieter = TuneOf(Wave16(samples, 2), false, 0.6F);
    std::vector<std::int16_t> expected;
    // 0.6 * 128 = 76.8 rounds to 77, so 1000 becomes 601 and -1000 becomes -601; integer division
    // drops the fraction on either side of zero.
    for (const std::int16_t sample : samples) expected.push_back(static_cast<std::int16_t>(sample * 77 / 128));
    EXPECT_EQ(Fill(quieter, samples.size() / 2), expected);
}

TEST(WaveTune, LoopsWithNoGapOrEndsInSilence) {
    const std::string file = Wave16({1, 2, 3, 4, 5});
    WaveTune looped = TuneOf(file, true);
    EXPECT_THAT(Fill(looped, 12), testing::ElementsAre(1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2));
    // The tune keeps its place between calls: the last fill ended on 2, so this one starts with 3.
    EXPECT_THAT(Fill(looped, 4), testing::ElementsAre(3, 4, 5, 1));

    bool more = true;
    WaveTune once = TuneOf(file, false);
    EXPECT_THAT(Fill(once, 3, &more), testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(more);
    EXPECT_THAT(Fill(once, 4, &more), testing::ElementsAre(4, 5, 0, 0));
    EXPECT_FALSE(more);
    EXPECT_THAT(Fill(once, 2, &more), testing::ElementsAre(0, 0));
    EXPECT_FALSE(more);

    // Silence of 8-bit samples lies halfway; a tune with no samples cannot loop for ever.
    auto bytes = std::make_unique<Bytes>(Wave(FormatChunk(1, 8000, 8) + Chunk("data", "\x90")));
    const auto format = ReadWaveFormat(*bytes);
    ASSERT_TRUE(format);
    WaveTune narrow(std::move(bytes), *format, false, 1);
    std::array<std::uint8_t, 3> filled{};
    EXPECT_FALSE(narrow.Fill(filled.data(), filled.size()));
    EXPECT_THAT(filled, testing::ElementsAre(0x90, 0x80, 0x80));
    WaveTune empty = TuneOf(Wave16({}), true);
    EXPECT_THAT(Fill(empty, 2, &more), testing::ElementsAre(0, 0));
    EXPECT_FALSE(more);
}

TEST(WaveTune, PlaysATuneFromItsPackageSampleForSampleAcrossItsReadsAndItsLoop) {
    // Neither the package's blocks nor the device's buffers divide the samples evenly.
    std::vector<std::int16_t> samples(40001);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i * 2654435761U >> 16);
    const ZipReader package(std::string_view(Zip({{"Intro.wav", Wave16({1, 2})}, {"Tune.wav", Wave16(samples)}})));
    constexpr std::size_t Buffer = 4096;
    for (const float volume : {1.0F, 0.6F}) {
        for (const bool loop : {true, false}) {
            SCOPED_TRACE(volume);
            SCOPED_TRACE(loop);
            auto stream = package.Stream("Tune.wav");
            const auto format = ReadWaveFormat(*stream);
            ASSERT_TRUE(format);
            WaveTune tune(std::move(stream), *format, loop, volume);
            const int gain = static_cast<int>(std::lround(volume * 128));
            std::size_t played = 0;
            // Twelve fills take 49152 samples, past the 40001 of the tune: the tenth crosses the
            // end, 3137 samples in, and the rest play wholly beyond it.
            for (int fill = 0; fill < 12; ++fill) {
                bool more = false;
                const std::vector<std::int16_t> filled = Fill(tune, Buffer, &more);
                for (std::size_t i = 0; i < Buffer; ++i, ++played) {
                    const bool over = !loop && played >= samples.size();
                    const int expected = over ? 0 : samples[played % samples.size()] * gain / 128;
                    ASSERT_EQ(filled[i], expected) << played;
                }
                EXPECT_EQ(more, loop || played < samples.size()) << fill;
            }
        }
    }
}

TEST(WaveTune, AStreamThatFailsEndsTheTune) {
    const std::string file = Wave16({7, 7, 7, 7, 7, 7, 7, 7});
    // The limit allows the 44 bytes of header and four samples; the next read throws, and even a
    // looping tune then falls silent and reports its end.
    WaveTune tune = TuneOf(file, true, 1, 44 + 8);
    EXPECT_THAT(Fill(tune, 4), testing::Each(7));
    bool more = true;
    EXPECT_THAT(Fill(tune, 4, &more), testing::Each(0));
    EXPECT_FALSE(more);
}

TEST(WaveTune, AChangeOfVolumeGlidesOverAFewMilliseconds) {
    const int glideFrames = static_cast<int>(WaveTune::GlideSeconds * 16000);
    // A constant sample makes the output show the gain directly.
    WaveTune tune = TuneOf(Wave16(std::vector<std::int16_t>(2 * 4 * glideFrames, 16000), 2), true);
    EXPECT_THAT(Fill(tune, 10), testing::Each(16000));

    tune.SetVolume(0);
    const std::vector<std::int16_t> falling = Fill(tune, 2 * glideFrames);
    for (std::size_t i = 0; i + 2 < falling.size(); i += 2) {
        EXPECT_EQ(falling[i], falling[i + 1]) << "both channels of a frame at one gain";
        EXPECT_LE(falling[i + 2], falling[i]);
        // The one extra allows for rounding in an even slope.
        EXPECT_LE(falling[i] - falling[i + 2], 16000 / glideFrames + 1) << i;
    }
    // Indices count samples, two to a frame: this is frame glideFrames - 2, still audible, and the
    // next check is frame glideFrames, already silent.
    EXPECT_GT(falling[2 * glideFrames - 4], 0);
    EXPECT_EQ(falling[2 * glideFrames], 0);
    EXPECT_THAT(std::vector(falling.begin() + 2 * glideFrames, falling.end()), testing::Each(0));

    tune.SetVolume(1);
    const std::vector<std::int16_t> rising = Fill(tune, glideFrames + 2);
    EXPECT_LT(rising[0], 16000 / 10);
    EXPECT_EQ(rising.back(), 16000);
}

}  // namespace
