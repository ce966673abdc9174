#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/files/saveable_user_property.h"
#include "player/records/virtual_currency.h"

namespace Norvik {

/// The player's currencies. The local balance is the one that counts, offline too; its changes are pushed to PlayFab.
class UserWallet final : public SaveableUserProperty<UserWallet> {
public:
    using SaveableUserProperty::SaveableUserProperty;

    /// Gives a new player the starting gems, all of them unsynced.
    void CreateDefaultCurrency();

    VirtualCurrency& mainCurrency();

    /// An amount below 1 is ignored. Throws for a code that no currency has.
    void AddToCurrency(std::string_view shortCode, int amount, bool tryToSyncImmediately);
    /// The same; the balance may go below 0.
    void RemoveFromCurrency(std::string_view shortCode, int amount, bool tryToSyncImmediately);
    /// To the main currency, unless another is given.
    void AddPurchasedAmount(unsigned amount, VirtualCurrency* currency = nullptr);

    /// Whether the purchase of that store transaction has been credited. An empty id never has.
    bool HasCredited(std::string_view transactionId) const;
    /// Remembers a transaction whose purchase is being credited, with the next save. The store delivers a purchase
    /// again until it is confirmed, and a kill may come between the credit and the confirmation.
    void NoteCredited(std::string transactionId);

    void OnLoad() override {}
    bool IsSynced() const override;
    void Sync(bool silent) override;
    void ForceSync();

    int mainCurrencyIndex = 0;
    std::vector<VirtualCurrency> vCurrencies;
    /// The latest credited transactions, oldest first. Absent from the files of earlier versions.
    std::vector<std::string> creditedTransactions;

private:
    VirtualCurrency& CurrencyOf(std::string_view shortCode);
};

void to_json(Json& json, const UserWallet& wallet);
void from_json(const Json& json, UserWallet& wallet);

}  // namespace Norvik
