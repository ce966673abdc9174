#pragma once

class Driver;

/// The one tap with which `play` would go on: a move, or a button that leads to the table. It does not wait, and does
/// nothing while the computer is to move.
void TapOnwards(Driver& driver);
