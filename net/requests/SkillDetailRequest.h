// The skill detail look-up of the skill tooltip: a plain C1 frame under
// head 0xF3 with the skill number, sent unenciphered.
#pragma once

namespace qx::network {

// C1, 6 bytes: head, sub-code, the skill number low byte first.
int SendSkillDetailRequest(int skill);

}  // namespace qx::network
