#pragma once

#include <string>

namespace Norvik {

/// How a statistic folds an update into its value.
enum class StatisticAggregate { Last, Max, Min, Sum };

/// Flags: the game settings select any number of them for the leaderboards.
enum class StatisticResetPeriods { Hourly = 1, Daily = 2, Weekly = 4, Monthly = 8 };

/// The built-in statistics. Their names are their keys, on the back end too.
enum class UserGameStatisticType {
    GamesPlayed,
    GamesPlayedVsRobot,
    GamesWon,
    GamesAborted,
    GamesUnfinished,
    Score,
    Duration,
    GemsWon,
    GemsSpent,
    HackCount,
    LastAILevelStarted,
    LastAILevelCompleted,
    WinningRatio,
    RoundsPlayed,
    RoundsWon,
    RoundsWinningRatio,
    GemsOffered,
    GemsPurchased,
    AppOnScreen,
    Power_Used,
    Invites_Sent,
    Music_Switched,
    Background_Switched,
    Custom_Pieces_Switched,
    GamesStarted,
    Session,
    GemsRefund,
};

/// The definition of a statistic.
struct StatisticProperties {
    std::string statType;  ///< the name of a `UserGameStatisticType`, or of a member of the game's own enumeration
    StatisticAggregate aggregate = StatisticAggregate::Sum;
    bool keepHistory = false;
    std::string suffix;
    bool showOnStatsScreen = false;
};

}  // namespace Norvik
