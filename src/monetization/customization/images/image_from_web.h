#pragma once

#include "foundation/services/sibling_component_reference.h"
#include "platform/io/files.h"
#include "platform/scene/tween.h"
#include "platform/widgets/image.h"

namespace Norvik {

/// Fills the image of its object from a file in the cache folder, which is downloaded the first time and kept for good.
/// When that fails, the image keeps what it shows.
class ImageFromWeb final : public SiblingComponentReference<Image> {
public:
    void Set(std::string newFilename, std::string newUrl);
    /// One attempt, in place of any that is under way for another file.
    void TryToLoadSprite();

    /// Throws if the file cannot be read or is no picture.
    static SpritePtr LoadNewSprite(const Path& path, float pixelsPerPoint = 1);

    /// A download fades the image out before its picture is applied; fading it in again is up to this callback.
    std::function<void()> OnSpriteApplied;

    std::string filename;
    std::string url;  ///< May be empty.

private:
    void OnStart() override { TryToLoadSprite(); }

    bool LoadFromCache();
    Task<> LoadFromWeb();
    void OnGetSpriteSuccesfull(SpritePtr sprite);

    Path fullPath;
    Task<> download;
    Tween fadeOut;
};

}  // namespace Norvik
