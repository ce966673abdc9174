#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/owner.h"

inline namespace Platform {

/// Thrown on using a `Ref` that is empty.
class EmptyRef : public std::logic_error {
public:
    explicit EmptyRef(const std::type_info& pointerType);
};

/// The way to keep a scene object, a component or any other `Owner`: it reads as empty once that is gone, and using
/// an empty one throws. `T` may be incomplete wherever a `Ref` is only kept or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Owner>
    Ref(U* target) : pointer(target), life(target ? target->Life() : nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Owner>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Get()), life(other.life) {}

    /// Refers to an interface or a part of `owner`.
    Ref(T& part, const Owner& owner) : pointer(&part), life(owner.Life()) {}

    /// Null when empty.
    T* Get() const { return pointer && life && life->alive ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get()) throw EmptyRef(typeid(T*));
        return *pointer;
    }
    T* operator->() const { return &**this; }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        Ref<U> other;
        other.pointer = dynamic_cast<U*>(Get());
        other.life = life;
        return other;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    std::shared_ptr<const Detail::Lifetime> life;
};

template <class T>
Ref(T*) -> Ref<T>;

template <std::derived_from<Owner> T>
Ref(T&) -> Ref<T>;

}  // namespace Platform
