#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/core/json_fwd.h"

namespace Backend {

class Database;

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Creates the tables that the database lacks.
void CreateTables(Database& database);

/// Makes the database's content that of the files in `folder` (see assets/backend/README.md). What players have
/// written is left alone. A faulty file throws a `ContentError` that names it, and nothing changes.
void SeedContent(Database& database, const std::filesystem::path& folder);

/// The seeded file of that path, without its ".json"; null if there is none.
Json ContentFile(Database& database, std::string_view path);

/// The members of all the files of a merged folder, as an object of texts.
Json MergedContent(Database& database, std::string_view folder);

inline constexpr std::string_view RemoteConfigFolder = "remote_config";
inline constexpr std::string_view TitleDataFolder = "playfab/title_data";

/// Services store JSON as text where the content files write it plainly.
std::string TextOfValue(const Json& value);

}  // namespace Backend
