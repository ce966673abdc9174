#include "game/match_fixture.h"
#include "platform/core/json.h"
#include "support/log_texts.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using SavedGameTest = MatchTest;

const PreparedGame midRound{.user = lowJunk, .opponent = otherJunk, .pile = "KD", .stock = "KH KS", .totals = {12, 0}};

std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& member : object.items()) keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

TEST_F(SavedGameTest, HasItsFormat) {
    Continue(midRound);
    const std::string text = SavedText();
    EXPECT_THAT(text, StartsWith(R"({"snapshots":[{"deck":{"deck":[)"
                                 R"({"$id":"1","face":13,"suit":2,"meld":0,"twoMelds":false,"meldId":0},{"$id":"2",)"));
    EXPECT_THAT(text, HasSubstr(R"(,null,null,null],"scoreCalculator":{"currentRound":0,"playersScore":[)"
                                R"({"scores":[12,0],"deadwoods":[0,0],"bonusScores":[0,0],"bonusType":[0,0],)"
                                R"("overallScores":[12,0],"round":1}]},)"
                                R"("currentSnapshot":{"deck":{"deck":[{"$ref":"1"},{"$ref":"2"},)"));

    const Json json = ParseJson(text);
    EXPECT_EQ(KeysOf(json),
              "snapshots scoreCalculator currentSnapshot winningScore playerMoves paidForHistory paidForHint "
              "undoForRound currentTurn");
    EXPECT_EQ(KeysOf(json["currentSnapshot"]),
              "deck playedCards player1Cards player2Cards newestCardPlayer1 newestCardPlayer2 state uiState "
              "firstPlayer currentPlayer playersMoves lastScore turn bothPlayersPassed");
    EXPECT_EQ(KeysOf(json["currentSnapshot"]["deck"]), "deck discardPile number_of_cards");
    EXPECT_EQ(KeysOf(json["playerMoves"][0]),
              "getCardFrom thrownCard tableCard deckCard playerPlaying deckRemainingCards");
    EXPECT_EQ(WriteSavedGame(ParseSavedGame(text)), text);
}

TEST_F(SavedGameTest, LeavingKeepsTheLastSavePoint) {
    Continue(midRound);
    Draw();
    Discard("KH");
    const std::string turnStart = Position();
    const std::string text = SavedText();

    game->AskForHint();
    Draw();
    table->choose(InHand("9D"));
    TheDealer().SaveCurrentState();
    EXPECT_EQ(SavedText(), text);
    EXPECT_EQ(NotationOf(*LastMove().thrownCard), "9D") << "the live moves are left alone";

    session.options["WinningScore"] = 10;
    session.TakeReports();
    Continue();
    EXPECT_EQ(Position(), turnStart);
    EXPECT_FALSE(game->paidForHint);
    EXPECT_FALSE(TheDealer().scoreCalculator().CheckIfGameEnded()) << "the game keeps its own winning score";
    EXPECT_THAT(session.TakeReports(), ElementsAre("round resumed", "game resumed 1 12"));
}

TEST_F(SavedGameTest, AFinishedRoundComesBackAsItsScorePopUp) {
    Continue({.user = "AD 2D 3D 4D 7H 7C 7S JC QC KC KS", .winningScore = 500});
    Knock();
    const PlayerScore line = LastScore();

    Continue();
    EXPECT_EQ(table->screen, Screen::Score);
    EXPECT_EQ(LastScore(), line);
    EXPECT_EQ(table->scoreBar, line.overallScores);
    EXPECT_EQ(TheDealer().firstPlayerToken(), Seat::Opponent);
    EXPECT_EQ(TheDealer().currentPlayerToken(), Seat::Opponent);
}

TEST_F(SavedGameTest, AFinishedGameIsCountedOnce) {
    Continue({.state = RoundState::RoundOver, .totals = {30, 120}});
    EXPECT_EQ(table->screen, Screen::GameOver);
    EXPECT_THAT(session.TakeReports(), ElementsAre("unpaid loss", "game lost 1 30", "game resumed 1 30"));

    Continue();
    EXPECT_THAT(session.TakeReports(), ElementsAre("round started 0 0", "new game GT_VsRobot"));
}

TEST_F(SavedGameTest, PlayGoesOnWhenTheFileCannotBeWritten) {
    Files::CreateFolder(session.folder / savedGameFileName / "in the way");
    StartNewGame();
    EXPECT_GT(TimesLogged("could not be saved"), 0);
    EXPECT_FALSE(session.isPending);

    std::filesystem::remove_all(game->SavedGamePath());
    TheDealer().SaveCurrentState();
    EXPECT_TRUE(session.isPending);
    EXPECT_NO_THROW(ParseSavedGame(SavedText()));
}

TEST_F(SavedGameTest, ADamagedFileStartsANewGame) {
    Files::Write(session.folder / savedGameFileName, midRound.Text().substr(0, 900));
    session.isPending = true;
    Continue();
    EXPECT_GT(TimesLogged("cannot be continued"), 0);
    EXPECT_THAT(session.TakeReports(), ElementsAre("round started 0 0", "new game GT_VsRobot"));
}

TEST_F(SavedGameTest, InconsistentFilesAreRefused) {
    for (const char* text : {"", "null", "[]", "{}", "\xff"}) EXPECT_THROW(ParseSavedGame(text), SavedGameError);

    Continue(midRound);
    Draw();
    Discard("KH");
    const Json sound = ParseJson(SavedText());
    const Json anotherCard = sound["currentSnapshot"]["player2Cards"][0];
    const std::pair<const char*, Json> damages[] = {
        {"/currentSnapshot", nullptr},
        {"/currentSnapshot/player1Cards/0", anotherCard},
        {"/currentSnapshot/player1Cards/0", nullptr},
        {"/currentSnapshot/player1Cards/0/$ref", "53"},
        {"/currentSnapshot/deck/deck", Json::array()},
        {"/currentSnapshot/state", 1},
        {"/currentSnapshot/state", 5},
        {"/currentSnapshot/uiState", 2},
        {"/currentSnapshot/currentPlayer", 2},
        {"/currentSnapshot/playersMoves", 9},
        {"/currentSnapshot/lastScore", 1},
        {"/snapshots/0", nullptr},
        {"/snapshots/0/deck/deck/0/face", 14},
        {"/snapshots/0/deck/deck/0/suit", 4},
        {"/snapshots/0/deck/deck/1/$id", "1"},
        {"/snapshots/1/playersMoves", 9},
        {"/snapshots/3/playersMoves", 0},
        {"/snapshots/3", nullptr},
        {"/playerMoves/2/thrownCard", anotherCard},
        {"/playerMoves/2/playerPlaying", 1},
        {"/playerMoves/3/thrownCard", nullptr},
        {"/playerMoves/3/tableCard", nullptr},
        {"/scoreCalculator/playersScore/0/scores", Json::array({1})},
        {"/scoreCalculator/playersScore/0/bonusType/0", 4},
        {"/scoreCalculator/playersScore/0/overallScores/0", 2'147'483'647},
        {"/winningScore", "many"},
    };
    for (const auto& [path, value] : damages) {
        Json damaged = sound;
        damaged.at(Json::json_pointer(path)) = value;
        EXPECT_THROW(ParseSavedGame(ToText(damaged)), SavedGameError) << path << " = " << value;
    }
}

}  // namespace
