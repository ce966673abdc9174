#pragma once

#include "platform/widgets/particles.h"
#include "table/endings/base_end_animation.h"

namespace Norvik::inline Animations {

/// A star for a round or a cup for a game, with the bonus if there was one.
class WinEndAnimation final : public BaseEndAnimation {
public:
    EndAnimationEntity Logo;
    EndAnimationEntity PrimaryCircularElement;
    EndAnimationEntity SecondaryCircularElement;
    EndAnimationEntity CustomizationText;

    /// Goes off as the logo lands.
    Ref<Particles> burst;
    /// Only for a game.
    Ref<Particles> shower;

private:
    std::vector<EndAnimationEntity> AnimationEntities() const override {
        return {Title, Logo, PrimaryCircularElement, SecondaryCircularElement, CustomizationText};
    }
    void SetAnimType(AnimType type) override;
    void SetCustomMessage(const std::string& customMessage, const std::string& customMessageAdditional) override;
    float StartPlay() override;
};

View WinEndAnimationTemplate(WinEndAnimation& win);

}  // namespace Norvik::inline Animations
