#include "foundation/settings/settings_asset.h"

#include <cstdio>
#include <cstdlib>

#include "platform/io/package.h"

namespace Norvik {

// Throwing would not do: most readers run inside a guard that would log the failure and carry on.
void ReadSettingsAsset(std::string_view name, const std::function<void(const Json&)>& read) {
    try {
        Package::ReadSettings(name, read);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The settings cannot be read. %s\n", error.what());
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace Norvik
