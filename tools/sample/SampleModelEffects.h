// The bone effects of the sample folder's custom data pack: sparks that rise
// from the sample monster's brow and back, from the monster effect blocks.
#pragma once

#include "tools/writers/CustomDataPackWriter.h"

namespace qx::sample {

void AddSampleModelEffects(test::CustomDataPackWriter& pack);

}  // namespace qx::sample
