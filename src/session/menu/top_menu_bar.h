#pragma once

#include <functional>

#include "foundation/services/singleton_component.h"
#include "platform/widgets/button.h"
#include "platform/widgets/view.h"

namespace Norvik {

class NV_MainMenu;
class SafeAreaFill;
enum class GameScene;

inline namespace Stores {
class GemsDisplay;
}
inline namespace UI {
class ImageAB;
}

/// The bar at the top of every main scene: the side menu's button, the logo and the gem balance. One bar on the dialog
/// canvas serves all scenes, and fills the side menu anew for each.
class TopMenuBar final : public SoftSingletonComponent<TopMenuBar> {
public:
    void OnSceneChangeRequest(GameScene scene);
    void OnSceneChanged(GameScene scene);

    /// What the side menu's Home item does until the next scene change.
    void SetHomeButtonListener(std::function<void()> action) { OnHomeClickedListener = std::move(action); }
    void ShowMenu() const;

    float GetHeightInPoints() const;
    float GetHeightInPixels() const;

    static void OnRestorePurchasesClicked();
    static void OnTermsAndConditionsClicked();
    static void OnAchievementsClicked();

    Ref<GemsDisplay> gemsDisplay;
    /// The bar itself, without its filler and its menu.
    Ref<Object> parent;
    Ref<Button> btnLeft;
    Ref<SafeAreaFill> safeAreaFill;
    Ref<ImageAB> appLogoIcon;
    Ref<NV_MainMenu> mainMenu;

private:
    void OnStart() override;
    void SetupMenuButton();
    void Present(bool shown, bool withControls);
    void CreateMainMenuItems();
    void OnHomeClicked();

    std::function<void()> OnHomeClickedListener;
};

/// The bar with its side menu. It fills the dialog canvas, below the dialogs.
View TopMenuBarView(Ref<TopMenuBar>& bar);

}  // namespace Norvik
