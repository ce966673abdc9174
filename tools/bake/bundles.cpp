/*
 * Turns the collected bundles into planned archives, each with its assets and a manifest that
 * names them. PlanBundles checks the cloud list, picks the folder and calls Pack once for a sound
 * bundle or once per quality for the others. The quality is an index that selects both the file
 * suffix and the pixel density.
 */
#include "bundles.h"

#include <array>

#include "json_file.h"
#include "picture.h"

namespace Bake {
namespace {

// The order is that of the numbers in `data-density`: "1 1.5 3" gives _md a density of 1.5, while
// without the attribute index 1 gives 2.
constexpr std::array QualitySuffixes{"_sd", "_md", "_hd"};

// Thumbnails of sound themes hold pictures, so they are packed per quality like other bundles.
bool IsSoundBundle(std::string_view name) {
    return name.starts_with("snd") && name.find("thumbnail") == std::string_view::npos;
}

/// 1, 2 and 3 pixels for a point, unless the root has a `data-density="sd md hd"`.
double DensityOf(const Drawing& drawing, std::size_t quality) {
    const auto densities = drawing.Numbers("data-density", QualitySuffixes.size());
    return densities.empty() ? static_cast<double>(quality + 1) : densities[quality];
}

Archive Pack(const BundleContent& content, std::size_t quality) {
    Archive archive;
    Json manifest{{"format", 1}};
    const auto add = [&](const char* section, const std::string& alias, const char* extension, Recipe recipe) -> Json& {
        archive.emplace(alias + extension, std::move(recipe));
        return manifest[section][alias] = {{"file", alias + extension}};
    };

    for (const auto& [alias, drawing] : content.sprites) {
        const double density = DensityOf(drawing, quality);
        Json& entry = add("sprites", alias, HasGrain(drawing) ? ".jpg" : ".png", PictureRecipe(drawing, density));
        entry["pixelsPerPoint"] = density;
        if (const auto border = drawing.Numbers("data-border", 4); !border.empty()) entry["border"] = border;
    }
    for (const auto& [alias, sound] : content.sounds) add("sounds", alias, ".wav", sound);
    for (const auto& [alias, text] : content.templates)
        add("templates", alias, ".template.json", Recipe::Literal(text));
    // Adds no file to the archive, just the names of the clips.
    for (const auto& [alias, clips] : content.playlists) manifest["playlists"][alias]["clips"] = clips;

    // Has to come last, since the dump is a snapshot and would lack any entry added later.
    archive.emplace("manifest.json", Recipe::Literal(manifest.dump()));
    return archive;
}

}  // namespace

void PlanBundles(Plan& plan, const Bundles& bundles, const fs::path& cloudList) {
    const auto cloudOnly = WithJson(cloudList, [](const Json& list) { return list.get<std::set<std::string>>(); });
    // Runs before anything is planned, so an unknown name in the list stops the bake instead of
    // being ignored.
    for (const std::string& name : cloudOnly) {
        if (!bundles.contains(name)) throw FileError(cloudList, "there is no theme " + name);
    }

    for (const auto& [name, content] : bundles) {
        const fs::path folder = fs::path(cloudOnly.contains(name) ? "backend/storage" : "") / "assetbundles/android";
        if (IsSoundBundle(name)) {
            plan[folder / name] = Pack(content, 0);
            continue;
        }
        for (std::size_t quality = 0; quality < QualitySuffixes.size(); ++quality) {
            plan[folder / (name + QualitySuffixes[quality])] = Pack(content, quality);
        }
    }
}

}  // namespace Bake
