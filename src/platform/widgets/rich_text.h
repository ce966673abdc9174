#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

inline namespace Platform {

/// What the tags around a stretch of text ask for.
struct SpanStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Color> color;
    std::optional<float> size;  ///< In points.
    std::optional<std::string> link;

    friend bool operator==(const SpanStyle&, const SpanStyle&) = default;
};

/// Valid UTF-8 with the styles of its parts.
struct RichText {
    /// The bytes from `begin` up to `end`.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        SpanStyle style;
    };

    std::string text;
    std::vector<Span> spans;  ///< In order and without overlaps; unstyled text has none.

    /// The style of the byte at `index`, or null where the text is plain.
    const SpanStyle* StyleAt(std::size_t index) const;
    /// Markup for those bytes that stands by itself, whatever tags were open before them.
    std::string Markup(std::size_t begin, std::size_t end) const;
};

/// Reads `<b>`, `<i>`, `<u>`, `<color=#RRGGBB>` (or a name such as "red"), `<size=POINTS>` and `<link="ID">` with their
/// closing tags, `<br>`, and `<lt>` for a literal "<". A tag that is never closed lasts to the end. Anything else,
/// such as an unknown tag, a bad value or a closing tag that closes nothing, stays in the text as it was written.
RichText ParseRichText(std::string_view markup);

/// Markup that shows `text` letter for letter. Use it on every text that comes from outside, such as a player's name.
std::string EscapeRichText(std::string_view text);

/// Replaces NUL and every byte that is not part of a UTF-8 character by U+FFFD.
std::string MendUtf8(std::string_view text);

/// Whether a byte of UTF-8 is the first of its character.
constexpr bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace Platform
