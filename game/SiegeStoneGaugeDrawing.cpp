#include "game/SiegeStoneGaugeDrawing.h"

#include "graphics/WorldScreenProjection.h"
#include "ui/kit/GaugeBar.h"
#include "world/maps/special/SiegeStoneGauges.h"

namespace qx::game {

void DrawSiegeStoneGauges() {
  world::TakeSiegeStoneGauges([](const world::SiegeStoneGauge& gauge) {
    int x = 0, y = 0;
    client::graphics::WorldToScreen(gauge.point, x, y);
    const float filled = static_cast<float>(static_cast<int>(static_cast<float>(gauge.level) / 5.0f * 50.0f));
    // In float: a stone far off the screen projects to the ends of int's range.
    ui::DrawGaugeBar(static_cast<float>(x) - 25.0f, static_cast<float>(y) + 12.0f, 50.0f, 2.0f, filled, false, true);
  });
}

}  // namespace qx::game
