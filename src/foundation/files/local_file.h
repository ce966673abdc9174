#pragma once

#include <string>
#include <string_view>

#include "foundation/files/internal_file_location.h"
#include "platform/io/files.h"

namespace Norvik {

/// A file by location and relative name. A name that would leave its folder does not exist, and using it throws.
class LocalFile {
public:
    explicit LocalFile(InternalFileLocation location) : internalFileLocation(location) {}
    virtual ~LocalFile() = default;

    virtual std::string GetRelativeFileName() const = 0;
    std::string relativeFileName() const { return GetRelativeFileName(); }

    /// For a remote-config value, its key.
    std::string GetAbsolutePath() const;
    bool Exists() const;
    std::string ReadAlltext() const;

    InternalFileLocation internalFileLocation;
};

class SimpleLocalFile : public LocalFile {
public:
    SimpleLocalFile(InternalFileLocation location, std::string name)
        : LocalFile(location), fixedRelativeFileName(std::move(name)) {}

    std::string GetRelativeFileName() const override { return fixedRelativeFileName; }

private:
    std::string fixedRelativeFileName;
};

/// A file of the data folder that the app reads and writes whole. One that is there but could not be opened may well
/// be sound, so for the rest of the run it is not overwritten.
class WritableLocalFile : public LocalFile {
public:
    explicit WritableLocalFile(std::string name)
        : LocalFile(InternalFileLocation::PersistentDataPath), localRelativeFileName(std::move(name)) {}

    std::string GetRelativeFileName() const override { return localRelativeFileName; }

    /// Never throws.
    void DeleteLocalFile() const;

protected:
    std::string ReadBytes() const;
    void WriteBytes(std::string_view bytes) const;

private:
    std::string localRelativeFileName;
};

}  // namespace Norvik
