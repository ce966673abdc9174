/*
 * Declares the home screen's buttons and the views that build them. A view binds the widget refs
 * of a button, and the public `Init` of its class then fills them through the protected `Init` of
 * the base.
 */
#pragma once

#include <functional>

#include "platform/widgets/view.h"
#include "session/home/home_entries.h"
#include "ui/bundles/image_ab.h"
#include "ui/localization/localized_button.h"

namespace Norvik {

/// A button of the home screen, which styles itself from a `ButtonAppearance`.
class NV_MenuButton : public Component {
public:
    using ClickAction = std::function<void(NV_MenuButton&)>;

    Ref<LocalizedButton> btn;
    /// The sprite of the button's face.
    Ref<ImageAB> face;
    // Shows the appearance's overlay image, and stays hidden when that address is empty.
    Ref<ImageAB> secondaryImg;

protected:
    // Protected, so that outside code goes through a derived `Init`, which also records the entry
    // or type.
    void Init(const ButtonAppearance& appearance, const std::string& textKey, ClickAction onClick,
              const std::string& optionalParameters = {});
};

/// Starts a game mode. An online mode's button is locked while there is no connection.
class NV_GameMenuButton final : public NV_MenuButton {
public:
    // A `gemCost` of 0 or less makes the mode free and hides the price.
    void Init(const MainMenuGameButton& entry, ClickAction onClick, const std::string& optionalParameters, int gemCost);

    // Not owned; null until `Init` runs.
    const MainMenuGameButton* mainMenuButtonRef = nullptr;
    Ref<Graphic> lockImage;
    Ref<Object> GemPriceObject;
    Ref<Text> GemPriceText;

private:
    void FollowConnection();
    void SetConnected(bool connected) const;
};

class NV_PromoButton final : public NV_MenuButton {
public:
    void Init(NV_MainMenu_PromoButton_Type type, const ButtonAppearance& appearance, const std::string& textKey,
              ClickAction onClick);

    NV_MainMenu_PromoButton_Type buttonPromoType{};
};

class NV_MenuLinkButton final : public NV_MenuButton {
public:
    void Init(NV_MainMenu_MenuButton_Type type, const ButtonAppearance& appearance, const std::string& textKey,
              ClickAction onClick);

    NV_MainMenu_MenuButton_Type buttonLinkType{};
};

// The tiles for promotions and links don't use this height; they have a side length of their own.
inline constexpr float ModeButtonHeight = 64;

View GameMenuButtonView(NV_GameMenuButton& button, const MainMenuGameButton& entry);
View PromoButtonView(NV_PromoButton& button, NV_MainMenu_PromoButton_Type type);
View MenuLinkButtonView(NV_MenuLinkButton& button, NV_MainMenu_MenuButton_Type type);

}  // namespace Norvik
