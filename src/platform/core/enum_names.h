#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

    explicit EnumTable(std::span<const Member> found);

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

/// Reads a list such as "<Box<A, B>::Side::Left, (Box<A, B>::Side)1>" from just after its "<", and calls
/// `found(index, name)` for each entry that names a member: the compiler spells other values "(E)7". The parts are
/// found with pointers, since the compiler allows only so many steps to a constant and a list may be long.
template <class Found>
constexpr void ForEachName(const char* at, Found found) {
    for (std::size_t index = 0; *at;) {
        const char* end = at;
        for (int depth = 0; *end; ++end) {
            if (depth == 0 && *end == ',') break;
            if (*end == '(' || *end == '<') ++depth;
            if (*end == ')' || *end == '>') {
                if (depth == 0) break;
                --depth;
            }
        }
        const char* name = end;
        while (name != at && name[-1] != ':' && name[-1] != ')' && name[-1] != ' ') --name;
        if (name != end && *name != '-' && (*name < '0' || *name > '9'))
            found(index, std::string_view(name, static_cast<std::size_t>(end - name)));
        if (*end != ',') return;
        at = end + 1;
        ++index;
    }
}

/// The members among the candidates, each value once. They are read from the compiler's spelling of the candidates
/// while the program is compiled, so that the program holds their names alone: the spelling of all candidates takes
/// some 10 KiB for each enumeration.
template <class E, E... Candidates>
struct MemberList {
    static constexpr std::array<std::int64_t, sizeof...(Candidates)> values{static_cast<std::int64_t>(Candidates)...};

    /// Calls `found(value, name)` for each member.
    template <class Found>
    static constexpr void Visit(Found found) {
        const std::string_view signature = Signature<Candidates...>();
        std::array<std::int64_t, sizeof...(Candidates)> seen{};
        std::size_t seenCount = 0;
        ForEachName(signature.data() + signature.find("= <") + std::string_view("= <").size(),
                    [&](std::size_t i, std::string_view name) {
                        for (std::size_t k = 0; k < seenCount; ++k) {
                            if (seen[k] == values[i]) return;
                        }
                        seen[seenCount++] = values[i];
                        found(values[i], name);
                    });
    }

    struct Counts {
        std::size_t members = 0;
        std::size_t letters = 0;
    };
    static constexpr Counts counts = [] {
        Counts sum;
        Visit([&](std::int64_t, std::string_view name) {
            ++sum.members;
            sum.letters += name.size();
        });
        return sum;
    }();

    static constexpr std::array<char, counts.letters> letters = [] {
        std::array<char, counts.letters> all{};
        std::size_t at = 0;
        Visit([&](std::int64_t, std::string_view name) {
            for (const char letter : name) all[at++] = letter;
        });
        return all;
    }();

    static constexpr std::array<EnumTable::Member, counts.members> members = [] {
        std::array<EnumTable::Member, counts.members> all{};
        std::size_t at = 0;
        std::size_t letter = 0;
        Visit([&](std::int64_t value, std::string_view name) {
            all[at++] = {value, std::string_view(letters.data() + letter, name.size())};
            letter += name.size();
        });
        return all;
    }();
};

template <class E>
constexpr EnumRange SearchedRange() {
    if constexpr (requires { RangeOf(E{}); }) return RangeOf(E{});
    return {};
}

template <class E, E... Candidates>
EnumTable TableOfCandidates() {
    using List = MemberList<E, Candidates...>;
    // Were an incomplete table allowed, the linker might prefer it to the complete one of another source file.
    static_assert(!List::members.empty(), "Include the enumeration's definition, or give its range");
    return EnumTable(List::members);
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
