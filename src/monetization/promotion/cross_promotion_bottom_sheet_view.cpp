/*
 * Lays out the more-games sheet and its cards, and binds the parts that Init and Prompt fill in.
 */
#include "monetization/promotion/cross_promotion_bottom_sheet.h"
#include "ui/views/views.h"
#include "ui/widgets/dynamic_image.h"

namespace Norvik {

View AppCardView(NV_CrossPromoAppCard& card) {
    // Rich text is off, so characters in an app's name that look like markup are shown as they
    // are.
    View name = Localized(Type::Heading).With<Text>([](Text& text) { text.SetRich(false); }).Bind(card.txtAppName);
    // The image is a child that fills the tile, over the general icon.
    return ListCard(Tile(Icon("apps", 32, Palette::Primary), 72).Children(DynamicImage().Fill().Bind(card.img)),
                    TitleAndNote(std::move(name), Localized(Type::Note).Bind(card.txtAppPromo)),
                    PillButton("Get", "NV_Promo_Get").Bind(card.btn));
}

View MoreGamesView(NV_CrossPromotionBottomSheet& sheet) {
    // The column starts without cards; Prompt spawns them into it through appCardsParent.
    return Sheet(sheet.bottomSheet, {.screen = ScreenType::MORE_GAMES, .title = "NV_MainMenu_MoreGames"},
                 Localized(Type::Note, "NV_CrossPromo_DefaultMsg"),
                 Column({.gap = Space::M}).Bind(sheet.appCardsParent))
        .Name("MoreGamesSheet");
}

}  // namespace Norvik
