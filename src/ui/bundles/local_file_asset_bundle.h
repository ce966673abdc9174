#pragma once

#include "foundation/files/local_file.h"
#include "platform/core/task.h"
#include "platform/io/bundle.h"

namespace Norvik::inline UI {

/// The file of one theme and quality of a bundle, in the app package or downloaded to the data folder.
class LocalFileAssetBundle final : public LocalFile {
public:
    LocalFileAssetBundle(InternalFileLocation location, std::string fileName, std::string variant)
        : LocalFile(location), fileName(std::move(fileName)), variant(std::move(variant)) {}

    /// Throws `FileError` for a name or variant with a separator, ".." or NUL; such a file does not exist.
    std::string GetRelativeFileName() const override;

    /// Throws if the file cannot be opened.
    Bundle LoadAssetBundle() const;
    /// The same, in the next frame.
    Task<Bundle> LoadAssetBundleAsync() const;

    std::string fileName;
    std::string variant;
};

}  // namespace Norvik::inline UI
