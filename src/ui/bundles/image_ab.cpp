/*
 * Puts themed sprites on images, and builds pictures that carry such a component.
 */
#include "ui/bundles/image_ab.h"

namespace Norvik::inline UI {

void ImageAB::Set(ABAddress address) {
    spriteNormal.Set(std::move(address), *this);
    LoadAssets();
}

void ImageAB::LoadAssets() {
    SpritePtr sprite = spriteNormal.Load<Sprite>(*this);
    if (!sprite) return;
    // The object must have an Image by now, as the reference is used unchecked.
    Image& image = *imgReference();
    image.SetSprite(std::move(sprite));
    // The size is taken from the sprite, so it has to follow SetSprite.
    if (autoSetNativeSize) image.SetNativeSize();
}

View Art(ABAddress address) {
    return Picture().Add<ImageAB>(std::move(address));
}

View Art(std::string_view bundle, std::string_view alias) {
    return Art(ABAddress(bundle, alias));
}

}  // namespace Norvik::inline UI
