#pragma once

namespace Norvik {

/// Brings what earlier releases have stored up to date.
class NV_VersionMigrator {
public:
    /// There was once a single pending game; now each mode has its own flag.
    static void MigrateGamePendingPreferences();

    /// No release has needed its language files changed, so this always succeeds.
    static bool LoadLanguageFile() { return true; }
};

}  // namespace Norvik
