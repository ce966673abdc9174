/*
 * Reads settings documents and ends the process on any standard exception, so callers need no
 * error path. `ReadSettingsOnce` adds a cache of parsed documents on top of `ReadSettingsAsset`.
 */
#include "foundation/settings/settings_asset.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/io/files.h"
#include "platform/io/package.h"

namespace Norvik {

namespace {

// Throwing would not do: most readers run inside a guard that would log the failure and carry on.
[[noreturn]] void End(const std::exception& error) {
    std::fprintf(stderr, "The settings cannot be read. %s\n", error.what());
    // `_Exit` neither flushes streams nor runs destructors, so pending output is written out here.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void ReadSettingsAsset(std::string_view name, const std::function<void(const Json&)>& read) {
    try {
        Package::ReadSettings(name, read);
    } catch (const std::exception& error) {
        End(error);
    }
}

void ReadSettingsOnce(std::string_view name, const std::function<void(const Json&)>& read) {
    static Static<std::map<std::string, Json, std::less<>>> documents;
    auto document = documents->find(name);
    if (document == documents->end()) {
        Json parsed;
        // A failed read does not return, so only a parsed document enters the cache.
        ReadSettingsAsset(name, [&](const Json& json) { parsed = json; });
        document = documents->emplace(name, std::move(parsed)).first;
    }
    try {
        read(document->second);
    } catch (const std::exception& error) {
        // The cached document no longer knows its file, so the path is added to the message here.
        End(FileError(Concat("settings/", name, ".json: ", error.what())));
    }
}

}  // namespace Norvik
