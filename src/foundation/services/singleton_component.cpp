/*
 * Names the object made for a singleton component and removes the object of a duplicate.
 */
#include "foundation/services/singleton_component.h"

#include "platform/core/console.h"
#include "platform/core/format.h"
#include "platform/core/strings.h"
#include "platform/core/type_name.h"

namespace Norvik {

Object& SingletonDetail::CreateHome(const std::type_info& type) {
    // For example, `Norvik::Foo` gives an object named "Norvik.Foo".
    return Object::Create(ReplaceAll(FullTypeName(type), "::", "."));
}

void SingletonDetail::DestroyDuplicate(Component& duplicate) {
    Object& object = duplicate.GetObject();
    Console::Warning(
        Format("'{0}' holds a second {1} and will be destroyed.", object.Name(), ShortTypeName(typeid(duplicate))));
    // Switched off before it is destroyed; its other components go with it.
    object.SetActive(false);
    object.Destroy();
}

}  // namespace Norvik
