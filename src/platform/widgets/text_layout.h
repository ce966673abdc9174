#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/texture.h"

inline namespace Platform {

/// With `Icons` the text is the name of an icon, such as "menu".
enum class Typeface { Text, Icons };
enum class Weight { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700, ExtraBold = 800 };
enum class TextAlign { Left, Center, Right };

struct Font {
    float size = 16;
    Weight weight = Weight::Regular;
    float letterSpacing = 0;  ///< In points.
    float lineSpacing = 1;    ///< A factor on the distance between lines.
    Typeface face = Typeface::Text;
    bool tabularFigures = false;

    friend bool operator==(const Font&, const Font&) = default;
};

/// Everything that decides the shape of a text.
struct TextSpec {
    std::string text;
    Font font;
    TextAlign align = TextAlign::Left;
    bool rich = true;
    std::optional<float> wrapWidth;  ///< In points.

    friend bool operator==(const TextSpec&, const TextSpec&) = default;
};

class ShapedText;

/// A text broken into lines. It is immutable and cheap to copy, and equal texts share their work.
/// Measures are points from the top left of its box with y down, and do not depend on the pixel density.
class TextLayout {
public:
    struct Picture {
        std::shared_ptr<const Texture> texture;  ///< Never null, even for a text without ink.
        Vec2 offset;  ///< Whole pixels from the box's top left to the texture's top left, y down.
    };

    struct Caret {
        Vec2 top;
        float height = 0;
    };

    explicit TextLayout(TextSpec wanted);

    /// The widest line by the height of all lines; the lines are aligned inside this box.
    Vec2 Size() const;
    int LineCount() const;
    /// A word was wider than the wrap width.
    bool BreaksAWord() const;
    /// Whether it holds colour tags. If not, it is painted white, to be tinted when drawn.
    bool HasOwnColors() const;
    const std::string& PlainText() const;
    std::optional<std::string> LinkAt(Vec2 fromTopLeft) const;

    /// Where a caret stands in front of the byte `index` of the plain text.
    Caret CaretAt(std::size_t index) const;
    /// The caret position nearest to a point.
    std::size_t IndexAt(Vec2 fromTopLeft) const;

    /// All of the ink, also where it leaves the box. `baseColor` is for what lies outside colour tags.
    Picture Paint(float pixelsPerPoint, Color baseColor) const;

private:
    std::shared_ptr<const ShapedText> shaped;
};

}  // namespace Platform
