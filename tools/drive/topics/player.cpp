#include <fmt/format.h>

#include "drive/driver.h"
#include "platform/core/enum_names.h"
#include "player/user_data.h"

namespace {

using Norvik::UserData;

std::string DescribePlayer() {
    using enum Norvik::UserGameStatisticType;
    std::string line =
        fmt::format("player {} Gems {}", UserData::uniqueId().HYQID, UserData::wallet().mainCurrency().amount());
    for (const auto type : {GamesStarted, GamesPlayed, GamesWon, RoundsPlayed, RoundsWon, GemsWon, GemsPurchased}) {
        line += fmt::format(" {} {}", NameOf(type), UserData::userStats().GetStatValue(type));
    }
    return line;
}

/// Prints the player's id, gems and counts, now and after every frame that changes them.
void Watch(Driver& driver, ScriptLine&) {
    driver.repertoire.invariants.emplace_back([&driver, printed = std::string()]() mutable {
        const std::string line = DescribePlayer();
        if (std::exchange(printed, line) != line) driver.Print(line);
    });
    driver.Step();
}

}  // namespace

void AddPlayer(Repertoire& repertoire) {
    repertoire.commands["watch"] = {"", Watch};
}
