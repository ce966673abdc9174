#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/json_fwd.h"
#include "platform/core/texture.h"

inline namespace Platform {

class ZipReader;
struct SoundClip;

/// The bundle cannot be read, is damaged or is too large.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Clips that are played in a cycle.
struct Playlist {
    std::string name;
    std::vector<std::shared_ptr<const SoundClip>> clips;
};

/// The data from which code builds an object; a bundle never holds code.
struct TemplateDescription {
    std::string name;
    std::shared_ptr<const Json> data;
};

/// A ZIP file of named assets: `Sprite`, `SoundClip`, `Playlist` and `TemplateDescription`. Opening checks the whole
/// file, but pictures and sounds stay in it until they are drawn or played. Assets outlive their bundle, and the
/// replacement or deletion of its file.
///
/// The entry manifest.json lists them, each section being optional:
///
///     {"format": 1,
///      "sprites":   {"AH": {"file": "AH.png", "pixelsPerPoint": 2, "border": [top, right, bottom, left]}},
///      "sounds":    {"Deal": {"file": "Deal.wav"}},
///      "playlists": {"Playlist": {"clips": ["Deal"]}},
///      "templates": {"Avatar": {"file": "Avatar.json"}}}
class Bundle {
public:
    /// The limit on a bundle's file, and on the sum of what is unpacked from it.
    static constexpr std::size_t MaxBytes = 64 << 20;

    Bundle() = default;

    /// Both throw `BundleError`, with a message that names the bundle.
    static Bundle Open(const std::filesystem::path& file);
    static Bundle FromBytes(std::string_view bytes, std::string_view name = "in memory");

    /// Sorted, each name once.
    std::vector<std::string> Names() const;
    bool Contains(std::string_view name) const { return assets.contains(name); }

    /// The asset of exactly that name and kind, or none.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view name) const {
        for (auto [entry, end] = assets.equal_range(name); entry != end; ++entry) {
            if (const auto* asset = std::get_if<std::shared_ptr<const T>>(&entry->second)) return *asset;
        }
        return nullptr;
    }

private:
    using Asset = std::variant<SpritePtr, std::shared_ptr<const SoundClip>, std::shared_ptr<const Playlist>,
                               std::shared_ptr<const TemplateDescription>>;

    explicit Bundle(std::shared_ptr<ZipReader> zip);

    std::multimap<std::string, Asset, std::less<>> assets;
};

}  // namespace Platform
