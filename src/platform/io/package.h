#pragma once

#include <functional>

#include "platform/core/json_fwd.h"
#include "platform/io/files.h"

inline namespace Platform {

/// The read-only files that ship with the app, by their path inside the package. Failures throw FileError.
namespace Package {

/// "package" beside the executable, or else "../share/gin-rummy" from there.
Path Root();
/// Reads from another folder until the app ends.
void SetRoot(const Path& folder);
/// Until the app ends, files of this folder hide the packaged ones of the same name.
void AddOverlay(const Path& folder);

Path PathOf(std::string_view name);
/// False also for a name that would leave the package.
bool Exists(std::string_view name);
std::string Read(std::string_view name);
std::string ReadText(std::string_view name);
Json ReadJson(std::string_view name);
/// The sorted names of the files directly in a folder of the package.
std::vector<std::string> List(std::string_view folder);

/// A settings asset is the file "settings/NAME.json".
bool HasSettings(std::string_view name);
/// Hands the asset to `read`, and puts the file's name before the message of whatever that throws.
void ReadSettings(std::string_view name, const std::function<void(const Json&)>& read);

/// The asset, read through the record's `from_json`.
template <class Settings>
Settings LoadSettings(std::string_view name) {
    Settings settings{};
    ReadSettings(name, [&](const auto& json) { json.get_to(settings); });
    return settings;
}

}  // namespace Package
}  // namespace Platform
