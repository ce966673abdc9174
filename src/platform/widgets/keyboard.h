#pragma once

#include <string_view>

#include "platform/core/ref.h"

inline namespace Platform {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

struct IKeyHandler {
    virtual ~IKeyHandler() = default;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
};

/// Hands what is typed to the one handler that has the focus.
class Keyboard {
public:
    static Ref<IKeyHandler> Focused();
    static void SetFocused(Ref<IKeyHandler> handler);

    // For the host, between frames
    static void Type(std::string_view text);
    static void Press(Key key);
};

}  // namespace Platform
