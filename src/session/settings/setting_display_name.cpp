#include "session/settings/setting_display_name.h"

#include "player/playfab/playfab_exceptions.h"
#include "player/playfab/playfab_syncer.h"
#include "player/user_data.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

using enum ConfirmationOption;

bool IsNameTaken(const std::exception& error) {
    const auto* refusal = dynamic_cast<const PlayfabOperationErrorException*>(&error);
    return refusal && refusal->playfabError.error == Backend::PlayFabErrorCode::NameNotAvailable;
}

Task<ConfirmationOption> AskAboutTakenName() {
    const std::string text = "Name already taken";
    const TaskSource<ConfirmationOption> answer;
    DialogCanvasController::RequestConfirmationPrompt(text, text, Retry | Cancel, "")
        .SetCallback([answer](ConfirmationOption option) { answer.SetResult(option); });
    return answer.GetTask();
}

void ReportFailure() {
    const std::string title = "Something went wrong";
    const std::string message = "Opps, we couldn't update your display name, maybe try again later.";
    DialogCanvasController::RequestConfirmationPrompt(title, message, OK, "ERROR");
}

}  // namespace

void SettingDisplayName::Init() {
    inputField->SetText(UserData::preferences().displayNameV2);
    inputField->onChanged.Replace(*this, &SettingDisplayName::CheckIfModified);
    CheckIfModified();
}

Task<bool> SettingDisplayName::Save() {
    if (!modified()) co_return true;
    try {
        co_await PlayfabSyncer::UpdateUserDisplayName(inputField->GetText(), false);
        CheckIfModified();
        co_return true;
    } catch (const std::exception& error) {
        if (!IsNameTaken(error)) {
            ReportFailure();
            co_return true;
        }
    }
    co_return co_await AskAboutTakenName() != Retry;
}

void SettingDisplayName::CheckIfModified() {
    const std::string& name = inputField->GetText();
    SetModified(!name.empty() && name != UserData::preferences().displayNameV2);
}

}  // namespace Norvik
