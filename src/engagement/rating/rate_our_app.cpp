/*
 * Runs the star popup: a tap on a star selects it and unlocks the submit button, and submitting or
 * closing hands the result to the callback given to Prompt. Both exits take the callback out of
 * its member before calling it, so whichever comes first is the only one to report.
 */
#include "engagement/rating/rate_our_app.h"

#include "foundation/logging/debug.h"
#include "ui/bundles/image_ab.h"

namespace Norvik {

void NV_RateOurApp::Prompt(Callback onClosed) {
    OnRateAppPopupClosed = std::move(onClosed);
    btnSubmit->SetInteractable(false);
    btnSubmit->onClick.Add(*this, &NV_RateOurApp::OnSubmitClicked);
    for (int index = 0; const Ref<Button>& star : stars) {
        // Each handler captures its own position, counted from 0 in the order of the list.
        star->onClick.Add(*this, [this, clicked = index++] { OnStarClicked(clicked); });
    }
    LightStars(0);
    Show();
}

void NV_RateOurApp::OnStarClicked(int index) {
    Debug::LogFormat("Star {0} clicked", index);
    lastStarClicked = index;
    btnSubmit->SetInteractable(true);
    LightStars(index + 1);
}

void NV_RateOurApp::OnSubmitClicked() {
    if (!lastStarClicked) return;
    const Callback report = std::exchange(OnRateAppPopupClosed, nullptr);
    // First, since a sheet that opens over a popup leaves the dimming of the screen to that.
    Hide();
    // Positions start at 0 and stars at 1: position 3 of five reports 4 stars out of 5.
    if (report) report(true, *lastStarClicked + 1, static_cast<int>(stars.size()));
}

void NV_RateOurApp::OnCloseClicked() {
    // Closing reports no submission, unless a submit has already taken the callback.
    if (const Callback report = std::exchange(OnRateAppPopupClosed, nullptr)) report(false, 0, 0);
    NV_ModalWindowPopup::OnCloseClicked();
}

void NV_RateOurApp::LightStars(int count) const {
    for (int index = 0; const Ref<Button>& star : stars) {
        // Lights the first `count` stars: 3 colours positions 0 to 2 and fades the rest, while 0
        // fades them all.
        const Ref<Image> picture = star->GetObject().GetInChildren<ImageAB>()->imgReference();
        picture->SetColor(index++ < count ? Color::White() : colorFaded);
    }
}

}  // namespace Norvik
