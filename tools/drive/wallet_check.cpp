#include "drive/wallet_check.h"

#include <fmt/format.h>

#include "drive/script_line.h"
#include "platform/core/time.h"
#include "platform/widgets/pointer.h"
#include "player/user_data.h"

namespace {

using Norvik::UserData;
using enum Norvik::UserGameStatisticType;

/// Nothing that is sold can be wanted again this soon.
constexpr double DoubleTapSeconds = 0.3;

int Balance() {
    return UserData::wallet().mainCurrency().amount();
}

std::int64_t Credits() {
    std::int64_t sum = 0;
    for (const auto source : {GemsWon, GemsOffered, GemsPurchased, GemsRefund}) {
        sum += UserData::userStats().GetStatValue(source);
    }
    return sum;
}

int Debits() {
    return UserData::userStats().GetStatValue(GemsSpent);
}

}  // namespace

WalletCheck::WalletCheck() : opening(Balance() - Credits() + Debits()), spent(Debits()) {}

void WalletCheck::operator()() {
    const bool mayHaveOverflowed = Credits() > Norvik::VirtualCurrency::Limit / 2;
    if (mayHaveOverflowed) return;

    if (Balance() != opening + Credits() - Debits() || Balance() < 0) {
        throw DriveError(
            fmt::format("the wallet holds {} gems, from {} + {} - {}", Balance(), opening, Credits(), Debits()));
    }
    const Payment payment{Debits() - std::exchange(spent, Debits()), Time::Real(), Pointer::Position()};
    if (payment.amount == 0) return;

    const auto previous = std::exchange(lastPayment, payment);
    if (previous && previous->finger == payment.finger && payment.time - previous->time < DoubleTapSeconds) {
        throw DriveError(fmt::format("{} gems were charged twice", payment.amount));
    }
}
