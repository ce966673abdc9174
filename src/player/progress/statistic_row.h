#pragma once

#include "ui/localization/localized_text.h"

namespace Norvik {

/// A statistic's name and its value.
class StatisticRow final : public Component {
public:
    /// Adds a row, named after the statistic, under `parent`. Every second row there is tinted.
    static Ref<StatisticRow> Append(Object& parent, const std::string& itemName, std::string value, bool debugStat);

    void Init(const std::string& itemName, std::string value, bool debugStat);

    Ref<LocalizedText> localizedName;
    Ref<Text> txtValue;
    Ref<Image> backImage;
};

View StatisticRowView(StatisticRow& row);
/// The card that holds the rows.
View StatisticListView(Ref<Object>& rowsParent);

}  // namespace Norvik
