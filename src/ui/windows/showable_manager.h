#pragma once

#include <map>
#include <vector>

#include "foundation/services/singleton_component.h"
#include "ui/windows/abstract_showable.h"

namespace Norvik {

enum class GameScene;

inline namespace UI {

/// The stack of shown windows, ordered by their layers. It tells them when to place their ads, reports the screen
/// views, and at the table keeps the banner away while any window is shown.
class NV_ShowableManager final : public SingletonComponent<NV_ShowableManager> {
public:
    /// With the number of windows, at the table and in the advanced tutorial.
    static inline Static<Event<int>> OnGameplayWindowCountChangedAction;

    void PushWindow(NV_AbstractShowable& window);
    void PopWindow(NV_AbstractShowable& window);

    /// From the bottom to the top.
    std::vector<Ref<NV_AbstractShowable>> activeWindowsFlatten() const;
    int activeWindowCount() const { return static_cast<int>(activeWindowsFlatten().size()); }
    Ref<NV_AbstractShowable> TopWindow() const;

    /// Reports the top window, or the scene if there is none.
    void RegisterScreenView() const;

private:
    void OnEnabled() override;
    void OnDisabled() override { listening.Reset(); }

    void OnSceneChangeRequest(GameScene scene);
    void OnWindowCountChanged() const;
    void OnGameplayWindowCountChanged() const;
    void OnAdvancedTutorialWindwCountChanged() const { AnnounceCount(); }
    void AnnounceCount() const;

    std::map<int, std::vector<Ref<NV_AbstractShowable>>> activeWindowsByLayer;
    /// Those that a scene change took off the stack before they were popped, and whose pops are therefore expected.
    std::vector<Ref<NV_AbstractShowable>> leftBehind;
    std::optional<GameScene> requestedScene;  // nothing is reported before there is one
    Scope listening;
};

}  // namespace UI
}  // namespace Norvik
