#include "ui/overhead/HeadChat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/FrameClock.h"
#include "app/InputState.h"
#include "app/Math3D.h"
#include "graphics/RendererCamera.h"
#include "graphics/WorldScreenProjection.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "ui/kit/GuildEmblemHooks.h"
#include "ui/kit/GuildMarks.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/overhead/ModernPlateText.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/NpcIconTable.h"
#include "ui/overhead/OverheadText.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/overhead/PlateStacking.h"
#include "ui/WorldOverlayClearance.h"
#include "ui/WorldOverlayPlaces.h"
#include "world/CharacterLookup.h"
#include "world/ObjectAnimation.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/SiegeState.h"
#include "world/session/GuildMarkTexture.h"

namespace qx::ui::overhead {

namespace {

constexpr int kHiddenBuff = 27;
constexpr int kOperatorBuff = 28;
// During a siege battle a character under the guard buff shows its plate
// only to the heroes of its own side.
constexpr int kSiegeGuardBuff = 18;
constexpr int kNewSpeakerNameTicks = 100;
constexpr int kKnownSpeakerNameTicks = 10;
constexpr int kLoggedTicks = 1000;
constexpr int kSplitCharacters = 20;
constexpr int kMaxLineHeight = 32;
constexpr int kFadingFrames = 9;
// The room (UI units) a mark drawn with a plate (a faction's, an NPC's
// icon) keeps between itself and a life bar.
constexpr float kMarkBarGap = 2.0f;
// Feature byte 50 of the custom data puts the guild emblem beside the
// players' names; a guild status of 255 is no standing in a guild.
constexpr int kGuildEmblemFeature = 50;
constexpr uint8_t kNoGuildStatus = 255;
// The emblem beside a name (UI units): its side, and how far it stands left
// of the plate (the faction mark moves as far left to make room for it).
constexpr float kPlateEmblemSide = 18.0f;
constexpr float kPlateEmblemShift = 20.0f;
// Feature byte 39 of the custom data gives players and monsters the modern
// plates, drawn with the glyph atlas; their emblem shows only while byte 50
// is exactly 1.
constexpr int kModernPlatesFeature = 39;
constexpr uint8_t kModernEmblemByte = 1;
// The modern plate's marks (window pixels): the emblem right of the name,
// the faction rank badge left of it, cut from the name window's sheet.
constexpr int kModernEmblemSide = 32;
constexpr int kModernEmblemRight = 60;
constexpr int kModernEmblemDrop = 5;
constexpr int kModernBadgeLeft = 105;
constexpr int kModernBadgeUp = 53;
constexpr int kModernBadgeWidth = 51;
constexpr int kModernBadgeHeight = 74;
constexpr int kModernBadgeTexelsWide = 50;
constexpr int kModernBadgeTexelsHigh = 69;
// In the faction battle zone a plate of another faction carries its
// faction's mark this far right of the plate's middle.
constexpr int kFactionZoneMarkRight = 20;
// The bubble box of a modern plate is this much wider than the plate.
constexpr int kModernBubbleMargin = 16;

CGMHeadChat::TickConverter g_ticksToFrames = &client::TicksToFrames;

constexpr int kWideLook = 6;

// The wide HUD look: borderless plates with NPC icons and a chat box above players.
bool WideLook() { return client::GetClientCustomData().FeatureByte(16) == kWideLook; }
bool WidePlate(const world::CHARACTER* c) {
  return WideLook() && c != nullptr && (c->Object.Kind == kPlateKindPlayer || c->Object.Kind == kPlateKindNpc);
}

// The icon sheet, loaded once, on the first NPC that needs it; a missing
// sheet leaves the icons out.
bool NpcIconsReady() {
  static bool tried = false;
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  if (!tried) {
    tried = true;
    if (table.FindTexture(kNpcIconTexture) == nullptr)
      assets::LoadBitmap("Interface\\NpcIcons\\npcicons_ui.tga", kNpcIconTexture, kKitFilterLinear,
                         kKitWrapClampToEdge, false, false);
  }
  const assets::BitmapEntry* icons = table.FindTexture(kNpcIconTexture);
  return icons != nullptr && icons->Width > 0.0f;
}

// Whether the character's plate is the modern one: players and monsters
// while the custom data asks for modern plates; NPCs keep the classic one.
bool ModernPlate(const world::CHARACTER* c) {
  return c != nullptr && (c->Object.Kind == kPlateKindPlayer || c->Object.Kind == kPlateKindMonster) &&
         client::GetClientCustomData().FeatureByte(kModernPlatesFeature) != 0;
}

int WindowWidth() { return static_cast<int>(client::WindowPixelWidth); }

// How far the character reaches to either side of its middle `px` on the
// screen: the widest of its bounding box's half-widths along the world's two
// ground axes, projected at the plate's height.
int ScreenReach(const world::CHARACTER& c, const float at[3], int px) {
  const float half = std::max({c.Object.BoundingBoxMax[0], -c.Object.BoundingBoxMin[0], c.Object.BoundingBoxMax[1],
                               -c.Object.BoundingBoxMin[1], 0.0f});
  int reach = 0;
  for (int axis = 0; axis < 2; ++axis) {
    for (float side : {-half, half}) {
      float point[3] = {at[0], at[1], at[2]};
      point[axis] += side;
      int x = 0, y = 0;
      client::graphics::WorldToScreenPixel(point, x, y);
      reach = std::max(reach, std::abs(x - px));
    }
  }
  return reach;
}

int32_t Frames(unsigned ticks) { return static_cast<int32_t>(g_ticksToFrames(ticks)); }

bool IsOperator(const world::CHARACTER& c) {
  return c.Object.Buffs.HasBuff(kOperatorBuff) || c.CtlCode == 32 || c.CtlCode == 8;
}

uint32_t Rgba(int r, int g, int b, int a) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

int LineHeight() {
  int h = KitText().GetTextExtentPoint("A").cy;
  if (h <= 0) h = 12;
  return std::min(h, kMaxLineHeight);
}

int WidthOf(const char* text) { return text[0] != '\0' ? KitText().GetTextExtentPoint(text).cx : 0; }

// Text in a box at a window pixel point; the renderer places in UI units.
// The box's size rounds up, so that in a scaled window it still holds the
// pixels the text was measured at.
void TextAtPixel(int x, int y, const char* text, int w, int h, int alignment) {
  const float sx = KitScaleX(), sy = KitScaleY();
  KitText().RenderText(static_cast<int>(x / sx), static_cast<int>(y / sy), text, static_cast<int>(std::ceil(w / sx)),
                       static_cast<int>(std::ceil(h / sy)), alignment);
}

// The box an NPC's posed body fills (its bones' boxes), about his feet.
// An NPC's own box is the fixed one of his type, which a taller figure
// outgrows: a plate lifted from that box alone stood on the head, and where
// the camera looks down most steeply the NPCs' drop took it onto the chest.
bool NpcPoseBox(const world::CHARACTER& c, float lo[3], float hi[3]) {
  const assets::BMD* model = world::FindLoadedModel(c.Object.Type);
  return model != nullptr && world::PoseBoneBox(c.Object, *model, lo, hi);
}

// The classic lift of a plate above the character's height value.
float PlateLift(const world::CHARACTER& c) {
  const int type = c.Object.Type;
  if ((type >= 1266 && type <= 1273) || type == 1179) return 20.0f;
  if (c.Object.Kind == kPlateKindMonster) return 100.0f;
  return 40.0f;
}

// The modern lift of a plate above the character's height value.
float ModernPlateLift(const world::CHARACTER& c) {
  const int type = c.Object.Type;
  if ((type >= 1266 && type <= 1273) || type == 1179) return 50.0f;
  if (c.Object.Kind == kPlateKindMonster) return 100.0f;
  return 90.0f;
}

// The relationship colours of the alliance and guild lines.
void RelationColours(int relation, uint32_t& bg, uint32_t& text) {
  if (relation == 0) {
    bg = Rgba(10, 30, 50, 150);
    text = Rgba(230, 230, 255, 255);
  } else if (relation == 2 || relation == 8) {
    bg = Rgba(0, 0, 0, 150);
    text = Rgba(255, 30, 0, 255);
  } else {
    bg = Rgba(20, 50, 80, 150);
    text = Rgba(200, 255, 0, 255);
  }
}

// The background of the name and bubble lines by the guild team colour.
uint32_t LineBackground(int guildColor, bool op) {
  if (guildColor == 0) return Rgba(10, 30, 50, 150);
  if (guildColor == 1) return Rgba(30, 50, 0, 150);
  return op ? Rgba(30, 30, 30, 200) : Rgba(50, 0, 0, 150);
}

// A formatted guild or alliance line, "<%s> %s" or "[%s] %s" style.
void FormatLine(char (&out)[64], const char* open, const char* close, const char* name, const std::string& role) {
  std::string line = std::string(open) + name + close;
  if (!role.empty()) line += " " + role;
  CopyBounded(out, line);
}

struct MonsterPlateCacheEntry {
  MonsterPlateParts parts;
};

std::map<std::string, MonsterPlateCacheEntry>& MonsterPlateCache() {
  static std::map<std::string, MonsterPlateCacheEntry> cache;
  return cache;
}

}  // namespace

MonsterPlateParts SplitMonsterName(const std::string& name) {
  const size_t at = name.find(" (Lv ");
  if (at == std::string::npos) return {name, std::string()};
  return {name.substr(0, at + 1), name.substr(at + 1)};
}

int GetMonsterNameOffsetY() {
  static const int value = clientconfig::ReadConfigIntCached("NAMES", "MonsterNameOffsetY", 0);
  return value;
}

int GetNpcNameOffsetY() {
  static const int value = clientconfig::ReadConfigIntCached("NAMES", "NpcNameOffsetY", 14);
  return value;
}

float GetMonsterBarHeight() { return 100.0f; }

float PlateAnchorHeight(const world::CHARACTER& c) {
  float top = c.Object.BoundingBoxMax[2];
  float lo[3], hi[3];
  if (c.Object.Kind == kPlateKindNpc && NpcPoseBox(c, lo, hi)) top = std::max(top, hi[2]);
  return top + (ModernPlate(&c) ? ModernPlateLift(c) : PlateLift(c));
}

void PlateAnchorPixel(const world::CHARACTER& c, int& px, int& py) {
  const float at[3] = {c.Object.Position[0], c.Object.Position[1],
                       world::GetTerrainHeight(c.Object.Position[0], c.Object.Position[1]) + PlateAnchorHeight(c)};
  client::graphics::WorldToScreenPixel(at, px, py);
  if (c.Object.Kind == kPlateKindNpc) py = std::min(py, NpcPlateRowLimit(c));
}

int NpcPlateRowLimit(const world::CHARACTER& c) {
  float lo[3], hi[3];
  if (!NpcPoseBox(c, lo, hi)) return std::numeric_limits<int>::max();
  int top = std::numeric_limits<int>::max();
  for (int corner = 0; corner < 4; ++corner) {
    const float at[3] = {c.Object.Position[0] + (corner & 1 ? hi[0] : lo[0]),
                         c.Object.Position[1] + (corner & 2 ? hi[1] : lo[1]), c.Object.Position[2] + hi[2]};
    int x = 0, y = 0;
    client::graphics::WorldToScreenPixel(at, x, y);
    top = std::min(top, y);
  }
  return top - static_cast<int>(GetNpcNameOffsetY() * KitScaleY());
}

CGMHeadChat::CGMHeadChat() {
  void* block = ::operator new[](sizeof(HeadChatEntry) * kHeadChatEntries, std::align_val_t(32));
  std::memset(block, 0, sizeof(HeadChatEntry) * kHeadChatEntries);
  entries_ = static_cast<HeadChatEntry*>(block);
}

CGMHeadChat* CGMHeadChat::GetInstance() {
  static CGMHeadChat* instance = new CGMHeadChat();
  return instance;
}

void CGMHeadChat::SetTickConverter(TickConverter converter) {
  g_ticksToFrames = converter != nullptr ? converter : &client::TicksToFrames;
}

void CGMHeadChat::Clear() {
  std::memset(static_cast<void*>(entries_), 0, sizeof(HeadChatEntry) * kHeadChatEntries);
  MonsterPlateCache().clear();
}

const HeadChatEntry* CGMHeadChat::FindEntry(const world::CHARACTER* owner) const {
  for (int i = 0; i < kHeadChatEntries; ++i)
    if (entries_[i].Owner == owner) return &entries_[i];
  return nullptr;
}

size_t CGMHeadChat::MonsterPlateCacheSize() const { return MonsterPlateCache().size(); }

const MonsterPlateParts& CGMHeadChat::MonsterPlate(const std::string& name) {
  auto& cache = MonsterPlateCache();
  auto it = cache.find(name);
  if (it != cache.end()) return it->second.parts;
  if (cache.size() > kMonsterPlateCacheLimit) cache.clear();
  return cache.emplace(name, MonsterPlateCacheEntry{SplitMonsterName(name)}).first->second.parts;
}

void CGMHeadChat::BuildHeader(HeadChatEntry& e, const world::CHARACTER& c) {
  std::string shop;
  CPersonalShopTitleMap* titles = CPersonalShopTitleMap::GetInstance();
  if (titles->HasShopTitle(&c)) titles->GetShortTitle(&c, shop);
  CopyBounded(e.ShopTitle, shop);

  const GuildMarkRecord* guild = c.GuildMarkIndex >= 0 ? FindGuildMark(c.GuildMarkIndex) : nullptr;
  char unionName[16] = {}, guildName[16] = {};
  if (guild != nullptr) {
    CopyBounded(unionName, std::string_view(guild->unionName, strnlen(guild->unionName, sizeof guild->unionName)));
    CopyBounded(guildName, std::string_view(guild->guildName, strnlen(guild->guildName, sizeof guild->guildName)));
  }
  e.UnionText[0] = '\0';
  if (ModernPlate(&c) && c.Object.Kind == kPlateKindPlayer) {
    // One guild line: "<guild - union>", or "<guild>" without a union.
    e.GuildColor = 0;
    e.GuildText[0] = '\0';
    if (guild == nullptr) return;
    if (unionName[0] != '\0') CopyBounded(e.UnionText, std::string(unionName) + ">");
    CopyBounded(e.GuildText, e.UnionText[0] != '\0' ? "<" + std::string(guildName) + " - " + e.UnionText
                                                     : "<" + std::string(guildName) + ">");
    return;
  }
  if (guild != nullptr && unionName[0] != '\0') {
    const bool master = c.GuildStatus == 128;
    int role = 0;
    if (c.GuildRelationship == 4) role = master ? 1296 : 1295;
    if (c.GuildRelationship == 2) role = master ? 1298 : 1297;
    if (c.GuildRelationship == 8) role = 1299;
    FormatLine(e.UnionText, "<", ">", unionName, role != 0 ? text::GetGlobalText(role) : std::string());
  }
  if (guild == nullptr) {
    e.GuildColor = 0;
    e.GuildText[0] = '\0';
    return;
  }
  e.GuildColor = c.BattleTeam;
  int role = 0;
  switch (c.GuildStatus) {
    case 0: role = 1330; break;
    case 128: role = 1300; break;
    case 64: role = 1301; break;
    case 32: role = 1302; break;
    default: break;
  }
  FormatLine(e.GuildText, "[", "]", guildName, role != 0 ? text::GetGlobalText(role) : std::string());
}

void CGMHeadChat::WriteText(HeadChatEntry& e, const char* name, const char* text, int flag) {
  int ticks = 0;
  const size_t length = std::strlen(text);
  if (flag == kHeadChatBubble) {
    ticks = static_cast<int>(2 * std::min<size_t>(length, 4096) + 160);
  } else if (flag == kHeadChatLogged) {
    ticks = kLoggedTicks;
    if (CNewUIChatLogWindow* chat = GetChatLogWindow()) chat->AddText(name, text, TYPE_CHAT_MESSAGE, 0, nullptr);
  }
  const int32_t life = Frames(static_cast<unsigned>(ticks));
  const text::CLanguageService* language = text::CLanguageService::Global();
  const size_t utf8Bytes = static_cast<size_t>(language != nullptr ? language->GetUtf8Bytes() : 1);
  if (length < kSplitCharacters * utf8Bytes) {
    CopyBounded(e.Line[0], text);
    e.LineLife[0] = life;
  } else {
    std::string first, rest;
    SplitTextInTwo(text, first, rest);
    CopyBounded(e.Line[1], first);
    CopyBounded(e.Line[0], rest);
    e.LineLife[0] = e.LineLife[1] = life;
  }
}

void CGMHeadChat::AddChat(const char* name, const char* text, world::CHARACTER* character, int flag, int color) {
  if (character == nullptr || !character->IsLive() || !character->IsVisible()) return;
  if (name == nullptr) name = "";
  if (text == nullptr) text = "";
  const uint8_t colorType =
      static_cast<uint8_t>(color != -1 ? color : (character->Object.Kind == kPlateKindNpc ? 0 : character->PKLevel));
  for (int i = 0; i < kHeadChatEntries; ++i) {
    HeadChatEntry& e = entries_[i];
    if (e.Owner != character) continue;
    CopyBounded(e.Name, name);
    e.ColorType = colorType;
    BuildHeader(e, *character);
    if (text[0] != '\0') {
      // The line it still shows said again (an NPC's chatter, every other frame) refreshes its
      // life; pushed up, it would show twice, one copy over the other.
      if (e.LineLife[0] > 0 && std::strcmp(e.Line[0], text) != 0) {
        std::memcpy(e.Line[1], e.Line[0], sizeof e.Line[1]);
        e.LineLife[1] = e.LineLife[0];
      }
      e.Owner = character;
      WriteText(e, name, text, flag);
    } else {
      e.NameLife = Frames(kKnownSpeakerNameTicks);
    }
    return;
  }
  for (int i = 0; i < kHeadChatEntries; ++i) {
    HeadChatEntry& e = entries_[i];
    if (e.NameLife > 0 || e.LineLife[0] > 0) continue;
    e.Owner = character;
    CopyBounded(e.Name, name);
    e.ColorType = colorType;
    BuildHeader(e, *character);
    e.LineLife[1] = 0;
    e.Line[1][0] = '\0';
    if (text[0] != '\0')
      WriteText(e, name, text, flag);
    else
      e.NameLife = Frames(kNewSpeakerNameTicks);
    return;
  }
}

void CGMHeadChat::AddChatByName(const char* name, const char* text, int flag) {
  if (name == nullptr) return;
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || !c->IsLive()) continue;
    if (c->Object.Kind != kPlateKindPlayer && c->Object.Kind != kPlateKindMonster) continue;
    if (std::strncmp(c->Name, name, sizeof c->Name) != 0) continue;
    AddChat(name, text, c, flag, -1);
    return;
  }
}

void CGMHeadChat::Update() {
  CPersonalShopTitleMap* titles = CPersonalShopTitleMap::GetInstance();
  for (int i = 0; i < kHeadChatEntries; ++i) {
    HeadChatEntry& e = entries_[i];
    if (e.NameLife > 0) --e.NameLife;
    if (e.LineLife[0] > 0) --e.LineLife[0];
    if (e.LineLife[1] > 0) --e.LineLife[1];
    if (e.Owner == nullptr) continue;
    if (!e.Owner->IsLive() || !e.Owner->IsVisible()) {
      e.NameLife = e.LineLife[0] = e.LineLife[1] = 0;
      titles->ShowTitle(e.Owner);
      continue;
    }
    if (e.LineLife[0] > 0)
      titles->HideTitle(e.Owner);
    else
      titles->ShowTitle(e.Owner);
  }
}

void CGMHeadChat::Measure(HeadChatEntry& e, int L) {
  IKitTextRenderer& text = KitText();
  const bool op = e.Owner != nullptr && IsOperator(*e.Owner);
  text.SetFont(op || WidePlate(e.Owner) ? kKitFontBold : kKitFontNormal);
  int width = WidthOf(e.Name) + 3;
  text.SetFont(kKitFontNormal);
  int lines = 1;
  if (ModernPlate(e.Owner)) {
    // The other texts in the glyph atlas's widths; each one it measured is a line.
    IModernPlateText& modern = ModernPlateText();
    const auto add = [&](const char* s, bool alive) {
      int w = 0;
      if (!alive || !modern.Extent(s, w)) return;
      width = std::max(width, w);
      ++lines;
    };
    add(e.UnionText, true);
    add(e.GuildText, true);
    add(e.Line[0], e.LineLife[0] >= 1);
    add(e.Line[1], e.LineLife[1] >= 1);
    e.Width = width;
    e.Height = L * lines;
    return;
  }
  if (e.UnionText[0] != '\0') {
    width = std::max(width, WidthOf(e.UnionText));
    ++lines;
  }
  if (e.GuildText[0] != '\0') {
    width = std::max(width, WidthOf(e.GuildText));
    ++lines;
  }
  if (e.LineLife[0] >= 1) {
    width = std::max(width, WidthOf(e.Line[0]));
    ++lines;
  }
  if (e.LineLife[1] >= 1) {
    width = std::max(width, WidthOf(e.Line[1]));
    ++lines;
  }
  int height = L * lines;
  if (e.ShopTitle[0] != '\0') {
    text.SetFont(kKitFontBold);
    const std::string label = text::GetGlobalText(kShopLabelText);
    const KitTextExtent a = text.GetTextExtentPoint(label.c_str());
    const KitTextExtent b = text.GetTextExtentPoint(e.ShopTitle);
    width = std::max(width, a.cx + b.cx);
    height += std::max(a.cy, b.cy);
    text.SetFont(kKitFontNormal);
  }
  e.Width = width;
  e.Height = height;
}

namespace {

// A duel hides the alliance and guild lines.
bool HidesGuildLines() { return DuelState() != 0 && DuelState() != 4; }

// Where a modern plate drawn at (x, y) puts its parts (window pixels): the
// name centred one line above y, the guild line a line above the name, the
// bubble box centred two lines above the name, the emblem right of the name
// and the faction rank badge left of it.
struct ModernPlateLayout {
  int lineHeight = 0;
  int centreX = 0;
  int nameY = 0;
  bool guildLine = false;
  int guildY = 0;
  // The bubble box (empty without a live line) and where its lines stand.
  PlateBox bubble;
  int line1Y = 0, line2Y = 0;
  PixelArea emblem, badge;
};

int ModernLineHeight() {
  const int h = ModernPlateText().LineHeight();
  return std::min(h > 0 ? h : 12, kMaxLineHeight);
}

// The emblem of a modern plate's player: the classic conditions, with the
// emblem byte exactly 1.
bool CarriesModernEmblem(const world::CHARACTER* c) {
  return c != nullptr && c->Object.Kind == kPlateKindPlayer && c->Object.Type == world::MODEL_PLAYER &&
         client::GetClientCustomData().FeatureByte(kGuildEmblemFeature) == kModernEmblemByte &&
         c->GuildStatus != kNoGuildStatus && c->GuildMarkIndex != -1;
}

// The badge cell (texels, u0 and v0) of a faction's rank; false for none.
bool ModernBadgeCell(int faction, int rank, int& u, int& v) {
  constexpr int kRowA = 0, kRowB = 129;
  // Rank 1..14: {u0, row} for faction 2, then for faction 1.
  static const int kCells[14][4] = {
      {52, kRowB, 489, kRowA},  {957, kRowA, 437, kRowA}, {697, kRowA, 281, kRowA}, {905, kRowA, 125, kRowA},
      {853, kRowA, 73, kRowA},  {801, kRowA, 229, kRowA}, {260, kRowB, 177, kRowA}, {645, kRowA, 541, kRowA},
      {333, kRowA, 385, kRowA}, {208, kRowB, 593, kRowA}, {364, kRowB, 0, kRowB},   {416, kRowB, 749, kRowA},
      {468, kRowB, 156, kRowB}, {312, kRowB, 104, kRowB},
  };
  if ((faction != 1 && faction != 2) || rank < 1 || rank > 14) return false;
  const int* cell = kCells[rank - 1];
  u = faction == 2 ? cell[0] : cell[2];
  v = faction == 2 ? cell[1] : cell[3];
  // A sheet without the badges (one made for the name window's boxes alone)
  // leaves them out rather than stretch its edge over them.
  const assets::BitmapEntry* sheet = assets::CGlobalBitmap::GetInstance().FindTexture(kNamePlateTexture);
  return sheet != nullptr && sheet->ImageWidth >= u + kModernBadgeTexelsWide &&
         sheet->ImageHeight >= v + kModernBadgeTexelsHigh;
}

ModernPlateLayout LayOutModernPlate(const HeadChatEntry& e, int x, int y) {
  ModernPlateLayout at;
  const int L = ModernLineHeight();
  const world::CHARACTER* c = e.Owner;
  at.lineHeight = L;
  at.centreX = x + e.Width / 2;
  at.nameY = y - L;
  at.guildLine = !HidesGuildLines() && e.GuildText[0] != '\0';
  at.guildY = at.nameY - L;
  const int bubbleY = at.nameY - 2 * L;
  if (e.LineLife[0] > 0 || e.LineLife[1] > 0) {
    const int w = e.Width + kModernBubbleMargin, h = (e.LineLife[1] > 0 ? 3 : 2) * L;
    at.bubble = {at.centreX - w / 2, bubbleY - h / 2, w, h};
    at.line1Y = e.LineLife[1] > 0 ? bubbleY : bubbleY - L / 2;
    at.line2Y = bubbleY - L;
  }
  if (CarriesModernEmblem(c))
    at.emblem = {at.centreX + kModernEmblemRight, at.nameY - L + kModernEmblemDrop, kModernEmblemSide,
                 kModernEmblemSide};
  int u = 0, v = 0;
  if (c != nullptr && c->Object.Kind == kPlateKindPlayer && c->Object.Type == world::MODEL_PLAYER &&
      ModernBadgeCell(c->GensFamily, c->GensRank, u, v))
    at.badge = {at.centreX - kModernBadgeLeft, at.nameY - kModernBadgeUp, kModernBadgeWidth, kModernBadgeHeight};
  return at;
}

// The smallest area holding both, in window pixels (PixelArea) or UI units
// (MarkArea); an empty one adds nothing.
template <typename Area>
Area JoinAreas(const Area& a, const Area& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  const auto left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
          std::max(a.top + a.height, b.top + b.height) - top};
}

// The window pixels the lines of a modern plate drawn at (x, y) cover: from
// its top line (the bubble box, the guild line or the name) to the name's
// bottom, the plate's width or the bubble box's.
PlateBox ModernPlateArea(const HeadChatEntry& e, int x, int y) {
  const ModernPlateLayout at = LayOutModernPlate(e, x, y);
  PixelArea lines{x, at.guildLine ? at.guildY : at.nameY, e.Width, (at.guildLine ? 2 : 1) * at.lineHeight};
  const PixelArea bubble{at.bubble.left, at.bubble.top, at.bubble.width, at.bubble.height};
  lines = JoinAreas(lines, bubble);
  return {lines.left, lines.top, lines.width, lines.height};
}

// The window pixels a plate drawn at (x, y) covers: an NPC's lines come
// lower by the NPC name offset, and the room above them holds nothing.
PlateBox PlateArea(const HeadChatEntry& e, int x, int y) {
  if (ModernPlate(e.Owner)) return ModernPlateArea(e, x, y);
  const bool npc = e.Owner != nullptr && e.Owner->Object.Kind == kPlateKindNpc;
  const int drop = npc ? static_cast<int>(GetNpcNameOffsetY() * KitScaleY()) : 0;
  return {x, y + drop, e.Width, e.Height};
}

// Whether the plate starts with its owner's shop line.
bool ShowsShopLine(const HeadChatEntry& e) {
  return e.Owner != nullptr && e.ShopTitle[0] != '\0' && CPersonalShopTitleMap::GetInstance()->HasShopTitle(e.Owner);
}

// Whether a player's bubble lines go in a box above the plate (the wide look).
bool HasChatBox(const HeadChatEntry& e) {
  return WidePlate(e.Owner) && e.Owner->Object.Kind == kPlateKindPlayer && !ModernPlate(e.Owner);
}

// Whether the plate carries its owner's faction mark.
bool CarriesFactionMark(const world::CHARACTER* c) {
  return c != nullptr && c->Object.Kind == kPlateKindPlayer && c->Object.Type == world::MODEL_PLAYER &&
         (c->GensFamily == 1 || c->GensFamily == 2);
}

// During a siege battle a guarded character other than the hero shows its
// plate only when its side is allied with the hero's; a hero of no allied
// pair of sides sees every plate.
bool SiegeHidesPlate(const world::CHARACTER& c) {
  if (world::Hero == nullptr || &c == world::Hero || !SiegeBattleOn() || !c.Object.Buffs.HasBuff(kSiegeGuardBuff))
    return false;
  const uint8_t heroSide = world::Hero->CostumeKind;
  return world::IsSameSiegeSide(heroSide, heroSide) && !world::IsSameSiegeSide(heroSide, c.CostumeKind);
}

// In the faction battle zone a character of another faction shows no plate
// until it has contributed, and then (where `marked`) its faction's mark
// right of the plate's middle at its top; the hero's operator rights see
// every plate plain. False when no plate is drawn.
bool FactionZonePlate(const world::CHARACTER& c, bool marked, int centreX, int top, int lineHeight) {
  if (!GensBattleZone() || world::Hero == nullptr || c.GensFamily == world::Hero->GensFamily || HeroIsOperator())
    return true;
  if (c.GensValue == 0) return false;
  if (marked && (c.GensFamily == 1 || c.GensFamily == 2)) {
    const float sx = KitScaleX(), sy = KitScaleY();
    RenderFactionMark(static_cast<float>(centreX + kFactionZoneMarkRight) / sx, static_cast<float>(top) / sy,
                      c.GensFamily, c.GensRank, static_cast<float>(top + lineHeight) / sy);
  }
  return true;
}

// Whether the plate carries its owner's guild emblem beside the name.
bool CarriesGuildEmblem(const world::CHARACTER* c) {
  return c != nullptr && c->Object.Kind == kPlateKindPlayer && c->Object.Type == world::MODEL_PLAYER &&
         client::GetClientCustomData().FeatureByte(kGuildEmblemFeature) != 0 && c->GuildStatus != kNoGuildStatus &&
         c->GuildMarkIndex != -1;
}

// Where the guild emblem of a plate drawn at (x, y) stands (UI units): left
// of the plate at its top; in the wide look, left of the centred guild line,
// across that line's bottom edge. Empty for a plate without one.
MarkArea PlateEmblemArea(const HeadChatEntry& e, int x, int y, int L) {
  if (!CarriesGuildEmblem(e.Owner)) return {};
  const float sx = KitScaleX(), sy = KitScaleY();
  float left = static_cast<float>(x) / sx - kPlateEmblemShift, top = static_cast<float>(y) / sy;
  if (WidePlate(e.Owner) && !HidesGuildLines()) {
    KitText().SetFont(kKitFontNormal);
    const int guildLineTop = y + (ShowsShopLine(e) ? L : 0) + (e.UnionText[0] != '\0' ? L : 0);
    left = static_cast<float>(x + (e.Width - WidthOf(e.GuildText)) / 2) / sx - kPlateEmblemShift;
    top = static_cast<float>(guildLineTop + L) / sy - kPlateEmblemSide / 2.0f;
  }
  return {left, top, kPlateEmblemSide, kPlateEmblemSide};
}

// The left (window pixels) of the lines a plate drawn at x shows itself:
// the plate's, but when its bubble lines go in the box above, which widen the
// plate, that of its shop, alliance, guild and name lines centred in it.
int OwnLinesLeft(const HeadChatEntry& e, int x) {
  if (!HasChatBox(e)) return x;
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  int width = WidthOf(e.Name) + 3;
  if (ShowsShopLine(e))
    width = std::max(width, WidthOf(text::GetGlobalText(kShopLabelText).c_str()) + WidthOf(e.ShopTitle));
  text.SetFont(kKitFontNormal);
  width = std::max({width, WidthOf(e.UnionText), WidthOf(e.GuildText)});
  return x + std::max(0, e.Width - width) / 2;
}

// The left edge (UI units) the faction mark beside a plate drawn at x ends
// at: its own lines', or further left by the room of the guild emblem.
float FactionMarkEdge(const HeadChatEntry& e, int x) {
  return static_cast<float>(OwnLinesLeft(e, x)) / KitScaleX() -
         (CarriesGuildEmblem(e.Owner) ? kPlateEmblemShift : 0.0f);
}

// The guild's custom emblem, or its mark when it has none, over the area.
void RenderPlateEmblem(int guildIndex, const MarkArea& at) {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  if (!RenderGuildEmblem(guildIndex, at.left, at.top, at.width, at.height)) {
    world::BuildGuildMarkTexture(guildIndex, true);
    draw.Bitmap(assets::BITMAP_GUILD, at.left, at.top, at.width, at.height, 0, 0, 1, 1, true, true, 0.0f);
  }
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

// The bottom of the lines the faction mark beside a plate drawn at y is
// centred on: every line the plate draws but the older bubble line of a plate
// that holds its bubbles.
int MarkLinesBottom(const HeadChatEntry& e, int y, int L) {
  const world::CHARACTER* c = e.Owner;
  int bottom = y + L;  // the name line
  if (ShowsShopLine(e)) bottom += L;
  if (c != nullptr && c->Object.Kind == kPlateKindNpc) bottom += static_cast<int>(GetNpcNameOffsetY() * KitScaleY());
  if (!HidesGuildLines() && c != nullptr) {
    if (e.UnionText[0] != '\0') bottom += L;
    if (e.GuildText[0] != '\0') bottom += L;
  }
  if (!HasChatBox(e) && e.LineLife[0] > 0) bottom += L;
  return bottom;
}

// The wide look's icon over a known NPC's name: its cell in the sheet, -1
// for none (another look, an NPC the table does not know, no sheet).
int NpcIconOf(const world::CHARACTER* c) {
  if (!WidePlate(c) || c->Object.Kind != kPlateKindNpc) return -1;
  const int icon = NpcIconIndex(c->MonsterIndex);
  return icon >= 0 && NpcIconsReady() ? icon : -1;
}

// The top of an NPC's name line on a plate drawn at y: under the shop line,
// lower by the NPC name offset.
int NpcNameLineTop(const HeadChatEntry& e, int y, int L) {
  return y + (ShowsShopLine(e) ? L : 0) + static_cast<int>(GetNpcNameOffsetY() * KitScaleY());
}

// Where the icon over an NPC's name line drawn at lineY, centred on the
// plate's middle centreX, stands (UI units): 16 x 16, 17 units above the line.
MarkArea NpcIconArea(float centreX, int lineY) {
  return {centreX / KitScaleX() - 8.0f, static_cast<float>(lineY) / KitScaleY() - 17.0f, 16.0f, 16.0f};
}

// The window pixels the marks drawn with a plate drawn at (x, y) cover (a
// player's guild emblem and faction mark together, a known NPC's icon);
// empty for a plate without one.
PixelArea PlateMarkPixels(const HeadChatEntry& e, int x, int y, int L) {
  if (ModernPlate(e.Owner)) {
    const ModernPlateLayout at = LayOutModernPlate(e, x, y);
    return JoinAreas(at.emblem, at.badge);
  }
  const float sx = KitScaleX(), sy = KitScaleY();
  MarkArea at = PlateEmblemArea(e, x, y, L);
  if (CarriesFactionMark(e.Owner))
    at = JoinAreas(at, FactionMarkAreaAt(FactionMarkEdge(e, x), static_cast<float>(y) / sy,
                                         static_cast<float>(MarkLinesBottom(e, y, L)) / sy));
  else if (NpcIconOf(e.Owner) >= 0)
    at = NpcIconArea(x + e.Width / 2.0f, NpcNameLineTop(e, y, L));
  if (at.width <= 0.0f || at.height <= 0.0f) return {};
  const int left = static_cast<int>(std::floor(at.left * sx)), top = static_cast<int>(std::floor(at.top * sy));
  return {left, top, static_cast<int>(std::ceil((at.left + at.width) * sx)) - left,
          static_cast<int>(std::ceil((at.top + at.height) * sy)) - top};
}

// The chat box's live lines, older first, with their alphas, and the window
// pixels it covers centred on centreX with its bottom 6 units above
// bottomLine (the normal font set); false when no line lives.
struct ChatBoxLayout {
  const char* lines[2] = {};
  int alphas[2] = {};
  int count = 0;
  PlateBox area;
};
bool LayOutChatBox(const HeadChatEntry& e, int centreX, int bottomLine, int L, ChatBoxLayout& out) {
  out = ChatBoxLayout{};
  for (int n : {1, 0}) {
    if (e.LineLife[n] <= 0 || e.Line[n][0] == '\0') continue;
    out.lines[out.count] = e.Line[n];
    out.alphas[out.count] = e.LineLife[n] < 10 ? 128 : 255;
    ++out.count;
  }
  if (out.count == 0) return false;
  const float sx = KitScaleX(), sy = KitScaleY();
  int widest = 0;
  for (int i = 0; i < out.count; ++i) widest = std::max(widest, WidthOf(out.lines[i]));
  const int w = widest + static_cast<int>(12 * sx);
  const int h = out.count * L + static_cast<int>(4 * sy);
  out.area = {PlateLeftInWindow(centreX - w / 2, w, WindowWidth(), e.ScreenReach),
              bottomLine - static_cast<int>(6 * sy) - h, w, h};
  return true;
}

}  // namespace

void CGMHeadChat::Render() {
  KitText().SetFont(kKitFontNormal);
  const int L = LineHeight();
  const int pointed = PointedCharacterIndex();
  const world::CHARACTER* named = pointed >= 0 ? world::GetCharacter(pointed) : nullptr;
  bool placed[kHeadChatEntries] = {};
  for (int i = 0; i < kHeadChatEntries; ++i) {
    HeadChatEntry& e = entries_[i];
    if (!e.IsLive()) continue;
    float at[3] = {e.WorldPos[0], e.WorldPos[1], e.WorldPos[2]};
    const world::CHARACTER* c = e.Owner;
    if (c != nullptr) {
      at[0] = c->Object.Position[0];
      at[1] = c->Object.Position[1];
      // A monster's plate stands on its life bar, which the bar overlay
      // places at the bar height above the ground.
      if (c->Object.Kind == kPlateKindMonster)
        at[2] = world::GetTerrainHeight(at[0], at[1]) + GetMonsterBarHeight();
      else
        at[2] = world::GetTerrainHeight(at[0], at[1]) + PlateAnchorHeight(*c);
    }
    float camera[3] = {};
    client::TransformPoint(at, client::graphics::CameraMatrix, camera);
    if (camera[2] >= 0.0f) continue;  // behind the camera: the projection would mirror
    int px = 0, py = 0;
    if (c != nullptr && c->Object.Kind != kPlateKindMonster)
      PlateAnchorPixel(*c, px, py);
    else
      client::graphics::WorldToScreenPixel(at, px, py);
    Measure(e, L);
    const int reach = c != nullptr ? ScreenReach(*c, at, px) : 0;
    e.ScreenX = PlateLeftInWindow(px - e.Width / 2, e.Width, WindowWidth(), reach);
    // The speech box is centred on the plate as drawn: the owner's reach is
    // kept from there.
    e.ScreenReach = reach + std::abs(e.ScreenX + e.Width / 2 - px);
    e.ScreenY = py - e.Height;
    if (c != nullptr && c->Object.Kind == kPlateKindMonster && !ModernPlate(c) && e.LineLife[0] <= 0 &&
        e.LineLife[1] <= 0)
      e.ScreenY = py + GetMonsterNameOffsetY() - L;
    // The life bar already names the monster under the mouse.
    if (c != nullptr && c == named && c->Object.Kind == kPlateKindMonster && e.LineLife[0] <= 0) continue;
    placed[i] = true;
  }
  // Plates projected onto one place (two NPCs a cell apart with Alt held)
  // stack instead of drawing their names over each other.
  std::vector<int> order;
  std::vector<PlateBox> boxes;
  const int npcDrop = static_cast<int>(GetNpcNameOffsetY() * KitScaleY());
  for (int i = 0; i < kHeadChatEntries; ++i) {
    if (!placed[i]) continue;
    const HeadChatEntry& e = entries_[i];
    const bool npc = e.Owner != nullptr && e.Owner->Object.Kind == kPlateKindNpc;
    order.push_back(i);
    const int owner = e.Owner != nullptr ? static_cast<int>(e.Owner->Key) : -1;
    const PixelArea mark = PlateMarkPixels(e, e.ScreenX, e.ScreenY, L);
    // A modern plate draws its lines above its top: it stacks by what it covers.
    if (ModernPlate(e.Owner)) {
      PlateBox box = PlateArea(e, e.ScreenX, e.ScreenY);
      box.owner = owner;
      box.mark = mark;
      boxes.push_back(box);
      continue;
    }
    PlateBox box{e.ScreenX, e.ScreenY + (npc ? npcDrop : 0), e.Width, e.Height, owner, mark};
    // The wide look's speech box above a player's plate goes with it: the
    // plate climbs until the box too is clear of the bars drawn before it,
    // which would show through its translucent black.
    ChatBoxLayout said;
    KitText().SetFont(kKitFontNormal);
    if (HasChatBox(e) && LayOutChatBox(e, e.ScreenX + e.Width / 2, e.ScreenY + (ShowsShopLine(e) ? L : 0), L, said)) {
      const PixelArea joined =
          JoinAreas(PixelArea{box.left, box.top, box.width, box.height},
                    PixelArea{said.area.left, said.area.top, said.area.width, said.area.height});
      box.left = joined.left, box.top = joined.top, box.width = joined.width, box.height = joined.height;
    }
    boxes.push_back(box);
  }
  // They climb above the life bars drawn under them too, but for their own
  // character's bar, which a monster's plate stands on; the mark drawn with
  // a plate keeps a gap from every bar, and its plate climbs with it.
  std::vector<PlateBox> bars;
  for (const DrawnLifeBar& bar : LifeBarsDrawn())
    bars.push_back({bar.left, bar.top, bar.width, bar.height, static_cast<int>(bar.key)});
  const std::vector<int> tops = StackPlates(boxes, bars, static_cast<int>(std::ceil(kMarkBarGap * KitScaleY())));
  // The speech boxes where the stacked plates draw them: the plates keep
  // clear of each other's boxes, which are translucent over the words.
  std::vector<PixelArea> speech(order.size());
  for (size_t n = 0; n < order.size(); ++n) {
    HeadChatEntry& e = entries_[order[n]];
    e.ScreenY += tops[n] - boxes[n].top;
    ChatBoxLayout said;
    KitText().SetFont(kKitFontNormal);
    if (HasChatBox(e) && LayOutChatBox(e, e.ScreenX + e.Width / 2, e.ScreenY + (ShowsShopLine(e) ? L : 0), L, said))
      speech[n] = PixelArea{said.area.left, said.area.top, said.area.width, said.area.height};
  }
  const auto onAnotherSpeechBox = [&](size_t self, const PixelArea& a) {
    for (size_t m = 0; m < speech.size(); ++m) {
      const PixelArea& b = speech[m];
      if (m == self || b.width <= 0 || b.height <= 0) continue;
      if (a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height)
        return true;
    }
    return false;
  };
  for (size_t n = 0; n < order.size(); ++n) {
    HeadChatEntry& e = entries_[order[n]];
    // A plate that only touches the interface (a name just under the boss
    // bar) moves off it with its mark, as a life bar does, by no more than
    // the two are high; one meeting it farther is not drawn: it would show
    // over it, as its mark would. Nor is one the move puts on another's
    // speech box (a name climbed above the hero's box into the boss bar):
    // it would be drawn across his words.
    {
      const PlateBox lines = PlateArea(e, e.ScreenX, e.ScreenY);
      const PixelArea drawn = JoinAreas(PixelArea{lines.left, lines.top, lines.width, lines.height},
                                        PlateMarkPixels(e, e.ScreenX, e.ScreenY, L));
      float left = static_cast<float>(drawn.left), top = static_cast<float>(drawn.top);
      if (NearestClearPlace(left, top, static_cast<float>(drawn.width), static_cast<float>(drawn.height),
                            static_cast<float>(drawn.height))) {
        const int dx = static_cast<int>(std::lround(left)) - drawn.left;
        const int dy = static_cast<int>(std::lround(top)) - drawn.top;
        if ((dx != 0 || dy != 0) &&
            onAnotherSpeechBox(n, PixelArea{drawn.left + dx, drawn.top + dy, drawn.width, drawn.height}))
          continue;
        e.ScreenX += dx;
        e.ScreenY += dy;
      }
    }
    const PlateBox area = PlateArea(e, e.ScreenX, e.ScreenY);
    const PixelArea mark = PlateMarkPixels(e, e.ScreenX, e.ScreenY, L);
    // The notice board and the map's name banner keep clear of the hero's
    // plate where it stands (the notice board of its mark too), and of what
    // he says in its box above it while the box shows.
    if (e.Owner != nullptr && e.Owner == world::Hero) {
      NoteHeroWords(static_cast<float>(area.left), static_cast<float>(area.top), static_cast<float>(area.width),
                    static_cast<float>(area.height));
      if (mark.width > 0 && mark.height > 0)
        NoteHeroPart(static_cast<float>(mark.left), static_cast<float>(mark.top), static_cast<float>(mark.width),
                     static_cast<float>(mark.height));
      ChatBoxLayout said;
      KitText().SetFont(kKitFontNormal);
      if (HasChatBox(e) && !e.Owner->Object.Buffs.HasBuff(kHiddenBuff) &&
          LayOutChatBox(e, e.ScreenX + e.Width / 2, e.ScreenY + (ShowsShopLine(e) ? L : 0), L, said))
        NoteHeroWords(static_cast<float>(said.area.left), static_cast<float>(said.area.top),
                      static_cast<float>(said.area.width), static_cast<float>(said.area.height));
    }
    if (!WorldOverlayClear(static_cast<float>(area.left), static_cast<float>(area.top), static_cast<float>(area.width),
                           static_cast<float>(area.height)))
      continue;
    if (mark.width > 0 && mark.height > 0 &&
        !WorldOverlayClear(static_cast<float>(mark.left), static_cast<float>(mark.top), static_cast<float>(mark.width),
                           static_cast<float>(mark.height)))
      continue;
    RenderNamePlates(e.ScreenX, e.ScreenY, e);
  }
}

uint32_t CGMHeadChat::NameColor(int colorType) {
  switch (colorType) {
    case 0: return Rgba(150, 255, 240, 255);
    case 1: return Rgba(100, 120, 255, 255);
    case 2: return Rgba(140, 180, 255, 255);
    case 3: return Rgba(200, 220, 255, 255);
    case 4: return Rgba(255, 150, 60, 255);
    case 5: return Rgba(255, 80, 30, 255);
    default: return Rgba(255, 0, 0, 255);
  }
}

void CGMHeadChat::SetNameColor(int colorType) { KitText().SetTextColor(NameColor(colorType)); }

void CGMHeadChat::RenderNamePlates(int x, int y, HeadChatEntry& e) {
  world::CHARACTER* c = e.Owner;
  if (c != nullptr && (c->Object.Buffs.HasBuff(kHiddenBuff) || SiegeHidesPlate(*c))) return;
  const PlateBox area = PlateArea(e, x, y);
  const std::string what =
      c != nullptr ? "name of " + std::string(c->Name, strnlen(c->Name, sizeof c->Name)) : std::string("name plate");
  CheckWorldOverlayDrawn(what, static_cast<float>(area.left), static_cast<float>(area.top),
                         static_cast<float>(area.width), static_cast<float>(area.height));
  CheckWorldTextOnWindow(what, static_cast<float>(area.left), static_cast<float>(area.width),
                         static_cast<float>(e.ScreenReach));
  IKitTextRenderer& text = KitText();
  const uint32_t savedText = text.GetTextColor(), savedBg = text.GetBgColor();
  const int L = LineHeight();
  const PixelArea mark = PlateMarkPixels(e, x, y, L);
  if (mark.width > 0 && mark.height > 0)
    CheckWorldOverlayDrawn("mark beside the " + what, static_cast<float>(mark.left), static_cast<float>(mark.top),
                           static_cast<float>(mark.width), static_cast<float>(mark.height));
  if (ModernPlate(c)) {
    RenderModernPlate(x, y, e);
    return;
  }
  // The faction zone's rule passes over characters with a shop title; its
  // mark goes to players only.
  if (c != nullptr && !CPersonalShopTitleMap::GetInstance()->HasShopTitle(c) &&
      !FactionZonePlate(*c, c->Object.Kind == kPlateKindPlayer && c->Object.Type == world::MODEL_PLAYER,
                        x + e.Width / 2, y, L))
    return;
  const bool hideGuild = HidesGuildLines();
  const bool op = c != nullptr && IsOperator(*c);
  const int kind = c != nullptr ? c->Object.Kind : 0;
  const bool wide = WidePlate(c);
  const int alignment = 3;  // centred on the plate (the wide look's players and NPCs too)
  const float sy = KitScaleY();
  int lineY = y;
  auto line = [&](const char* s, uint32_t colour, uint32_t bg) {
    text.SetTextColor(colour);
    text.SetBgColor(bg);
    TextAtPixel(x, lineY, s, e.Width, L, alignment);
    lineY += L;
  };

  // a. The shop line: the label, then the short title right after it.
  if (ShowsShopLine(e)) {
    CPersonalShopTitleMap* titles = CPersonalShopTitleMap::GetInstance();
    text.SetFont(kKitFontBold);
    const std::string label = text::GetGlobalText(kShopLabelText);
    const int labelWidth = text.GetTextExtentPoint(label.c_str()).cx;
    text.SetBgColor(titles->GetTitleBgColor(c));
    text.SetTextColor(titles->GetLabelColor(c));
    TextAtPixel(x, lineY, label.c_str(), labelWidth, L, 1);
    text.SetTextColor(titles->GetTitleColor(c));
    TextAtPixel(x + labelWidth, lineY, e.ShopTitle, std::max(0, e.Width - labelWidth), L, 1);
    text.SetFont(kKitFontNormal);
    lineY += L;
  }
  // b. The wide look puts a player's bubble lines in a box above the plate.
  const bool chatBox = HasChatBox(e);
  if (chatBox) RenderChatBox(e, x + e.Width / 2, lineY, L);

  // d. NPC names sit lower; the wide look marks known NPCs with their icon.
  if (kind == kPlateKindNpc) {
    lineY = NpcNameLineTop(e, y, L);
    const int icon = NpcIconOf(c);
    if (icon >= 0) {
      const MarkArea at = NpcIconArea(x + e.Width / 2.0f, lineY);
      RenderImageScaled(kNpcIconTexture, at.left, at.top, at.width, at.height,
                        static_cast<float>((icon % kNpcIconColumns) * kNpcIconPitch),
                        static_cast<float>((icon / kNpcIconColumns) * kNpcIconPitch), kNpcIconTexels, kNpcIconTexels);
    }
  }

  // e, f. The alliance and guild lines.
  if (!hideGuild && c != nullptr) {
    uint32_t bg = 0, colour = 0;
    if (c == world::Hero) {
      bg = Rgba(60, 100, 0, 150);
      colour = Rgba(200, 255, 0, 255);
    } else if (world::Hero != nullptr && c->GuildMarkIndex >= 0 && c->GuildMarkIndex == world::Hero->GuildMarkIndex) {
      RelationColours(1, bg, colour);
    } else {
      RelationColours(c->GuildRelationship, bg, colour);
    }
    if (wide) bg = 0;
    if (e.UnionText[0] != '\0') line(e.UnionText, colour, bg);
    if (e.GuildText[0] != '\0') line(e.GuildText, colour, bg);
  }

  // g, h. The name colour, swapped with the background while the mouse
  // blinks over another character's plate.
  uint32_t nameColour = op ? Rgba(100, 250, 250, 255) : NameColor(e.ColorType);
  uint32_t nameBg = LineBackground(e.GuildColor, op);
  if (wide) {
    nameBg = 0;
    if (!op && kind == kPlateKindNpc) nameColour = Rgba(160, 230, 75, 255);
    else if (!op && c != nullptr && c->PKLevel < 5) nameColour = Rgba(255, 220, 70, 255);
  } else {
    const float mx = client::PointerPixelX, my = client::PointerPixelY;
    const bool over = mx >= x && mx < x + e.Width && my >= y && my < y + e.Height;
    const bool other = world::Hero == nullptr || std::strncmp(world::Hero->Name, e.Name, sizeof e.Name) != 0;
    if (over && other && static_cast<long long>(client::WorldTimeMs) % 24 < 12) std::swap(nameColour, nameBg);
  }

  // i. The name line; a monster's in its two colours with an outline.
  if (kind == kPlateKindMonster && !op) {
    const MonsterPlateParts& parts = MonsterPlate(e.Name);
    text.SetFont(kKitFontNormal);
    const int nameWidth = WidthOf(parts.name.c_str()), levelWidth = WidthOf(parts.level.c_str());
    const int left = x + (e.Width - nameWidth - levelWidth) / 2;
    static const int kOutline[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    text.SetBgColor(0);
    for (const auto& d : kOutline) {
      text.SetTextColor(Rgba(0, 0, 0, 190));
      TextAtPixel(left + d[0], lineY + d[1], parts.name.c_str(), 0, 0, 1);
      if (!parts.level.empty()) TextAtPixel(left + nameWidth + d[0], lineY + d[1], parts.level.c_str(), 0, 0, 1);
    }
    text.SetTextColor(Rgba(246, 236, 222, 255));
    TextAtPixel(left, lineY, parts.name.c_str(), 0, 0, 1);
    if (!parts.level.empty()) {
      text.SetTextColor(Rgba(255, 200, 90, 255));
      TextAtPixel(left + nameWidth, lineY, parts.level.c_str(), 0, 0, 1);
    }
    lineY += L;
  } else {
    text.SetFont(op || wide ? kKitFontBold : kKitFontNormal);
    line(e.Name, nameColour, nameBg);
    text.SetFont(kKitFontNormal);
  }

  // j. The bubble lines inside the plate: the older (line 2) above the newer.
  if (!chatBox) {
    const uint32_t bubbleBg = wide ? 0 : LineBackground(e.GuildColor, op);
    const int bubbleRgb = op ? 0x32C8FA : 0xC8DCE6;  // (250, 200, 50) and (230, 220, 200), as 0xBBGGRR
    auto bubble = [&](int n) {
      const int alpha = e.LineLife[n] >= 1 && e.LineLife[n] <= kFadingFrames ? 128 : 255;
      line(e.Line[n], static_cast<uint32_t>(bubbleRgb) | static_cast<uint32_t>(alpha) << 24, bubbleBg);
    };
    if (e.LineLife[1] > 0) bubble(1);
    if (e.LineLife[0] > 0) bubble(0);
  }

  // k. A player of a guild carries its emblem left of the plate, and a
  // player of a faction its mark left of that, centred between the plate's
  // top and its last line (the older bubble line of a plate that holds its
  // bubbles left out), where the plates were stacked with them.
  if (CarriesGuildEmblem(c)) RenderPlateEmblem(c->GuildMarkIndex, PlateEmblemArea(e, x, y, L));
  if (CarriesFactionMark(c)) {
    RenderFactionMark(FactionMarkEdge(e, x), static_cast<float>(y) / sy, c->GensFamily, c->GensRank,
                      static_cast<float>(MarkLinesBottom(e, y, L)) / sy);
  }

  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
}

void CGMHeadChat::RenderModernPlate(int x, int y, HeadChatEntry& e) {
  world::CHARACTER* c = e.Owner;
  const ModernPlateLayout at = LayOutModernPlate(e, x, y);
  IModernPlateText& modern = ModernPlateText();
  IKitDrawLayer& draw = KitDraw();
  const bool op = IsOperator(*c);

  if (!FactionZonePlate(*c, true, at.centreX, y, at.lineHeight)) return;

  // a. A guild's emblem right of a player's name, and its faction's rank
  // badge left of it.
  if (at.emblem.width > 0) {
    draw.EnableAlphaTestWhite();
    const float ex = static_cast<float>(at.emblem.left), ey = static_cast<float>(at.emblem.top);
    const float side = static_cast<float>(kModernEmblemSide);
    if (!RenderGuildEmblem(c->GuildMarkIndex, ex, ey, side, side, false, false)) {
      world::BuildGuildMarkTexture(c->GuildMarkIndex, true);
      draw.Bitmap(assets::BITMAP_GUILD, ex, ey, side, side, 0, 0, 1, 1, false, false, 0.0f);
    }
    draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  }
  int u = 0, v = 0;
  if (at.badge.width > 0 && ModernBadgeCell(c->GensFamily, c->GensRank, u, v)) {
    draw.EnableAlphaTestWhite();
    RenderImageScaledPixels(kNamePlateTexture, static_cast<float>(at.badge.left), static_cast<float>(at.badge.top),
                            static_cast<float>(at.badge.width), static_cast<float>(at.badge.height),
                            static_cast<float>(u), static_cast<float>(v), static_cast<float>(kModernBadgeTexelsWide),
                            static_cast<float>(kModernBadgeTexelsHigh));
  }

  // b. The guild line, in the hero's green or the colour of the relationship.
  if (at.guildLine) {
    uint32_t bg = 0, colour = 0;
    if (c == world::Hero)
      colour = Rgba(200, 255, 0, 255);
    else if (world::Hero != nullptr && c->GuildMarkIndex >= 0 && c->GuildMarkIndex == world::Hero->GuildMarkIndex)
      RelationColours(1, bg, colour);
    else
      RelationColours(c->GuildRelationship, bg, colour);
    modern.DrawCentred(at.centreX, at.guildY, e.GuildText, colour);
  }

  // c. The name.
  modern.DrawCentred(at.centreX, at.nameY, e.Name, op ? Rgba(100, 250, 250, 255) : NameColor(e.ColorType));

  // d. What the character said, in the bubble box above the plate: the
  // older line above the newer.
  if (at.bubble.width > 0) {
    draw.SetColor(0.0f, 0.0f, 0.0f, 0.6f);
    draw.ColorRect(static_cast<float>(at.bubble.left), static_cast<float>(at.bubble.top),
                   static_cast<float>(at.bubble.width), static_cast<float>(at.bubble.height), 0.0f, 0, false);
    draw.EnableAlphaTestWhite();
    const int rgb = op ? 0x32C8FA : 0xC8DCE6;  // (250, 200, 50) and (230, 220, 200), as 0xBBGGRR
    const auto colourOf = [&](int n) {
      const int alpha = e.LineLife[n] >= 1 && e.LineLife[n] <= kFadingFrames ? 128 : 255;
      return static_cast<uint32_t>(rgb) | static_cast<uint32_t>(alpha) << 24;
    };
    if (e.LineLife[1] > 0) modern.DrawCentred(at.centreX, at.line2Y, e.Line[1], colourOf(1));
    if (e.LineLife[0] > 0) modern.DrawCentred(at.centreX, at.line1Y, e.Line[0], colourOf(0));
  }
}

void CGMHeadChat::RenderChatBox(const HeadChatEntry& e, int centreX, int bottomLine, int L) {
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  ChatBoxLayout box;
  if (!LayOutChatBox(e, centreX, bottomLine, L, box)) return;
  const float sy = KitScaleY();
  const int alpha = std::max(box.alphas[0], box.alphas[1]);
  const PlateBox& at = box.area;
  CheckWorldTextOnWindow("speech of " + std::string(e.Name, strnlen(e.Name, sizeof e.Name)), static_cast<float>(at.left),
                         static_cast<float>(at.width), static_cast<float>(e.ScreenReach));
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(0, 0, 0, alpha * 0.66f / 255.0f);
  draw.ColorRect(static_cast<float>(at.left), static_cast<float>(at.top), static_cast<float>(at.width),
                 static_cast<float>(at.height), 0.0f, 0, false);
  draw.EnableAlphaTestWhite();
  text.SetBgColor(0);
  for (int i = 0; i < box.count; ++i) {
    text.SetTextColor(Rgba(230, 230, 230, box.alphas[i]));
    TextAtPixel(at.left, at.top + static_cast<int>(2 * sy) + i * L, box.lines[i], at.width, L, 3);
  }
}

}  // namespace qx::ui::overhead
