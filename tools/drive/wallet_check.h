#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/geometry.h"

/// Holds the wallet against the statistics, which count each credit and debit where it is decided.
class WalletCheck {
public:
    /// Starts from what the player has now.
    WalletCheck();

    /// Call after every frame. Throws `DriveError` unless the balance is its start plus the credits less the debits,
    /// and when the player is overdrawn or has paid twice for one double tap.
    void operator()();

private:
    struct Payment {
        int amount;
        double time;
        Vec2 finger;
    };

    std::int64_t opening;
    int spent;
    std::optional<Payment> lastPayment;
};
