#include "player/progress/leaderboard_tab.h"

#include "foundation/logging/debug.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "player/playfab/playfab_utils.h"
#include "player/user_data.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/style.h"

namespace Norvik {
namespace {

void ShowError(NV_Localization_Key message) {
    DialogCanvasController::RequestConfirmationPrompt(NV_Localization_Key::NV_Generic_Error_Title, message,
                                                      ConfirmationOption::OK, "ERROR");
}

}  // namespace

void LeaderboardRow::Show(const Backend::PlayerLeaderboardEntry& entry) {
    const bool own = entry.PlayFabId == UserData::playfabPlayerId();
    const std::string& publicName = entry.DisplayName.empty() ? entry.PlayFabId : entry.DisplayName;
    Rank->SetText(entry.Position + 1);
    Name->SetText(own ? UserData::preferences().displayNameV2 : publicName);
    Value->SetText(entry.StatValue);
    Paint(own ? Palette::Red : Palette::Ink, Palette::Paper);
}

void LeaderboardRow::ShowVacant(int rank) {
    Rank->SetText(rank);
    Name->SetText("");
    Value->SetText("");
    Paint(Color::White(), Palette::InkMuted);
}

void LeaderboardRow::Paint(Color text, Color disc) const {
    for (const auto& label : {Rank, Name, Value}) label->SetColor(text);
    rankDisc->SetColor(disc);
}

void LeaderboardTab::OnSheetStart() {
    leaderboardName = NV_ProjectSettings::gameSettings().GetAllLeaderboards().front();
    SetActive(false);
    titleKey = "NV_Leaderboards_Title_" + leaderboardName;
}

void LeaderboardTab::OnActivate() {
    load.Stop();
    ResetLeaderboardItems();
    load = LoadLeaderboard();
}

Task<> LeaderboardTab::LoadLeaderboard() {
    try {
        const auto leaderboard = co_await PlayfabUtils::GetLeaderboard(leaderboardName, false, Places);
        UpdateLeaderboardItems(leaderboard.value());
    } catch (const PlayfabOperationNoInternetReachException& error) {
        ShowError(NV_Localization_Key::NV_Generic_Error_Message_No_Network);
        Debug::LogHandledException(error);
    } catch (const std::exception& error) {
        ShowError(NV_Localization_Key::NV_Generic_Error_Message);
        Debug::LogException(error, ExceptionSource::Unhandled);
    }
}

void LeaderboardTab::UpdateLeaderboardItems(const Backend::GetLeaderboardResult& leaderboard) {
    Debug::Log("Update Top10 LB UI");
    ResetLeaderboardItems();
    const std::size_t taken = std::min(Top10LB.size(), leaderboard.Leaderboard.size());
    for (std::size_t i = 0; i < taken; ++i) Top10LB[i]->Show(leaderboard.Leaderboard[i]);
}

void LeaderboardTab::ResetLeaderboardItems() {
    int rank = 0;
    for (const auto& row : Top10LB) row->ShowVacant(++rank);
}

}  // namespace Norvik
