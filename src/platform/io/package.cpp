#include "platform/io/package.h"

#include <set>

#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/static.h"

inline namespace Platform {
namespace {

Path FindInstalledPackage() {
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const Path beside = programFolder / "package";
    const Path installed = programFolder.parent_path() / "share/gin-rummy";
    return !exists(beside) && exists(installed) ? installed : beside;
}

struct PackageFolders {
    Path root = FindInstalledPackage();
    /// The newest first.
    std::vector<Path> overlays;
};

Static<PackageFolders> folders;

std::string SettingsFile(std::string_view name) {
    return Concat("settings/", name, ".json");
}

}  // namespace

Path Package::Root() {
    return folders->root;
}

void Package::SetRoot(const Path& folder) {
    folders->root = folder;
}

void Package::AddOverlay(const Path& folder) {
    folders->overlays.insert(folders->overlays.begin(), folder);
}

Path Package::PathOf(std::string_view name) {
    for (const Path& overlay : folders->overlays) {
        if (Path file = Files::Join(overlay, name); Files::Exists(file)) return file;
    }
    return Files::Join(Root(), name);
}

bool Package::Exists(std::string_view name) {
    try {
        return Files::Exists(PathOf(name));
    } catch (const FileError&) {
        return false;
    }
}

std::string Package::Read(std::string_view name) {
    return Files::Read(PathOf(name));
}

std::string Package::ReadText(std::string_view name) {
    return Files::ReadText(PathOf(name));
}

Json Package::ReadJson(std::string_view name) {
    try {
        return ParseJson(ReadText(name));
    } catch (const JsonError& error) {
        throw FileError(Concat(name, ": ", error.what()));
    }
}

std::vector<std::string> Package::List(std::string_view folder) {
    std::set<std::string> names;
    const auto addFrom = [&](const Path& root) {
        for (auto& name : Files::List(Files::Join(root, folder))) names.insert(std::move(name));
    };
    addFrom(Root());
    for (const Path& overlay : folders->overlays) addFrom(overlay);
    return {names.begin(), names.end()};
}

bool Package::HasSettings(std::string_view name) {
    return Exists(SettingsFile(name));
}

void Package::ReadSettings(std::string_view name, const std::function<void(const Json&)>& read) {
    const std::string file = SettingsFile(name);
    const Json json = ReadJson(file);
    try {
        read(json);
    } catch (const std::exception& error) {
        throw FileError(Concat(file, ": ", error.what()));
    }
}

}  // namespace Platform
