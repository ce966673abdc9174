#pragma once

#include "platform/core/owner.h"

class Game;

namespace Norvik::inline UI {
class NV_AbstractShowable;
}

/// What the player has chosen in a popup, kept until the popup's hiding has come far enough to begin it.
class NextStep final : public Owner {
public:
    using Request = void (Game::*)();

    explicit NextStep(Norvik::NV_AbstractShowable& popup) : popup(popup) {}

    /// Hides the popup. Neither of these two does anything while a payment is pending.
    void Choose(Request request);
    /// Chooses the restart once that is paid for.
    void BuyRestart();
    bool IsPaying() const { return isPaying; }

    void Clear() { callback = nullptr; }
    /// At most once for each choice.
    void Take();

private:
    void OnRestartAvailable(bool succeed);

    Norvik::NV_AbstractShowable& popup;
    Request callback = nullptr;
    bool isPaying = false;
};
