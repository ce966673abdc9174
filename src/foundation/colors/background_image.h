#pragma once

#include "platform/widgets/view.h"

namespace Norvik {

/// Points the `ImageAB` of its object at the background whenever the player chooses one.
class NV_BackgroundImage final : public Component {
public:
    static std::string GetBackgroundSpriteAlias() { return "Background"; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnGameOptionModified(const std::string& option);
};

/// The player's felt, stretched over the parent.
View ThemedBackground();

}  // namespace Norvik
