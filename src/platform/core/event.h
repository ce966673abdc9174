#pragma once

#include <algorithm>
#include <concepts>
#include <functional>

#include "platform/core/owner.h"
#include "platform/core/unhandled.h"

inline namespace Platform {

/// A list of listeners, each of which dies with its owner. While the event is raised, listeners may be added (they
/// hear the next one) or removed (they are not called), and the event itself may be destroyed.
///
///     button->onClick.Add(*this, &Dialog::Close);
///     toggle->onChanged.Add(*this, [this](bool on) { Save(on); });
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const Owner& owner, Callback callback) {
        auto next = std::make_shared<List>();
        if (listeners) {
            for (const auto& listener : *listeners) {
                if (listener->IsLive()) next->push_back(listener);
            }
        }
        next->push_back(std::make_shared<Listener>(Listener{owner.Life(), std::move(callback)}));
        listeners = std::move(next);
    }

    /// The method takes the event's arguments, or none.
    template <std::derived_from<Owner> T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T& owner, Method method) {
        Add(owner, [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T&, Args...>) {
                (owner.*method)(std::forward<Args>(args)...);
            } else {
                (owner.*method)();
            }
        });
    }

    /// Adds the listener in place of any that `owner` had.
    template <class T, class Handler>
    void Replace(T& owner, Handler handler) {
        Remove(owner);
        Add(owner, std::move(handler));
    }

    /// Removes every listener of `owner`.
    void Remove(const Owner& owner) {
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (listener->life == owner.Life()) listener->life = nullptr;
        }
    }

    void Clear() {
        if (const auto old = std::exchange(listeners, nullptr)) {
            for (const auto& listener : *old) listener->life = nullptr;
        }
    }

    bool HasListeners() const {
        return listeners && std::ranges::any_of(*listeners, [](const auto& listener) { return listener->IsLive(); });
    }

    /// Calls the listeners in the order they were added. What one throws is logged as unhandled, and the rest run.
    void Raise(Args... args) const {
        ForEachListener([&](const Callback& callback) { RunIsolated([&] { callback(args...); }); });
    }

    /// The same, but what a listener throws goes to `onError`.
    void RaiseCatching(const std::function<void(const std::exception&)>& onError, Args... args) const {
        ForEachListener([&](const Callback& callback) {
            try {
                callback(args...);
            } catch (const std::exception& error) {
                onError(error);
            }
        });
    }

private:
    struct Listener {
        std::shared_ptr<const Detail::Lifetime> life;  // null once removed
        Callback callback;

        bool IsLive() const { return life && life->alive; }
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    template <class Visit>
    void ForEachListener(Visit visit) const {
        const std::shared_ptr<const List> snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->IsLive()) visit(listener->callback);
        }
    }

    std::shared_ptr<const List> listeners;
};

}  // namespace Platform
