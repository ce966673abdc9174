#include "table/cards/ui_card_button.h"

#include "foundation/colors/color_palette.h"
#include "game/card_notation.h"
#include "table/cards/card_art.h"
#include "table/dragging/drag_and_drop.h"
#include "table/dragging/follow_target.h"
#include "table/ui_manager.h"

using namespace Norvik;

namespace {

constexpr float FlipDelay = 0.02F;
/// Above the middle of the hand, in points.
constexpr float MeldedCardHeight = 11;
constexpr float Lift = 20;
constexpr float LiftSeconds = 0.1F;

NV_Color ColorOf(std::optional<Seat> seat) {
    if (!seat) return NV_Color::primary;
    return seat == Seat::User ? NV_Color::tertiary : NV_Color::secondary;
}

}  // namespace

void UICardButton::OnCreated() {
    button->onClick.Add(*this, &UICardButton::CardClicked);
    dragAndDropFunctionality->beginDrag.Add(*this, &UICardButton::OnBeginDrag);
    dragAndDropFunctionality->endDrag.Add(*this, &UICardButton::OnEndDrag);
}

void UICardButton::OnEnabled() {
    if (highlight) highlight->SetActive(true);
}

void UICardButton::OnDisabled() {
    if (highlight) highlight->SetActive(false);
}

UIManager& UICardButton::Table() const {
    return *GetObject().GetInParents<UIManager>();
}

void UICardButton::SetCard(CardPtr card) {
    shownCard = std::move(card);
    GetObject().SetName(shownCard ? NotationOf(*shownCard) : "Card");
}

void UICardButton::ShowPicture(ABAddress address) {
    cardImageAB->Set(std::move(address));
    cardImageAB->SetActive(true);
}

void UICardButton::ShowCard(const Card& face) {
    ShowPicture(FaceAddress(face));
    flippedDown = false;
}

void UICardButton::FaceDown() {
    ShowSpecificBackground(cardBackgroundAddress);
}

void UICardButton::ShowSpecificBackground(ABAddress address) {
    ShowPicture(std::move(address));
    flippedDown = true;
    HideMeldColor();
}

void UICardButton::FaceDownAfterTime(float seconds) {
    changeFaceDownBackground = false;
    backChange = After(*this, seconds, [this] { FaceDown(); });
}

void UICardButton::FlipCard(bool up) {
    backChange.Stop();
    Tween::CancelAll(contents);
    const float seconds = speed.flipDuration;
    Tween::Flip(contents, 90, seconds).Delayed(FlipDelay).OnComplete([this, up, seconds] {
        if (up && shownCard) {
            ShowCard(*shownCard);
        } else {
            FaceDown();
        }
        Tween::Flip(contents, 0, seconds);
    });
}

void UICardButton::Clear() {
    cardImageAB->SetActive(false);
    HideMeldColor();
}

void UICardButton::ColorCard(Color color) {
    cardImageAB->imgReference()->SetColor(color);
}

void UICardButton::UpdateMeldColor() {
    colorOfMeld->SetActive(IsMelded());
    if (!IsMelded()) return;
    const std::vector<Color>& colors = Table().meldColors;
    colorOfMeld->SetColor(colors[static_cast<std::size_t>(shownCard->meldId) % colors.size()]);
}

void UICardButton::HideMeldColor() {
    colorOfMeld->SetActive(false);
}

void UICardButton::CheckToHideMeldColor() {
    if (!IsMelded()) HideMeldColor();
}

void UICardButton::Outline(bool on, std::optional<Seat> seat) {
    if (on) ColorMark(*outline, NV_ColorPalette::OfGame().GetColor(ColorOf(seat)).WithAlpha(1));
    if (on && seat) {
        // Slimmer, as it lies on a meld and must not cover the index of the card before.
        const Color color = outline->Outline()->color;
        outline->SetOutline(Line{color, 2.5});
        outline->SetShadow(Shadow{.color = color, .blur = 3, .offset = {}, .spread = 2});
    }
    outline->SetActive(on);
}

bool UICardButton::IsOutlined() const {
    return outline->GetObject().IsActiveSelf();
}

void UICardButton::Reset() {
    Tween::CancelAll(*this);
    Tween::CancelAll(contents);
    backChange.Stop();
    contents->SetFlip(0);
    GetObject().SetScale(1);
    group->SetAlpha(1);
    ColorCard(Color::White());
    Outline(false);
    HideMeldColor();
    SetInteractable(false);
    SetDraggable(false);
    isSelected = false;
    changeFaceDownBackground = false;
}

void UICardButton::SetGhost(CardPlace place, bool inHand) {
    ghost = place;
    if (!inHand || !IsMelded()) return;
    ghost.rotation = 0;
    ghost.position.y = GetObject().Parent()->ToWorld()({0, MeldedCardHeight}).y;
}

void UICardButton::PlaceAt(const CardPlace& place) {
    GetObject().SetSize(place.size);
    GetObject().SetPosition(place.position);
    GetObject().SetWorldRotation(place.rotation);
}

void UICardButton::SetSpeed(CardAnimation kind) {
    speed = Table().animations.SpeedOf(kind);
}

Tween UICardButton::FlyToGhost(bool applyMeldScale) {
    const float seconds = speed.animationDuration;
    Tween::CancelAll(*this);
    Tween::Rotate(*this, ghost.rotation, seconds).Eased(Ease::OutCubic);
    Tween::Size(*this, ghost.size, seconds).Eased(Ease::OutCubic);
    RefreshScale(seconds, applyMeldScale);
    return Tween::Move(*this, ghost.position, seconds).Eased(Ease::OutCubic);
}

void UICardButton::MoveTowards(Callback callback, bool applyMeldScale, bool activeOnReach) {
    FlyToGhost(applyMeldScale).OnComplete([this, activeOnReach, callback = std::move(callback)] {
        if (!flippedDown) UpdateMeldColor();
        SetActive(activeOnReach);
        if (callback) callback();
    });
}

void UICardButton::SlideLoanCardTowards(Callback callback, bool applyMeldScale, bool activeOnReach,
                                        bool showMeldColor) {
    const Tween flight = FlyToGhost(applyMeldScale);
    if (!showMeldColor) return;
    flight.OnComplete([this, activeOnReach, callback = std::move(callback)] {
        SetActive(activeOnReach);
        if (callback) callback();
    });
}

void UICardButton::RefreshScale(float duration, bool applyMeldScale) {
    const float factor = applyMeldScale && IsMelded() ? MeltCardScaleFactor : 1;
    Tween::Scale(*this, factor, duration).Eased(Ease::OutCubic);
    if (highlight) Tween::Scale(highlight, factor, duration).Eased(Ease::OutCubic);
}

bool UICardButton::IsAnimating() const {
    return Tween::IsTweening(*this);
}

void UICardButton::SetOnClickCallBack(std::function<void(CardPtr)> onChosen, bool doubleTapMode) {
    chosenCallback = std::move(onChosen);
    doubleTap = doubleTapMode;
}

void UICardButton::SetDoubleTap(bool on) {
    doubleTap = on;
}

void UICardButton::SetInteractable(bool on) {
    button->SetInteractable(on);
}

void UICardButton::SetDraggable(bool on) {
    dragAndDropFunctionality->SetEnabled(on);
}

void UICardButton::CardClicked() {
    if (!doubleTap) return chosenCallback(shownCard);
    if (isSelected) return Table().DeselectCard();
    Table().SelectCard(*this);
    isSelected = true;
    ShowCardSelected();
}

void UICardButton::ShowCardSelected() {
    const float pixelsPerPoint = GetObject().Parent()->ToWorld().yAxis.Length();
    Tween::Move(*this, ghost.position + GetObject().Up() * (Lift * pixelsPerPoint), LiftSeconds).Eased(Ease::OutCubic);
}

void UICardButton::DeselectCard() {
    if (std::exchange(isSelected, false)) FlyBack();
}

void UICardButton::FlyBack() {
    IsMelded() ? ShowCardInSet() : ShowCardNormal();
    Tween::CancelAll(*this);
    Tween::Move(*this, ghost.position, LiftSeconds);
    Tween::Rotate(*this, ghost.rotation, speed.animationDuration).Eased(Ease::OutCubic);
    RefreshScale(LiftSeconds, true);
}

void UICardButton::ShowCardNormal() {
    HideMeldColor();
}

void UICardButton::ShowCardInSet() {
    ghost.rotation = 0;
    UpdateMeldColor();
}

void UICardButton::PlayCard() {
    if (std::exchange(isSelected, false)) chosenCallback(shownCard);
}

void UICardButton::OnBeginDrag() {
    isSelected = false;  // so that it stays under the finger when the hand is deselected
    Table().DeselectCard();
    GetObject().BringToFront();
    if (highlight) highlight->SetEnabled(false);
}

void UICardButton::OnEndDrag() {
    if (highlight) highlight->SetEnabled(true);
}

void UICardButton::OnDropSucceed() {
    if (!shownCard->canBeDiscarded) return OnDropFailed();
    chosenCallback(shownCard);
}

void UICardButton::OnDropFailed() {
    GetObject().SetSiblingIndex(cardIndexInHand);
    FlyBack();
}
