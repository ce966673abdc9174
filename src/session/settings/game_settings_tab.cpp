#include "session/settings/game_settings_tab.h"

#include "foundation/logging/debug.h"
#include "session/settings/bottom_sheet_game_options.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {

void GameSettingsTab::OnSheetStart() {
    gameSettingsTemplate = DialogCanvasController::instance().gameSettingsPromptTemplate;
}

void GameSettingsTab::OnShow() {
    if (!gameSettingsTemplate) {
        return Debug::LogWarning(
            "The game-settings template must be supplied to the dialog canvas of the loading scene", this);
    }
    if (!gameSettingsInstance) gameSettingsInstance = Spawn(GetObject(), gameSettingsTemplate);
}

void GameSettingsTab::OnHidden() {
    if (const auto sheet = std::exchange(gameSettingsInstance, nullptr)) sheet->GetObject().Destroy();
}

View GameSettingsTabView(GameSettingsTab& tab) {
    tab.titleKey = "NV_MainMenu_GameSettings";
    return Group();
}

}  // namespace Norvik
