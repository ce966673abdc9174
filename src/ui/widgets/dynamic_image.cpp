/*
 * Shows a picture from a bundle or the web on an image that starts out clear. For a bundle picture
 * the fade begins at once, for a web picture when `ImageFromWeb` reports its sprite.
 */
#include "ui/widgets/dynamic_image.h"

#include "monetization/customization/images/image_from_web.h"
#include "platform/scene/tween.h"

namespace Norvik::inline UI {

void NV_DynamicImage::Set(const ABAddress& address) {
    if (!AssetBundleManager::Exists(address)) return;
    OnSpriteApplied();
    imageAb->Set(address);
}

void NV_DynamicImage::Set(const std::string& fileName, const std::string& url) {
    ImageFromWeb& imageWeb = GetObject().GetOrAdd<ImageFromWeb>();
    // Set before the request, so that it is in place however soon the picture arrives.
    imageWeb.OnSpriteApplied = Guarded([this] { OnSpriteApplied(); });
    imageWeb.Set(fileName, url);
}

void NV_DynamicImage::Set(const ABAddress& address, const std::string& fileName, const std::string& url) {
    // The bundle's picture goes first, so that it cannot replace the web's.
    Set(address);
    Set(fileName, url);
}

void NV_DynamicImage::OnCreated() {
    // Keeps a reference that was assigned beforehand.
    if (!imageAb) imageAb = GetObject().Get<ImageAB>();
}

void NV_DynamicImage::OnSpriteApplied() {
    constexpr float FadeSeconds = 0.2F;
    if (loadingAnimation) loadingAnimation->SetActive(false);
    Tween::Alpha(imageAb->imgReference(), 1, FadeSeconds);
}

View DynamicImage() {
    View view = Art().Tint(Color::Clear());
    view.GetObject().Add<NV_DynamicImage>().imageAb = view.GetObject().Get<ImageAB>();
    return view;
}

}  // namespace Norvik::inline UI
