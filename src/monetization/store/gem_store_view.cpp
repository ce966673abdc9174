/*
 * Builds the store's sheet and binds its parts to the NV_GemStore that is passed in. The column
 * for the cards starts empty: the store fills it at run time with the shelves and spacers defined
 * at the end. The loading indicator and the purchase layer start hidden and are switched by the
 * store.
 */
#include "monetization/store/gem_store.h"
#include "monetization/store/gems_display.h"
#include "ui/views/views.h"

namespace Norvik::inline Stores {
namespace {

View Header(NV_GemStore& store) {
    return Column({.gap = Space::XS}, Localized(Type::Heading).Name("Headline").Bind(store.txtTitle),
                  Localized(Type::Note).Name("Details").Bind(store.txtDetails));
}

View Loading(NV_GemStore& store) {
    return Template(LoadingIndicatorView).Name("Loading").At(Anchor::Center).Hidden().Bind(store.loadingAnim);
}

View PurchaseLayer(NV_GemStore& store) {
    // At an alpha of 0.8 the sheet stays faintly visible behind the spinner.
    return Group(Spinner())
        .Name("Purchasing")
        .Background(Palette::Paper.WithAlpha(0.8F), {Radius::Sheet, 0})
        .Fill()
        .Solid()
        .Hidden()
        .Bind(store.purchaseAnimationLayer);
}

}  // namespace

View GemStoreView(NV_GemStore& store) {
    View sheet = Sheet(store.bottomSheet,
                       {.screen = ScreenType::GEM_STORE,
                        .type = SheetType::FULLSCREEN,
                        .padding = {Space::S, Space::Gutter, Space::XS, Space::Gutter},
                        .maxWidth = Frame::WideSheetWidth},
                       Pinned(Header(store)), Column({}).Flex().Bind(store.cardCTAParent), Loading(store),
                       Actions(TextButton("MoreAboutGems", "NV_GemStore_MoreInfo").Bind(store.moreAboutGemsButton)));
    // Has to follow the Sheet call, which provides the bottomSheet used from here on. The store's
    // name is the sheet's own title, not a second label.
    store.txtStoreName = store.bottomSheet->txtTitle;
    // The sheet dims the top bar, so the balance is repeated between the name and the close button.
    Spawn(store.txtStoreName->GetObject().Parent(), Template(BalanceOnPaperView)).SetSiblingIndex(1);
    // Stays off until CreateStoreItems has attached the click handler.
    store.moreAboutGemsButton->SetInteractable(false);
    // Goes on the panel itself instead of into the content column, so that it covers more than the
    // cards.
    Spawn(store.bottomSheet->panel, PurchaseLayer(store));
    return sheet.Name("GemStore");
}

View ShelfView(int cardsAbreast) {
    return Grid({.gap = Space::L, .columns = cardsAbreast});
}

View FlexibleSplitView() {
    // Spare height stretches the gap from Space::L up to Space::XL at most.
    return View("FlexibleSplit").Height(Space::L).MinHeight(Space::L).MaxHeight(Space::XL).Flex();
}

}  // namespace Norvik::inline Stores
