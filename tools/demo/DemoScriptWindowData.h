// The demo server's answers to the script windows' data requests under head
// 0xF3: the scheduled events (0xE8), the ranking's open request (0xE6, the
// tab count), a tab's rows (0xE7), a ranked character's preview (0xEF) and
// the season pass claim (0xE9, answered by the pass with that mission
// claimed), an NPC talk answer (0xF6, answered by the talk's next page);
// and the season pass the world entry brings (0xF2).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx::demo {

// True for a request body ([0xF3, sub-code, ...]) this road answers.
bool IsScriptWindowDataRequest(const std::vector<uint8_t>& body);
// The answers for the body; none for one that does not fit its layout.
std::optional<std::vector<std::vector<uint8_t>>> AnswerScriptWindowDataRequest(const std::vector<uint8_t>& body);
// The demo season's pass: three missions, one of them done and not claimed.
std::vector<uint8_t> DemoSeasonPassFrame();
// The key of a claim body [0xF3, 0xE9, key (65 bytes, zero-filled)].
std::string DemoSeasonPassClaimKey(const std::vector<uint8_t>& body);
// The action id of an NPC talk answer [0xF3, 0xF6, JSON text, 0]; -1 for
// another body or one without it.
int DemoNpcTalkActionId(const std::vector<uint8_t>& body);
// The number after "Key": in that answer's text (TalkId, ActionId,
// NpcIndex); -1 for another body or one without it.
int DemoNpcTalkField(const std::vector<uint8_t>& body, const std::string& key);

}  // namespace qx::demo
