#include "platform/core/color.h"

#include <charconv>

#include <fmt/format.h>

inline namespace Platform {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    std::uint32_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, 16);
    if (error != std::errc{} || end != last) return std::nullopt;

    switch (text.size()) {
        case 3: return Hex((value & 0xF00) * 0x1100 + (value & 0xF0) * 0x110 + (value & 0xF) * 0x11);
        case 6: return Hex(value);
        case 8: return Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
        default: return std::nullopt;
    }
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255); };
    std::string text = fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
    if (a < 1) text += fmt::format("{:02X}", byte(a));
    return text;
}

}  // namespace Platform
