// Requests of the script windows' data providers that carry text of their
// own: the NPC conversation's chosen action as a JSON text.
#pragma once

#include <string>

namespace qx::network {

// C1, head 0xF3 and the NPC-talk sub-code, then the text with its closing
// NUL; filtered like all request data and sent unenciphered. False (nothing
// sent) when the text does not fit one C1 frame.
bool SendRequestNpcTalkAction(const std::string& jsonText);

}  // namespace qx::network
