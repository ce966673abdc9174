/*
 * Draws the sprites of the chosen bundles onto one picture, with captions, for looking them over.
 * Sheet keeps a cursor in points, left and top, and moves it as headings and cells are added; all
 * drawing is relative to it. The marks go to a recording because the final height is known only at
 * the end, when Finish makes the image and replays them. Bundles of cards also get two sample
 * hands.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "picture.h"

namespace Bake {
namespace {

constexpr double Density = 2;
constexpr double SheetWidth = 1500;
constexpr double Gap = 8;
constexpr double CaptionHeight = 12;
constexpr double LargestSide = 230;

struct Size {
    double width = 0;
    double height = 0;
};

/// Lays cells out in rows, in points, on a recording that grows with them.
class Sheet {
public:
    Sheet() { cairo_select_font_face(painter.get(), "Inter", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL); }

    void AddHeading(const std::string& text) {
        StartRow();
        Write(text, 14, top + 16);
        top += 24;
    }

    void AddSprite(const std::string& alias, const Drawing& drawing) {
        const Surface picture = Render(drawing, Density);
        const Size size = SizeOf(picture);
        // Shrinks but never enlarges: a sprite of 460 by 230 points gets 0.5 and becomes 230 by
        // 115.
        const double scale = std::min(1.0, LargestSide / std::max(size.width, size.height));
        AddCell(alias, {size.width * scale, size.height * scale},
                [&] { Draw(picture, size.width * scale / 2, size.height * scale / 2, scale, 0); });
    }

    /// `turn` is the angle between neighbours, in radians.
    void AddHand(const std::string& caption, const std::vector<Drawing>& cards, double step, double scale,
                 double turn) {
        // Places are counted from the centre of the hand: 13 cards have a middle of 6 and run from
        // -6 to 6, 8 cards from -3.5 to 3.5.
        const double middle = static_cast<double>(cards.size() - 1) / 2;
        AddCell(caption, {2 * middle * step + 100 * scale, 124 * scale}, [&] {
            for (double place = -middle; const Drawing& card : cards) {
                // Approximates the arc of a fan, whose radius is step / turn, by a parabola. In
                // the fanned hand the outermost cards sink by 3.5 * 3.5 * 0.06 * 34 / 2, about
                // 12.5 points; with no turn the row stays level.
                const double drop = place * place * turn * step / 2;
                Draw(Render(card, Density), 50 * scale + (middle + place) * step, 54 * scale + drop, scale,
                     place * turn);
                ++place;
            }
        });
    }

    Surface Finish() {
        // Adds the height of the last row to `top`, without which the image would be cut off above
        // it.
        StartRow();
        Surface image = NewSurface(std::lround(SheetWidth * Density), std::lround(top * Density));
        const Painter target = NewPainter(image);
        cairo_set_source_rgb(target.get(), 0.08, 0.38, 0.29);
        cairo_paint(target.get());
        cairo_scale(target.get(), Density, Density);
        cairo_set_source_surface(target.get(), recording.get(), 0, 0);
        cairo_paint(target.get());
        return image;
    }

private:
    static Size SizeOf(const Surface& picture) {
        return {cairo_image_surface_get_width(picture.get()) / Density,
                cairo_image_surface_get_height(picture.get()) / Density};
    }

    void StartRow() {
        // Resetting the height makes a second call in a row add nothing, as when a heading follows
        // a finished row.
        top += std::exchange(rowHeight, 0);
        left = Gap;
    }

    void AddCell(const std::string& caption, Size size, const std::function<void()>& draw) {
        // Reserves 4.6 points for each byte of the caption, an estimate that keeps neighbours
        // apart. A caption of 20 takes 92 points even under a tiny icon.
        const double width = std::ceil(std::max(size.width, 4.6 * static_cast<double>(caption.size())));
        if (left + width > SheetWidth) StartRow();
        // Must run after the possible new row and before `left` moves on, because the callback
        // draws at the cursor.
        draw();
        Write(caption, 8, top + size.height + CaptionHeight - 2);
        left += width + Gap;
        rowHeight = std::max(rowHeight, std::ceil(size.height) + CaptionHeight + Gap);
    }

    void Write(const std::string& text, double fontSize, double baseline) {
        cairo_set_source_rgb(painter.get(), 1, 1, 1);
        cairo_set_font_size(painter.get(), fontSize);
        cairo_move_to(painter.get(), left, baseline);
        cairo_show_text(painter.get(), text.c_str());
    }

    /// Draws as a graphics card does, with a filtered texture on a quad whose own edges are not smoothed.
    void Draw(const Surface& picture, double x, double y, double scale, double angle) {
        cairo_t* const cairo = painter.get();
        const Size size = SizeOf(picture);
        cairo_save(cairo);
        // Cairo applies the last of these to the picture first: it is centred on the origin,
        // scaled from pixels to points, turned about its centre and then moved into place.
        cairo_translate(cairo, left + x, top + y);
        cairo_rotate(cairo, angle);
        cairo_scale(cairo, scale / Density, scale / Density);
        cairo_translate(cairo, -size.width * Density / 2, -size.height * Density / 2);
        cairo_set_source_surface(cairo, picture.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
        // Repeats the edge pixels outwards, so that filtering at the border does not blend with
        // transparency.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(cairo, 0, 0, size.width * Density, size.height * Density);
        cairo_fill(cairo);
        cairo_restore(cairo);
    }

    // Declared before the painter, which is created from it; members are initialised in this
    // order.
    Surface recording{cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy};
    Painter painter = NewPainter(recording);
    double left = Gap;
    double top = 0;
    double rowHeight = 0;
};

void AddHands(Sheet& sheet, const BundleContent& deck) {
    const auto cards = [&](std::initializer_list<const char*> aliases) {
        std::vector<Drawing> drawings;
        // A missing alias throws, so each bundle whose name starts with "cards." needs these faces
        // and both backs if it has any sprites.
        for (const char* alias : aliases) drawings.push_back(deck.sprites.at(alias));
        return drawings;
    };
    sheet.AddHand("melded", cards({"AS", "2H", "3C", "4D", "5S", "6H", "7C", "8D", "9S", "10H", "JC", "QD", "KS"}), 20,
                  0.8, 0);
    sheet.AddHand("fanned", cards({"BackOpponent", "BackUser", "AC", "10S", "7D", "JH", "QS", "KD"}), 34, 1, 0.06);
}

}  // namespace

void WriteContactSheet(const Bundles& bundles, std::string_view prefix, const fs::path& file) {
    Sheet sheet;
    for (const auto& [name, content] : bundles) {
        if (!name.starts_with(prefix) || content.sprites.empty()) continue;
        sheet.AddHeading(name);
        for (const auto& [alias, drawing] : content.sprites) sheet.AddSprite(alias, drawing);
        if (name.starts_with("cards.")) AddHands(sheet, content);
    }
    WriteFile(file, EncodePng(sheet.Finish()));
}

}  // namespace Bake
