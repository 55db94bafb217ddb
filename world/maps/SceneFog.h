// The scene fog of the castle's inner court in the siege world: black fog
// over the world while the hero stands inside it, off elsewhere in that
// world; other worlds keep the fog the frame set up.
#pragma once

namespace qx::world {

// Linear fog of the colour (red, green, blue, alpha) from 0.8 to 1.08 times
// the camera's far distance scaled by its zoom ratio (limited to 1..the
// maximum zoom).
void EnableSceneFog(const float colour[4]);
void DisableSceneFog();

// The inner court: x 16100..19000, y 18900..21700.
bool InSiegeFogArea(float x, float y);
// Before the world is drawn, in the siege world: fog on inside the court,
// off outside it.
void BeginSiegeSceneFog(int world, float heroX, float heroY);
// After the world is drawn: fog off while the hero is still inside.
void EndSiegeSceneFog(int world, float heroX, float heroY);

}  // namespace qx::world
