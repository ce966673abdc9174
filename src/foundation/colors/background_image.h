#pragma once

#include "platform/scene/component.h"
#include "ui/bundles/ab_address.h"

namespace Norvik {

/// Points the `ImageAB` of its object at the background whenever the player chooses one.
class NV_BackgroundImage final : public Component {
public:
    static std::string GetBackgroundSpriteAlias() { return "Background"; }
    static ABAddress Address();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnGameOptionModified(const std::string& option);
};

}  // namespace Norvik
