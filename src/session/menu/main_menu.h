#pragma once

#include <functional>
#include <vector>

#include "platform/widgets/view.h"
#include "session/home/home_entries.h"
#include "ui/bundles/image_ab.h"
#include "ui/localization/localized_text.h"
#include "ui/windows/abstract_showable.h"

namespace Norvik {

struct NV_MainMenuItem final : Component {
    Ref<LocalizedText> txt;
    Ref<ImageAB> icon;
    Ref<Button> btn;
};

/// The side menu. A tap on an item hides the menu, then runs the item's action.
class NV_MainMenu final : public NV_AbstractShowable {
public:
    using Action = std::function<void()>;

    void Reset();
    NV_MainMenu& AddMenuItem(NV_MainMenu_MenuButton_Type type, Action action);
    /// The title gives the item its text, its icon and its name: "Menu" and the title.
    NV_MainMenu& AddMenuItem(const std::string& title, Action action);
    NV_MainMenu& AddMenuItem(const std::string& textKey, ABAddress address, Action action);
    NV_MainMenu& AddSeparator();

    /// `position` is 1 at the list's top and 0 at its bottom.
    void OnScrollValueChanged(float position) const;
    void OnBlockerClicked();

    Ref<Object> itemsParent;
    std::vector<Ref<NV_MainMenuItem>> items;
    Ref<Object> shadowTop;
    Ref<Object> shadowBottom;
    Ref<Text> txtMenuTitle;
    Ref<Image> tint;

private:
    void Setup() override;
    void OnBeforeShow() override;
    void OnShown() override;
    void OnBeforeHide() override;
    void OnHidden() override;

    /// While the menu moves, the blocker lies over it.
    void BeginTransition(float tintAlpha, float seconds);

    Tween tintFade;
};

View MainMenuView(NV_MainMenu& menu, Ref<ImageAB>& logo);
View MainMenuItemView(NV_MainMenuItem& item);
View MainMenuSeparatorView();

}  // namespace Norvik
