/*
 * Shows the player's gem balance and plays out its changes. HandleOnUpdateVC stores the new
 * balance at once; a difference of 0 is written straight to the label, while any other starts a
 * delayed animation in which RefrehGemsCount updates the number. The label can therefore lag
 * behind the balance field. As the number is always read from that field, overlapping changes
 * still end on the latest value.
 */
#include "monetization/store/gems_display.h"

#include "platform/core/format.h"
#include "platform/scene/tween.h"
#include "player/records/virtual_currency.h"
#include "session/norvik_adapter.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik::inline Stores {
namespace {

constexpr float globalDelay = 0.5F;
constexpr float creditTxtAnimDuration = 0.8F;
constexpr float debitTxtAnimDuration = 0.8F;
constexpr float gemImgAnimDuration = 1;
constexpr float gemImgScaleAmount = 1.2F;
constexpr float gemImgShakeDeg = 10;
constexpr int gemImgShakeCount = 5;

}  // namespace

void GemsDisplay::OnCreated() {
    SetActive(true);
    // BalanceOnPaperView binds no button, so the balance inside the store does not open it again.
    if (!btnGoToStore) return;
    // The empty source and the cost of 0 give the store its default header.
    btnGoToStore->onClick.Add(
        *this, [] { DialogCanvasController::RequestGemStorePrompt(NorvikAdapter::MainPlayfabGemStore(), "", 0); });
}

void GemsDisplay::OnEnabled() {
    NorvikAdapter::OnVCAmountChangedEvent->Add(*this, &GemsDisplay::HandleOnUpdateVC);
    // The balance may have changed while nobody listened.
    HandleOnUpdateVC(NorvikAdapter::GetMainCurrency(), 0);
}

void GemsDisplay::OnDisabled() {
    NorvikAdapter::OnVCAmountChangedEvent->Remove(*this);
}

void GemsDisplay::SetActive(bool active) const {
    parent->SetActive(active && NorvikAdapter::GemEnabled());
}

void GemsDisplay::HandleOnUpdateVC(const VirtualCurrency& currency, int diff) {
    balance = currency.amount();
    if (diff == 0) return txtGems->SetText(balance);
    AnimateChange(diff);
}

Task<> GemsDisplay::AnimateChange(int diff) {
    co_await Seconds(globalDelay);
    AnimateGem();
    // An earlier run would otherwise hide the shared label in its last step while the new amount
    // floats. Nothing is lost if it had not yet updated the number: after +50 and +20 on 100, the
    // next refresh writes 170.
    floating.Stop();
    floating = diff > 0 ? AnimateCredit(diff) : AnimateDebit(diff);
}

Task<> GemsDisplay::AnimateCredit(int diff) {
    const float room = ShowFloatingAmount(Format("+{0}", diff), false);
    // Starts half the room below the middle and rises to it: in a room 56 high, from -28 to 0.
    txtGemsAnimated->GetObject().SetAnchoredPosition({0, -room / 2});
    Tween::MoveAnchoredY(txtGemsAnimated, 0, creditTxtAnimDuration);
    Tween::Alpha(txtGemsAnimated, 0, creditTxtAnimDuration);
    // The number changes 0.64 s into the rise, when the amount has nearly faded, and the last 0.16
    // s let it finish.
    co_await Seconds(creditTxtAnimDuration * 0.8);
    RefrehGemsCount();
    co_await Seconds(creditTxtAnimDuration * 0.2);
    txtGemsAnimated->SetActive(false);
}

Task<> GemsDisplay::AnimateDebit(int diff) {
    constexpr float Half = debitTxtAnimDuration / 2;
    // A negative number brings its own minus sign. The mask is on because the amount falls out of
    // its room.
    const float room = ShowFloatingAmount(Format("{0}", diff), true);
    // The fall has two halves of 0.4 s, with the number changing between them. In a room 28 high
    // the amount goes from 0 to -14, then fades on its way to -28.
    co_await Tween::MoveAnchoredY(txtGemsAnimated, -room / 2, Half).Eased(Ease::OutQuad).Ended();
    RefrehGemsCount();
    Tween::Alpha(txtGemsAnimated, 0, Half).Eased(Ease::InQuad);
    co_await Tween::MoveAnchoredY(txtGemsAnimated, -room, Half).Eased(Ease::InQuad).Ended();
    txtGemsAnimated->SetActive(false);
}

void GemsDisplay::AnimateGem() const {
    // An interrupted shake could leave the gem tilted, and RotateBy starts from the current angle,
    // so both tweens and rotation are reset first. Five shakes of 0.2 s fill the one second.
    Tween::CancelAll(imgGems);
    imgGems->SetScale(gemImgScaleAmount);
    imgGems->SetRotation(0);
    Tween::RotateBy(imgGems, gemImgShakeDeg, gemImgAnimDuration / gemImgShakeCount)
        .Eased(Ease::Shake)
        .Loop(gemImgShakeCount);
    Tween::Scale(imgGems, 1, gemImgAnimDuration / 2);
}

float GemsDisplay::ShowFloatingAmount(std::string amount, bool masked) const {
    Object& label = txtGemsAnimated->GetObject();
    // Stopping the task does not cover tweens that it never awaited, and a leftover fade would
    // work against the alpha set below.
    Tween::CancelAll(label);
    label.Parent()->Get<Mask>()->SetEnabled(masked);
    label.SetAnchoredPosition({});
    label.SetActive(true);
    txtGemsAnimated->SetText(std::move(amount));
    txtGemsAnimated->SetAlpha(1);
    return label.Parent()->Height();
}

void GemsDisplay::RefrehGemsCount() const {
    txtGems->SetText(balance);
    Tween::CancelAll(txtGems);
    txtGems->GetObject().SetScale(gemImgScaleAmount);
    Tween::Scale(txtGems, 1, 0.5F);
}

}  // namespace Norvik::inline Stores
