// What the ground drawing needs beside the state cache: the reference of the
// alpha test (greater-than), and the terrain option ("#terrain") of the
// option window, which is held here until the option window holds it.
#pragma once

namespace qx::client::graphics {

void SetGroundAlphaReference(float reference);

// Whether the ground tiles are drawn; on until the option window turns it off.
bool IsTerrainOptionOn();
void SetTerrainOption(bool on);

}  // namespace qx::client::graphics
