#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/texture.h"

namespace Norvik {

struct ImageId {
    std::string id;
    SpritePtr image;
};

/// Sprites by id.
struct ImagesScriptable {
    std::vector<ImageId> imageList;

    /// The first of exactly that id, or null.
    SpritePtr GetImageWithId(std::string_view id) const {
        const auto found = std::ranges::find(imageList, id, &ImageId::id);
        return found == imageList.end() ? nullptr : found->image;
    }
};

}  // namespace Norvik
