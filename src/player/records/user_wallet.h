#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/files/saveable_user_property.h"
#include "player/records/virtual_currency.h"
#include "player/statistics/statistic_types.h"

namespace Norvik {

/// Gems moved, by the name of the statistic that counts them.
using GemTotals = std::map<std::string, std::int64_t, std::less<>>;

/// The player's currencies. The local balance is the one that counts, offline too; its changes are pushed to PlayFab.
class UserWallet final : public SaveableUserProperty<UserWallet> {
public:
    using SaveableUserProperty::SaveableUserProperty;

    /// Gives a new player the starting gems, all of them unsynced.
    void CreateDefaultCurrency();
    /// The currency of a new wallet, with nothing in it.
    static VirtualCurrency EmptyDefaultCurrency();
    /// Takes the currencies of a wallet whose file was lost from a copy, with the totals that were counted of it.
    void Rebuild(const std::vector<VirtualCurrency>& currencies, GemTotals counted);

    VirtualCurrency& mainCurrency();

    /// An amount below 1 is ignored. Throws for a code that no currency has. The amount is added to the total of the
    /// statistic that counts it, if one is given, in the same save.
    void AddToCurrency(std::string_view shortCode, int amount, bool tryToSyncImmediately,
                       std::optional<UserGameStatisticType> countedBy = std::nullopt);
    /// The same; the balance may go below 0.
    void RemoveFromCurrency(std::string_view shortCode, int amount, bool tryToSyncImmediately,
                            std::optional<UserGameStatisticType> countedBy = std::nullopt);
    /// To the main currency, unless another is given; counted as `GemsPurchased`.
    void AddPurchasedAmount(unsigned amount, VirtualCurrency* currency = nullptr);

    /// Gives back the entry fee held for an online game that never began, once.
    void ReturnHeldEntryFee();

    /// Whether the purchase of that store transaction has been credited. An empty id never has.
    bool HasCredited(std::string_view transactionId) const;
    /// Remembers a transaction whose purchase is being credited, with the next save. The store delivers a purchase
    /// again until it is confirmed, and a kill may come between the credit and the confirmation.
    void NoteCredited(std::string transactionId);

    void OnLoad() override {}
    void OnAfterSave() override;
    bool IsSynced() const override;
    void Sync(bool silent) override;
    void ForceSync();

    int mainCurrencyIndex = 0;
    std::vector<VirtualCurrency> vCurrencies;
    /// The latest credited transactions, oldest first. Absent from the files of earlier versions.
    std::vector<std::string> creditedTransactions;
    /// What each gem statistic should have counted since these totals were first kept, saved with the balance: the
    /// statistics live in a file of their own, and a kill may come between the two saves. Absent from earlier files.
    GemTotals gemTotals;
    /// The fee of an online game whose match has not begun, saved with its charge, so that a kill before the match
    /// does not keep it. Absent, and 0, otherwise.
    int heldEntryFee = 0;
    /// The number of the latest pending game whose reward was credited, saved with the credit: a kill may leave that
    /// game pending, to be restored and rewarded again. Absent from the files of earlier versions.
    std::optional<int> rewardedGame;

private:
    VirtualCurrency& CurrencyOf(std::string_view shortCode);
    void Count(std::optional<UserGameStatisticType> statistic, int amount);
};

void to_json(Json& json, const UserWallet& wallet);
void from_json(const Json& json, UserWallet& wallet);

}  // namespace Norvik
