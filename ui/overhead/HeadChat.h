// The texts that float over characters: the name plate (name, alliance
// line, guild line, shop title) and up to two bubble lines of what the
// character said. A fixed table of 120 entries, aged once per frame by the
// main scene's move step and drawn by the name window's render pass.
#pragma once

#include <cstdint>
#include <string>

namespace qx::world {
class CHARACTER;
}

namespace qx::ui::overhead {

inline constexpr int kHeadChatEntries = 120;
// Object kinds of the characters the plates tell apart.
inline constexpr int kPlateKindPlayer = 1;
inline constexpr int kPlateKindMonster = 2;
inline constexpr int kPlateKindNpc = 4;
// AddChat flags: a bubble only; a bubble that stays long and is also a chat
// log line.
inline constexpr int kHeadChatBubble = 0;
inline constexpr int kHeadChatLogged = 1;
// Above 511 cached monster plates the cache starts over.
inline constexpr size_t kMonsterPlateCacheLimit = 511;

struct HeadChatEntry {
  char Name[32] = {};
  char UnionText[64] = {};
  char GuildText[64] = {};
  char ShopTitle[16] = {};
  uint8_t ColorType = 0;
  uint8_t GuildColor = 0;
  int32_t NameLife = 0;
  char Line[2][256] = {};
  int32_t LineLife[2] = {};
  world::CHARACTER* Owner = nullptr;
  int32_t ScreenX = 0;
  int32_t ScreenY = 0;
  // How far the owner reaches to either side of the drawn plate's centre on
  // the screen this frame (pixels; 0 for a text at a world point).
  int32_t ScreenReach = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  float WorldPos[3] = {};

  bool IsLive() const { return NameLife > 0 || LineLife[0] > 0; }
};

// A monster name split for its two colours: the part up to and including
// the space before " (Lv ", and the level part from "(Lv" on.
struct MonsterPlateParts {
  std::string name;
  std::string level;
};
MonsterPlateParts SplitMonsterName(const std::string& name);

class CGMHeadChat {
 public:
  static CGMHeadChat* GetInstance();

  void AddChat(const char* name, const char* text, world::CHARACTER* character, int flag, int color = -1);
  void AddChatByName(const char* name, const char* text, int flag);
  void Update();
  void Render();
  void RenderNamePlates(int x, int y, HeadChatEntry& entry);
  // The kit text colour of a colour class.
  static void SetNameColor(int colorType);
  static uint32_t NameColor(int colorType);

  // Ticks (1/25 s) to frames at the current frame rate; tests put their own.
  using TickConverter = int64_t (*)(unsigned ticks);
  static void SetTickConverter(TickConverter converter);

  // Everything back to free entries and an empty monster-plate cache (tests,
  // and a new world).
  void Clear();
  HeadChatEntry* Entries() { return entries_; }
  const HeadChatEntry* FindEntry(const world::CHARACTER* owner) const;
  size_t MonsterPlateCacheSize() const;
  // The monster plate's parts for the name, through the bounded cache.
  const MonsterPlateParts& MonsterPlate(const std::string& name);

 private:
  CGMHeadChat();
  void BuildHeader(HeadChatEntry& entry, const world::CHARACTER& c);
  void WriteText(HeadChatEntry& entry, const char* name, const char* text, int flag);
  void Measure(HeadChatEntry& entry, int lineHeight);
  // The wide look's chat box of a player: the live lines, older first,
  // centred on centreX with its bottom 6 units above the given line.
  void RenderChatBox(const HeadChatEntry& entry, int centreX, int bottomLine, int lineHeight);
  // The modern plate of a player or monster: the glyph atlas's name, guild
  // line and bubble lines centred on the plate, the emblem and rank badge.
  void RenderModernPlate(int x, int y, HeadChatEntry& entry);

  HeadChatEntry* entries_ = nullptr;
};

// [NAMES] MonsterNameOffsetY (default 0) and NpcNameOffsetY (default 14) of
// the custom config, read once.
int GetMonsterNameOffsetY();
int GetNpcNameOffsetY();
// The height above the ground at which a monster's life bar stands.
float GetMonsterBarHeight();
// How high over the ground under a player or an NPC its plate's bottom
// stands (an NPC's drop, NpcNameOffsetY, comes below it on the screen): the
// lift of its plate kind over the top of its box or, for an NPC, of its
// body in its pose where that reaches higher.
float PlateAnchorHeight(const world::CHARACTER& c);
// The lowest window row an NPC's plate may stand on before his drop: the
// drop above the highest row the top of his posed body's box reaches, so the
// plate as drawn stays clear above his head wherever the camera looks from
// (no limit for an NPC whose model has no bone boxes).
int NpcPlateRowLimit(const world::CHARACTER& c);
// Where on the window the bottom of a player's or an NPC's plate stands,
// before an NPC's drop: its anchor over the ground projected, for an NPC no
// lower than NpcPlateRowLimit.
void PlateAnchorPixel(const world::CHARACTER& c, int& px, int& py);

}  // namespace qx::ui::overhead
