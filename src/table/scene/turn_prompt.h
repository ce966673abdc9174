#pragma once

#include "game/seat.h"
#include "platform/widgets/view.h"
#include "ui/localization/localized_text.h"

/// The line that says whose turn it is, and what the user may do.
class TurnPrompt final : public Component {
public:
    void Show(const std::string& key, Seat seat = Seat::User);
    void Hide();

    Ref<Norvik::LocalizedText> text;
    Ref<AlphaGroup> group;
};

View TurnPromptView(TurnPrompt& prompt);
