#include "platform/core/enum_names.h"

#include <algorithm>

#include "platform/core/strings.h"

inline namespace Platform {

EnumTable::EnumTable(std::span<const Member> found) : members(found.begin(), found.end()) {
    std::ranges::sort(members, {}, &Member::value);
}

bool EnumTable::Contains(std::int64_t value) const {
    return std::ranges::find(members, value, &Member::value) != members.end();
}

std::string EnumTable::NameOf(std::int64_t value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member != members.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<std::int64_t> EnumTable::Find(std::string_view name, LetterCase letterCase) const {
    auto member = std::ranges::find(members, name, &Member::name);
    if (member == members.end() && letterCase == LetterCase::Ignore) {
        member = std::ranges::find_if(members, [&](const Member& m) { return EqualsIgnoreCase(m.name, name); });
    }
    if (member == members.end()) return std::nullopt;
    return member->value;
}

}  // namespace Platform
