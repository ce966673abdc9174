#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "backend/embedded/content.h"
#include "backend/embedded/database.h"
#include "backend/embedded/playfab_server.h"
#include "platform/core/json.h"

namespace Backend {
namespace {

constexpr std::string_view TitleFile = "playfab/title";

}  // namespace

/// A balance for each of the title's currencies; accounts start at 0.
std::map<std::string, int> PlayFabServer::Balances(Player player) {
    std::map<std::string, int> balances;
    for (const auto& code : FieldOr(ContentFile(database, TitleFile), "Currencies", std::vector<std::string>())) {
        const auto amount =
            database.Integer("SELECT amount FROM balances WHERE player = ? AND currency = ?", player, code);
        balances[code] = static_cast<int>(amount.value_or(0));
    }
    return balances;
}

/// As on the real service, a balance may fall below 0.
Json PlayFabServer::ChangeBalance(Player player, const Json& request, int sign) {
    const auto currency = RequireField<std::string>(request, "VirtualCurrency");
    const std::int64_t amount = RequireField<int>(request, "Amount");
    if (amount < 0) RefuseParameter("Amount", "The amount cannot be negative.");
    const auto balances = Balances(player);
    if (!balances.contains(currency)) Refuse(PlayFabErrorCode::InvalidVirtualCurrency, "Invalid virtual currency");

    using Limits = std::numeric_limits<int>;
    const int before = balances.at(currency);
    const auto after = std::clamp<std::int64_t>(before + sign * amount, Limits::min(), Limits::max());
    database.Run("REPLACE INTO balances VALUES (?, ?, ?)", player, currency, after);
    return {
        {"PlayFabId", player}, {"VirtualCurrency", currency}, {"Balance", after}, {"BalanceChange", after - before}};
}

Json PlayFabServer::AddCurrency(Player player, const Json& request) {
    return ChangeBalance(player, request, 1);
}

Json PlayFabServer::SubtractCurrency(Player player, const Json& request) {
    return ChangeBalance(player, request, -1);
}

Json PlayFabServer::GetInventory(Player player, const Json&) {
    return {{"Inventory", Json::array()}, {"VirtualCurrency", Balances(player)}};
}

std::string PlayFabServer::CatalogNamedBy(const Json& request) {
    const std::string catalog = FieldOr(request, "CatalogVersion", "");
    return catalog.empty() ? FieldOr(ContentFile(database, TitleFile), "PrimaryCatalog", "") : catalog;
}

Json PlayFabServer::GetCatalogItems(Player, const Json& request) {
    const std::string catalog = CatalogNamedBy(request);
    Json items = ContentFile(database, "playfab/catalogs/" + catalog);
    if (items.is_null()) items = Json::array();
    for (Json& item : items) {
        item["CatalogVersion"] = catalog;
        if (item.contains("CustomData")) item["CustomData"] = TextOfValue(item["CustomData"]);
    }
    return {{"Catalog", items}};
}

Json PlayFabServer::GetStoreItems(Player, const Json& request) {
    const std::string catalog = CatalogNamedBy(request);
    const auto id = RequireField<std::string>(request, "StoreId");
    Json store = ContentFile(database, fmt::format("playfab/stores/{}/{}", catalog, id));
    if (store.is_null()) Refuse(PlayFabErrorCode::StoreNotFound, "Store not found");
    store["StoreId"] = id;
    store["CatalogVersion"] = catalog;
    return store;
}

}  // namespace Backend
