/*
 * Keeps a single focused handler for the whole program and passes typed text and keys to it
 * through RunIsolated; while nothing has the focus, input is dropped.
 */
#include "platform/widgets/keyboard.h"

#include "platform/core/static.h"
#include "platform/core/unhandled.h"

inline namespace Platform {
namespace {

Static<Ref<IKeyHandler>> focused;

}  // namespace

Ref<IKeyHandler> Keyboard::Focused() {
    return *focused;
}

void Keyboard::SetFocused(Ref<IKeyHandler> handler) {
    *focused = std::move(handler);
}

void Keyboard::Type(std::string_view text) {
    if (const auto handler = Focused()) RunIsolated([&] { handler->OnText(text); });
}

void Keyboard::Press(Key key) {
    if (const auto handler = Focused()) RunIsolated([&] { handler->OnKey(key); });
}

}  // namespace Platform
