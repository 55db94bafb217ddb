// Events of the element tree: a type, the target, the phase it is in, the
// parameters documents read (mouse_x, button, wheel_delta_y, key_identifier,
// …) and the stop flags. Dispatch runs capture (root down), target and
// bubble (up to the root) phases over the path taken when it starts;
// elements or listeners removed meanwhile are skipped, never touched.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "html/rml/RmlVariant.h"

namespace qx::rml {

class Element;

enum class EventPhase : uint8_t { None, Capture, Target, Bubble };

using EventParameters = std::map<std::string, Variant>;

class Event {
 public:
  Event(std::string type, Element* target, EventParameters parameters)
      : type_(std::move(type)), target_(target), parameters_(std::move(parameters)) {}

  const std::string& Type() const { return type_; }
  Element* Target() const { return target_; }
  Element* CurrentElement() const { return current_; }
  EventPhase Phase() const { return phase_; }
  const EventParameters& Parameters() const { return parameters_; }
  // The parameter, or empty.
  Variant Parameter(const std::string& name) const;

  void StopPropagation() { stopped_ = true; }
  void StopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  bool IsPropagating() const { return !stopped_; }
  bool IsImmediatePropagating() const { return !stoppedNow_; }

 private:
  friend bool DispatchEvent(Element&, const std::string&, EventParameters, bool);
  std::string type_;
  Element* target_;
  Element* current_ = nullptr;
  EventPhase phase_ = EventPhase::None;
  EventParameters parameters_;
  bool stopped_ = false;
  bool stoppedNow_ = false;
};

using EventCallback = std::function<void(Event&)>;

struct EventListenerEntry {
  std::string type;
  bool capture = false;
  bool removed = false;
  int id = 0;
  EventCallback callback;
};

// Sends the event through the target's ancestors; returns false when a
// listener stopped its propagation. Events that do not bubble still run
// the capture and target phases.
bool DispatchEvent(Element& target, const std::string& type, EventParameters parameters, bool bubbles = true);

// Whether events of the type bubble (mouseover, click, keydown, … do; focus,
// blur, load, unload, resize, mouseleave and mouseenter do not).
bool EventBubbles(const std::string& type);

}  // namespace qx::rml
