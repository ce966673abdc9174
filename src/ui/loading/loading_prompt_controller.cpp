/*
 * Switches between two forms of one prompt and turns its wheels while it is up. There is no count
 * of raises: a single close ends the prompt, however often it was raised, and a new raise just
 * sets the form again.
 */
#include "ui/loading/loading_prompt_controller.h"

#include "foundation/logging/debug_manager.h"
#include "ui/bundles/image_ab.h"
#include "ui/style.h"

namespace Norvik::inline UI {

void LoadingPromptController::RaiseLoadingPrompt(bool silent) {
    loadingPromptVisible = true;
    spinner->SetActive(!silent);
    // Debug mode is read at this moment, so switching it later does not affect a prompt that is
    // already up.
    spinnerSilent->SetActive(silent && DebugManager::IsDebugActive());
    backImage->SetActive(!silent);
    SetActive(true);
}

void LoadingPromptController::CloseLoadingPrompt() {
    loadingPromptVisible = false;
    SetActive(false);
}

void LoadingPromptController::OnFrame() {
    // The step is per frame, not per second: a full turn takes 180 frames, which is 3 s at 60
    // frames per second.
    constexpr float DegreesPerFrame = -2;
    if (!loadingPromptVisible) return;
    for (const auto& wheel : {spinner, spinnerSilent}) wheel->SetRotation(wheel->Rotation() + DegreesPerFrame);
}

View LoadingPromptView(LoadingPromptController& prompt) {
    return Group(Box(Palette::Scrim).Fill().Solid().Bind(prompt.backImage),
                 Art("norvik", "Spinner").Name("WaitSpinner").Size(56).Bind(prompt.spinner),
                 Art("norvik", "Spinner")
                     .Size(20)
                     .At(Anchor::BottomRight, {-Space::XL, Space::XL})
                     .Pivot(Anchor::Center)
                     .Bind(prompt.spinnerSilent))
        .Fill()
        .Hidden();
}

}  // namespace Norvik::inline UI
