#include "platform/widgets/shaping/shaped_text.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "platform/widgets/shaping/font_library.h"

inline namespace Platform {
namespace {

using Attributes = Handle<PangoAttrList, pango_attr_list_unref>;

/// A box that was sized to fit a text comes back a rounding error narrower, which must not wrap it.
constexpr float WrapTolerance = 0.05F;
/// Well inside what Pango's integers can hold.
constexpr float LargestMeasure = 100'000;
/// Where no paragraph has more lines than this, a wrapped text is balanced: as narrow as it can be in as many lines. A
/// longer one only keeps a word from standing alone on the last line of a paragraph.
constexpr int MostBalancedLines = 3;
/// Balancing, which lays the text out again some eight times, is left out where each paragraph's last line is at least
/// this share of the widest.
constexpr float FullEnough = 0.7F;
/// How close balancing comes to the narrowest width, in points.
constexpr float BalancePrecision = 1;
/// How much narrower a long text may be made, at most, to give a lone word company, and in how many steps.
constexpr float LeastWidowShare = 0.8F;
constexpr int WidowSteps = 12;

Attributes MakeAttributes(const RichText& content, const Font& font) {
    Attributes list(pango_attr_list_new());
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    if (font.tabularFigures) pango_attr_list_insert(list.get(), pango_attr_font_features_new("tnum"));
    // Icons are ligatures, which letter spacing would take apart.
    if (font.letterSpacing != 0 && font.face == Typeface::Text) {
        pango_attr_list_insert(list.get(), pango_attr_letter_spacing_new(ToPango(font.letterSpacing)));
    }

    for (const RichText::Span& span : content.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(list.get(), attribute);
        };
        const SpanStyle& style = span.style;
        if (style.bold) add(pango_attr_weight_new(static_cast<PangoWeight>(std::max(font.weight, Weight::Bold))));
        if (style.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (style.size) add(pango_attr_size_new_absolute(ToPango(*style.size)));
        // Colours and underlines are drawn run by run; this only gives the span runs of its own.
        if (style.color || style.underline) add(pango_attr_rise_new(0));
    }
    return list;
}

struct LineSpan {
    glong begin = 0;  ///< In letters.
    glong end = 0;
    float width = 0;
    bool startsParagraph = false;
    bool endsParagraph = false;
};

std::vector<LineSpan> LineSpans(PangoLayout* layout, const std::string& text) {
    std::vector<LineSpan> spans;
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        const glong begin = g_utf8_strlen(text.data(), line->start_index);
        const glong length = g_utf8_strlen(text.data() + line->start_index, line->length);
        PangoRectangle extents;
        pango_layout_line_get_extents(line, nullptr, &extents);
        if (!spans.empty()) spans.back().endsParagraph = line->is_paragraph_start;
        spans.push_back({begin, begin + length, FromPango(extents.width), line->is_paragraph_start != 0});
    }
    if (!spans.empty()) spans.back().endsParagraph = true;
    return spans;
}

const PangoLogAttr* Boundaries(PangoLayout* layout) {
    int count = 0;
    return pango_layout_get_log_attrs_readonly(layout, &count);
}

bool BreaksAWord(PangoLayout* layout, const std::string& text) {
    if (!pango_layout_is_wrapped(layout)) return false;
    const PangoLogAttr* boundaries = Boundaries(layout);
    return std::ranges::any_of(LineSpans(layout, text), [&](const LineSpan& line) {
        return !line.startsParagraph && !boundaries[line.begin].is_line_break;
    });
}

/// The last place inside the line where it may break, in letters.
std::optional<glong> LastBreak(const PangoLogAttr* boundaries, const LineSpan& line) {
    for (glong letter = line.end - 1; letter > line.begin; --letter) {
        if (boundaries[letter].is_line_break) return letter;
    }
    return std::nullopt;
}

/// The line before the first that ends a paragraph of several lines with only one word.
std::optional<LineSpan> BeforeAWidow(PangoLayout* layout, const std::string& text) {
    const PangoLogAttr* boundaries = Boundaries(layout);
    const std::vector<LineSpan> spans = LineSpans(layout, text);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (!spans[i].startsParagraph && spans[i].endsParagraph && !LastBreak(boundaries, spans[i]))
            return spans[i - 1];
    }
    return std::nullopt;
}

/// Balances a text whose paragraphs are short and one of which ends in a short line.
void Balance(PangoLayout* layout, const std::vector<LineSpan>& spans, float width, const auto& fits) {
    // No width can be narrower than a paragraph's share of a line, nor than a paragraph of one line.
    float widest = 0;
    float narrow = 0;
    bool ragged = false;
    for (auto begin = spans.begin(); begin != spans.end();) {
        const auto end = std::find_if(begin, spans.end(), [](const LineSpan& line) { return line.endsParagraph; }) + 1;
        float total = 0;
        float paragraphWidest = 0;
        for (auto line = begin; line != end; ++line) {
            total += line->width;
            paragraphWidest = std::max(paragraphWidest, line->width);
        }
        const auto count = static_cast<float>(end - begin);
        narrow = std::max(narrow, count == 1 ? total : total / count);
        widest = std::max(widest, paragraphWidest);
        ragged = ragged || (count > 1 && (end - 1)->width < FullEnough * paragraphWidest);
        begin = end;
    }
    if (!ragged) return;

    float wide = width;
    narrow -= BalancePrecision;
    while (wide - narrow > BalancePrecision) {
        const float middle = (narrow + wide) / 2;
        (fits(middle) ? wide : narrow) = middle;
    }
    pango_layout_set_width(layout, ToPango(wide));
}

/// Narrows a wrapped layout where that reads better and takes no more lines and breaks no more words.
void ChooseWrapWidth(PangoLayout* layout, const std::string& text, float width) {
    const int lines = pango_layout_get_line_count(layout);
    if (lines < 2 || !pango_layout_is_wrapped(layout)) return;
    const bool breaksAWord = BreaksAWord(layout, text);
    const auto fits = [&](float candidate) {
        pango_layout_set_width(layout, ToPango(candidate));
        return pango_layout_get_line_count(layout) == lines && (breaksAWord || !BreaksAWord(layout, text));
    };

    const std::vector<LineSpan> spans = LineSpans(layout, text);
    int longest = 0;
    int count = 0;
    for (const LineSpan& line : spans) {
        count = line.startsParagraph ? 1 : count + 1;
        longest = std::max(longest, count);
    }
    if (longest <= MostBalancedLines) return Balance(layout, spans, width, fits);

    // Moves the last word of the line before a lone word down to it, if that costs no line.
    const std::optional<LineSpan> before = BeforeAWidow(layout, text);
    if (!before) return;
    const std::optional<glong> lastBreak = LastBreak(Boundaries(layout), *before);
    if (!lastBreak) return;
    PangoRectangle position;
    pango_layout_index_to_pos(layout, static_cast<int>(g_utf8_offset_to_pointer(text.data(), *lastBreak) - text.data()),
                              &position);
    if (fits(FromPango(position.x)) && !BeforeAWidow(layout, text)) return;
    // That pushed other words down to a new line; a width between may move fewer of them.
    for (int step = 1; step <= WidowSteps; ++step) {
        const float candidate = width * (1 - (1 - LeastWidowShare) * static_cast<float>(step) / WidowSteps);
        if (fits(candidate) && !BeforeAWidow(layout, text)) return;
    }
    pango_layout_set_width(layout, ToPango(width));
}

Handle<PangoLayout> Shape(PangoContext* context, const RichText& content, const TextSpec& wanted) {
    const bool isIcon = wanted.font.face == Typeface::Icons;
    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), isIcon ? "Material Icons" : "Inter");
    pango_font_description_set_weight(font.get(),
                                      static_cast<PangoWeight>(isIcon ? Weight::Regular : wanted.font.weight));
    pango_font_description_set_absolute_size(font.get(), ToPango(std::max(1.0F, wanted.font.size)));

    Handle<PangoLayout> layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_attributes(layout.get(), MakeAttributes(content, wanted.font).get());
    pango_layout_set_text(layout.get(), content.text.data(), static_cast<int>(content.text.size()));
    if (wanted.wrapWidth && *wanted.wrapWidth < LargestMeasure && !isIcon) {
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        const float width = std::max(0.0F, *wanted.wrapWidth) + WrapTolerance;
        pango_layout_set_width(layout.get(), ToPango(width));
        ChooseWrapWidth(layout.get(), content.text, width);
    }
    return layout;
}

Rect ToRect(const PangoRectangle& rect) {
    return Rect::At({FromPango(rect.x), FromPango(rect.y)}, {FromPango(rect.width), FromPango(rect.height)});
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

float ShareOfSlackOnTheLeft(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5F : 1;
}

}  // namespace

ShapedText::ShapedText(const TextSpec& wanted, FontLibrary& fonts)
    : content(wanted.rich ? ParseRichText(wanted.text) : RichText{.text = MendUtf8(wanted.text)}),
      layout(Shape(fonts.Packaged(), content, wanted)),
      usesSystemFonts(pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    if (usesSystemFonts) layout = Shape(fonts.WithSystemFonts(), content, wanted);
    PlaceLines(wanted);
}

void ShapedText::PlaceLines(const TextSpec& wanted) {
    std::vector<Rect> inks;
    const Handle<PangoLayoutIter, pango_layout_iter_free> cursor(pango_layout_get_iter(layout.get()));
    do {
        PangoLayoutLine* glyphs = pango_layout_iter_get_line_readonly(cursor.get());
        PangoRectangle inkExtents;
        PangoRectangle extents;
        pango_layout_line_get_extents(glyphs, &inkExtents, &extents);
        const Rect aroundBaseline = ToRect(extents);

        const float gap = lines.empty() ? 0 : lines.back().box.Height() * (wanted.font.lineSpacing - 1);
        const Rect box = Rect::At({0, size.y + gap}, aroundBaseline.Size());
        lines.push_back({glyphs, box, box.min.y - aroundBaseline.min.y});
        inks.push_back(ToRect(inkExtents).Moved({0, lines.back().baseline}));
        size = {std::max(size.x, box.Width()), box.max.y};
    } while (pango_layout_iter_next_line(cursor.get()));

    const bool underlined = std::ranges::any_of(content.spans, [](const auto& span) { return span.style.underline; });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Vec2 indent{(size.x - lines[i].box.Width()) * ShareOfSlackOnTheLeft(wanted.align), 0};
        lines[i].box = lines[i].box.Moved(indent);
        ink = Union(ink, inks[i].Moved(indent));
        if (underlined) ink = Union(ink, lines[i].box);
    }
}

bool ShapedText::HasOwnColors() const {
    return std::ranges::any_of(content.spans, [](const auto& span) { return span.style.color.has_value(); });
}

bool ShapedText::BreaksAWord() const {
    return Platform::BreaksAWord(layout.get(), content.text);
}

const ShapedText::Line& ShapedText::LineNearest(float y) const {
    return *std::ranges::min_element(
        lines, {}, [y](const Line& line) { return std::abs(std::clamp(y, line.box.min.y, line.box.max.y) - y); });
}

const ShapedText::Line& ShapedText::LineHolding(std::size_t index) const {
    const auto start = [](const Line& line) { return static_cast<std::size_t>(line.glyphs->start_index); };
    return *std::prev(std::ranges::upper_bound(lines, index, {}, start));
}

}  // namespace Platform
