#include "platform/core/ref.h"

#include "platform/core/type_name.h"

inline namespace Platform {
namespace {

std::string PointeeName(const std::type_info& pointerType) {
    std::string name = ShortTypeName(pointerType);
    name.pop_back();
    return name;
}

}  // namespace

EmptyRef::EmptyRef(const std::type_info& pointerType)
    : std::logic_error("Used a " + PointeeName(pointerType) + " that was never set or has been destroyed") {}

}  // namespace Platform
