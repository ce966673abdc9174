#include "drive/topics/play.h"

#include <array>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/table_check.h"
#include "game/card_notation.h"
#include "game/game.h"
#include "platform/core/enum_names.h"
#include "platform/core/strings.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "session/norvik_adapter.h"
#include "table/ui_manager.h"

namespace {

/// What leads on towards the table, or gets something out of its way. The first that is in reach is tapped.
constexpr std::array KnownButtons{// Consent and questions
                                  "Accept", "GiveConsent", "btnCollect", "btnLater", "btnNo", "btnDecline", "btnCancel",
                                  "btnOK", "btnContinue", "Later",
                                  // On with the game
                                  "Continue", "ContinueGame", "NewGame", "MenuHome",
                                  // Whatever else is open
                                  "CloseAd", "ShareDone", "CancelPurchase", "Close", "btnClose", "Blocker",
                                  "MenuBackdrop",
                                  // The home screen
                                  "PlayComputer"};

constexpr double GlanceSeconds = 0.25;
/// Two seats can pass the same cards through the pile for ever. From this turn on, drawing from the stock ends that.
constexpr int StalemateTurn = 40;
constexpr double LongestStall = 180;
/// Every so many moves are made by a drag, and the others by a tap.
constexpr int MovesPerDrag = 3;

bool TapIfInReach(Robot& driver, std::string_view name) {
    for (const Sighting& sighting : Sight::Find(name)) {
        if (const auto point = Sight::ReachOf(sighting).point) return driver.TapAt(*point), true;
    }
    return false;
}

bool IsInReach(std::string_view name) {
    return std::ranges::any_of(Sight::Find(name),
                               [](const Sighting& seen) { return Sight::ReachOf(seen).point.has_value(); });
}

/// An open list lies over the whole screen, and a tap beside it closes it, as a player would.
bool CloseOpenList(Robot& driver) {
    const std::vector<Sighting> lists = Sight::Find("DropdownList");
    if (lists.empty()) return false;
    const Rect screen = Screen::Bounds();
    const Vec2 margin = screen.Size() * 0.05F;
    const Vec2 nearCorners[] = {screen.min + margin,
                                {screen.max.x - margin.x, screen.min.y + margin.y},
                                {screen.min.x + margin.x, screen.max.y - margin.y},
                                screen.max - margin};
    for (const Vec2 point : nearCorners) {
        if (std::ranges::none_of(lists, [&](const Sighting& list) { return list.area.Contains(point); })) {
            return driver.TapAt(point), true;
        }
    }
    return false;
}

bool HasMatchEnded() {
    return Game::HasManager() && Game::Manager().dealer.HasGameEnded();
}

void TapKnownButton(Robot& driver) {
    if (CloseOpenList(driver)) return;
    // The search for an opponent ends by itself, and closing it would call the game off.
    if (IsInReach("Matchmaking/Proceed")) return;
    // After an online match, "New game" would offer another of those.
    const bool leavesOnlineMatch =
        HasMatchEnded() && Norvik::NorvikAdapter::instance().launchedGame.gameType == Norvik::GameStartedType::Online;
    if (leavesOnlineMatch && !IsInReach("MenuHome") && TapIfInReach(driver, "TopBar/Menu")) return;
    std::ignore = std::ranges::any_of(KnownButtons, [&](const char* name) { return TapIfInReach(driver, name); });
}

/// A control, and where to drag it, if it can be dragged.
struct Choice {
    std::string control;
    std::string target;
};

/// The move that the hint would suggest.
Choice ChooseMove(const UIManager& table) {
    Player& user = Game::Manager().dealer.ReturnPlayer(Seat::User);
    const Choice takeDiscard{"DiscardPile", "Hand"};
    const bool mayTakeDiscard = Game::Manager().dealer.CurrentTurn() < StalemateTurn;
    switch (table.ui_State()) {
        case UIManager::State::pass: return user.PassOrGetTableCardHint() ? takeDiscard : Choice{"Pass"};
        case UIManager::State::getCard:
            return mayTakeDiscard && user.GetDeckOrTableCardHint() ? takeDiscard : Choice{"Stock", "Hand"};
        default:
            const CardPtr card = user.ChooseCardToThrowHint();
            return card ? Choice{"Hand/" + NotationOf(*card), "DiscardPile"} : Choice{NameOf(user.KnockTest())};
    }
}

class MatchPlayer {
public:
    MatchPlayer(Robot& driver, std::function<void(bool (*)())> rest) : driver(driver), rest(std::move(rest)) {}

    void PlayMatch() {
        Proceed([] { return !HasMatchEnded(); });
        Proceed(HasMatchEnded);
    }

private:
    void Proceed(bool (*isDone)()) {
        for (double lastMove = Time::Real(); !isDone();) {
            if (TryToMove()) {
                lastMove = Time::Real();
                if (rest) rest(isDone);
            } else if (Time::Real() - lastMove > LongestStall) {
                throw DriveError(fmt::format("no move could be made for {} s (scene {}), with this on the screen:\n{}",
                                             LongestStall, Scenes::ActiveName(), Join(Sight::Tree(), "\n")));
            } else {
                TapKnownButton(driver);
                if (rest) {
                    rest(isDone);
                } else {
                    std::ignore = driver.WaitFor(isDone, GlanceSeconds);
                }
            }
        }
    }

    bool TryToMove() {
        const Ref<UIManager> table = CurrentTable();
        if (!table || !table->AwaitsMove()) return false;
        if (TapIfInReach(driver, "Table/Discard")) return true;

        const Choice choice = ChooseMove(*table);
        if (!IsInReach(choice.control)) return false;
        if (!choice.target.empty() && ++moves % MovesPerDrag == 0) {
            driver.Drag(choice.control, choice.target);
        } else {
            driver.Tap(choice.control);
        }
        const bool liftedACard = !Sight::Find("Table/Discard").empty();
        if (table && table->AwaitsMove() && !liftedACard) throw DriveError(choice.control + " did not answer");
        return true;
    }

    Robot& driver;
    std::function<void(bool (*)())> rest;
    int moves = 0;
};

void Play(Driver& driver, ScriptLine& line) {
    const int matches = line.Count();
    MatchPlayer player(driver, nullptr);
    for (int match = 0; match < matches; ++match) player.PlayMatch();
    driver.Print(fmt::format("played {}", matches));
}

}  // namespace

void TapOnwards(Driver& driver) {
    const UIManager* table = CurrentTable();
    const bool moved = table && table->AwaitsMove() &&
                       (TapIfInReach(driver, "Table/Discard") || TapIfInReach(driver, ChooseMove(*table).control));
    if (!moved) TapKnownButton(driver);
}

void PlayMatch(Robot& robot, const std::function<void(bool (*)())>& rest) {
    MatchPlayer(robot, rest).PlayMatch();
}

void AddPlay(Repertoire& repertoire) {
    repertoire.commands["play"] = {"MATCHES", Play};

    // Whoever makes the moves, the cards are checked each time the table comes to wait for the next.
    repertoire.invariants.emplace_back([wasWaiting = false]() mutable {
        const UIManager* table = CurrentTable();
        const bool isWaiting = table && table->AwaitsMove();
        if (!std::exchange(wasWaiting, isWaiting) && isWaiting) CheckCardsOnScreen(*table);
    });
}
