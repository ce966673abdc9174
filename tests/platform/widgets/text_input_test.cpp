#include "platform/widgets/controls/text_input.h"

#include "support/stage_test.h"

namespace {

class TextInputTest : public StageTest {
protected:
    void ShowAndTap(const TextInputOptions& options) {
        Show(TextInputView(options).Width(120).Bind(input));
        Tap(canvas->Position());
    }

    static void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) Keyboard::Press(key);
    }

    bool CaretIsInSight() const {
        const Rect caret = input->GetObject().GetInChildren<Image>()->GetObject().WorldRect();
        return !caret.IsEmpty() && caret.Intersection(input->GetObject().WorldRect().Grown(0.1F)) == caret;
    }

    Ref<TextInput> input;
};

TEST_F(TextInputTest, EditsWholeCharactersUpToTheLimit) {
    ShowAndTap({.placeholder = "Name", .characterLimit = 5});
    std::string reported;
    input->onChanged.Add(*this, [&](const std::string& text) { reported = text; });

    Keyboard::Type("Zoë\t\néé");
    EXPECT_EQ(reported, "Zoë é");
    EXPECT_FALSE(input->Placeholder().IsRunning());

    Press({Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete});
    Keyboard::Type("<b>");
    Press({Key::End, Key::Delete, Key::Backspace});
    EXPECT_EQ(reported, "Z<b ");

    input->SetText("");
    EXPECT_TRUE(input->Placeholder().IsRunning());
}

TEST_F(TextInputTest, HasTheKeyboardFromATapUntilEnterOrAPressElsewhere) {
    ShowAndTap({});
    std::string submitted;
    input->onSubmit.Add(*this, [&](const std::string& text) { submitted = text; });
    Keyboard::Type("bc");
    Press({Key::Enter});
    Keyboard::Type("lost");
    EXPECT_EQ(submitted, "bc");

    Tap(input->GetObject().WorldRect().PointAt({0.01, 0.5}));
    Keyboard::Type("a");
    Tap({5, 5});
    Keyboard::Type("lost");
    EXPECT_EQ(input->GetText(), "abc");
}

TEST_F(TextInputTest, KeepsTheCaretInSight) {
    for (const int lines : {1, 3}) {
        ShowAndTap({.lines = lines});
        const Vec2 size = input->GetObject().Size();
        for (int i = 0; i < 12; ++i) Keyboard::Type("several words\n");
        Step(2);
        EXPECT_TRUE(CaretIsInSight()) << lines;
        EXPECT_EQ(input->GetObject().Size(), size);

        for (int i = 0; i < 160; ++i) Press({Key::Left});
        Step(2);
        EXPECT_TRUE(CaretIsInSight()) << lines;
        input->GetObject().DestroyNow();
    }
}

}  // namespace
