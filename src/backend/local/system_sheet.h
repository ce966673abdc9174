#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/view.h"

namespace Backend {

/// The device's own look, which owes nothing to the app's.
namespace SystemLook {

inline constexpr Color Scrim = Color::Black(0.5F);
inline constexpr Color Sheet = Color::Hex(0xF3F4F8);
inline constexpr Color Card = Color::White();
inline constexpr Color Outline = Color::Hex(0xC6C9D2);
inline constexpr Color Accent = Color::Hex(0x1F5FD0);
inline constexpr Color Success = Color::Hex(0x17703F);

inline constexpr TextStyle Title{{.size = 20, .weight = Weight::SemiBold}, Color::Hex(0x1B1C20)};
inline constexpr TextStyle Body{{.size = 15, .lineSpacing = 1.1F}, Title.color};
inline constexpr TextStyle Action{{.size = 15, .weight = Weight::SemiBold}, Color::White(), TextAlign::Center};

}  // namespace SystemLook

/// The one for the device's language, whichever the app is in.
std::string SystemText(std::string_view english, std::string_view french, std::string_view german);

/// How much larger the device draws its own things: tablets are held further away.
float Magnification();

/// A canvas above the whole app, which outlasts its scenes.
Object& SpawnSystemCanvas(View content);

/// A sheet of the device's own, over the dimmed app: at the bottom of a phone, in the middle of a tablet. A tap beside
/// it closes it.
class SystemSheet final : public Component {
public:
    static Ref<SystemSheet> Open(std::string name, Views content);

    /// Raises `onClosed`, once, and leaves the screen.
    void Close();

    Event<> onClosed;

private:
    void OnStart() override;

    Ref<AlphaGroup> fade;
    Ref<Object> panel;
    bool closing = false;
};

View SystemButton(std::string name, std::string caption, Ref<Button>& button);

}  // namespace Backend
