/*
 * Spawns the table with a Match on it, then the ad slots. Match creates the game from the
 * UIManager on the same object, starts the dealer in OnStart, saves its state on quitting and
 * drops the game when the table is destroyed.
 */
#include "table/scene/table_scene.h"

#include <optional>

#include "game/game.h"
#include "monetization/ads/ad_slots_view.h"
#include "session/game_session.h"
#include "session/norvik_adapter.h"
#include "table/ui_manager.h"

using namespace Norvik;

namespace {

/// Holds the engine for as long as the table stands.
class Match final : public Component {
    void OnCreated() override {
        UIManager& table = *GetObject().Get<UIManager>();
        const bool isOnline = NorvikAdapter::instance().launchedGame.gameType == GameStartedType::Online;
        game.emplace(table, session, isOnline ? GameplayType::GT_FakeOnline : GameplayType::GT_VsRobot);
        if (isOnline) table.PrepareOnlineGame();
    }
    void OnStart() override { game->dealer.Start(); }
    void OnQuit() override { game->dealer.SaveCurrentState(); }
    void OnDestroyed() override { game.reset(); }

    // Declared before the game, and so destroyed after it.
    GameSession session;
    std::optional<Game> game;
};

}  // namespace

void BuildTableScene() {
    Spawn(Template(TableView).Add<Match>());
    SpawnAdSlots();
}
