/*
 * Shows the prompt by setting its text and the seat's colour before its glow is switched on, and
 * hides it by switching the glow off, which leaves the last text in place.
 */
#include "table/scene/turn_prompt.h"

#include "table/glow.h"
#include "ui/style.h"

using namespace Norvik;

void TurnPrompt::Show(const std::string& key, Seat seat) {
    text->Set(key);
    text->referenceComponent()->SetColor(seat == Seat::User ? Palette::OnFelt : Palette::OpponentOnFelt);
    Glow::Switch(*group, true);
}

void TurnPrompt::Hide() {
    Glow::Switch(*group, false);
}

View TurnPromptView(TurnPrompt& prompt) {
    return Localized(Type::Strong.In(Palette::OnFelt).Centered())
        .Name("Prompt")
        .Size(380, 22)
        .OneLine()
        .Alpha(0)
        .Bind(prompt.text)
        .Bind(prompt.group);
}
