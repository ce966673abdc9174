#pragma once

#include "platform/widgets/view.h"
#include "ui/bundles/image_ab.h"

namespace Norvik::inline UI {

/// An image that fills itself from a bundle or from the web, and then fades in.
class NV_DynamicImage final : public Component {
public:
    /// Changes nothing unless the bundles have it.
    void Set(const ABAddress& address);
    void Set(const std::string& fileName, const std::string& url);
    /// The bundle's picture until the web's has arrived.
    void Set(const ABAddress& address, const std::string& fileName, const std::string& url);

    Ref<ImageAB> imageAb;
    Ref<Object> loadingAnimation;  ///< Optional.

private:
    void OnCreated() override;
    void OnSpriteApplied();
};

/// An `NV_DynamicImage`, clear until it has a picture. Give it a size.
View DynamicImage();

}  // namespace Norvik::inline UI
