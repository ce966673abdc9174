#pragma once

#include "platform/widgets/view.h"
#include "ui/windows/overlay_tab.h"

namespace Backend {
struct GetLeaderboardResult;
struct PlayerLeaderboardEntry;
}  // namespace Backend

namespace Norvik {

/// One place on the leaderboard.
class LeaderboardRow final : public Component {
public:
    void Show(const Backend::PlayerLeaderboardEntry& entry);
    void ShowVacant(int rank);

    Ref<Text> Rank;
    Ref<Text> Name;
    Ref<Text> Value;
    Ref<Image> rankDisc;

private:
    void Paint(Color text, Color disc) const;
};

/// The top ten of the game's leaderboard, fetched each time the tab comes to the front.
class LeaderboardTab final : public OverlayTab {
public:
    static constexpr int Places = 10;

    void OnSheetStart() override;
    void OnActivate() override;
    void OnDeactivate() override { load.Stop(); }

    /// The top row first.
    std::vector<Ref<LeaderboardRow>> Top10LB;

private:
    Task<> LoadLeaderboard();
    void UpdateLeaderboardItems(const Backend::GetLeaderboardResult& leaderboard);
    void ResetLeaderboardItems();

    std::string leaderboardName;
    Task<> load;
};

View LeaderboardTabView(LeaderboardTab& tab);

}  // namespace Norvik
