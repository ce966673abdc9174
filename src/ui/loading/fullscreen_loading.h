#pragma once

#include "foundation/services/singleton_component.h"
#include "ui/loading/loading_indicator.h"

namespace Norvik {

enum class GameScene;

inline namespace UI {

/// A loading indicator over the whole screen, from its creation and around every scene change.
class NV_FullscreenLoading final : public SingletonComponent<NV_FullscreenLoading> {
public:
    void Show();
    void Hide();
    /// It keeps its place on the screen.
    void SetParent(Object& parent, bool destroyParent);

    Ref<NV_LoadingIndicator> loadingIndicator;
    bool doNotDestroyParent = false;
    /// Once the loading screen has been left, it is never shown again.
    bool disableAfterLoading = true;

private:
    void OnRegistered() override;
    void OnSceneChanged(GameScene previous, GameScene next);

    Scope sceneListeners;
    bool isShown = false;
};

/// A root of its own: `Spawn(Template(FullscreenLoadingView))`.
View FullscreenLoadingView(NV_FullscreenLoading& loading);

}  // namespace UI
}  // namespace Norvik
