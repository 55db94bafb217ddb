// The main frame (window 53): the always-visible frame at the bottom of the
// main game scene in the HUD look of the client custom data, with its
// textures, the HUD metrics, the drawing order and the item hot-key slots.
// It is also a 3D render object that draws the item models of the slots.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "ui/hud/ItemHotKey.h"
#include "ui/hud/MainFrameInput.h"
#include "ui/RaisedWindow.h"
#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
class CNewUI3DRenderMng;
}  // namespace qx::ui

namespace qx::ui::hud {

inline constexpr unsigned kMainFrameWindowId = 53;
inline constexpr float kMainFrame3DDepth = 5.205f;

// The HUD look of the client custom data: 0..6, any other value 0.
int HudLookOf(int featureByte16);
int CurrentHudLook();

// The texture numbers and files a look loads (the look-6 art and the shared
// buttons, in load order).
struct HudPicture {
  int32_t index;
  const char* file;
};
int HudPicturesOf(int look, bool helperFeature, bool wideArt, const HudPicture** out);

class CNewUIMainFrameWindow : public CNewUIObj, public INewUI3DRenderObj, public IRaisedWindow {
 public:
  CNewUIMainFrameWindow();
  ~CNewUIMainFrameWindow() override;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng);
  virtual void LoadImages();
  void Release();

  bool Render() override;
  // The frame's per-frame step: the gain flash, the invasion step, F7 (the
  // automatic HP potion), the double Ctrl (the PvP switch), the automatic
  // potion and the middle click that starts or stops the helper.
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  // A right press on an item hot-key slot uses its item (the hero control's pre-step).
  bool UseItemHotKeyByClick() { return itemHotKey_.UseByClick(look_); }
  // The item keys alone, for the message boxes that take the keyboard.
  bool UseItemHotKey() { return itemHotKey_.UseHotKey(look_); }
  float GetLayerDepth() override { return 5.19f; }
  // The open main menu (look 6) lies over every window: it hears the mouse
  // before them and is drawn after them, the rest of the HUD keeps its layer.
  bool IsRaised() const override { return look_ == 6 && mainMenuOpen_; }
  bool RaisesPartOnly() const override { return true; }
  bool UpdateRaisedPartMouse() override { return !UpdateMainMenuMouse(); }
  void RenderRaisedPart() override;
  bool IsPointerOnRaised() const override;
  float GetKeyEventOrder() override { return 2.9f; }
  void Rescale(double scaleX, double scaleY) override;

  void Render3D() override;
  bool IsVisible3D() override { return IsVisible(); }

  // The look-6 HUD.
  void RenderHud();
  void RenderHudOrb(int32_t texture, float centreX, float fill);
  void RenderHudBar(int32_t texture, float left, float width, float fill, bool fromRight);
  void RenderHudButtons();
  // The overlays queued at the depth of the hot-key item models.
  void RenderOverlayCallback();

  void SetGainedExperience(uint64_t gain);
  void SetExperienceBefore(uint64_t experience) { expBeforeGain_ = experience; }
  bool GainFlash() const { return gainFlash_; }
  uint64_t GainedExperience() const { return gainedExp_; }

  int GetItemHotKeyType(int i) const;
  int GetItemHotKeyLevel(int i) const;
  void SetItemHotKey(int slot, int type, int level) { itemHotKey_.SetSlot(slot, type, level); }
  CNewUIItemHotKey& ItemHotKey() { return itemHotKey_; }

  bool IsMouseOverFrame();
  void ResetSkillList();

  bool AutoHpOn() const { return autoHp_; }
  void SetAutoHp(bool on) { autoHp_ = on; }

  float ShownLife() const { return shownLife_; }
  float ShownMana() const { return shownMana_; }
  int Look() const { return look_; }

  // ---- Menu buttons and the main menu ----
  // The buttons of the look: images, places and tooltips.
  void SetButtonInfo();
  // Button 0..6 shows pressed or released (the window system mirrors the
  // open state of the windows with it).
  void SetMenuButtonState(int index, bool pressed);
  void RenderMenuButtons();
  void RenderCollectionButtons();
  // After the buttons' own mouse step: the click of a button; true when one
  // was taken.
  bool ProcessMenuButtons();
  CNewUIButton& MenuButton(int index) { return menuButtons_[index]; }
  CNewUIButton& CollectionButton() { return collectionButton_; }
  CNewUIButton& PartySearchButton() { return partySearchButton_; }
  // The look-6 main menu popup (F10).
  void ToggleMainMenu();
  bool IsMainMenuOpen() const { return mainMenuOpen_; }
  // Where the open main menu stands (UI units): its document's panel as the
  // last layout placed it, else the classic panel; false while it is shut.
  bool MainMenuArea(float& left, float& top, float& right, float& bottom) const;
  void RenderMainMenuPanel();
  int HoveredMenuEntry() const { return hoveredEntry_; }

  // ---- Classic looks 0 to 5 ----
  void RenderFrame();
  void RenderLifeMana();
  void RenderGaugeSD();
  void RenderGaugeAG();
  void RenderVerticalGauge(int32_t texture, float x, float y, float w, float h, float textureW, float textureH,
                           float empty, float numberDx, float numberDy, uint32_t value, uint32_t maximum, int textId);
  void RenderRoundOrbs();
  void RenderLook5Orbs();
  void RenderLook5Numbers();
  void RenderLook5Gauges();
  // The classic experience bar; returns the percent.
  int RenderClassicExperienceBar(float x, float y, float width, float height);
  void RenderInformationStrip();
  // Looks 1 and 2 with the helper feature: the helper's start or stop
  // button and its settings button beside the bar, grey while pressed.
  void RenderClassicHelperButtons();

 private:
  void EaseOrbs();
  void RenderHudNumbers();
  void RenderHudTooltips();
  void RenderExperienceBar();
  void RenderStatusLabels();
  void PlayLowLifeWarning();
  void RenderClassicHud();
  bool UpdateMainMenuMouse();
  // The top bar's room list and buttons; true when they took the mouse.
  bool UpdateTopBarMouse();
  // The look-6 helper buttons: the settings window and the start or stop.
  bool UpdateHelperButtonsMouse();
  void RenderQuestBlink();
  void RenderFriendHighlight();
  void RenderLookOneTwoButtons();

  float shownLife_ = 0, shownMana_ = 0;
  // The orb numbers the last "[HUD] orbs show" line named (none yet).
  void LogOrbNumbers(uint32_t life, uint32_t mana);
  uint32_t orbLifeLogged_ = UINT32_MAX, orbManaLogged_ = UINT32_MAX;
  uint32_t lastEaseTick_ = 0;
  char easeHeroName_[16] = {};
  bool easeReady_ = false;
  float frameX_ = 0, frameBottom_ = 0;
  uint64_t expBeforeGain_ = 0;
  uint64_t gainedExp_ = 0;
  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderMng_ = nullptr;
  bool gainFlash_ = false;
  uint32_t gainFlashTick_ = 0;
  CNewUIItemHotKey itemHotKey_;
  std::chrono::steady_clock::time_point logoStamp_;
  bool autoHp_ = false;
  AutoHpState autoHpState_;
  int look_ = 0;
  bool imagesLoaded_ = false;
  std::vector<int32_t> loaded_;
  float layoutScale_ = -1, layoutLeft_ = 0, layoutTop_ = 0;
  bool lowLifePlayed_ = false;
  uint32_t lowLifeTick_ = 0;
  CNewUIButton menuButtons_[7];
  CNewUIButton collectionButton_, partySearchButton_;
  bool questBlink_ = false;
  uint32_t questBlinkTick_ = 0;
  int friendCycle_ = 0;
  bool mainMenuOpen_ = false;
  int hoveredEntry_ = -1;
  // This frame's clicks of the seven menu buttons, the collection and the
  // party search buttons, from their own mouse step.
  bool menuClicked_[9] = {};
  // The press each of the hand-placed zones began on: the main menu's cells
  // and close buttons, the top bar's buttons, the helper's two buttons.
  LeftClickZoneArm mainMenuArm_, topBarArm_, helperArm_;
  // The middle click of the helper and the double tap of Ctrl.
  MiddleClickState middleClick_;
  CtrlTapState ctrlTap_;
};

// The main frame of the window system; null before the main scene's windows exist.
CNewUIMainFrameWindow* GetMainFrame();

}  // namespace qx::ui::hud
