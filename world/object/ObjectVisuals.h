// The per-map decorations of a static object the object pass has just drawn:
// glowing sprites on bones, one-shot particle emitters that then hide the
// body, timed sparks and smoke, and the flames of world 132. Worlds without
// their own rules hand the object to the map modules and then to MapProcess.
#pragma once

namespace qx::world {

class OBJECT;

// Nothing when the object's model is missing. Bones are read from the
// shared bone buffer the object pass left; a model with fewer bones than a
// rule names skips that sprite or particle.
void RenderObjectVisual(OBJECT* object);

}  // namespace qx::world
