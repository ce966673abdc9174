#pragma once

#include <typeinfo>

#include "platform/core/static.h"
#include "platform/scene/object.h"

namespace Norvik {

namespace SingletonDetail {
Object& CreateHome(const std::type_info& type);
void DestroyDuplicate(Component& duplicate);
}  // namespace SingletonDetail

/// The base of a manager that lives on a root object and outlasts every scene. A scene or a template may bring it;
/// otherwise it is made on first use. A second one is destroyed with its whole object.
template <class T>
class SingletonComponent : public Component {
public:
    static T& instance() {
        if (!instanceNotNull()) SingletonDetail::CreateHome(typeid(T)).template Add<T>();
        return **registered;
    }

    /// Asking does not make it.
    static bool instanceNotNull() { return static_cast<bool>(*registered); }

protected:
    /// Takes the place of `OnCreated`. A duplicate gets neither this nor `OnEnabled` and `OnStart`.
    virtual void OnRegistered() {}

private:
    void OnCreated() final {
        if (instanceNotNull()) return SingletonDetail::DestroyDuplicate(*this);
        GetObject().KeepAcrossScenes();
        *registered = static_cast<T*>(this);
        OnRegistered();
    }

    static inline Static<Ref<T>> registered;
};

/// The base of a controller of which scenes bring their own: the first holds the place until it is destroyed.
/// An override of `OnCreated` calls this one's.
template <class T>
class SoftSingletonComponent : public Component {
public:
    /// May be empty.
    static Ref<T> instance() { return *registered; }

protected:
    void OnCreated() override {
        if (!*registered) *registered = static_cast<T*>(this);
    }

private:
    static inline Static<Ref<T>> registered;
};

}  // namespace Norvik
