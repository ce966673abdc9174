/*
 * Converts between markup and plain text with styled spans. ParseRichText mends the bytes first,
 * then a Parser cuts the markup into tags and text, keeps the values of open tags on one stack for
 * each kind, and gives every stretch of text the innermost value of each. The spans come out
 * sorted, not overlapping and never empty, and StyleAt and Markup rely on that order for their
 * binary searches. Markup goes the other way and escapes the text it writes, so that it is not
 * read as tags.
 */
#include "platform/widgets/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>
#include <glib.h>

inline namespace Platform {
namespace {

constexpr float LargestSize = 512;

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"green", 0x00FF00}, {"grey", 0x808080},   {"orange", 0xFF8000},
    {"purple", 0xA020F0}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFEB04},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : NamedColors) {
        if (name == value) return Color::Hex(rgb);
    }
    return Color::Parse(value);
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
    // The whole value must be a number, so 12pt is refused. The range test is negated as a whole
    // so that it also turns away NaN, which from_chars can read.
    if (error != std::errc{} || end != value.end() || !(size >= 1 && size <= LargestSize)) return std::nullopt;
    return size;
}

std::string_view Unquoted(std::string_view value) {
    // The length test keeps a lone quote mark from counting as both the opening and the closing
    // one.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The values of the open tags of one kind. Each kind nests by itself, so tags of different kinds may overlap.
template <class T>
class OpenTags {
public:
    // A value that could not be parsed arrives empty. Nothing is pushed then, and the false result
    // makes the Parser keep the tag as text.
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        if (values.empty()) return false;
        values.pop_back();
        return true;
    }
    std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional<T>(values.back()); }

private:
    std::vector<T> values;
};

class Parser {
public:
    RichText Parse(std::string_view markup) && {
        while (!markup.empty()) {
            // The search skips the first character, so a bracket at the front is not found again
            // and every round consumes at least one byte. Both brackets are ASCII and never part
            // of a longer UTF-8 character, so no character is cut.
            const std::size_t next = markup.find_first_of("<>", 1);
            // A tag must close before another opening bracket comes. In a < b followed by a real
            // tag, the first bracket is therefore text and the tag still works.
            const bool isTag = markup[0] == '<' && next != markup.npos && markup[next] == '>';
            if (isTag && Apply(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
            } else {
                const std::string_view text = markup.substr(0, next);
                Append(text);
                markup.remove_prefix(text.size());
            }
        }
        return std::move(result);
    }

private:
    /// False when `tag` means nothing here.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (const std::size_t equals = tag.find('='); equals != tag.npos) {
            return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        }
        if (tag == "b") return bold.Open(true);
        if (tag == "i") return italic.Open(true);
        if (tag == "u") return underline.Open(true);
        if (tag != "br" && tag != "lt") return false;
        // Goes straight into the result with the styles now open, and is not scanned again, so the
        // bracket written here cannot begin a tag.
        Append(tag == "br" ? "\n" : "<");
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") return color.Open(ParseColor(value));
        if (name == "size") return size.Open(ParseSize(value));
        return name == "link" && link.Open(std::string(value));
    }

    bool Close(std::string_view name) {
        if (name == "b") return bold.Close();
        if (name == "i") return italic.Close();
        if (name == "u") return underline.Close();
        if (name == "color") return color.Close();
        if (name == "size") return size.Close();
        return name == "link" && link.Close();
    }

    void Append(std::string_view text) {
        const std::size_t begin = result.text.size();
        result.text += text;

        SpanStyle style{.bold = bold.Innermost().has_value(),
                        .italic = italic.Innermost().has_value(),
                        .underline = underline.Innermost().has_value(),
                        .color = color.Innermost(),
                        .size = size.Innermost(),
                        .link = link.Innermost()};
        if (style == SpanStyle{}) return;

        auto& spans = result.spans;
        // Joins pieces that the Parser cut apart, such as text around a stray bracket. Two
        // adjacent bold stretches of 3 and 2 bytes become one span from 0 to 5.
        if (!spans.empty() && spans.back().end == begin && spans.back().style == style) {
            spans.back().end = result.text.size();
        } else {
            spans.push_back({begin, result.text.size(), std::move(style)});
        }
    }

    RichText result;
    OpenTags<bool> bold;
    OpenTags<bool> italic;
    OpenTags<bool> underline;
    OpenTags<Color> color;
    OpenTags<float> size;
    OpenTags<std::string> link;
};

// Wraps from the inside outwards, so bold text of size 20 has its b tags within the size tags.
std::string Tagged(std::string markup, const SpanStyle& style) {
    const auto wrap = [&](std::string_view name, std::string_view value = {}) {
        markup = fmt::format("<{0}{1}>{2}</{0}>", name, value, markup);
    };
    if (style.bold) wrap("b");
    if (style.italic) wrap("i");
    if (style.underline) wrap("u");
    if (style.color) wrap("color", "=" + style.color->ToHex());
    if (style.size) wrap("size", fmt::format("={}", *style.size));
    if (style.link) wrap("link", fmt::format("=\"{}\"", *style.link));
    return markup;
}

}  // namespace

std::string RichText::Markup(std::size_t begin, std::size_t end) const {
    // Returns the escaped text from begin up to stop and moves begin there. Clamping makes a stop
    // already passed yield nothing and cuts one beyond the end; it needs begin to be no greater
    // than end.
    const auto takeUpTo = [&](std::size_t stop) {
        const std::size_t start = std::exchange(begin, std::clamp(stop, begin, end));
        return EscapeRichText(std::string_view(text).substr(start, begin - start));
    };
    std::string markup;
    // Starts at the first span that ends after begin. For a span from 2 to 6 and a range from 4 to
    // 8, the plain piece before it is empty, bytes 4 and 5 are tagged, and 6 and 7 follow plain.
    for (auto span = std::ranges::upper_bound(spans, begin, {}, &Span::end); span != spans.end() && span->begin < end;
         ++span) {
        markup += takeUpTo(span->begin);
        markup += Tagged(takeUpTo(span->end), span->style);
    }
    return markup + takeUpTo(end);
}

const SpanStyle* RichText::StyleAt(std::size_t index) const {
    // A span's end is exclusive: with one from 2 to 6, index 5 finds it and index 6 moves on to
    // the next. The pointer returned is into spans and lasts only until they change.
    const auto span = std::ranges::upper_bound(spans, index, {}, &Span::end);
    return span != spans.end() && span->begin <= index ? &span->style : nullptr;
}

RichText ParseRichText(std::string_view markup) {
    // The mended string lives until the end of this statement, which is long enough for the
    // Parser's views; the result owns its text.
    return Parser().Parse(MendUtf8(markup));
}

std::string EscapeRichText(std::string_view text) {
    std::string markup;
    for (const char letter : text) {
        // A closing bracket needs no escape, since the Parser reads it as a tag's end only after
        // an opening one.
        if (letter == '<') {
            markup += "<lt>";
        } else {
            markup += letter;
        }
    }
    return markup;
}

std::string MendUtf8(std::string_view text) {
    std::string mended;
    while (!text.empty()) {
        const char* validEnd = nullptr;
        const bool valid = g_utf8_validate_len(text.data(), text.size(), &validEnd);
        mended.append(text.data(), validEnd);
        if (valid) break;
        mended += "\uFFFD";
        // Skips just the one bad byte, so two in a row give two marks. If it was the last, the
        // text is now empty and the loop ends.
        text = {validEnd + 1, text.end()};
    }
    return mended;
}

}  // namespace Platform
