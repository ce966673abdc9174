#include "table/endings/gem_reward_animation.h"

#include <algorithm>
#include <vector>

#include "foundation/logging/debug.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/random.h"
#include "platform/scene/tween.h"
#include "player/records/virtual_currency.h"
#include "ui/bundles/audio_clip_ab.h"

namespace Norvik::inline Animations {
namespace {

constexpr float FadeSeconds = 0.5F;
constexpr float SwellPerGem = 0.005F;
/// In a larger reward each gem that flies stands for several.
constexpr int MostFlyingGems = 200;

Ref<AlphaGroup> GroupAround(const Button& button) {
    return button.GetObject().Parent()->Get<AlphaGroup>();
}

void Reveal(Button& button) {
    button.SetActive(true);
    Tween::Alpha(GroupAround(button), 1, FadeSeconds);
}

/// A video that fails to show was not watched.
Task<bool> WatchVideo(int gems) {
    try {
        co_return co_await NV_AdController::instance().RequestRewardedVideo("bonus", "bonus", gems, "RW3");
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
    co_return false;
}

}  // namespace

void GemRewardAnimation::OnCreated() {
    ContinueButton->onClick.Add(*this, &GemRewardAnimation::OnContinuePressed);
    ExtraGemButton->onClick.Add(*this, &GemRewardAnimation::OnMultiplyRewardPressed);
}

Task<int> GemRewardAnimation::Play(int gemsToAward, int extra, std::function<void(int)> earned) {
    onEarned = std::move(earned);
    gemsToAward = std::min(gemsToAward, VirtualCurrency::Limit);
    gemAwarded += gemsToAward;
    extraGems = std::min(extra, VirtualCurrency::Limit);
    BonusMessage->Set("NV_EndGame_Reward_Bonus_Message", extraGems);
    GemCountText->SetText(GemCountStr());

    co_await Start(gemsToAward);
    co_await Until([this] { return closed; });
    GetObject().Destroy();
    co_return gemAwarded;
}

Task<> GemRewardAnimation::Start(int gems) {
    Tween::Alpha(overlay, 1, FadeSeconds);
    co_await Seconds(FadeSeconds);
    co_await RewardRun(gems);

    Reveal(*ContinueButton);
    if (extraGems <= 0) co_return;
    BonusMessage->SetActive(true);
    Reveal(*ExtraGemButton);
}

Task<> GemRewardAnimation::RewardRun(int gems) {
    const int flying = std::min(gems, MostFlyingGems);
    const auto count = static_cast<float>(std::max(flying, 1));
    FadeoutDuration = std::clamp(GemSpawnDelay * count, MIN_DURATION, MAX_DURATION) / count;

    // By the clock, since a large reward has several gems to a frame.
    const double start = Time::Game();
    std::vector<Task<>> flights;
    for (int sent = 1; sent <= flying; ++sent) {
        flights.push_back(SpawnGem(gems / flying + (sent <= gems % flying ? 1 : 0)));
        flights.back().Watch();  // a gem that fails fails the run, below
        co_await Until::OrGameTime([] { return false; }, start + sent * static_cast<double>(FadeoutDuration));
    }
    co_await Seconds(FalloutDuration);
    co_await Seconds(FadeoutDuration);
    co_await WhenAll(std::move(flights));
    ContinueButton->SetInteractable(true);
    Wallet->SetScale(scale);
}

Task<> GemRewardAnimation::SpawnGem(int worth) {
    Ref<Image> picture;
    const Ref<Object> gem = Spawn(GetObject(), GemTemplate().Bind(picture));
    gem->SetSiblingIndex(0);
    gem->SetPosition(GemSource->ToWorld()(GemSource->LocalRect().PointAt({Random::Range(0.0F, 1.0F), 0.5F})));
    picture->SetAlpha(0);

    const float flight = FalloutDuration + FadeoutDuration;
    const float spin = FalloutDuration * 360 + static_cast<float>(Random::Range(0, 360));
    const float tilt = Random::Range(-maxGemAngle, maxGemAngle);
    Tween::Alpha(picture, 1, FalloutDuration / 5).Eased(easeType).Delayed(FadeInPercent * FalloutDuration);
    Tween::Move(gem, GemTarget->Position(), flight).Eased(easeType);
    Tween::Value(gem, tilt - spin, 0, flight, [gem](float degrees) { gem->SetRotation(degrees); });

    co_await Seconds(FalloutDuration);
    co_await EnterWallet(gem, worth);
}

Task<> GemRewardAnimation::EnterWallet(Ref<Object> gem, int worth) {
    gem->DestroyAfter(FadeoutDuration * 1.5);
    scale += SwellPerGem;
    Tween::CancelAll(Wallet);
    Wallet->SetScale(scale);
    Tween::Scale(Wallet, WalletAnimationScale * scale, FadeoutDuration / 2).PingPong();
    PlaySound(SoundEffect::Gem);

    co_await Seconds(FadeoutDuration / 2);
    walletGemCount += worth;
    GemCountText->SetText(GemCountStr());
}

std::string GemRewardAnimation::GemCountStr() const {
    return (walletGemCount > 0 ? "+" : "") + std::to_string(walletGemCount);
}

void GemRewardAnimation::SetButtonsInteractable(bool on) {
    ContinueButton->SetInteractable(on);
    ExtraGemButton->SetInteractable(on);
}

void GemRewardAnimation::OnContinuePressed() {
    SetButtonsInteractable(false);
    Tween::Alpha(overlay, 0, FadeSeconds).OnComplete([this] { closed = true; });
}

Task<> GemRewardAnimation::OnMultiplyRewardPressed() {
    SetButtonsInteractable(false);
    if (!co_await WatchVideo(extraGems)) co_return SetButtonsInteractable(true);

    gemAwarded += extraGems;
    if (onEarned) onEarned(gemAwarded);
    BonusMessage->SetActive(false);
    const Ref<AlphaGroup> offer = GroupAround(*ExtraGemButton);
    Tween::CancelAll(offer);
    Tween::Alpha(offer, 0, FadeSeconds / 2);
    try {
        co_await RewardRun(extraGems);
    } catch (const std::exception& error) {
        // The gems are counted already; only the show of them is lost, and the player must still be able to go on.
        Debug::LogException(error, ExceptionSource::NV);
        ContinueButton->SetInteractable(true);
    }
}

}  // namespace Norvik::inline Animations
