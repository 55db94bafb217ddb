// The events that a modal box's built-in document raised and its box has
// not taken yet: the jewel bank, stack split and add-points boxes each keep
// one queue of this kind for their class, filled by the document's event
// handler and emptied by the box's next update.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/BoxDocumentHost.h"

namespace qx::ui {

// One event of a document: the box's own event number and its argument
// (0 for an event without one).
struct HtmlModalEvent {
  int32_t kind = 0;
  int32_t value = 0;
  bool operator==(const HtmlModalEvent&) const = default;
};

// The document key identifiers the boxes act on; every other key is ignored.
inline constexpr int32_t kHtmlModalEnterKey = 72;
inline constexpr int32_t kHtmlModalPadEnterKey = 61;
inline constexpr int32_t kHtmlModalEscapeKey = 81;
// Enter of the main keys or of the numeric keypad.
bool IsHtmlModalEnterKey(int32_t key);

// A document event name and the event number it is queued as. A wheel
// event carries the wheel delta: turned up (below zero) it counts +1,
// turned down −1, and a delta of zero queues nothing.
struct HtmlModalEventName {
  const char* name;
  int32_t kind;
  bool wheel = false;
};

// The names of a table in its order, as the document binds them.
std::vector<std::string> HtmlModalEventNames(std::span<const HtmlModalEventName> names);

class HtmlModalEventQueue {
 public:
  // Queues the named event with the integer view of its first argument (0
  // without one); a name the table lacks queues nothing.
  void Raise(std::span<const HtmlModalEventName> names, const std::string& event,
             const std::vector<BoxDocumentValue>& args);
  void Push(HtmlModalEvent event) { events_.push_back(event); }
  // Every event queued since the last take, in the order raised; the queue is left empty.
  std::vector<HtmlModalEvent> Take();
  // Drops what is queued (a box opens or closes).
  void Clear() { events_.clear(); }
  bool Empty() const { return events_.empty(); }
  size_t Size() const { return events_.size(); }
  const std::vector<HtmlModalEvent>& Pending() const { return events_; }

 private:
  std::vector<HtmlModalEvent> events_;
};

}  // namespace qx::ui
