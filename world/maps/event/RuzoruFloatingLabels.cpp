/*
 * Holds text labels for world points from the moment they are queued until the 2D stage draws
 * them. Labels join at the back and leave from the front, so the oldest is drawn first and a newer
 * one can cover it. The functions share one queue and drawing empties it, so a label lasts for a
 * single pass.
 */
#include <cstring>
#include <deque>

#include "app/UiFonts.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/WorldScreenProjection.h"
#include "text/UIRenderText.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world::RuzoruMap {

namespace {

std::deque<FloatingLabel>& Queue() {
  static std::deque<FloatingLabel> queue;
  return queue;
}

constexpr float kLabelHeight = 370.0f;

}  // namespace

void PushFloatingLabel(const char* text, const float* position) {
  std::deque<FloatingLabel>& queue = Queue();
  // Without a 2D stage nothing takes the labels: keep the newest only.
  while (queue.size() >= kMaxQueuedLabels) queue.pop_front();
  FloatingLabel& label = queue.emplace_back();
  // A null text or position leaves the zeroed defaults of the new label: an empty string, or the
  // world origin. Longer text is cut to 63 bytes.
  if (text != nullptr) std::strncpy(label.text, text, kLabelTextBytes - 1);
  label.text[kLabelTextBytes - 1] = '\0';
  if (position != nullptr) std::memcpy(label.position, position, sizeof label.position);
}

size_t QueuedLabelCount() { return Queue().size(); }

const FloatingLabel* QueuedLabel(size_t index) { return index < Queue().size() ? &Queue()[index] : nullptr; }

void DrawFloatingLabels() {
  std::deque<FloatingLabel>& queue = Queue();
  if (queue.empty()) return;
  client::graphics::CompatColor3f(1.0f, 1.0f, 1.0f);
  text::CUIRenderText& renderer = text::CUIRenderText::GetInstance();
  while (!queue.empty()) {
    const FloatingLabel label = queue.front();
    queue.pop_front();
    const float point[3] = {label.position[0], label.position[1], label.position[2] + kLabelHeight};
    int x = 0;
    int y = 0;
    client::graphics::WorldToScreen(point, x, y);
    // The label has already left the queue, so one with a negative screen coordinate is dropped,
    // not kept for a later frame.
    if (x < 0 || y < 0) continue;
    renderer.SetFont(client::UiFontBold);
    renderer.SetTextColorRGBA(255, 230, 200, 255);
    renderer.SetBgColorRGBA(100, 0, 0, 255);
    renderer.RenderText(x, y, label.text, 0, 0, 8);
  }
}

}  // namespace qx::world::RuzoruMap
