#include "player/progress/leaderboard_tab.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

View LeaderboardRowView(LeaderboardRow& row) {
    constexpr float Disc = 32;
    return ListRow(Group(Label(Type::SmallAction).Name("Rank").Bind(row.Rank))
                       .Size(Disc)
                       .Background(Palette::Paper, Radius::Pill)
                       .Bind(row.rankDisc),
                   Label(Type::Strong).Name("Name").OneLine().Flex().Bind(row.Name).With<Text>([](Text& name) {
                       name.SetRich(false);
                   }),
                   Label(Type::Figure).Name("Value").Bind(row.Value));
}

}  // namespace

View LeaderboardTabView(LeaderboardTab& tab) {
    return TabPage(OnCard(Column(
        {}, Repeat(LeaderboardTab::Places, [&](int index) {
            return Column({}, If(index > 0, Divider()),
                          Template(LeaderboardRowView).Name("Place" + std::to_string(index + 1)).Bind(tab.Top10LB));
        }))));
}

}  // namespace Norvik
