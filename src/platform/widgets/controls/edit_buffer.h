#pragma once

#include <string>
#include <string_view>

inline namespace Platform {

/// A text being typed, with its caret. It is always valid UTF-8, and the caret never stands inside a character.
class EditBuffer {
public:
    bool multiLine = false;
    int characterLimit = 0;  ///< 0 for none.

    const std::string& Text() const { return text; }
    /// A byte index.
    std::size_t Caret() const { return caret; }

    /// Replaces the text as if it had been typed, except that a stored text is not cut to the limit.
    void Assign(std::string_view value);
    /// Leaves out control characters and what exceeds the limit. In a single line, a line break becomes a blank.
    void Insert(std::string_view typed);
    void EraseBackward();
    void EraseForward();

    void MoveTo(std::size_t index);
    void MoveLeft() { caret = Previous(); }
    void MoveRight() { caret = Next(); }

private:
    std::string Typable(std::string_view typed) const;
    std::size_t Previous() const;
    std::size_t Next() const;

    std::string text;
    std::size_t caret = 0;
};

}  // namespace Platform
