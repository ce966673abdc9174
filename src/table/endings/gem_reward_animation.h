#pragma once

#include "platform/scene/ease.h"
#include "ui/localization/localized_text.h"

namespace Norvik::inline Animations {

/// Drops the gems of a game's reward into a wallet, and offers more for a video.
class GemRewardAnimation final : public Component {
public:
    /// The bounds of the time that it takes to send all the gems off.
    static constexpr float MIN_DURATION = 0.2F;
    static constexpr float MAX_DURATION = 1.5F;

    /// Yields the gems awarded once the player has gone on, and destroys the object. `onEarned` hears the new total
    /// as soon as a video has earned the extra gems.
    Task<int> Play(int gemsToAward, int extraGems, std::function<void(int)> onEarned = {});
    void OnContinuePressed();
    Task<> OnMultiplyRewardPressed();

    Vec2 WalletAnimationScale{1.1F, 1 / 1.1F};
    Ease easeType = Ease::InQuad;
    /// The share of its fall after which a gem starts to show.
    float FadeInPercent = 0.1F;
    float GemSpawnDelay = 0.1F;
    float FalloutDuration = 0.6F;
    float maxGemAngle = 90;

    Ref<AlphaGroup> overlay;
    Ref<Object> GemSource, GemTarget, Wallet;
    Ref<Text> GemCountText;
    View (*GemTemplate)() = nullptr;
    Ref<LocalizedText> BonusMessage;
    /// Each has a group of its own around it, which fades.
    Ref<Button> ContinueButton, ExtraGemButton;

private:
    void OnCreated() override;
    Task<> Start(int gems);
    Task<> RewardRun(int gems);
    Task<> SpawnGem(int worth);
    Task<> EnterWallet(Ref<Object> gem, int worth);
    void SetButtonsInteractable(bool on);
    std::string GemCountStr() const;

    int walletGemCount = 0;
    int gemAwarded = 0;
    int extraGems = 0;
    std::function<void(int)> onEarned;
    bool closed = false;
    float FadeoutDuration = 0;
    /// Of the wallet, which swells with every gem.
    float scale = 1;
};

View WinRewardAnimationTemplate(GemRewardAnimation& reward);

}  // namespace Norvik::inline Animations
