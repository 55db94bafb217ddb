// Drawing one character of the pool (or a preview's own record): its body,
// shadow, light, body parts, guild mark, cloth, back items, weapons and
// effects, in ordered phases that the frame profiler times by label.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// object is the character's own Object; glowMode 0 none, 1 the selection
// outline, 2 and 3 the larger glow shells, 4 the red outline of a marked
// monster. Draws nothing under buff 27 or without a model with actions.
void RenderCharacter(CHARACTER* character, OBJECT* object, int glowMode);

}  // namespace qx::world
