// What the HTML chat's name menu does with a name: a whisper to it, a party
// invite (leaders only, the character must be in view), and ignoring it.
// Names taken from the panel are in UTF-8 and converted to the client's code
// page before they are compared or sent.
#pragma once

#include <string>

namespace qxrml {

// The whisper box gets the name, the input line opens and takes whispers.
void WhisperToName(const std::string& name);
// Refused with text 257 while the hero is in a party it does not lead; the
// invite goes to the first live player in view of that name, else an error line.
void InvitePartyByName(const std::string& name);
// The name joins the block list; when it did, a system line says so.
void IgnoreChatName(const std::string& name);

}  // namespace qxrml
