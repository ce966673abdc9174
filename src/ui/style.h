#pragma once

#include <array>

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

// The app's look. Every template takes its colours, type, radii and spacings from here.
namespace Norvik::inline UI {

namespace Palette {

inline constexpr Color Felt = Color::Hex(0x1B7F5F);
inline constexpr Color FeltDark = Color::Hex(0x083A2E);
inline constexpr Color Primary = Color::Hex(0x8F24CE);
inline constexpr Color PrimaryLight = Color::Hex(0x9F35DD);
inline constexpr Color PrimaryDark = Color::Hex(0x7D1BB8);
inline constexpr Color PrimaryWash = Color::Hex(0xF3EAFB);
inline constexpr Color User = Color::Hex(0x1BBC7A);
inline constexpr Color UserDark = Color::Hex(0x14A368);
inline constexpr Color Opponent = Color::Hex(0xBC7BE1);
/// For the one action that ends a round, and for small highlights.
inline constexpr Color Gold = Color::Hex(0xFFC845);
inline constexpr Color GoldLight = Color::Hex(0xFFD666);
inline constexpr Color GoldDark = Color::Hex(0xF5B11F);
inline constexpr Color Red = Color::Hex(0xD6283C);

// On paper: sheets and popups
inline constexpr Color Paper = Color::Hex(0xF6F7F2);
inline constexpr Color Card = Color::White();
inline constexpr Color Ink = Color::Hex(0x101222);
inline constexpr Color InkMuted = Color::Hex(0x5F6170);
/// The edge of a field or a box to tick.
inline constexpr Color Outline = Color::Hex(0x8B8D99);
inline constexpr Color Rule = Ink.WithAlpha(0.1F);

// On felt
inline constexpr Color OnFelt = Paper;
inline constexpr Color OnFeltMuted = Color::Hex(0xD5E6DE);
inline constexpr Color UserOnFelt = Color::Hex(0x8AF0C2);
inline constexpr Color OpponentOnFelt = Color::Hex(0xE2C2F6);
/// The stripes of the melds in a hand.
inline constexpr std::array Melds{Gold, Color::Hex(0x4FC3F7), Color::Hex(0xFF8A80), Color::Hex(0xB388FF)};
/// Behind counters and round buttons.
inline constexpr Color Well = Color::Black(0.3F);
/// The top bar and the banner's strip.
inline constexpr Color Bar = Ink.WithAlpha(0.55F);
/// Behind a window.
inline constexpr Color Scrim = Ink.WithAlpha(0.7F);

}  // namespace Palette

/// In ink; on felt, `Type::Body.In(Palette::OnFelt)`.
namespace Type {

inline constexpr TextStyle Display{{46, Weight::ExtraBold, -1}, Palette::Ink};
inline constexpr TextStyle Banner{{32, Weight::ExtraBold, -0.6F}, Palette::Ink};
inline constexpr TextStyle Title{{24, Weight::ExtraBold, -0.4F}, Palette::Ink};
inline constexpr TextStyle PopupTitle{{22, Weight::ExtraBold, -0.3F}, Palette::Ink, TextAlign::Center};
inline constexpr TextStyle Heading{{17, Weight::Bold}, Palette::Ink};
inline constexpr TextStyle Action{{17, Weight::Bold}, Palette::Ink, TextAlign::Center};
inline constexpr TextStyle LargeAction{{19, Weight::Bold}, Palette::Ink, TextAlign::Center};
inline constexpr TextStyle SmallAction{{15, Weight::Bold}, Palette::Ink, TextAlign::Center};
inline constexpr TextStyle Body{{15, Weight::Regular, 0, 1.15F}, Palette::Ink};
inline constexpr TextStyle Strong{{15, Weight::SemiBold}, Palette::Ink};
inline constexpr TextStyle Note{{14, Weight::Regular, 0, 1.1F}, Palette::InkMuted};
inline constexpr TextStyle Caption{{12, Weight::Medium}, Palette::InkMuted};
inline constexpr TextStyle Badge{{12, Weight::Bold}, Palette::Ink, TextAlign::Center};
inline constexpr TextStyle Overline{{13, Weight::Bold, 2.5F}, Palette::InkMuted};
inline constexpr TextStyle Figure{{.size = 20, .weight = Weight::ExtraBold, .tabularFigures = true}, Palette::Ink};

}  // namespace Type

namespace Space {

inline constexpr float XS = 4;
inline constexpr float S = 8;
inline constexpr float M = 12;
inline constexpr float L = 16;
inline constexpr float XL = 24;
inline constexpr float XXL = 32;
/// From the side of a sheet to its content.
inline constexpr float Gutter = 20;

}  // namespace Space

namespace Radius {

inline constexpr float S = 8;
inline constexpr float M = 14;
inline constexpr float L = 18;
inline constexpr float Sheet = 24;
inline constexpr float Pill = 999;

}  // namespace Radius

namespace Elevation {

inline constexpr Shadow Card{Palette::Ink.WithAlpha(0.16F), 3, {0, -1.5}};
inline constexpr Shadow Button{Color::Black(0.22F), 4, {0, -2.5}};
inline constexpr Shadow Thumb{Color::Black(0.4F), 2, {0, -1}};
inline constexpr Shadow PlayingCard{Color::Black(0.3F), 2.5F, {-0.5, -1}, -0.5F};
inline constexpr Shadow Raised{Color::Black(0.3F), 5, {0, -3}};
inline constexpr Shadow Window{Color::Black(0.5F), 44, {0, -6}, 6};

}  // namespace Elevation

/// What every screen leaves room for.
namespace Frame {

inline constexpr float TopBar = 52;
inline constexpr float Banner = 90;
inline constexpr float Touch = 44;
inline constexpr float Row = 56;
/// The greatest widths, which matter on a tablet.
inline constexpr float SheetWidth = 560;
inline constexpr float WideSheetWidth = 760;
inline constexpr float PopupWidth = 360;
/// Narrower, so that a question stands out from the popup that asks it.
inline constexpr float QuestionWidth = 336;

}  // namespace Frame

}  // namespace Norvik::inline UI
