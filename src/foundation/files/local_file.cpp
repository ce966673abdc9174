#include "foundation/files/local_file.h"

#include <set>

#include "foundation/common/common.h"
#include "foundation/logging/debug.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "platform/io/package.h"

namespace Norvik {
namespace {

using enum InternalFileLocation;

Static<std::set<std::string>> unopenedFiles;

/// A resource is addressed without its extension.
std::optional<std::string> FindResource(const Path& address) {
    const std::string folder = (Path("resources") / address).parent_path();
    for (const std::string& name : Package::List(folder)) {
        if (Path(name).stem() == address.filename()) return folder + "/" + name;
    }
    return std::nullopt;
}

}  // namespace

std::string LocalFile::GetAbsolutePath() const {
    return Common::ConvertRelativePathToAbsolute(internalFileLocation, GetRelativeFileName());
}

bool LocalFile::Exists() const {
    try {
        switch (internalFileLocation) {
            case StreamingAssets: return Package::Exists(ToLower(GetRelativeFileName()));
            case PersistentDataPath: return Files::Exists(GetAbsolutePath());
            case Resources: return FindResource(GetAbsolutePath()).has_value();
            case RemoteConfigValue: return true;
        }
    } catch (const FileError& error) {
        if (internalFileLocation == Resources) Debug::LogException(error, ExceptionSource::NV);
    }
    return false;
}

std::string LocalFile::ReadAlltext() const {
    switch (internalFileLocation) {
        case StreamingAssets: return Package::ReadText(ToLower(GetRelativeFileName()));
        case PersistentDataPath: return Files::ReadText(GetAbsolutePath());
        case RemoteConfigValue: return NV_RemoteConfigController::instance().GetRCValueStr(GetRelativeFileName());
        case Resources: break;
    }
    const auto resource = FindResource(GetAbsolutePath());
    if (!resource) throw FileError("There is no resource " + GetAbsolutePath());
    return Package::ReadText(*resource);
}

void WritableLocalFile::DeleteLocalFile() const {
    if (!Exists()) return;
    try {
        Files::Delete(GetAbsolutePath());
        unopenedFiles->erase(localRelativeFileName);
    } catch (const FileError& error) {
        Debug::LogHandledException(error);
    }
}

std::string WritableLocalFile::ReadBytes() const {
    try {
        std::string bytes = Files::Read(GetAbsolutePath());
        unopenedFiles->erase(localRelativeFileName);
        return bytes;
    } catch (const FileError&) {
        if (Exists()) unopenedFiles->insert(localRelativeFileName);
        throw;
    }
}

void WritableLocalFile::WriteBytes(std::string_view bytes) const {
    const std::string path = GetAbsolutePath();
    if (unopenedFiles->contains(localRelativeFileName)) {
        return Debug::LogWarning("Not saving over " + path + ", which could not be opened");
    }
    Files::Write(path, bytes);
}

}  // namespace Norvik
