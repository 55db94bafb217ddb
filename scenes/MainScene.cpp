/*
 * Runs one frame of the main scene in two halves that share the services pointer and the scene's
 * ready flags. The move step sets the scene up on entry, waits for the world to be ready or goes
 * back to the login scene, then sends its phases to the registered services. The render step does
 * nothing until the world is ready and the arrival countdown is down to 30, then sends its passes
 * the same way. Each phase and pass is timed under a group chosen here. The zone functions at the
 * end are plain geometry on the state passed in and use none of that shared state.
 */
#include "scenes/MainScene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/FrameProfiler.h"
#include "app/ProfilerSections.h"
#include "assets/HeroRecordValues.h"
#include "graphics/GraphicsPresenter.h"
#include "net/requests/CharacterRequests.h"
#include "platform/ClientLog.h"
#include "scenes/EffectLightBursts.h"
#include "scenes/MainSceneWorldPasses.h"
#include "scenes/SceneState.h"
#include "scenes/character/CharacterRoster.h"

namespace qx::scenes {

namespace {

// Stands in until real services are registered, so callers need no null checks. Choosing the
// character, joining the map, the countdown and the world passes do real work here; the rest are
// fixed answers. Its tick count stays 0, so the join-map wait measures 0 ms and does not run out
// under it.
class NullMainSceneServices final : public IMainSceneServices {
 public:
  // The character scene copied the chosen character into the hero's record
  // before the roster was released.
  bool SelectedCharacter(int& slot, std::string& name) override { return ChosenCharacter(slot, name); }
  bool SendRequestJoinMap(const std::string& name) override {
    // The send's outcome is not looked at, so under these services the wait for an answer starts
    // whenever a character was chosen.
    network::SendRequestJoinMap(name);
    return true;
  }
  void ResetForMainScene() override {}
  void ReturnToLoginScene() override {}
  int CurrentWorld() override { return -1; }
  bool IsRazozOrRuzoruWorld() override { return false; }
  // The qualifier is needed: inside the class the bare name means this method, not the namespace's
  // variable.
  int ArrivalCountdown() override { return scenes::ArrivalCountdown; }
  bool CameraDetached() override { return false; }
  int FrameStage() override { return 0; }
  bool MainWindowVisible() override { return true; }
  bool WorldHasLeaves() override { return false; }
  void RunMovePhase(MainMovePhase) override {}
  // The world objects are drawn from the blocks whatever else is wired.
  bool RunRenderPass(MainRenderPass pass) override { return RunMainSceneWorldPass(pass); }
  void SetClearColor(const float*) override {}
  uint32_t TickCount() override { return 0; }
};

NullMainSceneServices g_nullMainServices;
// Never null: it starts at the null services, and SetMainSceneServices puts them back when given a
// null pointer.
IMainSceneServices* g_mainServices = &g_nullMainServices;

bool g_joinMapSent = false;
// Only meaningful while g_joinMapSent is true.
uint32_t g_joinMapSentMs = 0;
uint32_t g_mainSceneFrames = 0;

constexpr int kZoneWorld = 190;
constexpr uint8_t kZoneShownPhase = 3;
constexpr uint32_t kZoneFreshMs = 8000;
constexpr float kZoneNearCells = 18.0f;
constexpr float kZoneSparkleCells = 12.0f;

// Indexed by the enum's value, so a phase added or moved in MainMovePhase needs the same change
// here; the same holds for the pass names below and MainRenderPass.
const char* const kMovePhaseNames[] = {
    "upload_models", "interface", "u_objects", "u_items",  "leaves",       "world_extras",
    "u_hero",        "u_camera",  "u_chars",   "u_pets",   "u_points",     "u_effects",
    "u_joints",      "u_particles", "u_pointers", "direction",
};
const char* const kRenderPassNames[] = {
    "camera",  "setup",         "flush_models", "terrain",   "objects",     "fx_shadow_boids", "zone_overlay",
    "chars",   "terrain_after", "items",        "fx_pets_misc", "objects_after", "atmosphere",  "effects",
    "second_layer", "select",   "begin_2d",     "ui_desc",   "ui_iface",    "end_2d",          "end_3d",
};

// Gives up the wait for the world: the server never answered, or the
// request never left.
void LeaveForLoginScene(const char* why) {
  ::ClientLogWrite("> Join map: %s; back to the login scene.\r\n", why);
  g_mainServices->ReturnToLoginScene();
  // With this cleared, the next entry into the main scene runs InitMainScene again and sends a new
  // request.
  MainSceneReady = false;
  WorldReady = false;
  g_joinMapSent = false;
  // Set last, so the login scene comes next whatever the service call left here.
  CurrentSceneId = kSceneLogin;
}

// Each phase and pass runs inside its group's profiler section.
void RunMain(MainMovePhase phase) {
  const client::ProfileScope section(client::FramePassSection(MainPassGroup(phase)));
  g_mainServices->RunMovePhase(phase);
}
bool Pass(MainRenderPass pass) {
  // Finishing the passes: what was sent before the pass is drawn outside its
  // section, what the pass sent inside it.
  const bool finish = client::GetFrameProfilerConfig().finishPasses;
  if (finish) client::graphics::FinishGraphics();
  const client::ProfileScope section(client::FramePassSection(MainPassGroup(pass)));
  // The result is kept in a local so that the second finish falls between the pass and the return.
  const bool drawn = g_mainServices->RunRenderPass(pass);
  if (finish) client::graphics::FinishGraphics();
  return drawn;
}

// One side of the zone rectangle: fixed coordinate, extent and axis.
struct ZoneSide {
  bool vertical;  // a side at fixed x running along y
  float at;
  float from;
  float to;
};
// The order is the side numbering that ZoneSparkleSides returns: 0 and 1 are the vertical sides at
// minX and maxX, 2 and 3 the horizontal ones at minY and maxY.
void ZoneSides(const ZoneOverlayState& s, ZoneSide out[4]) {
  out[0] = {true, s.minX, s.minY, s.maxY};
  out[1] = {true, s.maxX, s.minY, s.maxY};
  out[2] = {false, s.minY, s.minX, s.maxX};
  out[3] = {false, s.maxY, s.minX, s.maxX};
}

}  // namespace

const char* MainMovePhaseName(MainMovePhase phase) { return kMovePhaseNames[static_cast<int>(phase)]; }
const char* MainRenderPassName(MainRenderPass pass) { return kRenderPassNames[static_cast<int>(pass)]; }

client::FramePass MainPassGroup(MainMovePhase phase) {
  switch (phase) {
    case MainMovePhase::kObjects: return client::kPassObjects;
    case MainMovePhase::kHero:
    case MainMovePhase::kCharacters: return client::kPassCharacters;
    case MainMovePhase::kInterface: return client::kPassInterface;
    default: return client::kPassOther;
  }
}

client::FramePass MainPassGroup(MainRenderPass pass) {
  switch (pass) {
    case MainRenderPass::kTerrain:
    case MainRenderPass::kTerrainAfter: return client::kPassGround;
    case MainRenderPass::kObjects:
    case MainRenderPass::kObjectsAfter: return client::kPassObjects;
    case MainRenderPass::kCharacters: return client::kPassCharacters;
    case MainRenderPass::kBegin2D:
    case MainRenderPass::kDescriptions:
    case MainRenderPass::kInterface2D:
    case MainRenderPass::kEnd2D: return client::kPassInterface;
    default: return client::kPassOther;
  }
}

bool ChosenCharacter(int& slot, std::string& name) {
  // On this exit slot and name keep what the caller had in them; with an empty name further down
  // both have been written although the result is false.
  if (SelectedCharacterSlot < 0 || !assets::HasHeroRecord()) return false;
  slot = SelectedCharacterSlot;
  name = assets::HeroName();
  return !name.empty();
}

// The pointer is stored, not owned, so the services must outlive their registration.
void SetMainSceneServices(IMainSceneServices* services) {
  g_mainServices = services != nullptr ? services : &g_nullMainServices;
}
bool MainSceneServicesRegistered() { return g_mainServices != &g_nullMainServices; }
IMainSceneServices& GetMainSceneServices() { return *g_mainServices; }

void ResetMainScene() {
  g_joinMapSent = false;
  g_joinMapSentMs = 0;
}

void InitMainScene() {
  // The pass times of the world entered now start a new interval.
  client::GetWorldFramePassTimes().Reset();
  IMainSceneServices& services = *g_mainServices;
  MainSceneReady = true;
  int slot = 0;
  std::string name;
  // Cleared first, so that with no chosen character it stays false and the move step that called
  // this leaves for the login scene at once, unless the world is already ready.
  g_joinMapSent = false;
  if (services.SelectedCharacter(slot, name)) {
    ::ClientLogWrite("> Character selected <%d> \"%s\"\r\n", slot + 1, name.c_str());
    g_joinMapSent = services.SendRequestJoinMap(name);
    g_joinMapSentMs = services.TickCount();
  }
  services.ResetForMainScene();
  ::ClientLogWrite("> Main Scene init success. ");
  ::LogTimestamp(true);
}

uint32_t MainSceneFrameCounter() { return g_mainSceneFrames; }

void MainSceneMoveStep() {
  IMainSceneServices& services = *g_mainServices;
  ++g_mainSceneFrames;
  if (!MainSceneReady) InitMainScene();
  // Tested before the wait below, so an answer seen in the very frame the time runs out still
  // enters the world.
  if (LoginWaitCode() == 61) WorldReady = true;
  if (!WorldReady) {
    // The elapsed time is an unsigned difference, which stays right when the tick count wraps:
    // sent at 4294967000 and read at 704 gives 1000 ms.
    if (!g_joinMapSent) {
      LeaveForLoginScene("the request could not be sent");
    } else if (services.TickCount() - g_joinMapSentMs >= kJoinMapAnswerWaitMs) {
      LeaveForLoginScene("no answer from the server within 30 s");
    }
    return;
  }
  RunMain(MainMovePhase::kUploadModels);
  // Read once, so the interface and the dropped items follow the same answer within a frame.
  const bool detached = services.CameraDetached();
  if (!detached && services.ArrivalCountdown() < 30) RunMain(MainMovePhase::kInterface);
  RunMain(MainMovePhase::kObjects);
  if (!detached) RunMain(MainMovePhase::kDroppedItems);
  if (services.WorldHasLeaves()) RunMain(MainMovePhase::kLeaves);
  RunMain(MainMovePhase::kWorldExtras);
  RunMain(MainMovePhase::kHero);
  RunMain(MainMovePhase::kCamera);
  RunMain(MainMovePhase::kCharacters);
  RunMain(MainMovePhase::kPets);
  RunMain(MainMovePhase::kPoints);
  RunMain(MainMovePhase::kEffects);
  RunMain(MainMovePhase::kJoints);
  RunMain(MainMovePhase::kParticles);
  RunMain(MainMovePhase::kPointers);
  // Called directly rather than through RunMain, so it runs whatever services are registered and
  // its time counts to no phase.
  UpdateEffectLightBursts();
  RunMain(MainMovePhase::kDirection);
}

void MainSceneClearColor(int world, bool razozOrRuzoru, float rgb[3]) {
  const auto set = [rgb](float r, float g, float b) {
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
  };
  // The world numbers are tested before the flag, so the flag only decides for worlds not listed
  // above it.
  if (world == 0) return set(10 / 256.0f, 20 / 256.0f, 14 / 256.0f);
  if (world == 2) return set(0.0f, 0.0f, 10 / 256.0f);
  if (world == 10) return set(3 / 256.0f, 25 / 256.0f, 44 / 256.0f);
  if (world >= 45 && world <= 50) return set(9 / 256.0f, 8 / 256.0f, 33 / 256.0f);
  if (razozOrRuzoru) return set(30 / 256.0f, 40 / 256.0f, 40 / 256.0f);
  set(20 / 256.0f, 20 / 256.0f, 20 / 256.0f);
}

bool MainSceneRenderStep() {
  IMainSceneServices& services = *g_mainServices;
  // A countdown of exactly 30 already draws, while the move step runs the interface phase only
  // below 30.
  if (!WorldReady || services.ArrivalCountdown() > 30) return false;
  client::GetWorldFramePassTimes().MarkWorldFrame();
  float clear[3];
  MainSceneClearColor(services.CurrentWorld(), services.IsRazozOrRuzoruWorld(), clear);
  services.SetClearColor(clear);

  Pass(MainRenderPass::kCameraUpdate);
  // Kept because the atmosphere pass depends on it; the other passes run either way.
  const bool sceneBegun = Pass(MainRenderPass::kSceneSetup);
  const bool detached = services.CameraDetached();
  const bool visible = services.MainWindowVisible();
  // The stages cut the frame short for timing: 30 draws the terrain, 40 adds the objects, 50 the
  // characters, items and later objects. Each closes the 3D pass itself before returning, and none
  // looks at the window's visibility.
  switch (services.FrameStage()) {
    case 10:
      Pass(MainRenderPass::kBegin2D);
      Pass(MainRenderPass::kInterface2D);
      Pass(MainRenderPass::kEnd2D);
      Pass(MainRenderPass::kEnd3D);
      return true;
    case 20:
      Pass(MainRenderPass::kFlushModelDraws);
      Pass(MainRenderPass::kEnd3D);
      return true;
    case 30:
      Pass(MainRenderPass::kTerrain);
      Pass(MainRenderPass::kEnd3D);
      return true;
    case 40:
      Pass(MainRenderPass::kTerrain);
      Pass(MainRenderPass::kObjects);
      Pass(MainRenderPass::kEnd3D);
      return true;
    case 50:
      Pass(MainRenderPass::kTerrain);
      Pass(MainRenderPass::kObjects);
      Pass(MainRenderPass::kCharacters);
      if (!detached) Pass(MainRenderPass::kDroppedItems);
      Pass(MainRenderPass::kObjectsAfter);
      Pass(MainRenderPass::kEnd3D);
      return true;
    default:
      break;
  }
  if (visible) {
    Pass(MainRenderPass::kTerrain);
    Pass(MainRenderPass::kObjects);
    Pass(MainRenderPass::kEffectShadows);
    Pass(MainRenderPass::kZoneOverlay);
    Pass(MainRenderPass::kCharacters);
    Pass(MainRenderPass::kTerrainAfter);
    if (!detached) Pass(MainRenderPass::kDroppedItems);
    Pass(MainRenderPass::kPetsAndMisc);
    Pass(MainRenderPass::kObjectsAfter);
    if (sceneBegun) Pass(MainRenderPass::kAtmosphere);
    Pass(MainRenderPass::kEffectsAll);
    Pass(MainRenderPass::kSecondLayer);
  }
  // Outside the visibility test because this pass also ends the scene that the set-up pass began.
  Pass(MainRenderPass::kSelection);
  Pass(MainRenderPass::kBegin2D);
  Pass(MainRenderPass::kDescriptions);
  if (visible) Pass(MainRenderPass::kInterface2D);
  // The passes are closed whether or not the window showed the interface.
  Pass(MainRenderPass::kEnd2D);
  Pass(MainRenderPass::kEnd3D);
  return true;
}

// ---- The world-190 zone overlay ----

bool ZoneOverlayVisible(const ZoneOverlayState& state, uint32_t now, int world, bool heroExists) {
  // The age must be below the limit: 7999 ms after an update the overlay still shows, at 8000 ms
  // it does not.
  return state.updatedMs != 0 && now - state.updatedMs < kZoneFreshMs && state.phase == kZoneShownPhase &&
         world == kZoneWorld && heroExists;
}

std::vector<ZoneWallPiece> ZoneWallPieces(const ZoneOverlayState& state, float heroX, float heroY) {
  const float hx = heroX / 100.0f;
  const float hy = heroY / 100.0f;
  std::vector<ZoneWallPiece> pieces;
  ZoneSide sides[4];
  ZoneSides(state, sides);
  for (const ZoneSide& side : sides) {
    const float across = side.vertical ? hx : hy;
    const float along = side.vertical ? hy : hx;
    if (std::fabs(across - side.at) > kZoneNearCells) continue;
    // The stretch is cut both to the hero's reach and to the side's ends. With the hero at cell
    // (50, 50) and a left side at x 40 from y 45.5 to 60, it runs from 45.5 to 60 and gives 15
    // pieces, the last half a cell long.
    const float from = std::max(along - kZoneNearCells, side.from);
    const float to = std::min(along + kZoneNearCells, side.to);
    // When the hero is too far past an end of the side, from is not below to and the side gives no
    // piece.
    for (float c = from; c < to; c += 1.0f) {
      const float end = std::min(c + 1.0f, to);
      if (side.vertical)
        pieces.push_back({side.at * 100.0f, c * 100.0f, side.at * 100.0f, end * 100.0f});
      else
        pieces.push_back({c * 100.0f, side.at * 100.0f, end * 100.0f, side.at * 100.0f});
    }
  }
  return pieces;
}

std::vector<std::pair<int, int>> ZoneMarkersNear(const ZoneOverlayState& state, float heroX, float heroY) {
  std::vector<std::pair<int, int>> near;
  const float hx = heroX / 100.0f;
  const float hy = heroY / 100.0f;
  // The limit counts list positions before distance is tested, so a marker after the first 64 is
  // left out however near it is.
  const size_t count = std::min<size_t>(state.markers.size(), 64);
  for (size_t i = 0; i < count; ++i) {
    const auto& [x, y] = state.markers[i];
    if (std::fabs(static_cast<float>(x) - hx) <= kZoneNearCells && std::fabs(static_cast<float>(y) - hy) <= kZoneNearCells)
      near.push_back(state.markers[i]);
  }
  return near;
}

std::vector<int> ZoneSparkleSides(const ZoneOverlayState& state, float heroX, float heroY, uint32_t now,
                                  uint32_t& lastMs) {
  std::vector<int> sides;
  if (lastMs != 0 && now - lastMs < 1000) return sides;
  // Stamped even when no side turns out to be near, so a hero who then walks up to one may wait
  // out the rest of the second.
  lastMs = now;
  const float hx = heroX / 100.0f;
  const float hy = heroY / 100.0f;
  ZoneSide all[4];
  ZoneSides(state, all);
  for (int i = 0; i < 4; ++i) {
    const float across = all[i].vertical ? hx : hy;
    // Only the distance across the side counts; the hero's place along it is not tested, unlike in
    // ZoneWallPieces.
    if (std::fabs(across - all[i].at) <= kZoneSparkleCells) sides.push_back(i);
  }
  return sides;
}

}  // namespace qx::scenes
