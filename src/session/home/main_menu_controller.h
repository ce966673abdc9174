#pragma once

#include <vector>

#include "platform/widgets/controls/scroll_view.h"
#include "session/home/menu_buttons.h"

namespace Norvik {

/// How a number of mode buttons share the scroll area with the logo.
struct HomeSpacing {
    static constexpr float Least = 22;

    static HomeSpacing For(float areaHeight, int buttonCount);

    float logoHeight = 0;
    float gap = 0;
    /// Above and below the buttons.
    float padding = 0;
    bool fits = true;
};

/// The home screen: builds its buttons from the facade's entry list, spaces them, and routes their clicks.
class MainMenuController final : public Component {
public:
    static void OnButtonClicked(NV_MenuButton& button);

    Ref<ImageAB> imgBackground;
    Ref<ImageAB> imgGameLogo;
    Ref<ScrollView> scrollView;
    Ref<AlphaGroup> contentParent;
    Ref<LayoutElement> logoRootObject;
    Ref<LinearLayout> buttonsParentV2;
    Ref<LayoutElement> secondaryButtonsRootObject;
    Ref<Object> secondaryButtonsParentV2;
    std::vector<Ref<NV_MenuButton>> buttonsList;

private:
    void OnCreated() override;
    void OnStart() override;

    void CreateButtons();
    Ref<NV_MenuButton> CreateButton(const NV_MenuButtonEntry& entry) const;
    /// Empty for a continue entry that has no place in this game.
    Ref<NV_MenuButton> CreateGameButton(const NV_MenuButtonEntry& entry) const;
    Ref<NV_MenuButton> CreatePromoButton(NV_MainMenu_PromoButton_Type type) const;
    Ref<NV_MenuButton> CreateLinkButton(NV_MainMenu_MenuButton_Type type) const;

    Task<> FitSpacing();
    Task<> FadeIn();
};

View HomeView(MainMenuController& home);

/// Builds the scene "Home".
void BuildHomeScene();

}  // namespace Norvik
