#pragma once

#include <vector>

#include "player/statistics/statistic_types.h"

namespace Norvik {

/// The statistics that a game keeps beside the built-in ones.
class GameSpecificStatisticsScriptable {
public:
    virtual ~GameSpecificStatisticsScriptable() = default;
    virtual std::vector<StatisticProperties> GetStatistics() const = 0;
};

}  // namespace Norvik
