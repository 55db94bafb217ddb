/*
 * Runs the selection window's input and state: each active frame checks the button clicks, then
 * the Enter key, then the pointer over the roster rows, and acts on the first that applies. Create
 * builds the buttons before adding them to the window, and ArrangeControls recomputes the metrics
 * that both button placement and row hit tests read. The selection itself lives in the shared
 * SelectedCharacterSlot, so a change of slot also has to place the characters again and refresh
 * the buttons. While the HTML panel is enabled, the window ignores the pointer, hides its buttons
 * and skips its active update.
 */
#include "scenes/character/CharSelMainWin.h"

#include <string>

#include "app/Preferences.h"
#include "platform/ClientLogWrite.h"
#include "scenes/CharacterScene.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "ui/kit/KeyStates.h"
#include "world/Input.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {

namespace {

constexpr int kCharSelEnterKey = 13;

// frames is the number of pictures in the button's image; the other three are indexes into them.
// The menu button has 3 frames (0 to 2) and so no disabled picture, marked by -1.
struct CharSelButtonArt {
  int image;
  int frames;
  int pressed, hover, disabled;
};
// In button order: create, menu, enter, delete.
constexpr CharSelButtonArt kCharSelButtonArt[4] = {
    {kCharSelCreateImage, 4, 2, 1, 3},
    {kCharSelMenuImage, 3, 2, 1, -1},
    {kCharSelEnterImage, 4, 2, 1, 3},
    {kCharSelDeleteImage, 4, 2, 1, 3},
};

bool IsCharSelFlowWindowShown(LoginFlowWindow which) {
  CWin* window = GetLoginFlowWindows().Window(which);
  return window != nullptr && window->IsShown();
}

bool AnyCharSelSlotFree() {
  for (int n = 0; n < kShownRosterSlots; ++n)
    if (!IsRosterSlotOccupied(n)) return true;
  return false;
}

bool AnyCharSelSlotOccupied() {
  for (int n = 0; n < kShownRosterSlots; ++n)
    if (IsRosterSlotOccupied(n)) return true;
  return false;
}

}  // namespace

bool& CharSelectPanelEnabled() {
  static bool enabled = false;
  return enabled;
}

bool IsCharSelectHtmlEnabled() { return CharSelectPanelEnabled(); }

// The match is exact and case-sensitive; a code other than the two tested gives 0.
int GetCharSelectLanguageIndex() {
  const std::string& code = client::g_Preferences.LanguageCode;
  if (code == "Eng") return 1;
  if (code == "Spn") return 2;
  return 0;
}

bool IsKeyPressNoTextEntry(int virtualKey) {
  if (world::CInput::GetInstance().textInputFocus != 0) return false;
  return ui::IsKeyPress(virtualKey);
}

bool IsCharSelDialogShown() {
  return IsCharSelFlowWindowShown(LoginFlowWindow::kCharMake) || CUIMng::GetInstance().MsgWin().IsShown() ||
         IsCharSelFlowWindowShown(LoginFlowWindow::kSysMenu);
}

// The window is shown before its fields are reset. The reset goes through the flow interface and
// runs even when no creation window is registered; the show and the log line need one.
void OpenCharacterCreation() {
  ILoginFlowWindows& flow = GetLoginFlowWindows();
  CWin* make = flow.Window(LoginFlowWindow::kCharMake);
  if (make != nullptr) CUIMng::GetInstance().ShowWin(make);
  flow.ResetCharMakeForOpen(0);
  if (make != nullptr) ::ClientLogWrite("> Character creation shown.\r\n");
}

// Choosing the current slot again or an empty one changes nothing, so the characters are not
// placed anew for a repeated click.
void SelectRosterSlot(int slot) {
  if (slot == SelectedCharacterSlot || !IsRosterSlotOccupied(slot)) return;
  SelectedCharacterSlot = slot;
  HighlightedCharacterSlot = slot;
  PlaceRosterCharacters(slot);
  GetLoginFlowWindows().RefreshSelectionButtons();
}

CCharSelMainWin::~CCharSelMainWin() {
  for (CButton& button : buttons_) button.ReleaseFrames();
}

void CCharSelMainWin::UpdateCharSelectMetrics() {
  const world::CInput& input = world::CInput::GetInstance();
  metrics_ = ComputeCharSelectMetrics(input.width, input.height);
}

void CCharSelMainWin::Create() {
  UpdateCharSelectMetrics();
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const CharSelButtonArt& art = kCharSelButtonArt[i];
    buttons_[i].Create(kCharSelButtonWidth, kCharSelButtonHeight, art.image, art.frames, art.pressed, art.hover,
                       art.disabled);
  }
  CWin::Create(metrics_.width - 44, kCharSelButtonHeight, kWinNoBackground);
  for (CButton& button : buttons_) AddButton(&button);
  notice_ = false;
  // The notice is decided here once, from the roster as it stands: one occupied slot with the
  // notice bit is enough. A roster that changes later needs another Create to update it.
  for (int n = 0; n < kShownRosterSlots; ++n)
    if (IsRosterSlotOccupied(n) && (GetRosterExtras(n).controlByte & kControlNotice) != 0) notice_ = true;
  card_ = CardAnimation{};
}

void CCharSelMainWin::SetPosition(int x, int y) {
  CWin::SetPosition(x, y);
  ArrangeControls();
}

void CCharSelMainWin::ArrangeControls() {
  UpdateCharSelectMetrics();
  const std::array<ButtonPlace, 4> places = ArrangeCharSelButtons(metrics_);
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i].SetPosition(places[i].x, places[i].y);
}

FloatRect CCharSelMainWin::GetRosterRowRect(int slot) const { return RosterRowRect(metrics_, slot); }

int CCharSelMainWin::HitTestRoster() const {
  const world::CInput& input = world::CInput::GetInstance();
  return HitTestRosterAt(metrics_, static_cast<float>(input.x), static_cast<float>(input.y));
}

bool CCharSelMainWin::CursorInWin(int area) {
  // While the HTML panel stands in for the window nothing of it is drawn:
  // its classic rows and buttons would hold the pointer over empty screen.
  if (!IsShown() || IsCharSelectHtmlEnabled()) return false;
  // The whole area is the union of the buttons and the roster rows, not the window's rectangle, so
  // the pointer between them stays free for the scene behind.
  if (area == kWinAreaWhole) {
    const world::CInput& input = world::CInput::GetInstance();
    for (const CButton& button : buttons_)
      if (button.PtInSprite(input.x, input.y)) return true;
    return HitTestRoster() != -1;
  }
  if (area == kWinAreaTitle) return false;
  return CursorInWinBase(area);
}

void CCharSelMainWin::Show(bool show) {
  CWin::Show(show);
  const bool buttonsShown = show && !IsCharSelectHtmlEnabled();
  for (CButton& button : buttons_) button.Show(buttonsShown);
}

bool CCharSelMainWin::RefreshSelectionButtons() {
  buttons_[kCharSelCreate].enabled = AnyCharSelSlotFree() ? 1 : 0;
  // A selection counts as soon as the slot number is not negative; occupancy is not tested here,
  // so whoever empties a slot must reset the number too.
  const uint8_t selected = SelectedCharacterSlot >= 0 ? 1 : 0;
  buttons_[kCharSelEnter].enabled = selected;
  buttons_[kCharSelDelete].enabled = selected;
  // With an empty roster each call opens the creation window, not just the first one.
  if (!AnyCharSelSlotOccupied()) OpenCharacterCreation();
  return selected != 0;
}

void CCharSelMainWin::RequestDeleteSelected() {
  const world::CHARACTER* c = GetRosterCharacter(SelectedCharacterSlot);
  if (c == nullptr || !c->IsLive()) return;
  CUIMng& manager = CUIMng::GetInstance();
  // A guild member is refused before any other test.
  if (c->GuildStatus != kNoGuild) {
    manager.PopUpMsgWin(kPopupDeleteInGuild);
  } else if ((GetRosterExtras(SelectedCharacterSlot).controlByte & kControlNoDeletion) != 0) {
    manager.PopUpMsgWin(kPopupDeleteRefused);
  } else {
    // The popup puts the selected name into its own question: a text passed
    // here would stand in place of the question.
    manager.PopUpMsgWin(kPopupDeleteQuestion);
  }
}

void CCharSelMainWin::UpdateWhileActive(double dt) {
  if (dt < 0.0 || IsCharSelectHtmlEnabled()) return;
  // Each button branch returns, so one frame starts at most one action and a click on a button
  // never reaches the roster rows below.
  if (buttons_[kCharSelEnter].clicked != 0) {
    EnterSelectedCharacter();
    return;
  }
  if (buttons_[kCharSelMenu].clicked != 0) {
    if (CWin* menu = GetLoginFlowWindows().Window(LoginFlowWindow::kSysMenu); menu != nullptr)
      CUIMng::GetInstance().ShowWin(menu);
    CUIMng::GetInstance().SetEscapeParity(true);
    return;
  }
  if (buttons_[kCharSelCreate].clicked != 0) {
    OpenCharacterCreation();
    return;
  }
  if (buttons_[kCharSelDelete].clicked != 0) {
    RequestDeleteSelected();
    return;
  }
  // Enter needs a selection, an enabled enter button, no text field holding the keyboard and no
  // dialog in front, so a key meant for a popup does not also enter the game.
  if (IsKeyPressNoTextEntry(kCharSelEnterKey) && SelectedCharacterSlot >= 0 && buttons_[kCharSelEnter].enabled != 0 &&
      !IsCharSelDialogShown()) {
    EnterSelectedCharacter();
    return;
  }
  const int n = HitTestRoster();
  if (n < 0) return;
  world::CInput& input = world::CInput::GetInstance();
  if (IsRosterSlotOccupied(n)) {
    HighlightedCharacterSlot = n;
    if (input.left.doubleClicked != 0) {
      // The double click is consumed before entering, so code that reads the input later does not
      // act on it again. On a row that is not selected it only moves the highlight.
      input.left.doubleClicked = 0;
      if (n == SelectedCharacterSlot) EnterSelectedCharacter();
    } else if (input.left.released != 0 && n != SelectedCharacterSlot) {
      SelectedCharacterSlot = n;
      PlaceRosterCharacters(n);
      RefreshSelectionButtons();
      ::ClientLogWrite("> Character slot %d chosen.\r\n", n + 1);
    }
    return;
  }
  // Reached with the pointer on an empty row: releasing the button there works like the create
  // button and obeys the same enabled state.
  if (input.left.released != 0 && buttons_[kCharSelCreate].enabled != 0) OpenCharacterCreation();
}

}  // namespace qx::scenes
