#include "table/endings/animation_controller.h"

#include "foundation/display/fix_scale_factor.h"
#include "table/endings/gem_reward_animation.h"
#include "table/endings/lose_end_animation.h"
#include "table/endings/win_end_animation.h"
#include "ui/layers.h"
#include "ui/localization/localization_controller.h"

namespace Norvik::inline Animations {

Task<> AnimationController::PlayEndAnimation(AnimType animType, std::string customMsg,
                                             std::string customMsgAdditional) {
    if (animType == AnimType::WinRound || animType == AnimType::WinGame) {
        return Spawn(GetObject(), WinEndAnimationTemplate)->Init(animType, customMsg, customMsgAdditional).Play();
    }
    if (customMsg.empty()) customMsg = NV_LocalizationController::GetString("NV_EndAnimation_Lose_Message");
    if (customMsgAdditional.empty()) {
        customMsgAdditional = NV_LocalizationController::GetString("NV_EndAnimation_Lose_Message_Additional");
    }
    return Spawn(GetObject(), LoseEndAnimationTemplate)->Init(animType, customMsg, customMsgAdditional).Play();
}

Task<int> AnimationController::PlayWinRewardAnimation(int gemsToReward, int extraGems) {
    return Spawn(GetObject(), WinRewardAnimationTemplate)->Play(gemsToReward, extraGems);
}

View AnimationControllerView(AnimationController& /*controller*/) {
    return ScaledCanvas(Layers::EndAnimation);
}

}  // namespace Norvik::inline Animations
