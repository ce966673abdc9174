#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/game_session.h"
#include "platform/core/enum_names.h"
#include "platform/core/event.h"

/// Stands in for the app: answers from its fields, and writes down what it is told.
class RecordingSession : public IGameSession {
public:
    std::vector<std::string> TakeReports() { return std::exchange(reports, {}); }
    std::vector<std::string> TakeClock() { return std::exchange(clock, {}); }

    bool IsContinue() const override { return isContinue; }
    bool IsGamePending() const override { return isPending; }
    std::filesystem::path PersistentDataFolder() const override { return folder; }

    int GetInt(const std::string& option) const override { return options.at(option); }
    void ListenToGameOptions(Owner& listener, std::function<void(const std::string&)> onModified) override {
        onOptionModified.Add(listener, std::move(onModified));
    }
    int GetRCInt(const std::string& key, int) const override { return remote.at(key); }
    std::vector<int> GetRCIntArray(const std::string&) const override { return aiChance; }
    int GetAILevel() const override { return level; }

    void OnNewGameStarted(const std::string& type) override { reports.push_back("new game " + type); }
    void OnGameResumed(const std::string&, int round, int score) override { Report("game resumed", round, score); }
    void OnRoundStarted(const std::string&, int round, int score) override { Report("round started", round, score); }
    void OnRoundResumed() override { reports.emplace_back("round resumed"); }
    void OnRoundCompleted(bool won, const std::string&, int round, int score) override {
        Report(won ? "round won" : "round not won", round, score);
    }
    void OnGameCompleted(const std::string&, int round, int score, int, bool won) override {
        isPending = false;
        Report(won ? "game won" : "game lost", round, score);
    }
    void OnFinishedGameRestored(bool won) override { reports.emplace_back(won ? "unpaid win" : "unpaid loss"); }
    void GameStateSaved() override { isPending = true; }

    void StartNewRound(std::function<void()> onNewRoundStarted) override { onNewRoundStarted(); }
    void StartNewGameWithCurrentMode() override { reports.emplace_back("another game"); }
    void RequestToUseCheat(const std::string& name, std::function<void(bool)> resultCallback) override {
        purchases.push_back(name);
        if (paysAtOnce) return resultCallback(true);
        answer = std::move(resultCallback);
    }

    void PlayerTakeTurn(Seat seat) override { clock.push_back(NameOf(seat)); }
    void HoldTurnTimer() override { clock.emplace_back("hold"); }
    Task<> WaitForOpponentActionDelay() override { return opponentDelay; }
    void EndOfGame() override { clock.emplace_back("end"); }

    std::filesystem::path folder;
    bool isContinue = false;
    bool isPending = false;
    std::map<std::string, int> options{{"WinningScore", 100}};
    Event<const std::string&> onOptionModified;
    std::map<std::string, int> remote{{"RCG_Bot_Max_Meld_Start", 2},
                                      {"RCG_Min_Moves_Before_Knock", 6},
                                      {"RCG_Random_Max_Additional_Moves_Before_Knock", 3}};
    std::vector<int> aiChance{40, 55, 70, 85, 100};
    int level = 4;
    Task<> opponentDelay = Completed();

    bool paysAtOnce = true;
    std::function<void(bool)> answer;
    std::vector<std::string> purchases;

private:
    void Report(std::string_view what, int round, int score) {
        reports.push_back(fmt::format("{} {} {}", what, round, score));
    }

    std::vector<std::string> reports;
    std::vector<std::string> clock;
};
