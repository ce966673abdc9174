#include "ui/dialogs/confirmation_popup.h"

#include "foundation/logging/debug.h"
#include "platform/core/enum_names.h"
#include "ui/views/views.h"

namespace Norvik::inline UI {

NV_ConfirmationPopup& NV_ConfirmationPopup::Prompt(const std::string& title, const std::string& message,
                                                   ConfirmationOption options) {
    Debug::Log("Dialog for " + title);
    Refresh(title, message, options);
    Show();
    return *this;
}

NV_ConfirmationPopup& NV_ConfirmationPopup::Refresh(const std::string& title, const std::string& message,
                                                    ConfirmationOption options) {
    Reset();
    CreateButtons(options);
    return SetTitle(title).SetMessage(message);
}

void NV_ConfirmationPopup::Reset() {
    destroyOnClose = true;
    showTransitionAnimation = hideTransitionAnimation = TransitionAnimation::Fade;
    confirmationResult = nullptr;
    answered = false;
    SetSmallPopup();
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetCallback(std::function<void(ConfirmationOption)> callback) {
    confirmationResult = std::move(callback);
    return *this;
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetTitle(const std::string& text) {
    txtTitle->ForceText(text);
    return *this;
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetMessage(const std::string& text) {
    txt->ForceText(text);
    return *this;
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetSmallPopup() {
    SetPanelHeight(height / 2);
    return SetImage(std::nullopt);
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetImage(const ABAddress& address, bool stretchToFill,
                                                     bool setImageAsHeader, bool fadePreviousImage) {
    if (setImageAsHeader) PlaceTitleBelowImage();
    SetPanelHeight(height);
    ChangeImage(fadePreviousImage, [=, this] { PlaceImage(address, stretchToFill); });
    return *this;
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetImage(std::nullopt_t, bool, bool, bool fadePreviousImage) {
    ChangeImage(fadePreviousImage, [this] { ShowImage(false); });
    return *this;
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetHighlightedOption(ConfirmationOption option) {
    for (const auto& button : confButtons) button->highlighted = button->confOption == option;
    return *this;
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetHighlightWithColor() {
    return StyleButtons(ButtonStyle::Positive);
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetHighlightWithPlainButton() {
    return StyleButtons(ButtonStyle::Primary);
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetCloseButton(bool visible) {
    showCloseButton = visible;
    return *this;
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetCloseOnBlockerClic(bool active) {
    SetCloseOnBlockerClick(active);
    return *this;
}

NV_ConfirmationPopup& NV_ConfirmationPopup::SetAutoCloseWithCallback(float delay) {
    SetAutoClose(delay);
    return *this;
}

void NV_ConfirmationPopup::CreateButtons(ConfirmationOption options) {
    const auto answers = AnswersOf(options);
    CreateButtons(std::vector<Entry>(answers.begin(), answers.end()));
}

void NV_ConfirmationPopup::CreateButtons(const std::vector<Entry>& entries) {
    for (const auto& old : std::exchange(confButtons, {})) old->GetObject().DestroyNow();
    buttons.clear();

    for (const Entry& entry : entries) {
        ConfirmationButton& button =
            *confButtons.emplace_back(Spawn(buttonsParent->GetObject(), ConfirmationButtonView));
        buttons.push_back(button.btn);
        if (const auto* option = std::get_if<ConfirmationOption>(&entry)) {
            button.Init(*option, [this](ConfirmationOption answer) { ConfirmationResultLocal(answer); });
        } else {
            button.Init(std::get<std::string>(entry),
                        [this](const std::string& answer) { ConfirmationDynamicResultLocal(answer); });
        }
    }
    if (!confButtons.empty()) confButtons.front()->SetStyle(ButtonStyle::Primary);
    UpdateButtonRow();
}

// Each answer goes to a copy of its callback, which may well ask anew and so replace the original.

void NV_ConfirmationPopup::OnCloseClicked() {
    if (!TakeAnswer()) return;
    Debug::Log("User closed prompt");
    const auto callback = confirmationResult;
    NV_ModalWindowPopup::OnCloseClicked();
    if (callback) callback(ConfirmationOption::Cancel);
}

void NV_ConfirmationPopup::ConfirmationResultLocal(ConfirmationOption option) {
    if (!TakeAnswer()) return;
    Debug::Log("User Pressed" + NameOf(option));
    const auto callback = confirmationResult;
    Hide();
    if (callback) callback(option);
}

void NV_ConfirmationPopup::ConfirmationDynamicResultLocal(const std::string& text) {
    if (!TakeAnswer()) return;
    Debug::Log("User Pressed" + text);
    const auto callback = confirmationDynamicResult;
    Hide();
    if (callback) callback(text);
}

bool NV_ConfirmationPopup::TakeAnswer() {
    return IsOpen() && !std::exchange(answered, true);
}

NV_ConfirmationPopup& NV_ConfirmationPopup::StyleButtons(ButtonStyle highlight) {
    for (const auto& button : confButtons) button->SetStyle(button->highlighted ? highlight : ButtonStyle::Secondary);
    return *this;
}

void NV_ConfirmationPopup::SetPanelHeight(float least) const {
    panel->GetOrAdd<LayoutElement>().SetMinHeight(least);
}

void NV_ConfirmationPopup::PlaceImage(const ABAddress& address, bool stretchToFill) const {
    ShowImage(true);
    img->GetObject().GetOrAdd<LayoutElement>().SetAlignment(stretchToFill ? Align::Stretch : Align::Center);
    img->Set(address);
}

void NV_ConfirmationPopup::ChangeImage(bool fade, std::function<void()> change) {
    constexpr float FadeSeconds = 0.2F;
    const Ref<Image> image = img->imgReference();
    imageFade.Cancel();
    if (!fade || !image->GetObject().IsActive()) {
        image->SetAlpha(1);
        return change();
    }
    imageFade = Tween::Alpha(image, 0, FadeSeconds).OnComplete(Guarded([=, this] {
        change();
        imageFade = Tween::Alpha(image, 1, FadeSeconds);
    }));
}

View ConfirmationPopupView(NV_ConfirmationPopup& popup) {
    return Popup(popup,
                 {.screen = ScreenType::CONFIRMATION,
                  .closeButton = false,
                  .titleAbovePicture = true,
                  .width = Frame::QuestionWidth},
                 Message().Bind(popup.txt));
}

}  // namespace Norvik::inline UI
