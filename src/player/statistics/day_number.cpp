#include "player/statistics/day_number.h"

#include "foundation/common/common.h"

namespace Norvik {

int TodayNumber() {
    return Common::DaysFromMillenium(DateTime::Now());
}

}  // namespace Norvik
