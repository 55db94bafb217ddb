#include "html/rml/RmlEvent.h"

#include <string_view>
#include <vector>

#include "html/rml/RmlElement.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

// A listener that dispatches again from inside a dispatch nests; past this
// depth the event is dropped instead of running the stack out.
constexpr int kMaxDispatchDepth = 32;
int dispatchDepth = 0;

struct DepthGuard {
  DepthGuard() { ++dispatchDepth; }
  ~DepthGuard() { --dispatchDepth; }
};

// Runs the listeners of one element for one phase; false when the event
// was stopped immediately.
void RunListeners(Element& element, Event& event, EventPhase phase) {
  // A copy: listeners may add or remove listeners (or the element) meanwhile.
  const std::vector<std::shared_ptr<EventListenerEntry>> listeners = element.Listeners();
  const ElementRef alive(&element);
  for (const auto& entry : listeners) {
    if (entry->removed || entry->type != event.Type() || !entry->callback) continue;
    if (phase == EventPhase::Capture && !entry->capture) continue;
    if (phase == EventPhase::Bubble && entry->capture) continue;
    entry->callback(event);
    if (!event.IsImmediatePropagating()) return;
    if (!alive) return;
  }
}

}  // namespace

Variant Event::Parameter(const std::string& name) const {
  const auto it = parameters_.find(name);
  return it == parameters_.end() ? Variant() : it->second;
}

bool EventBubbles(const std::string& type) {
  static const std::string_view kQuiet[] = {"focus", "blur", "load", "unload", "resize", "mouseleave", "mouseenter",
                                            "show", "hide"};
  for (std::string_view q : kQuiet) {
    if (type == q) return false;
  }
  return true;
}

bool DispatchEvent(Element& target, const std::string& type, EventParameters parameters, bool bubbles) {
  if (dispatchDepth >= kMaxDispatchDepth) {
    ClientLogWrite("[RML] event %s dropped: dispatched from listeners %d deep\r\n", type.c_str(), dispatchDepth);
    return false;
  }
  const DepthGuard guard;
  Event event(type, &target, std::move(parameters));
  // The path is fixed when the dispatch starts, as observers: an element a
  // listener removes is skipped from then on.
  std::vector<ElementRef> path;
  for (Element* e = target.Parent(); e != nullptr; e = e->Parent()) path.emplace_back(e);
  const ElementRef targetRef(&target);

  event.phase_ = EventPhase::Capture;
  for (auto it = path.rbegin(); it != path.rend() && event.IsPropagating(); ++it) {
    Element* e = it->Get();
    if (e == nullptr) continue;
    event.current_ = e;
    RunListeners(*e, event, EventPhase::Capture);
  }
  if (event.IsPropagating()) {
    if (Element* e = targetRef.Get()) {
      event.phase_ = EventPhase::Target;
      event.current_ = e;
      RunListeners(*e, event, EventPhase::Target);
    }
  }
  if (bubbles) {
    event.phase_ = EventPhase::Bubble;
    for (auto it = path.begin(); it != path.end() && event.IsPropagating(); ++it) {
      Element* e = it->Get();
      if (e == nullptr) continue;
      event.current_ = e;
      RunListeners(*e, event, EventPhase::Bubble);
    }
  }
  event.current_ = nullptr;
  event.phase_ = EventPhase::None;
  return event.IsPropagating();
}

}  // namespace qx::rml
