#pragma once

#include "platform/widgets/controls/edit_buffer.h"
#include "platform/widgets/keyboard.h"
#include "platform/widgets/view.h"

inline namespace Platform {

struct TextInputOptions {
    TextStyle style;
    Color placeholderColor = Color::Black(0.55F);
    std::string placeholder;
    Insets padding;
    /// More than one makes the text wrap, and Enter a line break. The field asks for the height of that many.
    int lines = 1;
    int characterLimit = 0;  ///< 0 for none.
};

/// A field to type in. A tap gives it the keyboard and places the caret; a press elsewhere, Escape, or Enter in a
/// single line takes it away. A text too long for the field slides to keep the caret in sight.
class TextInput final : public Selectable, public IClickHandler, public IKeyHandler {
public:
    const std::string& GetText() const { return buffer.Text(); }
    /// Raises `onChanged` if that is a change.
    void SetText(std::string_view text);
    void SetCharacterLimit(int limit) { buffer.characterLimit = limit; }
    /// The label that shows while the field is empty.
    Text& Placeholder() const { return *placeholder; }

    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    Event<const std::string&> onChanged;
    Event<bool> onFocusChanged;
    /// Enter in a single line.
    Event<const std::string&> onSubmit;

    void OnClick(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;

private:
    friend View TextInputView(const TextInputOptions& options);

    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    /// Brings the parts up to date with the buffer.
    void Refresh();
    void MoveToLineEnd(float direction);
    void PlaceCaret();

    EditBuffer buffer;
    Ref<Text> label;
    Ref<Text> placeholder;
    Ref<Image> caret;
    bool focused = false;
    double lastEdit = 0;
};

/// A `TextInput` without a look: add a background or a border.
View TextInputView(const TextInputOptions& options);

}  // namespace Platform
