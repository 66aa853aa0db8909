/*
 * Encodes party requests and chat messages, and cleans chat text before it is sent.
 */
#include "net/squad.h"

#include "base/text.h"
#include "net/writer.h"

namespace brisvane {

std::string squad::clean_text(std::string_view text) {
    constexpr size_t MAX_CHARACTERS = 120;
    std::string printable;
    while (!text.empty()) {
        const char32_t c = take_character(text);
        // Covers the control characters below the space, and the second range from DEL to 0x9F.
        const bool is_control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        append_character(printable, is_control ? U' ' : c);
    }
    // Trimmed after the replacement, so line breaks at the ends vanish too, and before the cut, so
    // leading blanks use up none of the 120 characters.
    return std::string(first_characters(trim(printable), MAX_CHARACTERS));
}

Bytes PartyMsg::encode() const {
    return datagram_of(Tag::Party, whole_characters(name, 32), op, whole_characters(arg, 32));
}

Bytes SayMsg::encode() const {
    return datagram_of(Tag::Say, client_id, seq, scope, kind, x, y,
                       whole_characters(squad::clean_text(text), MAX_COUNT));
}

}  // namespace brisvane
