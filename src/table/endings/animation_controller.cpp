#include "table/endings/animation_controller.h"

#include "foundation/display/fix_scale_factor.h"
#include "table/endings/gem_reward_animation.h"
#include "table/endings/lose_end_animation.h"
#include "table/endings/win_end_animation.h"
#include "ui/layers.h"
#include "ui/localization/localization_controller.h"

namespace Norvik::inline Animations {
namespace {

/// An animation that fails is taken away too, or it would cover the table for good.
template <class Animation, class Play>
std::invoke_result_t<Play, Animation&> PlayOrRemove(Ref<Animation> animation, Play play) {
    try {
        co_return co_await play(*animation);
    } catch (const std::exception&) {
        if (animation) animation->GetObject().Destroy();
        throw;
    }
}

}  // namespace

Task<> AnimationController::PlayEndAnimation(AnimType animType, std::string customMsg,
                                             std::string customMsgAdditional) {
    const auto play = [&](BaseEndAnimation& animation) {
        return animation.Init(animType, customMsg, customMsgAdditional).Play();
    };
    if (animType == AnimType::WinRound || animType == AnimType::WinGame) {
        return PlayOrRemove(Spawn(GetObject(), WinEndAnimationTemplate), play);
    }
    if (customMsg.empty()) customMsg = NV_LocalizationController::GetString("NV_EndAnimation_Lose_Message");
    if (customMsgAdditional.empty()) {
        customMsgAdditional = NV_LocalizationController::GetString("NV_EndAnimation_Lose_Message_Additional");
    }
    return PlayOrRemove(Spawn(GetObject(), LoseEndAnimationTemplate), play);
}

Task<int> AnimationController::PlayWinRewardAnimation(int gemsToReward, int extraGems,
                                                      std::function<void(int)> onEarned) {
    return PlayOrRemove(Spawn(GetObject(), WinRewardAnimationTemplate),
                        [=, onEarned = std::move(onEarned)](GemRewardAnimation& reward) {
                            return reward.Play(gemsToReward, extraGems, onEarned);
                        });
}

View AnimationControllerView(AnimationController& /*controller*/) {
    return ScaledCanvas(Layers::EndAnimation);
}

}  // namespace Norvik::inline Animations
