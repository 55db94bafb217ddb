// The element registry of the helper settings window: every control of one
// kind, owned under a small id, and the fifteen class pages that show a
// subset of them. A page is looked up by exact id and walked in id order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace qx::ui::hud {

inline constexpr int kMacroClassPages = 15;
// The page value that puts an element on every class page.
inline constexpr int kMacroAllPages = -1;

template <typename T>
class MacroElementRegistry {
 public:
  using Page = std::map<uint8_t, T*>;

  // Registers the element under the id, replacing (and deleting) an earlier
  // one in the owning map and on every page that held it.
  T& Add(uint8_t id, std::unique_ptr<T> element) {
    T* added = element.get();
    auto it = owned_.find(id);
    if (it != owned_.end()) {
      for (Page& page : pages_) {
        auto held = page.find(id);
        if (held != page.end()) held->second = added;
      }
      it->second = std::move(element);
    } else {
      owned_.emplace(id, std::move(element));
    }
    return *added;
  }
  // Puts a registered element on one page (0..14) or on all (-1); any other
  // page or an unregistered id does nothing.
  void Assign(int page, uint8_t id) {
    auto it = owned_.find(id);
    if (it == owned_.end()) return;
    if (page == kMacroAllPages) {
      for (Page& each : pages_) each[id] = it->second.get();
    } else if (page >= 0 && page < kMacroClassPages) {
      pages_[static_cast<size_t>(page)][id] = it->second.get();
    }
  }
  template <typename... Pages>
  void AssignTo(uint8_t id, Pages... pages) {
    (Assign(pages, id), ...);
  }
  // The element on the page, null when the page lacks it or is outside 0..14.
  T* On(int page, uint8_t id) const {
    if (page < 0 || page >= kMacroClassPages) return nullptr;
    const Page& p = pages_[static_cast<size_t>(page)];
    auto it = p.find(id);
    return it == p.end() ? nullptr : it->second;
  }
  // The page's elements in id order (empty outside 0..14).
  const Page& PageOf(int page) const {
    static const Page kNone;
    return page >= 0 && page < kMacroClassPages ? pages_[static_cast<size_t>(page)] : kNone;
  }
  T* Find(uint8_t id) const {
    auto it = owned_.find(id);
    return it == owned_.end() ? nullptr : it->second.get();
  }
  const std::map<uint8_t, std::unique_ptr<T>>& All() const { return owned_; }
  void Clear() {
    for (Page& page : pages_) page.clear();
    owned_.clear();
  }

 private:
  std::map<uint8_t, std::unique_ptr<T>> owned_;
  Page pages_[kMacroClassPages];
};

}  // namespace qx::ui::hud
