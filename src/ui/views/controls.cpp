/*
 * Builds the form controls as view trees and connects their parts to the classes that drive them.
 * The tappable choices go through `AsToggle`, so they share one press look and one kind of state,
 * while the two dropdown fields share `DropdownParts` and differ in the class behind it. Local
 * `Ref`s are filled by `Bind` while a tree is put together and read just afterwards, so a part has
 * to be bound before the code that hands it on.
 */
#include "ui/views/controls.h"

#include "ui/style.h"
#include "ui/views/button_look.h"
#include "ui/widgets/dropdown.h"
#include "ui/widgets/toggles.h"

namespace Norvik::inline UI {
namespace {

// Also the size of the slider's knob, so a change here alters checkboxes, radios and sliders
// together.
constexpr float MarkSize = 22;
constexpr Line FieldEdge{Palette::Outline, 1};
constexpr Line FocusedFieldEdge{Palette::Primary, 2};

// The toggle gets its first state here, before anybody listens to it. `TabChip` relies on both
// components being there on return.
View AsToggle(std::string name, View view, bool on) {
    return view.Name(std::move(name)).Add<ButtonLook>().Add<Toggle>(on);
}

/// `mark` covers an empty frame while the toggle is on.
View MarkedRow(std::string name, View label, bool on, float radius, View mark) {
    // Only the mark's `AlphaGroup` is handed to the fader, so the empty frame beneath stays
    // visible when the toggle is off.
    Ref<AlphaGroup> checkmark;
    View frame = Group(mark.Fill().Bind(checkmark)).Size(MarkSize).Background(Palette::Card, radius);
    View row =
        Row({.padding = {Space::S, Space::XS}, .gap = Space::M}, frame.Border(Palette::Outline, 1.5), label.Flex());
    // The whole row is the toggle, label included, and at least `Frame::Touch` high, although the
    // frame itself measures just 22.
    return AsToggle(std::move(name), row.MinHeight(Frame::Touch), on)
        .With<NV_ToggleCheckmark>([&](NV_ToggleCheckmark& fader) { fader.checkmark = checkmark; });
}

// The label must be bound, since `GrowingDropdown::CreateItem` colours it for each row.
View DropdownItemView(DropdownItem& item) {
    return Row({.padding = {0, Space::M}, .gap = Space::S, .height = GrowingDropdown::ItemHeight},
               Label(Type::Strong).OneLine().Flex().Bind(item.label),
               Icon("check", 20, Palette::Primary).Bind(item.checkmark))
        .Add<ButtonLook>();
}

// The outer group stays at the closed height of 40, while `ResizeBorder` enlarges only
// `dropdown.border` inside it, so an opening list does not push the views below. `inner`,
// `innerBorder`, `label` and `arrow` are the parts that `Lift` raises.
View DropdownParts(GrowingDropdown& dropdown) {
    dropdown.itemView = DropdownItemView;
    // Kept free to the right of the caption for the arrow, which is 24 wide, so that a long option
    // ends before it.
    constexpr float ArrowRoom = 40;
    return Group(Group(Box(Palette::Card, Radius::S).Fill().Bind(dropdown.inner),
                       View().Rounded(Radius::S).Border(FieldEdge.color).Fill().Bind(dropdown.innerBorder))
                     .Height(GrowingDropdown::ClosedHeight)
                     .AlongTop()
                     .Bind(dropdown.border),
                 Label(Type::Strong.In(Palette::Primary))
                     .OneLine()
                     .Fill({0, ArrowRoom, 0, Space::M})
                     .Bind(dropdown.caption)
                     .Bind(dropdown.label),
                 Icon("expand_more", 24, Palette::Primary).At(Anchor::Right, {-Space::S, 0}).Bind(dropdown.arrow))
        .Height(GrowingDropdown::ClosedHeight)
        .MinWidth(120)
        .Add<ButtonLook>();
}

// `DropdownParts` knows just the base class. This names the concrete one, on which the behaviour
// at closing depends.
template <class Kind>
View DropdownView(Kind& dropdown) {
    return DropdownParts(dropdown);
}

}  // namespace

// The thumb, 26 high, stands out over the 18 high track, and a width of 52 leaves it 26 to travel.
// It is bound twice because `NV_ToggleSwitch` takes both its object and its image.
View Switch(std::string name, bool on) {
    Ref<Image> track;
    Ref<Object> thumb;
    Ref<Image> thumbImage;
    View view = Group(Box(Palette::Outline, Radius::Pill).Size(40, 18).Bind(track),
                      Box(Palette::Paper, Radius::Pill).Size(26).Shadow(Elevation::Thumb).Bind(thumb).Bind(thumbImage))
                    .Size(52, 32)
                    .Rounded(Radius::Pill);
    return AsToggle(std::move(name), std::move(view), on).With<NV_ToggleSwitch>([&](NV_ToggleSwitch& look) {
        look.switchTrack = track;
        look.thumbParent = thumb;
        look.thumbImg = thumbImage;
    });
}

View Checkbox(std::string name, View label, bool on) {
    // Shared by frame and mark, so that the filled mark covers the frame right into its corners.
    constexpr float Corner = 6;
    return MarkedRow(std::move(name), std::move(label), on, Corner,
                     Group(Icon("check", 18, Palette::Card)).Background(Palette::Primary, Corner));
}

// The mark has a ring of its own, 2 wide, which lies over the frame's outline of 1.5.
View Radio(std::string name, View label, bool on) {
    return MarkedRow(
        std::move(name), std::move(label), on, Radius::Pill,
        Group(Box(Palette::Primary, Radius::Pill).Size(12)).Rounded(Radius::Pill).Border(Palette::Primary, 2));
}

// Looks for toggles once, during the call, so those to be grouped must already be in `view`.
View Exclusive(View view) {
    Ref<ToggleGroup> group;
    view.Bind(group);
    for (const auto& toggle : view.GetObject().GetAllInChildren<Toggle>()) toggle->SetGroup(group);
    return view;
}

View TabChip(std::string name, LocalizationKeyGroup key, bool on) {
    Ref<Graphic> label;
    View chip = AsToggle(std::move(name),
                         Row({.padding = {0, Space::L}, .height = 38, .justify = Justify::Center},
                             Localized(Type::SmallAction, std::move(key)).OneLine().Bind(label))
                             .Rounded(Radius::Pill),
                         on);
    // `AsToggle` has just added it, so it is there. The listener below keeps this reference, which
    // works because the look sits on the same object as the toggle that calls it.
    ButtonLook& look = *chip.GetObject().Get<ButtonLook>();
    look.marks = {label};
    look.raised = false;
    const auto showState = [&look](bool selected) {
        look.SetStyle(selected ? ButtonStyle::Primary : ButtonStyle::Text);
    };
    // The listener is added after the toggle got its first value, so the matching style has to be
    // set by hand.
    showState(on);
    chip.GetObject().Get<Toggle>()->onChanged.Add(look, showState);
    return chip;
}

View SliderField(std::string name) {
    return SliderView(Box(Palette::Rule, Radius::Pill).Height(6), Box(Palette::Primary, Radius::Pill).Height(6),
                      Box(Palette::Primary, Radius::Pill).Size(MarkSize).Shadow(Elevation::Thumb))
        .Name(std::move(name));
}

View DropdownField(std::string name) {
    return Template(DropdownView<NV_Dropdown>).Name(std::move(name));
}

View PlainDropdownField(std::string name) {
    return Template(DropdownView<NV_DropdownOptimized>).Name(std::move(name));
}

View TextField(std::string name, const TextFieldOptions& options) {
    Ref<Image> frame;
    return TextInputView({.style = Type::Body,
                          .placeholderColor = Palette::InkMuted,
                          .padding = {Space::M + 1, Space::M},
                          .lines = options.lines,
                          .characterLimit = options.characterLimit})
        .Name(std::move(name))
        .Background(Palette::Card, Radius::S)
        .Border(FieldEdge.color, FieldEdge.width)
        .Bind(frame)
        .With<TextInput>([&](TextInput& input) {
            input.Placeholder().GetObject().Add<LocalizedText>(options.placeholderKey);
            // This runs long after the function has returned, so it holds its own copy of the
            // `Ref`; a reference to the local one would dangle.
            input.onFocusChanged.Add(
                *frame, [frame](bool focused) { frame->SetBorder(focused ? FocusedFieldEdge : FieldEdge); });
        });
}

}  // namespace Norvik::inline UI
