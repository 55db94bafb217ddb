#include "framework/BindableControl.h"

#include <cmath>

namespace qx::framework {

void SFBindableControl::SetBinding(const std::string& key, ControlCallback callback) {
  if (key.empty()) return;
  if (callback) {
    bindings_[key] = std::move(callback);
  } else {
    bindings_.erase(key);
  }
}

void SFBindableControl::ApplyBindings() {
  if (visibleSource) visible_ = visibleSource();
  if (enabledSource) enabled_ = enabledSource();
  if (opacitySource) {
    const float opacity = opacitySource();
    // A source that answers NaN hides the control rather than poisoning
    // every product below it.
    opacity_ = std::isnan(opacity) ? 0.0f : (opacity < 0.0f ? 0.0f : (opacity > 1.0f ? 1.0f : opacity));
  }
  if (refreshCallback) refreshCallback(*this);
  // std::map orders std::string keys byte-wise. A binding may replace or
  // erase bindings, so the walk copies each callback before calling it and
  // looks the next key up afresh.
  std::string key;
  bool first = true;
  for (;;) {
    auto next = first ? bindings_.begin() : bindings_.upper_bound(key);
    if (next == bindings_.end()) break;
    first = false;
    key = next->first;
    ControlCallback callback = next->second;
    if (callback) callback(*this);
  }
  OnBindingsApplied();
}

}  // namespace qx::framework
