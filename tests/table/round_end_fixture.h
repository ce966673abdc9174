#pragma once

#include "support/table_test.h"

inline const std::string UsersMelds = "AD 2D 3D 7H 7C 7S JC QC KC ";
inline const std::string TheirMelds = "4S 5S 6S 9D 9H 9C ";

/// A knock wins 12 points: 8 against 20, once the 4 and 5 of diamonds are laid off.
inline PreparedGame KnockWithLayOffs(PerSeat<int> totals = {42, 27}) {
    return {.user = UsersMelds + "8H KS", .opponent = TheirMelds + "4D 5D QH KH", .totals = totals};
}

/// A knock loses 28 points: 8 against 5, once two cards are laid off.
inline PreparedGame Undercut(PerSeat<int> totals = {42, 27}) {
    return {.user = UsersMelds + "8H KS", .opponent = TheirMelds + "7D 10C 2C 3C", .totals = totals};
}

class RoundEndFixture : public TableOnDeviceTest {
protected:
    /// Lets it settle, and takes its picture.
    void Await(const std::string& name, const std::string& shot, double seconds = 1) {
        Until(name);
        Wait(seconds);
        Shot(shot);
    }

    /// Fails unless that row of the score sheet shows just these.
    static void ExpectLine(const std::string& row, const std::string& caption, PerSeat<int> figures) {
        const std::vector expected{caption, std::to_string(figures.user), std::to_string(figures.opponent)};
        EXPECT_EQ(Sight::TextsIn(*Sight::Find(row + "Line").at(0).object), expected);
    }

    static bool IsShown(std::string_view name) { return !Sight::Find(name).empty(); }
    static bool IsEnabled(std::string_view name) {
        return Sight::Find(name).at(0).object->Get<Button>()->IsInteractable();
    }
};
