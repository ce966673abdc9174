#pragma once

#include <functional>
#include <string>

#include "foundation/services/singleton_component.h"
#include "platform/widgets/view.h"
#include "table/endings/anim_type.h"

namespace Norvik::inline Animations {

/// Plays the full-screen animations that close a round or a game. Each is made for the occasion and removes itself.
class AnimationController final : public SingletonComponent<AnimationController> {
public:
    /// For a loss, an empty text stands for the usual one.
    Task<> PlayEndAnimation(AnimType animType, std::string customMsg, std::string customMsgAdditional);
    /// Yields the gems awarded, and credits none. `onEarned` hears the new total when a video earns the extra gems.
    Task<int> PlayWinRewardAnimation(int gemsToReward, int extraGems, std::function<void(int)> onEarned = {});
};

View AnimationControllerView(AnimationController& controller);

}  // namespace Norvik::inline Animations
