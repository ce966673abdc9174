#pragma once

#include "table/endings/base_end_animation.h"

namespace Norvik::inline Animations {

/// A little rain, and two lines of comfort.
class LoseEndAnimation final : public BaseEndAnimation {
public:
    EndAnimationEntity CustomizationText;
    EndAnimationEntity CustomizationTextAdditional;
    /// Each grows in its show times, and drifts to the middle of its parent in its hide times.
    std::vector<EndAnimationEntity> Items;

private:
    std::vector<EndAnimationEntity> AnimationEntities() const override {
        return {Title, CustomizationText, CustomizationTextAdditional};
    }
    void SetAnimType(AnimType /*type*/) override {}
    void SetCustomMessage(const std::string& customMessage, const std::string& customMessageAdditional) override;
    float StartPlay() override;
    static void AnimateItem(const EndAnimationEntity& item);
};

View LoseEndAnimationTemplate(LoseEndAnimation& lose);

}  // namespace Norvik::inline Animations
