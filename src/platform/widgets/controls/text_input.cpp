/*
 * Joins the keyboard, an `EditBuffer` and a label. Input changes the buffer first, and `Refresh`
 * then brings the label up to date and reports a new text. While the field is focused, each late
 * frame places the caret, scrolls the label to keep it in view and makes it blink. Text and caret
 * indices are those of the buffer, and the label's layout translates between them and positions.
 */
#include "platform/widgets/controls/text_input.h"

inline namespace Platform {
namespace {

constexpr float CaretWidth = 1.5F;
constexpr double BlinkSeconds = 1.06;

/// The least change of `shift` that brings the span from `start` to `end` into the room, with no room left unused.
float ShiftToShow(float shift, float start, float end, float contentLength, float room) {
    // With a content of 300 in a room of 100 and a shift of 50, a span from 180 to 182 needs a
    // shift of 82, and one from 20 to 22 a shift of 20. The first limit pulls the content back
    // when it has become shorter.
    shift = std::min(shift, std::max(contentLength - room, 0.0F));
    return std::min(std::max(shift, end - room), start);
}

}  // namespace

void TextInput::SetText(std::string_view text) {
    // Setting the same text again leaves the caret where it is.
    if (text == GetText()) return;
    buffer.Assign(text);
    Refresh();
}

void TextInput::Focus() {
    if (focused || !IsInteractable() || !IsRunning()) return;
    // The other field gives up first, so its listeners hear of the loss before this one's hear of
    // the gain.
    if (const auto other = Keyboard::Focused().As<TextInput>()) other->Unfocus();
    focused = true;
    lastEdit = Time::Real();
    Keyboard::SetFocused({*this, *this});
    onFocusChanged.Raise(true);
}

void TextInput::Unfocus() {
    // Clearing the flag at once makes a repeated call do nothing, even one from a listener.
    if (!std::exchange(focused, false)) return;
    // The focus may already belong to something else, which must keep it.
    if (Keyboard::Focused() == this) Keyboard::SetFocused(nullptr);
    caret->SetAlpha(0);
    label->GetObject().SetAnchoredPosition({});
    onFocusChanged.Raise(false);
}

void TextInput::OnClick(const PointerEvent& event) {
    const Vec2 offset = label->GetObject().ToWorld().Inverse()(event.position) - label->TopLeft();
    // The label's space counts upwards and the text layout downwards, hence the changed sign.
    buffer.MoveTo(label->Fitted().IndexAt({offset.x, -offset.y}));
    Refresh();
    Focus();
}

void TextInput::OnText(std::string_view text) {
    buffer.Insert(text);
    Refresh();
}

void TextInput::OnKey(Key key) {
    switch (key) {
        case Key::Backspace: buffer.EraseBackward(); break;
        case Key::Delete: buffer.EraseForward(); break;
        case Key::Left: buffer.MoveLeft(); break;
        case Key::Right: buffer.MoveRight(); break;
        case Key::Home: MoveToLineEnd(-1); break;
        case Key::End: MoveToLineEnd(1); break;
        case Key::Escape: return Unfocus();
        case Key::Enter:
            if (buffer.multiLine) return OnText("\n");
            Unfocus();
            return onSubmit.Raise(std::string(GetText()));
    }
    Refresh();
}

void TextInput::OnCreated() {
    Pointer::OnPressed().Add(*this, [this](Vec2 position) {
        if (focused && !GetObject().ToWorld().Bounds(TapArea()).Contains(position)) Unfocus();
    });
}

void TextInput::OnDisabled() {
    Selectable::OnDisabled();
    Unfocus();
}

void TextInput::OnLateFrame() {
    // Catches what no call reports here: a field that is no longer interactable, or a focus that
    // has gone elsewhere.
    if (!IsInteractable() || Keyboard::Focused() != this) Unfocus();
    if (!focused) return;
    PlaceCaret();
    // The caret is lit for the first 0.53 seconds after `lastEdit`, so it stays visible during
    // steady typing.
    caret->SetAlpha(std::fmod(Time::Real() - lastEdit, BlinkSeconds) < BlinkSeconds / 2 ? 1 : 0);
}

void TextInput::Refresh() {
    lastEdit = Time::Real();
    // The label still holds the text last shown. If that is the same, only the caret has moved,
    // and `onChanged` stays silent.
    if (label->GetText() == GetText()) return;
    label->SetText(GetText());
    placeholder->SetActive(GetText().empty());
    onChanged.Raise(std::string(GetText()));  // a copy, as a listener may set another text
}

void TextInput::MoveToLineEnd(float direction) {
    const TextLayout& layout = label->Fitted();
    const TextLayout::Caret now = layout.CaretAt(buffer.Caret());
    // Aims beside the line, at half its height, from wherever the caret is. In a layout 200 wide,
    // End aims at 201 from a caret at 0, and Home at -1 from one at 200.
    buffer.MoveTo(layout.IndexAt(now.top + Vec2{direction * (layout.Size().x + 1), now.height / 2}));
}

void TextInput::PlaceCaret() {
    Layout::Update();
    Object& text = label->GetObject();
    const TextLayout::Caret place = label->Fitted().CaretAt(buffer.Caret());
    const Vec2 origin = label->TopLeft();  // from the label's top left corner, which is its pivot
    const Vec2 room = text.Parent()->Size();
    const Vec2 top{origin.x + place.top.x, place.top.y - origin.y};

    Vec2 position = text.AnchoredPosition();
    if (buffer.multiLine) {
        position.y = ShiftToShow(position.y, top.y, top.y + place.height, text.Height(), room.y);
    } else {
        // Moving the label left shows what lies further right, so position and shift have opposite
        // signs. The caret's width is added so that it still fits behind the last character.
        position.x = -ShiftToShow(-position.x, top.x, top.x + CaretWidth, text.Width() + CaretWidth, room.x);
    }
    text.SetAnchoredPosition(position);
    // The caret is a child of the label, so the window's right edge lies at the room less the
    // label's position: with a room of 100 and a position of -40, the caret goes no further than
    // 138.5.
    caret->GetObject().SetAnchoredPosition({std::min(top.x, room.x - position.x - CaretWidth), -top.y});
    caret->GetObject().SetHeight(place.height);
}

View TextInputView(const TextInputOptions& options) {
    const bool multiLine = options.lines > 1;
    // Line breaks lie between lines, so three lines need two of them.
    const std::string emptyLines(static_cast<std::size_t>(std::max(options.lines - 1, 0)), '\n');
    const float height = std::ceil(TextLayout({.text = emptyLines, .font = options.style.font}).Size().y);

    View field = Stack({.padding = options.padding, .align = Align::Stretch}).Add<TextInput>();
    TextInput& input = *field.GetObject().Get<TextInput>();
    input.buffer.multiLine = multiLine;
    input.buffer.characterLimit = options.characterLimit;

    View caret = Box(options.style.color.WithAlpha(0)).Width(CaretWidth).At(Anchor::TopLeft).Bind(input.caret);
    View label = Label(options.style).Bind(input.label).Children(std::move(caret));
    View placeholder = Label(options.style.In(options.placeholderColor), options.placeholder).Bind(input.placeholder);
    View window = Group(placeholder.AlongTop(), label.Pivot(Anchor::TopLeft)).Clip();
    // Indices from the label's layout are used in the buffer as they are, so the label must show
    // the text exactly as typed.
    input.label->SetRich(false);

    Object& text = input.label->GetObject();
    if (multiLine) {
        text.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
        window.MinHeight(height);
    } else {
        // A single line is not tied to the window's width and does not wrap, so it can grow past
        // the window and be shifted by `PlaceCaret`.
        text.SetAnchor(Anchor::TopLeft);
        input.label->SetWraps(false);
        input.placeholder->SetWraps(false);
        window.Height(height);
    }
    return field.Children(std::move(window));
}

}  // namespace Platform
