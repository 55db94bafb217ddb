/*
 * Collects draw callbacks in two queues and runs each queue later in one go; it also places the
 * tooltip and draws numbers. Queuing records the UI origin in force, and a nonzero one is restored
 * around the callback. The tooltip lives in one shared slot that its queued callback reads when it
 * runs, so a later call can still change what appears.
 */
#include "ui/kit/DeferredDraws.h"

#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/GlobalBitmap.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/NewUIRenderNumber.h"
#include "ui/UIOrigin.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui {
namespace {

std::vector<DeferredDraw>& DeferredQueue() {
  static std::vector<DeferredDraw> queue;
  return queue;
}

std::vector<DeferredDraw>& OverHtmlQueue() {
  static std::vector<DeferredDraw> queue;
  return queue;
}

// The tooltip of this frame: where it stands on the screen and its text.
// A later tooltip takes the place of an earlier one, its layer too: each
// layer's queue holds at most one draw of the slot, which draws only when the
// slot's layer is still its own.
struct TooltipSlot {
  bool queued[2] = {};
  TooltipLayer layer = TooltipLayer::kOverWindows;
  int x = 0, y = 0;
  std::string text;
};
TooltipSlot& Tooltip() {
  static TooltipSlot slot;
  return slot;
}

void Enqueue(std::vector<DeferredDraw>& queue, DeferredDraw draw) {
  // An empty callback, or one that comes when the queue is full, is dropped without notice.
  if (queue.size() >= kMaxDeferredDraws || !draw) return;
  const float ox = GetUIOriginX();
  const float oy = GetUIOriginY();
  if (ox == 0.0f && oy == 0.0f) {
    queue.push_back(std::move(draw));
    return;
  }
  queue.push_back([inner = std::move(draw), ox, oy] {
    PushUIOrigin(ox, oy);
    inner();
    PopUIOrigin();
  });
}

void RunQueue(std::vector<DeferredDraw>& queue) {
  if (queue.empty()) return;
  // What was batched before goes out first, so the deferred draws land on top of it; the flush
  // after each draw keeps them in their order.
  KitDraw().Flush();
  // The batch is moved out before it runs, so a draw that queues another adds to the emptied queue
  // for the next run and not to the vector being walked.
  std::vector<DeferredDraw> running = std::move(queue);
  queue.clear();
  for (DeferredDraw& draw : running) {
    draw();
    KitDraw().Flush();
  }
  KitDraw().SetColor(1, 1, 1, 1);
}

NumberRenderer& Numbers() {
  static NumberRenderer renderer;
  return renderer;
}

}  // namespace

void QueueDeferredDraw(DeferredDraw draw) { Enqueue(DeferredQueue(), std::move(draw)); }

void RunDeferredDraws() { RunQueue(DeferredQueue()); }

void QueueDrawOverHtml(DeferredDraw draw) { Enqueue(OverHtmlQueue(), std::move(draw)); }

void RunDrawsOverHtml() { RunQueue(OverHtmlQueue()); }

size_t DeferredDrawCount() { return DeferredQueue().size(); }
void ClearDeferredDraws() {
  // The flags must be cleared with the queues: one left true would make RenderTooltipBox return
  // early with no callback waiting.
  Tooltip().queued[0] = Tooltip().queued[1] = false;
  DeferredQueue().clear();
  OverHtmlQueue().clear();
}

void RenderTooltipBox(int x, int y, const char* text, TooltipLayer layer) {
  if (text == nullptr || text[0] == '\0') return;
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(kKitFontNormal);
  const KitTextExtent size = renderer.GetTextExtentPoint(text);
  // The extent is scaled to UI units and 6 are added for the margin: 120 at scale 2 gives 66.
  const int width = static_cast<int>(static_cast<float>(size.cx) / KitScaleX()) + 6;
  const int height = static_cast<int>(static_cast<float>(size.cy) / KitScaleY()) + 6;
  const int ox = static_cast<int>(GetUIOriginX());
  const int oy = static_cast<int>(GetUIOriginY());
  int ax = x + ox;
  int ay = y + oy;
  const int screenW = static_cast<int>(client::GetScreenWidth());
  const int screenH = static_cast<int>(client::GetScreenHeight());
  // The right limit is applied before the left one, so a box wider than the screen starts at 3. On
  // a screen 640 wide, a box of 100 at 600 moves to 540.
  if (ax + width > screenW) ax = screenW - width;
  if (ax < 3) ax = 3;
  if (ay + height > screenH) ay = screenH - height;
  if (ay < 4) ay = 4;
  // One tooltip at a time: a later one (of what is drawn over the first) takes its place.
  TooltipSlot& slot = Tooltip();
  slot.x = ax;
  slot.y = ay;
  slot.text = text;
  slot.layer = layer;
  const size_t lane = layer == TooltipLayer::kOverAll ? 1 : 0;
  // A callback already waiting in this layer will read the slot just updated.
  if (slot.queued[lane]) return;
  std::vector<DeferredDraw>& queue = lane == 1 ? OverHtmlQueue() : DeferredQueue();
  const size_t before = queue.size();
  Enqueue(queue, [layer, lane] {
    TooltipSlot& shown = Tooltip();
    shown.queued[lane] = false;
    // The tooltip has since moved to the other layer, whose own callback draws it.
    if (shown.layer != layer) return;
    // The stored position includes the origin, so the origin in force now is taken off again.
    RenderBoxedText(shown.x - static_cast<int>(GetUIOriginX()), shown.y - static_cast<int>(GetUIOriginY()),
                    shown.text.c_str());
  });
  // The flag is set only if the queue grew. After a dropped draw no callback would be there to
  // clear it.
  slot.queued[lane] = queue.size() > before;
}

float DrawDigitPicture(float x, float y, int value, float scale) {
  return CNewUIRenderNumber::GetInstance().RenderNumber(x, y, value, scale);
}

float RenderNumber(float x, float y, int value, float scale) {
  // An installed renderer replaces the digit pictures; setting an empty one brings them back.
  if (Numbers()) return Numbers()(x, y, value, scale);
  return DrawDigitPicture(x, y, value, scale);
}

void SetNumberRenderer(NumberRenderer renderer) { Numbers() = std::move(renderer); }

}  // namespace qx::ui
