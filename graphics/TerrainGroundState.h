// The one GL switch the ground drawing sets that the state cache does not
// hold: the reference of the alpha test (greater-than).
#pragma once

namespace qx::client::graphics {

void SetGroundAlphaReference(float reference);

}  // namespace qx::client::graphics
