/*
 * Draws the characters of one frame. RenderCharacters first collects the visible records into
 * CharacterDrawList, poses them together and then draws them one by one inside a shared model
 * batch. A character that needs its own draw state makes DrawOne finish the queued cloth, close
 * that batch and reopen it afterwards. Crowd and option hints travel through fields on the
 * character and through globals, set before each draw and reset when the pass ends. The helper
 * rings are drawn before the characters, and the glow of marked monsters in a separate mask pass
 * after the batch is closed.
 */
#include "world/character/CharacterDrawPass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "app/FrameClock.h"
#include "app/IniFile.h"
#include "app/LowSpecMode.h"
#include "assets/BMD.h"
#include "assets/MeshDrawTarget.h"
#include "assets/ModelManager.h"
#include "graphics/CompatFront.h"
#include "graphics/ModelBatch.h"
#include "platform/ClientLogWrite.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/ObjectAnimation.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainDecals.h"
#include "world/TerrainFrustum.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCloth.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterDrawing.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterPoses.h"
#include "world/character/CharacterRelease.h"
#include "world/character/SiegeDrawHooks.h"
#include "world/object/PartDrawServices.h"
#include "world/object/PartDrawState.h"
#include "world/object/PartObject.h"

namespace qx::world {

std::vector<CHARACTER*> CharacterDrawList;
int32_t ModelDrawClass = 0;

namespace {

constexpr int kMainScene = 5;
constexpr uint32_t kMetricsPeriodMs = 60000;

CharacterRenderMetrics g_drawMetrics;
CrowdDrawSettings g_crowdSettings;
bool g_crowdSettingsRead = false;
// A StartTick of 0 means the ring is not running; this holds for both rings.
HelperRing g_rangeRing{0, 0, 1};
HelperRing g_pulseRing{0, 0, 5};

float SquaredGroundDistance(const OBJECT& a, const OBJECT& b) {
  const float dx = a.Position[0] - b.Position[0];
  const float dy = a.Position[1] - b.Position[1];
  return dx * dx + dy * dy;
}

// Multiplies as float because an int product would overflow for large distances, such as 50000
// squared.
float SquaredLimit(int d) { return static_cast<float>(d) * static_cast<float>(d); }

// The count is tested before the table, so frames without marks skip the lookup. The mask matches
// the one used when a removal clears the flag.
bool IsMarkedMonster(const CHARACTER& c) {
  return c.Object.Kind == 2 && g_iCharacterKeyMarkCount > 0 && g_byCharacterKeyMark[c.Key & 0x7FFF] != 0;
}

// The frame-wide model batch, opened around the whole list and broken around
// each character that draws outside it.
class FrameBatch {
 public:
  // Opening also turns cloth queueing on if the setting allows it. Close does not turn it off, so
  // StopClothJobs has to be called before Close.
  void Open() {
    assets::GetMeshDrawTarget().BeginBatch();
    open_ = true;
    ClothThreadsActive = IsClothThreadsEnabled();
  }
  // Does nothing when already closed, so it can be called again at the end of the pass.
  void Close() {
    if (!open_) return;
    assets::GetMeshDrawTarget().EndBatch();
    open_ = false;
  }
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};

// The flush draws the queued cloth, so this belongs before the batch is closed. Once the flag is
// down, cape steps run inline until a batch is opened again.
void StopClothJobs() {
  FlushClothJobs();
  ClothThreadsActive = false;
}

// ---- Queue

void BuildDrawList(bool mainScene) {
  CharacterRenderMetrics& m = g_drawMetrics;
  const CrowdDrawSettings& crowd = GetCrowdDrawSettings();
  const float lowSpec = client::LowSpecPlayerDistance();
  const bool freeCamera = CharacterDrawServices().AdminFreeCameraOn();
  for (int i = 0; i < kMaxCharacters; ++i) {
    ++m.scans;
    CHARACTER* c = GetCharacter(i);
    if (c == nullptr || c->Object.Live == 0) continue;
    ++m.live;
    OBJECT& o = c->Object;
    if (mainScene) o.Visible = TestCameraFrustum(o.Position, 130.0f, 0.0f) ? 1 : 0;
    if (o.Visible == 0) continue;
    ++m.visible;
    if (mainScene && Hero != nullptr && c != Hero) {
      // This only keeps the player off the list; Visible stays 1, whereas the monster and NPC
      // limit below also clears it.
      if (lowSpec > 0.0f && o.Kind == 1 && SquaredGroundDistance(o, Hero->Object) > lowSpec * lowSpec) continue;
      // Counted in cells on each axis separately, so the kept area is a square: with a limit of
      // 10, a monster 10 cells away in both x and y is kept and one 11 away on either axis is
      // dropped. A limit of 0 turns the test off.
      if ((o.Kind == 2 || o.Kind == 4) && !freeCamera && crowd.mobDistance > 0 &&
          (std::abs(c->PositionX - Hero->PositionX) > crowd.mobDistance ||
           std::abs(c->PositionY - Hero->PositionY) > crowd.mobDistance)) {
        o.Visible = 0;
        continue;
      }
    }
    CharacterDrawList.push_back(c);
    ++m.queued;
  }
}

// ---- Helper rings

void RenderRangeRing(const float centre[2]) {
  HelperRing& ring = g_rangeRing;
  if (ring.StartTick == 0) return;
  // Unsigned subtraction gives the right age even when the tick counter wraps between start and
  // now.
  const uint32_t t = client::GetClientTickCount() - ring.StartTick;
  if (t > 4000) {
    ring.StartTick = 0;
    return;
  }
  const float tf = static_cast<float>(t);
  // Fades in over 250 ms, holds until 3000 and fades out by 4000: at 3500 ms alpha is 0.5.
  const float alpha = t < 250 ? tf / 250.0f : (t <= 3000 ? 1.0f : (4000.0f - tf) / 1000.0f);
  const float g = std::min(tf / 250.0f, 1.0f);
  // Grows quickly and then settles: from 0.85 at the start through 0.9625 at 125 ms to full size
  // at 250 ms.
  const float grow = 0.85f + 0.15f * (1.0f - (1.0f - g) * (1.0f - g));
  const double worldTime = client::WorldTimeMs;
  const float pulse = 0.85f + 0.15f * static_cast<float>(std::sin(worldTime * 0.006));
  const float rgb[3] = {ring.Mode == 1 ? 0.15f : 1.0f, ring.Mode == 1 ? 1.0f : 0.35f, ring.Mode == 1 ? 0.7f : 0.12f};
  // The extra half cell reaches from the centre of the hero's cell to its edge, so a radius of 3
  // gives 3.5 cells. The value is in cells; the markers below multiply it by 100 for world units.
  const float radius = (static_cast<float>(ring.RadiusCells) + 0.5f) * grow;

  client::graphics::CompatEnableBlendAdditive();
  // Blending is additive, so the fade is done by darkening the colour; black adds nothing.
  const float outer[3] = {pulse * alpha * rgb[0], pulse * alpha * rgb[1], pulse * alpha * rgb[2]};
  RenderTerrainBitmap(35503, centre[0], centre[1], radius / 0.46f, radius / 0.46f, outer, 0.0f, 1.0f, 5.0f, true);
  const float inner[3] = {0.9f * alpha * rgb[0], 0.9f * alpha * rgb[1], 0.9f * alpha * rgb[2]};
  RenderTerrainBitmap(35504, centre[0], centre[1], radius * 0.94f / 0.44f, radius * 0.94f / 0.44f, inner,
                      static_cast<float>(worldTime * 0.03), 1.0f, 5.0f, true);
  client::graphics::CompatDisableAlphaBlend();

  const float marker[3] = {alpha * rgb[0], alpha * rgb[1], alpha * rgb[2]};
  const float spark[3] = {alpha, alpha, alpha};
  for (int i = 0; i < 4; ++i) {
    // Four markers a quarter turn apart, circling once in about 5.2 seconds. Each takes its own
    // terrain height so that it follows slopes.
    const double angle = i * 1.5707963 + worldTime * 0.0012;
    float p[3] = {centre[0] + radius * 100.0f * static_cast<float>(std::cos(angle)),
                  centre[1] + radius * 100.0f * static_cast<float>(std::sin(angle)), 0.0f};
    p[2] = CharacterGround().Height(p[0], p[1]) + 12.0f;
    GetEffectSpawner().SpawnSprite(32002, p, 1.6f, marker, nullptr, 0.0f, 0);
    GetEffectSpawner().SpawnSprite(32002, p, 0.5f, spark, nullptr, 0.0f, 0);
  }
}

void RenderPulseRing(const float centre[2]) {
  const HelperRing& ring = g_pulseRing;
  if (ring.StartTick == 0) return;
  const uint32_t t = client::GetClientTickCount() - ring.StartTick;
  if (t > 1600) return;
  const float tf = static_cast<float>(t);
  const float c = std::min(tf / 250.0f, 1.0f);
  // Same shape as the range ring but shorter: full from 250 to 1000 ms, then gone by 1600, so 1300
  // ms gives 0.5.
  const float b = t < 250 ? tf / 250.0f : (t <= 1000 ? 1.0f : (1600.0f - tf) / 600.0f);
  const float spin = tf * 0.012f;
  // This ring shrinks into place instead of growing: the factor is 1.12 at the start, 1.03 at 125
  // ms and 1 from 250 ms on.
  const float radius = (static_cast<float>(ring.RadiusCells) + 0.5f) * (1.12f - 0.12f * (1.0f - (1.0f - c) * (1.0f - c)));
  client::graphics::CompatEnableBlendAdditive();
  const float warm[3] = {0.95f * b, 0.9f * b, 0.8f * b};
  RenderTerrainBitmap(31795, centre[0], centre[1], radius / 0.47f, radius / 0.47f, warm, spin, 1.0f, 5.0f, true);
  const float white[3] = {b, b, b};
  RenderTerrainBitmap(31796, centre[0], centre[1], radius * 1.04f / 0.47f, radius * 1.04f / 0.47f, white, -spin, 1.0f,
                      5.0f, true);
  client::graphics::CompatDisableAlphaBlend();
}

void RenderHelperRings() {
  if (Hero == nullptr || Hero->Object.Live == 0) return;
  // Centred on the hero's cell, not on the exact position, so the rings move in whole cells as the
  // hero walks.
  const float centre[2] = {(static_cast<float>(Hero->PositionX) + 0.5f) * 100.0f,
                           (static_cast<float>(Hero->PositionY) + 0.5f) * 100.0f};
  RenderRangeRing(centre);
  RenderPulseRing(centre);
}

// ---- Per character

struct CrowdPass {
  bool mainScene = false;
  bool crowdMode = false;
};

// The crowd and option hints of one character; false when it is not drawn.
bool SetDrawHints(CHARACTER& c, const CrowdPass& pass, bool& crowdMember) {
  const CrowdDrawSettings& crowd = GetCrowdDrawSettings();
  OBJECT& o = c.Object;
  crowdMember = pass.crowdMode && &c != Hero && o.Kind == 1 && Hero != nullptr;
  c.CrowdFarPlayer = false;
  CrowdItemLevelCap = -1;
  if (crowdMember) {
    const float d2 = SquaredGroundDistance(o, Hero->Object);
    // Distances are in world units. With the default settings a crowd member 400 away gets item
    // level cap 9, one 600 away is a far player with cap 0, and one 1600 away is not drawn. A
    // setting of 0 switches its own limit off.
    if (crowd.hideDistance > 0 && d2 > SquaredLimit(crowd.hideDistance)) return false;
    c.CrowdFarPlayer = crowd.liteDistance > 0 && d2 > SquaredLimit(crowd.liteDistance);
    CrowdItemLevelCap = c.CrowdFarPlayer ? 0 : crowd.itemLevel;
  }
  c.CrowdHideSet = c.CrowdHideWeapon = c.CrowdHideWing = c.CrowdHideGlow = false;
  if (pass.mainScene && &c != Hero && o.Kind == 1 && o.Type == MODEL_PLAYER) {
    ICharacterDrawServices& options = CharacterDrawServices();
    if (options.ClientOptionFlag(0)) return false;
    c.CrowdHideSet = options.ClientOptionFlag(1);
    c.CrowdHideWeapon = options.ClientOptionFlag(2);
    c.CrowdHideWing = options.ClientOptionFlag(3);
    c.CrowdHideGlow = options.ClientOptionFlag(4);
    // Hiding the glow also forces the cap to 0, whether or not the scene is crowded.
    if (c.CrowdHideGlow) CrowdItemLevelCap = 0;
  }
  CrowdHideGlow = c.CrowdHideGlow ? 1 : 0;
  return true;
}

// The siege cloak and the hidden hero; true when the character is skipped.
bool SkippedInMainScene(CHARACTER& c, int index) {
  CharacterRenderMetrics& m = g_drawMetrics;
  if (&c != Hero && c.Object.Buffs.HasBuff(18) && SiegeDrawHooks().IsSiegeBattleOn() && Hero != nullptr &&
      !SiegeDrawHooks().IsSameSiegeSide(*Hero, c)) {
    // The hero lets go of a target that has just become hidden from him.
    if (Hero->TargetIndex == index) Hero->TargetIndex = -1;
    ++m.skippedCloak;
    return true;
  }
  if (&c == Hero && (c.StatusFlags & 4) != 0) {
    c.Object.WorldBox[0] = 1000.0f;
    c.Object.WorldBox[3] = c.Object.WorldBox[4] = c.Object.WorldBox[5] = 1.0f;
    ++m.skippedGM;
    return true;
  }
  return false;
}

// A kind without its own counter still adds to rendered, so the four kinds can sum to less than
// the total.
void CountRendered(const OBJECT& o) {
  CharacterRenderMetrics& m = g_drawMetrics;
  ++m.rendered;
  switch (o.Kind) {
    case 1: ++m.players; break;
    case 2: ++m.monsters; break;
    case 4: ++m.npcs; break;
    case 64: ++m.pets; break;
    default: break;
  }
}

void DrawOne(CHARACTER& c, const CrowdPass& pass, FrameBatch& frameBatch) {
  OBJECT& o = c.Object;
  const int index = GetCharacterIndex(&c);
  bool crowdMember = false;
  if (!SetDrawHints(c, pass, crowdMember)) return;
  if (pass.mainScene && SkippedInMainScene(c, index)) return;
  // The list was built before any drawing began, so the record is checked again in case it was
  // removed or hidden since.
  if (o.Live == 0 || o.Visible == 0) return;

  const int32_t savedClass = ModelDrawClass;
  // Players get 1 and the hero 3, with 4 added for a crowd member, so a player in a crowd is 5.
  // The hero is never a crowd member, and everything that is not a player is 0.
  ModelDrawClass = o.Kind == 1 ? ((&c == Hero ? 3 : 1) + (crowdMember ? 4 : 0)) : 0;
  const bool selected = index == CharacterFrameServices().SelectedCharacterIndex() ||
                        index == CharacterDrawServices().TargetCharacterIndex();
  int glowMode = selected ? 1 : 0;
  bool ownDraw = selected;
  if (pass.mainScene && IsMarkedMonster(c)) {
    const bool ready = PartDrawServices().IsFocusGlowReady();
    // When the glow pass is ready it marks the monster later, so even a selected one is drawn here
    // in mode 0. Otherwise mode 4 marks it directly, which needs a draw outside the batch.
    glowMode = ready ? 0 : 4;
    ownDraw = ownDraw || !ready;
  }
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  if (!ownDraw && client::graphics::IsModelBatchCharacterEnabled()) {
    target.BeginBatch();
    RenderCharacter(&c, &o, glowMode);
    target.EndBatch();
  } else {
    const bool reopen = frameBatch.IsOpen();
    // Order matters: queued cloth of earlier characters is drawn while their batch is still open,
    // then the batch ends, and only then does this character draw with its own state. Reopening
    // also restores cloth queueing.
    StopClothJobs();
    frameBatch.Close();
    RenderCharacter(&c, &o, glowMode);
    if (reopen) frameBatch.Open();
  }
  CountRendered(o);
  if (o.Type == MODEL_PLAYER) SiegeDrawHooks().DrawSiegeMarks(c, o);
  ModelDrawClass = savedClass;
}

// ---- Focus glow of marked monsters

void RenderFocusGlow() {
  IPartDrawServices& glow = PartDrawServices();
  if (g_iCharacterKeyMarkCount <= 0 || !glow.IsFocusGlowReady()) return;
  bool begun = false;
  for (CHARACTER* c : CharacterDrawList) {
    OBJECT& o = c->Object;
    if (o.Live == 0 || o.Visible == 0 || !IsMarkedMonster(*c) || o.GetBoneBuffer() == nullptr || o.Alpha < 0.3f)
      continue;
    assets::BMD* model = assets::GetModel(o.Type);
    if (model == nullptr || model->NumBones == 0 || model->NumMeshs == 0) continue;
    // The mask is begun at the first monster that qualifies, so a frame without one pays nothing.
    // If beginning fails, the function leaves without ending or composing it.
    if (!begun) {
      if (!glow.BeginFocusGlowMask(0.0f, 1.0f, 0.0f)) return;
      begun = true;
    }
    // The model is looked up by type and shared by all characters of that type, so its light and
    // skin setting are saved here and put back after the outline.
    const float light[3] = {model->BodyLight[0], model->BodyLight[1], model->BodyLight[2]};
    const uint8_t hideSkin = model->HideSkin;
    model->ModelScale = o.Scale;
    for (int i = 0; i < 3; ++i) model->BodyOrigin[i] = o.Position[i];
    model->HideSkin = 0;
    model->SetBodyLight(0.0f, 1.0f, 0.0f);
    RenderObjectOutline(o.Type, *model, o, 65, true, 1.0f);
    model->SetBodyLight(light);
    model->HideSkin = hideSkin;
    SetEdgeScale(1.0f);
  }
  if (!begun) return;
  glow.EndFocusGlowMask();
  CharacterDrawServices().ComposeFocusGlow();
}

// Counters add up over all frames of the period. The first call only starts the clock, as a
// periodStart of 0 means not yet started, and each report resets the counts.
void WriteMetricsWhenDue() {
  CharacterRenderMetrics& m = g_drawMetrics;
  const uint32_t now = client::GetClientTickCount();
  if (m.periodStart == 0) {
    m.periodStart = now;
    return;
  }
  const uint32_t elapsed = now - m.periodStart;
  if (elapsed < kMetricsPeriodMs) return;
  ClientLogWrite(
      "[CharacterRenderMetrics] seconds=%.2f scans=%u live=%u visible=%u queued=%u rendered=%u players=%u "
      "monsters=%u npcs=%u pets=%u skippedCloak=%u skippedGM=%u\r\n",
      static_cast<double>(elapsed) / 1000.0, m.scans, m.live, m.visible, m.queued, m.rendered, m.players,
      m.monsters, m.npcs, m.pets, m.skippedCloak, m.skippedGM);
  m = CharacterRenderMetrics{};
  m.periodStart = now;
}

void ResetDrawHints() {
  CrowdItemLevelCap = -1;
  CrowdHideGlow = 0;
}

}  // namespace

CharacterRenderMetrics& GetCharacterRenderMetrics() { return g_drawMetrics; }

// Reads the settings on first use and keeps them, so later edits of the file have no effect until
// the cache is reset.
const CrowdDrawSettings& GetCrowdDrawSettings() {
  if (!g_crowdSettingsRead) {
    const std::string path = clientconfig::kCustomConfigPath;
    g_crowdSettings.mobDistance = clientconfig::ReadIniInt(path, "FPS", "MobDistance", 0);
    g_crowdSettings.itemLevel = clientconfig::ReadIniInt(path, "FPS", "CrowdItemLevel", 9);
    g_crowdSettings.liteDistance = clientconfig::ReadIniInt(path, "FPS", "CrowdLiteDistance", 500);
    g_crowdSettings.hideDistance = clientconfig::ReadIniInt(path, "FPS", "CrowdHideDistance", 1500);
    g_crowdSettingsRead = true;
  }
  return g_crowdSettings;
}

void ResetCrowdDrawSettingsForTests() {
  g_crowdSettings = CrowdDrawSettings{};
  g_crowdSettingsRead = false;
}

HelperRing& GetHelperRangeRing() { return g_rangeRing; }
HelperRing& GetHelperPulseRing() { return g_pulseRing; }

void ShowHelperRangeRing(int32_t mode, int32_t radiusCells) {
  HelperRing& ring = g_rangeRing;
  const uint32_t now = client::GetClientTickCount();
  const bool running = ring.StartTick != 0 && now - ring.StartTick < 3000;
  ring.Mode = mode;
  ring.RadiusCells = radiusCells <= 0 ? 1 : radiusCells;
  // A ring shown again within its first 3000 ms starts 250 ms in the past, which skips the fade-in
  // and prevents a flicker. From 3000 ms on it is already fading out, so it starts anew.
  ring.StartTick = running ? now - 250 : now;
}

void ShowHelperPulseRing(int32_t radiusCells) {
  HelperRing& ring = g_pulseRing;
  const uint32_t now = client::GetClientTickCount();
  ring.RadiusCells = std::max(2, radiusCells);
  // Tick 0 is stored as 1 because 0 would read as a ring that is not running.
  ring.StartTick = now == 0 ? 1 : now;
}

void RenderCharacters() {
  const bool mainScene = CharacterDrawServices().SceneId() == kMainScene;
  CharacterDrawServices().PrepareFocusGlow(mainScene && g_iCharacterKeyMarkCount > 0);
  const int savedCategory = FxDrawCategory;
  FxDrawCategory = 1;
  CharacterDrawList.clear();
  BuildDrawList(mainScene);

  const int crowdPlayers = clientconfig::ReadConfigIntCached("FPS", "CrowdPlayers", 12);
  int players = 0;
  for (const CHARACTER* c : CharacterDrawList) players += c->Object.Kind == 1 ? 1 : 0;
  CrowdPass pass;
  pass.mainScene = mainScene;
  // The hero counts toward the threshold too: with the default of 12, the hero and 11 other
  // visible players switch crowd mode on. A threshold below 1 disables it.
  pass.crowdMode = mainScene && crowdPlayers >= 1 && players >= crowdPlayers;

  if (mainScene && clientconfig::ReadConfigIntCached("HUD", "HelperRing", 1) != 0) RenderHelperRings();

  FrameBatch frameBatch;
  if (mainScene && client::graphics::IsModelBatchFrameEnabled()) frameBatch.Open();
  // All poses are worked out before the first draw and kept until the queued cloth has been
  // flushed; only then are they forgotten.
  PoseCharacters(CharacterDrawList, GetCharacterLanePool());
  for (CHARACTER* c : CharacterDrawList) DrawOne(*c, pass, frameBatch);
  StopClothJobs();
  ForgetCharacterPoses(CharacterDrawList);
  frameBatch.Close();

  // Runs after the frame batch has closed, so the mask draws do not end up in it.
  if (mainScene) RenderFocusGlow();
  // The hints belong to this pass only; clearing them keeps later users of the records from seeing
  // a reduced character.
  for (CHARACTER* c : CharacterDrawList)
    c->CrowdFarPlayer = c->CrowdHideSet = c->CrowdHideWeapon = c->CrowdHideWing = c->CrowdHideGlow = false;
  ResetDrawHints();
  if (mainScene && (GetMapManager().IsSiegeWorld() || CurrentWorld() == 31))
    SiegeDrawHooks().RefreshSiegeTerrainMarks();
  WriteMetricsWhenDue();
  frameBatch.Close();
  FxDrawCategory = savedCategory;
}

}  // namespace qx::world
