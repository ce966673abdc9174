#pragma once

#include <array>

/// The two places at the table. The saved game stores their numbers.
enum class Seat { User = 0, Opponent = 1 };

inline constexpr std::array bothSeats{Seat::User, Seat::Opponent};

constexpr Seat Other(Seat seat) {
    return seat == Seat::User ? Seat::Opponent : Seat::User;
}

/// One value for each seat.
template <class T>
struct PerSeat {
    T user{};
    T opponent{};

    constexpr T& operator[](Seat seat) { return seat == Seat::User ? user : opponent; }
    constexpr const T& operator[](Seat seat) const { return seat == Seat::User ? user : opponent; }
    bool operator==(const PerSeat&) const = default;
};
