/*
 * Draws a caption and a gauge while the registered counter is above zero. The counter is asked
 * anew on every draw, so no cooldown value is kept here.
 */
#include "ui/overhead/MacroCooldown.h"

#include <utility>

#include "app/ClientWindowContext.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/kit/GaugeBar.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::overhead {

namespace {

std::function<int()>& Source() {
  static std::function<int()> source;
  return source;
}

}  // namespace

void SetMacroCooldownSource(std::function<int()> source) { Source() = std::move(source); }

void DrawMacroCooldown() {
  const int c = Source() ? Source()() : 0;
  if (c <= 0) return;
  const float x = static_cast<float>(WindowNeighbours().GameViewRight() - 50) * 0.5f;
  const float y = client::GetScreenHeight() - 480 + 392;
  KitText().RenderText(static_cast<int>(x), static_cast<int>(y), "Tempo Macro", 0, 0, 1);
  // The integer division drops fractions before the cast: a count of 75 gives 37 of the 50, and a
  // count of 1 gives 0.
  DrawGaugeBar(x, y + 12, 50, 2, static_cast<float>(c * 50 / kMacroCooldownFull), false, true);
  KitDraw().SetColor(1, 1, 1, 1);
}

}  // namespace qx::ui::overhead
