#include "app/scenes.h"

#include "platform/scene/scenes.h"
#include "platform/widgets/view.h"

namespace {

void BuildPreloader() {
    Spawn(CanvasView(0, View("Felt").Fill().Gradient(Color::Hex(0x1B7F5F), Color::Hex(0x083A2E))));
}

}  // namespace

void RegisterScenes() {
    Scenes::Register(FirstScene, BuildPreloader);
}
