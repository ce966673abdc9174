#include "player/progress/achievement_tab.h"
#include "ui/views/views.h"

namespace Norvik {

View AchievementRowView(AchievementRow& row) {
    View figures = Row({.gap = Space::S}, Label(Type::Strong).Name("Progress").Flex().Bind(row.txtProgress),
                       Label(Type::Note).Name("Award").Bind(row.txtGemsAwarded));
    View bar = Row({.gap = Space::S}, ProgressTrack(row.imgProgress).Flex(),
                   Label(Type::Caption.Aligned(TextAlign::Right)).Name("Percent").Width(34).Bind(row.txtProgressPerc));
    return ListCard(Tile(Art().Size(48).Bind(row.imgIconAB)),
                    Column({.gap = Space::XS}, Label(Type::Heading).Name("Name").Bind(row.txtName), std::move(figures),
                           bar.Bind(row.tbdImage))
                        .Flex())
        .Bind(row.backImage);
}

View AchievementTabView(AchievementTab& tab) {
    tab.titleKey = "NV_MainMenu_Achievements";
    return TabPage(Grid({.gap = Space::M, .minCellWidth = 320}).Bind(tab.achievementsParent));
}

}  // namespace Norvik
