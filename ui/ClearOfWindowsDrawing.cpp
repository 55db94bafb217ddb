/*
 * Draws something around the windows that cover it. DrawClearOfWindows gathers the rectangles that
 * overlap the place, FreePartsOf cuts them out of it, and the caller's drawing then runs once for
 * each remaining part under a scissor. The scissor found on entry limits each part and is put back
 * at the end. When nothing overlaps, the drawing runs once with no flush, scissor change or log
 * line.
 */
#include "ui/ClearOfWindowsDrawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/ClientWindowContext.h"
#include "graphics/ScissorBox.h"
#include "graphics/VirtualScreen.h"
#include "platform/ClientLogWrite.h"
#include "text/LayoutCheck.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/PanelOverlapCheck.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

namespace {

// The comparisons are strict, so rectangles that only share an edge do not meet: one from x 0 with
// width 10 leaves one starting at x 10 alone.
bool Meets(const text::LayoutRect& a, const text::LayoutRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Place(const text::LayoutRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// The part in window pixels (bottom-left origin) inside the scissor already on.
client::graphics::ScissorBox ScissorOf(const text::LayoutRect& part, const client::graphics::ScissorBox& enclosing) {
  // Left and top round down, right and bottom round up, so a pixel the part covers only partly is
  // still drawn.
  const int left = static_cast<int>(std::floor(client::graphics::ScaleToWindowX(static_cast<float>(part.x))));
  const int right = static_cast<int>(std::ceil(client::graphics::ScaleToWindowX(static_cast<float>(part.x + part.width))));
  const int top = static_cast<int>(std::floor(client::graphics::ScaleToWindowY(static_cast<float>(part.y))));
  const int down = static_cast<int>(std::ceil(client::graphics::ScaleToWindowY(static_cast<float>(part.y + part.height))));
  const int windowHeight = static_cast<int>(client::WindowPixelHeight);
  // The vertical axis is flipped here: in a window 600 pixels high, a part from 100 to 150 below
  // the top becomes y 450 to 500 from the bottom.
  int x0 = left, x1 = right, y0 = windowHeight - down, y1 = windowHeight - top;
  if (enclosing.enabled) {
    x0 = std::max(x0, enclosing.x);
    y0 = std::max(y0, enclosing.y);
    x1 = std::min(x1, enclosing.x + std::max(enclosing.width, 0));
    y1 = std::min(y1, enclosing.y + std::max(enclosing.height, 0));
  }
  client::graphics::ScissorBox box;
  box.enabled = true;
  box.x = x0;
  box.y = y0;
  // When the part lies outside the enclosing scissor, the subtraction goes negative; a size of 0
  // then draws nothing.
  box.width = std::max(x1 - x0, 0);
  box.height = std::max(y1 - y0, 0);
  return box;
}

// One line each time what stood over a drawer's place, or where it drew, changes.
void LogKeptClear(std::string_view name, const std::string& over, const std::vector<text::LayoutRect>& parts) {
  // Holds the last line written for each name across frames, so a drawer called every frame logs
  // only when its text changes.
  static std::map<std::string, std::string, std::less<>> logged;
  std::string line = std::string(name) + " kept clear of " + over + ": drawn at ";
  if (parts.empty()) line += "nothing";
  for (size_t i = 0; i < parts.size(); ++i) line += (i == 0 ? "" : "; ") + Place(parts[i]);
  std::string& last = logged[std::string(name)];
  if (last == line) return;
  last = line;
  ClientLogWrite("[UI] %s\r\n", line.c_str());
}

}  // namespace

std::vector<text::LayoutRect> FreePartsOf(const text::LayoutRect& place, const std::vector<text::LayoutRect>& obstacles) {
  std::vector<text::LayoutRect> parts;
  if (place.width <= 0 || place.height <= 0) return parts;
  parts.push_back(place);
  // Each obstacle cuts the parts left by the ones before it, so the parts never overlap and no
  // spot is drawn twice.
  for (const text::LayoutRect& o : obstacles) {
    // An obstacle of zero width inside a part would still pass Meets and split that part in two
    // for nothing.
    if (o.width <= 0 || o.height <= 0) continue;
    std::vector<text::LayoutRect> next;
    for (const text::LayoutRect& p : parts) {
      if (!Meets(p, o)) {
        next.push_back(p);
        continue;
      }
      // The columns left and right of the obstacle down the whole part, then
      // what is above and below it between them: a line of text beside a
      // window mostly stays in one part.
      const int left = std::max(p.x, o.x), right = std::min(p.x + p.width, o.x + o.width);
      // A part at 0,0 of 100x20 with an obstacle at 40,5 of 20x30 leaves 0,0 40x20 on the left,
      // 60,0 40x20 on the right and 40,0 20x5 above; nothing is left below, as the obstacle
      // reaches past the part's bottom.
      if (o.x > p.x) next.push_back({p.x, p.y, o.x - p.x, p.height});
      if (o.x + o.width < p.x + p.width) next.push_back({o.x + o.width, p.y, p.x + p.width - o.x - o.width, p.height});
      if (o.y > p.y) next.push_back({left, p.y, right - left, o.y - p.y});
      if (o.y + o.height < p.y + p.height) next.push_back({left, o.y + o.height, right - left, p.y + p.height - o.y - o.height});
    }
    parts = std::move(next);
  }
  return parts;
}

std::vector<text::LayoutRect> DrawClearOfWindows(std::string_view name, const text::LayoutRect& place,
                                                 const std::function<void()>& draw,
                                                 const std::vector<KeptClearArea>& also) {
  std::vector<text::LayoutRect> obstacles;
  std::string over;
  const auto keepClearOf = [&](const std::string& what, const text::LayoutRect& rect) {
    // Only rectangles over the place are kept, so an empty obstacle list means that nothing covers
    // it.
    if (!Meets(rect, place)) return;
    obstacles.push_back(rect);
    over += (over.empty() ? "" : ", ") + what + " at " + Place(rect);
  };
  if (CNewUISystem* system = CNewUISystem::GetInstance())
    for (const PanelArea& area : system->GetWindowManager()->ShownPanelAreas(true)) keepClearOf(area.name, area.rect);
  for (const KeptClearArea& area : also) keepClearOf(area.name, area.rect);
  if (obstacles.empty()) {
    draw();
    return {place};
  }
  const std::vector<text::LayoutRect> parts = FreePartsOf(place, obstacles);
  LogKeptClear(name, over, parts);
  // The place is fully covered: the drawing does not run at all and the caller gets an empty list.
  if (parts.empty()) return parts;
  IKitDrawLayer& layer = KitDraw();
  const client::graphics::ScissorBox saved = client::graphics::GetScissorBox();
  // A line crossing a window's edge is cut there on purpose: the rest lies under the window.
  const text::LayoutScrolledViewScope cutAtWindows;
  // Drawing queued so far has to go out under the scissor it was meant for, before the first part
  // changes it. The flush after each part does the same for that part.
  layer.Flush();
  for (const text::LayoutRect& part : parts) {
    // Each part is clipped against the saved scissor, not the previous part's: the parts are
    // disjoint, so clipping one by another would leave nothing.
    client::graphics::SetScissorBox(ScissorOf(part, saved));
    draw();
    layer.Flush();
  }
  client::graphics::SetScissorBox(saved);
  return parts;
}

}  // namespace qx::ui
