#pragma once

#include "platform/widgets/view.h"
#include "ui/bundles/object_ab.h"

namespace Norvik::inline UI {

/// Gives the image of its object a themed sprite. While that is not found, the image keeps what it shows.
class ImageAB final : public ObjectAB {
public:
    ImageAB() = default;
    explicit ImageAB(ABAddress address) : spriteNormal(std::move(address)) {}

    Ref<Image> imgReference() const { return GetObject().Get<Image>(); }

    void Set(ABAddress address);
    void LoadAssets() override;

    PathAB spriteNormal;
    bool autoSetNativeSize = false;
};

/// A picture from a bundle, which keeps its proportions and asks a layout for its own size. Its sprite is there as
/// soon as it is shown. Without an address it is empty until `ImageAB::Set`.
View Art(ABAddress address = {});
View Art(std::string_view bundle, std::string_view alias);

}  // namespace Norvik::inline UI
