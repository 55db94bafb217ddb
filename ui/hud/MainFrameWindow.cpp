/*
 * Owns the life cycle, per-frame input and top-level drawing of the main frame. Create fixes the
 * look, registers the window with the window and 3D managers, loads the look's pictures and
 * publishes the global pointer; Release undoes this and can run more than once. Each frame Update
 * turns keys and the middle button into actions, UpdateKeyEvent handles Escape and the item keys,
 * and Render refreshes the metrics before it picks the look-6 or the classic drawing. Picture
 * numbers are shared between looks, so drawing depends on look_ matching the set that was loaded.
 */
#include "ui/hud/MainFrameWindow.h"

#include <algorithm>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "assets/BitmapLoading.h"
#include "net/requests/InventoryWindows.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"
#include "platform/VirtualKeys.h"
#include "ui/FriendMenu.h"
#include "ui/GMResetManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/hud/RoomSwitch.h"
#include "ui/NewUIManager.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/MainMenu.h"
#include "ui/party/PartyFollow.h"
#include "ui/hud/SkillList.h"
#include "ui/hud/ServerHitGame.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/CharacterLookup.h"

namespace qx::ui::hud {

namespace {

// Set as the last part of a successful Create and cleared by Release, so callers of GetMainFrame
// must expect null before and after.
CNewUIMainFrameWindow* g_mainFrame = nullptr;

// Each table maps a texture number to this look's file. The numbers are reused: 31291 is
// newui_menu01.jpg here and UI_HUD_Base_1.tga in look 6, so code that draws by number must also
// know the look.
constexpr HudPicture kLook0[] = {
    {31291, "Interface\\newui_menu01.jpg"},          {31292, "Interface\\newui_menu02.jpg"},
    {31293, "Interface\\partCharge1\\newui_menu03.jpg"}, {31294, "Interface\\partCharge1\\newui_menu04.tga"},
    {31295, "Interface\\newui_menu02-03.jpg"},       {31296, "Interface\\newui_menu_blue.jpg"},
    {31297, "Interface\\newui_menu_green.jpg"},      {31298, "Interface\\newui_menu_red.jpg"},
    {31299, "Interface\\newui_menu_ag.jpg"},         {31300, "Interface\\newui_menu_sd.jpg"},
    {31301, "Interface\\newui_exbar.jpg"},           {31302, "Interface\\Exbar_Master.jpg"},
    {31304, "Interface\\partCharge1\\newui_menu_Bt01.jpg"}, {31305, "Interface\\partCharge1\\newui_menu_Bt02.jpg"},
    {31306, "Interface\\partCharge1\\newui_menu_Bt03.jpg"}, {31307, "Interface\\partCharge1\\newui_menu_Bt04.jpg"},
    {31303, "Interface\\partCharge1\\newui_menu_Bt05.jpg"},
};

constexpr HudPicture kLook6[] = {
    {31291, "Interface\\SolsticeHUD\\UI_HUD_Base_1.tga"},
    {31292, "Interface\\SolsticeHUD\\UI_HUD_SD_Empty.tga"},
    {31293, "Interface\\SolsticeHUD\\UI_Buttons.tga"},
    {31294, "Interface\\SolsticeHUD\\UI_SkillsSecondPage.tga"},
    {31295, "Interface\\SolsticeHUD\\Slot_Selected.tga"},
    {31298, "Interface\\SolsticeHUD\\UI_HUD_LIFE.tga"},
    {31297, "Interface\\SolsticeHUD\\UI_HUD_LIFE_POISON.tga"},
    {31296, "Interface\\SolsticeHUD\\UI_HUD_MANA.tga"},
    {31299, "Interface\\SolsticeHUD\\UI_HUD_AG.tga"},
    {31300, "Interface\\SolsticeHUD\\UI_HUD_SD.tga"},
    {31301, "Interface\\SolsticeHUD\\ActionBarsView_I2B0.tga"},
    {31302, "Interface\\SolsticeHUD\\ActionBarsView_I2B6.tga"},
    {35496, "Interface\\SolsticeHUD\\ActionBarsView_I2AC.tga"},
    {35497, "Interface\\SolsticeHUD\\ActionBarsView_I2BB.tga"},
    {35498, "Interface\\SolsticeHUD\\ActionBarsView_I2BE.tga"},
    {35499, "Interface\\SolsticeHUD\\ActionBarsView_I2B3.tga"},
    {31304, "Interface\\SolsticeHUD\\UI_MainMenuIcons.tga"},
    {31305, "Interface\\SolsticeHUD\\UI_HelperSettingsButton.tga"},
    {31306, "Interface\\SolsticeHUD\\UI_HUD_NOTIFICATIONS.tga"},
    {35519, "Interface\\SolsticeHUD\\NotificationsAnimation.tga"},
    {31309, "Interface\\SolsticeUI\\main_menu.tga"},
    {31307, "Interface\\SolsticeUI\\solstice_msgbox.tga"},
    {31303, "Interface\\SolsticeUI\\solstice_invasion_bar.tga"},
};

// Numbers 31303 to 31307 all load none.tga, so each of them still has a texture of its own in this
// look.
constexpr HudPicture kLook5[] = {
    {31291, "Interface\\HUD\\Look-5\\Main_IE.tga"},    {31292, "Interface\\HUD\\Look-5\\MainBar.tga"},
    {31293, "Interface\\HUD\\Look-5\\MainBack.tga"},   {31295, "Interface\\HUD\\Look-5\\MainDecor.tga"},
    {31296, "Interface\\HUD\\Look-5\\Menu-Blue.tga"},  {31297, "Interface\\HUD\\Look-5\\Menu-Green.tga"},
    {31298, "Interface\\HUD\\Look-5\\Menu-Red.tga"},   {31299, "Interface\\HUD\\Look-5\\Menu-AG.tga"},
    {31300, "Interface\\HUD\\Look-5\\Menu-SD.tga"},    {31304, "Interface\\HUD\\Look-5\\none.tga"},
    {31305, "Interface\\HUD\\Look-5\\none.tga"},       {31306, "Interface\\HUD\\Look-5\\none.tga"},
    {31307, "Interface\\HUD\\Look-5\\none.tga"},       {31303, "Interface\\HUD\\Look-5\\none.tga"},
    {31301, "Interface\\SolsticeHUD\\ActionBarsView_I2B0.tga"}, {31302, "Interface\\Exbar_Master.jpg"},
};

constexpr HudPicture kLook3[] = {
    {31291, "Interface\\HUD\\Look-3\\newui_menu01.tga"},    {31292, "Interface\\HUD\\Look-3\\newui_menu02.tga"},
    {31293, "Interface\\HUD\\Look-3\\newui_menu03.tga"},    {31296, "Interface\\HUD\\Look-3\\newui_menu_blue.tga"},
    {31297, "Interface\\HUD\\Look-3\\newui_menu_green.tga"}, {31298, "Interface\\HUD\\Look-3\\newui_menu_red.tga"},
    {31299, "Interface\\HUD\\Look-3\\newui_menu_ag.jpg"},   {31300, "Interface\\HUD\\Look-3\\newui_menu_sd.jpg"},
    {31304, "Interface\\HUD\\Look-3\\newui_menu_Bt01.tga"}, {31305, "Interface\\HUD\\Look-3\\newui_menu_Bt02.tga"},
    {31306, "Interface\\HUD\\Look-3\\newui_menu_Bt03.tga"}, {31307, "Interface\\HUD\\Look-3\\newui_menu_Bt04.tga"},
    {31303, "Interface\\HUD\\Look-3\\newui_menu_Bt05.tga"}, {31308, "Interface\\HUD\\Look-3\\newui_menu_Bt06.tga"},
    {31301, "Interface\\newui_exbar.jpg"},                  {31302, "Interface\\Exbar_Master.jpg"},
};

constexpr HudPicture kLook4[] = {
    {31291, "Interface\\HUD\\Look-4\\newui_menu01.tga"},    {31292, "Interface\\HUD\\Look-4\\newui_menu02.tga"},
    {31293, "Interface\\HUD\\Look-4\\newui_menu03.tga"},    {31296, "Interface\\HUD\\Look-4\\newui_menu_blue.tga"},
    {31297, "Interface\\HUD\\Look-4\\newui_menu_green.tga"}, {31298, "Interface\\HUD\\Look-4\\newui_menu_red.tga"},
    {31299, "Interface\\HUD\\Look-4\\newui_menu_ag.jpg"},   {31300, "Interface\\HUD\\Look-4\\newui_menu_sd.jpg"},
    {31304, "Interface\\HUD\\Look-4\\newui_menu_Bt01.tga"}, {31305, "Interface\\HUD\\Look-4\\newui_menu_Bt02.tga"},
    {31306, "Interface\\HUD\\Look-4\\newui_menu_Bt03.tga"}, {31307, "Interface\\HUD\\Look-4\\newui_menu_Bt04.tga"},
    {31303, "Interface\\HUD\\Look-4\\newui_menu_Bt05.tga"}, {31308, "Interface\\HUD\\Look-4\\newui_menu_Bt06.tga"},
    {31301, "Interface\\newui_exbar.jpg"},                  {31302, "Interface\\Exbar_Master.jpg"},
};

// Looks 1 and 2 share one list of names; the folder and three entries differ.
struct LookName {
  // The name has no folder; LoadImages puts the Look-1 or Look-2 folder in front of it.
  int32_t index;
  const char* name;
};
// 31293 and 31294 are absent because their files depend on settings, and 31300 and 31307 because
// only look 2 loads them; LoadImages adds all four by hand.
constexpr LookName kLook12[] = {
    {31301, "newui_exbar.jpg"},  {31302, "Exbar_Master.jpg"},      {31291, "Menu01_new.jpg"},
    {31292, "Menu02.jpg"},       {31295, "helper_buttons.tga"},    {31296, "Menu_blue.jpg"},
    {31297, "Menu_green.jpg"},   {31298, "Menu_red.jpg"},          {31299, "Menu03_new_ag.jpg"},
    {31304, "Menu_character.jpg"}, {31305, "Menu_inventory.jpg"}, {31308, "Guild.jpg"},
    {31309, "Menu_party.jpg"},
};

// Loaded for every look except 1 and 2, whose branch in LoadImages does not reach this list.
constexpr HudPicture kSharedButtons[] = {{31310, "Interface\\collection.tga"}, {31311, "Interface\\hudsearchparty.tga"}};
constexpr int32_t kLogoTexture = 31819;
constexpr int32_t kInfoStripTexture = 31802;

// Loads the file under the given number and records the number once, even if it is loaded again,
// so that Release deletes it a single time. A picture loaded without this helper must be deleted
// by hand.
void LoadPicture(std::vector<int32_t>& loaded, int32_t index, const std::string& file) {
  assets::LoadBitmap(file, index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  if (std::find(loaded.begin(), loaded.end(), index) == loaded.end()) loaded.push_back(index);
}

}  // namespace

int HudLookOf(int b) { return b >= 0 && b <= 6 ? b : 0; }
// Reads the setting anew on each call, while the window keeps in look_ the value it took in
// Create.
int CurrentHudLook() { return HudLookOf(client::GetClientCustomData().Mode16()); }

// Points out at a static table and returns its length; out itself must not be null. Looks 1 and 2
// fall to the default and give null and 0, because their paths are built in LoadImages.
int HudPicturesOf(int look, bool, bool, const HudPicture** out) {
  switch (look) {
    case 6: *out = kLook6; return static_cast<int>(std::size(kLook6));
    case 5: *out = kLook5; return static_cast<int>(std::size(kLook5));
    case 3: *out = kLook3; return static_cast<int>(std::size(kLook3));
    case 4: *out = kLook4; return static_cast<int>(std::size(kLook4));
    case 0: *out = kLook0; return static_cast<int>(std::size(kLook0));
    default: *out = nullptr; return 0;
  }
}

CNewUIMainFrameWindow* GetMainFrame() { return g_mainFrame; }

// Starting the stamp now lets the corner logo show during the first 1.5 seconds after
// construction, if its setting is on.
CNewUIMainFrameWindow::CNewUIMainFrameWindow() : logoStamp_(std::chrono::steady_clock::now()) {
  Show(true);
  Enable(true);
}

CNewUIMainFrameWindow::~CNewUIMainFrameWindow() { Release(); }

// Returns false without registering anything when a manager is missing. The order matters: look_
// must be set before the pictures, buttons and slots that depend on it, and the metrics must be
// refreshed before the slots are laid out.
bool CNewUIMainFrameWindow::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng) {
  easeReady_ = false;
  easeHeroName_[0] = 0;
  if (manager == nullptr || renderMng == nullptr) return false;
  manager_ = manager;
  renderMng_ = renderMng;
  look_ = HudLookOf(GetHudLook());
  manager_->AddUIObj(kMainFrameWindowId, this);
  renderMng_->Add3DRenderObj(this, kMainFrame3DDepth);
  frameX_ = ClassicFrameX();
  frameBottom_ = client::GetScreenHeight();
  LoadImages();
  SetButtonInfo();
  RefreshHudMetrics();
  itemHotKey_.LayoutSlots(look_);
  GetFriendMenu().Init();
  GetHudNeighbourHooks().hitFlashCreate();
  Show(true);
  g_mainFrame = this;
  // The handler captures this, so it must not outlive the window; Release takes it away together
  // with the global pointer.
  SetBoxItemHotKeys([this] { UseItemHotKey(); });
  return true;
}

void CNewUIMainFrameWindow::LoadImages() {
  const client::ClientCustomData& data = client::GetClientCustomData();
  if (look_ == 1 || look_ == 2) {
    const std::string folder = look_ == 1 ? "Interface\\HUD\\Look-1\\" : "Interface\\HUD\\Look-2\\";
    for (const LookName& entry : kLook12) LoadPicture(loaded_, entry.index, folder + entry.name);
    // Look 2 also takes this picture from the Look-1 folder; only the helper setting chooses
    // between the two files.
    LoadPicture(loaded_, 31293, std::string("Interface\\HUD\\Look-1\\") + (data.Flag25() ? "Menu03_new_helper.jpg" : "Menu03_new.jpg"));
    // The wide picture needs both the setting and a window of more than 800 pixels; at exactly 800
    // Menu04.tga is loaded. The choice is made at load time, and Rescale does not load it again.
    const bool wide = client::WindowPixelWidth > 800 && data.FeatureByte(15) != 0;
    LoadPicture(loaded_, 31294, folder + (wide ? "newui_menu04.tga" : "Menu04.tga"));
    if (look_ == 2) {
      LoadPicture(loaded_, 31307, folder + "menu01_new2.jpg");
      LoadPicture(loaded_, 31300, folder + "menu01_new2_SD.jpg");
    }
  } else {
    const HudPicture* pictures = nullptr;
    const int count = HudPicturesOf(look_, data.Flag25(), false, &pictures);
    for (int i = 0; i < count; ++i) LoadPicture(loaded_, pictures[i].index, pictures[i].file);
    for (const HudPicture& p : kSharedButtons) LoadPicture(loaded_, p.index, p.file);
  }
  // The information strip's picture, which the name window shares.
  if (look_ <= 4) LoadPicture(loaded_, kInfoStripTexture, "Interface\\cr_gr2.TGA");
  // The same setting byte decides in Render whether the logo is drawn.
  if (data.FeatureByte(47) != 0) LoadPicture(loaded_, kLogoTexture, "Interface\\HUD\\QX-logo.tga");
  GetHudNeighbourHooks().resetLoadArt();
  imagesLoaded_ = true;
}

// Each block tests and then clears its own flag or pointer, so the destructor can call this after
// an explicit release, or after a Create that failed, without undoing anything twice.
void CNewUIMainFrameWindow::Release() {
  easeReady_ = false;
  easeHeroName_[0] = 0;
  if (imagesLoaded_) {
    // Every picture the look loaded, the letter toast's picture loaded on
    // first use, and the skill boxes of looks 3 and 4.
    for (int32_t index : loaded_) assets::DeleteBitmap(index, false);
    loaded_.clear();
    assets::DeleteBitmap(35494, false);
    // Uses the look taken in Create, so look_ must not change while the pictures are loaded.
    if (look_ == 3 || look_ == 4) {
      assets::DeleteBitmap(31322, false);
      assets::DeleteBitmap(31323, false);
    }
    GetHudNeighbourHooks().resetReleaseArt();
    imagesLoaded_ = false;
  }
  if (renderMng_ != nullptr) {
    // Both calls need the manager pointer, so it is dropped only after this object has left the
    // effect and render lists.
    renderMng_->DeleteUI2DEffect(this);
    renderMng_->Delete3DRenderObj(this);
    renderMng_ = nullptr;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  // If another frame has been created since, the pointer and the hot-key handler belong to that
  // one and stay.
  if (g_mainFrame == this) {
    g_mainFrame = nullptr;
    SetBoxItemHotKeys(nullptr);
  }
}

// The scale factors are not needed: positions are computed again from the current screen size, in
// the same order as in Create. Pictures stay loaded.
void CNewUIMainFrameWindow::Rescale(double, double) {
  frameX_ = ClassicFrameX();
  frameBottom_ = client::GetScreenHeight();
  SetButtonInfo();
  RefreshHudMetrics();
  itemHotKey_.LayoutSlots(look_);
  GetFriendMenu().Init();
  ServerHitGame::GetInstance().Resize();
}

bool CNewUIMainFrameWindow::Update() {
  party::UpdatePartyFollow();
  GetFriendMenu().AdvanceFrame();
  // A gain is shown for two seconds, then the flash and its amount are cleared together. The
  // unsigned difference also holds when the tick counter wraps.
  if (gainFlash_ && client::GetClientTickCount() - gainFlashTick_ >= 2000) {
    gainFlash_ = false;
    gainedExp_ = 0;
  }
  if (client::GetClientCustomData().FeatureByte(27) != 0) GetHudNeighbourHooks().invasionStep();
  const uint32_t now = client::GetClientTickCount();
  const bool inGame = world::Hero != nullptr;
  if (inGame) {
    if (IsKeyPress(static_cast<int>(client::platform::VK_F7))) {
      autoHp_ = !autoHp_;
      audio::PlaySoundEffect(25);
    }
    bool otherInput = client::WheelSteps != 0;
    // Looks for any other key that went down this frame. Codes 17, 162 and 163 are Ctrl and its
    // left and right variants, which would otherwise spoil their own tap. Mouse buttons have codes
    // in this range too, so Ctrl with a click is not a tap.
    for (int code = 1; code < 256 && !otherInput; ++code)
      if (code != 17 && code != 162 && code != 163 && IsKeyPress(code)) otherInput = true;
    const bool ctrlPressed = IsKeyPress(17);
    // The press frame counts as held, so a key that goes down in the same frame as Ctrl already
    // marks the press as used.
    if (StepCtrlTap(ctrlTap_, ctrlPressed, ctrlPressed || IsKeyRepeat(17), IsKeyRelease(17), otherInput, now)) {
      GetHudNeighbourHooks().flipPvpMode();
      audio::PlaySoundEffect(25);
    }
  }
  // Runs without a hero too, unlike the key handling above.
  UpdateAutoHp(autoHpState_, autoHp_, static_cast<double>(now));
  const int middle = static_cast<int>(client::platform::VK_MBUTTON);
  const bool middlePressed = IsKeyPress(middle);
  // Stepped on every frame, even outside the game, because that is how a stored press is
  // forgotten. Without it, a press made before the window lost the foreground could still complete
  // a click.
  if (StepMiddleClick(middleClick_, inGame && client::platform::IsMainWindowForeground(), middlePressed,
                      middlePressed || IsKeyRepeat(middle), now, client::PointerX, client::PointerY)) {
    IHotKeyNeighbours& n = HotKeyNeighbours();
    // A running helper is asked to stop with 1, an idle one that can start is asked with 0, and
    // otherwise the click does nothing.
    if (n.HelperRunning()) {
      ClientLogWrite("[HUD] middle click asks the helper to stop\r\n");
      n.SendHelperToggle(1);
    } else if (n.HelperCanStart()) {
      ClientLogWrite("[HUD] middle click asks the helper to start\r\n");
      n.SendHelperToggle(0);
    }
  }
  return true;
}

// Escape closes the open room list, else the open main menu; the item hot
// keys take their keys.
bool CNewUIMainFrameWindow::UpdateKeyEvent() {
  // The reset panel's Escape closes the panel and nothing else.
  CGMResetManager& resets = CGMResetManager::GetInstance();
  // Remembered before the panel handles its keys, since only the change from open to shut shows
  // that it used this Escape.
  const bool resetPanelWasOpen = resets.IsPanelOpen();
  resets.UpdateKeyEvent();
  if (resetPanelWasOpen && !resets.IsPanelOpen()) return false;
  RoomSwitchState& rooms = GetRoomSwitchState();
  // Each branch returns at once, so one Escape closes one thing: with both open, the first press
  // shuts the room list and the next one the main menu.
  if (rooms.roomListOpen && IsKeyPress(client::platform::VK_ESCAPE)) {
    rooms.roomListOpen = false;
    audio::PlaySoundEffect(25);
    return false;
  }
  if (mainMenuOpen_ && IsKeyPress(client::platform::VK_ESCAPE)) {
    mainMenuOpen_ = false;
    audio::PlaySoundEffect(25);
    return false;
  }
  return itemHotKey_.UseHotKey(look_);
}

// A new gain replaces the amount and restarts the two seconds. A gain of 0 clears the amount but
// neither starts a flash nor ends a running one, so GainFlash can be true with an amount of 0.
void CNewUIMainFrameWindow::SetGainedExperience(uint64_t gain) {
  gainedExp_ = gain;
  if (gain != 0) {
    gainFlash_ = true;
    gainFlashTick_ = client::GetClientTickCount();
  }
}

// Gives -1 for an index outside the slots.
int CNewUIMainFrameWindow::GetItemHotKeyType(int i) const {
  if (i < 0 || i >= itemHotKey_.SlotCount()) return -1;
  return itemHotKey_.GetSlot(i).itemType;
}

// An index outside the slots gives 0, which is also an ordinary level, so use GetItemHotKeyType to
// tell the cases apart.
int CNewUIMainFrameWindow::GetItemHotKeyLevel(int i) const {
  if (i < 0 || i >= itemHotKey_.SlotCount()) return 0;
  return itemHotKey_.GetSlot(i).itemLevel;
}

// Does nothing while there is no skill list.
void CNewUIMainFrameWindow::ResetSkillList() {
  if (CNewUISkillList* list = GetSkillList()) list->ResetState();
}

// Tests only certain buttons and the open menu, not the whole frame picture. Looks 1 and 2 and a
// hidden frame give false.
bool CNewUIMainFrameWindow::IsMouseOverFrame() {
  if (look_ == 1 || look_ == 2 || !IsVisible()) return false;
  if (look_ != 6) {
    const CNewUIButton* round[2] = {&collectionButton_, &partySearchButton_};
    for (const CNewUIButton* b : round)
      if (CheckMouseIn(b->GetX(), b->GetY(), b->GetWidth(), b->GetHeight())) return true;
    return false;
  }
  if (mainMenuOpen_) {
    // The panel's size depends on the number of entries, so the area is computed from the current
    // list.
    const MainMenuPanelGeometry g = MainMenuPanelFor(static_cast<int>(GetMainMenuEntries().size()));
    if (CheckMouseIn(g.x, g.y, g.width, g.height)) return true;
  }
  const HudMetrics& m = CurrentHudMetrics();
  // Art coordinates grow with this scale, but the small icons keep a fixed size of 24 units each.
  // With scale 0.5 and left 0 their row ends at 966 * 0.5 = 483 and starts 96 units before it, at
  // 387.
  const float s = m.scale;
  // The four small icons, the cash-shop button and, with the helper, its two buttons.
  const float iconsLeft = m.left + 966 * s - 4 * 24, iconsTop = m.top + 73 * s - 34;
  if (CheckMouseIn(iconsLeft, iconsTop, 4 * 24, 23)) return true;
  if (CheckMouseIn(m.ArtX(998), m.ArtY(124), 172 * s, 56 * s)) return true;
  if (client::GetClientCustomData().Flag25() &&
      (CheckMouseIn(m.ArtX(54), m.ArtY(124), 172 * s, 56 * s) || CheckMouseIn(m.ArtX(14), m.ArtY(138), 35 * s, 35 * s)))
    return true;
  return false;
}

bool CNewUIMainFrameWindow::Render() {
  // Comes before the option test so that the metrics stay current for hit tests and item models
  // even while the HUD is switched off.
  RefreshHudMetrics();
  if (!GetHudNeighbourHooks().hudOptionOn()) return true;
  const HudMetrics& m = CurrentHudMetrics();
  // Look-6 slots follow the scaled art, so they are placed again when the scale or origin changes.
  // layoutScale_ starts at -1, which no real scale equals, so the first look-6 frame drawn lays
  // them out.
  if (look_ == 6 && (m.scale != layoutScale_ || m.left != layoutLeft_ || m.top != layoutTop_)) {
    itemHotKey_.LayoutSlots(look_);
    layoutScale_ = m.scale, layoutLeft_ = m.left, layoutTop_ = m.top;
  }
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  if (client::GetClientCustomData().FeatureByte(27) != 0) hooks.invasionBar(client::GetScreenWidth() / 2, 2);
  hooks.resetRenderHud();
  // The panel leaves blending off behind it; the HUD's orbs, bars and slots
  // are drawn through their pictures' alpha.
  draw.EnableAlphaTestWhite();
  if (look_ == 6) {
    RenderHud();
  } else {
    RenderClassicHud();
  }
  GetFriendMenu().RenderHudButton();
  const client::ClientCustomData& data = client::GetClientCustomData();
  const int corner = data.FeatureByte(47);
  // A pending screenshot restarts the 1.5 seconds, so the logo is drawn in this very frame and
  // shows in the picture.
  if (corner != 0 && hooks.screenshotPending()) logoStamp_ = std::chrono::steady_clock::now();
  if (corner >= 1 && corner <= 5 &&
      std::chrono::steady_clock::now() - logoStamp_ < std::chrono::milliseconds(1500)) {
    const float w = client::GetScreenWidth(), h = client::GetScreenHeight();
    // A negative offset counts from the right or bottom edge: on a screen 640 wide, -160 gives x =
    // 480, and the logo of width 150 ends at 630. The fifth entry is only a filler, since the
    // centre is computed below.
    static constexpr float kCorners[5][2] = {{10, 10}, {-160, 10}, {10, -144}, {-160, -144}, {0, 0}};
    float x = kCorners[corner - 1][0] < 0 ? w + kCorners[corner - 1][0] : kCorners[corner - 1][0];
    float y = kCorners[corner - 1][1] < 0 ? h + kCorners[corner - 1][1] : kCorners[corner - 1][1];
    // On a 640 by 480 screen this gives x = 245 and y = 157.5. The height used here is 165 while
    // the logo is 114 high, so it stands somewhat above the true middle.
    if (corner == 5) x = (w - 150) / 2, y = (h - 165) / 2;
    draw.Bitmap(kLogoTexture, x, y, 150, 114, 0, 0, 150.0f / 256.0f, 114.0f / 128.0f, true, true, 0);
  }
  // Leaves blending off for whatever is drawn next. The early return above comes before blending
  // is turned on, so it has nothing to restore.
  draw.DisableAlphaBlend();
  return true;
}

// The slot overlays come first and the item tooltip last, so the tooltip lies on top.
void CNewUIMainFrameWindow::RenderOverlayCallback() {
  itemHotKey_.RenderOverlays(look_, autoHp_);
  GetHudNeighbourHooks().resetOverlay();
  GetHudNeighbourHooks().chatItemLinkTooltip();
}

// Draws the models of the items the hot keys currently find. Position and item are looked up on
// every pass and no item pointer is kept, so an item that has been used up or moved cannot leave a
// stale model.
void CNewUIMainFrameWindow::Render3D() {
  itemHotKey_.LoadSettings();
  const HudMetrics& m = CurrentHudMetrics();
  for (int i = 0; i < itemHotKey_.SlotCount(); ++i) {
    const int position = itemHotKey_.GetHotKeyItem(i, false);
    // A negative position means the key has no item to show, so its slot stays empty.
    if (position < 0) continue;
    const assets::ITEM* item = network::InventoryWindows().FindItem(position);
    if (item == nullptr) continue;
    const CNewUIItemHotKey::Slot& slot = itemHotKey_.GetSlot(i);
    // Look 6 scales the model with the HUD; the other looks use a fixed 20 units.
    const float size = look_ == 6 ? m.itemSlotSize : 20.0f;
    // Type and level come from the item found, not from the slot's stored pair, so the model shows
    // what is really in the inventory.
    RenderItemCentered(slot.x, slot.y, size, size, item->Type, item->Level, 0, 0, false);
  }
  GetHudNeighbourHooks().resetRender3D();
}

}  // namespace qx::ui::hud
