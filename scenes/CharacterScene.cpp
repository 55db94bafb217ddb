/*
 * Runs character selection: the move step sets the scene up on its first run, then updates the
 * setting and reads keys and clicks; the render step draws it and tests which figure lies under
 * the pointer. That result goes back through HighlightedCharacterSlot and PickRosterCharacter, so
 * a click acts on the figure drawn in the last frame. SelectedCharacterSlot holds the choice, and
 * EnterSelectedCharacter copies it to the hero record and hands over to the loading scene. The
 * steps reach the world, art and most window work through the service interface, with the client's
 * own implementation as the fallback.
 */
#include "scenes/CharacterScene.h"

#include <cstring>

#include "app/ClientCustomData.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "graphics/GraphicsPresenter.h"
#include "scenes/MainScenePostProcess.h"
#include "graphics/RenderPasses.h"
#include "platform/ClientLogWrite.h"
#include "scenes/LoadingScreen.h"
#include "scenes/CharacterSceneWorld.h"
#include "scenes/SceneCamera.h"
#include "scenes/SceneHtmlUI.h"
#include "scenes/SceneState.h"
#include "scenes/SceneWorldView.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterClassNames.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/UIControl.h"
#include "ui/kit/KeyStates.h"
#include "world/Input.h"
#include "world/RuntimeSystems.h"
#include "world/SceneAssets.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterPass.h"
#include "world/character/CharacterDrawPass.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticlePool.h"
#include "game/SpotMarkers.h"
#include "ui/TextInputBox.h"
#include "ui/kit/UIControl.h"

namespace qx::scenes {

namespace {

constexpr size_t kCharacterSceneLookByte = 270;
constexpr int kCharacterSceneEnterKey = 13;
constexpr int kCharacterSceneEscapeKey = 27;
constexpr int kCharacterSceneSelectSound = 25;
constexpr int kCharacterSceneChatType = 2;
constexpr int kCharacterSceneChatLines = 120;
constexpr int kCharacterSceneClearedEquipment = 8;

// The client's own services: the scene art, the windows and the 3D setting
// (the stage or the look's world, the roster through the scene's character
// drawer, the selection rings).
class ClientCharacterSceneServices final : public ICharacterSceneServices {
 public:
  int CharacterSceneLook() override { return client::GetClientCustomData().FeatureBlock()[kCharacterSceneLookByte]; }
  void ResetInterfaceState() override {
    ui::MouseOverInterface = 0;
    ui::ClearClassicInputHold();
  }
  // World -1 never reaches the terrain loader and leaves worldLoaded_ false, as a failed load
  // does. The current world is set first because LoadTerrainFiles is given no world of its own.
  void LoadSceneWorld(int world) override {
    world::GetMapManager().WorldActive = world;
    worldLoaded_ = world >= 0 && world::GetMapManager().LoadTerrainFiles();
  }
  void CreateStage() override { CreateCharacterStage(); }
  void LoadSceneArt() override { world::LoadCharacterSceneArt(); }
  void SetupPreviewCharacter() override { scenes::SetupPreviewCharacter(); }
  void CreateCharacterWindows() override { CUIMng::GetInstance().CreateCharacterWindows(); }
  // Type -1 marks a record as empty. Without a hero record there is nothing to clear.
  void ClearHeroEquipment() override {
    assets::CharacterAttribute* hero = assets::CharacterAttr;
    if (hero == nullptr) return;
    for (int i = 0; i < kCharacterSceneClearedEquipment; ++i) hero->equipment[i].Type = -1;
  }
  // The window system and the chat log are tested separately, so one still gets its reset when the
  // other does not exist. The log is not cleared: the empty lines are added after its old text.
  void HideGameWindows() override {
    if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance(); system != nullptr) system->HideAll();
    if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow(); chat != nullptr)
      for (int i = 0; i < kCharacterSceneChatLines; ++i) chat->AddText("", "", kCharacterSceneChatType, 0, nullptr);
  }
  void ResetImeAndMarkers() override {
    ui::SaveIMEStatus();
    game::ResetSpotMarkers();
  }
  // A world's light starts each frame from its lit light (the selected
  // character adds its own while the frame is drawn).
  void MoveWorld(int look) override {
    // RenderCharacterSetting adds light around the selected character to the frame light. Without
    // this copy those additions would pile up from frame to frame and leave bright ground behind
    // after the selection moves.
    if (look != kStageLook && worldLoaded_) world::CopyLitLightToFrameLight();
    world::MoveCharacters();
    MoveSceneCompanions();
    world::fx::UpdateParticles();
  }
  void DriftCamera() override { DriftSceneCamera(false); }
  bool KeyPressed(int virtualKey) override {
    return world::CInput::GetInstance().textInputFocus == 0 && ui::IsKeyPress(virtualKey);
  }
  void PlaySound(int sound) override { audio::PlaySoundEffect(sound); }
  void OpenSystemMenu() override {
    if (CWin* menu = GetLoginFlowWindows().Window(LoginFlowWindow::kSysMenu); menu != nullptr)
      CUIMng::GetInstance().ShowWin(menu);
  }
  // Only look 4's world has the front spot the placement moves to; the
  // other looks keep the places the character list gave.
  void PlaceRosterCharacters(int slot) override {
    if (CharacterSceneLook() == 4) PlaceRosterOnFrontSpot(slot);
  }
  std::string ClassName(int classCode) override { return ClassNameOf(classCode); }
  // The values are narrowed to the record's field sizes: level to 16 bits, class and skin to 8, so
  // a level of 65536 would be stored as 0. The name field is zeroed first and at most its size
  // less one byte is copied, so a long name is cut and the field still ends in a zero.
  void CopyToHero(int level, int classCode, int skin, const std::string& name) override {
    assets::CharacterAttribute* hero = assets::CharacterAttr;
    if (hero == nullptr) return;
    hero->level = static_cast<uint16_t>(level);
    hero->class_code = static_cast<uint8_t>(classCode);
    hero->skin = static_cast<uint8_t>(skin);
    std::memset(hero->name, 0, sizeof(hero->name));
    std::memcpy(hero->name, name.data(), std::min(name.size(), sizeof(hero->name) - 1));
  }
  void ReleaseLoginSceneAssets() override { world::ReleaseCharacterSceneArt(); }
  // The clear colour has to be set before the clear that uses it. The perspective opened here
  // stays open until EndFrame.
  void BeginFrame() override {
    static constexpr float kBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    client::graphics::SetGraphicsClearColor(kBlack);
    client::graphics::BeginPerspective3D(0, 0, 640, 480, true);
    client::graphics::ClearGraphics(client::graphics::kClearColor | client::graphics::kClearDepth);
  }
  // The pick is made while the setting is drawn and kept in picked_. With the cursor on a window
  // no figure is tested and the pick is -1.
  void RenderSetting(int look, int selectedSlot) override {
    BeginCharacterScenePostProcess();
    picked_ = RenderCharacterSetting(look, selectedSlot, worldLoaded_, !CUIMng::GetInstance().CursorOnWindow());
    EndCharacterScenePostProcess();
  }
  // No new test is made here: this is the result of the last RenderSetting, or -1 before the first
  // one.
  int PickRosterCharacter() override { return picked_; }
  void RenderStageFrame() override {
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    // One picture of the right half of the frame and its mirror image on the left. mirroredX is
    // 640 - x - w: the first piece covers 320 to 576, so its mirror starts at 640 - 320 - 256 =
    // 64. v is the share of the picture's height that is drawn.
    struct Piece {
      int texture;
      float x, mirroredX, y, w, h, v;
    };
    static constexpr Piece kPieces[] = {
        {31010, 320, 64, 0, 256, 86, 0.671875f},
        {31011, 576, 0, 0, 64, 256, 1.0f},
        {31012, 576, 0, 256, 64, 224, 0.875f},
        {31016, 320, 64, 448, 256, 32, 1.0f},
    };
    for (const Piece& p : kPieces) {
      ui::RenderColoredBitmap(p.texture, p.x, p.y, p.w, p.h, 0.0f, 0.0f, 1.0f, p.v, kWhite);
      // Starting at the right edge of the picture with a width of -1 reads it from right to left,
      // which flips it.
      ui::RenderColoredBitmap(p.texture, p.mirroredX, p.y, p.w, p.h, 1.0f, 0.0f, -1.0f, p.v, kWhite);
    }
  }
  void RenderWindows() override { RenderSceneHtmlUI(); }
  // Closes in reverse order: first the 2D projection the render step opened after the 3D part,
  // then the perspective from BeginFrame.
  void EndFrame() override {
    client::graphics::EndOrtho2D();
    client::graphics::EndPerspective3D();
  }

 private:
  // Set by LoadSceneWorld and false for the stage. It decides whether the frame light is reset and
  // whether ground light, rings and particles are made for the selected character.
  bool worldLoaded_ = false;
  int picked_ = -1;
};

ClientCharacterSceneServices g_clientCharacterSceneServices;
// Unset, the scene runs on the client's own services all the same.
ICharacterSceneServices* g_characterSceneServices = nullptr;

// Tests the range only. A slot in range may still be empty, which EnterSelectedCharacter checks
// for itself.
bool IsCharacterSceneRosterSlot(int slot) { return slot >= 0 && slot < kRosterSlots; }

// How each roster figure stands when the scene opens (pose, facing, head,
// the parts in hand and on the back, the hidden bits), so a return from the
// world can be held against the first visit.
void LogRosterFigures() {
  for (int slot = 0; slot < kRosterSlots; ++slot) {
    const world::CHARACTER* c = GetRosterCharacter(slot);
    if (c == nullptr || !c->IsLive()) continue;
    const world::OBJECT& o = c->Object;
    ClientLogWrite(
        "> Roster figure %d %s: action %d, facing %.1f, head %.1f/%.1f, hands %d/%d, wings %d, helper %d, "
        "safe zone %d, status %d, crowd hides %d%d%d%d, costume %d, transformed %d.\r\n",
        slot, RosterCharacterName(slot).c_str(), o.CurrentAction, o.Angle[2], o.HeadTurn[0], o.HeadTurn[2],
        c->Weapon[0].Type, c->Weapon[1].Type, c->Wing.Type, c->Helper.Type, c->SafeZone, c->StatusFlags,
        c->CrowdHideSet, c->CrowdHideWeapon, c->CrowdHideWing, c->CrowdFarPlayer, c->CostumeKind, c->Transformed);
  }
}

// A press on the 3D view while the HTML panel holds the selection: the panel
// keeps the highlighted slot on the selected one, so the figure is the one
// the last frame drew under the pointer. A press beside every figure keeps
// the selection (the panel always shows one).
void PressRosterFigure(int picked, bool selectionShown) {
  const world::CInput& input = world::CInput::GetInstance();
  if (!IsCharacterSceneRosterSlot(picked) || (input.left.pressed == 0 && input.left.doubleClicked == 0)) return;
  // SelectRosterSlot may leave the selection as it was, so the old slot is kept and a line is
  // logged only for a real change. The log counts from 1: slot 0 appears as 1.
  const int before = SelectedCharacterSlot;
  SelectRosterSlot(picked);
  if (SelectedCharacterSlot != before) ClientLogWrite("> Character slot %d chosen.\r\n", SelectedCharacterSlot + 1);
  // A double click enters only if the selection really ended up on the figure that was hit.
  // Otherwise it would start the game with a different character.
  if (input.left.doubleClicked != 0 && selectionShown && SelectedCharacterSlot == picked) EnterSelectedCharacter();
}

}  // namespace

// The -1 of look 1 tells LoadSceneWorld to load no terrain. Look 0 and numbers without a case of
// their own get world 74.
int CharacterSceneWorldOf(int look) {
  switch (look) {
    case 1:
      return -1;
    case 2:
      return 54;
    case 3:
      return 78;
    case 4:
      return 93;
    default:
      return 74;
  }
}

ICharacterSceneServices& GetCharacterSceneServices() { return g_characterSceneServices != nullptr ? *g_characterSceneServices : g_clientCharacterSceneServices; }
ICharacterSceneServices& GetClientCharacterSceneServices() { return g_clientCharacterSceneServices; }
// Only the pointer is kept, so the object must outlive its use by the scene and stays owned by the
// caller.
void SetCharacterSceneServices(ICharacterSceneServices* services) { g_characterSceneServices = services; }
bool CharacterSceneServicesRegistered() { return g_characterSceneServices != nullptr; }

void PlaceRosterCharacters(int slot) { GetCharacterSceneServices().PlaceRosterCharacters(slot); }

// The setting and art come first, then the preview character and the windows. The selection is
// emptied before the windows are created, so a slot chosen on an earlier visit does not carry
// over.
void InitCharacterScene() {
  StartupTimer timer("CharacterScene");
  ICharacterSceneServices& services = GetCharacterSceneServices();
  services.ResetInterfaceState();
  WorldReady = true;
  const int look = services.CharacterSceneLook();
  ClientLogWrite("[CHARVIDEO] off characterScene=%d\r\n", look);
  if (look == kStageLook) {
    // The stage needs this call too: it resets the current world and the loaded flag, which could
    // still be set from an entry with another look.
    services.LoadSceneWorld(-1);
    services.CreateStage();
    services.LoadSceneArt();
  } else {
    services.LoadSceneWorld(CharacterSceneWorldOf(look));
    services.LoadSceneArt();
  }
  services.SetupPreviewCharacter();
  SelectedCharacterSlot = -1;
  services.CreateCharacterWindows();
  services.ClearHeroEquipment();
  services.HideGameWindows();
  services.ResetImeAndMarkers();
  ClientLogWrite("> Character scene init success.\r\n");
  LogRosterFigures();
}

void CharacterSceneMoveStep() {
  // Codes below 51 do nothing, not even the set-up: 50 returns here, 51 goes on.
  if (LoginWaitCode() < kCharacterListWaitCode) return;
  ICharacterSceneServices& services = GetCharacterSceneServices();
  // The flag limits the set-up to one run and also opens the render step, which draws nothing
  // while it is false. Clearing it makes the next move step set the scene up again.
  if (!CharacterSceneReady) {
    CharacterSceneReady = true;
    InitCharacterScene();
  }
  const int look = services.CharacterSceneLook();
  services.MoveWorld(look);
  services.DriftCamera();

  CUIMng& manager = CUIMng::GetInstance();
  // Enter needs a slot already selected and no dialog open. It is handled before the cursor test
  // below, so it works with the pointer on a window too.
  if (services.KeyPressed(kCharacterSceneEnterKey) && !manager.IsDialogShown() &&
      IsCharacterSceneRosterSlot(SelectedCharacterSlot)) {
    services.PlaySound(kCharacterSceneSelectSound);
    // The figure under the pointer wins over the selected one: with slot 1 selected and slot 3
    // highlighted, Enter starts with slot 3.
    if (HighlightedCharacterSlot >= 0) SelectedCharacterSlot = HighlightedCharacterSlot;
    EnterSelectedCharacter();
    return;
  }
  // EscapeParity stands last, so it is asked only when Escape was pressed with no dialog open.
  // Unlike Enter, this branch does not end the step.
  if (services.KeyPressed(kCharacterSceneEscapeKey) && !manager.IsDialogShown() && manager.EscapeParity()) {
    services.PlaySound(kCharacterSceneSelectSound);
    services.OpenSystemMenu();
  }
  // A click on a window belongs to that window and must not also change the selection behind it.
  if (manager.CursorOnWindow()) return;
  world::CInput& input = world::CInput::GetInstance();
  CWin* selection = GetLoginFlowWindows().Window(LoginFlowWindow::kCharSelMain);
  if (IsCharSelectHtmlEnabled()) {
    PressRosterFigure(services.PickRosterCharacter(), selection != nullptr && selection->IsShown());
    return;
  }
  // The double click is tested first because it selects and enters at once. A plain press only
  // selects, and beside the figures it empties the selection with -1, unlike a press with the HTML
  // panel.
  if (input.left.doubleClicked != 0 && selection != nullptr && selection->IsShown() &&
      IsCharacterSceneRosterSlot(HighlightedCharacterSlot)) {
    SelectedCharacterSlot = HighlightedCharacterSlot;
    EnterSelectedCharacter();
  } else if (input.left.pressed != 0) {
    SelectedCharacterSlot = IsCharacterSceneRosterSlot(HighlightedCharacterSlot) ? HighlightedCharacterSlot : -1;
    // The buttons depend on the selection, so they are refreshed after it has been written.
    GetLoginFlowWindows().RefreshSelectionButtons();
  }
}

bool CharacterSceneRenderStep() {
  if (!CharacterSceneReady || LoginWaitCode() < kCharacterListWaitCode) return false;
  ICharacterSceneServices& services = GetCharacterSceneServices();
  const int look = services.CharacterSceneLook();
  services.BeginFrame();
  services.RenderSetting(look, SelectedCharacterSlot);
  // This must follow RenderSetting, which makes the pick. While the cursor is on a window the
  // highlight keeps its last value instead of dropping to -1.
  if (!CUIMng::GetInstance().CursorOnWindow()) HighlightedCharacterSlot = services.PickRosterCharacter();
  client::graphics::BeginOrtho2D();
  if (look == kStageLook) services.RenderStageFrame();
  services.RenderWindows();
  services.EndFrame();
  return true;
}

// An empty slot or a figure that is not live is ignored, so callers need not check for one.
void EnterSelectedCharacter() {
  world::CHARACTER* c = GetRosterCharacter(SelectedCharacterSlot);
  if (c == nullptr || !c->IsLive()) return;
  const RosterExtras& extras = GetRosterExtras(SelectedCharacterSlot);
  // A blocked character ends here with a message; the hero record, the art and the current scene
  // are left untouched.
  if ((extras.controlByte & kControlBlocked) != 0) {
    CUIMng::GetInstance().PopUpMsgWin(kPopupCharacterBlocked);
    return;
  }
  ICharacterSceneServices& services = GetCharacterSceneServices();
  // The hero record is filled before the release, while the roster's data is still there to copy.
  // The scene number changes last, when the hand-over is complete.
  services.CopyToHero(extras.level, c->Class, c->Skin, RosterCharacterName(SelectedCharacterSlot));
  services.ReleaseLoginSceneAssets();
  LoadingImagesLoaded = false;
  CurrentSceneId = kSceneLoading;
}

}  // namespace qx::scenes
