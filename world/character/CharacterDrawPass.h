// The once-per-frame drawing of the character pool: which characters are
// drawn, the crowd level of detail for many other players, the per-character
// draw hints, the model batches, the focus glow of marked monsters, the two
// rings of the auto-hunt helper and the draw metrics written once a minute.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::world {

class CHARACTER;

// The characters queued this frame, in pool order.
extern std::vector<CHARACTER*> CharacterDrawList;

struct CharacterRenderMetrics {
  uint32_t scans = 0;
  uint32_t live = 0;
  uint32_t visible = 0;
  uint32_t queued = 0;
  uint32_t rendered = 0;
  uint32_t players = 0;
  uint32_t monsters = 0;
  uint32_t npcs = 0;
  uint32_t pets = 0;
  uint32_t skippedCloak = 0;
  uint32_t skippedGM = 0;
  // The tick the report period began; 0 before the first pass.
  uint32_t periodStart = 0;
};
CharacterRenderMetrics& GetCharacterRenderMetrics();

// Read by the model renderer while a character is drawn: 0 a non-player, 1
// another player, 3 the hero, plus 4 for a member of a crowd.
extern int32_t ModelDrawClass;

// The crowd settings of [FPS], read once on first use.
struct CrowdDrawSettings {
  int mobDistance = 0;         // cells; 0 or less off
  int itemLevel = 9;
  int liteDistance = 500;      // world units; 0 or less off
  int hideDistance = 1500;     // world units; 0 or less off
};
const CrowdDrawSettings& GetCrowdDrawSettings();
// Forgets the settings read so far (tests read them again).
void ResetCrowdDrawSettingsForTests();

// The auto-hunt helper's rings around the hero.
struct HelperRing {
  uint32_t StartTick = 0;  // 0 off
  int32_t Mode = 0;        // range ring: 1 selects the green colours
  int32_t RadiusCells = 1;
};
HelperRing& GetHelperRangeRing();
HelperRing& GetHelperPulseRing();
void ShowHelperRangeRing(int32_t mode, int32_t radiusCells);
void ShowHelperPulseRing(int32_t radiusCells);

void RenderCharacters();

}  // namespace qx::world
