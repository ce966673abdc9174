#pragma once

#include <string>

#include "game/seat.h"
#include "platform/core/enum_names.h"
#include "ui/style.h"

/// How the screens tell the two seats apart.
namespace SeatLook {

inline constexpr PerSeat<Color> Fill{Norvik::Palette::User, Norvik::Palette::Opponent};
/// For text on the felt, or on anything as dark.
inline constexpr PerSeat<Color> OnFelt{Norvik::Palette::UserOnFelt, Norvik::Palette::OpponentOnFelt};

inline std::string NameKey(Seat seat) {
    return "GM_Seat_" + NameOf(seat);
}

}  // namespace SeatLook
