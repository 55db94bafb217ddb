/*
 * Destroys the carrier's parts here, where unique_ptr needs their complete class.
 */
#include "assets/PartCarrier.h"

#include "assets/AttachedParts.h"

namespace qx::assets {

PartCarrier::~PartCarrier() = default;

}  // namespace qx::assets
