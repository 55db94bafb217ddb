// Key identifiers and modifier flags of keyboard events. The numbering is
// the one documents compare ev.key_identifier against (Enter is 72, the
// keypad's Enter 61, Escape 81).
#pragma once

namespace qx::rml {

enum KeyIdentifier : int {
  kKeyUnknown = 0,
  kKeySpace = 1,
  kKey0 = 2,  // kKey0 + n for the digit n
  kKeyA = 12,  // kKeyA + n for the n-th letter
  kKeyNumpad0 = 51,  // kKeyNumpad0 + n
  kKeyNumpadEnter = 61,
  kKeyBack = 69,
  kKeyTab = 70,
  kKeyReturn = 72,
  kKeyEscape = 81,
  kKeyPrior = 86,
  kKeyNext = 87,
  kKeyEnd = 88,
  kKeyHome = 89,
  kKeyLeft = 90,
  kKeyUp = 91,
  kKeyRight = 92,
  kKeyDown = 93,
  kKeyInsert = 98,
  kKeyDelete = 99,
  kKeyF1 = 107,  // kKeyF1 + n - 1 for Fn
};

enum KeyModifier : int {
  kModCtrl = 1,
  kModShift = 2,
  kModAlt = 4,
  kModMeta = 8,
  kModCapsLock = 16,
  kModNumLock = 32,
};

}  // namespace qx::rml
