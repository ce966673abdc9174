#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The records of PlayFab's client API. Members bear the names that they have on the wire.
namespace Backend {

using TextMap = std::map<std::string, std::string>;

struct LoginWithCustomIDRequest {
    std::string CustomId;
    bool CreateAccount = false;
};

/// The session ticket is not here: it stays inside the client.
struct LoginResult {
    std::string PlayFabId;
    bool NewlyCreated = false;
};

struct GetPlayerProfileRequest {};

struct PlayerProfileModel {
    std::string PlayerId;
    std::string DisplayName;
};

struct GetPlayerProfileResult {
    PlayerProfileModel PlayerProfile;
};

struct UpdateUserTitleDisplayNameRequest {
    std::string DisplayName;
};

struct UpdateUserTitleDisplayNameResult {
    std::string DisplayName;
};

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
};
using StatisticUpdate = StatisticValue;

struct GetPlayerStatisticsRequest {
    std::vector<std::string> StatisticNames;  ///< empty: all of them
};

struct GetPlayerStatisticsResult {
    std::vector<StatisticValue> Statistics;
};

struct UpdatePlayerStatisticsRequest {
    std::vector<StatisticUpdate> Statistics;
};

struct UpdatePlayerStatisticsResult {};

struct GetUserDataRequest {
    std::vector<std::string> Keys;  ///< empty: all of them
};

struct UserDataRecord {
    std::string Value;
};

struct GetUserDataResult {
    std::map<std::string, UserDataRecord> Data;
};

struct UpdateUserDataRequest {
    TextMap Data;
};

struct UpdateUserDataResult {};

struct LinkAndroidDeviceIDRequest {
    std::string AndroidDeviceId;
};

struct LinkAndroidDeviceIDResult {};

struct LinkIOSDeviceIDRequest {
    std::string DeviceId;
};

struct LinkIOSDeviceIDResult {};

struct AddUserVirtualCurrencyRequest {
    std::string VirtualCurrency;
    int Amount = 0;
};

struct SubtractUserVirtualCurrencyRequest {
    std::string VirtualCurrency;
    int Amount = 0;
};

struct ModifyUserVirtualCurrencyResult {
    std::string VirtualCurrency;
    int Balance = 0;
    int BalanceChange = 0;  ///< negative after a subtraction
};

struct PlayerLeaderboardEntry {
    int Position = 0;  ///< from 0
    std::string PlayFabId;
    std::string DisplayName;
    int StatValue = 0;
};

struct GetLeaderboardRequest {
    std::string StatisticName;
    int MaxResultsCount = 10;
    int StartPosition = 0;
};

struct GetFriendLeaderboardRequest {
    std::string StatisticName;
    int MaxResultsCount = 10;
    int StartPosition = 0;
};

struct GetLeaderboardAroundPlayerRequest {
    std::string StatisticName;
    int MaxResultsCount = 10;
};

struct GetLeaderboardResult {
    std::vector<PlayerLeaderboardEntry> Leaderboard;
};
using GetLeaderboardAroundPlayerResult = GetLeaderboardResult;

struct GetTitleDataRequest {
    std::vector<std::string> Keys;  ///< empty: all of them
};

struct GetTitleDataResult {
    TextMap Data;
};

struct GetUserInventoryRequest {};

struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
};

struct GetUserInventoryResult {
    std::vector<ItemInstance> Inventory;
    std::map<std::string, int> VirtualCurrency;
};

/// Prices by currency code; "RM" is real money, in hundredths.
using Prices = std::map<std::string, std::uint32_t>;

struct CatalogItemConsumableInfo {
    std::optional<std::uint32_t> UsageCount;
    std::optional<std::uint32_t> UsagePeriod;
    std::string UsagePeriodGroup;
};

struct CatalogItemBundleInfo {
    std::vector<std::string> BundledItems;
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string Description;
    std::string CustomData;  ///< JSON text, or empty
    Prices VirtualCurrencyPrices;
    CatalogItemConsumableInfo Consumable;
    CatalogItemBundleInfo Bundle;
};

struct GetCatalogItemsRequest {
    std::string CatalogVersion;  ///< empty: the primary catalog
};

struct GetCatalogItemsResult {
    std::vector<CatalogItem> Catalog;
};

struct StoreItem {
    std::string ItemId;
    Prices VirtualCurrencyPrices;
};

struct StoreMarketingModel {
    std::string DisplayName;
    std::string Description;
};

struct GetStoreItemsRequest {
    std::string StoreId;
    std::string CatalogVersion;  ///< empty: the primary catalog
};

struct GetStoreItemsResult {
    std::vector<StoreItem> Store;
    std::string StoreId;
    std::string CatalogVersion;
    StoreMarketingModel MarketingData;
};

struct WriteClientPlayerEventRequest {
    std::string EventName;
    std::string Body;  ///< the text of a JSON object, or empty
};

struct WriteEventResponse {
    std::string EventId;
};

}  // namespace Backend
