/*
 * Builds the app's buttons as views. The labelled kinds go through `StyledButton`, which lays out
 * icon and text, hands the face to `Tappable` and then paints it; the icon and round kinds give a
 * glyph straight to `Tappable`. That ends in `AsButton`, which puts the look, the control and the
 * ripple on the view's object, so callers can still chain sizes and children onto the result.
 */
#include "ui/views/buttons.h"

#include "ui/bundles/image_ab.h"
#include "ui/widgets/ripple_effect_controller.h"

namespace Norvik::inline UI {
namespace {

struct Measures {
    float height;
    float sidePadding;
    float minWidth;
    float radius;
    TextStyle type;
};

Measures MeasuresOf(ButtonSize size) {
    switch (size) {
        case ButtonSize::Pill: return {38, Space::L, 80, Radius::Pill, Type::SmallAction};
        case ButtonSize::Large: return {64, Space::XL, 0, Radius::L, Type::LargeAction};
        default: return {52, Space::L, 0, Radius::M, Type::Action};
    }
}

/// The look comes before the button, so that it hears a tap before the button's listeners can disable that.
template <class Control>
View AsButton(std::string name, View view) {
    return view.Name(std::move(name)).Add<ButtonLook>().template Add<Control>().template Add<RippleMask>();
}

}  // namespace

View StyledButton(ButtonStyle style, std::string name, LocalizationKeyGroup key, const ButtonOptions& options) {
    constexpr float IconSize = 24;
    const Measures measures = MeasuresOf(options.size);
    std::vector<Ref<Graphic>> marks;
    Ref<LocalizedText> label;

    // A fixed height would leave no room for a second line, so a wrapping button has none and gets
    // the same figure as its minimum below: a regular one starts at 52 points and grows, with 8
    // points of padding above and below the text.
    View face = Row({.padding = {options.wraps ? Space::S : 0, measures.sidePadding},
                     .gap = Space::S,
                     .height = options.wraps ? std::nullopt : std::optional(measures.height),
                     .justify = Justify::Center})
                    .Rounded(measures.radius);
    if (measures.minWidth > 0) face.MinWidth(measures.minWidth);
    if (options.wraps) face.MinHeight(measures.height);
    // The ink is provisional: being in `marks`, the glyph takes the style's colour in `SetStyle`.
    if (!options.icon.empty()) face.Children(Icon(options.icon, IconSize, Palette::Ink).Bind(marks));
    View text = Localized(measures.type, std::move(key));
    if (options.wraps) {
        text.Flex().Shrink(0.85F);
    } else {
        text.OneLine(0.65F);
    }
    // The one text is bound twice, as the label that callers can set and as a mark to colour.
    face.Children(std::move(text).Bind(label).Bind(marks));

    return Tappable(std::move(name), std::move(face), label).With<ButtonLook>([&](ButtonLook& look) {
        // `marks` and `raised` go first, because `SetStyle` reads both. Pills stay flat even in a
        // style that casts a shadow.
        look.marks = std::move(marks);
        look.raised = options.size != ButtonSize::Pill;
        look.SetStyle(style);
    });
}

View PrimaryButton(std::string name, LocalizationKeyGroup key, const ButtonOptions& options) {
    return StyledButton(ButtonStyle::Primary, std::move(name), std::move(key), options);
}

View SecondaryButton(std::string name, LocalizationKeyGroup key, const ButtonOptions& options) {
    return StyledButton(ButtonStyle::Secondary, std::move(name), std::move(key), options);
}

View GoldButton(std::string name, LocalizationKeyGroup key, const ButtonOptions& options) {
    return StyledButton(ButtonStyle::Gold, std::move(name), std::move(key), options);
}

// Sets the height to 44 points and the font to the 15-point one after the button is built;
// replacing just the font keeps the colour that the style gave the label.
View TextButton(std::string name, LocalizationKeyGroup key, const ButtonOptions& options) {
    return StyledButton(ButtonStyle::Text, std::move(name), std::move(key), options)
        .Height(Frame::Touch)
        .With<LocalizedButton>(
            [](LocalizedButton& button) { button.txt->referenceComponent()->SetFont(Type::SmallAction.font); });
}

View PillButton(std::string name, LocalizationKeyGroup key, ButtonStyle style) {
    return StyledButton(style, std::move(name), std::move(key), {.size = ButtonSize::Pill});
}

View IconButton(std::string name, std::string glyph, Color color) {
    return Tappable(std::move(name), Group(Icon(std::move(glyph), 24, color)).Size(Frame::Touch).Rounded(Radius::Pill));
}

View RoundButton(std::string name, std::string glyph, float diameter) {
    // The glyph scales with the disc, in whole points: the default 46 gives 24.84, rounded to 25.
    return Tappable(std::move(name), Group(Icon(std::move(glyph), std::round(diameter * 0.54F), Palette::OnFelt))
                                         .Size(diameter)
                                         .Background(Palette::Well, Radius::Pill));
}

View Tappable(std::string name, View view) {
    return AsButton<Button>(std::move(name), std::move(view));
}

View Tappable(std::string name, View view, Ref<LocalizedText> label) {
    // The label is handed over rather than searched for, so it need not be a child of `view`.
    return AsButton<LocalizedButton>(std::move(name), std::move(view))
        .With<LocalizedButton>([&](LocalizedButton& button) { button.txt = std::move(label); });
}

// `amount` is filled in for the caller to write the figure to; the text has no key, so a language
// change does not touch it.
View GemPrice(Ref<Text>& amount) {
    return Row({.padding = {0, 6, 0, Space::XS}, .gap = 2, .height = 18}, Gem(13),
               Label(Type::Badge).OneLine(1).Bind(amount))
        .Background(Palette::PrimaryWash, Radius::Pill);
}

View Gem(float size) {
    return Art("norvik", "Gem").Size(size);
}

}  // namespace Norvik::inline UI
