#pragma once

#include <optional>

#include "platform/widgets/view.h"
#include "ui/windows/modal_window_popup.h"

namespace Norvik {

/// The popup in which the player gives the game its stars.
class NV_RateOurApp final : public NV_ModalWindowPopup {
public:
    using Callback = std::function<void(bool submited, int stars, int starCount)>;

    /// Calls back once.
    void Prompt(Callback onClosed);

    void OnStarClicked(int index);
    void OnSubmitClicked();
    void OnCloseClicked() override;

    std::vector<Ref<Button>> stars;
    Ref<Button> btnSubmit;
    Color colorFaded;

private:
    void LightStars(int count) const;

    Callback OnRateAppPopupClosed;
    std::optional<int> lastStarClicked;
};

View RateOurAppView(NV_RateOurApp& popup);

}  // namespace Norvik
