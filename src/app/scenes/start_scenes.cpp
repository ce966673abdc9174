#include "app/scenes/start_scenes.h"

#include "app/scenes/splash_view.h"
#include "devtools/debug_canvas.h"
#include "foundation/audio/audio_controllers.h"
#include "foundation/online/online_manager.h"
#include "foundation/services/norvik_initializer.h"
#include "foundation/states/state_manager.h"
#include "foundation/utilities/android_performance_tuner.h"
#include "session/norvik_adapter.h"
#include "table/endings/animation_controller.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/loading/fullscreen_loading.h"
#include "ui/loading/loading_overlay.h"

using namespace Norvik;

void BuildPreloaderScene() {
    NorvikInitializer::instance();  // loads the player's records, which the objects below read as they come to life
    StateManager::instance();
    NorvikAdapter::instance();
    NV_OnlineManager::instance();
    SpawnAudioControllers();
    Spawn(View("PerformanceTuner").Add<NV_AndroidPerformanceTuner>()).KeepAcrossScenes();
    Spawn(Template(AnimationControllerView));

    Spawn(SplashView());
    Spawn(Template(DialogCanvasView));
    Spawn(Template(LoadingOverlayView));
    Spawn(Template(FullscreenLoadingView));
    Spawn(Template(DebugCanvasView));
}

void BuildLoadingScreenScene() {
    Spawn(SplashView());
}
