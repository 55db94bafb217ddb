// The bone effects of the sample folder's custom data pack: sparks that fly
// from the smith's hammer, from the monster effect blocks (keyed by the
// character's type, which NPCs carry too).
#pragma once

#include "tools/writers/CustomDataPackWriter.h"

namespace qx::sample {

void AddSampleModelEffects(test::CustomDataPackWriter& pack);

}  // namespace qx::sample
