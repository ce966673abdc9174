#include "session/remote_values.h"

#include "player/records/virtual_currency.h"
#include "session/norvik_adapter.h"

namespace Norvik {

int RemoteGemPrice(const RCKey& key, int fallback) {
    if (!NorvikAdapter::GemEnabled()) return 0;
    const int price = RemoteValue(key, fallback);
    return price >= 0 && price <= VirtualCurrency::Limit ? price : fallback;
}

}  // namespace Norvik
