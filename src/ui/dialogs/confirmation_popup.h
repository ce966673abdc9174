#pragma once

#include <variant>

#include "ui/dialogs/confirmation_button.h"
#include "ui/windows/modal_window_popup.h"

namespace Norvik::inline UI {

struct ABAddress;

/// The question dialog, made by `DialogCanvasController::RequestConfirmationPrompt`. It answers once for each
/// `Prompt` or `Refresh`, after its hide has started; the close button, the backdrop and the timer answer Cancel.
class NV_ConfirmationPopup final : public NV_ModalWindowPopup {
public:
    /// An option, or a text that is labelled by the key "NV_Dynamic_Button_" and itself.
    using Entry = std::variant<ConfirmationOption, std::string>;

    /// The texts are shown as they are.
    NV_ConfirmationPopup& Prompt(const std::string& title, const std::string& message, ConfirmationOption options);
    /// Asks anew in the same popup. The image and the callback are forgotten.
    NV_ConfirmationPopup& Refresh(const std::string& title, const std::string& message, ConfirmationOption options);
    void Reset();

    NV_ConfirmationPopup& SetCallback(std::function<void(ConfirmationOption)> callback);
    NV_ConfirmationPopup& SetTitle(const std::string& text);
    NV_ConfirmationPopup& SetMessage(const std::string& text);
    NV_ConfirmationPopup& SetSmallPopup();
    NV_ConfirmationPopup& SetImage(const ABAddress& address, bool stretchToFill = false, bool setImageAsHeader = true,
                                   bool fadePreviousImage = false);
    /// Takes the image away.
    NV_ConfirmationPopup& SetImage(std::nullopt_t, bool stretchToFill = true, bool setImageAsHeader = true,
                                   bool fadePreviousImage = false);
    /// Marks a button for the two styles below. Without them, the first button is the filled one.
    NV_ConfirmationPopup& SetHighlightedOption(ConfirmationOption option);
    NV_ConfirmationPopup& SetHighlightWithColor();
    NV_ConfirmationPopup& SetHighlightWithPlainButton();
    /// Takes effect at the next `UpdateView`, which a new popup runs by itself.
    NV_ConfirmationPopup& SetCloseButton(bool visible);
    NV_ConfirmationPopup& SetCloseOnBlockerClic(bool active);
    NV_ConfirmationPopup& SetAutoCloseWithCallback(float delay);

    void CreateButtons(ConfirmationOption options);
    void CreateButtons(const std::vector<Entry>& entries);

    void OnBlockerClicked() override { ConfirmationResultLocal(ConfirmationOption::Cancel); }
    void OnCloseClicked() override;

    /// Receives the answer of a text button.
    std::function<void(const std::string&)> confirmationDynamicResult;

    Ref<LocalizedText> txt;
    /// With an image, and half of it without. A long message makes the panel higher.
    float height = 400;

private:
    /// True for the first answer to the present question.
    bool TakeAnswer();
    void ConfirmationResultLocal(ConfirmationOption option);
    void ConfirmationDynamicResultLocal(const std::string& text);
    NV_ConfirmationPopup& StyleButtons(ButtonStyle highlight);
    void SetPanelHeight(float least) const;
    void PlaceImage(const ABAddress& address, bool stretchToFill) const;
    /// Fades a showing image out first if asked to, and the new one in.
    void ChangeImage(bool fade, std::function<void()> change);

    std::function<void(ConfirmationOption)> confirmationResult;
    std::vector<Ref<ConfirmationButton>> confButtons;
    Tween imageFade;
    bool answered = false;
};

View ConfirmationPopupView(NV_ConfirmationPopup& popup);

}  // namespace Norvik::inline UI
