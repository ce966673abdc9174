/*
 * Typed or assigned text passes through `Typable` before it reaches the string, and the caret
 * moves by whole characters, although it is counted in bytes. `Previous` and `Next` find the
 * character borders that both erasing and moving use.
 */
#include "platform/widgets/controls/edit_buffer.h"

#include <algorithm>

#include "platform/widgets/rich_text.h"

inline namespace Platform {
namespace {

bool IsControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7F;
}

}  // namespace

void EditBuffer::Assign(std::string_view value) {
    text = Typable(value);
    caret = text.size();
}

void EditBuffer::Insert(std::string_view typed) {
    std::string added = Typable(typed);
    if (characterLimit > 0) {
        auto length = std::ranges::count_if(text, StartsCharacter);
        // Counts on from the existing text. With a limit of 5 and four characters present, "abc"
        // keeps "a", and the cut falls on the first byte of "b", never inside a character. A text
        // already over the limit takes nothing more.
        const auto isTooMany = [&](char byte) { return StartsCharacter(byte) && ++length > characterLimit; };
        added.erase(std::ranges::find_if(added, isTooMany), added.end());
    }
    text.insert(caret, added);
    caret += added.size();
}

void EditBuffer::EraseBackward() {
    const std::size_t previous = Previous();
    text.erase(previous, caret - previous);
    caret = previous;
}

void EditBuffer::EraseForward() {
    text.erase(caret, Next() - caret);
}

void EditBuffer::MoveTo(std::size_t index) {
    caret = std::min(index, text.size());
    // An index inside a character goes back to its start: for a character in bytes 4 to 6, index 6
    // becomes 4. At the end of the text, this reads the string's closing zero.
    if (!StartsCharacter(text[caret])) MoveLeft();
}

std::string EditBuffer::Typable(std::string_view typed) const {
    std::string typable = MendUtf8(typed);
    if (!multiLine) std::ranges::replace(typable, '\n', ' ');
    std::erase_if(typable, [](char byte) { return byte != '\n' && IsControl(byte); });
    return typable;
}

std::size_t EditBuffer::Previous() const {
    std::size_t index = caret > 0 ? caret - 1 : 0;
    while (index > 0 && !StartsCharacter(text[index])) --index;
    return index;
}

std::size_t EditBuffer::Next() const {
    std::size_t index = std::min(caret + 1, text.size());
    while (index < text.size() && !StartsCharacter(text[index])) ++index;
    return index;
}

}  // namespace Platform
