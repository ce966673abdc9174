/*
 * Lays out the store: the sheet with its grid of panels, the panels with their rows of tiles, and
 * the overlays for loading, saving and an empty store. Building the views also fills the
 * references through which the store, its panels and its tiles work later, so some steps depend on
 * an earlier Bind. What is hidden here is switched on by that code.
 */
#include "monetization/customization/store/customization_store.h"
#include "monetization/customization/store/customization_store_category.h"
#include "ui/loading/loading_indicator.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

constexpr float TileSide = 84;
// Less than TileRim, so a ring drawn inwards from the edge leaves 5 - 3 = 2 free before the
// picture.
constexpr float RingWidth = 3;
/// From a tile's edge, where the ring lies, to its picture.
constexpr float TileRim = 5;
/// Room for four tiles. A tablet's sheet has two such columns.
constexpr float PanelWidth = 4 * TileSide + 3 * Space::XS;

// The corner radius is the picture's plus the rim between them, which keeps the gap even around
// the corners. The check mark sits in a badge at the top right.
View SelectionRing() {
    return Group(Group(Icon("check", 15, Palette::Card))
                     .Size(24)
                     .Background(Palette::Primary, Radius::Pill)
                     .Border(Palette::Paper, 2)
                     .At(Anchor::TopRight))
        .Name("Selected")
        .Rounded(Radius::M + TileRim)
        .Border(Palette::Primary, RingWidth)
        .Fill();
}

View Indicator(std::string name, Ref<NV_LoadingIndicator>& indicator) {
    // Bind has to come before the next line, which already uses the indicator. Starting by itself
    // is turned off because the store decides when each indicator is shown.
    View view = Template(LoadingIndicatorView).Name(std::move(name)).Bind(indicator);
    indicator->startOnCreated = false;
    return view.At(Anchor::Center);
}

View EmptyNote() {
    return Column({.gap = Space::M, .width = Frame::QuestionWidth},
                  Art("nv_illustrations", "NoConnection").AlignSelf(Align::Center), Message("NV_Customization_Empty"))
        .At(Anchor::Center);
}

}  // namespace

View CustomizationItemView(ACustomizationStoreItem& item) {
    // The picture is inset by the rim on each side, 84 - 2 * 5 = 74. The ring comes after it in
    // the group and stays hidden until SetSelected activates it.
    return Tappable({}, Group(Art().Rounded(Radius::M).Fill(TileRim).Bind(item.IconAB),
                              SelectionRing().Hidden().Bind(item.SelectedMark))
                            .Size(TileSide)
                            .Rounded(Radius::M + TileRim))
        .Bind(item.ItemButton);
}

View CustomizationItemView(CustomizationStoreAudioItem& item) {
    // The cast picks the overload for the base class. Without it this function would call itself
    // without end.
    return Column({.width = TileSide}, CustomizationItemView(static_cast<ACustomizationStoreItem&>(item)),
                  Localized(Type::Caption.Centered()).OneLine().Bind(item.Label));
}

View CustomizationCategoryView(ACustomizationStoreCategory& panel) {
    // The title is indented by the rim, so it lines up with the pictures rather than with the
    // edges of the tiles.
    return Column({.gap = Space::XS}, Column({.padding = {0, TileRim}}, Localized(Type::Strong).Bind(panel.Label)),
                  HorizontalScroll(Row({.gap = Space::XS}).Bind(panel.contentParent)).Bind(panel.scrollRect));
}

View CustomizationStoreView(NV_CustomizationStore& store) {
    // The side padding is reduced by the rim that title and tiles add again, so the pictures end
    // up at the usual gutter.
    View sheet = Sheet(store.bottomSheet,
                       {.screen = ScreenType::CUSTOMIZATION_STORE,
                        .title = "NV_MainMenu_Customization",
                        .type = SheetType::FULLSCREEN,
                        .padding = {Space::XS, Space::Gutter - TileRim},
                        .maxWidth = Frame::WideSheetWidth},
                       Grid({.gap = Space::L, .minCellWidth = PanelWidth}).Bind(store.CategoriesParent),
                       Actions(PrimaryButton("Save", "NV_Generic_Button_Save").Bind(store.btnSave)));
    // Possible only after Sheet has filled store.bottomSheet. The store listens to the sheet's own
    // close button instead of adding another.
    store.btnClose = store.bottomSheet->btnClose;

    // The saving overlay comes last in the group, to lie above the rest. It must start hidden, as
    // OnSaveClicked takes an active overlay to mean that a save was begun.
    View overlays =
        Group(Indicator("Loading", store.initializeingLoadingIndicator), EmptyNote().Hidden().Bind(store.emptyNote),
              Group(Indicator("Saving", store.savingLoadingIndicator))
                  .Background(Palette::Paper.WithAlpha(0.92F), {Radius::Sheet, 0})
                  .Fill()
                  .Solid()
                  .Hidden()
                  .Bind(store.savingOverlay));
    Spawn(store.bottomSheet->panel, overlays.Fill());
    return sheet.Name("CustomizationStore");
}

}  // namespace Norvik
