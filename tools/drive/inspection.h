#pragma once

#include <string>
#include <vector>

/// What is wrong with the screen as it stands, a line for each: a text key or a placeholder in place of its text, a
/// label that overflows its box, a picture that was not found, a control or label that leaves the screen with no
/// list to scroll it back, or a control in full view that a finger has less than 44 points of either way.
std::vector<std::string> FlawsOnScreen();
