#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/random.h"
#include "platform/scene/tween.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/text.h"

namespace Norvik {

namespace ExtensionMethods {

/// The text attached to the member, or "" if it has none. A value that is no member throws.
template <Enumeration E>
std::string GetStringValue(E value) {
    if (!IsDefined(value)) throw std::invalid_argument(NameOf(value) + " names no member");
    if constexpr (requires { TextsOf(value); }) {
        for (const auto& [member, text] : TextsOf(value)) {
            if (member == value) return std::string(text);
        }
    }
    return {};
}

/// The members that `flags` holds, ordered by value.
template <Enumeration E>
std::vector<E> FlagToList(E flags) {
    std::vector<E> members = ValuesOf<E>();
    std::erase_if(members, [flags](E member) { return (static_cast<int>(member) & ~static_cast<int>(flags)) != 0; });
    return members;
}

template <class T>
std::optional<T> GetRandomItem(const std::vector<T>& items) {
    return items.empty() ? std::nullopt : std::optional(Random::Pick(items));
}

inline std::vector<Ref<Object>> Chidrens(const Object& parent) {
    return parent.Children();
}

/// The anchored position of a scroll view's content at which `child` is in view.
inline Vec2 GetSnapToPositionToBringChildIntoView(const Object& viewport, const Object& child) {
    Layout::Update();
    return -(viewport.LocalPosition() + child.LocalPosition());
}

}  // namespace ExtensionMethods

namespace EnumerableExtension {

template <class T>
std::vector<T> Shuffle(std::vector<T> items) {
    Random::Shuffle(items);
    return items;
}

/// All of them, if there are no more than `count`.
template <class T>
std::vector<T> PickRandomRange(std::vector<T> items, std::size_t count) {
    Random::Shuffle(items);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(std::min(count, items.size())), items.end());
    return items;
}

/// Throws if there is none.
template <class T>
T PickRandom(const std::vector<T>& items) {
    return Random::Pick(items);
}

}  // namespace EnumerableExtension

namespace TweenExtension {

/// The text keeps the hue that it has now, whatever else recolours it meanwhile.
inline Tween TweenTextAlpha(Ref<Text> text, float to, float seconds) {
    const Color color = text->GetColor();
    return Tween::Value(text, color.a, to, seconds, [=](float alpha) { text->SetColor(color.WithAlpha(alpha)); });
}

inline Tween TweenTextColor(Ref<Text> text, Color to, float seconds) {
    return Tween::Tint(text, to, seconds);
}

}  // namespace TweenExtension

namespace RectHelper {

/// The rectangle that a component lies on; empty if the component is gone.
inline Ref<Object> RT(const Ref<Component>& component) {
    return component ? &component->GetObject() : nullptr;
}

}  // namespace RectHelper
}  // namespace Norvik
