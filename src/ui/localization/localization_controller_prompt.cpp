/*
 * Offers the device's language when it differs from the selected one and has at least one listed
 * file, so the file list must be loaded first. An unknown device language counts as English here.
 */
#include "platform/host/device.h"
#include "player/user_data.h"
#include "ui/dialogs/confirmation_popup.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/localization/localization_controller.h"

namespace Norvik::inline UI {

void NV_LocalizationController::TryPromptToAddUsersLanguage() {
    const std::string code = SystemLanguageISO();
    if (selectedLanguageIsoCode() == code) return;
    if (std::ranges::count(languageFiles(), code, &LocalFileLanguage::isoCode) == 0) return;

    DialogCanvasController::RequestConfirmationPrompt(
        GetString("New_language_Prompt_Title"),
        GetString("New_language_Prompt_Message", EnglishName(Device::Language())),
        ConfirmationOption::Accept | ConfirmationOption::Cancel, "NEW_LANGUAGE")
        .SetCallback([code](ConfirmationOption answer) {
            // Accepting stores the choice in the user data; ApplyLanguage is not called here. The
            // code is captured by value, as the answer may come after this method has returned.
            if (answer == ConfirmationOption::Accept) UserData::userLocalization().SetSelectedLanguageIsoCode(code);
        });
}

}  // namespace Norvik::inline UI
