/*
 * Turns a ZIP file into a map of named assets. Open and FromBytes check the size and hand a
 * ZipReader to the private constructor, which reads the manifest and then its four sections.
 * Sprites and sounds are unpacked once to be measured, and keep functions that unpack them again
 * on demand; templates are parsed at once. Errors gain context on their way out: first the section
 * and entry, then the bundle's name.
 */
#include "platform/io/bundle.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/core/sound.h"
#include "platform/io/image_file.h"
#include "platform/io/zip_reader.h"

inline namespace Platform {
namespace {

constexpr int Format = 1;
constexpr std::size_t MaxJsonBytes = 256 << 10;

/// A bundle's file while it is opened, which may unpack only so much in all.
class Archive {
public:
    explicit Archive(std::shared_ptr<ZipReader> zip) : zip(std::move(zip)) {}

    // The budget shrinks with what is unpacked: after 60 MiB of the 64, the next file may take 4
    // MiB, whatever its own limit. A file that is read twice counts twice.
    std::string Read(const std::string& file, std::size_t maxBytes = Bundle::MaxBytes) {
        std::string bytes = zip->Read(file, std::min(maxBytes, budget));
        budget -= bytes.size();
        return bytes;
    }

    /// Reads the file again whenever it is called, so that an asset need not keep its bytes.
    std::function<std::string()> ReaderOf(std::string file) const {
        // The function shares the ZipReader and holds nothing of this Archive, which is gone once
        // the bundle is built. Its later readings do not touch the budget.
        return [zip = zip, file = std::move(file)] { return zip->Read(file, Bundle::MaxBytes); };
    }

    /// Opens the file to be read bit by bit, on any one thread.
    std::function<std::unique_ptr<ByteStream>()> StreamOf(std::string file) const {
        return [zip = zip, file = std::move(file)] { return zip->Stream(file); };
    }

private:
    std::shared_ptr<ZipReader> zip;
    std::size_t budget = Bundle::MaxBytes;
};

std::string FileOf(const Json& entry) {
    return RequireField<std::string>(entry, "file");
}

Insets ReadBorder(const Json& entry) {
    // A missing border means four zeros, in the order top, right, bottom, left.
    const auto sides = FieldOr(entry, "border", std::vector<float>(4));
    const auto isLength = [](float side) { return side >= 0 && side <= MaxImageSide; };
    if (sides.size() != 4 || !std::ranges::all_of(sides, isLength)) throw BundleError("border: expected four lengths");
    return {sides[0], sides[1], sides[2], sides[3]};
}

SpritePtr ReadSprite(Archive& archive, const std::string& name, const Json& entry) {
    const float pixelsPerPoint = FieldOr(entry, "pixelsPerPoint", 1.f);
    // Put as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(pixelsPerPoint >= 0.01f && pixelsPerPoint <= 100)) throw BundleError("pixelsPerPoint: out of range");
    // The size is needed now, the pixels are not: these bytes are dropped, and the texture's
    // function unpacks and decodes them anew.
    const auto [width, height] = MeasureImage(archive.Read(FileOf(entry)));
    auto texture = std::make_shared<Texture>(width, height,
                                             [read = archive.ReaderOf(FileOf(entry))] { return DecodeImage(read()); });
    return std::make_shared<Sprite>(Sprite{name, std::move(texture), pixelsPerPoint, ReadBorder(entry)});
}

/// In seconds.
double DurationOfWav(std::string_view bytes) {
    constexpr std::size_t FileHeader = 12, ChunkHeader = 8, ByteRateOffset = 8;
    // WAV numbers are little-endian, so the highest byte is taken first: 44 AC 00 00 gives 0xAC44,
    // which is 44100. The caller must know that four bytes are there.
    const auto number = [&](std::size_t offset) {
        std::size_t value = 0;
        for (const std::size_t byte : {3, 2, 1, 0})
            value = value << 8 | static_cast<unsigned char>(bytes[offset + byte]);
        return value;
    };
    if (bytes.size() < FileHeader || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw BundleError("not a WAV file");
    }

    std::size_t bytesPerSecond = 0;
    // Walks the chunks until the sound data, whose size divided by the byte rate is the duration:
    // 176400 bytes at 88200 a second last 2 seconds.
    for (std::size_t chunk = FileHeader; chunk + ChunkHeader <= bytes.size();) {
        const std::string_view kind = bytes.substr(chunk, 4);
        const std::size_t body = chunk + ChunkHeader;
        const std::size_t size = number(chunk + 4);
        // The loop's condition keeps body within the bytes, so the subtraction cannot wrap. A
        // chunk that claims more than is left ends the walk, and with it the reading, in the error
        // below.
        if (size > bytes.size() - body) break;
        // The rate takes up bytes 8 to 11 of the body, hence at least 12.
        if (kind == "fmt " && size >= ByteRateOffset + 4) bytesPerSecond = number(body + ByteRateOffset);
        // Data that comes before a usable rate is skipped like an unknown chunk, which also avoids
        // a division by zero.
        if (kind == "data" && bytesPerSecond > 0)
            return static_cast<double>(size) / static_cast<double>(bytesPerSecond);
        // Chunks start at even offsets: a body of 5 bytes at 20 is followed by a chunk at 26, not
        // 25.
        chunk = body + size + size % 2;
    }
    throw BundleError("the WAV file is damaged");
}

SoundClipPtr ReadSound(Archive& archive, const std::string& name, const Json& entry) {
    const double duration = DurationOfWav(archive.Read(FileOf(entry)));
    return std::make_shared<SoundClip>(SoundClip{.name = name,
                                                 .duration = duration,
                                                 .read = archive.ReaderOf(FileOf(entry)),
                                                 .stream = archive.StreamOf(FileOf(entry))});
}

std::shared_ptr<const Playlist> ReadPlaylist(const Bundle& bundle, const std::string& name, const Json& entry) {
    Playlist playlist{name};
    for (const std::string& clip : RequireField<std::vector<std::string>>(entry, "clips")) {
        // Looks among the sounds the bundle has loaded so far. A name that belongs to a sprite
        // gives null as well, since Load matches the kind too.
        if (!playlist.clips.emplace_back(bundle.Load<SoundClip>(clip))) throw BundleError("there is no sound " + clip);
    }
    return std::make_shared<Playlist>(std::move(playlist));
}

std::shared_ptr<const TemplateDescription> ReadTemplate(Archive& archive, const std::string& name, const Json& entry) {
    auto data = std::make_shared<Json>(ParseJson(archive.Read(FileOf(entry), MaxJsonBytes)));
    return std::make_shared<TemplateDescription>(TemplateDescription{name, std::move(data)});
}

BundleError CannotOpen(std::string_view name, const std::exception& reason) {
    return BundleError(fmt::format("Cannot open the bundle {}: {}", name, reason.what()));
}

}  // namespace

// The try covers the whole function, and std::filesystem's errors are runtime errors too, so a
// missing file is also reported as a BundleError with the file's name.
Bundle Bundle::Open(const std::filesystem::path& file) try {
    if (std::filesystem::file_size(file) > MaxBytes) throw BundleError("too large");
    return Bundle(std::make_shared<ZipReader>(file));
} catch (const std::runtime_error& error) {
    throw CannotOpen(file.string(), error);
}

Bundle Bundle::FromBytes(std::string_view bytes, std::string_view name) try {
    if (bytes.size() > MaxBytes) throw BundleError("too large");
    return Bundle(std::make_shared<ZipReader>(bytes));
} catch (const std::runtime_error& error) {
    throw CannotOpen(name, error);
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : assets) {
        // The map is sorted, so equal names are neighbours, and a sprite and a sound both called
        // "Deal" give one name.
        if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
}

Bundle::Bundle(std::shared_ptr<ZipReader> zip) {
    Archive archive(std::move(zip));
    const Json manifest = ParseJson(archive.Read("manifest.json", MaxJsonBytes));
    if (RequireField<int>(manifest, "format") != Format) throw BundleError("its format is not known to this version");

    // A section that is not in the manifest counts as empty. An error inside one comes out as,
    // say, "sounds.Deal: not a WAV file".
    const auto readSection = [&](std::string_view section, auto& source, auto read) {
        for (const auto& [name, entry] : FieldOr(manifest, section, std::map<std::string, Json>())) {
            try {
                // A multimap, so the same name in two sections keeps both assets.
                assets.emplace(name, read(source, name, entry));
            } catch (const std::runtime_error& error) {
                throw BundleError(fmt::format("{}.{}: {}", section, name, error.what()));
            }
        }
    };
    readSection("sprites", archive, ReadSprite);
    readSection("sounds", archive, ReadSound);
    // Must come after the sounds, because a playlist looks its clips up in this half-built bundle.
    readSection("playlists", *this, ReadPlaylist);
    readSection("templates", archive, ReadTemplate);
}

}  // namespace Platform
