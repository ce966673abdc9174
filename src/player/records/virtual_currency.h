#pragma once

#include <string>
#include <vector>

#include "platform/core/json_fwd.h"

namespace Norvik {

/// PlayFab's currency codes: real money and gems.
enum class NV_Currencies { RM, GE };

/// A balance, and the part of it that the server has not been told about. Nothing here saves the wallet.
class VirtualCurrency {
public:
    /// Far enough inside the range of int for sums of balances and changes.
    static constexpr int Limit = 999'999'999;

    int amount() const { return balance; }
    /// Tells the facade the difference.
    void SetAmount(int amount);
    bool synced() const { return amountUnsynced == 0; }

    /// The balance stops at `Limit`, either way.
    void ModifyCurrencyAmount(int change);
    void AddAmount(int count) { ModifyCurrencyAmount(count); }
    void AddPurchasedAmount(int count) { ModifyCurrencyAmount(count); }
    void RemoveAmount(int count) { ModifyCurrencyAmount(-count); }

    std::string vcName;
    std::string shortCode;
    /// What the server has yet to add; negative after spending.
    int amountUnsynced = 0;
    /// The amounts of pushes whose answers never came, so that the server may or may not have applied them.
    std::vector<int> unansweredPushes;

private:
    friend void to_json(Json& json, const VirtualCurrency& currency);
    friend void from_json(const Json& json, VirtualCurrency& currency);

    int balance = 0;
};

}  // namespace Norvik
