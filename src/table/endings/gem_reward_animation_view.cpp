#include "table/endings/gem_reward_animation.h"
#include "ui/views/views.h"

namespace Norvik::inline Animations {
namespace {

constexpr float WalletY = 56;
constexpr Vec2 ButtonSize{280, 52};

View At(float y, View view) {
    return view.At(Anchor::Center, {0, y});
}

View Fading(View button) {
    return Group(button.Size(ButtonSize).Hidden()).Size(ButtonSize).Alpha(0);
}

}  // namespace

/// The gems become the first children, so the backdrop is the root's own picture.
View WinRewardAnimationTemplate(GemRewardAnimation& reward) {
    reward.GemTemplate = [] { return Gem(44); };
    const auto line = [](const TextStyle& style, LocalizationKeyGroup key = {}) {
        return Localized(style.Centered(), std::move(key)).Size(372, 40).OneLine();
    };

    return Group(At(222, line(Type::Banner.In(Palette::Paper), "GM_Reward_Title").Name("Title")),
                 At(196, View().Size(220, 1).Bind(reward.GemSource)),
                 At(WalletY, Art("norvik", "Wallet").Size(150).Bind(reward.Wallet)),
                 // Half way between the count and the buttons.
                 At(-110, line(Type::Body.In(Palette::Paper)).Name("BonusMessage").Bind(reward.BonusMessage).Hidden()),
                 At(-168, Fading(GoldButton("ExtraGems", "NV_EndGame_Reward_Bonus_Btn", {.icon = "play_circle_filled"})
                                     .Bind(reward.ExtraGemButton))),
                 At(-232, Fading(StyledButton(ButtonStyle::Paper, "Continue", "NV_EndGame_Reward_Continue_Btn")
                                     .Bind(reward.ContinueButton))),
                 At(WalletY - 12, View().Bind(reward.GemTarget)),
                 At(-58, Row({.gap = Space::S}, Gem(40),
                             Label(Type::Display.In(Palette::Paper)).Name("RewardCount").Bind(reward.GemCountText))))
        .Name("GemReward")
        .Fill()
        .Gradient(Palette::Felt, Palette::FeltDark)
        .Solid()
        .Alpha(0)
        .Bind(reward.overlay);
}

}  // namespace Norvik::inline Animations
