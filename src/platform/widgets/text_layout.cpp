/*
 * Shapes texts through one cache for the whole process and answers questions about size, links,
 * carets and pictures from the shared result. A layout holds a shared pointer to its shaped text,
 * so it stays valid after the cache has let go of the entry. Pango works with byte indices and
 * with positions in its own units from the left end of a line, so the methods here translate
 * between those and points from the top left of the box.
 */
#include "platform/widgets/text_layout.h"

#include <unordered_map>
#include <utility>

#include "platform/widgets/shaping/font_library.h"
#include "platform/widgets/shaping/shaped_text.h"

inline namespace Platform {
namespace {

struct SpecHash {
    // Specs that differ only in weight, alignment or another field left out here get the same hash
    // and are told apart by `==`. An unset wrap width hashes like 0.
    std::size_t operator()(const TextSpec& wanted) const {
        const std::hash<float> number;
        return std::hash<std::string>()(wanted.text) ^ number(wanted.font.size) * 31 ^
               number(wanted.wrapWidth.value_or(0));
    }
};

/// Shapes texts and remembers the latest ones: when a generation is full, whatever was not asked for during it goes.
class Shaper {
public:
    /// Its answers depend on the question alone, so one shaper serves every app that a process starts.
    static Shaper& Shared() {
        static Shaper shaper;
        return shaper;
    }

    // A text found in the previous generation is entered in the current one too, which carries it
    // past the next turnover.
    std::shared_ptr<const ShapedText> Shape(TextSpec wanted) {
        if (const auto known = current.find(wanted); known != current.end()) return known->second;

        const auto old = previous.find(wanted);
        // Must come before the exchange below, which replaces `previous` and so invalidates `old`.
        auto shaped = old != previous.end() ? old->second : std::make_shared<const ShapedText>(wanted, fonts);
        // Checked before the new entry is counted, so that entry opens the new generation. Texts
        // of 20 bytes weigh 68 each: the 241st brings the weight to 16388, and the next new one
        // causes the turnover.
        if (weight > GenerationWeight) {
            previous = std::exchange(current, {});
            weight = 0;
        }
        // The size is read before `wanted` is moved away on the next line.
        weight += wanted.text.size() + EntryWeight;
        current.emplace(std::move(wanted), shaped);
        return shaped;
    }

private:
    using Generation = std::unordered_map<TextSpec, std::shared_ptr<const ShapedText>, SpecHash>;

    // Weights are in letters: a generation holds some 250 labels, of 2 KiB each.
    static constexpr std::size_t EntryWeight = 48;
    static constexpr std::size_t GenerationWeight = 16 * 1024;

    FontLibrary fonts;
    Generation current;
    Generation previous;
    std::size_t weight = 0;
};

/// The letter under a point, and how many characters further the nearer of its two edges lies.
struct Hit {
    int index = 0;
    int trailing = 0;
};

Hit HitIn(const ShapedText::Line& line, float x) {
    Hit hit;
    // The result is ignored because, for a point beside the line, Pango still sets both values, to
    // the nearer end of the line.
    pango_layout_line_x_to_index(line.glyphs, ToPango(x - line.box.min.x), &hit.index, &hit.trailing);
    return hit;
}

}  // namespace

TextLayout::TextLayout(TextSpec wanted) : shaped(Shaper::Shared().Shape(std::move(wanted))) {}

Vec2 TextLayout::Size() const {
    return shaped->Size();
}

int TextLayout::LineCount() const {
    return static_cast<int>(shaped->Lines().size());
}

bool TextLayout::BreaksAWord() const {
    return shaped->BreaksAWord();
}

bool TextLayout::HasOwnColors() const {
    return shaped->HasOwnColors();
}

const std::string& TextLayout::PlainText() const {
    return shaped->Content().text;
}

// The nearest line may be far from the point, so its box, grown by the reach, has to contain it: 5
// points below the last line still hits, 10 do not. The index alone is used, without `trailing`,
// because the link belongs to the letter under the finger and not to the nearer caret position.
std::optional<std::string> TextLayout::LinkAt(Vec2 fromTopLeft) const {
    constexpr float fingerReach = 6;
    const ShapedText::Line& line = shaped->LineNearest(fromTopLeft.y);
    if (!line.box.Grown(fingerReach).Contains(fromTopLeft)) return std::nullopt;
    const SpanStyle* style = shaped->Content().StyleAt(static_cast<std::size_t>(HitIn(line, fromTopLeft.x).index));
    return style ? style->link : std::nullopt;
}

// An index past the end is taken as the end, so the caret then stands behind the last letter.
// Pango's x counts from the line's own left end, hence the added corner of the line's box.
TextLayout::Caret TextLayout::CaretAt(std::size_t index) const {
    index = std::min(index, PlainText().size());
    const ShapedText::Line& line = shaped->LineHolding(index);
    int x = 0;
    pango_layout_line_index_to_x(line.glyphs, static_cast<int>(index), false, &x);
    return {line.box.min + Vec2{FromPango(x), 0}, line.box.Height()};
}

std::size_t TextLayout::IndexAt(Vec2 fromTopLeft) const {
    const Hit hit = HitIn(shaped->LineNearest(fromTopLeft.y), fromTopLeft.x);
    const char* text = PlainText().c_str();
    // `trailing` counts characters while the answer is in bytes, so the step has to follow the
    // UTF-8 text: behind an "é" of two bytes at index 0, a trailing of 1 gives 2.
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + hit.index, hit.trailing) - text);
}

TextLayout::Picture TextLayout::Paint(float pixelsPerPoint, Color baseColor) const {
    return shaped->Paint(pixelsPerPoint, HasOwnColors() ? baseColor : Color::White());
}

}  // namespace Platform
