#include "scenes/MainSceneWorld.h"

#include "app/ClientWindowContext.h"
#include "app/ClientClock.h"
#include "game/emblem/GuildEmblemCache.h"
#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "app/InputState.h"
#include "game/AIController.h"
#include "game/CameraController.h"
#include "game/chat/ChatCommands.h"
#include "game/HealthBarRefresh.h"
#include "game/HeroControl.h"
#include "game/HeroCursor.h"
#include "game/MousePicking.h"
#include "game/MouseRay.h"
#include "game/SiegeStoneGaugeDrawing.h"
#include "game/session/ServerMove.h"
#include "net/GameConnection.h"
#include "answers/LoginAnswers.h"
#include "net/LoginFlowState.h"
#include "platform/ServiceShortcuts.h"
#include "graphics/PostProcessLighting.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/MatrixQuad.h"
#include "graphics/RenderPasses.h"
#include "scenes/MainSceneGameView.h"
#include "scenes/MainScenePostProcess.h"
#include "net/requests/CharacterRequests.h"
#include "platform/ClientLogWrite.h"
#include "scenes/MainCamera.h"
#include "scenes/FrameStatistics.h"
#include "scenes/InterfaceStartLog.h"
#include "scenes/MainSceneWorldPasses.h"
#include "scenes/SceneCameraServices.h"
#include "scenes/SceneHtmlUI.h"
#include "scenes/SceneState.h"
#include "scenes/SceneWorldView.h"
#include "scenes/UIMng.h"
#include "ui/ChatLogWindow.h"
#include "ui/OptionWindow.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/ChatInputBox.h"
#include "ui/NewUISystem.h"
#include "ui/TextFieldFocus.h"
#include "ui/UIMapName.h"
#include "ui/WorldOverlayClearance.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/UIControl.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/HealthBarPass.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/hud/ServerHitGame.h"
#include "ui/overhead/OverheadPass.h"
#include "world/BlurPool.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItemSteps.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/maps/event/RuzoruMap.h"
#include "world/SceneAssets.h"
#include "world/TerrainCamera.h"
#include "world/TerrainClassicRender.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterPass.h"
#include "world/creatures/BoidPool.h"
#include "world/creatures/FollowerManager.h"
#include "world/character/FleeWalk.h"
#include "world/character/HeroLongMoveController.h"
#include "world/maps/CinematicDirection.h"
#include "world/maps/SceneFog.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/ReravorResultBanner.h"
#include "world/maps/event/VashmirMap.h"
#include "world/object/ObjectPasses.h"
#include "world/object/ObjectUpdate.h"
#include "world/effects/EffectDrawing.h"
#include "world/effects/EffectGroundGlows.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/FxProf.h"
#include "world/effects/Weather.h"
#include "world/fx/DamagePoints.h"
#include "world/fx/GroundPointers.h"
#include "world/fx/JointDrawing.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticleDrawing.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"
#include "world/session/GuildCache.h"

namespace qx::scenes {

namespace {

constexpr float kCellSize = 100.0f;

int g_enteredWorld = -1;
float g_worldClearColor[3] = {};

// The ground's view volume from the renderer camera the 3D pass just opened,
// around the hero.
void SetGroundCameraFromRenderer() {
  world::TerrainCameraContext context;
  context.scene = world::TerrainCameraScene::kMain;
  context.world = world::GetMapManager().WorldActive;
  const world::CHARACTER* hero = world::Hero;
  if (hero != nullptr) {
    context.heroPosition[0] = hero->Object.Position[0];
    context.heroPosition[1] = hero->Object.Position[1];
  }
  SetSceneGroundCamera(context, hero != nullptr ? hero->Object.Position : nullptr);
}

// The 640 x 51 strip at the bottom centre of the virtual screen belongs to the interface.
bool MouseInBottomStrip() {
  const float left = (client::GetScreenWidth() - 640.0f) * 0.5f;
  return client::PointerX >= left && client::PointerX < left + 640.0f &&
         client::PointerY >= client::GetScreenHeight() - 51.0f;
}

// The first tile layer under the hero (0 without a hero inside the grid).
int HeroTileLayer() {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr || !world::IsTerrainCellInside(hero->PositionX, hero->PositionY)) return 0;
  return world::Terrain().TerrainLayer1[static_cast<size_t>(world::GetTerrainIndex(hero->PositionX, hero->PositionY))];
}

class ClientMainSceneServices final : public IMainSceneServices {
 public:
  bool SelectedCharacter(int& slot, std::string& name) override { return ChosenCharacter(slot, name); }
  bool SendRequestJoinMap(const std::string& name) override {
    // The chosen character's name goes out again with a server move's authentication.
    game::CSMServer::Instance().SetCharacterName(name);
    network::SendRequestJoinMap(name);
    return true;
  }
  // The login flow's windows go, the guild cache and the guild manager's
  // figures empty, and the chat log starts empty (a hero entered after a
  // switch reads none of the last one's lines; the tabs, filters and the
  // typed history stay); the panels the login and character screens noted
  // keep no world overlay of the first frame from being drawn; the camera
  // looks along the fixed yaw.
  void ResetForMainScene() override {
    CUIMng::GetInstance().ReleaseForMainScene();
    if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->ClearAllMessages();
    ui::ForgetNotedInterfaceAreas();
    world::CGuildCache::Instance().Clear();
    game::ClearGuildEmblemCache();
    ui::guild::ResetGuildManagerState();
    GetSceneCameraServices().Camera().angles[2] = -45.0f;
    world::GetBlurPool().ClearObjectBlurs();
    if (ui::CUIMapName* banner = ui::GetUIMapName()) banner->Reset();
  }
  // The game link closes and the stay on the game server ends: its world,
  // its characters and the login state go.
  void ReturnToLoginScene() override {
    network::DisconnectFromServer();
    ILoginFlowServices& flow = GetLoginFlowServices();
    flow.ReleaseGameWorld(true);
    flow.ReleaseInterfaceWorldTextures();
    flow.ClearSceneSetupFlags(true);
    network::g_iWaitingCode = 0;
    network::g_iLoginState = 0;
    flow.ResetServerMove();
    network::ResetGameServerState();
  }
  int CurrentWorld() override { return world::GetMapManager().WorldActive; }
  bool IsRazozOrRuzoruWorld() override {
    return world::GetMapManager().IsChaosCastleWorld() || world::IsRuzoruWorld();
  }
  int ArrivalCountdown() override { return scenes::ArrivalCountdown; }
  // The mode of the camera record the controller hands the renderer.
  bool CameraDetached() override { return game::GetCameraController().RenderCopy().topView != 0; }
  int FrameStage() override { return client::GetFrameProfilerConfig().frameDiagnosticStage; }
  bool MainWindowVisible() override { return client::platform::IsMainWindowVisible(); }
  bool WorldHasLeaves() override {
    if (g_enteredWorld < 0) return false;
    return world::effects::WorldRunsWeather(CurrentWorld(), HeroTileLayer());
  }

  // The phases of the landed systems; the hero's own move (hero control),
  // pets, followers, effects, joints, particles and pointers join as their
  // subsystems land.
  void RunMovePhase(MainMovePhase phase) override {
    switch (phase) {
      case MainMovePhase::kUploadModels:
        client::graphics::GetRender3DBackendHolder().ProcessUploadQueue();
        world::DampCameraShake();
        // The world's light starts each frame from its lit light, and its water moves.
        // The lights added to the frame's light map from here on are captured for the scene shaders.
        client::graphics::BeginLightCapture(client::graphics::DynamicLightsWanted(g_enteredWorld >= 0));
        if (g_enteredWorld >= 0) {
          world::CopyLitLightToFrameLight();
          world::UpdateTerrainWaves();
        }
        break;
      case MainMovePhase::kHero:
        // The flee walk runs before the hero's own orders; a long move goes on otherwise.
        if (g_enteredWorld >= 0 && world::Hero != nullptr && !world::UpdateFleeWalk(world::Hero))
          world::GetHeroLongMoveController().AdvanceLongMove(world::Hero, &world::Hero->Object);
        // The hero's move counts the arrival down; below 30 the interface takes input.
        if (scenes::ArrivalCountdown > 0) --scenes::ArrivalCountdown;
        if (g_enteredWorld >= 0) {
          // A click a classic control took keeps the mouse on the interface for a moment.
          game::HeroControl().MouseOnInterface = MouseInBottomStrip() || ui::ClassicInputHeld();
          // Alt with a digit fires a chat macro before the hero's orders.
          game::FireHeldChatMacros();
          game::UpdateHeroControl();
        }
        break;
      case MainMovePhase::kCharacters:
        if (g_enteredWorld >= 0) world::MoveCharacters();
        break;
      case MainMovePhase::kInterface:
        // The auto-hunt helper decides before the windows and the hero control.
        if (g_enteredWorld >= 0 && game::CAIController::GetInstance().IsRunning()) game::CAIController::GetInstance().Update();
        if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) {
          windows->Update();
          // A press on the world takes the keyboard from the text fields.
          if (ui::IsKeyPress(ui::kKeyLeftButton) && !windows->IsMouseUsedByWindow() && ui::MouseOverInterface == 0 &&
              !windows->IsVisible(ui::kChatInputWindowId))
            ui::ReturnKeyboardToGame();
        }
        if (g_enteredWorld >= 0) game::UpdateEventResultMarkers();
        break;
      case MainMovePhase::kObjects:
        if (g_enteredWorld >= 0) world::MoveObjects();
        break;
      case MainMovePhase::kDroppedItems:
        if (world::DrawAllObjects == 0) world::MoveDroppedItems(static_cast<float>(client::GetFrameTiming().tickFactor));
        // The texts over the characters age after the hero and item moves.
        if (g_enteredWorld >= 0) ui::overhead::UpdateOverheadTexts();
        break;
      case MainMovePhase::kLeaves:
        world::effects::UpdateLeaves();
        break;
      case MainMovePhase::kCamera:
        MoveMainCamera();
        break;
      case MainMovePhase::kPoints:
        world::fx::UpdatePoints();
        break;
      case MainMovePhase::kEffects:
        if (g_enteredWorld >= 0) world::effects::UpdateEffects();
        break;
      case MainMovePhase::kJoints:
        world::fx::UpdateJoints();
        break;
      case MainMovePhase::kParticles:
        world::fx::UpdateParticles();
        break;
      case MainMovePhase::kPointers:
        world::fx::UpdatePointers();
        break;
      case MainMovePhase::kDirection:
        // The event scripts of the cinematic direction.
        if (g_enteredWorld >= 0) world::GetDirection().Update();
        break;
      case MainMovePhase::kPets:
        if (g_enteredWorld >= 0 && world::GetPetProcess() != nullptr) world::GetPetProcess()->UpdatePets();
        if (g_enteredWorld >= 0) {
          world::GetGoboidManager()->MoveFollowers();
          world::MoveBoids();
          world::MoveCritters();
        }
        break;
      default:
        break;
    }
  }

  bool RunRenderPass(MainRenderPass pass) override {
    namespace gfx = client::graphics;
    switch (pass) {
      case MainRenderPass::kSceneSetup: {
        // The game view: the whole window, or the play area the HUD leaves the world.
        const GameViewRect view = MainGameView(CameraDetached());
        gfx::BeginPerspective3D(0, 0, view.width, view.height, true);
        SetGroundCameraFromRenderer();
        game::CaptureMouseRay();
        if (g_enteredWorld >= 0 && world::Hero != nullptr)
          world::BeginSiegeSceneFog(CurrentWorld(), world::Hero->Object.Position[0], world::Hero->Object.Position[1]);
        const bool scene = BeginMainScenePostProcess(FrameStage());
        BeginMainSceneMaterials(g_enteredWorld >= 0 ? CurrentWorld() : -1, g_enteredWorld >= 0,
                                world::Hero != nullptr && world::Hero->Object.Live != 0, &world::GetTerrainHeight,
                                world::Hero != nullptr ? world::Hero->Object.Position[0] : 0.0f,
                                world::Hero != nullptr ? world::Hero->Object.Position[1] : 0.0f);
        return scene;
      }
      case MainRenderPass::kTerrain:
        // The wave surface is the ground of the Ruzoru worlds; it is drawn after the effects.
        if (g_enteredWorld >= 0 && !world::RuzoruMap::HasWaveSurface()) world::RenderTerrain(false);
        return true;
      case MainRenderPass::kEffectShadows:
        if (g_enteredWorld >= 0) world::effects::DrawEffectGroundLights();
        if (g_enteredWorld >= 0) world::RenderBoids(0);
        return true;
      case MainRenderPass::kCharacters: {
        // Effects made while the characters are drawn count as theirs in the effect profiler.
        world::effects::SetFxRenderContext(1);
        const bool drawn = g_enteredWorld < 0 || RunMainSceneWorldPass(pass);
        world::effects::SetFxRenderContext(0);
        return drawn;
      }
      case MainRenderPass::kObjects:
      case MainRenderPass::kDroppedItems:
      case MainRenderPass::kObjectsAfter:
        return g_enteredWorld < 0 || RunMainSceneWorldPass(pass);
      case MainRenderPass::kEffectsAll:
        // The effects are built in camera space and drawn with an identity
        // model-view; the floating numbers keep below 350 in the Ruzoru worlds.
        // Each bucket is timed on its own, so the frame report shows which
        // kind of effect costs the frame.
        if (g_enteredWorld >= 0) {
          StageTimer buckets;
          world::effects::SetFxRenderContext(2);
          world::fx::DrawJoints(world::IsRuzoruWorld() ? 1 : 0);
          buckets.Mark("fx_joints");
          world::effects::DrawEffects(false);
          buckets.Mark("fx_effects");
          world::GetBlurPool().DrawBlurs();
          buckets.Mark("fx_blurs");
          world::fx::MarkSpritesVisible();
          gfx::PushIdentityModelview();
          buckets.Mark("fx_misc");
          if (world::effects::WorldDrawsWeatherOverEffects(CurrentWorld(), HeroTileLayer()))
            world::effects::DrawLeaves();
          buckets.Mark("fx_leaves");
          world::fx::DrawSprites(0);
          buckets.Mark("fx_sprites");
          world::fx::DrawParticles(0);
          buckets.Mark("fx_particles");
          world::fx::DrawPoints(world::IsRuzoruWorld() ? 1 : 0);
          buckets.Mark("fx_points");
          gfx::PopModelview();
          world::effects::DrawEffectsAfter(false);
          world::effects::SetFxRenderContext(0);
          buckets.Mark("fx_after");
          world::RuzoruMap::RenderWaveSurface();
          EndMainSceneEffects();
          buckets.Mark("fx_env325");
          FxTypes();
        } else {
          EndMainSceneEffects();
        }
        return true;
      case MainRenderPass::kAtmosphere:
        RunMainSceneAtmosphere();
        return true;
      case MainRenderPass::kSelection:
        // The world is drawn: the court's fog ends with it.
        if (g_enteredWorld >= 0 && world::Hero != nullptr)
          world::EndSiegeSceneFog(CurrentWorld(), world::Hero->Object.Position[0], world::Hero->Object.Position[1]);
        if (g_enteredWorld >= 0) game::UpdateMousePicking();
        // The world is finished: the post-processed picture goes to the window before the interface.
        EndMainSceneMaterials();
        EndMainScenePostProcess();
        return true;
      case MainRenderPass::kBegin2D:
        gfx::BeginOrtho2D();
        return true;
      case MainRenderPass::kInterface2D:
        // The world's own screen layers (the desert haze, its module, then its maps) lie under the overlays.
        if (g_enteredWorld >= 0) world::CGMVashmir1::RenderFogLayer();
        if (g_enteredWorld >= 0) world::ChainRenderFrontPass();
        if (g_enteredWorld >= 0) LogInterfaceStartState();
        if (g_enteredWorld >= 0) world::RuzoruMap::DrawFloatingLabels();
        if (g_enteredWorld >= 0) world::Reravor3rdMap::RenderInterface();
        // The world's overlays (life bars, names, the blood screen's tint) lie under the whole interface,
        // and keep clear of what it drew last frame, and of the window beyond a narrowed view.
        NoteAreasOutsideGameView(CameraDetached());
        ui::BeginWorldOverlays();
        if (g_enteredWorld >= 0) game::CaptureHealthBarCamera();
        if (g_enteredWorld >= 0) ui::hud::RenderHealthBars(game::HeroControl().PointedCharacter);
        if (g_enteredWorld >= 0) ui::overhead::RenderOverheadTexts();
        if (g_enteredWorld >= 0) GetSceneOverlayServices().RenderWorldOverlayPanels();
        // The world's name banner and the life stones' build gauges are among them: a window
        // shown over their place hides them.
        if (ui::CUIMapName* banner = ui::GetUIMapName()) banner->Render();
        game::DrawSiegeStoneGauges();
        ui::hud::ServerHitGame::GetInstance().Render();
        // The boss bar and the map's boards are interface: over every overlay of the world.
        if (g_enteredWorld >= 0) ui::overhead::RenderMapPanels();
        ui::hud::CInstantHuntingLog::GetInstance().Render();
        if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) windows->Render();
        // The notice board follows the classic windows (drawing beside one shown over its
        // place) and lies under the HTML panels and what opened last.
        RenderSceneHtmlUI();
        // The in-game HTML panels (which hide a character-select panel still bound from the
        // character scene) and the main HTML context.
        GetSceneOverlayServices().UpdateRmlPanels();
        GetSceneOverlayServices().RenderMainHtmlContext();
        // What opened last (an open box) lies above the window, script window or panel that
        // opened it; the item held on the cursor above that.
        if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) windows->RenderTopLayer();
        // What a panel's document raised lies above the HTML panels.
        ui::RunDrawsOverHtml();
        game::DrawCursor();
        return true;
      case MainRenderPass::kEnd2D:
        gfx::EndOrtho2D();
        return true;
      case MainRenderPass::kPetsAndMisc:
        // The weather records stand in world units, so they are drawn here,
        // under the camera's model-view.
        if (g_enteredWorld >= 0) world::effects::DrawLeaves();
        // No pets are drawn in the arena worlds the map manager names.
        if (g_enteredWorld >= 0 && world::GetPetProcess() != nullptr && !world::GetMapManager().IsChaosCastleWorld())
          world::GetPetProcess()->RenderPets();
        if (g_enteredWorld >= 0) {
          // The ground creatures follow the options window's effect switch.
          ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
          if (windows == nullptr || windows->GetOptionWindow()->IsEffectOn()) world::RenderCritters();
          world::GetGoboidManager()->RenderFollowers();
          world::RenderBoids(1);
        }
        return true;
      case MainRenderPass::kEnd3D:
        gfx::EndPerspective3D();
        return true;
      default:
        return true;
    }
  }
  // Kept for the frame, which clears with it.
  void SetClearColor(const float rgb[3]) override {
    for (int i = 0; i < 3; ++i) g_worldClearColor[i] = rgb[i];
  }
  // The injectable clock's milliseconds, wrapping at 32 bits.
  uint32_t TickCount() override {
    return static_cast<uint32_t>(static_cast<uint64_t>(client::GetClockSource().NowMs()));
  }
};

ClientMainSceneServices g_clientMainSceneServices;

}  // namespace

bool LoadGameWorld(int worldNumber) {
  world::CMapManager& maps = world::GetMapManager();
  if (g_enteredWorld >= 0) maps.ClearWorldResources();
  g_enteredWorld = -1;
  ui::hud::HealthBarOverlay::GetInstance().Clear();
  maps.WorldActive = worldNumber;
  if (!maps.LoadTerrainFiles()) {
    ClientLogWrite("[WORLD] world %d could not be entered\r\n", worldNumber);
    return false;
  }
  g_enteredWorld = worldNumber;
  return true;
}

void LeaveGameWorld() {
  world::ReleaseWorldAssets();
  g_enteredWorld = -1;
}

bool EnterGameWorld(const HeroJoinValues& hero) {
  if (!LoadGameWorld(hero.world)) return false;
  if (world::CHARACTER* self = world::Hero) {
    world::OBJECT& object = self->Object;
    object.Position[0] = (static_cast<float>(hero.gridX) + 0.5f) * kCellSize;
    object.Position[1] = (static_cast<float>(hero.gridY) + 0.5f) * kCellSize;
    object.Position[2] = world::GetTerrainHeight(object.Position[0], object.Position[1]);
    object.Angle[2] = hero.angle;
    self->PositionX = hero.gridX;
    self->PositionY = hero.gridY;
  }
  ClientLogWrite("[WORLD] entered world %d at %d,%d\r\n", hero.world, hero.gridX, hero.gridY);
  return true;
}

int EnteredWorld() { return g_enteredWorld; }

void MainWorldClearColor(float rgb[3]) {
  for (int i = 0; i < 3; ++i) rgb[i] = g_worldClearColor[i];
}

IMainSceneServices& GetClientMainSceneServices() { return g_clientMainSceneServices; }

}  // namespace qx::scenes
