/*
 * Gathers recipes for sounds, each a key with a function that makes the WAV file, under the names
 * of their bundles. Nothing is synthesized here: a tune's score is read at once, but performed
 * only when its recipe is called.
 */
#include "sound/sound_bundles.h"

#include "json_file.h"
#include "sound/effects.h"
#include "sound/tune.h"

namespace Bake {
namespace {

Recipe TuneRecipe(const fs::path& file, const Json& score) {
    const Tune tune{score.at("tempo"), score.at("lead"), score.at("accompaniment"), score.at("bars")};
    // The key digests the whole score, so an edit to any part of it gives a new key. The function
    // outlives this call and therefore copies what it captures.
    return {Digest(score.dump()), [file, tune] {
                try {
                    return Perform(tune);
                } catch (const std::invalid_argument& error) {
                    throw FileError(file, error.what());
                }
            }};
}

BundleContent ReadPlaylist(const fs::path& file) {
    return WithJson(file, [&](const Json& scores) {
        BundleContent content;
        std::vector<std::string>& playlist = content.playlists["Playlist"];
        for (const auto& [title, score] : scores.items()) {
            content.sounds[title] = TuneRecipe(file, score);
            playlist.push_back(title);
        }
        return content;
    });
}

}  // namespace

Bundles SoundBundles(const fs::path& musicFolder) {
    Bundles bundles;
    bundles["sndlogo.default"].sounds["Jingle"] = {"Jingle", Jingle};
    for (const auto& [alias, synthesize] : Effects()) {
        bundles["sndfx.default"].sounds[alias] = {alias, synthesize};
        // The aliases share one key here, since they all get the same sound.
        bundles["sndfx.off"].sounds[alias] = {"Silence", Silence};
    }
    for (const fs::path& file : FilesBelow(musicFolder)) {
        if (file.extension() == ".json") bundles["sndbackground." + file.stem().string()] = ReadPlaylist(file);
    }
    return bundles;
}

}  // namespace Bake
