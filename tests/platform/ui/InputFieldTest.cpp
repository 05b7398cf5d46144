/*
 * Drives InputField through the events a player causes. The static helpers send pointer, text,
 * composition and key events to the shared EventSystem and run a frame after each, so results can
 * be checked straight away. Text and keys name no target: they reach whichever field has the
 * focus, which is why tests tap a field before typing. AddField logs value changes and ends of
 * edits as "name:text", in order, so the tests can check what listeners heard as well as what the
 * field holds.
 */
#include "platform/ui/InputField.h"

#include "WidgetScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

class InputFieldTest : public test::WidgetScene {
  protected:
    InputFieldTest() { field = &AddField("name", {0, 0}); }

    InputField& AddField(const std::string& name, Vec2 at) {
        Node& node = AddBox(canvas, name, {400, 60}, at);
        auto& added = node.AddComponent<InputField>();
        // The name is captured by value, because the listener runs long after the parameter is
        // gone.
        added.onValueChanged.Add([this, name](const std::string& t) { changes.push_back(name + ":" + t); });
        added.onEndEdit.Add([this, name](const std::string& t) { ends.push_back(name + ":" + t); });
        Frame();
        return added;
    }
    static void Tap(const InputField& target) {
        const Vec2 at = ScreenAt(target.GetNode());
        EventSystem::Instance().PointerDown(at);
        EventSystem::Instance().PointerUp(at);
        Frame();
    }
    static void Type(const std::string& text) {
        EventSystem::Instance().TextInput(text);
        Frame();
    }
    static void Compose(const std::string& text, int cursor) {
        EventSystem::Instance().TextEditing(text, cursor);
        Frame();
    }
    static void Press(Key key) {
        EventSystem::Instance().KeyDown(static_cast<int>(key));
        EventSystem::Instance().KeyUp(static_cast<int>(key));
        Frame();
    }
    const std::string& Shown() const { return field->textLabel->Text(); }
    // Looked up by name on each call; null as long as the label has no such child.
    Node* Caret() const { return field->textLabel->GetNode().Find("Caret"); }

    InputField* field;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypesMultibyteTextAndDeletesByCodePoint) {
    Type("ignored");  // not focused yet
    Tap(*field);
    EXPECT_TRUE(field->IsFocused());
    Type("Zoë");
    Type("😀");
    Press(Key::Backspace);
    Press(Key::Left);
    Press(Key::Backspace);  // the ö's o goes, the ë stays whole
    EXPECT_EQ(field->Text(), "Zë");
    EXPECT_EQ(Shown(), "Zë");
    // Four edits give four entries. Moving the caret with Left changes no text and is not heard.
    EXPECT_EQ(changes, (std::vector<std::string>{"name:Zoë", "name:Zoë😀", "name:Zoë", "name:Zë"}));
    Press(Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"name:Zë"});
    Type("x");
    EXPECT_EQ(field->Text(), "Zë");
}

TEST_F(InputFieldTest, ComposedInputShowsWithoutCommittingUntilTheInputMethodDoes) {
    field->SetText("a");
    // Drops anything SetText logged, so that only what is typed remains to be compared.
    changes.clear();
    Tap(*field);
    Compose("ni", 2);
    // The label shows the committed text and the composition joined, while Text() holds the
    // committed part alone.
    EXPECT_EQ(Shown(), "ani");
    EXPECT_EQ(field->Text(), "a");
    Press(Key::Backspace);  // the input method's, while it composes
    Compose("に", 1);
    EXPECT_EQ(Shown(), "aに");
    Type("日");
    Compose("", 0);
    EXPECT_EQ(field->Text(), "a日");
    EXPECT_EQ(Shown(), "a日");
    // The composition steps were not announced; only the commit was.
    EXPECT_EQ(changes, std::vector<std::string>{"name:a日"});
}

TEST_F(InputFieldTest, LimitAndIntegerContentFilterWhatIsTyped) {
    field->SetCharacterLimit(5);
    field->SetContent(InputField::Content::Integer);
    Tap(*field);
    // The filter runs before the limit: the letter and the minus in the middle are dropped, and
    // 1234567 is cut to five digits. The whole input is heard as one change.
    Type("12a-34567");
    EXPECT_EQ(field->Text(), "12345");
    EXPECT_EQ(changes, std::vector<std::string>{"name:12345"});
    Type("8");  // full: nothing changes and nothing is heard
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(InputFieldTest, EscapeRestoresTheTextOfTheStartOfTheEdit) {
    field->SetText("Ann");
    Tap(*field);
    Type("ie");
    Press(Key::Escape);
    EXPECT_EQ(field->Text(), "Ann");
    EXPECT_FALSE(field->IsFocused());
    // Cancelling also ends the edit, and listeners get the restored text, not "Annie".
    EXPECT_EQ(ends, std::vector<std::string>{"name:Ann"});
}

TEST_F(InputFieldTest, ALabelGivenByTheLayoutIsTheOnlyOne) {
    Node& node = AddBox(canvas, "given", {400, 60}, {0, 200});
    auto& given = node.AddComponent<InputField>();
    // The label is given before the field's first frame, so that the field takes it and adds no
    // "Text" child of its own.
    given.textLabel.Reset(&node.AddChild("caption").AddComponent<Label>());
    given.SetText("Ann");
    Frame();
    EXPECT_EQ(node.Find("Text"), nullptr);
    EXPECT_EQ(given.textLabel->Text(), "Ann");
    EXPECT_FALSE(given.textLabel->RichText());
}

TEST_F(InputFieldTest, ACloneEditsItsOwnLabelWithItsOwnCaret) {
    field->SetText("Ann");
    Tap(*field);  // the original has made its caret
    // The copy is taken while the original is being edited, caret included. It must not take over
    // the focus, and its label must be the one below it, not the original's.
    Node& copy = canvas.AddChild(field->GetNode().Clone());
    copy.SetAnchoredPosition({0, -200});
    auto* cloned = copy.GetComponent<InputField>();
    Frame();
    EXPECT_FALSE(cloned->IsFocused());
    EXPECT_EQ(cloned->textLabel->Text(), "Ann");
    Tap(*cloned);
    Type("e");
    EXPECT_EQ(cloned->Text(), "Anne");
    EXPECT_EQ(field->Text(), "Ann");
    EXPECT_EQ(field->textLabel->Text(), "Ann");
    const Node& label = cloned->textLabel->GetNode();
    EXPECT_TRUE(label.IsChildOf(copy));
    int carets = 0;
    // Adds one for each child with that name; a caret copied along plus a newly made one would
    // give 2.
    for (std::size_t i = 0; i < label.ChildCount(); ++i) carets += label.Child(i).Name() == "Caret";
    EXPECT_EQ(carets, 1);
}

TEST_F(InputFieldTest, TypedMarkupStaysPlainText) {
    Tap(*field);
    Type("<color=red>x</color>");
    EXPECT_EQ(Shown(), "<color=red>x</color>");
    EXPECT_FALSE(field->textLabel->RichText());
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileNothingIsThere) {
    Node& hint = field->GetNode().AddChild("hint");
    field->placeholder.Reset(&hint.AddComponent<Label>());
    field->SetText("");
    EXPECT_TRUE(hint.ActiveSelf());
    Tap(*field);
    Compose("k", 1);
    // Composed text hides the placeholder although Text() is still empty.
    EXPECT_FALSE(hint.ActiveSelf());
    Compose("", 0);
    EXPECT_TRUE(hint.ActiveSelf());
    Type("k");
    EXPECT_FALSE(hint.ActiveSelf());
}

TEST_F(InputFieldTest, TheEditEndsWhenAnotherFieldTakesTheKeyboardOrTheFieldGoes) {
    InputField& other = AddField("other", {0, -200});
    Tap(*field);
    Type("a");
    Tap(other);
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(other.IsFocused());
    Type("b");
    EXPECT_EQ(field->Text(), "a");
    EXPECT_EQ(other.Text(), "b");
    other.GetNode().SetActive(false);
    // No frame runs in between: deactivating the node ends the edit at once.
    EXPECT_FALSE(other.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"name:a", "other:b"}));
}

TEST_F(InputFieldTest, PressingAnotherWidgetEndsTheEditButFocusFromItsClickStays) {
    Node& rename = AddBox(canvas, "rename", {100, 50}, {300, 0});
    auto& button = rename.AddComponent<Button>();
    // The click fires on release, after the press that ends edits elsewhere, so the focus it gives
    // must survive that same tap.
    button.onClick.Add([this] { field->ActivateInput(); });  // a rename button focuses the field
    Frame();
    const Vec2 at = ScreenAt(rename);
    EventSystem::Instance().PointerDown(at);
    EventSystem::Instance().PointerUp(at);
    // Two frames, to show that the focus lasts beyond the one in which the click is handled.
    Frames(2);
    EXPECT_TRUE(field->IsFocused());
    Type("Bo");
    EventSystem::Instance().PointerDown(at);  // the finger goes down on the button again
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"name:Bo"});
    // The release completes a second click, which focuses the field again. Tapping the field
    // itself must then not end that edit, since the final list has only two entries.
    EventSystem::Instance().PointerUp(at);
    Frame();

    Tap(*field);
    Type("b");
    EventSystem::Instance().PointerDown(ScreenAt(canvas, {-800, 400}));  // on nothing at all
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"name:Bo", "name:Bob"}));
}

TEST_F(InputFieldTest, TheCaretFollowsTheTextAndBlinks) {
    TextStyle style = field->textLabel->Style();
    // Left alignment puts the start of the text at x = 0, which the caret positions below rely on.
    style.align = TextAlign::Left;
    field->textLabel->SetStyle(style);
    Tap(*field);
    ASSERT_NE(Caret(), nullptr);
    EXPECT_TRUE(Caret()->ActiveSelf());
    EXPECT_FLOAT_EQ(Caret()->AnchoredPosition().x, 0);
    Type("WWW");
    const float end = Caret()->AnchoredPosition().x;
    EXPECT_GT(end, 30);
    Press(Key::Left);
    EXPECT_LT(Caret()->AnchoredPosition().x, end);
    EXPECT_GT(Caret()->AnchoredPosition().x, 0);
    Press(Key::Home);
    EXPECT_FLOAT_EQ(Caret()->AnchoredPosition().x, 0);
    Frames(36);  // 0.6 s: off
    EXPECT_FALSE(Caret()->ActiveSelf());
    // 66 frames after Home, about 1.1 s, the caret is in its next visible phase.
    Frames(30);  // on again
    EXPECT_TRUE(Caret()->ActiveSelf());
    Press(Key::Enter);
    // Ending the edit hides the caret whatever its blink phase.
    EXPECT_FALSE(Caret()->ActiveSelf());
}

TEST_F(InputFieldTest, InRightToLeftTextTheCaretEndsOnTheLeft) {
    TextStyle style = field->textLabel->Style();
    // The alignment stays left although the text runs the other way, so the text's left end is at
    // x = 0.
    style.align = TextAlign::Left;
    field->textLabel->SetStyle(style);
    field->textLabel->SetLanguage("ar");
    Tap(*field);
    Type("دور");
    EXPECT_NEAR(Caret()->AnchoredPosition().x, 0, 1);  // after the last letter, at the left end
    // Home goes to the start in reading order, which here is the right end.
    Press(Key::Home);
    EXPECT_GT(Caret()->AnchoredPosition().x, 20);  // before the first letter, at the right end
}

}  // namespace
}  // namespace pk
