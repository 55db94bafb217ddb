// Drags of a context: a press on an element whose drag property is not none
// (or on a handle) becomes a drag once the mouse moves; "dragstart", "drag"
// and "dragend" go to the dragged element, and for drag-drop "dragover",
// "dragout" and "dragdrop" to the elements under the mouse.
#include <cstdlib>

#include "html/rml/RmlContext.h"

namespace qx::rml {
namespace {

// Pixels the mouse travels before a press becomes a drag.
constexpr int kDragThreshold = 2;

}  // namespace

void Context::BeginDragCandidate(Element* pressed) {
  dragSource_ = ElementRef();
  dragging_ = handleDragging_ = false;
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
    }
  }
  if (handleDragging_) handleDrag_.Update(static_cast<float>(dx), static_cast<float>(dy));
  if (Element* still = dragSource_.Get()) DispatchEvent(*still, "drag", MouseParameters(modifiers), true);
  Element* source2 = dragSource_.Get();
  if (source2 == nullptr || !source2->Style().Is(PropertyId::Drag, "drag-drop")) return;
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
  if (was && source != nullptr) {
    if (source->Style().Is(PropertyId::Drag, "drag-drop")) {
      if (Element* over = dragHover_.Get()) {
        EventParameters p = MouseParameters(modifiers);
        DispatchEvent(*over, "dragdrop", std::move(p), true);
      }
    }
    if (Element* still = dragSource_.Get()) DispatchEvent(*still, "dragend", MouseParameters(modifiers), true);
  }
  dragSource_ = ElementRef();
  dragHover_ = ElementRef();
  dragging_ = handleDragging_ = false;
  return was;
}

}  // namespace qx::rml
