#pragma once

#include "platform/widgets/view.h"
#include "ui/localization/localized_button.h"
#include "ui/localization/localized_text.h"
#include "ui/views/button_look.h"

namespace Norvik::inline UI {

enum class ButtonSize {
    Pill,     ///< 38 points, as wide as its label: in a list row.
    Regular,  ///< 52 points.
    Large,    ///< 64 points: the home screen's.
};

struct ButtonOptions {
    std::string icon;  ///< A glyph before the label.
    ButtonSize size = ButtonSize::Regular;
    /// The label may take two lines, and the button grows to hold them: for a long text in a narrow window.
    bool wraps = false;
};

/// A `LocalizedButton` with a `ButtonLook`. It is as wide as its label asks, or as a column or `Flex` makes it; the
/// label shrinks to fit. Children that are added, such as a `GemPrice`, follow the label.
View StyledButton(ButtonStyle style, std::string name, LocalizationKeyGroup key, const ButtonOptions& options = {});

View PrimaryButton(std::string name, LocalizationKeyGroup key, const ButtonOptions& options = {});
View SecondaryButton(std::string name, LocalizationKeyGroup key, const ButtonOptions& options = {});
View GoldButton(std::string name, LocalizationKeyGroup key, const ButtonOptions& options = {});
View TextButton(std::string name, LocalizationKeyGroup key, const ButtonOptions& options = {});
/// With no key, set its `txt` to a price or the like.
View PillButton(std::string name, LocalizationKeyGroup key = {}, ButtonStyle style = ButtonStyle::Primary);

/// A bare glyph on a finger's area.
View IconButton(std::string name, std::string glyph, Color color = Palette::InkMuted);
/// A glyph in a dark disc, for the felt.
View RoundButton(std::string name, std::string glyph, float diameter = 46);

/// Makes a button of any view, such as a card or a row: it gets the tap sound, the ripple and the pressed and disabled
/// looks.
View Tappable(std::string name, View view);
/// The same as a `LocalizedButton`, whose label may lie outside the view.
View Tappable(std::string name, View view, Ref<LocalizedText> label);

/// A gem and a figure on a pale pill. On a round button: `.Children(GemPrice(cost).At(Anchor::TopRight, {16, 6}))`.
View GemPrice(Ref<Text>& amount);
View Gem(float size);

}  // namespace Norvik::inline UI
