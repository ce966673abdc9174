/*
 * Builds small zip bundles in memory from one sample set and checks how Bundle and the picture
 * decoder read them. The good cases look at lookup by name and kind, and at assets that go on
 * working after their bundle or file is gone. The bad cases change one entry or a few bytes of the
 * same sample and expect a BundleError or ImageError that names the cause. Because the tests share
 * the sample, a change to it shifts the expected sizes, names and offsets in many of them.
 */
#include "platform/io/bundle.h"

#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "platform/core/runtime.h"
#include "platform/core/sound.h"
#include "platform/io/files.h"
#include "platform/io/image_file.h"
#include "platform/io/temporary_folder.h"
#include "support/zip.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Entries = std::map<std::string, std::string>;

/// Two pixels: opaque red, and white at half strength.
const std::string Png =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06"
    "\x00\x00\x00\xF4\x22\x7F\x8A\x00\x00\x00\x0F\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\xC0\xF0\x1F\x08\x1A\x00"
    "\x16\x73\x05\x7C\x26\x97\x01\xD2\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;
/// Eight by eight pixels of grey.
const std::string Jpeg = "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, 1) +
                         "\xFF\xC0\0\x0B\x08\0\x08\0\x08\1\1\x11\0"s + "\xFF\xC4\0\x14\0\1"s + std::string(16, 0) +
                         "\xFF\xC4\0\x14\x10\1"s + std::string(16, 0) + "\xFF\xDA\0\x08\1\1\0\0\x3F\0\x3F\xFF\xD9"s;

/// Fifty samples at 100 a second.
const std::string Wav = "RIFF" + LittleEndian(86, 4) + "WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\x64\0\0\0\1\0\x08\0data"s +
                        LittleEndian(50, 4) + std::string(50, '\x80');

// "Dot" is both a sprite and a sound on purpose, so a lookup that ignored the kind would return
// the wrong asset. The playlist names the same sound twice to show that repeats are kept.
const Entries Sample = {{"manifest.json", R"({"format": 1,
                            "sprites": {"Dot": {"file": "dot.png", "pixelsPerPoint": 2, "border": [1, 2, 3, 4]}},
                            "sounds": {"Dot": {"file": "dot.wav"}},
                            "playlists": {"Loop": {"clips": ["Dot", "Dot"]}},
                            "templates": {"Seat": {"file": "seat.json"}}})"},
                        {"dot.png", Png},
                        {"dot.wav", Wav},
                        {"seat.json", R"({"size": 48})"}};

// Replaces the entry of that name, or adds it if the sample has none.
std::string SampleWith(const std::string& name, const std::string& bytes) {
    Entries entries = Sample;
    entries[name] = bytes;
    return Zip(entries);
}

// Overwrites as many bytes as the patch holds, so the length and all later offsets stay as they
// were when the patch fits before the end. An offset past the end throws std::out_of_range.
std::string Patched(std::string bytes, std::size_t offset, std::string_view patch) {
    return bytes.replace(offset, patch.size(), patch);
}

TEST(Bundle, FindsAssetsByExactNameAndKind) {
    const Bundle bundle = Bundle::FromBytes(Zip(Sample));
    // "Dot" is listed once although two kinds share it.
    EXPECT_THAT(bundle.Names(), ElementsAre("Dot", "Loop", "Seat"));
    EXPECT_TRUE(bundle.Contains("Seat"));
    EXPECT_FALSE(bundle.Contains("seat"));
    // The name exists but as another kind, and that gives null instead of an exception.
    EXPECT_FALSE(bundle.Load<Sprite>("Seat"));
    EXPECT_EQ(bundle.Load<TemplateDescription>("Seat")->data->at("size"), 48);
    EXPECT_THAT(bundle.Load<Playlist>("Loop")->clips,
                ElementsAre(bundle.Load<SoundClip>("Dot"), bundle.Load<SoundClip>("Dot")));
}

TEST(Bundle, AssetsOutliveTheBundleAndItsBytes) {
    // The bundle is a temporary that is gone at the end of this statement, so the sprite must hold
    // all it needs by itself.
    const SpritePtr sprite = Bundle::FromBytes(Zip(Sample)).Load<Sprite>("Dot");
    const SoundClipPtr sound = Bundle::FromBytes(Zip(Sample)).Load<SoundClip>("Dot");
    // Two pixels by one, at two pixels per point, make 1 by 0.5 points.
    EXPECT_EQ(sprite->Size(), Vec2(1, 0.5));
    // The border [1, 2, 3, 4] in the manifest has the right side second and the left side last.
    EXPECT_EQ(sprite->border.right, 2);
    EXPECT_EQ(sprite->border.left, 4);
    EXPECT_THAT(sprite->texture->Paint().pixels, ElementsAre(0xFFFF0000, 0x80808080));
    // Fifty samples at 100 a second last half a second.
    EXPECT_EQ(sound->duration, 0.5);
    EXPECT_EQ(sound->read(), Wav);
}

TEST(Bundle, AssetsOutliveTheirFile) {
    const Runtime runtime;
    const TemporaryFolder folder;
    const Path file = folder / "sample";
    Files::Write(file, Zip(Sample));
    const SoundClipPtr sound = Bundle::Open(file).Load<SoundClip>("Dot");
    // The sound has not been read yet at this point, so its bytes must still be reachable after
    // the path holds other content.
    Files::Write(file, "a later download");
    EXPECT_EQ(sound->read(), Wav);
    Files::Delete(file);
    EXPECT_EQ(sound->read(), Wav);
}

TEST(Bundle, ASoundStreamsFromItsFileWhileTheFileIsReplacedAndReadMeanwhile) {
    const Runtime runtime;
    const TemporaryFolder folder;
    const Path file = folder / "sample";
    for (const Packing packing : {Packing::Stored, Packing::Deflated}) {
        SCOPED_TRACE(static_cast<int>(packing));
        Files::Write(file, Zip(Sample, {}, packing));
        const SoundClipPtr sound = Bundle::Open(file).Load<SoundClip>("Dot");
        // One stream is opened before the file is replaced and the other after it, and both have
        // to deliver the original bytes.
        const std::unique_ptr<ByteStream> stream = sound->stream();
        Files::Write(file, "a later download");
        const std::unique_ptr<ByteStream> other = sound->stream();
        Files::Delete(file);

        EXPECT_EQ(stream->Size(), Wav.size());
        EXPECT_EQ(ReadAt(*stream, 0, 4), "RIFF");
        // The WAV is 94 bytes long, so asking for 100 from offset 40 returns the 54 that are left.
        EXPECT_EQ(ReadAt(*other, 40, 100), Wav.substr(40));
        EXPECT_EQ(sound->read(), Wav);
        // Still 4 after the reads through the other stream and through read(), so each stream
        // keeps a position of its own.
        EXPECT_EQ(stream->Position(), 4);
        EXPECT_EQ(ReadAt(*stream, 4, 100), Wav.substr(4));
        // Goes backwards from the end, which a deflated entry has to support as well as a stored
        // one.
        EXPECT_EQ(ReadAt(*stream, 8, 4), "WAVE");
        // An offset beyond the end gives no bytes and leaves the position at the end, not at 1000.
        EXPECT_EQ(ReadAt(*stream, 1000, 4), "");
        EXPECT_EQ(stream->Position(), Wav.size());
    }
    const std::unique_ptr<ByteStream> fromBytes = Bundle::FromBytes(Zip(Sample)).Load<SoundClip>("Dot")->stream();
    EXPECT_EQ(ReadAt(*fromBytes, 8, 4), "WAVE");
}

TEST(Bundle, SaysWhatIsWrongWithABadFile) {
    const std::string good = Zip(Sample);
    // The text passed in starts with the format number and must close the object itself: "2}"
    // makes {"format": 2}, while a text without the last brace gives the parse error.
    const auto manifest = [](const std::string& rest) { return SampleWith("manifest.json", R"({"format": )" + rest); };
    // Each row pairs the bytes with a part of the message they must cause. Cutting 30 bytes
    // removes the zip's end record, which is at least 22 bytes long, and the patch behind IDAT
    // hits the compressed picture data, so a checksum no longer matches.
    const std::pair<std::string, const char*> cases[] = {
        {"", "manifest.json"},
        {good.substr(0, good.size() - 30), "Not a zip"},
        {Patched(good, good.find("IDAT") + 6, "??"), "dot.png: CRC error"},
        {Zip(Sample, 1 << 30), "too large"},
        {Zip(Sample, 10), "manifest.json"},
        {manifest("2}"), "format"},
        {manifest(R"(1, "sprites": [])"), "parse"},
        {manifest(R"(1, "sprites": []})"), "sprites"},
        {manifest(R"(1, "sprites": {"A": {"file": "gone.png"}}})"), "sprites.A: gone.png"},
        {manifest(R"(1, "sprites": {"A": {"file": "dot.png", "pixelsPerPoint": 0}}})"), "pixelsPerPoint"},
        {manifest(R"(1, "sprites": {"A": {"file": "dot.png", "border": [1]}}})"), "border"},
        {manifest(R"(1, "playlists": {"A": {"clips": ["Gone"]}}})"), "no sound Gone"},
        {SampleWith("dot.png", Wav), "neither a PNG nor a JPEG"},
        {SampleWith("dot.wav", Wav.substr(0, 60)), "WAV file is damaged"},
        {SampleWith("seat.json", "{"), "templates.Seat"},
    };
    for (const auto& [bytes, reason] : cases) {
        // The message has to name the bundle as well as the reason, so that a log tells which file
        // was bad.
        EXPECT_THAT([&] { Bundle::FromBytes(bytes, "cards.red_sd"); },
                    ThrowsMessage<BundleError>(AllOf(HasSubstr("cards.red_sd"), HasSubstr(reason))));
    }
    EXPECT_THAT([] { Bundle::Open("/no/such.bundle"); }, ThrowsMessage<BundleError>(HasSubstr("/no/such.bundle")));
}

TEST(Bundle, ADamagedByteIsRefusedOrHarmless) {
    const std::string good = Zip(Sample);
    // Tries every single position. A changed byte may be refused with a BundleError, or the bundle
    // may load and its sound must be intact; any other exception fails the test.
    for (std::size_t offset = 0; offset < good.size(); ++offset) {
        try {
            const Bundle bundle = Bundle::FromBytes(Patched(good, offset, "\xF7"));
            EXPECT_EQ(bundle.Load<SoundClip>("Dot")->read(), Wav) << offset;
        } catch (const BundleError&) {
            continue;
        }
    }
}

TEST(ImageFile, DecodesAJpeg) {
    const SpritePtr sprite = DecodeSprite(Jpeg, "Grey", 2);
    // Eight pixels at two per point make four points each way.
    EXPECT_EQ(sprite->Size(), Vec2(4, 4));
    EXPECT_THAT(sprite->texture->Paint().pixels, testing::AllOf(testing::SizeIs(64), testing::Each(0xFF808080)));
}

TEST(ImageFile, GivesPremultipliedPixels) {
    // Colours are already multiplied by alpha: white at alpha 0x80 is stored as 0x80 in each
    // channel, not 0xFF.
    EXPECT_THAT(DecodeImage(Png).pixels, ElementsAre(0xFFFF0000, 0x80808080));
}

TEST(ImageFile, RefusesBadPictures) {
    // Offset 16 of a PNG is its width, behind the 8-byte signature and the header chunk's length
    // and name, so the patches make it 65536 and 0. In the JPEG, the height begins 5 bytes after
    // the start of the frame marker. The patches need the s suffix, as a plain literal would end
    // at its first zero byte.
    const std::pair<std::string, const char*> cases[] = {
        {"<html>Not found</html>", "neither"},
        {Png.substr(0, 20), "truncated"},
        {Png.substr(0, 45), "damaged"},
        {Patched(Png, 16, "\0\1\0\0"s), "too large"},
        {Patched(Png, 16, "\0\0\0\0"s), "empty"},
        {Jpeg.substr(0, 30), "truncated"},
        {Jpeg.substr(0, Jpeg.size() - 3), "truncated"},
        {Patched(Jpeg, Jpeg.find("\xFF\xC0") + 5, "\xF0\xF0"), "too large"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { DecodeSprite(bytes); }, ThrowsMessage<ImageError>(HasSubstr(reason)));
    }
}

}  // namespace
