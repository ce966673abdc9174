#include "player/version_migrator.h"

#include "platform/io/preferences.h"
#include "session/norvik_adapter.h"

namespace Norvik {

void NV_VersionMigrator::MigrateGamePendingPreferences() {
    constexpr std::string_view OldKey = "GamePendingIndex";
    if (!Preferences::HasKey(OldKey)) return;
    if (const int mode = Preferences::GetInt(OldKey); mode > 0) {
        Preferences::SetInt(NorvikAdapter::GetGameModePendingAlias(mode), 1);
    }
    Preferences::DeleteKey(OldKey);
}

}  // namespace Norvik
