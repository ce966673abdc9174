#include "ui/dialogs/confirmation_prompt.h"

#include "foundation/logging/debug.h"
#include "ui/views/views.h"

namespace Norvik::inline UI {

void ConfirmationPrompt::Prompt(const std::string& titleKey, const std::string& textKey,
                                const std::optional<ABAddress>& image, ConfirmationOption options, Callback callback,
                                bool destroyWhenClosed) {
    Debug::Log("Dialog for " + titleKey);
    txtTitle->Set(titleKey);
    txt->Set(textKey);
    const bool hasImage = image && AssetBundleManager::Exists(*image);
    img->SetActive(hasImage);
    if (hasImage) img->Set(*image);

    DestroyButtons();
    for (const ConfirmationOption option : AnswersOf(options)) {
        Spawn(buttonsParent, ConfirmationButtonView)->Init(option, std::bind_front(&ConfirmationPrompt::Answer, this));
    }
    confirmationResult = std::move(callback);
    answered = false;
    destroyOnClose = destroyWhenClosed;
    Show();
}

void ConfirmationPrompt::OnCloseClicked() {
    if (IsOpen() && !answered) Debug::Log("User closed prompt");
    if (Report(ConfirmationOption::Cancel)) DialogWindowBase::OnCloseClicked();
}

void ConfirmationPrompt::Answer(ConfirmationOption option) {
    if (Report(option)) Hide();
}

bool ConfirmationPrompt::Report(ConfirmationOption option) {
    if (!IsOpen() || std::exchange(answered, true)) return false;
    if (const Callback callback = confirmationResult) RunIsolated([&] { callback(option); });
    return true;
}

void ConfirmationPrompt::DestroyButtons() {
    for (const auto& button : buttonsParent->Children()) button->DestroyNow();
}

View ConfirmationPromptView(ConfirmationPrompt& prompt) {
    View panel =
        Column({.padding = Space::XL, .gap = Space::M, .width = Frame::QuestionWidth},
               Column({.padding = {0, Space::Gutter}}, Localized(Type::PopupTitle).Name("Title").Bind(prompt.txtTitle)),
               Art().Bind(prompt.img), Message().Bind(prompt.txt),
               Column({.padding = {Space::M, 0, 0, 0}, .gap = Space::S}).Bind(prompt.buttonsParent),
               IconButton("Close", "close").At(Anchor::TopRight, {-Space::XS, -Space::XS}).Bind(prompt.btnClose));
    return WindowFrame(prompt, ScreenType::CONFIRMATION,
                       panel.Name("Panel").Background(Palette::Paper, Radius::Sheet).Shadow(Elevation::Window).Solid());
}

}  // namespace Norvik::inline UI
