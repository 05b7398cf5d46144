/*
 * Runs a one-line text edit: input events change editor_, and Refresh then copies what the editor
 * shows to the label, the placeholder and the caret. ActivateInput takes the keyboard focus and
 * records the state that OnFrame and Escape later compare with. While focused, OnFrame watches for
 * reasons to end the edit and blinks the caret. The endings meet in EndEdit, which sends
 * onEndEdit; DeactivateInput first gives back the focus if the field still holds it.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"
#include "platform/text/TextEngine.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

// Length of one phase, shown or hidden, so a whole blink takes 1.06 seconds.
constexpr float kBlinkSeconds = 0.53f;

// The caret: a plain bar; the draw list gives it its tint.
class InputCaret : public Cloneable<InputCaret, Graphic> {
  public:
    InputCaret() { raycastTarget = false; }

  protected:
    void BuildMesh(MeshBuilder& mesh, const MeshContext&) override {
        mesh.AddGridQuad(GetNode().LocalRect(), {0, 0, 1, 1}, Color::White(), 1, 1);
    }
};

// The share of the free width that lies to the left of the text: 0, 0.5 or 1.
float AlignShare(TextAlign align) {
    switch (align) {
        case TextAlign::Upper:
        case TextAlign::Center:
        case TextAlign::Lower:
            return 0.5f;
        case TextAlign::UpperRight:
        case TextAlign::Right:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

// The focus flag, the text at activation and the press and blink state are left at their defaults,
// so a copy made in the middle of an edit starts unfocused.
InputField::InputField(const InputField& other)
    : Cloneable(other),
      textLabel(other.textLabel),
      placeholder(other.placeholder),
      caretColor(other.caretColor),
      caretWidth(other.caretWidth),
      editor_(other.editor_),
      caret_(other.caret_) {}

// The copied references still name the original's label, placeholder and caret; without this step
// the copy would write into them.
void InputField::RemapAfterClone(const CloneMap& map) {
    Selectable::RemapAfterClone(map);
    map.Remap(textLabel);
    map.Remap(placeholder);
    map.Remap(caret_);
}

// Before the first frame, so that layout code has had the chance to give a label of its own.
void InputField::OnBegin() {
    if (!textLabel) {
        Node& child = GetNode().AddChild("Text");
        child.SetAnchors({0, 0}, {1, 1});
        child.SetOffsets({0, 0}, {0, 0});
        textLabel.Reset(&child.AddComponent<Label>());
    }
    if (Label* label = textLabel.Get()) {
        label->SetRichText(false);
        TextStyle style = label->Style();
        style.wrap = false;  // one line
        label->SetStyle(style);
    }
    // Text set before the label existed reaches it here, since Refresh skips a missing label.
    Refresh();
}

void InputField::SetText(const std::string& utf8) {
    // A copy of the old text, compared with what the editor holds afterwards and not with the
    // argument, so listeners hear only of a real change.
    const std::string before = editor_.Text();
    editor_.SetText(utf8);
    Committed(editor_.Text() != before);
}

void InputField::SetTextWithoutNotify(const std::string& utf8) {
    editor_.SetText(utf8);
    Refresh();
}

void InputField::SetContent(Content content) {
    const std::string before = editor_.Text();
    editor_.SetContent(content);
    Committed(editor_.Text() != before);
}

void InputField::SetCharacterLimit(std::size_t codePoints) {
    const std::string before = editor_.Text();
    editor_.SetLimit(codePoints);
    Committed(editor_.Text() != before);
}

void InputField::OnClicked(PointerEvent&) {
    ActivateInput();
}

void InputField::ActivateInput() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    Wake();
    // Presses up to now, including the one that led here, must not look new to OnFrame, or it
    // would end the edit at once.
    pressesSeen_ = PressCount();
    pointerWasDown_ = EventSystem::Instance().AnyPointerDown();
    textAtActivation_ = editor_.Text();
    editor_.MoveEnd();
    EventSystem::Instance().SetFocus(this, &GetLifetime());
    blinkClock_ = 0;
    Refresh();
}

void InputField::DeactivateInput() {
    if (!focused_) return;
    EventSystem& events = EventSystem::Instance();
    if (events.Focus() == this) events.SetFocus(nullptr, nullptr);
    EndEdit();
}

void InputField::EndEdit() {
    // Cleared before Refresh, which then hides the caret, and before the signal, so that a
    // listener sees an unfocused field and may activate it again.
    focused_ = false;
    if (editor_.Composing()) editor_.SetComposition("", 0);
    Refresh();
    onEndEdit.Invoke(editor_.Text());
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_) return;
    const bool changed = editor_.Insert(utf8);
    Committed(changed);
}

void InputField::OnTextEditing(const std::string& composition, int cursor) {
    if (!focused_) return;
    editor_.SetComposition(composition, cursor);
    blinkClock_ = 0;
    Refresh();
}

void InputField::OnKey(int key) {
    // While composing, the input method owns the editing keys.
    if (!focused_ || editor_.Composing()) return;
    switch (static_cast<Key>(key)) {
        case Key::Backspace:
            // Deletions go through Committed, which notifies listeners; caret moves break to the
            // end of the function, which only restarts the blink and refreshes.
            return Committed(editor_.Backspace());
        case Key::Delete:
            return Committed(editor_.Delete());
        case Key::Left:
            editor_.MoveLeft();
            break;
        case Key::Right:
            editor_.MoveRight();
            break;
        case Key::Home:
            editor_.MoveHome();
            break;
        case Key::End:
            editor_.MoveEnd();
            break;
        case Key::Enter:
            return DeactivateInput();
        case Key::Escape: {
            // Compared before the restore overwrites the edit. Listeners get onValueChanged with
            // the old text first, then onEndEdit.
            const bool changed = editor_.Text() != textAtActivation_;
            editor_.SetText(textAtActivation_);
            if (changed) onValueChanged.Invoke(editor_.Text());
            return DeactivateInput();
        }
        default:
            return;
    }
    blinkClock_ = 0;
    Refresh();
}

void InputField::Committed(bool changed) {
    blinkClock_ = 0;
    Refresh();
    if (changed) onValueChanged.Invoke(editor_.Text());
}

void InputField::OnDeactivate() {
    // Ends the edit before the base class deactivates, so onEndEdit is still sent.
    if (focused_) DeactivateInput();
    Selectable::OnDeactivate();
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    if (!focused_) return;
    if (!IsInteractable()) return DeactivateInput();
    // Someone else took the keyboard, or a finger went down on another widget or on nothing at all:
    // the edit is over.
    const EventSystem& events = EventSystem::Instance();
    // The focus already belongs to another, so the edit ends without touching it.
    if (events.Focus() != this) return EndEdit();
    const bool widgetPressed = PressCount() != pressesSeen_;
    const bool fingerWentDown = events.AnyPointerDown() && !pointerWasDown_;
    pressesSeen_ = PressCount();
    pointerWasDown_ = events.AnyPointerDown();
    // A new widget press decides by its target, so pressing this field again keeps the edit.
    // Without one, a finger that has just gone down ends it; a held finger does not count again,
    // because pointerWasDown_ is updated each time.
    if (widgetPressed ? LastPressed() != this : fingerWentDown) return DeactivateInput();
    if (!textLabel) return;
    blinkClock_ += Time::UnscaledDeltaTime();
    ShowCaret(std::fmod(blinkClock_, 2 * kBlinkSeconds) < kBlinkSeconds);
}

void InputField::Refresh() {
    const std::string shown = editor_.Shown();
    if (Label* label = textLabel.Get()) label->SetText(shown);
    if (Label* hint = placeholder.Get()) hint->GetNode().SetActive(shown.empty());
    PlaceCaret();
}

// Makes the caret on first use as a child of the label, so textLabel must be set when no caret
// exists yet.
Node& InputField::CaretNode() {
    if (!caret_) {
        Node& node = textLabel->GetNode().AddChild("Caret");
        node.SetAnchor({0, 0.5f});
        node.AddComponent<InputCaret>();
        caret_.Reset(&node);
    }
    return *caret_.Get();
}

void InputField::PlaceCaret() {
    Label* label = textLabel.Get();
    if (!label || !focused_) return ShowCaret(false);
    // From the shaped layout, so that right-to-left text, kerning and joining put it right.
    TextRequest request;
    request.text = editor_.Shown();
    request.rich = false;
    request.style = label->Style();
    request.language = label->Language();
    request.box = label->GetNode().Size();
    TextEngine& engine = TextEngine::Instance();
    const TextFit fit = engine.Fit(request);
    const float before = engine.CaretOffset(request, static_cast<int>(editor_.ShownCaret()));
    // Free width left of the text plus the caret's offset within it: a box of 200, a centred text
    // of 80 and an offset of 30 give 60 + 30 = 90, measured from the left edge where the caret is
    // anchored.
    const float x = (request.box.x - fit.size.x) * AlignShare(request.style.align) + before;
    Node& caret = CaretNode();
    caret.SetSizeDelta({caretWidth, fit.usedSize * 1.2f});
    caret.SetAnchoredPosition({x, 0});
    caret.GetComponent<InputCaret>()->SetTint(caretColor);
    ShowCaret(true);
}

void InputField::ShowCaret(bool shown) {
    // Hiding a caret that was never made must not create one, nor reach for a label that may be
    // missing.
    if (!caret_ && !shown) return;
    CaretNode().SetActive(shown);
}

}  // namespace pk
