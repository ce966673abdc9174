#include "foundation/colors/background_image.h"

#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "session/norvik_adapter.h"
#include "ui/bundles/image_ab.h"

namespace Norvik {

ABAddress NV_BackgroundImage::Address() {
    return {NV_ProjectSettings::gameSettings().backgroundBundleName, GetBackgroundSpriteAlias()};
}

void NV_BackgroundImage::OnEnabled() {
    NorvikAdapter::OnGameOptionModifiedEvent->Add(*this, &NV_BackgroundImage::OnGameOptionModified);
}

void NV_BackgroundImage::OnDisabled() {
    NorvikAdapter::OnGameOptionModifiedEvent->Remove(*this);
}

void NV_BackgroundImage::OnGameOptionModified(const std::string& option) {
    const ABAddress address = Address();
    if (EqualsIgnoreCase(option, address.assetBundleName)) GetObject().Get<ImageAB>()->Set(address);
}

}  // namespace Norvik
