// The main game scene's steps: its once-per-entry set-up, the move step that
// advances the world and the interface one frame in a fixed order of phases,
// and the render step that draws the world and the interface in a fixed
// order of passes. What each phase and pass does belongs to the world,
// character, effect and window services behind IMainSceneServices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/FramePassTimes.h"

namespace qx::scenes {

// The move step's phases, in their order.
enum class MainMovePhase : int {
  kUploadModels,      // queued model buffers, camera shake, terrain update, auto-hunt
  kInterface,         // CNewUISystem::Update and the return of the keyboard focus
  kObjects,           // "u_objects"
  kDroppedItems,      // "u_items"
  kLeaves,            // weather, in the worlds that have it
  kWorldExtras,       // goboid moves, followers, overhead chat, shop titles
  kHero,              // "u_hero"
  kCamera,            // "u_camera"
  kCharacters,        // "u_chars"
  kPets,              // "u_pets", then the goboids
  kPoints,            // "u_points"
  kEffects,           // "u_effects"
  kJoints,            // "u_joints"
  kParticles,         // "u_particles"
  kPointers,          // "u_pointers"; the light bursts follow
  kDirection,         // cinematic directions
};

// The render step's passes, in their order.
enum class MainRenderPass : int {
  kCameraUpdate,
  kSceneSetup,        // camera state, post-process begin, frustum, fog, mouse ray
  kFlushModelDraws,   // frame stage 20 only
  kTerrain,
  kObjects,
  kEffectShadows,     // "fx_shadow_boids"
  kZoneOverlay,       // the world-190 walls and markers
  kCharacters,
  kTerrainAfter,
  kDroppedItems,
  kPetsAndMisc,       // "fx_pets_misc"
  kObjectsAfter,
  kAtmosphere,        // water, atmosphere, BeginEffects (post-processing ran)
  kEffectsAll,        // joints, effects, blurs, sprites, particles, points, after
  kSecondLayer,       // the second-layer map module
  kSelection,         // mouse selection, EndScene
  kBegin2D,
  kDescriptions,      // object descriptions and names
  kInterface2D,       // overlays, windows, HTML, cursor item, scene HTML, cursor
  kEnd2D,             // EndOrtho2D
  kEnd3D,             // EndPerspective3D
};

const char* MainMovePhaseName(MainMovePhase phase);
const char* MainRenderPassName(MainRenderPass pass);

// The pass group whose time a phase or pass counts to in the world frame's
// pass times (the move phases of characters and objects count with their
// drawing).
client::FramePass MainPassGroup(MainMovePhase phase);
client::FramePass MainPassGroup(MainRenderPass pass);

// What the main scene reads and runs. The null services have no world, so the
// render step draws nothing.
class IMainSceneServices {
 public:
  virtual ~IMainSceneServices() = default;
  // ---- Set-up ----
  // The selected character's slot and name; false when the slot is empty.
  virtual bool SelectedCharacter(int& slot, std::string& name) = 0;
  // Sends the join-map request; false when it could not be sent.
  virtual bool SendRequestJoinMap(const std::string& name) = 0;
  // The rest of the set-up: the window manager's release, camera yaw, chat,
  // notices, caches, camera controller, blurs, focus.
  virtual void ResetForMainScene() = 0;
  // Closes the game link and returns to the login scene as a change-server logout does.
  virtual void ReturnToLoginScene() = 0;
  // ---- Per frame ----
  virtual int CurrentWorld() = 0;
  virtual bool IsRazozOrRuzoruWorld() = 0;
  virtual int ArrivalCountdown() = 0;
  virtual bool CameraDetached() = 0;
  // The frame-profiler stage value (0 for the full frame).
  virtual int FrameStage() = 0;
  virtual bool MainWindowVisible() = 0;
  // Whether a world has its weather leaves this frame.
  virtual bool WorldHasLeaves() = 0;
  virtual void RunMovePhase(MainMovePhase phase) = 0;
  // False when the pass could not run (only the post-processing begin reports).
  virtual bool RunRenderPass(MainRenderPass pass) = 0;
  virtual void SetClearColor(const float rgb[3]) = 0;
  virtual uint32_t TickCount() = 0;
};
// The character the character scene copied into the hero's record before
// its roster was released: its slot and name; false when none was chosen.
bool ChosenCharacter(int& slot, std::string& name);

void SetMainSceneServices(IMainSceneServices* services);
// True while a service other than the null one is registered.
bool MainSceneServicesRegistered();
IMainSceneServices& GetMainSceneServices();

// Milliseconds the client waits for the join-map answer.
inline constexpr uint32_t kJoinMapAnswerWaitMs = 30000;

void InitMainScene();
// The MAIN_SCENE move and render entries.
void MainSceneMoveStep();
// Advanced by every main-scene move step, once per frame; wraps at 32 bits.
uint32_t MainSceneFrameCounter();
bool MainSceneRenderStep();
// The clear colour of a world (Razoz Udezov and Ruzoru worlds share one).
void MainSceneClearColor(int world, bool razozOrRuzoru, float rgb[3]);

// ---- The world-190 zone overlay ----

struct ZoneOverlayState {
  uint32_t updatedMs = 0;  // 0: never
  uint8_t phase = 0;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;  // cells
  std::vector<std::pair<int, int>> markers;       // up to 64 cells
};
// A wall piece: one cell of a rectangle side, from (x0, y0) to (x1, y1) in world units.
struct ZoneWallPiece {
  float x0, y0, x1, y1;
};
// Whether the overlay shows for the state, world and hero.
bool ZoneOverlayVisible(const ZoneOverlayState& state, uint32_t now, int world, bool heroExists);
// The wall pieces near the hero cell (sides within 18 cells, pieces within 18).
std::vector<ZoneWallPiece> ZoneWallPieces(const ZoneOverlayState& state, float heroX, float heroY);
// The markers within 18 cells of the hero in both axes.
std::vector<std::pair<int, int>> ZoneMarkersNear(const ZoneOverlayState& state, float heroX, float heroY);
// The sides (0 left, 1 right, 2 bottom, 3 top) that get a sparkle this
// second: within 12 cells, at most once per second (lastMs is updated).
std::vector<int> ZoneSparkleSides(const ZoneOverlayState& state, float heroX, float heroY, uint32_t now,
                                  uint32_t& lastMs);

// Forgets the set-up and the join-map wait (tests; a logout).
void ResetMainScene();

}  // namespace qx::scenes
