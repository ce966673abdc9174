#include "app/scenes.h"

#include "app/scenes/start_scenes.h"
#include "engagement/consent/consent_screens.h"
#include "foundation/states/game_scene.h"
#include "platform/core/enum_names.h"
#include "platform/scene/scenes.h"
#include "session/home/main_menu_controller.h"
#include "table/scene/table_scene.h"

using namespace Norvik;

void RegisterScenes() {
    Scenes::Register(NameOf(GameScene::Preloader), BuildPreloaderScene);
    Scenes::Register(NameOf(GameScene::GDPR), [] { Spawn(Template(GDPRScreenView)); });
    Scenes::Register(NameOf(GameScene::LoadingScreen), BuildLoadingScreenScene);
    Scenes::Register(NameOf(GameScene::Home), BuildHomeScene);
    Scenes::Register(NameOf(GameScene::GamePlay), BuildTableScene);
}
