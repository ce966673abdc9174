/*
 * Splits one script line into arguments. The constructor trims the line and cuts off its comment,
 * and each reader then takes its part from the front of what is left, so the order of calls is the
 * order of arguments. What is left is a view into the caller's line, which must outlive the
 * object; the words handed out are copies.
 */
#include "drive/script_line.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For a text of blanks the search gives npos, and adding 1 wraps it to 0, which yields an
    // empty view.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string_view WithoutComment(std::string_view line) {
    const auto isBlank = [&](std::size_t at) { return at == line.size() || Blanks.find(line[at]) != Blanks.npos; };
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') quoted = !quoted;
        // "gem#1" and a "#" within quotes stay. The end of the line counts as a blank, so a lone
        // "#" there is cut too.
        if (line[at] == '#' && !quoted && (at == 0 || (isBlank(at - 1) && isBlank(at + 1)))) return line.substr(0, at);
    }
    return line;
}

// The number must use up the whole word, so "12px" is refused rather than read as 12.
template <class T>
bool ParseWhole(std::string_view word, T& value) {
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end();
}

}  // namespace

ScriptLine::ScriptLine(std::string_view line) : rest(Trimmed(WithoutComment(Trimmed(line)))) {}

std::string ScriptLine::Word() {
    if (AtEnd()) throw DriveError("an argument is missing");
    const bool quoted = rest.front() == '"';
    const std::size_t end = quoted ? rest.find('"', 1) : std::min(rest.find_first_of(Blanks), rest.size());
    if (end == rest.npos) throw DriveError("a quote is not closed");

    const std::string word(quoted ? rest.substr(1, end - 1) : rest.substr(0, end));
    rest = Trimmed(rest.substr(quoted ? end + 1 : end));
    return word;
}

double ScriptLine::Number() {
    const std::string word = Word();
    double number = 0;
    // The parser accepts "inf" and "nan", which the second test turns away.
    if (!ParseWhole(word, number) || !std::isfinite(number)) throw DriveError(fmt::format("{} is not a number", word));
    return number;
}

int ScriptLine::Count() {
    const std::string word = Word();
    int count = 0;
    if (!ParseWhole(word, count) || count < 0) throw DriveError(fmt::format("{} is not a count", word));
    return count;
}

std::string ScriptLine::Text() {
    if (AtEnd()) throw DriveError("a text is missing");
    const std::string_view text = std::exchange(rest, {});
    // The quotes go only if the second one is the last character: "a b" loses them, while "a" "b"
    // stays as written.
    const bool quoted = text.front() == '"' && text.find('"', 1) == text.size() - 1;
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

std::vector<std::string> ScriptLine::Words() {
    std::vector<std::string> words;
    while (!AtEnd()) words.push_back(Word());
    return words;
}
