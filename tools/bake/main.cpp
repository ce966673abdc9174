#include <fmt/format.h>

#include "art.h"
#include "contact_sheet.h"
#include "languages.h"
#include "sound/sound_bundles.h"

namespace Bake {
namespace {

constexpr auto Usage = R"(usage: bake package ASSETS PACKAGE CACHE    bring the folder PACKAGE up to date
       bake sheet ASSETS FILE.png [PREFIX]   draw the sprites of all bundles, or of those named PREFIX...
)";

void PlanCopies(Plan& plan, const fs::path& assets, const fs::path& folder) {
    for (const fs::path& file : FilesBelow(assets / folder)) {
        plan[folder / file.lexically_relative(assets / folder)] = Recipe::Literal(ReadFile(file));
    }
}

void BakePackage(const fs::path& assets, const fs::path& package, const fs::path& cache) {
    Bundles bundles = ReadArt(assets / "art");
    bundles.merge(SoundBundles(assets / "music"));

    Plan plan;
    PlanCopies(plan, assets, "settings");
    PlanCopies(plan, assets, "backend");
    PlanLanguages(plan, assets / "languages");
    PlanLoosePictures(plan, assets / "art");
    PlanBundles(plan, bundles, assets / "art/cloud.json");
    if (const int written = Execute(plan, package, cache)) fmt::print("Baked {} of {} files\n", written, plan.size());
}

int Run(const std::vector<std::string>& words) {
    if (words.size() == 4 && words[0] == "package") {
        BakePackage(words[1], words[2], words[3]);
    } else if ((words.size() == 3 || words.size() == 4) && words[0] == "sheet") {
        WriteContactSheet(ReadArt(fs::path(words[1]) / "art"), words.size() == 4 ? words[3] : "", words[2]);
    } else {
        fmt::print(stderr, Usage);
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace Bake

int main(int count, char** arguments) {
    try {
        return Bake::Run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: error: {}\n", error.what());
        return 1;
    }
}
