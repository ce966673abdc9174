#include <optional>

#include "entry.h"
#include "game/saved_game.h"

// What is accepted must also be accepted after it has been saved again.
void Fuzz(std::string_view input) {
    std::optional<CurrentGameState> game;
    try {
        game = ParseSavedGame(input);
    } catch (const SavedGameError&) {
        return;
    }
    ParseSavedGame(WriteSavedGame(*game));
}
