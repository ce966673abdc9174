#include "ui/dialogs/confirmation_button.h"

#include "platform/core/enum_names.h"
#include "ui/views/buttons.h"

namespace Norvik::inline UI {

void ConfirmationButton::Init(ConfirmationOption option, std::function<void(ConfirmationOption)> callback) {
    confOption = option;
    GetObject().SetName("btn" + NameOf(option));
    localizedText->Set("NV_Generic_Button_" + NameOf(option));
    btn->onClick.Replace(*this, [option, callback = std::move(callback)] { callback(option); });
}

void ConfirmationButton::Init(const std::string& text, std::function<void(const std::string&)> callback) {
    GetObject().SetName("btn" + text);
    localizedText->Set("NV_Dynamic_Button_" + text);
    btn->onClick.Replace(*this, [text, callback = std::move(callback)] { callback(text); });
}

void ConfirmationButton::SetStyle(ButtonStyle style) const {
    GetObject().Get<ButtonLook>()->SetStyle(style);
}

View ConfirmationButtonView(ConfirmationButton& button) {
    return SecondaryButton({}, {}).Flex().Bind(button.btn).With<LocalizedButton>([&](LocalizedButton& localized) {
        button.localizedText = localized.txt;
    });
}

}  // namespace Norvik::inline UI
