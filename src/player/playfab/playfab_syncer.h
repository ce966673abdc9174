#pragma once

#include <string>
#include <vector>

#include "platform/core/task.h"

namespace Norvik {

class VirtualCurrency;

/// Pushes the player's records to PlayFab. What a push fails to deliver stays unsynced and goes with the next one. A
/// `silent` push keeps its failure to itself.
class PlayfabSyncer {
public:
    static bool syncingWallet();
    static bool syncingStats();
    static bool syncingPlayerData();
    static bool updatingDisplayName();

    /// How many wallet pushes have ended in this run, well or badly.
    static int WalletPushesEnded();

    static Task<> SyncWallet(bool silent, bool forceSync);
    /// One of the wallet's currencies, which it does not save. False if there was nothing to send.
    static Task<bool> SyncCurrency(VirtualCurrency* currency);
    /// Sends the statistics of these names, each with its period copies.
    static Task<> SyncLeaderboardStatistics(std::vector<std::string> leaderboardStats, bool silent);
    /// Backs up all statistics.
    static Task<> SyncUserData(bool silent);
    static Task<> UpdateUserDisplayName(std::string newDisplayName, bool silent);
};

}  // namespace Norvik
