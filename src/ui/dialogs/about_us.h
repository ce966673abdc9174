#pragma once

#include "platform/widgets/view.h"
#include "ui/windows/modal_window_popup.h"

namespace Norvik::inline UI {

class LocalizedButton;

/// Who made the app, with the legal links and the way to withdraw consent.
class NV_AboutUs final : public NV_ModalWindowPopup {
public:
    /// Asks first. The popup closes on any answer.
    void WithdrawConsent();

    Ref<LocalizedText> txt;
    Ref<LocalizedButton> withdrawConsentButton;

private:
    void OnBeforeShow() override;
};

View AboutUsView(NV_AboutUs& about);

}  // namespace Norvik::inline UI
