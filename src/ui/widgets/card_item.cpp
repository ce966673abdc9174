#include "ui/widgets/card_item.h"

#include "platform/core/json.h"

namespace Norvik::inline UI {

JSON_RECORD(NV_CardItem, imgAddress, titleKey, textIntroKey, textFullKey)

}  // namespace Norvik::inline UI
