#pragma once

#include "platform/widgets/controls/dropdown.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/controls/toggle.h"
#include "ui/localization/localized_text.h"

// The controls, for paper. Bind each to the platform's class: `Toggle`, `Slider`, `Dropdown` or `TextInput`.
namespace Norvik::inline UI {

View Switch(std::string name, bool on = false);
/// A box and its label, all of which takes the tap. The label wraps: `Localized(Type::Body, key)`.
View Checkbox(std::string name, View label, bool on = false);
View Radio(std::string name, View label, bool on = false);
/// Gives `view` a `ToggleGroup`, which the toggles in it join. One that is spawned later must call `SetGroup`.
View Exclusive(View view);

/// One choice of a row of tabs.
View TabChip(std::string name, LocalizationKeyGroup key, bool on = false);

/// As wide as its column or `Flex` makes it, like the next two.
View SliderField(std::string name);
/// An `NV_Dropdown`; its rows are named "Option0", "Option1" and so on.
View DropdownField(std::string name);
/// An `NV_DropdownOptimized`.
View PlainDropdownField(std::string name);

struct TextFieldOptions {
    std::string placeholderKey;
    int lines = 1;
    int characterLimit = 0;  ///< 0 for none.
};

View TextField(std::string name, const TextFieldOptions& options = {});

}  // namespace Norvik::inline UI
