#include "player/playfab/playfab_controller.h"

#include "foundation/online/online_manager.h"
#include "player/playfab/playfab_utils.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"

namespace Norvik {

Task<> NV_PlayFabController::InitializeFully() {
    // Until its first answer the monitor reports every device as offline.
    co_await NV_OnlineManager::instance().WaitForStableStatus();
    if (!co_await PlayfabUtils::CheckNetworkAndLogin(PlayFabAPIMethods::LoginWithDeviceId, true)) co_return;

    co_await UserData::userStats().SyncPlayerData();
    co_await UserData::GetCatalogItems(NorvikAdapter::MainPlayfabCatalog(), true);
    UserData::GetUserInventory(true);
}

}  // namespace Norvik
