// The client's "[UI] <drawer> kept clear of <window> at x,y wxh, …: drawn at
// x,y wxh; …" lines, which a drawer outside the window manager (the boss
// bar, the map's name banner) logs each time the windows over its place or
// the parts it drew change: the roads read them to see what it drew beside a
// window the player opened.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "text/LayoutRect.h"

namespace qx::test {

struct KeptClearLine {
  std::vector<std::pair<std::string, text::LayoutRect>> over;  // the windows over its place
  std::vector<text::LayoutRect> drawn;                          // what it drew
};

inline bool ParseLayoutPlace(const std::string& text, text::LayoutRect& rect) {
  return std::sscanf(text.c_str(), "%d,%d %dx%d", &rect.x, &rect.y, &rect.width, &rect.height) == 4;
}

// The drawer's lines in the log, in order.
inline std::vector<KeptClearLine> KeptClearLines(const std::string& log, const std::string& drawer) {
  std::vector<KeptClearLine> lines;
  const std::string head = "[UI] " + drawer + " kept clear of ";
  for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
    const size_t end = log.find_first_of("\r\n", at);
    const std::string line = log.substr(at + head.size(), end == std::string::npos ? std::string::npos : end - at - head.size());
    const size_t drawnAt = line.find(": drawn at ");
    if (drawnAt == std::string::npos) continue;
    KeptClearLine parsed;
    const std::string over = line.substr(0, drawnAt);
    for (size_t from = 0; from < over.size();) {
      size_t next = over.find(", ", from);
      if (next == std::string::npos) next = over.size();
      const std::string item = over.substr(from, next - from);
      const size_t place = item.rfind(" at ");
      text::LayoutRect rect;
      if (place != std::string::npos && ParseLayoutPlace(item.substr(place + 4), rect))
        parsed.over.push_back({item.substr(0, place), rect});
      from = next + 2;
    }
    const std::string drawn = line.substr(drawnAt + 11);
    for (size_t from = 0; from < drawn.size();) {
      size_t next = drawn.find("; ", from);
      if (next == std::string::npos) next = drawn.size();
      text::LayoutRect rect;
      if (ParseLayoutPlace(drawn.substr(from, next - from), rect)) parsed.drawn.push_back(rect);
      from = next + 2;
    }
    lines.push_back(std::move(parsed));
  }
  return lines;
}

// The parts the lines say were drawn over the window's area, described; empty
// when none was. `seen` counts the lines with the window over the place.
inline std::string PartsOverWindow(const std::vector<KeptClearLine>& lines, const std::string& window, size_t& seen) {
  std::string wrong;
  seen = 0;
  for (const KeptClearLine& line : lines)
    for (const auto& [name, area] : line.over) {
      if (name != window) continue;
      ++seen;
      for (const text::LayoutRect& part : line.drawn)
        if (part.x < area.x + area.width && area.x < part.x + part.width && part.y < area.y + area.height &&
            area.y < part.y + part.height)
          wrong += "part " + std::to_string(part.x) + "," + std::to_string(part.y) + " " + std::to_string(part.width) +
                   "x" + std::to_string(part.height) + " over " + window + "; ";
    }
  return wrong;
}

}  // namespace qx::test
