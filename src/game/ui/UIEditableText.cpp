/*
 * Waits for a press on its own collider, then edits its object's text through `TextEntry`.
 * `HandleInput` watches for the press; `KeyboardHelper` copies the entry to the label each frame
 * until it closes, and then sends the result to the target. The two are separately named routines,
 * so one can be stopped without the other.
 */
#include "game/ui/UIEditableText.h"

#include "engine/input/TextEntry.h"
#include "engine/text/TextMesh.h"
#include "game/frame/Inputx.h"
#include "game/frame/Utilityx.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICamera.h"

namespace velo {

void UIEditableText::OnCreate() {
    if (!raycastCamera_) raycastCamera_ = UICamera::Tagged();
}

void UIEditableText::SetEditable(bool editable) {
    editable_ = editable;
    SetListening(editable);
    if (!editable) CloseKeyboard();
}

void UIEditableText::Show() { SetShown(true); }

void UIEditableText::Hide() { SetShown(false); }

void UIEditableText::SetShown(bool shown) {
    SetListening(shown);
    Utilityx::SetVisibility(Owner(), shown);
    Utilityx::SetCollider(Owner(), shown);
}

void UIEditableText::SetListening(bool listening) {
    // Ends the earlier routine first, so that two never listen at once.
    StopRoutine("HandleInput");
    if (listening) StartRoutine("HandleInput", HandleInput());
}

Routine UIEditableText::HandleInput() {
    co_await Seconds(0.3f);
    while (true) {
        if (editable_ && Inputx::InputDownStart() &&
            UIButton::ObjectAt(*raycastCamera_, Inputx::InputPosition(), Owner().Layer()) == &Owner()) {
            InputUp(false);
        }
        co_await NextFrame();
    }
}

void UIEditableText::InputUp(bool /*finished*/) {
    // A press during an edit does not open a second one.
    if (!inputtingText_) StartRoutine("KeyboardHelper", KeyboardHelper());
}

Routine UIEditableText::KeyboardHelper() {
    const Ref<TextMesh> label = GetComponent<TextMesh>();
    TextEntry::Open(label->Text(), kMaxLength);
    inputtingText_ = true;
    while (TextEntry::Active()) {
        // Waits before copying, so that the text of the frame in which the entry closed is taken
        // too.
        co_await NextFrame();
        label->SetText(std::string_view(TextEntry::Text()).substr(0, kMaxLength));
    }
    inputtingText_ = false;
    if (target) target->Send(messageName, label->Text());
}

void UIEditableText::CloseKeyboard() {
    // Clears the flag here, since the stopped routine does not reach its own line for that.
    // Without an edit under way nothing is closed.
    if (!std::exchange(inputtingText_, false)) return;
    StopRoutine("KeyboardHelper");
    TextEntry::Close();
}

}  // namespace velo
