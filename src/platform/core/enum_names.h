#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of any `enum class`, read from the compiler: an enumeration needs no declaration besides its own.
//
// Members are found if they lie in the default EnumRange or are a power of two. An enumeration with other values says
// so in a function beside it (a `friend`, if it is nested in a class):
//
//     constexpr EnumRange RangeOf(ErrorCode) { return {1000, 1200}; }
//
// Texts are attached in the same way, and only members whose text differs from their name need be listed:
//
//     inline EnumTexts<Suit> TextsOf(Suit) { return {{Suit::Clubs, "C"}, {Suit::Hearts, "H"}}; }

inline namespace Platform {

template <class E>
concept Enumeration = std::is_enum_v<E>;

struct EnumRange {
    int first = -16;
    int last = 255;
};

template <Enumeration E>
using EnumTexts = std::vector<std::pair<E, std::string_view>>;

enum class LetterCase { Match, Ignore };

/// The members of one enumeration, ordered by value.
class EnumTable {
public:
    struct Member {
        std::int64_t value;
        std::string_view name;
    };

    /// `signature` is the compiler's spelling of `candidates`, in which only members have names.
    EnumTable(std::string_view signature, std::initializer_list<std::int64_t> candidates);

    const std::vector<Member>& Members() const { return members; }
    bool Contains(std::int64_t value) const;
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> Find(std::string_view name, LetterCase letterCase) const;

private:
    std::vector<Member> members;
};

namespace EnumDetail {

inline constexpr int FlagCount = 31;

template <auto... Values>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

/// Members are spelled "E::Name", other values "(E)7".
constexpr bool NamesAMember(const char* signature) {
    for (const char* at = signature + 1; *at; ++at) {
        if (*at != ',') continue;
        const char* start = at - 1;
        while (*start >= '0' && *start <= '9') --start;
        if (*start != ')' && *start != '-') return true;
    }
    return false;
}

template <class E>
constexpr EnumRange SearchedRange() {
    if constexpr (requires { RangeOf(E{}); }) return RangeOf(E{});
    return {};
}

template <class E, E... Candidates>
EnumTable TableOfCandidates() {
    // Were an incomplete table allowed, the linker might prefer it to the complete one of another source file.
    static_assert(NamesAMember(Signature<Candidates...>()), "Include the enumeration's definition, or give its range");
    return EnumTable(Signature<Candidates...>(), {static_cast<std::int64_t>(Candidates)...});
}

template <class E, int First, int... Offsets, int... Bits>
EnumTable MakeTable(std::integer_sequence<int, Offsets...>, std::integer_sequence<int, Bits...>) {
    return TableOfCandidates<E, static_cast<E>(First + Offsets)..., static_cast<E>(1 << Bits)...>();
}

}  // namespace EnumDetail

template <Enumeration E>
const EnumTable& EnumTableOf() {
    constexpr EnumRange Range = EnumDetail::SearchedRange<E>();
    static const EnumTable table =
        EnumDetail::MakeTable<E, Range.first>(std::make_integer_sequence<int, Range.last - Range.first + 1>(),
                                              std::make_integer_sequence<int, EnumDetail::FlagCount>());
    return table;
}

/// The member's name; for any other value, its number.
template <Enumeration E>
std::string NameOf(E value) {
    return EnumTableOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <Enumeration E>
bool IsDefined(E value) {
    return EnumTableOf<E>().Contains(static_cast<std::int64_t>(value));
}

/// The member of that name.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Match) {
    if (auto value = EnumTableOf<E>().Find(name, letterCase)) return static_cast<E>(*value);
    return std::nullopt;
}

/// Every member, ordered by value.
template <Enumeration E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// The text attached to the member, or else its name.
template <Enumeration E>
std::string TextOf(E value) {
    for (const auto& [member, text] : TextsOf(E{})) {
        if (member == value) return std::string(text);
    }
    return NameOf(value);
}

/// The first member whose TextOf is `text`.
template <Enumeration E>
std::optional<E> EnumFromText(std::string_view text) {
    for (const auto& [member, attached] : TextsOf(E{})) {
        if (attached == text) return member;
    }
    const auto named = ParseEnum<E>(text);
    return named && TextOf(*named) == text ? named : std::nullopt;
}

}  // namespace Platform
