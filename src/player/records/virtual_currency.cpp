#include "player/records/virtual_currency.h"

#include <algorithm>

#include "platform/core/json.h"
#include "session/norvik_adapter.h"

namespace Norvik {

void VirtualCurrency::SetAmount(int amount) {
    const int difference = amount - std::exchange(balance, amount);
    NorvikAdapter::instance().OnVCAmountChanged(*this, difference);
}

void VirtualCurrency::ModifyCurrencyAmount(int change) {
    const auto target = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + change, -Limit, Limit));
    amountUnsynced += target - balance;  // first, so that no listener sees the two out of step
    SetAmount(target);
}

void to_json(Json& json, const VirtualCurrency& currency) {
    json = {{"vcName", currency.vcName},
            {"shortCode", currency.shortCode},
            {"amount", currency.balance},
            {"amountUnsynced", currency.amountUnsynced}};
    if (!currency.unansweredPushes.empty()) json["unansweredPushes"] = currency.unansweredPushes;
}

void from_json(const Json& json, VirtualCurrency& currency) {
    ReadField(json, "vcName", currency.vcName);
    ReadField(json, "shortCode", currency.shortCode);
    ReadField(json, "amount", currency.balance);
    ReadField(json, "amountUnsynced", currency.amountUnsynced);
    ReadField(json, "unansweredPushes", currency.unansweredPushes);
}

}  // namespace Norvik
