#include "drive/driver.h"
#include "drive/prepared_game.h"
#include "platform/io/data_folder.h"
#include "platform/io/preferences.h"
#include "session/norvik_adapter.h"

namespace {

constexpr int ComputerMode = 0;

/// Starts the app afresh on a saved game, in which the user is to draw or, with eleven cards, to discard.
void SetPosition(Driver& driver, ScriptLine& line) {
    PreparedGame game;
    game.user = line.Word();
    game.opponent = line.Word();
    game.pile = line.Word();
    game.totals.user = line.Count();
    game.totals.opponent = line.Count();

    driver.Quit();
    driver.Launch();
    game.SaveIn(DataFolder::Root());
    Preferences::SetInt(Norvik::NorvikAdapter::GetGameModePendingAlias(ComputerMode), 1);
    driver.Start();
    driver.Until("GamePlay");
}

}  // namespace

void AddPosition(Repertoire& repertoire) {
    repertoire.commands["position"] = {R"("HAND" "OPPONENT'S HAND" "PILE" SCORE SCORE)", SetPosition, Needs::Nothing};
}
