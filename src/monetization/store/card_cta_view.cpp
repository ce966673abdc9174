/*
 * Builds the view of one pack card and binds its pieces to the members of the card that is passed
 * in. Small helpers make the picture tile, the gem amount, the price pill and the corner badge,
 * and CardCTAView lines them up and makes the whole a button. No text, price or picture is set
 * here, so the bound members stay without content until the card fills them.
 */
#include "monetization/store/card_cta.h"
#include "ui/views/views.h"

namespace Norvik::inline Stores {
namespace {

constexpr float TileSide = 68;
constexpr Vec2 PriceSize{84, 40};
constexpr float Stroke = 1.5F;

View Thumbnail(NV_CardCTA& card) {
    // The picture is smaller than its tile by Space::XS, so the wash behind it shows as a rim.
    return Group(DynamicImage().Size(TileSide - Space::XS).Bind(card.thumbnail))
        .Size(TileSide)
        .Background(Palette::PrimaryWash, Radius::M)
        .Bind(card.thumbnailTile);
}

View GemCount(NV_CardCTA& card) {
    return Row({.gap = 6}, Art("norvik", "Gem_Mark").Size(18).Bind(card.imgGemSmall),
               Label(Type::Figure.Sized(Type::Heading.font.size)).Name("Amount").Bind(card.txtGemsCount));
}

View Price(NV_CardCTA& card) {
    // PriceSize.x is only a minimum, so a long localized price widens the pill, while the height
    // stays fixed.
    return Row({.padding = {0, Space::M}, .height = PriceSize.y, .justify = Justify::Center},
               Localized(Type::SmallAction).Name("Price").OneLine().Bind(card.txtPackCost))
        .MinWidth(PriceSize.x)
        .Rounded(Radius::Pill)
        .Bind(card.pricePill);
}

/// Rides on the card's top edge, above the price, so the title keeps its whole width.
View CornerBadge(NV_CardCTA& card) {
    // The strike becomes a child of the badge and so moves with it, but has its own binding so
    // that it can be switched separately.
    View strike = Box(Palette::Red, Radius::Pill).Height(Stroke).AlongTop(10.25F, 7);
    return Badge(Localized(Type::Badge).Bind(card.txtDiscount))
        .Name("Badge")
        .Border(Palette::Primary, Stroke)
        .With<Image>([](Image& pill) { pill.SetOutline(Line{Palette::Paper, 2}); })
        .At(Anchor::TopRight, {-Space::XL - Space::XS, 10})
        .Add<Overhang>()
        .Bind(card.imgDiscountRemoveAds)
        .Children(strike.Bind(card.imgRemoveAdsStrikeTrhough));
}

}  // namespace

View CardCTAView(NV_CardCTA& card) {
    View light = View().Gradient(Palette::Card, Palette::Card.WithAlpha(0.4F), Radius::L).Fill();
    View face = OnCard(Row({.padding = {10, Space::M, 10, 10}, .gap = Space::M}, light.Bind(card.cardCTAImageOverlay),
                           Thumbnail(card),
                           TitleAndNote(Localized(Type::Heading).OneLine(0.75F).Bind(card.txtTitle), GemCount(card)),
                           Price(card), CornerBadge(card)));
    // Image and button are bound to the same outermost object, which is why disabling btn turns
    // off the whole card.
    return Tappable("Pack", std::move(face)).Bind(card.cardCTAImage).Bind(card.btn);
}

}  // namespace Norvik::inline Stores
