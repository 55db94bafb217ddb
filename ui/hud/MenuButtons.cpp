// The main frame's menu buttons in every look (set-up, pressed state,
// drawing and clicks), the two round buttons of the classic looks and the
// classic-drawn main menu panel of look 6.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "ui/hud/HudNeighbours.h"
#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/GMResetManager.h"
#include "ui/ChatLogWindow.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HotKeyRouter.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/LetterNotification.h"
#include "ui/hud/MainFrameWindow.h"

#include "ui/hud/HudDocumentHost.h"
#include "ui/hud/MainMenu.h"
#include "ui/hud/MainMenuDocument.h"
#include "ui/hud/QuestTracker.h"
#include "ui/hud/TopBar.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

namespace {

// These two buttons live outside menuButtons_ and have no slot in g_art, so SetMenuButtonState
// never changes their frames.
constexpr int kCollectionTexture = 31310, kPartySearchTexture = 31311;

// Where a button's images lie in its texture: frame k of a vertical strip
// of cells (iw x ih) starting at (su, 0).
struct ButtonArt {
  // A negative texture marks a slot that the current look leaves without art; ApplyFrames then
  // registers nothing for it.
  int texture = -1;
  float su = 0, iw = 0, ih = 0;
};
// Indexed like menuButtons_ and shared at file level. SetButtonInfo fills it and
// SetMenuButtonState reads it back, so the set-up must have run first: a blank slot would leave
// the button with no images at all.
ButtonArt g_art[7];

// Each state takes one cell of the strip, at su across and ih times the frame number down. With
// cells 41 high, frame 2 starts at 82 and frame 3 at 123. The old states are cleared before the
// texture test, so a button without art also loses what it had.
void ApplyFrames(CNewUIButton& button, const ButtonArt& art, int normal, int over, int pressed) {
  button.ClearImgStates();
  if (art.texture < 0) return;
  button.RegisterImgState(kNewButtonNormal, art.texture, normal, art.su, art.ih * normal, art.iw, art.ih);
  button.RegisterImgState(kNewButtonOver, art.texture, over, art.su, art.ih * over, art.iw, art.ih);
  button.RegisterImgState(kNewButtonPressed, art.texture, pressed, art.su, art.ih * pressed, art.iw, art.ih);
  button.ChangeFrame(-1);
}

// Stores the art in the slot as well as using it, because SetMenuButtonState later picks other
// frames from the same strip without knowing the look. The source cell (iw, ih) and the rectangle
// on screen (w, h) are separate sizes, so the image may be scaled.
void SetUp(CNewUIButton& button, ButtonArt& slot, int texture, float su, float iw, float ih, float x, float y, float w,
           float h, const std::string& tooltip) {
  slot = {texture, su, iw, ih};
  ApplyFrames(button, slot, 0, 1, 2);
  button.SetRect(x, y, w, h);
  button.SetNameBgColor(0xFFFFFFu);
  button.SetNameColor(0xFFFFFFFFu);
  button.SetToolTipText(tooltip, true);
}

void Click() { audio::PlaySoundEffect(25); }

void FillRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 2, true);
}


// Level 5 or lower: the friend window stays shut and the notice goes once.
void FriendButton() {
  // A missing character record takes the same path as a low level: the notice, not the window.
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (n.IsChaosCastleWorld()) return;
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a != nullptr && a->level > 5) {
    n.Toggle(1);
    return;
  }
  const std::string text = text::GetGlobalText(1067);
  // Only the last chat line is compared, so repeated presses do not stack the notice, but it can
  // appear again once another line has followed it.
  if (!n.LastChatLineHas(text)) n.AddChatLine(text, TYPE_SYSTEM_MESSAGE);
}

// The result only tells the caller whether to play the click sound; ProcessMenuButtons uses up the
// click either way.
bool CashShopButton(CNewUIMainFrameWindow& frame) {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (!client::GetClientCustomData().Flag24() || !n.CanOpenShop()) return false;
  if (!n.InGameShopPrepare()) return false;
  // With window 65 open the button closes it: the request carries 1 here and 0 when opening.
  if (n.IsVisible(65)) {
    n.SendInGameShopOpen(1);
    n.Hide(65);
    return true;
  }
  // An opening request is already waiting, so the press counts but nothing is sent a second time.
  if (n.InGameShopOpenRequested()) return true;
  n.SendInGameShopOpen(0);
  n.SetInGameShopOpenRequested(true);
  // The button goes to its pressed frames as soon as the request is sent, without waiting for
  // window 65 to show.
  frame.SetMenuButtonState(0, true);
  return true;
}

}  // namespace

void CNewUIMainFrameWindow::SetButtonInfo() {
  const float x = frameX_, h = client::GetScreenHeight();
  const auto text = [](int id) { return std::string(text::GetGlobalText(id)); };
  // A look sets up only some of the seven buttons. Clearing the images and the art slots first
  // keeps those of a former look from staying on the others.
  for (CNewUIButton& b : menuButtons_) b.ClearImgStates();
  for (ButtonArt& a : g_art) a = ButtonArt{};
  switch (look_) {
    case 6: {
      // The three tables are read side by side. At i = 4, button 5 takes the column of cell 4,
      // which starts at 60 * 4 = 240 in texture 31304, and tooltip text 364.
      static constexpr int kOrder[6] = {0, 1, 2, 3, 5, 4};
      static constexpr int kCells[6] = {11, 1, 2, 7, 4, 0};
      static constexpr int kTexts[6] = {3421, 3423, 3425, 1043, 364, 1744};
      for (int i = 0; i < 6; ++i) {
        CNewUIButton& b = menuButtons_[kOrder[i]];
        // Look 6 keeps its buttons at -500, off the screen, and RenderMenuButtons draws none of
        // them.
        SetUp(b, g_art[kOrder[i]], 31304, 60.0f * static_cast<float>(kCells[i]), 60, 60, -500, -500, 20, 20,
              text(kTexts[i]));
        b.SetStateColor(kNewButtonOver, 0xFFC8C8C8u);
      }
      break;
    }
    case 1:
    case 2:
      SetUp(menuButtons_[6], g_art[6], 31309, 0, 28, 30, x + 346, h - 29, 28, 30, text(361));
      SetUp(menuButtons_[1], g_art[1], 31304, 0, 28, 30, x + 378, h - 29, 28, 30, text(362));
      SetUp(menuButtons_[2], g_art[2], 31305, 0, 28, 30, x + 408, h - 29, 28, 30, text(363));
      SetUp(menuButtons_[5], g_art[5], 31308, 0, 28, 30, x + 579, h - 29, 28, 30, text(364));
      // Look 2 is look 1 plus this one button, which ProcessMenuButtons ties to window 10.
      if (look_ == 2) SetUp(menuButtons_[4], g_art[4], 31307, 0, 56, 24, x + 5, h - 46.5f, 56, 24, text(1744));
      break;
    case 3:
    case 4: {
      static constexpr struct { int button, texture, dx, textId; } kRow[] = {
          {0, 31303, 41, 3421}, {1, 31304, 65, 3423},  {2, 31305, 89, 3425},
          {5, 31308, 525, 3427}, {3, 31306, 549, 1043}, {4, 31307, 573, 1744}};
      // The 35 x 38 cells are drawn at 24 x 26; dx counts from the frame's left edge.
      for (const auto& r : kRow)
        SetUp(menuButtons_[r.button], g_art[r.button], r.texture, 0, 35, 38, x + static_cast<float>(r.dx), h - 33, 24,
              26, text(r.textId));
      break;
    }
    default: {
      static constexpr struct { int button, texture, dx, textId; } kRow[] = {
          {0, 31303, 489, 2277}, {1, 31304, 519, 362}, {2, 31305, 549, 363}, {3, 31306, 579, 1043},
          {4, 31307, 609, 1744}};
      // The offsets step by the button width of 30 (489, 519, 549, 579, 609), so the five buttons
      // touch without gaps. RenderQuestBlink and RenderFriendHighlight repeat the offsets 519 and
      // 579 and must move with this table.
      for (const auto& r : kRow)
        SetUp(menuButtons_[r.button], g_art[r.button], r.texture, 0, 30, 41, x + static_cast<float>(r.dx), h - 51, 30,
              41, text(r.textId));
      break;
    }
  }
  // Looks 1 and 2 have neither button; UpdateMouseEvent skips both under the same condition.
  if (look_ != 1 && look_ != 2) {
    ButtonArt collection{kCollectionTexture, 0, 64, 64}, search{kPartySearchTexture, 0, 64, 64};
    const bool parked = look_ == 6;
    collectionButton_.ClearImgStates();
    partySearchButton_.ClearImgStates();
    ApplyFrames(collectionButton_, collection, 0, 1, 2);
    ApplyFrames(partySearchButton_, search, 0, 1, 2);
    // In look 6 both are parked off the screen. Elsewhere 64 x 64 cells are shrunk to 26 x 26.
    collectionButton_.SetRect(parked ? -500 : x + 345, parked ? -500 : h - 70.5f, 26, 26);
    partySearchButton_.SetRect(parked ? -500 : x + 325, parked ? -500 : h - 70.5f, 26, 26);
    collectionButton_.SetToolTipText("Coleção", true);
    partySearchButton_.SetToolTipText("Procurar Party", true);
  }
}

// Indices that have no button in the current look, or no pressed state there, are dropped. Index 5
// is accepted in looks 1 to 4 only, so in look 6 the guild button keeps its normal frames.
void CNewUIMainFrameWindow::SetMenuButtonState(int index, bool pressed) {
  if (index < 0 || index > 6) return;
  const bool classicBar = look_ == 1 || look_ == 2;
  if (index == 0 && classicBar) return;
  if ((index == 3 || index == 4) && look_ == 1) return;
  if (index == 5 && (look_ < 1 || look_ > 4)) return;
  if (index == 6 && !classicBar) return;
  const int p = pressed ? 1 : 0;
  CNewUIButton& button = menuButtons_[index];
  // Released uses frames 0 and 1 for normal and over, pressed uses 2 and 3. The state while the
  // mouse holds it is frame 2 in both cases.
  ApplyFrames(button, g_art[index], 2 * p, 2 * p + 1, 2);
  if (index == 5 && pressed) {
    // The pressed guild button shows frame 2 of the guild art.
    ApplyFrames(button, ButtonArt{31308, 0, g_art[5].iw, g_art[5].ih}, 2, 2, 2);
  }
}

void CNewUIMainFrameWindow::RenderCollectionButtons() {
  const float h = client::GetScreenHeight();
  // The rectangles are set again at each drawing, so they follow the frame's position and the
  // screen height. The numbers must match those in SetButtonInfo.
  collectionButton_.SetRect(frameX_ + 345, h - 70.5f, 26, 26);
  partySearchButton_.SetRect(frameX_ + 325, h - 70.5f, 26, 26);
  collectionButton_.Render();
  partySearchButton_.Render();
}

void CNewUIMainFrameWindow::RenderQuestBlink() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (!n.QuestEventPending()) return;
  const uint32_t now = client::GetClientTickCount();
  // Flips the light every half second. The unsigned subtraction stays right when the tick count
  // wraps: from 0xFFFFFF9C to 0x64 it gives 200.
  if (now - questBlinkTick_ >= 500) {
    questBlink_ = !questBlink_;
    questBlinkTick_ = now;
  }
  // Draws frame 1 of the strip (row 41) over button 1, unless window 69 or 16 is open.
  // RenderMenuButtons must therefore call this after that button's own drawing.
  if (questBlink_ && !n.IsVisible(69) && !n.IsVisible(16))
    RenderImageScaled(31304, frameX_ + 519, client::GetScreenHeight() - 51, 30, 41, 0, 41, 30, 41);
}

void CNewUIMainFrameWindow::RenderFriendHighlight() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  // Counts drawings, not time: 12 lit, then 12 dark, so the pace follows the frame rate. The count
  // goes on even when there is no notice.
  friendCycle_ = (friendCycle_ + 1) % 24;
  if (!n.FeatureNotice('F', 0) || friendCycle_ >= 12) return;
  // Matches the over frame of the button's current state: 1 * 41 while window 1 is closed, 3 * 41
  // = 123 while it is open.
  const float row = n.IsVisible(1) ? 123.0f : 41.0f;
  RenderImageScaled(31306, frameX_ + 579, client::GetScreenHeight() - 51, 30, 41, 0, row, 30, 41);
}

// In these looks the buttons in menuButtons_ only take clicks and are not drawn. What is drawn is
// an overlay for each open window and a text box under the mouse.
void CNewUIMainFrameWindow::RenderLookOneTwoButtons() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  const float x = frameX_, h = client::GetScreenHeight();
  struct Area {
    float dx, y, w, hh;
    int textId;
    float tipY;
    int32_t texture;
    unsigned window;
    float u, v;
  };
  // The last two numbers are the part of the texture used. They follow from the drawn size: 24 /
  // 32 = 0.75, and for the guild button 52 / 64 = 0.8125 by 18 / 32 = 0.5625. Changing w or hh
  // without them would stretch the image.
  std::vector<Area> areas = {{348, h - 28, 24, 24, 361, h - 63, 31309, 3, 0.75f, 0.75f},
                             {379, h - 28, 24, 24, 362, h - 63, 31304, 16, 0.75f, 0.75f},
                             {410, h - 28, 24, 24, 363, h - 63, 31305, 13, 0.75f, 0.75f},
                             {582, h - 21, 52, 18, 364, h - 36, 31308, 6, 0.8125f, 0.5625f}};
  if (look_ == 2) areas.push_back({6, h - 45, 53, 19, 939, h - 63, 31307, 10, 0.828125f, 0.59375f});
  IKitDrawLayer& draw = KitDraw();
  for (const Area& a : areas) {
    if (n.IsVisible(a.window)) draw.Bitmap(a.texture, x + a.dx, a.y, a.w, a.hh, 0, 0, a.u, a.v, true, true, 0);
    if (CheckMouseIn(x + a.dx, a.y, a.w, a.hh)) RenderBoxedText(static_cast<int>(x + a.dx), static_cast<int>(a.tipY), std::string(text::GetGlobalText(a.textId)).c_str());
  }
}

void CNewUIMainFrameWindow::RenderMenuButtons() {
  switch (look_) {
    case 0:
      menuButtons_[0].Render();
      menuButtons_[1].Render();
      RenderQuestBlink();
      menuButtons_[2].Render();
      menuButtons_[3].Render();
      RenderFriendHighlight();
      menuButtons_[4].Render();
      RenderCollectionButtons();
      break;
    case 3:
    case 4:
      for (int i : {1, 0, 2, 5, 3, 4}) menuButtons_[i].Render();
      RenderCollectionButtons();
      break;
    case 1:
    case 2:
      RenderLookOneTwoButtons();
      break;
    default:
      break;
  }
}

// Acts on the first click found and returns true, so one event triggers at most one action. It
// reads menuClicked_, which UpdateMouseEvent must have filled just before.
bool CNewUIMainFrameWindow::ProcessMenuButtons() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  // The buttons' own mouse step armed them: a release clicks the button its press began on.
  const auto clicked = [this](const CNewUIButton& b) {
    // The button's address is turned into its place in menuClicked_: 0 to 6 for menuButtons_, 7
    // for the collection and 8 for the party search.
    for (int k = 0; k < 7; ++k)
      if (&b == &menuButtons_[k]) return menuClicked_[k];
    return &b == &collectionButton_ ? menuClicked_[7] : &b == &partySearchButton_ && menuClicked_[8];
  };
  // While an item window is open only button 2 answers. This stands before the CanUseHotKey test,
  // so that test cannot block it.
  if (CNewUIHotKey::IsItemWindowOpen()) {
    if (!clicked(menuButtons_[2])) return false;
    n.Toggle(13);
    Click();
    return true;
  }
  if (!CNewUIHotKey::CanUseHotKey()) return false;
  if (clicked(menuButtons_[2])) {
    n.Toggle(13);
    Click();
    return true;
  }
  if (clicked(menuButtons_[1])) {
    n.Toggle(16);
    // Toggle has already run, so a visible window means this click opened it. Closing it sends no
    // quest event.
    if (n.IsVisible(16) && n.QuestEventPending()) n.SendQuestEvent();
    Click();
    return true;
  }
  if (look_ != 1 && clicked(menuButtons_[3])) {
    FriendButton();
    Click();
    return true;
  }
  if (look_ != 1 && clicked(menuButtons_[4])) {
    n.Toggle(look_ == 2 ? 10 : 34);
    Click();
    return true;
  }
  if (look_ != 1 && look_ != 2 && clicked(menuButtons_[0])) {
    // The click is used up even when the shop refuses; only the sound is left out.
    if (CashShopButton(*this)) Click();
    return true;
  }
  const float h = client::GetScreenHeight();
  if (look_ == 1 || look_ == 2) {
    const bool helper = client::GetClientCustomData().Flag25();
    // Two boxes of 18 x 12, one above the other: zone 0 starts or stops the helper, zone 1 opens
    // window 79. With the flag off the arm is still updated, with no zone.
    const int zone = !helper                                           ? LeftClickZoneArm::kNoZone
                     : CheckMouseIn(frameX_ + 447, h - 28, 18, 12) ? 0
                     : CheckMouseIn(frameX_ + 447, h - 15, 18, 12) ? 1
                                                                     : LeftClickZoneArm::kNoZone;
    const int hit = helperArm_.Update(zone);
    if (hit != LeftClickZoneArm::kNoZone) {
      if (hit == 0) {
        // A running helper is stopped with 1, an idle one started with 0 if it can. When neither
        // applies nothing is sent, but the click still sounds and counts.
        if (n.HelperRunning())
          n.SendHelperToggle(1);
        else if (n.HelperCanStart())
          n.SendHelperToggle(0);
        Click();
        return true;
      }
      if (hit == 1) {
        n.Toggle(79);
        // Windows 79 and 80 are not left open together: opening the first hides the second.
        if (n.IsVisible(79)) n.Hide(80);
        Click();
        return true;
      }
    }
    if (clicked(menuButtons_[5])) {
      n.Toggle(kGuildEntryWindowId);
      Click();
      return true;
    }
    if (clicked(menuButtons_[6])) {
      n.Toggle(3);
      Click();
      return true;
    }
    // Looks 1 and 2 end here, so the different meaning of button 5 and the two round buttons below
    // do not concern them.
    return false;
  }
  if (clicked(menuButtons_[5])) {
    if (look_ == 6)
      n.Toggle(kGuildEntryWindowId);
    else if (look_ == 3 || look_ == 4)
      n.Toggle(4);
    else
      return false;
    Click();
    return true;
  }
  if (clicked(collectionButton_)) {
    // The chat command goes out only on opening; closing just hides the window.
    if (n.IsVisible(122)) {
      n.Hide(122);
    } else {
      n.Show(122);
      n.SendChat("/collection");
    }
    Click();
    return true;
  }
  if (clicked(partySearchButton_)) {
    if (n.IsVisible(3))
      n.Hide(3);
    else
      n.OpenPartySearch();
    Click();
    return true;
  }
  return false;
}

void CNewUIMainFrameWindow::ToggleMainMenu() {
  mainMenuOpen_ = !mainMenuOpen_;
  ClientLogWrite(mainMenuOpen_ ? "[HUD] main menu opened\r\n" : "[HUD] main menu closed\r\n");
  Click();
}

// Two ways to the same menu: the HTML document when it is up, else the classic panel. True means
// the mouse belongs to the menu.
bool CNewUIMainFrameWindow::UpdateMainMenuMouse() {
  const std::vector<MainMenuEntry>& entries = GetMainMenuEntries();
  // The document takes its own clicks; its choice waits here. The mouse on
  // it is the menu's: the windows under it hear nothing.
  if (GetMainMenuDocumentState().shown && HudDocumentHost().IsDocumentVisible(kMainMenuDocument)) {
    const int choice = TakeMainMenuChoice();
    if (choice == kMainMenuDismiss) {
      mainMenuOpen_ = false;
      HideMainMenuDocument();
      Click();
      return true;
    }
    // A negative value means nothing was chosen. The upper bound guards the index into the
    // entries.
    if (choice >= 0 && choice < static_cast<int>(entries.size())) {
      mainMenuOpen_ = false;
      // The menu is closed before the entry runs, so the entry's action finds it already shut.
      HideMainMenuDocument();
      ActivateMenuEntry(entries[static_cast<size_t>(choice)]);
      return true;
    }
    return HudDocumentHost().IsPointerOnDocument(kMainMenuDocument);
  }
  const MainMenuPanelGeometry g = MainMenuPanelFor(static_cast<int>(entries.size()));
  // Zones: each cell by its index, then the close box and the button below.
  const int count = static_cast<int>(entries.size());
  int zone = LeftClickZoneArm::kNoZone;
  // The close box and the lower button share one zone, numbered just past the cells. With 12
  // entries the cells are 0 to 11 and closing is 12; with none, closing is 0.
  if (CheckMouseIn(g.CloseX(), g.CloseY(), 10, 11) || CheckMouseIn(g.ButtonX(), g.ButtonY(), 84, 18)) zone = count;
  for (int k = 0; k < count && zone == LeftClickZoneArm::kNoZone; ++k)
    if (CheckMouseIn(g.CellX(k), g.CellY(k), 52, 45)) zone = k;
  const int hit = mainMenuArm_.Update(zone);
  if (hit == count) {
    // The menu is open here, so the toggle closes it, with its log line and sound.
    ToggleMainMenu();
    return true;
  }
  if (hit != LeftClickZoneArm::kNoZone) {
    mainMenuOpen_ = false;
    ActivateMenuEntry(entries[static_cast<size_t>(hit)]);
    return true;
  }
  // The gaps between the cells belong to the panel too, so a press there does not reach a window
  // below.
  return CheckMouseIn(g.x, g.y, g.width, g.height);
}

bool CNewUIMainFrameWindow::IsPointerOnRaised() const {
  if (!IsRaised()) return false;
  // A press on the menu's document is the HTML layer's.
  if (GetMainMenuDocumentState().shown && HudDocumentHost().IsDocumentVisible(kMainMenuDocument)) return false;
  const MainMenuPanelGeometry g = MainMenuPanelFor(static_cast<int>(GetMainMenuEntries().size()));
  return CheckMouseIn(g.x, g.y, g.width, g.height);
}

// Gives the menu's rectangle in kit units. When the menu is not raised it returns false and leaves
// the four outputs untouched.
bool CNewUIMainFrameWindow::MainMenuArea(float& left, float& top, float& right, float& bottom) const {
  if (!IsRaised()) return false;
  IHudDocumentHost& host = HudDocumentHost();
  float x = 0, y = 0, w = 0, h = 0;
  // A scale that is zero or negative is taken as 1, which keeps the divisions below valid.
  const float sx = KitScaleX() > 0 ? KitScaleX() : 1.0f, sy = KitScaleY() > 0 ? KitScaleY() : 1.0f;
  if (GetMainMenuDocumentState().shown && host.IsDocumentVisible(kMainMenuDocument) &&
      host.GetElementBox(kMainMenuDocument, kMainMenuPanelElement, x, y, w, h) && w > 0 && h > 0) {
    // The document's box is divided by the kit scale. At scale 1.5 a box at x = 300 and 408 wide
    // gives left 200 and right 472.
    left = x / sx;
    top = y / sy;
    right = (x + w) / sx;
    bottom = (y + h) / sy;
    return true;
  }
  const MainMenuPanelGeometry g = MainMenuPanelFor(static_cast<int>(GetMainMenuEntries().size()));
  left = g.x;
  top = g.y;
  right = g.x + g.width;
  bottom = g.y + g.height;
  return true;
}

void CNewUIMainFrameWindow::RenderRaisedPart() {
  if (IsRaised()) RenderMainMenuPanel();
}

// The look-6 top bar before anything else: the room list, then its two buttons.
bool CNewUIMainFrameWindow::UpdateTopBarMouse() {
  if (UpdateRoomListMouse()) return true;
  const TopBarButton over = TopBarButtonUnderMouse();
  // The arm is updated even with no button under the mouse, before the early return, so it also
  // learns that the pointer has left.
  const int hit = topBarArm_.Update(over == TopBarButton::kNone ? LeftClickZoneArm::kNoZone : static_cast<int>(over));
  if (over == TopBarButton::kNone) return false;
  if (hit != LeftClickZoneArm::kNoZone) {
    if (over == TopBarButton::kMenu) {
      // The room list and the main menu exclude each other: opening the menu closes the list, and
      // a successful press on the room button closes the menu.
      GetRoomSwitchState().roomListOpen = false;
      ToggleMainMenu();
    } else if (PressRoomButton()) {
      mainMenuOpen_ = false;
    }
  }
  // Resting on a button already takes the mouse, whether or not a click was completed.
  return true;
}

// The look 6 form of the helper buttons, with its rectangles given in art units and scaled. It
// shares helperArm_ with ProcessMenuButtons, but the zone numbers are the other way round: here 0
// opens window 79 and 1 starts or stops the helper.
bool CNewUIMainFrameWindow::UpdateHelperButtonsMouse() {
  if (!client::GetClientCustomData().Flag25()) return false;
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale;
  IHotKeyNeighbours& n = HotKeyNeighbours();
  const bool overSettings = CheckMouseIn(m.ArtX(14), m.ArtY(138), 35 * s, 35 * s);
  const bool overStart = !overSettings && CheckMouseIn(m.ArtX(54), m.ArtY(124), 172 * s, 56 * s);
  const int hit = helperArm_.Update(overSettings ? 0 : overStart ? 1 : LeftClickZoneArm::kNoZone);
  if (overSettings) {
    if (hit != 0) return true;
    n.Toggle(79);
    Click();
    if (n.IsVisible(79)) n.Hide(80);
    return true;
  }
  if (overStart) {
    if (hit != 1) return true;
    Click();
    if (n.HelperRunning())
      n.SendHelperToggle(1);
    else if (n.HelperCanStart())
      n.SendHelperToggle(0);
    return true;
  }
  return false;
}

// False means the event was used here, true lets it go on. The order is the priority: the first
// part to claim the mouse keeps it from all later ones.
bool CNewUIMainFrameWindow::UpdateMouseEvent() {
  if (!IsVisible()) {
    // The room list must not stay open behind a hidden frame.
    GetRoomSwitchState().roomListOpen = false;
    return true;
  }
  if (CGMResetManager::GetInstance().UpdateMouseEvent()) return false;
  if (look_ == 6 && UpdateTopBarMouse()) return false;
  if (look_ == 6 && UpdateLetterNotificationMouse()) return false;
  if (look_ == 6 && UpdateQuestTrackerMouse()) return false;
  if (client::GetClientCustomData().FeatureByte(27) != 0 && GetHudNeighbourHooks().invasionMouse()) return false;
  // The open main menu heard the mouse before every window (UpdateRaisedPartMouse).
  if (look_ == 6 && UpdateHelperButtonsMouse()) return false;
  // Every button gets its mouse step before any click is acted on, so each can follow its own
  // press and release even when another one is clicked.
  for (int k = 0; k < 7; ++k) menuClicked_[k] = menuButtons_[k].UpdateMouseEvent();
  // Cleared first because looks 1 and 2 skip the two updates below and would otherwise keep old
  // clicks.
  menuClicked_[7] = menuClicked_[8] = false;
  if (look_ != 1 && look_ != 2) {
    menuClicked_[7] = collectionButton_.UpdateMouseEvent();
    menuClicked_[8] = partySearchButton_.UpdateMouseEvent();
  }
  if (ProcessMenuButtons()) return false;
  return true;
}

void CNewUIMainFrameWindow::RenderMainMenuPanel() {
  // When the document takes over the menu, nothing of the classic panel is drawn.
  if (UpdateMainMenuDocument()) return;
  const std::vector<MainMenuEntry>& entries = GetMainMenuEntries();
  const int n = static_cast<int>(entries.size());
  const MainMenuPanelGeometry g = MainMenuPanelFor(n);
  const float px = g.x, py = g.y, ph = g.height;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  RenderImageScaledAlpha(kMainMenuTexture, px, py, 272, ph, 20, 128, 508, 714, 0.97f);
  RenderImageScaled(kMainMenuTexture, px, py, 272, 15, 18, 53, 510, 38);
  FillRect(px, py, 272, 1, 0.5f, 0.52f, 0.56f, 0.95f);
  FillRect(px, py + ph - 1, 272, 1, 0.5f, 0.52f, 0.56f, 0.95f);
  FillRect(px, py, 1, ph, 0.5f, 0.52f, 0.56f, 0.95f);
  FillRect(px + 271, py, 1, ph, 0.5f, 0.52f, 0.56f, 0.95f);
  FillRect(px + 1, py + 15, 270, 1, 0, 0, 0, 0.55f);
  // Found anew at each drawing, so the index always fits the current entries; -1 means no cell is
  // under the mouse.
  hoveredEntry_ = -1;
  for (int k = 0; k < n; ++k)
    if (CheckMouseIn(g.CellX(k), g.CellY(k), 52, 45)) hoveredEntry_ = k;
  if (hoveredEntry_ >= 0)
    FillRect(g.CellX(hoveredEntry_) + 1, g.CellY(hoveredEntry_) + 1, 50, 43, 0.55f, 0.75f, 1, 0.1f);
  draw.EnableAlphaTestWhite();
  RenderImageScaled(kMainMenuTexture, px + 4, py + 4, 9, 7, 548, 340, 23, 18);
  const bool overClose = CheckMouseIn(g.CloseX(), g.CloseY(), 10, 11);
  // The close box has three images 20 apart: 548 at rest, 568 under the mouse, 588 while the left
  // button is down on it.
  const float closeU = !overClose ? 548 : IsKeyRepeat(kKeyLeftButton) || IsKeyPress(kKeyLeftButton) ? 588 : 568;
  RenderImageScaled(kMainMenuTexture, g.CloseX(), g.CloseY(), 10, 11, closeU, 318, 20, 23);
  for (int k = 0; k < n; ++k) {
    const MainMenuEntry& e = entries[static_cast<size_t>(k)];
    const bool hovered = k == hoveredEntry_;
    // A hovered icon grows around its own centre. At 26 it starts 13 across and 4 down in the
    // cell; at 29 it starts 11.5 across and 2.5 down, so the middle stays at 26, 17.
    const float side = hovered ? 29.0f : 26.0f;
    const float ix = g.CellX(k) + (52 - side) / 2, iy = g.CellY(k) + 4 - (hovered ? 1.5f : 0.0f);
    // Drawn before the icon, which therefore lies on top of the badge.
    if (HasMenuBadge(e.key, e.action)) RenderMenuBadge(ix, iy, side);
    // Icons sit in one row, 50 apart. Number 20 would start at 1000 there and has its own place at
    // 0, 861 instead.
    if (e.icon == 20)
      RenderImageScaled(kMainMenuTexture, ix, iy, side, side, 0, 861, 50, 50);
    else
      RenderImageScaled(kMainMenuTexture, ix, iy, side, side, 50.0f * static_cast<float>(e.icon), 0, 50, 50);
  }
  const bool overButton = CheckMouseIn(g.ButtonX(), g.ButtonY(), 84, 18);
  // The lower button's rows are 48 apart: 110 at rest, 158 hovered, 206 held.
  const float buttonV = !overButton ? 110 : IsKeyRepeat(kKeyLeftButton) || IsKeyPress(kKeyLeftButton) ? 206 : 158;
  RenderImageScaled(kMainMenuTexture, g.ButtonX(), g.ButtonY(), 84, 18, 549, buttonV, 205, 46);
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetFont(2);
  text.SetTextColor(HudColor(255, 186, 40, 255));
  text.RenderText(static_cast<int>(px + 16), static_cast<int>(py), "Menu Principal (F10)", 240, 15, 1);
  text.SetFont(1);
  for (int k = 0; k < n; ++k) {
    const MainMenuEntry& e = entries[static_cast<size_t>(k)];
    const bool hovered = k == hoveredEntry_;
    text.SetTextColor(hovered ? HudColor(255, 210, 120, 255) : HudColor(235, 235, 240, 255));
    text.RenderText(static_cast<int>(g.CellX(k)), static_cast<int>(g.CellY(k) + 33), e.label, 52, 0, 3);
    // A key of 0 means the entry has no shortcut, so neither the caption here nor the tooltip
    // below is drawn for it.
    if (e.key != 0) {
      text.SetTextColor(HudColor(235, 235, 240, 255));
      const std::string key = "(" + MenuKeyText(e.key) + ")";
      text.RenderText(static_cast<int>(g.CellX(k) + 33), static_cast<int>(g.CellY(k) + 1), key.c_str(), 0, 0, 1);
    }
  }
  text.SetTextColor(0xFFFFFFFFu);
  text.RenderText(static_cast<int>(g.ButtonX()), static_cast<int>(g.ButtonY() + 3), "Fechar", 84, 0, 3);
  // The tooltip comes last so that it covers the neighbouring cells and their text.
  if (hoveredEntry_ >= 0 && entries[static_cast<size_t>(hoveredEntry_)].key != 0) {
    const MainMenuEntry& e = entries[static_cast<size_t>(hoveredEntry_)];
    const std::string tip = std::string(e.label) + " (" + MenuKeyText(e.key) + ")";
    RenderTooltipBox(static_cast<int>(g.CellX(hoveredEntry_) + 52), static_cast<int>(g.CellY(hoveredEntry_)), tip.c_str());
  }
}

}  // namespace qx::ui::hud
