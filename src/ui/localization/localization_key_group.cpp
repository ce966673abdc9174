/*
 * Stores an enum key by its name, so both kinds compare as strings.
 */
#include "ui/localization/localization_key_group.h"

namespace Norvik::inline UI {

LocalizationKeyGroup::LocalizationKeyGroup(NV_Localization_Key key, std::vector<std::string> args)
    : key(NameOf(key)), args(std::move(args)) {}

}  // namespace Norvik::inline UI
