/*
 * Edits a single static line of text, which InputSystem feeds with typed characters and key
 * presses while the entry is active.
 */
#include "engine/input/TextEntry.h"

namespace velo {

void TextEntry::Open(std::string text, size_t maxLength) {
    text_ = std::move(text);
    maxLength_ = maxLength;
    active_ = true;
}

void TextEntry::Type(std::string_view characters) {
    if (!active_) return;
    for (const char character : characters) {
        // The limit counts bytes. An opened text that is already longer is kept, but takes no more
        // characters until it is shortened.
        if (character >= ' ' && character <= '~' && text_.size() < maxLength_) text_ += character;
    }
}

void TextEntry::Press(Key key) {
    if (key == Key::Return || key == Key::KeypadEnter || key == Key::Escape) Close();
    if (key != Key::Backspace) return;
    // The text that was opened may hold characters of several bytes.
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text_.empty() && continues(text_.back())) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
}

}  // namespace velo
