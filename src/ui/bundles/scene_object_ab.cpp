#include "ui/bundles/scene_object_ab.h"

#include "foundation/logging/debug.h"

namespace Norvik::inline UI {

void NV_SceneObjectAB::LoadAssets() {
    const auto description = sceneObjectAddress.Load<TemplateDescription>(*this);
    if (!description)
        return Debug::LogError("There is no template " + sceneObjectAddress.Address().spriteABAlias, this);

    View view = build(*description);
    if (sceneObjectAB) sceneObjectAB->DestroyNow();
    sceneObjectAB = Spawn(GetObject(), std::move(view));
    OnSceneObjectCreated.Raise(*sceneObjectAB);
}

}  // namespace Norvik::inline UI
