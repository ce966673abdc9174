#pragma once

namespace Norvik {

/// `StreamingAssets` is the app package, `PersistentDataPath` the data folder, `Resources` the packaged text resources.
enum class InternalFileLocation { StreamingAssets, PersistentDataPath, RemoteConfigValue, Resources };

}  // namespace Norvik
