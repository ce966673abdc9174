#include "platform/io/bundle.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/core/sound.h"
#include "platform/io/files.h"
#include "platform/io/image_file.h"
#include "platform/io/zip_reader.h"

inline namespace Platform {
namespace {

constexpr int Format = 1;
constexpr std::size_t MaxJsonBytes = 256 << 10;

using SharedBytes = std::shared_ptr<const std::string>;

SharedBytes ReadEntry(ZipReader& zip, const Json& entry) {
    return std::make_shared<std::string>(zip.Read(RequireField<std::string>(entry, "file")));
}

Insets ReadBorder(const Json& entry) {
    const auto sides = FieldOr(entry, "border", std::vector<float>(4));
    const auto isLength = [](float side) { return side >= 0 && side <= MaxImageSide; };
    if (sides.size() != 4 || !std::ranges::all_of(sides, isLength)) throw BundleError("border: expected four lengths");
    return {sides[0], sides[1], sides[2], sides[3]};
}

SpritePtr ReadSprite(ZipReader& zip, const std::string& name, const Json& entry) {
    const float pixelsPerPoint = FieldOr(entry, "pixelsPerPoint", 1.f);
    if (!(pixelsPerPoint >= 0.01f && pixelsPerPoint <= 100)) throw BundleError("pixelsPerPoint: out of range");
    const SharedBytes file = ReadEntry(zip, entry);
    const auto [width, height] = MeasureImage(*file);
    auto texture = std::make_shared<Texture>(width, height, [file] { return DecodeImage(*file); });
    return std::make_shared<Sprite>(Sprite{name, std::move(texture), pixelsPerPoint, ReadBorder(entry)});
}

/// In seconds.
double DurationOfWav(std::string_view bytes) {
    constexpr std::size_t FileHeader = 12, ChunkHeader = 8, ByteRateOffset = 8;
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
    for (std::size_t chunk = FileHeader; chunk + ChunkHeader <= bytes.size();) {
        const std::string_view kind = bytes.substr(chunk, 4);
        const std::size_t body = chunk + ChunkHeader;
        const std::size_t size = number(chunk + 4);
        if (size > bytes.size() - body) break;
        if (kind == "fmt " && size >= ByteRateOffset + 4) bytesPerSecond = number(body + ByteRateOffset);
        if (kind == "data" && bytesPerSecond > 0)
            return static_cast<double>(size) / static_cast<double>(bytesPerSecond);
        chunk = body + size + size % 2;
    }
    throw BundleError("the WAV file is damaged");
}

SoundClipPtr ReadSound(ZipReader& zip, const std::string& name, const Json& entry) {
    const SharedBytes file = ReadEntry(zip, entry);
    return std::make_shared<SoundClip>(SoundClip{name, DurationOfWav(*file), [file] { return *file; }});
}

std::shared_ptr<const Playlist> ReadPlaylist(const Bundle& bundle, const std::string& name, const Json& entry) {
    Playlist playlist{name};
    for (const std::string& clip : RequireField<std::vector<std::string>>(entry, "clips")) {
        if (!playlist.clips.emplace_back(bundle.Load<SoundClip>(clip))) throw BundleError("there is no sound " + clip);
    }
    return std::make_shared<Playlist>(std::move(playlist));
}

std::shared_ptr<const TemplateDescription> ReadTemplate(ZipReader& zip, const std::string& name, const Json& entry) {
    auto data = std::make_shared<Json>(ParseJson(zip.Read(RequireField<std::string>(entry, "file"), MaxJsonBytes)));
    return std::make_shared<TemplateDescription>(TemplateDescription{name, std::move(data)});
}

}  // namespace

Bundle Bundle::Open(const std::filesystem::path& file) {
    try {
        return FromBytes(Files::Read(file, MaxBytes), file.string());
    } catch (const FileError& error) {
        throw BundleError(error.what());
    }
}

Bundle Bundle::FromBytes(std::string_view bytes, std::string_view name) {
    try {
        Bundle bundle;
        bundle.ReadAssets(bytes);
        return bundle;
    } catch (const std::runtime_error& error) {
        throw BundleError(fmt::format("Cannot open the bundle {}: {}", name, error.what()));
    }
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : assets) {
        if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
}

void Bundle::ReadAssets(std::string_view bytes) {
    if (bytes.size() > MaxBytes) throw BundleError("too large");
    ZipReader zip(bytes, MaxBytes);
    const Json manifest = ParseJson(zip.Read("manifest.json", MaxJsonBytes));
    if (RequireField<int>(manifest, "format") != Format) throw BundleError("its format is not known to this version");

    const auto readSection = [&](std::string_view section, auto& source, auto read) {
        for (const auto& [name, entry] : FieldOr(manifest, section, std::map<std::string, Json>())) {
            try {
                assets.emplace(name, read(source, name, entry));
            } catch (const std::runtime_error& error) {
                throw BundleError(fmt::format("{}.{}: {}", section, name, error.what()));
            }
        }
    };
    readSection("sprites", zip, ReadSprite);
    readSection("sounds", zip, ReadSound);
    readSection("playlists", *this, ReadPlaylist);
    readSection("templates", zip, ReadTemplate);
}

}  // namespace Platform
