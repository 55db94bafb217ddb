// What the mix window asks of floors above it: the mix tax percent the
// castle answers keep (0 until one is registered).
#pragma once

namespace qx::ui {

using MixTaxPercentSource = int (*)();
void SetMixTaxPercentSource(MixTaxPercentSource source);
int MixTaxPercent();

}  // namespace qx::ui
