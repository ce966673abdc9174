/*
 * Builds the top bar, the filler behind it and the side menu. The bar and its filler start hidden
 * until the first scene that shows them.
 */
#include "foundation/display/safe_area.h"
#include "foundation/settings/game_settings.h"
#include "monetization/store/gems_display.h"
#include "session/menu/main_menu.h"
#include "session/menu/top_menu_bar.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

View BarView(TopMenuBar& bar) {
    View content =
        Group(IconButton("Menu", "menu", Palette::OnFelt).At(Anchor::Left, {Space::XS + 2, 0}).Bind(bar.btnLeft),
              Label(Type::Overline.In(Palette::OnFelt).Centered(), ToUpper(NV_GameSettings::gameName())),
              Template(GemsDisplayView).At(Anchor::Right, {-Space::M, 0}).Bind(bar.gemsDisplay))
            .Name("TopBar")
            .Height(Frame::TopBar)
            .AlongTop()
            .Bind(bar.parent)
            .Hidden();
    View filler = Box(Palette::Bar).Height(Frame::TopBar).AlongTop().Bind(bar.safeAreaFill).Hidden();
    // The `Bind` calls above set both refs, so this line has to come after them.
    bar.safeAreaFill->target = bar.parent;

    // The filler comes before the content so that it is drawn underneath. The menu has a layer of
    // its own, apart from the bar's.
    return Group(Group(std::move(filler), std::move(content)).Fill().Layer(Layers::TopBar),
                 Template(MainMenuView, bar.appLogoIcon).Bind(bar.mainMenu))
        .Fill();
}

}  // namespace

View TopMenuBarView(Ref<TopMenuBar>& bar) {
    return Template(BarView).Bind(bar);
}

}  // namespace Norvik
