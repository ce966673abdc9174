#pragma once

#include <cstdlib>

#include "drive/prepared_game.h"
#include "drive/table_check.h"
#include "game/card_notation.h"
#include "game/game.h"
#include "platform/core/enum_names.h"
#include "platform/io/data_folder.h"
#include "platform/io/preferences.h"
#include "platform/scene/scenes.h"
#include "session/norvik_adapter.h"
#include "support/app_test.h"
#include "table/ui_manager.h"

/// The whole app, at the table. Whenever that comes to wait for the user, the driver checks its cards.
class TableTest : public AppTest {
protected:
    /// Continues that game, from the home screen or by starting the app, which goes straight to a pending game.
    void Continue(const PreparedGame& game) {
        Launch();
        game.SaveIn(DataFolder::Root());
        Preferences::SetInt(Norvik::NorvikAdapter::GetGameModePendingAlias(ComputerMode), 1);
        if (Scenes::ActiveName() == "Home") Norvik::NorvikAdapter::instance().ContinueGame(ComputerMode);
        Until("GamePlay");
        Wait(1);
    }

    /// Until the user may move, and the cards lie still.
    void AwaitTurn() {
        ASSERT_TRUE(WaitFor([] { return Table().AwaitsMove(); }));
        Wait(0.5);
    }

    /// Saves the screen if the environment variable GIN_SHOTS names a folder.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("GIN_SHOTS");
        if (folder) driver.Shot(Path(folder) / (NameOf(driver.options.app.device) + "-" + name + ".png"));
    }

    static UIManager& Table() { return *CurrentTable(); }
    static Dealer& TheDealer() { return Game::Manager().dealer; }
    static std::string UsersHand() { return NotationOf(TheDealer().ReturnPlayer(Seat::User).hand); }

    static constexpr int ComputerMode = 0;
};

/// Instantiate with `BothDevices` and `DeviceName`.
class TableOnDeviceTest : public TableTest, public testing::WithParamInterface<DeviceKind> {
protected:
    TableOnDeviceTest() { driver.options.app.device = GetParam(); }
};

inline const auto BothDevices = testing::Values(DeviceKind::Phone, DeviceKind::Tablet);

inline std::string DeviceName(const testing::TestParamInfo<DeviceKind>& info) {
    return NameOf(info.param);
}
