/*
 * Shows the hero's guild in three tabs (guild facts and notices, members, alliance) and turns
 * clicks into requests or guild actions. Opening the window and changing tabs ask the server for
 * lists; the answers come back through the Add, Clear and Set methods, which fill the lists that
 * Render draws. AddMember also fills the shared GuildSelection, from which the actions in
 * GuildActions pick their target. Input and drawing both run LayoutButtons first, so the buttons
 * follow the current tab, office and alliance. Create must succeed before the window can be found
 * through GetGuildInfoWindow.
 */
#include "ui/social/GuildInfoWindow.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/PartyGuildRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextWidthWrap.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/GuildEmblemHooks.h"
#include "ui/kit/GuildMarks.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/social/GuildActions.h"
#include "ui/social/GuildSelection.h"
#include "ui/social/GuildSheet.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildMarkTexture.h"

namespace qx::ui::social {

namespace {

constexpr int32_t kGuildExitImage = 31378, kGuildButtonImage = 31335;
constexpr int32_t kGuildTopImage = 31361, kGuildBackImage = 31330, kGuildLeftImage = 31363, kGuildRightImage = 31364,
                  kGuildBottomImage = 31365, kGuildTabsImage = 31474, kGuildTabImage = 31475, kGuildNoticeTab = 31476;
constexpr int kGuildLeaveMasterText = 188, kGuildLeaveText = 189, kGuildTitleText = 180, kGuildNoneText = 1361;
constexpr int kGuildMaxNoticeLines = 5, kGuildNoticeWidth = 110;
constexpr int kGuildSound = 25, kVkEscape = 27;

struct GuildImage {
  int32_t index;
  const char* file;
  int filter;
  int wrap;
};
constexpr int kLinear = kKitFilterLinear, kNearest = 0x2600, kClamp = kKitWrapClampToEdge, kRepeat = 0x2901;
// LoadImages and Release both walk this table, so an image added here is loaded and freed without
// further code. An index used in the drawing code needs its row here.
constexpr GuildImage kGuildImages[] = {
    {31330, "Interface\\newui_msgbox_back.jpg", kLinear, kClamp},
    {31361, "Interface\\newui_item_back01.tga", kLinear, kClamp},
    {31363, "Interface\\newui_item_back02-L.tga", kLinear, kClamp},
    {31364, "Interface\\newui_item_back02-R.tga", kLinear, kClamp},
    {31365, "Interface\\newui_item_back03.tga", kLinear, kClamp},
    {31474, "Interface\\newui_guild_tab01.tga", kLinear, kClamp},
    {31475, "Interface\\newui_guild_tab02.tga", kLinear, kClamp},
    {31476, "Interface\\newui_guild_tab03.tga", kLinear, kClamp},
    {31352, "Interface\\newui_item_table03(Up).tga", kLinear, kClamp},
    {31353, "Interface\\newui_item_table03(Dw).tga", kLinear, kClamp},
    {31354, "Interface\\newui_item_table03(L).tga", kLinear, kClamp},
    {31355, "Interface\\newui_item_table03(R).tga", kLinear, kClamp},
    {31378, "Interface\\newui_exit_00.tga", kLinear, kClamp},
    {31335, "Interface\\newui_btn_empty_small.tga", kLinear, kClamp},
    {31269, "Interface\\newui_scrollbar_up.tga", kNearest, kClamp},
    {31270, "Interface\\newui_scrollbar_m.tga", kLinear, kRepeat},
    {31271, "Interface\\newui_scrollbar_down.tga", kNearest, kClamp},
    {31272, "Interface\\newui_scroll_on.tga", kLinear, kClamp},
    {31273, "Interface\\newui_scroll_off.tga", kLinear, kClamp},
    {31274, "Interface\\newui_scrollbar_stretch.jpg", kLinear, kClamp},
};

struct GuildButtonCaption {
  const char* caption;
  int text;  // a global text instead, 0 none
};
// The position in this table is the button number used by GuildButtonsShown and HandleButtons, so
// rows must not be reordered alone. The two "Expulsar" buttons differ: 3 expels a member, 4
// removes a guild from the alliance. The caption of button 0 is replaced in LayoutButtons.
constexpr GuildButtonCaption kGuildButtonCaptions[kGuildInfoButtons] = {
    {"", kGuildLeaveText}, {"Promover", 0}, {"Rebaixar", 0}, {"Expulsar", 0},
    {"Expulsar", 0},       {"Sair", 0},     {"Emblema", 0},  {"Atualizar", 0},
};
constexpr const char* kGuildTabNames[3] = {"Guild", "Membros", "Aliança"};
constexpr const char* kAllianceHelp[8] = {
    "Sua guild não está em uma aliança.",
    "",
    "Para formar uma aliança, fique de frente para o",
    "Guild Master da outra guild e digite /alliance",
    "(ou use o botão Aliança no menu de comandos).",
    "",
    "Se a outra guild não tiver aliança, a sua vira a principal.",
    "Se já tiver, você pede para entrar na aliança dela.",
};

// Returns a reference so that Create and Release can set the pointer itself. It is null before
// Create and after the window is released, so callers of GetGuildInfoWindow have to test it.
CNewUIGuildInfoWindow*& GuildWindowInstance() {
  static CNewUIGuildInfoWindow* instance = nullptr;
  return instance;
}

uint32_t GuildRgb(int r, int g, int b) {
  // Red sits in the lowest byte and alpha is full: GuildRgb(255, 210, 120) gives 0xFF78D2FF.
  // Swapping the arguments of red and blue would go unnoticed by the compiler.
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(r);
}
void GuildFill(float x, float y, float w, float h, int r, int g, int b, int a) {
  KitDraw().SetColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  KitDraw().ColorRect(x, y, w, h, 0.0f, 0, true);
  // Goes back to the state in which Render starts its pages, so that a picture drawn after a fill
  // does not depend on the fill's colour.
  KitDraw().EnableAlphaTestWhite();
}
void GuildText(float x, float y, const std::string& text, int w, int alignment, uint32_t colour,
               int font = kKitFontNormal, int h = 0) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetTextColor(colour);
  renderer.SetBgColor(0);
  // Positions are cut to whole units here, so fractions in the callers' coordinates do not move
  // the text.
  renderer.RenderText(static_cast<int>(x), static_cast<int>(y), text.c_str(), w, h, alignment);
}
// A dark fill inset by one unit, a one-unit border and a shadow on the top
// and left; brown on black in the classic look, steel blue with the sheet.
void GuildFramedBox(float x, float y, float w, float h, bool sheet) {
  if (sheet)
    GuildFill(x + 1, y + 1, w - 2, h - 2, 4, 9, 15, 160);
  else
    GuildFill(x + 1, y + 1, w - 2, h - 2, 8, 8, 8, 170);
  const int r = sheet ? 58 : 110, g = sheet ? 78 : 95, b = sheet ? 98 : 60;
  GuildFill(x, y, w, 1, r, g, b, 255);
  GuildFill(x, y + h - 1, w, 1, r, g, b, 255);
  GuildFill(x, y, 1, h, r, g, b, 255);
  GuildFill(x + w - 1, y, 1, h, r, g, b, 255);
  GuildFill(x + 1, y + 1, w - 2, 1, 0, 0, 0, 200);
  GuildFill(x + 1, y + 1, 1, h - 2, 0, 0, 0, 200);
}
// Without a hero the status is that of no guild, so the callers need no null test of their own for
// it.
uint8_t HeroStatus() { return world::Hero != nullptr ? world::Hero->GuildStatus : kGuildStatusNone; }
bool HeroHasAlliance() { return !HeroAllianceName().empty(); }
CNewUISystem* GuildSystem() { return CNewUISystem::GetInstance(); }
void HideGuildWindow() {
  if (CNewUISystem* system = GuildSystem()) system->Hide(kGuildInfoWindowId);
}
std::string Decimal(long long value) { return std::to_string(value); }

}  // namespace

const char* GuildPositionText(uint8_t status) {
  switch (status) {
    case kGuildStatusMaster: return "Guild Master";
    case kGuildStatusAssistant: return "Assistente";
    case kGuildStatusBattleMaster: return "Battle Master";
    default: return "Membro";
  }
}

// Each part is divided on its own and rounds down. For class 4, level 255 with command 155 gives
// 25 + 15 = 40, and level 400 with command 500 gives 40 + 50 = 90, cut to 80. Other classes get
// level / 10 without that cap: level 255 gives 25. Without character data the result is 0.
int GuildMemberCapacity() {
  const assets::CharacterAttribute* attr = assets::CharacterAttr;
  if (attr == nullptr) return 0;
  const int level = attr->level;
  if ((attr->class_code & 0x0F) == 4) {
    const int command = static_cast<int>(attr->charisma + attr->add_charisma);
    return std::min(level / 10 + command / 10, 80);
  }
  return level / 10;
}

// Lists button numbers from left to right, as LayoutButtons places them. On the members tab the
// master gets 1, 2, 3 and no refresh button, while others get only refresh (7). On the alliance
// tab a master whose guild has no alliance also gets only refresh.
std::vector<int> GuildButtonsShown(int tab, uint8_t status, bool hasAlliance) {
  const bool master = status == kGuildStatusMaster;
  switch (tab) {
    case kGuildTabGuild: return master ? std::vector<int>{6, 0, 7} : std::vector<int>{0, 7};
    case kGuildTabMembers: return master ? std::vector<int>{1, 2, 3} : std::vector<int>{7};
    case kGuildTabAlliance: return master && hasAlliance ? std::vector<int>{4, 5, 7} : std::vector<int>{7};
    default: return {};
  }
}

CNewUIGuildInfoWindow* GetGuildInfoWindow() { return GuildWindowInstance(); }

// ---- Life ------------------------------------------------------------------------------

CNewUIGuildInfoWindow::CNewUIGuildInfoWindow() = default;

CNewUIGuildInfoWindow::~CNewUIGuildInfoWindow() { Release(); }

// Each step is guarded by its own state, so this also works for a window that was never created or
// was released before. The shared pointer is cleared only if it still names this window, which
// leaves a newer instance in place.
void CNewUIGuildInfoWindow::Release() {
  if (imagesLoaded_) {
    for (const GuildImage& image : kGuildImages) assets::DeleteBitmap(image.index, false);
    imagesLoaded_ = false;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  if (GuildWindowInstance() == this) GuildWindowInstance() = nullptr;
}

bool CNewUIGuildInfoWindow::Create(CNewUIObjManager* manager, int x, int y) {
  // Nothing has been registered or loaded at this point, so a failed Create leaves nothing to
  // undo.
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kGuildInfoWindowId, this);
  GuildWindowInstance() = this;
  LoadImages();
  for (size_t i = 0; i < buttons_.size(); ++i) {
    CNewUIButton& button = buttons_[i];
    button.ChangeButtonImgState(true, kGuildButtonImage, false, false, false, 0, 0, 0, 0);
    button.SetSize(72, 29);
    const GuildButtonCaption& caption = kGuildButtonCaptions[i];
    button.SetName(caption.text != 0 ? text::GetGlobalText(caption.text) : caption.caption);
  }
  buttons_[6].SetToolTipText("Enviar imagem do emblema (512x512, JPG/PNG/BMP)", true);
  close_.ChangeButtonImgState(true, kGuildExitImage, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(text::GetGlobalText(1002), true);
  members_.SetVisibleLines(14);
  alliance_.SetVisibleLines(14);
  notices_.SetVisibleLines(13);
  // Places the buttons and lists set up above. The window then starts hidden, and OpeningProcess
  // sends the first request.
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIGuildInfoWindow::LoadImages() {
  for (const GuildImage& image : kGuildImages)
    assets::LoadBitmap(image.file, image.index, image.filter, image.wrap, true, false);
  imagesLoaded_ = true;
}

void CNewUIGuildInfoWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 392), 36, 29);
  // The lists are placed by their lower left corner.
  members_.SetPosition(x + 20, y + 128 + 182);
  members_.SetSize(340, 182);
  alliance_.SetPosition(x + 20, y + 128 + 182);
  alliance_.SetSize(340, 182);
  notices_.SetPosition(x + 200, y + 128 + 169);
  notices_.SetSize(162, 169);
  LayoutButtons();
}

void CNewUIGuildInfoWindow::Rescale(double oldWidth, double /*oldHeight*/) {
  // Keeps the distance to the right edge: with an old width of 640 and x at 260 the distance is
  // 380, so a new width of 800 puts x at 420. The vertical position stays as it was.
  SetPos(static_cast<int>(client::GetScreenWidth() - (oldWidth - x_)), y_);
}

void CNewUIGuildInfoWindow::OpeningProcess() {
  RecordWindowStep(kGuildInfoWindowId, true);
  ClientLogWrite("[GUILD] guild window opened\r\n");
  // The window opens on the guild tab whatever tab was last used. The member list is asked for
  // here because the actions need its entries even when the members tab is never visited.
  tab_ = kGuildTabGuild;
  network::SendRequestGuildMemberList();
}

bool CNewUIGuildInfoWindow::ClosingProcess() {
  RecordWindowStep(kGuildInfoWindowId, false);
  ClientLogWrite("[GUILD] guild window closed\r\n");
  // Lets the next visit to the alliance tab ask again, even if no answer came while the window was
  // open.
  allianceAsked_ = false;
  return true;
}

// ---- Answers ---------------------------------------------------------------------------

void CNewUIGuildInfoWindow::ClearMembers() {
  members_.Clear();
  GuildSelection& selection = GetGuildSelection();
  // The shown list and the shared selection are emptied together, otherwise an action could still
  // find a member who is no longer shown. A zero first byte is also what AddMember takes as a free
  // slot, and the pending index is dropped because it pointed into the old list.
  for (auto& entry : selection.members) entry.fill(0);
  selection.memberIndex = kGuildSelectionNoMember;
}

void CNewUIGuildInfoWindow::AddMember(const char* name, uint8_t number, uint8_t room, uint8_t status) {
  // An empty name would leave its slot looking free, so the next member would overwrite it.
  if (name == nullptr || name[0] == '\0') return;
  // The boxes read the member list the actions pick from.
  GuildSelection& selection = GetGuildSelection();
  for (auto& entry : selection.members) {
    if (entry[0] != '\0') continue;
    // Copies at most 10 bytes; a 10-letter name gets no terminating zero from this call, which is
    // why readers bound the length to 10. The status goes into the entry's last byte, where
    // PickMemberAsMaster reads it.
    std::strncpy(entry.data(), name, 10);
    entry[kGuildSelectionEntryBytes - 1] = static_cast<char>(status);
    break;
  }
  members_.AddText(name, number, room, status);
  members_.Scroll(-1000);
}

void CNewUIGuildInfoWindow::SetHostileGuild(const char* name) {
  // A null name clears the hostile guild, and GuildFactRows then shows the global text for none.
  hostile_ = name != nullptr ? std::string(name, strnlen(name, world::kGuildNameLength)) : std::string();
}

void CNewUIGuildInfoWindow::ClearUnionGuilds() { alliance_.Clear(); }

void CNewUIGuildInfoWindow::AddUnionGuild(const uint8_t* mark, const char* name, int count) {
  alliance_.AddText(mark, name, count);
  // An answer has arrived, so a later click on the alliance tab may ask for a fresh list.
  allianceAsked_ = false;
}

int CNewUIGuildInfoWindow::UnionGuildCount() const { return alliance_.GetRowCount(); }

void CNewUIGuildInfoWindow::ClearNoticeTable() {
  notices_.Clear();
  noticeLines_ = 0;
}

void CNewUIGuildInfoWindow::AddNotice(const std::string& text) {
  // The guild manager keeps the latest notices for its announcement overlay.
  guild::AddGuildNotice(text);
  char rows[kGuildMaxNoticeLines][60] = {};
  // Wraps the notice at 110 units into at most 5 rows of 60 bytes. Empty rows are left out below,
  // and noticeLines_ counts only rows really added; while it is 0, RenderTexts draws the hint
  // about sending notices.
  const int count = text::CutText(text.c_str(), &rows[0][0], kGuildNoticeWidth, kGuildMaxNoticeLines, 60, 0, 0);
  for (int i = 0; i < count && i < kGuildMaxNoticeLines; ++i) {
    if (rows[i][0] == '\0') continue;
    notices_.AddText(rows[i]);
    ++noticeLines_;
  }
  notices_.Scroll(1000);
  ClientLogWrite("[GUILD] notice kept in %d line(s): %s\r\n", count, text.c_str());
}

void CNewUIGuildInfoWindow::SetGuildTotals(uint64_t strength, uint32_t resets, uint32_t masterResets) {
  strength_ = strength;
  resets_ = resets;
  masterResets_ = masterResets;
  // Separates a real total of 0 from one not yet received, which is shown as "...".
  totalsKnown_ = true;
}

void CNewUIGuildInfoWindow::SetTab(int tab) {
  // A tab number out of range is moved to the nearest tab, so the page choice in Render and the
  // tab highlight agree.
  tab_ = std::clamp(tab, kGuildTabGuild, kGuildTabAlliance);
  if (tab_ == kGuildTabMembers) network::SendRequestGuildMemberList();
  // One request is enough while its answer is pending: allianceAsked_ blocks repeated clicks until
  // AddUnionGuild or closing clears it. Without an alliance nothing is asked and the flag stays
  // clear, so joining one later still leads to a request.
  if (tab_ == kGuildTabAlliance && !allianceAsked_ && HeroHasAlliance()) {
    network::SendRequestGuildUnionList();
    allianceAsked_ = true;
  }
  LayoutButtons();
}

// ---- Layout and input ----------------------------------------------------------------

void CNewUIGuildInfoWindow::LayoutButtons() {
  const uint8_t status = HeroStatus();
  buttons_[0].SetName(text::GetGlobalText(status == kGuildStatusMaster ? kGuildLeaveMasterText : kGuildLeaveText));
  // Every button is first parked off screen and only those of the current tab are brought back.
  // ButtonClicked and Render take x > 0 as the sign that a button is in use, so a hidden one
  // neither reacts nor draws.
  for (CNewUIButton& button : buttons_) button.SetPos(-1000, -1000);
  if (status == kGuildStatusNone) return;
  const std::vector<int> shown = GuildButtonsShown(tab_, status, HeroHasAlliance());
  const int n = static_cast<int>(shown.size());
  // Buttons are 72 wide and start every 86 units, so a row takes 86 * n - 14. The 394 is the
  // frame's 380 plus that last gap of 14. Three buttons start at x + 68 and end at x + 312,
  // leaving 68 on both sides.
  const int left = x_ + (394 - 86 * n) / 2;
  for (int i = 0; i < n; ++i)
    buttons_[static_cast<size_t>(shown[static_cast<size_t>(i)])].SetPos(static_cast<float>(left + 86 * i),
                                                                         static_cast<float>(y_ + 336));
}

bool CNewUIGuildInfoWindow::ButtonClicked(int index) {
  CNewUIButton& button = buttons_[static_cast<size_t>(index)];
  // The position test comes first so that a parked button's mouse state is not updated at all.
  return button.GetX() > 0 && button.UpdateMouseEvent();
}

bool CNewUIGuildInfoWindow::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(kVkEscape)) {
    HideGuildWindow();
    audio::PlaySoundEffect(kGuildSound);
    return false;
  }
  return true;
}

bool CNewUIGuildInfoWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The office or alliance may have changed since the last frame, so the buttons are placed anew
  // before any click is tested against them.
  LayoutButtons();
  const float mx = client::PointerX, my = client::PointerY;
  const bool over = x_ < mx && mx < x_ + kGuildInfoWindowWidth && y_ < my && my < y_ + kGuildInfoWindowHeight;
  if (over && IsKeyPress(kKeyLeftButton) && HeroStatus() != kGuildStatusNone) {
    for (int i = 0; i < 3; ++i) {
      // Each tab is 55 units wide: tab 1 reacts between x + 67 and x + 122. RenderTabs and the tab
      // names in RenderTexts use the same step, so all three must change together.
      if (x_ + 12 + 55 * i < mx && mx < x_ + 67 + 55 * i && y_ + 66 < my && my < y_ + 92) {
        SetTab(i);
        audio::PlaySoundEffect(kGuildSound);
        return false;
      }
    }
  }
  HandleButtons();
  // HandleButtons may have hidden the window, and the lists must not take the same click
  // afterwards.
  if (!IsVisible()) return !over;
  if (tab_ == kGuildTabMembers)
    members_.DoMouseAction();
  else if (tab_ == kGuildTabAlliance)
    alliance_.DoMouseAction();
  else
    notices_.DoMouseAction();
  return !over;
}

void CNewUIGuildInfoWindow::HandleButtons() {
  // Closing is tested before the guild checks, so the window can also be closed by a hero without
  // a guild. The second area is the small cross in the top right corner, active in both looks
  // although only the sheet draws a picture for it.
  if (close_.UpdateMouseEvent() || (IsKeyPress(kKeyLeftButton) && CheckMouseIn(x_ + 359, y_ + 7, 13, 12))) {
    HideGuildWindow();
    return;
  }
  if (world::Hero == nullptr || HeroStatus() == kGuildStatusNone) return;
  const bool master = HeroStatus() == kGuildStatusMaster;
  // Refresh is shared by several tabs and so is handled before the tab branches. It asks for the
  // alliance list directly, past the allianceAsked_ guard of SetTab.
  if (ButtonClicked(7)) {
    network::SendRequestGuildMemberList();
    if (tab_ == kGuildTabAlliance && HeroHasAlliance()) network::SendRequestGuildUnionList();
    return;
  }
  if (tab_ == kGuildTabGuild) {
    if (master && ButtonClicked(6)) {
      ClientLogWrite("[GUILD] emblem upload asked\r\n");
      ChooseAndUploadGuildEmblem();
      return;
    }
    if (ButtonClicked(0)) GuildAskLeave();
    return;
  }
  // The buttons tested below are shown only to the guild master. The actions check the office
  // again themselves.
  if (!master) return;
  if (tab_ == kGuildTabMembers) {
    const GUILDLIST_TEXT* row = members_.GetSelectedRow();
    // The name is copied out of the row with a bound of 10 before an action runs. The actions find
    // the member by name, not by row number, so the order of the shown list does not matter.
    const std::string name = row != nullptr ? std::string(row->name, strnlen(row->name, 10)) : std::string();
    if (ButtonClicked(1)) {
      if (row != nullptr) GuildAskPosition(name);
    } else if (ButtonClicked(2)) {
      if (row != nullptr) GuildAskCancelPosition(name);
    } else if (ButtonClicked(3)) {
      if (row != nullptr) GuildAskKick(name);
    }
    return;
  }
  if (tab_ == kGuildTabAlliance) {
    if (ButtonClicked(4)) {
      const UNIONGUILD_TEXT* row = alliance_.GetSelectedRow();
      if (row != nullptr) GuildAskUnionBreak(std::string(row->name, strnlen(row->name, world::kGuildNameLength)));
    } else if (ButtonClicked(5)) {
      GuildAskUnionOut();
    }
  }
}

// ---- Texts -----------------------------------------------------------------------------

std::vector<std::pair<std::string, std::string>> CNewUIGuildInfoWindow::GuildFactRows() const {
  const bool entry = world::Hero != nullptr && FindGuildMark(world::Hero->GuildMarkIndex) != nullptr;
  const std::string none = text::GetGlobalText(kGuildNoneText);
  const std::string alliance = HeroAllianceName();
  std::string members = Decimal(memberCount_);
  if (HeroStatus() == kGuildStatusMaster) members += " / " + Decimal(GuildMemberCapacity());
  const auto total = [this](uint64_t value) { return totalsKnown_ ? std::to_string(value) : std::string("..."); };
  // The order is fixed by RenderTexts, which colours the first five rows white and the last three
  // green by their position. A new row has to keep that split or change the limit there. For a
  // master the member row reads, for example, "12 / 40"; for others only "12".
  return {
      {"Cargo:", GuildPositionText(HeroStatus())},
      {"Pontos:", Decimal(score_)},
      {"Membros:", members},
      {"Aliança:", entry && !alliance.empty() ? alliance : none},
      {"Hostil:", hostile_.empty() ? none : hostile_},
      {"Força total:", total(strength_)},
      {"Resets:", total(resets_)},
      {"M. Resets:", total(masterResets_)},
  };
}

std::string CNewUIGuildInfoWindow::SelectedMemberLine() {
  const GUILDLIST_TEXT* row = members_.GetSelectedRow();
  // With no row selected the line is empty, and RenderTexts then draws nothing under the list.
  if (row == nullptr) return {};
  return std::string(row->name, strnlen(row->name, 10)) + "  -  " + GuildPositionText(row->rank) + "  -  " +
         (row->server == kGuildMemberOffline ? "Offline" : "Online");
}

// ---- Drawing ---------------------------------------------------------------------------

bool CNewUIGuildInfoWindow::Render() {
  if (!IsVisible()) return true;
  // The look is chosen once per frame, before anything is drawn, so that frame, tabs and page
  // cannot mix the two looks.
  sheet_ = UseGuildSheet();
  KitDraw().EnableAlphaTestWhite();
  RenderFrame();
  LayoutButtons();
  if (HeroStatus() == kGuildStatusNone) {
    RenderNoGuildPage();
  } else {
    RenderTabs();
    if (tab_ == kGuildTabGuild)
      RenderGuildPage();
    else if (tab_ == kGuildTabMembers)
      RenderMembersPage();
    else
      RenderAlliancePage();
    // Texts come after the page because its boxes and list grounds would otherwise cover them. The
    // buttons follow, and the close button is drawn even without a guild.
    RenderTexts();
    for (CNewUIButton& button : buttons_)
      if (button.GetX() > 0) button.Render();
  }
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

void CNewUIGuildInfoWindow::RenderTabs() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  if (!sheet_) {
    RenderImage(kGuildTabsImage, x + 12, y + 68, 166, 22);
    // The classic strip shows all three tabs at once, and the picture of the active tab is laid
    // over it, so the strip must be drawn first. Tab 2 puts it at x + 122.
    RenderImage(kGuildTabImage, x + 12 + 55.0f * static_cast<float>(tab_), y + 68, 56, 22);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    const float left = x + 12 + 55.0f * static_cast<float>(i);
    // State 1 is the active tab, 0 a tab under the pointer and 2 an idle one. The active tab keeps
    // its look when the pointer is over it.
    const int state = i == tab_ ? 1 : CheckMouseIn(left, y + 68, 54, 22) ? 0 : 2;
    RenderGuildSheet(guild_sheet::TabRegion(state), left, y + 68, 54, 22);
  }
}

void CNewUIGuildInfoWindow::RenderFrame() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  if (sheet_) {
    // The top and bottom at the sheet's scale; the middle stretched between them.
    const float top = guild_sheet::kFrameTop.height * kGuildSheetScale;
    const float bottom = guild_sheet::kFrameBottom.height * kGuildSheetScale;
    RenderGuildSheet(guild_sheet::kFrameTop, x, y, kGuildInfoWindowWidth, top);
    RenderGuildSheet(guild_sheet::kFrameMiddle, x, y + top, kGuildInfoWindowWidth, kGuildInfoWindowHeight - top - bottom);
    RenderGuildSheet(guild_sheet::kFrameBottom, x, y + kGuildInfoWindowHeight - bottom, kGuildInfoWindowWidth, bottom);
    RenderGuildSheet(guild_sheet::CloseRegion(CheckMouseIn(x + 356, y + 5, 18, 18)), x + 356, y + 6, 15, 15);
    GuildText(x, y + GetPanelContentOffsetX(), text::GetGlobalText(kGuildTitleText), kGuildInfoWindowWidth, 3,
              0xFFFFFFFFu, kKitFontBold, 21);
    return;
  }
  RenderImage(kGuildBackImage, x + 2, y + 28, 376, 391);
  RenderImage(kGuildLeftImage, x, y + 64, 21, 320);
  RenderImage(kGuildRightImage, x + 359, y + 64, 21, 320);
  // The 190-wide picture is drawn in three slices: the 48-wide ends keep their size and the middle
  // 94 are stretched to 284, which makes 380. The bottom works alike with 30, 130 to 320, and 30.
  // In height, 64 + 320 + 45 gives 429.
  RenderImageScaled(kGuildTopImage, x, y, 48, 64, 0, 0, 48, 64);
  RenderImageScaled(kGuildTopImage, x + 48, y, 284, 64, 48, 0, 94, 64);
  RenderImageScaled(kGuildTopImage, x + 332, y, 48, 64, 142, 0, 48, 64);
  RenderImageScaled(kGuildBottomImage, x, y + 384, 30, 45, 0, 0, 30, 45);
  RenderImageScaled(kGuildBottomImage, x + 30, y + 384, 320, 45, 30, 0, 130, 45);
  RenderImageScaled(kGuildBottomImage, x + 350, y + 384, 30, 45, 160, 0, 30, 45);
  GuildText(x, y + GetPanelContentOffsetX(), text::GetGlobalText(kGuildTitleText), kGuildInfoWindowWidth, 3,
            0xFFFFFFFFu, kKitFontBold, 21);
}

void CNewUIGuildInfoWindow::RenderNoGuildPage() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  GuildFramedBox(x + 12, y + 100, 356, 90, sheet_);
  GuildText(x, y + 115, "Você não faz parte de uma guild.", kGuildInfoWindowWidth, 3, GuildRgb(255, 210, 120),
            kKitFontBold);
  GuildText(x, y + 138, "Para criar: fale com o Guild Master (Frostmere).", kGuildInfoWindowWidth, 3, 0xFFFFFFFFu);
  GuildText(x, y + 154, "Para entrar: fique de frente para o Guild Master", kGuildInfoWindowWidth, 3, 0xFFFFFFFFu);
  GuildText(x, y + 168, "da guild e digite /guild.", kGuildInfoWindowWidth, 3, 0xFFFFFFFFu);
}

void CNewUIGuildInfoWindow::RenderGuildPage() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // The emblem: in the sheet's frame, or in a black square in a framed box.
  float emblemX = x + 61, emblemY = y + 112, emblemSide = 72;
  if (sheet_) {
    RenderGuildSheet(guild_sheet::kEmblemFrame, x + 12, y + 100, 170, 96);
    emblemX = x + 84.36f, emblemY = y + 116.54f, emblemSide = 26;
  } else {
    GuildFramedBox(x + 12, y + 100, 170, 96, false);
    // The black square is 80 wide and the emblem 72, which leaves a rim of 4 units on each side.
    GuildFill(x + 57, y + 108, 80, 80, 0, 0, 0, 255);
  }
  // The tests run in this order on purpose: without a hero or a mark record nothing is drawn, and
  // the mark texture is built only when RenderGuildEmblem reports that it drew no emblem.
  if (world::Hero != nullptr && FindGuildMark(world::Hero->GuildMarkIndex) != nullptr &&
      !RenderGuildEmblem(world::Hero->GuildMarkIndex, emblemX, emblemY, emblemSide, emblemSide)) {
    world::BuildGuildMarkTexture(world::Hero->GuildMarkIndex, false);
    // The mark texture is a few texels for the whole mark: drawn whole, not texel for unit.
    KitDraw().Bitmap(assets::BITMAP_GUILD, emblemX, emblemY, emblemSide, emblemSide, 0, 0, 1, 1, true, true, 0.0f);
  }
  GuildFramedBox(x + 12, y + 198, 170, 124, sheet_);
  if (sheet_)
    RenderGuildSheet(guild_sheet::TabRegion(2), x + 194, y + 100, 68, 19);
  else
    RenderImage(kGuildNoticeTab, x + 196, y + 97, 63, 25);
  GuildFramedBox(x + 194, y + 120, 174, 202, sheet_);
  GuildFill(x + 200, y + 126, 162, 190, 0, 0, 0, 200);
  // The list goes over the dark ground filled just before; its place was set in SetPos, so moving
  // this box means changing both.
  notices_.Render();
}

void CNewUIGuildInfoWindow::RenderListGround() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  GuildFill(x + 20, y + 126, 340, 182, 21, 21, 21, 150);
  GuildFill(x + 20, y + 108, 340, 16, 59, 59, 59, 190);
  if (sheet_) RenderGuildSheet(guild_sheet::kListHeader, x + 20, y + 108, 340, 16);
}

void CNewUIGuildInfoWindow::RenderMembersPage() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  GuildFramedBox(x + 12, y + 100, 356, 226, sheet_);
  RenderListGround();
  members_.Render();
}

void CNewUIGuildInfoWindow::RenderAlliancePage() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  GuildFramedBox(x + 12, y + 100, 356, 226, sheet_);
  // The same condition decides the column headings in RenderTexts, so the help text never gets
  // list headings over it.
  if (HeroHasAlliance()) {
    RenderListGround();
    alliance_.Render();
    return;
  }
  for (int k = 0; k < 8; ++k)
    GuildText(x + 12, y + 130 + 15 * k, kAllianceHelp[k], 356, 3, k == 0 ? GuildRgb(255, 210, 120) : 0xFFFFFFFFu);
}

void CNewUIGuildInfoWindow::RenderTexts() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  GuildText(x, y + 40, HeroGuildName(), kGuildInfoWindowWidth, 3, GuildRgb(200, 255, 100), kKitFontBig);
  for (int i = 0; i < 3; ++i)
    GuildText(x + 13 + 55 * i, y + 74, kGuildTabNames[i], 55, 3,
              i == tab_ ? 0xFFFFFFFFu : GuildRgb(150, 150, 150));
  if (tab_ == kGuildTabGuild) {
    const auto rows = GuildFactRows();
    for (size_t i = 0; i < rows.size(); ++i) {
      // Rows are 14 units apart: the eighth starts at y + 304, inside the box that ends at y +
      // 322. A ninth would start at y + 318 and run over its lower edge.
      const float rowY = y + 206 + 14 * static_cast<float>(i);
      GuildText(x + 22, rowY, rows[i].first, 70, 1, GuildRgb(255, 210, 120));
      GuildText(x + 92, rowY, rows[i].second, 86, 1, i < 5 ? 0xFFFFFFFFu : GuildRgb(150, 230, 120));
    }
    GuildText(x + 196, y + 105, "Avisos", 63, 3, GuildRgb(255, 185, 1));
    if (noticeLines_ == 0) {
      GuildText(x + 200, y + 132, "Nenhum aviso.", 162, 1, GuildRgb(140, 140, 140));
      GuildText(x + 200, y + 150, "O Guild Master envia avisos", 162, 1, GuildRgb(140, 140, 140));
      GuildText(x + 200, y + 163, "com @ antes da mensagem.", 162, 1, GuildRgb(140, 140, 140));
    }
  } else if (tab_ == kGuildTabMembers) {
    GuildText(x + 26, y + 111, text::GetGlobalText(1389), 110, 1, 0xFFFFFFFFu);
    GuildText(x + 140, y + 111, text::GetGlobalText(1307), 90, 3, 0xFFFFFFFFu);
    GuildText(x + 232, y + 111, "Status", 70, 3, 0xFFFFFFFFu);
    GuildText(x + 302, y + 111, "Sala", 50, 3, 0xFFFFFFFFu);
    const std::string line = SelectedMemberLine();
    if (!line.empty()) GuildText(x + 16, y + 316, line, 350, 1, GuildRgb(170, 205, 255));
  } else if (HeroHasAlliance()) {
    GuildText(x + 38, y + 111, "Guild", 200, 1, 0xFFFFFFFFu);
    GuildText(x + 290, y + 111, text::GetGlobalText(1330), 70, 3, 0xFFFFFFFFu);
  }
}

}  // namespace qx::ui::social
