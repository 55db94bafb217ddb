/*
 * Turns a document's named events into numbered ones through a table and holds them until Take.
 */
#include "ui/HtmlModalEventQueue.h"

#include <utility>
#include <variant>

namespace qx::ui {

bool IsHtmlModalEnterKey(int32_t key) { return key == kHtmlModalEnterKey || key == kHtmlModalPadEnterKey; }

std::vector<std::string> HtmlModalEventNames(std::span<const HtmlModalEventName> names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const HtmlModalEventName& entry : names) out.emplace_back(entry.name);
  return out;
}

void HtmlModalEventQueue::Raise(std::span<const HtmlModalEventName> names, const std::string& event,
                                const std::vector<BoxDocumentValue>& args) {
  for (const HtmlModalEventName& entry : names) {
    // The first entry with the name decides; later duplicates are not reached.
    if (event != entry.name) continue;
    const BoxDocumentValue first = args.empty() ? BoxDocumentValue{} : args.front();
    if (!entry.wheel) {
      Push({entry.kind, BoxDocumentValueAsInt(first)});
      return;
    }
    // A fraction of a notch still counts: the delta is compared, not truncated.
    const double* fraction = std::get_if<double>(&first);
    // A delta of -0.25 queues 1, while cutting it to an integer first would give 0 and lose the
    // turn.
    const double delta = fraction != nullptr ? *fraction : static_cast<double>(BoxDocumentValueAsInt(first));
    if (delta < 0 || delta > 0) Push({entry.kind, delta < 0 ? 1 : -1});
    return;
  }
}

// Moves the list out, so an event raised while the caller works through it waits for the next
// take.
std::vector<HtmlModalEvent> HtmlModalEventQueue::Take() { return std::exchange(events_, {}); }

}  // namespace qx::ui
