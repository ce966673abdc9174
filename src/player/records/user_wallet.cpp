#include "player/records/user_wallet.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "foundation/remote_config/remote_config_keys.h"
#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "player/playfab/playfab_syncer.h"
#include "player/user_data.h"

namespace Norvik {

namespace {

VirtualCurrency DeclaredDefaultCurrency() {
    return FromJson<VirtualCurrency>(ParseJson(TextOf(RCNorvikInternal::RCNV_Currency_Default)));
}

}  // namespace

void UserWallet::CreateDefaultCurrency() {
    const VirtualCurrency declared = DeclaredDefaultCurrency();
    vCurrencies.assign(1, EmptyDefaultCurrency());
    vCurrencies.front().AddAmount(declared.amount());
    Save();
}

VirtualCurrency UserWallet::EmptyDefaultCurrency() {
    const VirtualCurrency declared = DeclaredDefaultCurrency();
    VirtualCurrency currency;
    currency.vcName = declared.vcName;
    currency.shortCode = declared.shortCode;
    return currency;
}

void UserWallet::Rebuild(const std::vector<VirtualCurrency>& currencies, GemTotals counted) {
    vCurrencies.clear();
    for (const VirtualCurrency& kept : currencies) {
        VirtualCurrency& currency = vCurrencies.emplace_back();
        currency.vcName = kept.vcName;
        currency.shortCode = kept.shortCode;
        currency.amountUnsynced = kept.amountUnsynced;
        currency.unansweredPushes = kept.unansweredPushes;
        currency.SetAmount(kept.amount());
    }
    gemTotals = std::move(counted);
    Save();
}

void UserWallet::OnAfterSave() {
    UserData::OnWalletSaved();
}

VirtualCurrency& UserWallet::mainCurrency() {
    if (mainCurrencyIndex < 0 || mainCurrencyIndex >= std::ssize(vCurrencies)) mainCurrencyIndex = 0;
    return vCurrencies.at(mainCurrencyIndex);
}

VirtualCurrency& UserWallet::CurrencyOf(std::string_view shortCode) {
    const auto currency = std::ranges::find(vCurrencies, shortCode, &VirtualCurrency::shortCode);
    if (currency == vCurrencies.end()) throw std::invalid_argument(Concat("The wallet has no currency ", shortCode));
    return *currency;
}

void UserWallet::AddToCurrency(std::string_view shortCode, int amount, bool tryToSyncImmediately,
                               std::optional<UserGameStatisticType> countedBy) {
    if (amount <= 0) return;
    CurrencyOf(shortCode).AddAmount(amount);
    Count(countedBy, amount);
    Save(tryToSyncImmediately);
}

void UserWallet::RemoveFromCurrency(std::string_view shortCode, int amount, bool tryToSyncImmediately,
                                    std::optional<UserGameStatisticType> countedBy) {
    if (amount <= 0) return;
    CurrencyOf(shortCode).RemoveAmount(amount);
    Count(countedBy, amount);
    Save(tryToSyncImmediately);
}

void UserWallet::AddPurchasedAmount(unsigned amount, VirtualCurrency* currency) {
    (currency ? *currency : mainCurrency()).AddPurchasedAmount(static_cast<int>(amount));
    Count(UserGameStatisticType::GemsPurchased, static_cast<int>(amount));
    Save(true);
    ForceSync();
}

void UserWallet::ReturnHeldEntryFee() {
    const int fee = std::exchange(heldEntryFee, 0);
    if (fee <= 0) return;
    Debug::Log(Concat("The entry fee of an online game that never began is given back: ", std::to_string(fee)));
    AddToCurrency(mainCurrency().shortCode, fee, false,
                  UserGameStatisticType::GemsRefund);  // pushed with the next sync
}

void UserWallet::Count(std::optional<UserGameStatisticType> statistic, int amount) {
    if (statistic) gemTotals[NameOf(*statistic)] += amount;
}

bool UserWallet::HasCredited(std::string_view transactionId) const {
    return !transactionId.empty() &&
           std::ranges::find(creditedTransactions, transactionId) != creditedTransactions.end();
}

void UserWallet::NoteCredited(std::string transactionId) {
    // Only purchases left unconfirmed come again, and those are few.
    constexpr std::size_t Kept = 64;
    if (transactionId.empty() || HasCredited(transactionId)) return;
    creditedTransactions.push_back(std::move(transactionId));
    if (creditedTransactions.size() > Kept) creditedTransactions.erase(creditedTransactions.begin());
}

bool UserWallet::IsSynced() const {
    return std::ranges::all_of(vCurrencies, &VirtualCurrency::synced);
}

void UserWallet::Sync(bool /*silent*/) {
    if (!PlayfabSyncer::syncingWallet() && !IsSynced()) PlayfabSyncer::SyncWallet(true, false);
}

void UserWallet::ForceSync() {
    if (!PlayfabSyncer::syncingWallet()) PlayfabSyncer::SyncWallet(true, true);
}

void to_json(Json& json, const UserWallet& wallet) {
    json["mainCurrencyIndex"] = wallet.mainCurrencyIndex;
    json["vCurrencies"] = wallet.vCurrencies;
    if (!wallet.creditedTransactions.empty()) json["creditedTransactions"] = wallet.creditedTransactions;
    if (!wallet.gemTotals.empty()) json["gemTotals"] = wallet.gemTotals;
    if (wallet.heldEntryFee != 0) json["heldEntryFee"] = wallet.heldEntryFee;
    if (wallet.rewardedGame) json["rewardedGame"] = *wallet.rewardedGame;
}

void from_json(const Json& json, UserWallet& wallet) {
    ReadField(json, "mainCurrencyIndex", wallet.mainCurrencyIndex);
    ReadField(json, "vCurrencies", wallet.vCurrencies);
    ReadField(json, "creditedTransactions", wallet.creditedTransactions);
    ReadField(json, "gemTotals", wallet.gemTotals);
    ReadField(json, "heldEntryFee", wallet.heldEntryFee);
    ReadField(json, "rewardedGame", wallet.rewardedGame);
    if (wallet.vCurrencies.empty()) throw JsonError("a wallet needs a currency");
}

}  // namespace Norvik
