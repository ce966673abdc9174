#pragma once

#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"
#include "platform/core/strings.h"

namespace Norvik::inline UI {

/// A themed asset: its bundle, and its exact name in there.
struct ABAddress {
    ABAddress() = default;
    ABAddress(std::string_view bundle, std::string_view alias)
        : assetBundleName(ToLower(bundle)), spriteABAlias(alias) {}

    bool IsEmpty() const { return assetBundleName.empty() || spriteABAlias.empty(); }

    friend bool operator==(const ABAddress&, const ABAddress&) = default;

    std::string assetBundleName;
    std::string spriteABAlias;
};

/// {"assetBundleName": "norvik", "spriteABAlias": "Logo"}
void to_json(Json& json, const ABAddress& address);
void from_json(const Json& json, ABAddress& address);

}  // namespace Norvik::inline UI
