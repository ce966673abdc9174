/*
 * Gives cards their JSON form and reads two lists of them from the game settings.
 */
#include "ui/widgets/card_item.h"

#include "foundation/settings/game_settings.h"
#include "foundation/settings/settings_field.h"
#include "platform/core/json.h"

namespace Norvik::inline UI {

// A field added to `NV_CardItem` must be listed here too, or JSON will not carry it.
JSON_RECORD(NV_CardItem, imgAddress, titleKey, textIntroKey, textFullKey)

}  // namespace Norvik::inline UI

namespace Norvik {

const std::vector<NV_CardItem>& NV_GameSettings::gameRules() {
    return SettingsField<std::vector<NV_CardItem>>(Asset, "gameRules");
}

const std::vector<NV_CardItem>& NV_GameSettings::moreAboutGems() {
    return SettingsField<std::vector<NV_CardItem>>(Asset, "moreAboutGems");
}

}  // namespace Norvik
