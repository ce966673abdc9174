/*
 * Converts addresses to and from JSON.
 */
#include "ui/bundles/ab_address.h"

#include "platform/core/json.h"

namespace Norvik::inline UI {

void to_json(Json& json, const ABAddress& address) {
    json = {{"assetBundleName", address.assetBundleName}, {"spriteABAlias", address.spriteABAlias}};
}

void from_json(const Json& json, ABAddress& address) {
    // Assigning through the constructor puts the bundle name in lower case, whatever the JSON
    // held.
    address = {FieldOr(json, "assetBundleName", ""), FieldOr(json, "spriteABAlias", "")};
}

}  // namespace Norvik::inline UI
