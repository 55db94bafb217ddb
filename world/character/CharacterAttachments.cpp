#include "world/character/CharacterAttachments.h"

namespace qx::world {

void RenderCharacterGuildMark(CHARACTER&, OBJECT&) {}
float RefreshCharacterLight(CHARACTER&, OBJECT&, const float*) { return 1.0f; }
bool RenderBackItems(CHARACTER*, OBJECT*, bool) { return false; }
bool RenderCharacterHandWeapons(CHARACTER&, OBJECT&, float) { return true; }

}  // namespace qx::world
