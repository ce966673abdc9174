#include "foundation/colors/background_image.h"

#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "session/norvik_adapter.h"
#include "ui/bundles/image_ab.h"

namespace Norvik {
namespace {

ABAddress BackgroundAddress() {
    return {NV_ProjectSettings::gameSettings().backgroundBundleName, NV_BackgroundImage::GetBackgroundSpriteAlias()};
}

}  // namespace

void NV_BackgroundImage::OnEnabled() {
    NorvikAdapter::OnGameOptionModifiedEvent->Add(*this, &NV_BackgroundImage::OnGameOptionModified);
}

void NV_BackgroundImage::OnDisabled() {
    NorvikAdapter::OnGameOptionModifiedEvent->Remove(*this);
}

void NV_BackgroundImage::OnGameOptionModified(const std::string& option) {
    const ABAddress address = BackgroundAddress();
    if (EqualsIgnoreCase(option, address.assetBundleName)) GetObject().Get<ImageAB>()->Set(address);
}

View ThemedBackground() {
    return View("Background").Add<Image>().Add<ImageAB>(BackgroundAddress()).Add<NV_BackgroundImage>().Fill();
}

}  // namespace Norvik
