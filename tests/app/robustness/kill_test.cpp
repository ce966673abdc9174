#include <poll.h>
#include <sys/inotify.h>

#include "app/robustness/drive_process.h"
#include "app/robustness/robustness_test.h"
#include "backend/services.h"
#include "drive/prepared_game.h"
#include "foundation/logging/debug.h"
#include "platform/io/preferences.h"
#include "platform/scene/scenes.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"

namespace {

constexpr int Kills = 4;

/// A line that the command `watch` printed.
struct Progress {
    explicit Progress(const std::string& line) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name >> playerId) || name != "player") throw std::runtime_error(line);
        for (int count = 0; words >> name >> count;) counts[name] = count;
    }

    std::string playerId;
    std::map<std::string, int> counts;
};

/// The scripts spend no gems, so nothing that `watch` prints may ever go down.
class KillTest : public RobustnessTest {
protected:
    /// Kills the app within the first `steps` steps of its writing to that folder, counted from the script's `watch`.
    /// A moment on the clock would seldom fall between two files that belong together.
    Progress RunAndKill(const std::string& script, const Path& folder, int steps) {
        driver.Quit();
        Files::CreateFolder(folder);
        DriveProcess process({"--data-dir", data->Root(), "--seed", std::to_string(random.Next())}, script);
        Progress latest(process.ReadLine().value_or("nothing was printed"));

        AwaitWriting(process, folder, random.Range(1, steps));
        process.Kill();
        for (const std::string& line : process.RemainingLines()) latest = Progress(line);
        return latest;
    }

    static void AwaitWriting(const DriveProcess& process, const Path& folder, int steps) {
        const FileDescriptor changes(inotify_init1(IN_CLOEXEC));
        ASSERT_GE(inotify_add_watch(changes.Number(), folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);
        while (steps > 0 && !process.HasEnded()) {
            pollfd ready{.fd = changes.Number(), .events = POLLIN};
            if (poll(&ready, 1, 100) <= 0) continue;

            alignas(inotify_event) char events[4096];
            const auto size = read(changes.Number(), events, sizeof events);
            for (const char* next = events; next < events + size; --steps) {
                next += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(next)->len;
            }
        }
    }

    /// The player began with 50 gems, and the statistics count every gem that came or went since.
    static void ExpectEveryGemCounted() {
        using enum Norvik::UserGameStatisticType;
        const auto& statistics = Norvik::UserData::userStats();
        int expected = 50 - statistics.GetStatValue(GemsSpent);
        for (const auto source : {GemsWon, GemsOffered, GemsPurchased, GemsRefund}) {
            expected += statistics.GetStatValue(source);
        }
        EXPECT_EQ(Norvik::UserData::wallet().mainCurrency().amount(), expected);
    }

    static bool IsGamePending() {
        using Norvik::NorvikAdapter;
        return NorvikAdapter::GameModeHasPendingState(NorvikAdapter::instance().launchedGame.gameModeIndex);
    }

    /// Starts the app again, and answers what the player has once it has settled.
    Progress ExpectNothingLost(const Progress& before) {
        Run("wait 1");
        const auto invariants = driver.repertoire.invariants;
        const Progress after(Split(Run("watch"), '\n').front());
        driver.repertoire.invariants = invariants;

        EXPECT_EQ(after.playerId, before.playerId);
        for (const auto& [name, count] : before.counts) EXPECT_GE(after.counts.at(name), count) << name;
        ExpectEveryGemCounted();
        for (const Norvik::Log& record : Norvik::Debug::Logs()) {
            EXPECT_FALSE(record.Type == Norvik::LogType::Error || record.Exception) << record.ToString();
        }
        return after;
    }
};

TEST_F(KillTest, DuringPlayTheGameContinues) {
    Run("config RCNV_AUTO_CONTINUE_THRESHOLD_MINUTES -9999\ntap PlayComputer\ntap NewGame\nwait 3");
    for (int kill = 0; kill < Kills; ++kill) {
        const Progress before = RunAndKill("until GamePlay\nwatch\nplay 9", data->Root(), 250);
        const Progress after = ExpectNothingLost(before);
        if (after.counts.at("GamesPlayed") > 0) break;
        EXPECT_EQ(Scenes::ActiveName(), "GamePlay");
        EXPECT_EQ(after.counts.at("GamesStarted"), 1);
    }
    PlayShortMatch();
}

/// The end of a match saves the statistics with its count, then the wallet with its reward, then the preferences, in
/// which it stops being pending; a restored match pays before it counts. A kill between two of those leaves the later
/// files as they were, which putting back their earlier versions does, and the next start completes the finished
/// match, which is not continued: counted once, and rewarded once. The files are taken as the reward comes, before the
/// wallet saves it, or as the match begins; the back end is out of reach meanwhile, as it would be for what a kill kept
/// from it.
TEST_F(KillTest, AtTheEndOfAMatchItIsCountedAndRewardedOnce) {
    using enum Norvik::UserGameStatisticType;
    enum class Moment { Begun, Rewarded };
    struct Case {
        const char* killed;
        Moment taken;
        std::vector<std::string> putBack;
    };
    const Case cases[] = {
        {"after the count", Moment::Rewarded, {"preferences.json", "Stats", "Wallet"}},
        {"after the reward", Moment::Rewarded, {"preferences.json"}},
        {"after a restored match's reward", Moment::Begun, {"preferences.json", "Stats"}},
    };
    for (const auto& [killed, taken, putBack] : cases) {
        const auto read = [&] {
            std::map<std::string, std::string> files;
            for (const std::string& file : putBack) files[file] = Files::Read(*data / file);
            return files;
        };
        // A match that is lost has no reward, so the deals go on until one is won.
        int reward = 0;
        std::map<std::string, std::string> earlier;
        for (int deal = 0; reward == 0 && deal < 10; ++deal) {
            UseNewDataFolder();
            driver.options.seed = seed * 100 + deal;
            Run("config RCNV_AUTO_CONTINUE_THRESHOLD_MINUTES -9999\ntap PlayComputer\ntap NewGame\nwait 3");
            ASSERT_TRUE(IsGamePending()) << killed;
            earlier.clear();
            if (taken == Moment::Begun) earlier = read();
            Norvik::NorvikAdapter::OnVCAmountChangedEvent->Add(*this, [&](const auto&, int difference) {
                if (difference > 0 && earlier.empty()) earlier = read();
            });
            Run("online off");
            PlayShortMatch();
            reward = Norvik::UserData::userStats().GetStatValue(GemsWon);
        }
        ASSERT_GT(reward, 0) << killed;
        driver.Quit();
        for (const auto& [file, text] : earlier) Files::Write(*data / file, text);

        for (int start = 0; start < 2; ++start) {
            if (start > 0) Restart();
            Run("online on\nwait 1");
            EXPECT_EQ(Scenes::ActiveName(), "Home") << killed;
            const auto& statistics = Norvik::UserData::userStats();
            EXPECT_EQ(statistics.GetStatValue(GamesPlayed), 1) << killed;
            EXPECT_EQ(statistics.GetStatValue(GamesWon), 1) << killed;
            EXPECT_EQ(statistics.GetStatValue(GemsWon), reward) << killed;
            EXPECT_EQ(Norvik::UserData::wallet().mainCurrency().amount(), 50 + reward) << killed;
            EXPECT_FALSE(IsGamePending()) << killed;
        }
    }
}

/// A won match is paid all that it earned at the next start, once, whether the app is killed while its reward is shown
/// or during the interstitial after a video has earned the extra gems.
TEST_F(KillTest, DuringTheRewardOfAWonMatchNoGemIsLost) {
    using enum Norvik::UserGameStatisticType;
    struct Case {
        const char* reached;
        const char* script;
        int reward;
    };
    const Case cases[] = {
        {"the reward", "until GemReward", 10},
        {"the interstitial after the video",
         "until ExtraGems\nwait 2\ntap ExtraGems\nuntil TestVideo\nwait 10\ntap Continue\nuntil TestInterstitial", 20},
    };
    for (const auto& [reached, script, reward] : cases) {
        UseNewDataFolder();
        Run("config RCNV_AUTO_CONTINUE_THRESHOLD_MINUTES -9999\nconfig RCNV_ADS_ENABLED_AFTER_DAYS []\n"
            "config RCNV_ADS_PROBA {\"Install\": {\"I1\": 0, \"I2\": 0, \"I3\": 0, \"I4\": 0, \"I5\": 100}}\n"
            "config RCNV_GAME_REWARD_CONFIG {\"BaseModeRewardConfigs\": [{\"GameType\": \"VsRobot\", "
            "\"WinGemAmount\": 10, \"ExtraGemAmount\": 10}]}\nuntil PlayComputer");
        // A knock wins the match.
        PreparedGame{
            .user = "AD 2D 3D 7H 7C 7S JC QC KC 8H KS", .opponent = "4S 5S 6S 9D 9H 9C 4D 5D QH KH", .totals = {90, 27}}
            .SaveIn(data->Root());
        Preferences::SetInt(Norvik::NorvikAdapter::GetGameModePendingAlias(0), 1);
        driver.Quit();

        DriveProcess process({"--data-dir", data->Root(), "--seed", std::to_string(random.Next())},
                             Concat("until GamePlay\nwait 2\ntap Knock\n", script, "\nwatch\nwait 100"));
        EXPECT_EQ(Progress(process.ReadLine().value_or("nothing was printed")).counts.at("Gems"), 50) << reached;
        process.Kill();
        process.RemainingLines();

        for (int start = 0; start < 2; ++start) {
            if (start > 0) Restart();
            Run("wait 3");
            EXPECT_EQ(Scenes::ActiveName(), "Home") << reached << ": a match that is over is not continued";
            const auto& statistics = Norvik::UserData::userStats();
            EXPECT_EQ(Norvik::UserData::wallet().mainCurrency().amount(), 50 + reward) << reached;
            EXPECT_EQ(statistics.GetStatValue(GemsWon), reward) << reached;
            EXPECT_EQ(statistics.GetStatValue(GamesPlayed), 1) << reached;
            EXPECT_FALSE(IsGamePending()) << reached;
        }
    }
}

TEST_F(KillTest, DuringPurchasesEveryPaidPackArrivesOnce) {
    const std::string purchase = "tap gems_100\ntap Buy\nwait 2\n";
    for (int kill = 0; kill < Kills; ++kill) {
        const Progress after =
            ExpectNothingLost(RunAndKill("tap Gems\nuntil gems_100\nwatch\n" + purchase + purchase, data->Root(), 60));
        const auto paid = Backend::Services::instance().embedded.database.Integer("SELECT count(*) FROM purchases");
        EXPECT_EQ(after.counts.at("Gems"), 50 + 100 * paid.value());
        EXPECT_EQ(after.counts.at("GemsPurchased"), 100 * paid.value());
    }
}

/// The fee of an online game comes back at the next start after a kill before the match began, once; a match that
/// began keeps it.
TEST_F(KillTest, DuringMatchmakingTheFeeComesBackIfNoMatchBegan) {
    using enum Norvik::UserGameStatisticType;
    struct Case {
        const char* matchmakingSeconds;
        const char* reached;
        int gems;
    };
    for (const auto& [seconds, reached, gems] : {Case{"1000", "Matchmaking", 50}, Case{"5", "PlayerTimer", 46}}) {
        UseNewDataFolder();
        Run(Concat("config RCNV_ONLINE_MULTIPLAYER_CONFIG {\"MatchmakingDuration\": [", seconds, ", ", seconds, "]}"));
        driver.Quit();
        DriveProcess process(
            {"--data-dir", data->Root(), "--seed", std::to_string(random.Next())},
            Concat("until PlayOnline\ntap PlayOnline\ntap FindOpponent\nuntil ", reached, "\nwatch\nwait 100"));
        EXPECT_EQ(Progress(process.ReadLine().value_or("nothing was printed")).counts.at("Gems"), 46) << reached;
        process.Kill();
        process.RemainingLines();

        for (int start = 0; start < 2; ++start) {
            if (start > 0) Restart();
            Run("wait 1");
            const auto& statistics = Norvik::UserData::userStats();
            EXPECT_EQ(Norvik::UserData::wallet().mainCurrency().amount(), gems) << reached;
            EXPECT_EQ(statistics.GetStatValue(GemsRefund), gems - 46) << reached;
            EXPECT_EQ(statistics.GetStatValue(GemsSpent), 4) << reached;
        }
    }
}

/// The wallet and the statistics live in two files. A kill after the wallet's save leaves the statistics as they
/// were before the gems moved, which is what putting back their earlier file does.
TEST_F(KillTest, BetweenTheWalletAndTheStatisticsNoGemGoesUncounted) {
    using enum Norvik::UserGameStatisticType;
    struct Case {
        const char* before;
        const char* moving;
        Norvik::UserGameStatisticType statistic;
        int counted;
        int gems;  ///< a search that is quit gives the fee back
    };
    const Case cases[] = {
        {"tap Gems\nuntil gems_100", "tap gems_100\ntap Buy\nwait 2", GemsPurchased, 100, 150},
        {"config RCNV_ONLINE_MULTIPLAYER_CONFIG {\"MatchmakingDuration\": [1000, 1000]}\ntap PlayOnline\n"
         "until FindOpponent",
         "tap FindOpponent\nuntil Matchmaking", GemsSpent, 4, 50},
        {"config RCNV_ONLINE_MULTIPLAYER_CONFIG {\"MatchmakingDuration\": [1000, 1000]}\ntap PlayOnline\n"
         "tap FindOpponent\nuntil Matchmaking",
         "tap Proceed\nuntil Home", GemsRefund, 4, 50},
    };
    for (const auto& [before, moving, statistic, counted, gems] : cases) {
        UseNewDataFolder();
        Run(Concat("until Home\n", before));
        const int countedBefore = Norvik::UserData::userStats().GetStatValue(statistic);
        const std::string statisticsFile = Files::Read(*data / "Stats");
        Run(moving);
        driver.Quit();
        Files::Write(*data / "Stats", statisticsFile);

        for (int start = 0; start < 2; ++start) {
            if (start > 0) Restart();
            Run("wait 1");
            EXPECT_EQ(Norvik::UserData::wallet().mainCurrency().amount(), gems) << moving;
            EXPECT_EQ(Norvik::UserData::userStats().GetStatValue(statistic), countedBefore + counted) << moving;
        }
    }
}

/// Each run pays two fees: one for a search that is called off, one for a match.
TEST_F(KillTest, DuringOnlineGamesEveryGemIsCounted) {
    const std::string cancelled = "tap PlayOnline\ntap FindOpponent\nuntil Matchmaking\ntap Proceed\nuntil Home\n";
    const std::string played = "tap PlayOnline\ntap FindOpponent\nuntil PlayerTimer\nwait 2\n";
    for (int kill = 0; kill < Kills; ++kill) {
        UseNewDataFolder();
        Run("config RCNV_ONLINE_MULTIPLAYER_CONFIG {\"MatchmakingDuration\": [2, 4]}");
        const Progress before = RunAndKill("until PlayOnline\nwatch\n" + cancelled + played, data->Root(), 300);
        Run("wait 1");
        ExpectEveryGemCounted();
        EXPECT_EQ(Norvik::UserData::uniqueId().HYQID, before.playerId);
        const int gems = Norvik::UserData::wallet().mainCurrency().amount();
        EXPECT_TRUE(gems == 50 || gems == 46) << gems;
        for (const Norvik::Log& record : Norvik::Debug::Logs()) {
            EXPECT_FALSE(record.Type == Norvik::LogType::Error || record.Exception) << record.ToString();
        }
    }
}

TEST_F(KillTest, DuringDownloadsTheThemesCanStillBeHad) {
    const std::string choose =
        "tap Customize\ntap Cards/Midnight\ntap Backgrounds/Wine\ntap Avatars/Animals\ntap Sndbackground/Evening\n";
    for (int kill = 0; kill < Kills; ++kill) {
        UseNewDataFolder();
        const std::string script = "tap PlayComputer\ntap NewGame\n" + choose + "watch\ntap Save\nwait 60";
        ExpectNothingLost(RunAndKill(script, *data / "assetbundles/android", 13));
        Run(choose + "tap Save\nwait 2\nabsent CustomizationStore\ntap Customize\nuntil Cards/Midnight/Selected");
    }
}

}  // namespace
