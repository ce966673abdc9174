#include "player/progress/statistic_row.h"

#include "ui/views/views.h"

namespace Norvik {
namespace {

constexpr float StripeAlpha = 50.0F / 255;

}  // namespace

Ref<StatisticRow> StatisticRow::Append(Object& parent, const std::string& itemName, std::string value, bool debugStat) {
    const bool striped = parent.ChildCount() % 2 == 1;
    Ref<StatisticRow> row = Spawn(parent, StatisticRowView);
    row->GetObject().SetName(itemName);
    row->Init(itemName, std::move(value), debugStat);
    row->backImage->SetColor(row->backImage->GetColor().WithAlpha(striped ? StripeAlpha : 0));
    return row;
}

void StatisticRow::Init(const std::string& itemName, std::string value, bool debugStat) {
    localizedName->Set("NV_UserStatistic_" + itemName);
    txtValue->SetText(std::move(value));
    if (debugStat) localizedName->referenceComponent()->SetColor(Palette::InkMuted);
}

View StatisticRowView(StatisticRow& row) {
    return Row({.padding = {0, Space::L}, .gap = Space::M, .height = 48},
               Localized(Type::Strong).OneLine().Flex().Bind(row.localizedName),
               Label(Type::Figure.In(Palette::Primary)).Name("Value").Bind(row.txtValue))
        .Background(Palette::Opponent, Radius::M)
        .Bind(row.backImage);
}

View StatisticListView(Ref<Object>& rowsParent) {
    return OnCard(Column({.padding = Space::S})).Bind(rowsParent);
}

}  // namespace Norvik
