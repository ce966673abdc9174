#pragma once

#include <functional>

class Driver;
class Robot;

/// The one tap with which `play` would go on: a move, or a button that leads to the table. It does not wait, and does
/// nothing while the computer is to move.
void TapOnwards(Driver& driver);

/// Plays one whole match, from wherever the app is, by the moves of `play`. `rest` is called after each move and
/// whenever no move can be made, with a test of whether the match has come as far as is awaited; it lets time pass.
void PlayMatch(Robot& robot, const std::function<void(bool (*)())>& rest);
