/*
 * Fills the side menu and runs the steps around its opening and closing. The `AddMenuItem`
 * overloads lead to the one that takes an address, which spawns the item and connects its tap, and
 * they return the menu so that calls can be chained.
 */
#include "session/menu/main_menu.h"

#include "foundation/settings/game_settings.h"
#include "platform/widgets/controls/scroll_view.h"

namespace Norvik {

void NV_MainMenu::Reset() {
    // Separators are children too but are not in `items`, so the children are what must be walked.
    for (const Ref<Object>& child : itemsParent->Children()) child->DestroyNow();
    items.clear();
}

NV_MainMenu& NV_MainMenu::AddMenuItem(NV_MainMenu_MenuButton_Type type, Action action) {
    return AddMenuItem(NameOf(type), std::move(action));
}

NV_MainMenu& NV_MainMenu::AddMenuItem(const std::string& title, Action action) {
    // The title "Rules" gives the text key "NV_MainMenu_Rules" and the sprite "icons-rules".
    AddMenuItem("NV_MainMenu_" + title, {"norvik", "icons-" + ToLower(title)}, std::move(action));
    items.back()->GetObject().SetName("Menu" + title);
    return *this;
}

NV_MainMenu& NV_MainMenu::AddMenuItem(const std::string& textKey, ABAddress address, Action action) {
    const Ref<NV_MainMenuItem> item = items.emplace_back(Spawn(itemsParent, MainMenuItemView));
    item->txt->Set(textKey);
    item->icon->Set(std::move(address));
    item->btn->onClick.Add(*this, [this, action = std::move(action)] {
        Hide();
        action();
    });
    return *this;
}

NV_MainMenu& NV_MainMenu::AddSeparator() {
    Spawn(itemsParent, MainMenuSeparatorView());
    return *this;
}

void NV_MainMenu::OnScrollValueChanged(float position) const {
    // At the top only the lower shadow shows, at the bottom only the upper one, and at 0.5 both.
    shadowTop->SetActive(position < 1);
    shadowBottom->SetActive(position > 0);
}

void NV_MainMenu::OnBlockerClicked() {
    if (!animatingShowing()) Hide();
}

void NV_MainMenu::Setup() {
    txtMenuTitle->SetText(ToUpper(NV_GameSettings::gameName()));
    blocker->SetActive(IsOpen());
    blocker->GetObject().Get<TapTarget>()->onTap.Add(*this, &NV_MainMenu::OnBlockerClicked);
    itemsParent->GetInParents<ScrollView>()->onScrolled.Add(*this, &NV_MainMenu::OnScrollValueChanged);
}

void NV_MainMenu::OnBeforeShow() {
    tint->SetActive(true);
    // The tint starts clear so that the fade does not begin from an earlier alpha.
    tint->SetAlpha(0);
    BeginTransition(0.8F, showAnimationDuration);
}

void NV_MainMenu::OnShown() {
    // Moved behind its siblings, the blocker lets taps reach the panel but still catches those
    // beside it.
    blocker->GetObject().SetSiblingIndex(0);
    const Ref<ScrollView> list = itemsParent->GetInParents<ScrollView>();
    if (list->Range() > 0) OnScrollValueChanged(list->NormalizedPosition());
}

void NV_MainMenu::OnBeforeHide() {
    BeginTransition(0, hideAnimationDuration);
}

void NV_MainMenu::OnHidden() {
    tint->SetActive(false);
    blocker->SetActive(false);
}

void NV_MainMenu::BeginTransition(float tintAlpha, float seconds) {
    blocker->SetActive(true);
    blocker->GetObject().BringToFront();
    // A menu closed while still opening would otherwise have two fades driving one tint.
    tintFade.Cancel();
    tintFade = Tween::Alpha(tint, tintAlpha, seconds).Eased(Ease::OutQuint);
}

}  // namespace Norvik
