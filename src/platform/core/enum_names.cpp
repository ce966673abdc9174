#include "platform/core/enum_names.h"

#include <algorithm>

#include "platform/core/strings.h"

inline namespace Platform {
namespace {

/// Takes the first entry off a list such as "Box<A, B>::Side::Left, (Box<A, B>::Side)1".
std::string_view TakeEntry(std::string_view& list) {
    std::size_t end = 0;
    for (int depth = 0; end < list.size() && (depth > 0 || list[end] != ','); ++end) {
        if (list[end] == '(' || list[end] == '<') ++depth;
        if (list[end] == ')' || list[end] == '>') --depth;
    }
    const auto entry = list.substr(0, end);
    list.remove_prefix(std::min(end + 1, list.size()));
    return entry;
}

}  // namespace

EnumTable::EnumTable(std::string_view signature, std::initializer_list<std::int64_t> candidates) {
    auto list = signature.substr(signature.find("= ") + std::string_view("= <").size());
    list.remove_suffix(std::string_view(">]").size());
    for (const std::int64_t value : candidates) {
        const auto entry = TakeEntry(list);
        const auto name = entry.substr(entry.find_last_of(":) ") + 1);
        const bool isNumber = name.front() == '-' || IsAsciiDigit(name.front());
        if (!isNumber && !Contains(value)) members.push_back({value, name});
    }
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
