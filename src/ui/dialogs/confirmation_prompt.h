#pragma once

#include <optional>

#include "ui/bundles/ab_address.h"
#include "ui/dialogs/confirmation_button.h"
#include "ui/windows/dialog_window_base.h"

namespace Norvik::inline UI {

class ImageAB;

/// The older question dialog. Unlike `NV_ConfirmationPopup` it takes keys, stacks its buttons, and answers before it
/// hides.
class ConfirmationPrompt final : public DialogWindowBase {
public:
    using Callback = std::function<void(ConfirmationOption)>;

    void Prompt(const std::string& titleKey, const std::string& textKey, const std::optional<ABAddress>& image,
                ConfirmationOption options, Callback callback, bool destroyWhenClosed = true);

    void OnBlockerClicked() override { Answer(ConfirmationOption::Cancel); }
    void OnCloseClicked() override;

    Ref<Object> buttonsParent;
    Ref<ImageAB> img;
    Ref<LocalizedText> txt;

private:
    void Setup() override {}
    void OnBeforeDestroy() override { DestroyButtons(); }

    void Answer(ConfirmationOption option);
    /// Calls back, unless the present question has had its answer.
    bool Report(ConfirmationOption option);
    void DestroyButtons();

    Callback confirmationResult;
    bool answered = false;
};

View ConfirmationPromptView(ConfirmationPrompt& prompt);

}  // namespace Norvik::inline UI
