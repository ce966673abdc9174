#pragma once

#include "ui/bundles/ab_address.h"

namespace Norvik::inline UI {

/// What an `NV_Card` shows: an optional picture, and the keys of its title and of its short and long text.
struct NV_CardItem {
    ABAddress imgAddress;
    std::string titleKey;
    std::string textIntroKey;
    std::string textFullKey;
};

void to_json(Json& json, const NV_CardItem& item);
void from_json(const Json& json, NV_CardItem& item);

}  // namespace Norvik::inline UI
