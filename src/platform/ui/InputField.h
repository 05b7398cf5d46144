#pragma once
// A one-line text entry. A click focuses it; typed and composed text go in at the caret, which
// blinks while focused. Enter, a press anywhere else or another field taking the keyboard ends the
// edit; Escape ends it and restores the text it had when the edit began. The text draws through a label child
// in plain mode, so that what a player types is never read as markup.

#include <string>

#include "platform/core/Signal.h"
#include "platform/ui/EditableText.h"
#include "platform/ui/Selectable.h"

namespace pk {

class Label;

class InputField : public Cloneable<InputField, Selectable>, public TextInputHandler {
  public:
    using Content = EditableText::Content;

    InputField() = default;
    // A copy starts with no listeners: those of the original belong to the original's owners.
    InputField(const InputField& other);

    // Made as a stretched child named "Text" when none is given by the field's first frame.
    Weak<Label> textLabel;
    // Shown while the field is empty.
    Weak<Label> placeholder;
    Color caretColor = Color::White();
    float caretWidth = 3;  // design units

    // Committed changes (typing, deleting, SetText), with the new text.
    Signal<const std::string&> onValueChanged;
    // The edit has ended, with the final text.
    Signal<const std::string&> onEndEdit;

    const std::string& Text() const { return editor_.Text(); }
    void SetText(const std::string& utf8);
    void SetTextWithoutNotify(const std::string& utf8);
    Content GetContent() const { return editor_.GetContent(); }
    void SetContent(Content content);
    // Most code points; 0 for none.
    std::size_t CharacterLimit() const { return editor_.Limit(); }
    void SetCharacterLimit(std::size_t codePoints);
    const EditableText& Editor() const { return editor_; }

    bool IsFocused() const { return focused_; }
    // Takes the keyboard; DeactivateInput gives it back and ends the edit.
    void ActivateInput();
    void DeactivateInput();

    void OnTextInput(const std::string& utf8) override;
    void OnTextEditing(const std::string& composition, int cursor) override;
    void OnKey(int key) override;

  protected:
    void OnClicked(PointerEvent& event) override;
    void OnBegin() override;
    void OnDeactivate() override;
    void OnFrame() override;
    bool KeepsAwake() const override { return focused_; }
    void RemapAfterClone(const CloneMap& map) override;

  private:
    void Committed(bool changed);
    void EndEdit();
    void Refresh();
    void PlaceCaret();
    void ShowCaret(bool shown);
    Node& CaretNode();

    EditableText editor_;
    bool focused_ = false;
    std::string textAtActivation_;
    std::uint64_t pressesSeen_ = 0;
    bool pointerWasDown_ = false;
    float blinkClock_ = 0;
    Weak<Node> caret_;
};

}  // namespace pk
