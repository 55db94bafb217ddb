#include "html/SciterKeys.h"

namespace qx::html {

namespace {

// A run of virtual keys whose codes run on from the first code.
struct SciterKeyRange {
  unsigned firstVirtualKey;
  unsigned lastVirtualKey;
  int firstCode;
};

constexpr SciterKeyRange kSciterKeyRanges[] = {
    {8, 8, 259},      // Backspace
    {9, 9, 258},      // Tab
    {13, 13, 257},    // Enter
    {16, 16, 340},    // Shift
    {17, 17, 341},    // Control
    {18, 18, 348},    // Alt
    {27, 27, 256},    // Escape
    {32, 32, 32},     // Space
    {33, 33, 266},    // Page Up
    {34, 34, 267},    // Page Down
    {35, 35, 269},    // End
    {36, 36, 268},    // Home
    {37, 37, 263},    // Left
    {38, 38, 265},    // Up
    {39, 39, 262},    // Right
    {40, 40, 264},    // Down
    {46, 46, 261},    // Delete
    {96, 105, 320},   // numeric pad 0..9
    {112, 135, 290},  // F1..F24
};

}  // namespace

int SciterKeyCode(unsigned virtualKey) {
  for (const SciterKeyRange& range : kSciterKeyRanges) {
    if (virtualKey >= range.firstVirtualKey && virtualKey <= range.lastVirtualKey)
      return range.firstCode + static_cast<int>(virtualKey - range.firstVirtualKey);
  }
  return static_cast<int>(virtualKey);
}

int SciterKeyModifiers(bool shift, bool control, bool alt) {
  return (shift ? kSciterModShift : 0) | (control ? kSciterModControl : 0) | (alt ? kSciterModAlt : 0);
}

}  // namespace qx::html
