#pragma once

#include <gmock/gmock.h>

#include "backend/services.h"
#include "foundation/logging/debug.h"
#include "foundation/online/online_manager.h"
#include "foundation/services/norvik_initializer.h"
#include "platform/core/json.h"
#include "platform/io/files.h"
#include "platform/widgets/stage.h"
#include "platform/widgets/view.h"
#include "player/playfab/playfab_controller.h"
#include "player/user_data.h"
#include "session/launched_game_info.h"
#include "support/app_test.h"
#include "support/log_texts.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {

using Backend::Fault;
using Backend::Service;
using Statistic = UserGameStatisticType;

/// Short ways to the player's records and to the back end.
class PlayerAppTest : public AppTest {
protected:
    static Backend::Services& Services() { return Backend::Services::instance(); }
    static UserStatistics& Stats() { return UserData::userStats(); }
    static UserWallet& Wallet() { return UserData::wallet(); }
    static VirtualCurrency& Gems() { return Wallet().mainCurrency(); }
    static std::optional<int> ValueOf(Statistic type) { return Stats().GetUserStatistic(type).value; }

    Path FileOf(std::string_view name) const { return driver.options.app.dataDir / name; }

    static void Pass(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) Stage::Step(1.0 / 60);
    }

    /// Steps until the task ends, for a minute at most, and yields its result or throws its failure.
    template <class T>
    static T Await(const Task<T>& task) {
        task.Watch();
        for (int frame = 0; frame < 3600 && task.IsRunning(); ++frame) Stage::Step(1.0 / 60);
        return task.Result();
    }

    static int ServerGems() { return Await(Services().playFab.GetUserInventory({})).VirtualCurrency.at("GE"); }

    static std::map<std::string, int> ServerStatistics() {
        std::map<std::string, int> values;
        for (const auto& [name, value] : Await(Services().playFab.GetPlayerStatistics({})).Statistics) {
            values[name] = value;
        }
        return values;
    }

    /// Reports one whole game to the statistics.
    static void PlayGame(bool won, GameStartedType type = GameStartedType::VsRobot, int mode = 0) {
        Stats().NewGameStarted(type, "GT_VsRobot");
        Stats().GameCompleted(type, mode, "GT_VsRobot", 3, won ? 104 : 40, 300, won);
    }
};

/// The records in a run with the dialog canvas but no scene, in which only the services that a test starts are running.
class PlayerTest : public PlayerAppTest {
protected:
    void SetUp() override { Open(); }

    void Open() {
        Launch();
        NorvikInitializer::instance();  // loads the records
        Spawn(Template(DialogCanvasView));
    }

    void Reopen(double daysLater = 0, std::initializer_list<std::string_view> lostFiles = {}) {
        driver.Quit();
        driver.options.date = driver.options.date.AddDays(daysLater);
        for (const auto name : lostFiles) Files::Delete(FileOf(name));
        Open();
    }

    template <class T>
    static void StartService() {
        T::instance().InitializeService({});
        Pass(0.5);
    }

    static void AwaitConnection() { Await(NV_OnlineManager::instance().WaitForStableStatus()); }
};

}  // namespace Norvik
