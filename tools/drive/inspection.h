#pragma once

#include <string>
#include <vector>

/// What is wrong with the screen as it stands, a line for each: a text key or a placeholder in place of its text, a
/// label that overflows its box, a picture that was not found, a control or label that leaves the screen with no
/// list to scroll it back, a control in full view that a finger has less than 44 points of either way, or a text,
/// control or picture that runs out of the box it lies on (a card, a sheet, a button) and is not an `Overhang`.
std::vector<std::string> FlawsOnScreen();
