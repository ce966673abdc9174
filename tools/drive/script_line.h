#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A command could not do what it was asked to, or the app misbehaved meanwhile.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script, read word by word. Double quotes keep blanks in a word, and a "#" that opens the line or
/// stands between blanks starts a comment. Every reader throws `DriveError` when the line lacks what it asks for.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view line);

    bool AtEnd() const { return rest.empty(); }

    std::string Word();
    double Number();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    /// A whole number that is not negative.
    int Count();
    /// All that is left, as it stands but for one pair of quotes around it.
    std::string Text();
    std::vector<std::string> Words();

private:
    std::string_view rest;
};
