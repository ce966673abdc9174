/*
 * Fills in home screen buttons whose widgets a view has already bound. The derived `Init` methods
 * record what the button stands for, then hand over to `NV_MenuButton::Init`, which sets the face,
 * the text, the click handler and the optional second picture. A game button also puts a gem
 * payment in front of its click and, for an online mode, follows the connection to lock and unlock
 * itself.
 */
#include "session/home/menu_buttons.h"

#include "foundation/colors/color_components.h"
#include "foundation/online/online_manager.h"
#include "session/norvik_adapter.h"

namespace Norvik {

void NV_MenuButton::Init(const ButtonAppearance& appearance, const std::string& textKey, ClickAction onClick,
                         const std::string& optionalParameters) {
    // The caller's parameters win; the appearance's own are used only when the caller passes an
    // empty string.
    const std::string& parameters = optionalParameters.empty() ? appearance.defaultParameters : optionalParameters;
    const ABAddress& background = appearance.backgroundAddress;
    face->Set({background.assetBundleName, Format(background.spriteABAlias, parameters)});
    if (!parameters.empty()) {
        // Such a sprite carries its own colours.
        if (const auto theme = face->GetObject().Get<NV_ColorImage>()) theme->Remove();
        face->imgReference()->SetColor(Color::White());
    }

    const Color ink = appearance.textColorOverride.GetColor();
    btn->txt->Set(textKey);
    btn->txt->referenceComponent()->SetColor(ink);
    // Replacing the handler, not adding one, keeps a second `Init` from running the click twice.
    btn->onClick.Replace(*this, [this, onClick = std::move(onClick)] { onClick(*this); });

    // Without an overlay the second picture stays hidden, as the views create it.
    if (appearance.overlayImageAddress.IsEmpty()) return;
    secondaryImg->Set(appearance.overlayImageAddress);
    secondaryImg->imgReference()->SetColor(ink);
    secondaryImg->SetActive(true);
}

void NV_GameMenuButton::Init(const MainMenuGameButton& entry, ClickAction onClick,
                             const std::string& optionalParameters, int gemCost) {
    // Only the address is kept, so the entry must outlive the button.
    mainMenuButtonRef = &entry;
    const auto payAndClick = [gemCost, onClick = std::move(onClick)](NV_MenuButton& button) {
        // The cost is tested first, so a free mode never asks to spend gems. A refused payment
        // drops the click.
        if (gemCost <= 0 || NorvikAdapter::instance().RequestToSpendGems("Online", gemCost)) onClick(button);
    };
    NV_MenuButton::Init(entry.appearance, entry.textkey, payAndClick, optionalParameters);

    GemPriceObject->SetActive(gemCost > 0);
    GemPriceText->SetText(Format("-{0}", gemCost));
    lockImage->SetColor(entry.appearance.textColorOverride.GetColor());
    if (entry.gameType == GameStartedType::Online) FollowConnection();
}

void NV_GameMenuButton::FollowConnection() {
    auto& connection = NV_OnlineManager::instance();
    connection.Disconnected.Add(*this, [this] { SetConnected(false); });
    connection.Reconnected.Add(*this, [this] { SetConnected(true); });
    // The two events report changes only, so the present state has to be applied by hand.
    SetConnected(connection.StableConnected());
}

void NV_GameMenuButton::SetConnected(bool connected) const {
    btn->SetInteractable(connected);
    lockImage->SetActive(!connected);
}

void NV_PromoButton::Init(NV_MainMenu_PromoButton_Type type, const ButtonAppearance& appearance,
                          const std::string& textKey, ClickAction onClick) {
    buttonPromoType = type;
    NV_MenuButton::Init(appearance, textKey, std::move(onClick));
}

void NV_MenuLinkButton::Init(NV_MainMenu_MenuButton_Type type, const ButtonAppearance& appearance,
                             const std::string& textKey, ClickAction onClick) {
    buttonLinkType = type;
    NV_MenuButton::Init(appearance, textKey, std::move(onClick));
}

}  // namespace Norvik
