// Drags of a context: a press on an element whose drag property is not none
// (or on a handle) becomes a drag once the mouse moves; "dragstart", "drag"
// and "dragend" go to the dragged element, and for drag-drop "dragover",
// "dragout" and "dragdrop" to the elements under the mouse.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "html/rml/RmlContext.h"

#include <algorithm>
#include <vector>

#include "html/rml/RmlClipChain.h"
#include "html/rml/RmlScrolling.h"

namespace qx::rml {
namespace {

// Pixels the mouse travels before a press becomes a drag.
constexpr int kDragThreshold = 2;

std::string ClonePixels(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fpx", std::isfinite(v) ? v : 0.0f);
  return text;
}

}  // namespace

// A clone drag and a drag-drop both tell the elements under the mouse.
bool Context::DropsOnTargets(const Element& source) {
  return source.Style().Is(PropertyId::Drag, "drag-drop") || source.Style().Is(PropertyId::Drag, "clone");
}

void Context::MakeDragClone(const Element& source, Element& body) {
  RemoveDragClone();
  // Where the source shows: its box less the scroll offsets of what holds it.
  std::vector<ClipStep> chain;
  ClipChainOf(source, chain);
  const LayoutBox& b = source.Box();
  float x = b.x, y = b.y;
  for (const ClipStep& step : chain) {
    if (!step.scrolls) continue;
    x -= step.element->Box().scrollX;
    y -= step.element->Box().scrollY;
  }
  const LayoutBox& frame = body.Box();
  cloneX_ = x - frame.x - frame.border.left;
  cloneY_ = y - frame.y - frame.border.top;
  std::unique_ptr<Element> clone = source.Clone();
  // Above everything, the size of the source, and never under the mouse, so
  // the elements it passes over still get the drag's events.
  clone->SetProperty("position", "absolute");
  clone->SetProperty("margin", "0px");
  clone->SetProperty("box-sizing", "border-box");
  clone->SetProperty("width", ClonePixels(b.width));
  clone->SetProperty("height", ClonePixels(b.height));
  clone->SetProperty("left", ClonePixels(cloneX_));
  clone->SetProperty("top", ClonePixels(cloneY_));
  clone->SetProperty("z-index", "1000000");
  clone->SetProperty("pointer-events", "none");
  dragClone_ = ElementRef(body.AppendChild(std::move(clone)));
}

void Context::RemoveDragClone() {
  Element* clone = dragClone_.Get();
  dragClone_ = ElementRef();
  if (clone != nullptr && clone->Parent() != nullptr) (void)clone->Parent()->RemoveChild(clone);
}

void Context::BeginDragCandidate(Element* pressed) {
  dragSource_ = ElementRef();
  barDrag_ = ElementRef();
  dragging_ = handleDragging_ = false;
  // Bars lie over their container's right and bottom edges: the innermost one under the mouse takes the press.
  std::vector<ClipStep> chain;
  for (Element* e = pressed; e != nullptr; e = e->Parent()) {
    for (const bool vertical : {true, false}) {
      ScrollbarGeometry bar;
      if (!Scrollbar(*e, vertical, bar)) continue;
      // The bar moves with the scroll offsets of what holds its container.
      float dx = 0, dy = 0;
      ClipChainOf(*e, chain);
      for (const ClipStep& step : chain) {
        if (!step.scrolls) continue;
        dx += step.element->Box().scrollX;
        dy += step.element->Box().scrollY;
      }
      const float mx = static_cast<float>(mouseX_) + dx, my = static_cast<float>(mouseY_) + dy;
      if (mx < bar.x || mx >= bar.x + bar.width || my < bar.y || my >= bar.y + bar.height) continue;
      barDrag_ = ElementRef(e);
      barDragVertical_ = vertical;
      dragStartY_ = mouseY_;
      dragStartX_ = mouseX_;
      // A press on the track off the slider moves the slider's middle there first.
      const float along = vertical ? my : mx;
      const float start = vertical ? bar.y : bar.x;
      const float length = vertical ? bar.height : bar.width;
      const float sliderStart = vertical ? bar.sliderY : bar.sliderX;
      const float sliderLength = vertical ? bar.sliderHeight : bar.sliderWidth;
      if (along < sliderStart || along >= sliderStart + sliderLength) {
        const float room = length - sliderLength;
        const float at = std::clamp(along - start - sliderLength / 2, 0.0f, room);
        const float share = room > 0 ? at / room : 0;
        if (vertical) SetScrollPosition(*e, e->Box().scrollX, share * MaxScrollY(*e));
        else SetScrollPosition(*e, share * MaxScrollX(*e), e->Box().scrollY);
      }
      barDragStartScroll_ = vertical ? e->Box().scrollY : e->Box().scrollX;
      dragging_ = true;  // the release makes no click
      return;
    }
  }
  for (Element* e = pressed; e != nullptr; e = e->Parent()) {
    if (e->IsText()) continue;
    if (e->Tag() == "handle" || !e->Style().Is(PropertyId::Drag, "none")) {
      if (e->Style().Is(PropertyId::Drag, "block")) return;
      dragSource_ = ElementRef(e);
      dragStartX_ = mouseX_;
      dragStartY_ = mouseY_;
      return;
    }
  }
}

void Context::ContinueDrag(int modifiers) {
  if (Element* bar = barDrag_.Get()) {
    ScrollbarGeometry g;
    if (active_.Get() == nullptr || !Scrollbar(*bar, barDragVertical_, g)) return;
    const float room = barDragVertical_ ? g.height - g.sliderHeight : g.width - g.sliderWidth;
    if (room <= 0) return;
    if (barDragVertical_) {
      const float travel = static_cast<float>(mouseY_ - dragStartY_);
      SetScrollPosition(*bar, bar->Box().scrollX, barDragStartScroll_ + travel / room * MaxScrollY(*bar));
    } else {
      const float travel = static_cast<float>(mouseX_ - dragStartX_);
      SetScrollPosition(*bar, barDragStartScroll_ + travel / room * MaxScrollX(*bar), bar->Box().scrollY);
    }
    return;
  }
  Element* source = dragSource_.Get();
  if (source == nullptr || active_.Get() == nullptr) return;
  const int dx = mouseX_ - dragStartX_, dy = mouseY_ - dragStartY_;
  if (!dragging_) {
    if (std::abs(dx) < kDragThreshold && std::abs(dy) < kDragThreshold) return;
    dragging_ = true;
    DispatchEvent(*source, "dragstart", MouseParameters(modifiers), true);
    source = dragSource_.Get();
    if (source == nullptr) return;
    if (source->Tag() == "handle") {
      if (Document* d = DocumentOf(source)) handleDragging_ = handleDrag_.Begin(*source, d->Body(), lengths_);
    } else if (source->Style().Is(PropertyId::Drag, "clone")) {
      if (Document* d = DocumentOf(source)) MakeDragClone(*source, d->Body());
    }
  }
  if (handleDragging_) handleDrag_.Update(static_cast<float>(dx), static_cast<float>(dy));
  if (Element* clone = dragClone_.Get()) {
    clone->SetProperty("left", ClonePixels(cloneX_ + static_cast<float>(dx)));
    clone->SetProperty("top", ClonePixels(cloneY_ + static_cast<float>(dy)));
  }
  if (Element* still = dragSource_.Get()) DispatchEvent(*still, "drag", MouseParameters(modifiers), true);
  Element* source2 = dragSource_.Get();
  if (source2 == nullptr || !DropsOnTargets(*source2)) return;
  // The element under the mouse, leaving out the dragged one itself.
  Element* over = hover_.Get();
  for (Element* p = over; p != nullptr; p = p->Parent()) {
    if (p == source2) {
      over = nullptr;
      break;
    }
  }
  if (over == dragHover_.Get()) return;
  if (Element* old = dragHover_.Get()) DispatchEvent(*old, "dragout", MouseParameters(modifiers), true);
  dragHover_ = ElementRef(over);
  if (Element* now = dragHover_.Get()) DispatchEvent(*now, "dragover", MouseParameters(modifiers), true);
}

bool Context::EndDrag(int modifiers) {
  const bool was = dragging_;
  Element* source = dragSource_.Get();
  RemoveDragClone();
  if (was && source != nullptr && barDrag_.Get() == nullptr) {
    if (DropsOnTargets(*source)) {
      if (Element* over = dragHover_.Get()) {
        EventParameters p = MouseParameters(modifiers);
        DispatchEvent(*over, "dragdrop", std::move(p), true);
      }
    }
    if (Element* still = dragSource_.Get()) DispatchEvent(*still, "dragend", MouseParameters(modifiers), true);
  }
  dragSource_ = ElementRef();
  dragHover_ = ElementRef();
  barDrag_ = ElementRef();
  dragging_ = handleDragging_ = false;
  return was;
}

}  // namespace qx::rml
