#include "table/scene/table_scene.h"

#include <optional>

#include "game/game.h"
#include "monetization/ads/ad_slots_view.h"
#include "session/game_session.h"
#include "table/ui_manager.h"

namespace {

/// Holds the engine for as long as the table stands.
class Match final : public Component {
    void OnCreated() override { game.emplace(*GetObject().Get<UIManager>(), session, GameplayType::GT_VsRobot); }
    void OnStart() override { game->dealer.Start(); }
    void OnQuit() override { game->dealer.SaveCurrentState(); }
    void OnDestroyed() override { game.reset(); }

    Norvik::GameSession session;
    std::optional<Game> game;
};

}  // namespace

void BuildTableScene() {
    Spawn(Template(TableView).Add<Match>());
    Norvik::SpawnAdSlots();
}
