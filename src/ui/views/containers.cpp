/*
 * Builds the window layouts: bottom sheets, popups, sliding panels and tabbed sheets. Apart from
 * tabbed sheets, which take ready pages, a builder receives a `WindowParts` of pinned views,
 * content and actions, copies its options into the window object and arranges the parts around a
 * content column. Pieces that the window needs later are bound straight into its fields, often
 * even when they start inactive, so that the references are filled. The result passes through
 * `WindowFrame`, for sheets by way of `Docked`, which adds the backdrop and starts the window
 * hidden.
 */
#include "ui/views/containers.h"

#include "ui/layout/auto_layout_component_controller.h"
#include "ui/views/views.h"

namespace Norvik::inline UI {
namespace {

constexpr float PictureHeight = 160;

/// Draws a hairline along each edge of its scroll view behind which there is more.
class ScrollEdges final : public Component {
public:
    // Both must be bound before the first late frame, which uses them unchecked.
    Ref<Object> top;
    Ref<Object> bottom;

private:
    void OnCreated() override { scroll = GetObject().Get<ScrollView>(); }
    void OnLateFrame() override {
        // One point of slack at either end hides the line there. With a range of 200, an offset of
        // 0 shows the bottom line, 100 shows both and 199.5 just the top one; a range of 0 shows
        // neither.
        top->SetActive(scroll->Range() > 0 && scroll->Offset() > 1);
        bottom->SetActive(scroll->Range() > 0 && scroll->Offset() < scroll->Range() - 1);
    }

    Ref<ScrollView> scroll;
};

View Scrolling(View content) {
    Ref<ScrollEdges> edges;
    // `edges` has to be bound first, since the two lines are then bound into its fields. They stay
    // hidden until a late frame decides.
    View scroll = VerticalScroll(std::move(content)).Name("Scroll").Bind(edges);
    return scroll.Children(Divider().AlongTop().Hidden().Bind(edges->top),
                           Divider().AlongBottom().Hidden().Bind(edges->bottom));
}

void Append(Views& views, Views more) {
    std::ranges::move(more, std::back_inserter(views));
}

View CloseButton(DialogWindowBase& dialog, bool visible) {
    // A hidden button is still built and bound, so `btnClose` refers to one either way.
    return IconButton("Close", "close").Bind(dialog.btnClose).Active(visible);
}

View SheetHeader(DialogWindowBase& dialog, LocalizationKeyGroup title, bool closeButton) {
    return Row({.padding = {Space::L, Space::M, Space::S, Space::Gutter}, .gap = Space::S, .height = 68},
               Localized(Type::Title, std::move(title)).Name("Title").OneLine(0.65F).Flex().Bind(dialog.txtTitle),
               CloseButton(dialog, closeButton));
}

std::optional<View> PinnedColumn(Views parts) {
    // An empty column would still take up its 12 points of bottom padding.
    if (parts.empty()) return std::nullopt;
    return Column({.padding = {0, Space::Gutter, Space::M, Space::Gutter}, .gap = Space::M}, std::move(parts));
}

View ContentColumn(Ref<LayoutGroup>& group, Insets padding, float gap) {
    return Column({.padding = padding, .gap = gap}).Add<AlwaysLaidOut>().Bind(group);
}

// Records the buttons found in the actions, nested ones included, in `window.buttons`, in the
// order given. Side by side, the actions flex to share the width; stacked, flex would stretch
// their heights instead, so it is left off. With no actions the row is inactive, but row and panel
// are still bound.
View ButtonsPanel(NV_ModalWindowBase& window, Views actions, bool stacked, Insets padding) {
    for (View& action : actions) {
        if (!stacked) action.Flex();
        std::ranges::copy(action.GetObject().GetAllInChildren<Button>(), std::back_inserter(window.buttons));
    }
    View row = stacked ? Column({.padding = padding, .gap = Space::S}) : Row({.padding = padding, .gap = Space::M});
    // `Active` must read `actions` before `Children` moves the list away; the calls of a chain run
    // left to right, so keep this order.
    row.Add<AlwaysLaidOut>().Bind(window.buttonsParent).Active(!actions.empty()).Children(std::move(actions));
    return Column({}, std::move(row)).MinHeight(0).Bind(window.buttonsPanel);
}

/// Centres a sheet's panel on the bottom edge, and has it come and go that way.
View Docked(NV_AbstractShowable& window, ScreenDefinition screen, View panel, float maxWidth, float topMargin = 0) {
    window.showTransitionAnimation = TransitionAnimation::SwipeTop;
    window.hideTransitionAnimation = TransitionAnimation::SwipeBottom;
    window.showAnimationDuration = 0.35F;
    window.hideAnimationDuration = 0.3F;
    // Round at the top and square at the bottom, where the panel meets the screen's edge.
    panel.Name("Panel").MaxWidth(maxWidth).Background(Palette::Paper, {Radius::Sheet, 0}).Solid();
    // The end-justified column pushes the panel down, and `topMargin` keeps a tall one off the top
    // of the screen.
    return WindowFrame(window, std::move(screen),
                       Column({.justify = Justify::End}, std::move(panel)).Fill({topMargin, 0, 0, 0}));
}

View TabButtonView(TabButton& button) {
    View chip = TabChip({}, {}).Bind(button.btn);
    // The chip makes its own label, so that is looked up among its children rather than bound.
    button.txt = chip.GetObject().GetInChildren<LocalizedText>();
    return chip;
}

}  // namespace

void WindowParts::Add(std::optional<View> view) {
    // An empty optional adds nothing, so a part that may be missing can be passed without a check.
    if (view) Add(std::move(*view));
}

void WindowParts::Add(Views views) {
    Append(content, std::move(views));
}

void WindowParts::Add(WindowParts parts) {
    // Joins list by list, so pinned views stay pinned and actions stay actions, after those
    // already there.
    Append(pinned, std::move(parts.pinned));
    Append(content, std::move(parts.content));
    Append(actions, std::move(parts.actions));
}

View WindowFrame(NV_AbstractShowable& window, ScreenDefinition screen, View content, Color backdrop) {
    window.screenDefinition = std::move(screen);
    // The order of the children matters: the blocker comes first and so lies behind the content.
    // Just the inner group, bound as `parent`, starts hidden; the outer one that is returned does
    // not.
    return Group(Group(Box(backdrop).Name("Blocker").Fill().Solid().Bind(window.blocker),
                       Group(std::move(content)).Fill().Bind(window.innerParent))
                     .Fill()
                     .Hidden()
                     .Bind(window.parent))
        .Fill();
}

View SheetOf(NV_ModalWindowBottomSheet& sheet, const SheetOptions& options, WindowParts parts) {
    sheet.bottomSheetType = options.type;
    sheet.showCloseButton = options.closeButton;
    sheet.closeOnBlockerClick = options.closeOnBlockerClick;
    sheet.destroyOnClose = true;

    View content = ContentColumn(sheet.innerVGroup, options.padding, options.gap).Children(std::move(parts.content));
    View body = options.scrolls ? Scrolling(std::move(content)) : std::move(content);
    // The body takes the height left between the header and the buttons. Its minimum of 0 lets it
    // be squeezed below its content's height, so a long text scrolls instead of pushing the
    // buttons off the sheet.
    View panel = Column({}, SheetHeader(sheet, options.title, options.closeButton),
                        PinnedColumn(std::move(parts.pinned)), body.MinHeight(0).Flex(),
                        ButtonsPanel(sheet, std::move(parts.actions), options.stackedActions,
                                     {Space::M, Space::Gutter, Space::Gutter, Space::Gutter}));
    return Docked(sheet, options.screen, panel.Bind(sheet.panel), options.maxWidth);
}

View PopupOf(NV_ModalWindowPopup& popup, const PopupOptions& options, WindowParts parts) {
    popup.popupType = options.type;
    popup.showCloseButton = options.closeButton;
    popup.closeOnBlockerClick = options.closeOnBlockerClick;
    popup.destroyOnClose = true;

    const bool hasPicture = !options.picture.empty();
    View title = Column({.padding = {0, Space::Gutter}},
                        Localized(Type::PopupTitle, options.title).Name("Title").Shrink().Bind(popup.txtTitle));
    // Without a picture the stack is inactive, padding included, but `img` is still bound to an
    // image with an empty address.
    View picture = Stack({.padding = {Space::M, 0, Space::XS, 0}},
                         Art(hasPicture ? ABAddress("nv_illustrations", options.picture) : ABAddress())
                             .MaxHeight(PictureHeight)
                             .Bind(popup.img))
                       .Active(hasPicture);
    // Unlike in a sheet, the pinned parts scroll with the content here, below title and picture.
    // The centring shows when the column is taller than what it holds.
    View content =
        ContentColumn(popup.vGroup, {Space::XL, Space::XL, Space::L, Space::XL}, options.gap)
            .With<LinearLayout>([](LinearLayout& column) { column.SetJustify(Justify::Center); })
            .Children(std::move(title), std::move(picture), std::move(parts.pinned), std::move(parts.content));
    // Comes after the column is filled, title first, and after title and picture are bound.
    if (!options.titleAbovePicture) popup.PlaceTitleBelowImage();

    // The close button is anchored to the corner and added last, so it lies over the scrolling
    // content instead of taking a row of its own.
    View panel = Column({.padding = {0, 0, Space::S, 0}}, Scrolling(std::move(content)).Flex(),
                        ButtonsPanel(popup, std::move(parts.actions), options.stackedActions,
                                     {Space::S, Space::XL, Space::L, Space::XL}),
                        CloseButton(popup, options.closeButton).At(Anchor::TopRight, {-Space::XS, -Space::XS}))
                     .Name("Panel")
                     .With<LayoutElement>([&](LayoutElement& wishes) { wishes.SetPreferredWidth(options.width); })
                     .Background(Palette::Paper, Radius::Sheet)
                     .Shadow(Elevation::Window)
                     .Solid()
                     .Bind(popup.panel);
    return WindowFrame(popup, options.screen, std::move(panel));
}

View SlidingPanelOf(NV_SlidingWindow& window, const SlidingOptions& options, WindowParts parts) {
    constexpr float Handle = 36;
    window.initialHeight = options.initialHeight;
    window.expandedHeight = options.expandedHeight;
    // One optional gives both values: when it is empty, the flag is false and the placement a
    // default one.
    window.showMrec = options.mrec.has_value();
    window.placement = options.mrec.value_or(MrecPlacement{});
    // The mirror of `Docked`: down from the top and back up. The hide duration is left as the
    // window has it.
    window.showTransitionAnimation = TransitionAnimation::SwipeBottom;
    window.hideTransitionAnimation = TransitionAnimation::SwipeTop;
    window.showAnimationDuration = 0.35F;

    View content = ContentColumn(window.vGroup, {0, Space::Gutter}, Space::S).Children(std::move(parts.content));
    // The round handle hangs half out of the bottom edge: it is 36 points across and moved down by
    // 18. Its shadow belongs to a separate disc of the same size and place, added before the
    // button so that it lies beneath. An empty title key hides the title's column with its
    // padding, while `txtTitle` stays bound.
    View panel = Column({.padding = {Space::L, 0, Space::M, 0}, .height = options.initialHeight},
                        Column({.padding = {0, Space::Gutter, Space::S, Space::Gutter}},
                               Localized(Type::PopupTitle, options.title).Name("Title").OneLine().Bind(window.txtTitle))
                            .Active(!options.title.key.empty()),
                        PinnedColumn(std::move(parts.pinned)), Scrolling(std::move(content)).Flex(),
                        ButtonsPanel(window, std::move(parts.actions), false,
                                     {Space::M, Space::Gutter, Space::L, Space::Gutter}),
                        View()
                            .Gradient(Palette::Rule, Palette::Rule.WithAlpha(0))
                            .Height(6)
                            .AlongTop()
                            .Hidden()
                            .Bind(window.topShadow),
                        Box(Palette::Paper, Radius::Pill)
                            .Size(Handle)
                            .Shadow(Elevation::Button)
                            .At(Anchor::Bottom, {0, -Handle / 2})
                            .Add<Overhang>()
                            .Bind(window.buttonShadow),
                        Tappable("Expand", Group(Icon("expand_more", 26, Palette::Primary).Bind(window.arrow))
                                               .Size(Handle)
                                               .Background(Palette::Card, Radius::Pill))
                            .At(Anchor::Bottom, {0, -Handle / 2})
                            .Add<Overhang>()
                            .Bind(window.btnExpand))
                     .Name("Panel")
                     .MaxWidth(Frame::SheetWidth)
                     .Background(Palette::Paper, {0, Radius::Sheet})
                     .Shadow(Elevation::Raised)
                     .Solid()
                     .Bind(window.panel);
    // The top padding of 52 points starts the panel below the top bar.
    return WindowFrame(window, options.screen, Column({.padding = {Frame::TopBar, 0, 0, 0}}, std::move(panel)).Fill());
}

View TabbedSheetOf(OverlayTabbedSheetTemplate& sheet, ScreenDefinition screen, std::string titleKey, Views tabs) {
    sheet.tabTemplate = TabButtonView;
    // The pages fill the same area, so they start hidden. They are bound in the order given,
    // before the list is moved into the panel.
    for (View& tab : tabs) tab.Fill().Hidden().Bind(sheet.tabs);

    View chips = Row({.padding = {Space::XS, Space::Gutter, Space::M, Space::Gutter}, .gap = Space::XS});
    View panel = Column({}, SheetHeader(sheet, std::move(titleKey), true),
                        HorizontalScroll(chips.Bind(sheet.tabButtonsParent)).Name("TabBar").Bind(sheet.tabBar),
                        Divider(), Group(std::move(tabs)).Clip().Flex());
    // `Flex` makes the panel take the full height less 32 points at the top, so its size does not
    // depend on the page shown.
    return Docked(sheet, std::move(screen), panel.Flex(), Frame::WideSheetWidth, Space::XXL);
}

View TabPage(View content) {
    // The page scrolls by itself, so the tab bar above it stays put.
    return VerticalScroll(Column({.padding = Space::Gutter}, std::move(content)));
}

View Message(LocalizationKeyGroup key) {
    return Localized(Type::Body.In(Palette::InkMuted).Centered(), std::move(key)).Name("Message");
}

}  // namespace Norvik::inline UI
