// The gem mix and unmix: the selection both dialogs share (a kind of gem
// and a bundle size, or a bundle in the bag), its check against the
// inventory with the zen fee, the request, and the list of bundles the
// unmix dialog offers.
#pragma once

#include <cstdint>

namespace qx::ui {

class CUIUnmixgemList;

struct GemMixState {
  int mode = 0;              // 0 mix, 1 unmix
  int selectedGem = -1;      // a gem index (even: a single gem, odd: the bundle of the unmix)
  int requiredCount = -1;    // 10, 20 or 30 gems per bundle
  int selectedPosition = -1; // inventory position of the bundle to unmix
  int selectedLevel = -1;
  uint8_t counted = 0;
  uint8_t progress = 0;  // 100 after a good check
  uint8_t sent = 0;
  uint8_t error = 0;  // 2 too few gems, 4 no bundle chosen, 5 unexpected
  int fee = -1;
};
GemMixState& GetGemMixState();

inline constexpr uint8_t kGemMixTooFewGems = 2;
inline constexpr uint8_t kGemMixNoBundle = 4;
inline constexpr uint8_t kGemMixUnexpected = 5;

void ClearGemMixState();
// The clear, then the close-window request.
void EndGemMix();
// Drops a failed or answered request: sent, error and the gem.
void ResetGemMix();
int GetGemMixSelectedLevel();
bool CheckGemMix();
// The check; a failure posts its line to the chat log and resets.
bool TryGemMix();
bool SelectUnmixBundle(int position, int level);
// The request of a checked selection, once.
void SendGemMixRequest();
// The bundles of the bag into the list; true when one was found.
bool FillUnmixList(CUIUnmixgemList& list);

}  // namespace qx::ui
