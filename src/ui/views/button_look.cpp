/*
 * Draws a button's face from a table of colours per style and follows its control's state.
 * `SetStyle` paints the face and the marks once, when called; `ShowState` runs at creation and on
 * later state changes, and adds a shade or a fade without touching those colours.
 */
#include "ui/views/button_look.h"

#include "platform/widgets/view.h"
#include "ui/bundles/audio_clip_ab.h"

namespace Norvik::inline UI {
namespace {

constexpr float DisabledAlpha = 0.45F;
constexpr Color PressShade = Palette::Ink.WithAlpha(0.12F);

struct Colors {
    Color mark;
    Color top = Color::Clear();
    // Follows `top` when left out: `Well` names one colour and gets a flat face, `Text` names none
    // and stays clear.
    Color bottom = top;
    std::optional<Line> border;
    bool castsShadow = false;
};

Colors ColorsOf(ButtonStyle style) {
    using namespace Palette;
    switch (style) {
        case ButtonStyle::Primary: return {Card, PrimaryLight, PrimaryDark, {}, true};
        case ButtonStyle::Secondary: return {Primary, Card, Card, Line{Primary, 1.5}};
        case ButtonStyle::Gold: return {Ink, GoldLight, GoldDark, {}, true};
        case ButtonStyle::Positive: return {Ink, User, UserDark, {}, true};
        case ButtonStyle::Text: return {Primary};
        case ButtonStyle::Paper: return {Primary, Paper, Paper, {}, true};
        case ButtonStyle::Well: return {OnFelt, Well};
    }
    return {};
}

}  // namespace

void ButtonLook::SetStyle(ButtonStyle value) {
    const Colors colors = ColorsOf(value);
    // The object needs an `Image` by now, and `marks` and `raised` must be set before this call,
    // since they are read here and not watched.
    Image& face = *GetObject().Get<Image>();
    face.SetColor(Color::White());
    face.SetGradient(colors.top, colors.bottom);
    face.SetBorder(colors.border);
    face.SetShadow(raised && colors.castsShadow ? std::optional(Elevation::Button) : std::nullopt);
    for (const auto& mark : marks) mark->SetColor(colors.mark);
}

void ButtonLook::OnClick(const PointerEvent&) {
    if (control->IsInteractable()) PlaySound(SoundEffect::Tap);
}

void ButtonLook::OnCreated() {
    // The control must exist by now, though `AsButton` adds it after the look.
    control = GetObject().Get<Selectable>();
    control->onStateChanged.Add(*this, &ButtonLook::ShowState);
    ShowState(control->GetState());
}

// Most controls are never pressed or disabled, so what it takes to show that is made on first need.
void ButtonLook::ShowState(Selectable::State state) {
    const bool pressed = state == Selectable::State::Pressed;
    if (pressed && !pressShade) {
        const auto face = GetObject().Get<Image>();
        pressShade = Spawn(GetObject(), Box(PressShade, face ? face->GetCorners() : Corners(Radius::S)).Fill());
        // First among the siblings, so the shade lies over the face but under the label.
        pressShade->SetSiblingIndex(0);
    }
    if (pressShade) pressShade->SetActive(pressed);

    const bool disabled = state == Selectable::State::Disabled;
    if (disabled && !dimmer) dimmer = GetObject().Add<AlphaGroup>();
    // Once made, the group stays and goes back to 1 on leaving the disabled state.
    if (dimmer) dimmer->SetAlpha(disabled ? DisabledAlpha : 1);
}

}  // namespace Norvik::inline UI
