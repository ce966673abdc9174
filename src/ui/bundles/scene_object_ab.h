#pragma once

#include "platform/widgets/view.h"
#include "ui/bundles/object_ab.h"

namespace Norvik::inline UI {

/// Keeps one child that is built from a themed template. A bundle holds only the template's data; `build` makes the
/// view of it. While the template is not found, the old child stays.
class NV_SceneObjectAB final : public ObjectAB {
public:
    using Builder = std::function<View(const TemplateDescription&)>;

    NV_SceneObjectAB(ABAddress address, Builder build)
        : sceneObjectAddress(std::move(address)), build(std::move(build)) {}

    void LoadAssets() override;

    PathAB sceneObjectAddress;
    Ref<Object> sceneObjectAB;
    Event<Object&> OnSceneObjectCreated;

private:
    // Not before its start, so that what was made with it has had time to listen.
    void OnCreated() override {}
    void OnStart() override { LoadAssets(); }

    Builder build;
};

}  // namespace Norvik::inline UI
