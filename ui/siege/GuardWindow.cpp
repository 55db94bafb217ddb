/*
 * Shows the siege's schedule, the guild's registration and the guild lists on three tabs, and
 * sends the player's choices to the server. The siege state lives in info_, which SetSiegeInfo
 * replaces as a whole, while the registration flag and the registered mark count come from the
 * shared castle state. That state number decides which button, text or list a tab offers, and
 * drawing and mouse handling test the same conditions so that only visible buttons react. Opening
 * asks for the registration info, choosing the list tab asks for the matching list, and closing
 * empties both lists. Outside code reaches the window through GetGuardWindow, which is null until
 * Create has succeeded.
 */
#include "ui/siege/GuardWindow.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/CastleRecords.h"
#include "net/requests/CastleRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/boxes/SiegeMsgBoxes.h"
#include "ui/kit/GuildMarks.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/siege/SiegeWindowFrame.h"
#include "ui/siege/UIGuardsMan.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int32_t kGuardExit = 31378;
constexpr int32_t kGuardTab = 31473;
constexpr int32_t kGuardSmallButton = 31337;
constexpr int32_t kGuardTableTop = 31352;
constexpr int32_t kGuardTableBottom = 31353;
constexpr int32_t kGuardTableLeft = 31354;
constexpr int32_t kGuardTableRight = 31355;
// The nearest flag picks unsmoothed filtering for an image; of the table below only the two
// scrollbar ends use it.
struct GuardImage {
  int32_t index;
  const char* file;
  bool nearest;
};
// Create loads and the destructor deletes exactly these entries. The scrollbar images are not
// drawn by this window's own code but have to be listed here to be loaded with it.
constexpr GuardImage kGuardImages[] = {
    {31330, "Interface\\newui_msgbox_back.jpg", false},
    {31361, "Interface\\newui_item_back01.tga", false},
    {31363, "Interface\\newui_item_back02-L.tga", false},
    {31364, "Interface\\newui_item_back02-R.tga", false},
    {31365, "Interface\\newui_item_back03.tga", false},
    {kGuardExit, "Interface\\newui_exit_00.tga", false},
    {kGuardTab, "Interface\\newui_guild_tab04.tga", false},
    {kGuardSmallButton, "Interface\\newui_btn_empty_very_small.tga", false},
    {kGuardTableTop, "Interface\\newui_item_table03(Up).tga", false},
    {kGuardTableBottom, "Interface\\newui_item_table03(Dw).tga", false},
    {kGuardTableLeft, "Interface\\newui_item_table03(L).tga", false},
    {kGuardTableRight, "Interface\\newui_item_table03(R).tga", false},
    {31269, "Interface\\newui_scrollbar_up.tga", true},
    {31270, "Interface\\newui_scrollbar_m.tga", false},
    {31271, "Interface\\newui_scrollbar_down.tga", true},
    {31272, "Interface\\newui_scroll_on.tga", false},
    {31273, "Interface\\newui_scroll_off.tga", false},
};

constexpr int kGuardClickSound = 25;
constexpr int kGuardCloseTip = 1002;
constexpr int kGuardNoName = 1361;
constexpr int kGuardGuildMaster = 128;
constexpr int kGuardMarkRecordLimit = 2000;
constexpr uint32_t kGuardWhite = 0xFFFFFFFFu;
constexpr uint32_t kGuardGrey = 0xFF646464u;   // (100, 100, 100)
constexpr uint32_t kGuardTitle = 0xFFDCDCDCu;  // (220, 220, 220)

// Does not own the window. Create sets it as its last step and the destructor clears it, so it
// never points to a window that is half set up or gone.
CNewUIGuardWindow* g_guardWindow = nullptr;

std::string GuardText(int number) { return text::GetGlobalText(number); }

// Tests for exactly this status value, so any other guild status, or no hero at all, counts as not
// being the master.
bool HeroIsGuildMaster() { return world::Hero != nullptr && world::Hero->GuildStatus == kGuardGuildMaster; }
// Reads the shared castle state and not info_, so a change there shows at the next drawing without
// a new SetSiegeInfo.
bool GuildRegistered() { return network::GetCastleState().registered != 0; }

void SetUpGuardButton(CNewUIButton& button, int caption) {
  button.ChangeButtonImgState(true, kGuardSmallButton, true, false, false, 0, 0, 0, 0);
  button.SetName(GuardText(caption));
  button.SetNameBgColor(0x00FFFFFFu);
  button.SetStateColor(kNewButtonNormal, kGuardWhite);
  button.SetStateColor(kNewButtonPressed, kGuardWhite);
}

// Called right before the button is polled and again before it is drawn, so the lock follows the
// present conditions and not those of some earlier event.
void LockGuardButton(CNewUIButton& button, bool locked) {
  button.Lock(locked);
  button.SetNameColor(locked ? kGuardGrey : kGuardWhite);
}

// Fills the text's arguments in a fixed order, the year first and then the four parts as stored,
// so the numbered text has to expect five values in that order.
std::string DateLine(int number, const network::SiegeStateInfo::Stamp& stamp) {
  return text::FormatTextArgs(GuardText(number), {stamp.year, static_cast<int>(stamp.parts[0]),
                                                  static_cast<int>(stamp.parts[1]), static_cast<int>(stamp.parts[2]),
                                                  static_cast<int>(stamp.parts[3])});
}

// The two list states never overlap, so at most one list is requested, scrolled and drawn. States
// such as 2, 4 and 7 have no list.
bool DeclaredListState(int state) { return state == 1 || state == 3; }
bool SiegeListState(int state) { return state == 5 || state == 6; }

}  // namespace

CNewUIGuardWindow::~CNewUIGuardWindow() {
  // Cleared before the manager check, so the global pointer is dropped on every path. The
  // comparison leaves it alone if another window has taken its place.
  if (g_guardWindow == this) g_guardWindow = nullptr;
  if (manager_ == nullptr) return;
  manager_->RemoveUIObj(this);
  for (const GuardImage& image : kGuardImages) assets::DeleteBitmap(image.index);
}

bool CNewUIGuardWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kGuardWindowId, this);
  for (const GuardImage& image : kGuardImages)
    assets::LoadBitmap(image.file, image.index, image.nearest ? kKitFilterNearest : kKitFilterLinear,
                       kKitWrapClampToEdge, true, false);
  tabs_.CreateButtons(3, kGuardTab, false);
  // Only starting captions: Render sets all three again, because the middle one depends on the
  // siege state.
  tabs_.SetButtonNames({GuardText(1448), GuardText(1439), GuardText(1449)});
  tabs_.SetCurButton(0);
  close_.ChangeButtonImgState(true, kGuardExit, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(GuardText(kGuardCloseTip), true);
  SetUpGuardButton(register_, 1435);
  SetUpGuardButton(mark_, 1439);
  SetUpGuardButton(giveUp_, 1549);
  // Places the tabs, buttons and lists together, so it comes after the buttons have been set up.
  // The window then stays hidden until the window system shows it.
  SetPos(x, y);
  Show(false);
  // Comes last, so GetGuardWindow returns null when Create stops early for lack of a manager.
  g_guardWindow = this;
  return true;
}

void CNewUIGuardWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  tabs_.SetPos(true, static_cast<float>(x + 12), static_cast<float>(y + 84), 56, 22, 1);
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 391), 36, 29);
  register_.SetRect(static_cast<float>(x + 68), static_cast<float>(y + 120), 53, 23);
  mark_.SetRect(static_cast<float>(x + 68), static_cast<float>(y + 200), 53, 23);
  giveUp_.SetRect(static_cast<float>(x + 68), static_cast<float>(y + 370), 53, 23);
  // The lists sit in the window's table frames (their bottom-left corners),
  // wherever the window stands on a screen of any width.
  declared_.SetPosition(x + 15, y + 364);
  // Sits 40 units higher than the declared list, matching its frame, which is 175 high instead of
  // 215. The room below holds the second small frame drawn in RenderGuildLists.
  siege_.SetPosition(x + 15, y + 324);
}

void CNewUIGuardWindow::Rescale(double oldWidth, double) {
  // With an old width of 640 and x = 450 the gap is 190, so a width of 1024 gives x = 834. Going
  // through SetPos moves the lists along with the buttons.
  const int fromRight = static_cast<int>(oldWidth) - x_;
  SetPos(static_cast<int>(client::GetScreenWidth()) - fromRight, y_);
}

void CNewUIGuardWindow::SetSiegeInfo(const network::SiegeStateInfo& info) {
  info_ = info;
  // The names fit their fields, whatever a sender claims.
  if (info_.ownerGuild.size() > 8) info_.ownerGuild.resize(8);
  // The size is tested first because resize would also lengthen a short name, padding it with null
  // characters that would then be drawn and compared as part of it.
  if (info_.ownerMaster.size() > 10) info_.ownerMaster.resize(10);
}

void CNewUIGuardWindow::AddDeclareGuild(const std::string& name, int marks, uint8_t flag, uint8_t rank) {
  declared_.AddText(name.c_str(), marks, flag, rank);
}

std::vector<std::string> CNewUIGuardWindow::ShownDeclaredGuilds() const {
  std::vector<std::string> names;
  // Uses the list box's own ShowsRow test, so the result agrees with what is drawn. strnlen stops
  // at the field's size, so a name that fills the whole array without a terminating null is still
  // read within bounds.
  for (const BCDECLAREGUILD_TEXT& row : declared_.Rows())
    if (CUIBCDeclareGuildListBox::ShowsRow(row)) names.emplace_back(row.name, strnlen(row.name, sizeof row.name));
  return names;
}

void CNewUIGuardWindow::AddSiegeGuild(const std::string& name, uint8_t first, uint8_t second, int number) {
  siege_.AddText(name.c_str(), first, second, number);
}

// States 1 to 9 map to consecutive text numbers: state 1 gives 1536 and state 9 gives 1544. States
// -1 and 0 share 1535, and anything else gives 0, which RenderSchedule takes as no line.
int CNewUIGuardWindow::StateText(int state) {
  if (state == -1 || state == 0) return 1535;
  if (state >= 1 && state <= 9) return 1535 + state;
  return 0;
}

void CNewUIGuardWindow::ChooseTab(GuardTab tab) {
  tab_ = tab;
  tabs_.SetCurButton(static_cast<int>(tab));
  // Only the list tab needs fresh data on a click. The request is sent each time it is chosen, and
  // a state with neither list sends nothing.
  if (tab != GuardTab::kGuildList) return;
  if (DeclaredListState(info_.state))
    network::SendRequestSiegeGuildList();
  else if (SiegeListState(info_.state))
    network::SendRequestSiegeBattleGuildList();
}

// A castle without an owner is nobody's, so an empty owner name locks nothing.
bool CNewUIGuardWindow::RegisterLocked() const {
  // Each missing piece of information leaves the button unlocked: no hero, no owner, no valid mark
  // index or no mark record.
  if (world::Hero == nullptr || info_.ownerGuild.empty()) return false;
  const int index = world::Hero->GuildMarkIndex;
  // The index is checked against 0 to 1999 before the lookup, so a hero without a valid guild mark
  // never reaches FindGuildMark.
  if (index < 0 || index >= kGuardMarkRecordLimit) return false;
  const GuildMarkRecord* record = FindGuildMark(index);
  if (record == nullptr) return false;
  // Either name is enough: a guild whose union carries the owner's name is locked out just like
  // the owning guild itself.
  return info_.ownerGuild == record->unionName || info_.ownerGuild == record->guildName;
}

void CNewUIGuardWindow::PressRegister() {
  if (GetUIGuardsMan().CanRegisterSiege()) {
    network::SendRequestSiegeRegister();
    ClientLogWrite("[CASTLE] siege registration asked\r\n");
  } else {
    RaiseSiegeBox<CSiegeLevelMsgBoxLayout>();
  }
}

void CNewUIGuardWindow::PressMark() {
  const int slot = GetUIGuardsMan().FindRegistrationMark();
  // -1 is the result for no mark found, so the test is against -1 and not 0; a slot of 0 would
  // still be sent.
  if (slot != -1) network::SendRequestSiegeMarkRegister(slot);
}

// Both the mouse handling and the drawing ask this, so the button cannot be clicked while it is
// not shown.
bool CNewUIGuardWindow::GiveUpShown() const {
  return GuildRegistered() && info_.state >= 1 && info_.state <= 3 && HeroIsGuildMaster();
}

void CNewUIGuardWindow::OpeningProcess() {
  // Always starts on the schedule tab. tab_ and the button group are two separate records of the
  // choice and have to be set together, as in ChooseTab.
  tab_ = GuardTab::kSchedule;
  tabs_.SetCurButton(0);
  // info_ is not cleared on opening, so the window shows the last known siege values until
  // SetSiegeInfo brings new ones.
  network::SendRequestSiegeRegisterInfo();
  RecordWindowStep(kGuardWindowId, true);
}

bool CNewUIGuardWindow::ClosingProcess() {
  // The lists are emptied on closing, so rows from an earlier visit do not reappear; choosing the
  // list tab asks for them again.
  declared_.Clear();
  siege_.Clear();
  network::SendRequestCloseWindow();
  RecordWindowStep(kGuardWindowId, false);
  return true;
}

void CNewUIGuardWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kGuardWindowId);
}

bool CNewUIGuardWindow::Update() {
  if (!IsVisible()) return true;
  // The tabs are polled here and not in UpdateMouseEvent. Only results 0 to 2 are tab choices, and
  // any other value leaves the tab as it is, which also keeps the cast to GuardTab valid.
  const int chosen = tabs_.UpdateMouseEvent();
  if (chosen >= 0 && chosen <= 2) ChooseTab(static_cast<GuardTab>(chosen));
  return true;
}

// Handles the current tab's controls first, then closing. False means the window used the event or
// lies under the cursor; true lets the event pass on.
bool CNewUIGuardWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  const int state = info_.state;
  if (tab_ == GuardTab::kRegistration) {
    // The same three conditions under which RenderRegistration draws the register button. The lock
    // is refreshed before polling, so an owner's click is tested against an already locked button.
    if (state == 1 && HeroIsGuildMaster() && !GuildRegistered()) {
      LockGuardButton(register_, RegisterLocked());
      if (register_.UpdateMouseEvent()) {
        PressRegister();
        return false;
      }
    }
    if (state == 3 && GuildRegistered()) {
      // Without a registration mark in hand the button is locked, in the same way as when it is
      // drawn.
      LockGuardButton(mark_, GetUIGuardsMan().CountRegistrationMarks() == 0);
      if (mark_.UpdateMouseEvent()) {
        PressMark();
        return false;
      }
    }
  }
  if (tab_ == GuardTab::kGuildList) {
    CUITextListBox<BCDECLAREGUILD_TEXT>* declared = DeclaredListState(state) ? &declared_ : nullptr;
    CUITextListBox<BCGUILD_TEXT>* siege = SiegeListState(state) ? &siege_ : nullptr;
    // A generic lambda, because the two lists hold different row types. A null list means the
    // state does not show it, so it gets neither mouse nor page keys.
    const auto page = [](auto* list) {
      if (list == nullptr) return;
      list->DoMouseAction();
      // A positive amount belongs to Page Up and a negative one to Page Down, each moving by one
      // page of visible lines.
      if (IsKeyPressedOnce(static_cast<int>(client::platform::VK_PRIOR))) list->Scroll(list->GetVisibleLines());
      if (IsKeyPressedOnce(static_cast<int>(client::platform::VK_NEXT))) list->Scroll(-list->GetVisibleLines());
    };
    page(declared);
    page(siege);
    // Only raises the confirmation box; no give-up request is sent from here. The button also
    // works in state 2, which shows no list.
    if (GiveUpShown() && giveUp_.UpdateMouseEvent()) {
      RaiseSiegeBox<CSiegeGiveUpMsgBoxLayout>();
      return false;
    }
  }
  if (close_.UpdateMouseEvent() ||
      (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12))) {
    Hide();
    return false;
  }
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kGuardWindowWidth, kGuardWindowHeight);
}

bool CNewUIGuardWindow::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    Hide();
    audio::PlaySoundEffect(kGuardClickSound);
    ClientLogWrite("[CASTLE] guard window closed\r\n");
    return false;
  }
  return true;
}

bool CNewUIGuardWindow::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderSiegeWindowFrame(static_cast<float>(x_), static_cast<float>(y_));
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(kGuardTitle);
  text.RenderText(x_ + 15, y_ + 13, GuardText(1445).c_str(), 160, 0, 3);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kGuardWhite);
  // An empty name is replaced by the text for no name before it goes into the line, so a castle
  // without an owner does not leave a gap.
  const auto named = [&](int number, const std::string& name, int dy) {
    const std::string shown = name.empty() ? GuardText(kGuardNoName) : name;
    text.RenderText(x_, y_ + dy, text::FormatTextArgs(GuardText(number), {shown}).c_str(), 190, 0, 3);
  };
  named(1446, info_.ownerMaster, 50);
  named(1447, info_.ownerGuild, 65);
  // Set at each drawing because the state can change while the window is open: the middle tab
  // reads 1435 in state 1 and 1439 in all others.
  tabs_.SetButtonNames({GuardText(1448), GuardText(info_.state == 1 ? 1435 : 1439), GuardText(1449)});
  tabs_.Render();
  switch (tab_) {
    case GuardTab::kSchedule: RenderSchedule(); break;
    case GuardTab::kRegistration: RenderRegistration(); break;
    case GuardTab::kGuildList: RenderGuildLists(); break;
  }
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

void CNewUIGuardWindow::RenderSchedule() {
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kGuardWhite);
  const int ty = y_ + 125;
  const auto centred = [&](const std::string& line, int atY) { text.RenderText(x_, atY, line.c_str(), 190, 0, 3); };
  centred(DateLine(1533, info_.stamps[0]), ty);
  centred(DateLine(1534, info_.stamps[1]), ty + 14);
  if (const int stateText = StateText(info_.state); stateText != 0) centred(GuardText(stateText), ty + 28);
  // The upper bound alone also lets in -1 and 0, so the third date and the remaining time
  // disappear only from state 7 on.
  if (info_.state <= 6) {
    centred(GuardText(1545), ty + 63);
    centred(DateLine(1546, info_.stamps[2]), ty + 77);
    // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5. Hours do not wrap
    // into days, so 90000 gives 25, 0 and 0. The value is the one last set by SetSiegeInfo; the
    // window does not count it down.
    const uint32_t s = info_.remainingSeconds;
    centred(text::FormatTextArgs(GuardText(1421), {static_cast<int64_t>(s / 3600), static_cast<int64_t>((s % 3600) / 60),
                                                   static_cast<int64_t>(s % 60)}),
            ty + 112);
  }
}

void CNewUIGuardWindow::RenderRegistration() {
  IKitTextRenderer& text = KitText();
  const int state = info_.state;
  text.SetFont(state == 4 || state == 8 ? kKitFontBold : kKitFontNormal);
  text.SetTextColor(kGuardWhite);
  const int ty = y_ + 125;
  const auto centred = [&](const std::string& line, int atY) { text.RenderText(x_, atY, line.c_str(), 190, 0, 3); };
  switch (state) {
    case 1:
      // The order matters: someone who is not the master gets text 1320 even if the guild is
      // registered, and the button remains only for the master of an unregistered guild.
      if (!HeroIsGuildMaster()) {
        centred(GuardText(1320), ty);
      } else if (GuildRegistered()) {
        centred(GuardText(1547), ty);
      } else {
        LockGuardButton(register_, RegisterLocked());
        register_.Render();
      }
      break;
    case 2: centred(GuardText(1548), ty); break;
    case 3:
      if (GuildRegistered()) {
        // Counted once and used for both the text and the lock, so the number shown and the button
        // agree. The other line below shows the mark count held in the castle state.
        const int carried = GetUIGuardsMan().CountRegistrationMarks();
        centred(GuardText(1436), ty);
        centred(text::FormatTextArgs(GuardText(1437), {carried}), y_ + 155);
        centred(text::FormatTextArgs(GuardText(1438), {static_cast<int64_t>(
                                                           static_cast<uint32_t>(network::GetCastleState().markCount))}),
                y_ + 169);
        LockGuardButton(mark_, carried == 0);
        mark_.Render();
      } else {
        centred(GuardText(1514), ty);
      }
      break;
    case 4:
      centred(GuardText(1440), ty);
      centred(GuardText(1441), y_ + 139);
      break;
    // The same numbering as StateText: state 5 gives 1540 and state 9 gives 1544.
    case 5: case 6: case 7: case 9: centred(GuardText(1535 + state), ty); break;
    case 8: centred(GuardText(1442), ty); break;
    default:
      // States 1 to 9 have their own cases above, so only -1 and 0 get this text. A state outside
      // -1 to 9 draws nothing.
      if (state >= -1 && state <= 9) centred(GuardText(1535), ty);
      break;
  }
}

// Builds the frame from four strips starting at y + 111. For a height of 215 the sides are 255
// long and end at y + 366, and the bottom strip starts at y + 357. The top and bottom are drawn
// after the sides, because they overlap them at the corners.
void CNewUIGuardWindow::RenderTableFrame(int listHeight) {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderImage(kGuardTableLeft, x + 11, y + 111, 14, static_cast<float>(listHeight + 40));
  RenderImage(kGuardTableRight, x + 166, y + 111, 14, static_cast<float>(listHeight + 40));
  RenderImage(kGuardTableTop, x + 14, y + 111, 161, 14);
  RenderImage(kGuardTableBottom, x + 14, y + 111 + static_cast<float>(listHeight + 31), 161, 14);
}

void CNewUIGuardWindow::RenderGuildLists() {
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(kGuardWhite);
  const int state = info_.state;
  if (DeclaredListState(state)) {
    RenderTableFrame(215);  // 255 high, bottom at y + 357
    declared_.Render();
  } else if (SiegeListState(state)) {
    RenderTableFrame(175);  // 215 high, bottom at y + 317
    const float x = static_cast<float>(x_), y = static_cast<float>(y_);
    // A second, small frame under the siege list. It starts at y + 345, clear of the list frame's
    // bottom strip, which covers y + 317 to y + 331.
    RenderImage(kGuardTableLeft, x + 11, y + 345, 14, 25);
    RenderImage(kGuardTableRight, x + 166, y + 345, 14, 25);
    RenderImage(kGuardTableTop, x + 14, y + 345, 161, 14);
    RenderImage(kGuardTableBottom, x + 14, y + 362, 161, 14);
    siege_.Render();
  } else if (state == 8) {
    text.RenderText(x_, y_ + 125, GuardText(1442).c_str(), 190, 0, 3);
  }
  // Sets the drawing state again after the list boxes have drawn, so the give-up button does not
  // depend on what they left behind.
  KitDraw().EnableAlphaTestWhite();
  if (GiveUpShown()) giveUp_.Render();
}

CNewUIGuardWindow* GetGuardWindow() { return g_guardWindow; }

void RegisterGuardWindow() {
  SetWindowMaker(kGuardWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIGuardWindow>();
    // Create puts the window at the right edge and sets the pointer behind GetGuardWindow.
    // Ownership goes to the caller through the returned unique_ptr, and created tells whether the
    // setup succeeded.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kGuardWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
