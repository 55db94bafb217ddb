// What the friend window and the letter windows send: the friend list on
// opening, the letter being written, a letter opened (brought to the front,
// shown again from its kept text, or asked for) and letters deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/social/SocialWindowSet.h"

namespace qx::ui::social {

inline constexpr int kLetterMissingRecipientText = 1006;
inline constexpr int kLetterMissingSubjectText = 1007;
inline constexpr int kLetterFilteredText = 570;
inline constexpr int kLetterTextLimit = 1000;

// The friend window opens: the friend list is asked for while the friend
// system is off, and the friend system's state 0 goes once after a reset.
void OpenFriendWindow();

// The letter text as it leaves: carriage returns become line feeds (a blank
// line's "\r\n\r\n" a line feed and a blank), cut at 1000 bytes on a
// character boundary.
std::string LetterWireText(const std::string& typed);
// The photo pose byte: zoom step in bits 6-7, the angle in steps of 6 degrees below.
uint8_t LetterPoseByte(float zoom, int angle);

// The write window's send action; false when nothing was sent (a field
// missing, shown in a message box; an empty text; a letter already on its
// way). A filtered subject or text is replaced by text 570 in the window.
bool SendLetter(LetterWriteWindow& window);

// A letter of the box opened: its read window comes to the front, or its
// kept text is shown again, or the text is asked for.
void OpenLetter(uint16_t id);
void DeleteLetters(const std::vector<uint16_t>& ids);

// Shows a kept letter-text frame again as if it had just arrived; the boot
// registers the letter answer. Unset: the text is asked for again.
using LetterTextReplay = void (*)(const std::vector<uint8_t>& packet);
void SetLetterTextReplay(LetterTextReplay replay);

}  // namespace qx::ui::social
