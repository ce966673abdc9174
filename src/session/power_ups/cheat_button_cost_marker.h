#pragma once

#include <string>

#include "platform/widgets/text.h"
#include "platform/widgets/view.h"

namespace Norvik {

/// Shows on a power-up's button what it costs: gems, a video, or nothing. It is set once, when first shown.
class CheatButtonCostMarker final : public Component {
public:
    std::string CheatName;
    Ref<Object> rewardedVideoCost;
    Ref<Object> gemCost;
    Ref<Text> gemCostText;

private:
    void OnStart() override;
};

/// The badge, which keeps to the top right corner of the button that holds it.
View CheatCostMarkerView(std::string cheatName);

}  // namespace Norvik
