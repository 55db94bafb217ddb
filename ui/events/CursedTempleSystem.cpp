/*
 * Keeps the state of a cursed temple match, draws it as a HUD and handles the event skills and
 * temple NPCs. SetGameInfo copies the state packet into the fields and compares the scores with
 * the stored ones to start the banner. Update then moves the banner and the guide through their
 * timed stages, and Render only draws what those fields hold. A skill goes out through
 * UseEventSkill, which sets a pending flag that blocks the next cast until ReceiveSkillResult sees
 * the hero as caster. The free functions reach the HUD through GetCursedTempleSystem, which finds
 * it only after Create has registered it with the window manager. Layout offsets are written for a
 * 640 x 480 screen and shifted by the extra width and height.
 */
#include "ui/events/CursedTempleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "assets/GameDataTables.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "text/LayoutCheck.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/HelpWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIMapName.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "platform/Random.h"
#include "assets/ModelManager.h"
#include "net/requests/EventEntryRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/VirtualKeys.h"
#include "ui/MessageBoxManager.h"
#include "ui/boxes/HolyItemProgressBox.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointTypeCases.h"
#include "graphics/QuadPrimitives.h"

namespace qx::ui::events {

namespace {

// One texture id with the file it is loaded from. LoadImages and the destructor both walk the
// table, so an entry added here is loaded and released without further code.
struct TempleImage {
  int32_t index;
  const char* file;
};
constexpr TempleImage kTempleImages[] = {
    {31700, "Interface\\newui_ctminmapframe.tga"},     {31701, "Interface\\newui_ctminmap.jpg"},
    {31702, "Interface\\newui_Bt_clearness_illusion.jpg"}, {31703, "Interface\\newui_ctminmap_Relic.tga"},
    {31704, "Interface\\newui_ctminmap_TeamA_box.tga"}, {31705, "Interface\\newui_ctminmap_TeamA_member.tga"},
    {31706, "Interface\\newui_ctminmap_TeamA_npc.tga"}, {31707, "Interface\\newui_ctminmap_TeamB_box.tga"},
    {31708, "Interface\\newui_ctminmap_TeamB_member.tga"}, {31709, "Interface\\newui_ctminmap_TeamB_npc.tga"},
    {31710, "Interface\\newui_ctminmap_Hero.tga"},     {31711, "Interface\\newui_ctskillframe.tga"},
    {31712, "Interface\\newui_ctskillup.jpg"},          {31713, "Interface\\newui_ctskilldown.jpg"},
    {31714, "Interface\\newui_ctgametimeframe.tga"},    {31735, "Interface\\newui_ctscorevs0.tga"},
    {31736, "Interface\\newui_ctscorevs1.tga"},         {31737, "Interface\\newui_ctscorealliedgaail.tga"},
    {31738, "Interface\\newui_ctscoreillsiongaail.tga"}, {31739, "Interface\\newui_ctscoreleft.tga"},
    {31740, "Interface\\newui_ctscoreright.tga"},       {31327, "Interface\\newui_msgbox_top.tga"},
    {31328, "Interface\\newui_msgbox_middle.tga"},      {31329, "Interface\\newui_msgbox_bottom.tga"},
    {31330, "Interface\\newui_msgbox_back.jpg"},        {31337, "Interface\\newui_btn_empty_very_small.tga"},
};

constexpr int32_t kClockFrame = 31714, kClockDot = 31253;
constexpr int32_t kMapFrame = 31700, kMapPicture = 31701, kSkillFrame = 31711;
constexpr int32_t kRelicMark = 31703, kTeam0Box = 31704, kTeam0Member = 31705, kTeam0Npc = 31706;
constexpr int32_t kTeam1Box = 31707, kTeam1Member = 31708, kTeam1Npc = 31709, kHeroMark = 31710;
constexpr int32_t kSkillSheet = 31313, kSkillSheetGrey = 31319;
constexpr int32_t kBannerTeam0Word = 31737, kBannerVsWord = 31735, kBannerTeam1Word = 31738;
constexpr int32_t kBannerLeft = 31739, kBannerRight = 31740;
constexpr float kMapScale = 1.56f;
constexpr float kBannerStep = 0.015f;
// Both times are compared with a strict greater-than, so the banner holds, and a guide page stays,
// until 5000 and 10000 ms have passed.
constexpr uint32_t kBannerHoldMs = 4999;
constexpr uint32_t kGuidePageMs = 9999;
constexpr int kGuidePages = 3;
// The guide's first line, and its gap under the world's title banner.
constexpr int kGuideTop = 50, kGuideTitleGap = 6;
// Index into the skill record's Bytes where the point cost of an event skill is read.
constexpr int kSkillRequiredByte = 5;
// The windows that, all open at once, leave no room for the HUD's panels.
constexpr unsigned kCrowdingWindows[] = {16, 13, 6, 1, 3, 4};


uint32_t TempleNow() { return client::GetClientTickCount(); }

// The line is dropped when there is no chat log window.
void TempleChatLine(const std::string& line, int type) {
  if (CNewUIChatLogWindow* chat = GetChatLogWindow()) chat->AddText("", line, type, 0, nullptr);
}

// A skill outside the table costs 0, so the point checks in UseEventSkill and RenderSkillPanel
// pass for it.
int SkillRequiredPoints(int skill) {
  const std::vector<assets::SKILL_ATTRIBUTE>& skills = assets::SkillAttributeTable();
  return skill >= 0 && skill < static_cast<int>(skills.size()) ? skills[static_cast<size_t>(skill)].Bytes[kSkillRequiredByte]
                                                               : 0;
}

std::string SkillName(int skill) {
  const std::vector<assets::SKILL_ATTRIBUTE>& skills = assets::SkillAttributeTable();
  if (skill < 0 || skill >= static_cast<int>(skills.size())) return {};
  const assets::SKILL_ATTRIBUTE& record = skills[static_cast<size_t>(skill)];
  // The length is capped at 32, so a name that has no terminator within those bytes is not read
  // past them.
  return {record.Name(), strnlen(record.Name(), 32)};
}

// The part of the texture given in texture coordinates (0..1), as the HUD's tables give them.
void TexturePart(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh) {
  KitDraw().Bitmap(texture, x, y, w, h, u, v, uw, vh, true, true, 0.0f);
}

// Draws from the texture's top-left corner. uw and vh are the used share of the image, which
// leaves out the padding: a 9-pixel mark in a 16-pixel texture gives 0.5625.
void Quad(int32_t texture, float x, float y, float w, float h, float uw, float vh) {
  TexturePart(texture, x, y, w, h, 0, 0, uw, vh);
}

}  // namespace

int32_t CursedTempleScoreDigit(int team, int digit) {
  // Relies on the ten digit images of a team having consecutive ids: team 1, digit 7 gives 31725 +
  // 7 = 31732. Any team other than 0 takes the second set.
  return (team == 0 ? kTempleTeam0Digits : kTempleTeam1Digits) + std::clamp(digit, 0, 9);
}

void CursedTempleMapPoint(int gx, int gy, float scale, float x0, float y0, float& px, float& py) {
  // Turns the grid by 45 degrees: the sum of the coordinates runs across the map and their
  // difference runs down it. At scale 1.56, cell (150, 90) lies (240 - 84) / 1.56 = 100 units
  // right of x0 and (60 - 45) / 1.56 = 9.6 below y0. A larger scale value makes the map smaller,
  // and zero is not allowed.
  px = static_cast<float>(gx + gy - 84) / scale + x0;
  py = static_cast<float>(gx - gy - 45) / scale + y0;
}

CNewUICursedTempleSystem* GetCursedTempleSystem() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // The cast gives null when the window is not registered or has another type, so callers must
  // test the result.
  return system != nullptr ? dynamic_cast<CNewUICursedTempleSystem*>(system->GetWindow(kCursedTempleSystemWindowId))
                           : nullptr;
}

bool CursedTempleCarriesHolyItem(const world::CHARACTER& character) {
  const CNewUICursedTempleSystem* hud = GetCursedTempleSystem();
  return hud != nullptr && hud->IsHolyItemCarrier(character);
}

CNewUICursedTempleSystem::CNewUICursedTempleSystem() {
  LoadImages();
  ResetGameInfo();
}

CNewUICursedTempleSystem::~CNewUICursedTempleSystem() {
  for (const TempleImage& image : kTempleImages) assets::DeleteBitmap(image.index);
  for (int i = 0; i < 10; ++i) {
    assets::DeleteBitmap(kTempleTeam0Digits + i);
    assets::DeleteBitmap(kTempleTeam1Digits + i);
  }
  // manager_ is set only by Create, so an object that was never registered has nothing to remove.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

void CNewUICursedTempleSystem::LoadImages() {
  for (const TempleImage& image : kTempleImages)
    assets::LoadBitmap(image.file, image.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  // Digit i goes to the base id plus i, the order CursedTempleScoreDigit counts on.
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    assets::LoadBitmap(("Interface\\newui_ctscorealliednum" + n + ".tga").c_str(), kTempleTeam0Digits + i,
                       kKitFilterLinear, kKitWrapClampToEdge, true, false);
    assets::LoadBitmap(("Interface\\newui_ctscoreillusionnum" + n + ".tga").c_str(), kTempleTeam1Digits + i,
                       kKitFilterLinear, kKitWrapClampToEdge, true, false);
  }
}

bool CNewUICursedTempleSystem::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kCursedTempleSystemWindowId, this);
  x_ = x;
  y_ = y;
  // The distance from a 640 x 480 layout to the real screen. Adding it to an offset keeps the
  // element at the same distance from the right and bottom edges.
  const float dx = static_cast<float>(client::GetScreenWidth()) - 640.0f;
  const float dy = static_cast<float>(client::GetScreenHeight()) - 480.0f;
  transparency_.ChangeButtonImgState(true, 31702, true, false, false, 0, 0, 0, 0);
  transparency_.SetRect(dx + 513, dy + 238, 38, 24);
  skillUp_.ChangeButtonImgState(true, 31712, true, false, false, 0, 0, 0, 0);
  skillUp_.SetRect(dx + 562, dy + 401, 15, 13);
  skillDown_.ChangeButtonImgState(true, 31713, true, false, false, 0, 0, 0, 0);
  skillDown_.SetRect(dx + 562, dy + 414, 15, 13);
  // The HUD starts hidden, so entering the temple has to show it.
  Show(false);
  return true;
}

bool CNewUICursedTempleSystem::ClosingProcess() {
  RecordWindowStep(kCursedTempleSystemWindowId, false);
  return true;
}

// Returns the match state to its values before the first packet. The selected skill is not
// touched, so the player's choice carries over to the next match.
void CNewUICursedTempleSystem::ResetGameInfo() {
  timeLeft_ = 0;
  carrierKey_ = kTempleNobody;
  itemX_ = itemY_ = 0;
  score0_ = score1_ = 0;
  memberCount_ = 0;
  members_.fill(CursedTempleMember{});
  mapScale_ = 2.5f;
  alpha_ = 1.0f;
  // 2 stands for no team yet. TalkToEventNpc refuses both storages while it holds.
  team_ = 2;
  skillPoints_ = 0;
  bannerShown_ = 0;
  bannerPhase_ = 0;
  bannerStart_ = 0;
  bannerAlpha_ = 0.0f;
  guideOn_ = 0;
  guidePage_ = 0;
  guideStart_ = 0;
}

void CNewUICursedTempleSystem::StartGuide() {
  guideOn_ = 1;
  guidePage_ = 0;
  guideStart_ = TempleNow();
}

// On a 640 x 480 screen this is (512, 179) with size 128 x 255. On a 1040 x 680 screen the corner
// moves by 400 and 200 to (912, 379) and the size stays the same.
void CNewUICursedTempleSystem::HudRect(float& x, float& y, float& w, float& h) const {
  x = static_cast<float>(client::GetScreenWidth()) - 640.0f + kTempleHudLeft;
  y = static_cast<float>(client::GetScreenHeight()) - 480.0f + kTempleHudTop;
  w = kTempleHudWidth;
  h = kTempleHudHeight;
}

bool CNewUICursedTempleSystem::IsHolyItemCarrier(const world::CHARACTER& character) const {
  if (&character == world::Hero) {
    // The hero's own cursor and inventory: the item held there is the hero's.
    const CNewUIMyInventory* inventory = GetMyInventory();
    return inventory != nullptr && inventory->HasItemOfType(kHolyItemType, true);
  }
  // The key test comes first because it is cheap and rejects nearly everyone. The lookup then
  // confirms that the key still leads to this very object and that it is live, so a different
  // record holding the same key does not count as the carrier.
  if (carrierKey_ == kTempleNobody || character.Key != carrierKey_) return false;
  const world::CHARACTER* carrier = world::GetCharacter(world::FindCharacterIndex(carrierKey_));
  return carrier == &character && carrier->IsLive();
}

// Restarts the banner from fully transparent even if one is already on screen, so a second score
// during the fade or hold begins a new cycle. The phases are 0 fade in, 1 hold and 2 fade out, and
// Update moves between them.
void CNewUICursedTempleSystem::Announce(int textId) {
  audio::PlaySoundEffect(kTempleScoreSound);
  bannerShown_ = 1;
  bannerPhase_ = 0;
  bannerStart_ = 0;
  bannerAlpha_ = 0.0f;
  TempleChatLine(text::GetGlobalText(textId), TYPE_ERROR_MESSAGE);
}

void CNewUICursedTempleSystem::SetGameInfo(const uint8_t* packet, int size) {
  // The fixed part is 14 bytes, up to and including the member count at byte 13. Shorter packets
  // leave the state as it was.
  if (packet == nullptr || size < 14) return;
  // Two-byte values arrive low byte first: bytes 0xF2 0x02 give 754 seconds, which the clock shows
  // as 12 and 34.
  timeLeft_ = static_cast<uint32_t>(packet[4] | packet[5] << 8);
  carrierKey_ = static_cast<uint16_t>(packet[6] | packet[7] << 8);
  itemX_ = packet[8];
  itemY_ = packet[9];
  team_ = packet[12];
  const uint16_t a = packet[10], b = packet[11];
  // The text depends on whose side scored, so team_ has to be read before this point. The hero's
  // own score is tested first, and if both scores changed only that one is announced.
  if (team_ == 0) {
    if (a != score0_) Announce(2360);
    else if (b != score1_) Announce(2361);
  } else {
    if (b != score1_) Announce(2363);
    else if (a != score0_) Announce(2364);
  }
  // Stored only after the comparison above, which needs the previous scores to notice a change.
  score0_ = a;
  score1_ = b;
  // Capped at the size of members_, because the drawing and targeting loops index the array up to
  // this count.
  memberCount_ = std::min<uint16_t>(packet[13], kTempleMaxMembers);
  // Entries are read only as far as the frame reaches.
  for (int i = 0; i < memberCount_ && 14 + 6 * i + 6 <= size; ++i) {
    // Each entry takes 6 bytes, of which the first five are used: key, member number, x and y. The
    // third entry starts at 14 + 12 = 26 and needs a packet of at least 32 bytes.
    const uint8_t* e = packet + 14 + 6 * i;
    const auto key = static_cast<uint16_t>(e[0] | e[1] << 8);
    if (key == kTempleNobody) continue;
    members_[static_cast<size_t>(i)] = {key, e[2], e[3], e[4]};
  }
}

bool CNewUICursedTempleSystem::Update() {
  const uint32_t now = TempleNow();
  if (bannerShown_ != 0) {
    if (bannerPhase_ == 0) {
      bannerAlpha_ += kBannerStep;
      if (bannerAlpha_ > 1.0f) {
        bannerAlpha_ = 1.0f;
        bannerPhase_ = 1;
        bannerStart_ = now;
      }
    } else if (bannerPhase_ == 1) {
      // The difference is unsigned, so the hold time stays right when the tick counter wraps
      // around.
      if (now - bannerStart_ > kBannerHoldMs) bannerPhase_ = 2;
    } else {
      bannerAlpha_ -= kBannerStep;
      if (bannerAlpha_ < 0.0f) {
        bannerShown_ = 0;
        bannerPhase_ = 0;
        bannerStart_ = 0;
        bannerAlpha_ = 0.0f;
      }
    }
  }
  // Each page gets its own full period because the start time is set again on every turn. After
  // the third page the guide switches itself off and clears its fields, and StartGuide is needed
  // to show it again.
  if (guideOn_ != 0 && now - guideStart_ > kGuidePageMs) {
    guideStart_ = now;
    if (++guidePage_ >= kGuidePages) {
      guideOn_ = 0;
      guidePage_ = 0;
      guideStart_ = 0;
    }
  }
  return true;
}

// Returns false when the HUD has used the mouse and true when the event may go on. Beyond its
// buttons the HUD also claims the pointer anywhere in HudRect, so clicks there do not pass
// through.
bool CNewUICursedTempleSystem::UpdateMouseEvent() {
  if (transparency_.UpdateMouseEvent()) {
    // The exact comparison works because alpha_ is only ever assigned 1.0 or kTempleDimAlpha,
    // never computed.
    alpha_ = alpha_ == 1.0f ? kTempleDimAlpha : 1.0f;
    return false;
  }
  // However far the wheel turned, the selection moves one skill, and it stops at 210 and 213
  // instead of wrapping. The steps are then zeroed so that the same turn is not handled twice.
  if (client::WheelSteps >= 1 || skillUp_.UpdateMouseEvent()) {
    skill_ = std::min(skill_ + 1, kTempleLastSkill);
    client::WheelSteps = 0;
    return false;
  }
  if (client::WheelSteps <= -1 || skillDown_.UpdateMouseEvent()) {
    skill_ = std::max(skill_ - 1, kTempleFirstSkill);
    client::WheelSteps = 0;
    return false;
  }
  float x = 0, y = 0, w = 0, h = 0;
  HudRect(x, y, w, h);
  return !CheckMouseIn(x, y, w, h);
}

void CNewUICursedTempleSystem::RenderClock(float dx, float dy) {
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, alpha_);
  Quad(kClockFrame, dx + 506, dy + 393, 134, 37, 0.5234375f, 0.578125f);
  KitDraw().SetColor(1.0f, 0.6f, 0.3f, alpha_);
  Quad(kClockDot, dx + 574.5f, dy + 407.5f, 3, 9, 0.75f, 0.5625f);
  // Minutes stand left of the dot and seconds right of it.
  RenderNumber(dx + 559.5f, dy + 404.5f, static_cast<int>(timeLeft_ / 60), 1.1f);
  RenderNumber(dx + 594.5f, dy + 404.5f, static_cast<int>(timeLeft_ % 60), 1.1f);
}

void CNewUICursedTempleSystem::RenderMiniMap(float dx, float dy) {
  mapScale_ = kMapScale;
  const float s = mapScale_;
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, alpha_);
  Quad(kSkillFrame, dx + 512, dy + 179, 128, 53, 1.0f, 0.828125f);
  RenderImage(kMapPicture, dx + 512, dy + 263, 128, 128);
  Quad(kMapFrame, dx + 512, dy + 232, 128, 165, 1.0f, 0.64453125f);
  // The map origin lies left of the frame at dx + 512, and CursedTempleMapPoint places cells
  // relative to it. The four fixed marks below are given in the same unscaled map units, hence
  // their division by s.
  const float x0 = dx + 464, y0 = dy + 299;
  Quad(kTeam1Npc, x0 + 98 / s, y0 + 49 / s, 9, 9, 0.5625f, 0.5625f);
  Quad(kTeam1Box, x0 + 112 / s, y0 + 35 / s, 9, 8, 0.5625f, 1.0f);
  Quad(kTeam0Box, x0 + 221 / s, y0 + 34 / s, 9, 8, 0.5625f, 1.0f);
  Quad(kTeam0Npc, x0 + 235 / s, y0 + 22 / s, 9, 9, 0.5625f, 0.5625f);
  // -1 can never equal a 16-bit key, so without a hero no member is left out by this test.
  const int heroKey = world::Hero != nullptr ? world::Hero->Key : -1;
  float px = 0, py = 0;
  for (int i = 0; i < memberCount_; ++i) {
    const CursedTempleMember& m = members_[static_cast<size_t>(i)];
    // The hero and the carrier are skipped because each gets a mark of its own below.
    if (m.key == kTempleNobody || m.key == heroKey || m.key == carrierKey_) continue;
    CursedTempleMapPoint(m.x, m.y, s, x0, y0, px, py);
    Quad(team_ != 0 ? kTeam0Member : kTeam1Member, px - 3, py - 3, 7, 7, 0.875f, 0.875f);
  }
  // When the hero is the carrier, only the hero's mark is drawn at that spot.
  if (carrierKey_ != kTempleNobody && carrierKey_ != heroKey) {
    CursedTempleMapPoint(itemX_, itemY_, s, x0, y0, px, py);
    Quad(kRelicMark, px - 5, py - 5, 14, 14, 0.875f, 0.875f);
  }
  transparency_.Render();
  if (world::Hero != nullptr) {
    CursedTempleMapPoint(world::Hero->PositionX, world::Hero->PositionY, s, x0, y0, px, py);
    KitDraw().SetColor(1.0f, 1.0f, 1.0f, alpha_);
    Quad(kHeroMark, px - 4, py - 4, 11, 11, 0.6875f, 0.6875f);
  }
  // The opacity percentage and the two scores are drawn at full strength, so they stay readable
  // when the HUD is dimmed.
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  client::graphics::RenderNumberCentered(dx + 532, dy + 246, static_cast<int>(alpha_ * 100.0f), 8, 8);
  client::graphics::RenderNumberCentered(dx + 583, dy + 246, score0_, 8, 8);
  client::graphics::RenderNumberCentered(dx + 627, dy + 246, score1_, 8, 8);
}

void CNewUICursedTempleSystem::RenderSkillPanel(float dx, float dy) {
  const float x = dx + 512, y = dy;
  const int k = skill_;
  const int required = SkillRequiredPoints(k);
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, alpha_);
  // The icons lie side by side in the sheet, each 0.078125 wide. Skill 210 is column 8 and starts
  // at 0.625, skill 213 is column 11 and starts at 0.859375. The grey sheet has the same layout
  // and is used while the points do not cover the cost.
  TexturePart(skillPoints_ >= required ? kSkillSheet : kSkillSheetGrey, x + 27, y + 200, 20, 28,
                    static_cast<float>(k - 202) * 0.078125f, 0, 0.078125f, 0.109375f);
  KitDraw().SetColor(0.9f, 0.4f, 0.1f, alpha_);
  RenderNumber(x + 82, y + 208, required, 1.0f);
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, alpha_);
  RenderNumber(x + 104, y + 208, skillPoints_, 1.0f);
  // The arrows are placed again on each draw, which moves them beside the skill icon instead of
  // where Create put them.
  skillUp_.SetRect(x + 50, y + 201, 15, 13);
  skillDown_.SetRect(x + 50, y + 214, 15, 13);
  skillUp_.Render();
  skillDown_.Render();
  if (CheckMouseIn(x + 28, y + 203, 18, 24)) {
    // The description texts follow the skill numbers: 2169 + 210 = 2379 up to 2382 for skill 213.
    RenderTooltipText(static_cast<int>(x + 28), static_cast<int>(y + 183),
                      {TooltipLine(SkillName(k), 1), TooltipLine(" "), TooltipLine(text::GetGlobalText(2169 + k), 7)},
                      kKitFontNormal);
  } else if (CheckMouseIn(x + 83, y + 203, 18, 24)) {
    RenderTooltipText(static_cast<int>(x + 83), static_cast<int>(y + 183), {TooltipLine(text::GetGlobalText(2378))},
                      kKitFontNormal);
  } else if (CheckMouseIn(x + 105, y + 203, 18, 24)) {
    RenderTooltipText(static_cast<int>(x + 105), static_cast<int>(y + 183), {TooltipLine(text::GetGlobalText(2377))},
                      kKitFontNormal);
  }
}

void CNewUICursedTempleSystem::RenderScoreBanner(float dx, float dy) {
  // The banner fades with its own alpha and ignores the HUD's opacity setting.
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, bannerAlpha_);
  const float x = dx, y = dy;
  const auto digit = [&](int team, int d, float at) {
    TexturePart(CursedTempleScoreDigit(team, d), x + at, y + 160, 56, 66, 0, 0, 0.875f, 0.515625f);
  };
  const int a = score0_, b = score1_;
  // Two digits are set 57 units apart, while a single digit is drawn between those two places so
  // that it stays centered: a score of 12 draws 1 at 196 and 2 at 253, a score of 7 draws at 224.
  if (a >= 10) {
    digit(0, a / 10, 196);
    digit(0, a % 10, 253);
  } else {
    digit(0, a, 224);
  }
  // The separator is its own image whatever the second score.
  TexturePart(kTempleVsImage, x + 310, y + 168, 20, 45, 0, 0, 0.625f, 0.703125f);
  if (b >= 10) {
    digit(1, b / 10, 331);
    digit(1, b % 10, 388);
  } else {
    digit(1, b, 358);
  }
  Quad(kBannerTeam0Word, x + 232, y + 115, 40, 36, 0.625f, 0.5625f);
  Quad(kBannerVsWord, x + 292, y + 123, 49, 27, 0.765625f, 0.84375f);
  Quad(kBannerTeam1Word, x + 367, y + 115, 40, 36, 0.625f, 0.5625f);
  Quad(kBannerLeft, x + 133, y + 115, 67, 125, 0.5234375f, 0.9765625f);
  Quad(kBannerRight, x + 445, y + 115, 67, 125, 0.5234375f, 0.9765625f);
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

namespace {

constexpr int kGuideLines = 5, kGuideBoxWidth = 300;

int GuideLeft() { return static_cast<int>((client::GetScreenWidth() - 640.0f) * 0.5f + 140); }
// The lines start 50 units down, or below the world's title banner where it
// reaches further, 14 units apart or a line of the font when it is taller.
int GuideTop() { return std::max(kGuideTop, static_cast<int>(std::ceil(MapNameTitleBottom())) + kGuideTitleGap); }
float GuideStep() { return KitLineStep(14.0f, kKitFontNormal); }

}  // namespace

bool CNewUICursedTempleSystem::GuideBox(float& left, float& top, float& right, float& bottom) const {
  if (guideOn_ == 0) return false;
  left = static_cast<float>(GuideLeft());
  right = left + static_cast<float>(kGuideBoxWidth);
  top = static_cast<float>(GuideTop());
  // Five lines have four steps between them plus the height of the last one: with a step of 14 and
  // a height of 12 the box is 68 units tall. It uses the same helpers as RenderGuide, so the box
  // and the text stay together.
  bottom = top + GuideStep() * static_cast<float>(kGuideLines - 1) + KitLineHeightUnits(kKitFontNormal);
  return true;
}

void CNewUICursedTempleSystem::RenderGuide() {
  // Each page owns four consecutive texts: 2400 to 2403 for the first page, 2408 to 2411 for the
  // third. Id 0 in the table marks the empty line under the heading.
  const int a = 2400 + 4 * guidePage_;
  const std::pair<int, uint32_t> lines[kGuideLines] = {
      {a, 0xFF49B0FFu}, {0, 0xFF000000u}, {a + 1, 0xFFFFFFFFu}, {a + 2, 0xFFFFFFFFu}, {a + 3, 0xFFFFFFFFu}};
  // The guide is written over the play area, apart from the HUD's panels:
  // its lines are laid out against each other, not framed by the panels.
  text::LayoutWindowScope layout(text::LayoutCheckOn() ? text::LayoutWindowName() + "/guide" : std::string());
  KitText().SetFont(kKitFontNormal);
  const int x = GuideLeft(), top = GuideTop();
  const float step = GuideStep();
  for (int i = 0; i < kGuideLines; ++i) {
    const std::string line = lines[i].first == 0 ? " " : text::GetGlobalText(lines[i].first);
    // Each line is rounded from the top rather than from the line before, so rounding errors do
    // not add up: a step of 14.4 gives 0, 14, 29, 43 and 58.
    RenderTextWithColors(line.c_str(), x, top + static_cast<int>(std::lround(step * static_cast<float>(i))),
                         kGuideBoxWidth, 0, lines[i].second, 0, 1);
  }
}

bool CNewUICursedTempleSystem::Render() {
  // Outside the temple the HUD hides itself on its next draw, so leaving the map needs no separate
  // call for it.
  if (!world::GetMapManager().IsCursedTempleWorld(-1)) {
    if (CNewUISystem* system = CNewUISystem::GetInstance(); system != nullptr && IsVisible())
      system->Hide(kCursedTempleSystemWindowId);
    return true;
  }
  const float dx = static_cast<float>(client::GetScreenWidth()) - 640.0f;
  const float dy = static_cast<float>(client::GetScreenHeight()) - 480.0f;
  KitDraw().EnableAlphaTestWhite();
  // Stays true only if every listed window is visible. One closed window, or no window system, is
  // enough to draw the panels. The banner and the guide are drawn either way.
  bool crowded = true;
  const CNewUISystem* system = CNewUISystem::GetInstance();
  for (unsigned id : kCrowdingWindows) crowded = crowded && system != nullptr && system->IsVisible(id);
  if (!crowded) {
    RenderClock(dx, dy);
    RenderMiniMap(dx, dy);
    RenderSkillPanel(dx, dy);
  }
  if (bannerShown_ != 0) RenderScoreBanner(dx, dy);
  if (guideOn_ != 0) RenderGuide();
  // Puts color and blending back so that what is drawn next does not inherit the HUD's alpha.
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  KitDraw().DisableAlphaBlend();
  return true;
}

namespace {

constexpr int kSkillAction = 139;
constexpr int kStunnedAction = 230;
constexpr int kNoPointsText = 2392;
constexpr int kStatueNpc = 380, kTeam0TextNpc = 381, kTeam1TextNpc = 382, kTeam0Storage = 383, kTeam1Storage = 384;
constexpr int kNotCarryingText = 2092;

world::IEffectSpawner& Spawner() { return world::GetEffectSpawner(); }

int BoneCount(const world::OBJECT& object) {
  const assets::BMD* model = assets::GetModel(object.Type);
  return model != nullptr ? model->NumBones : 0;
}

// The point (150, 0, 0) of the bone, in world space; the object's own place
// when the model cannot give it.
void BoneTip(const world::OBJECT& object, int bone, float out[3]) {
  static constexpr float kTip[3] = {150.0f, 0.0f, 0.0f};
  if (!world::fx::OwnerBoneWorldPoint(object, bone, kTip, out))
    for (int i = 0; i < 3; ++i) out[i] = object.Position[i];
}

// Both ends can come up: (140, 379) adds a remainder of 0 to 239 to 140. high must not be below
// low, since high = low - 1 would divide by zero.
int RandomBetween(int low, int high) { return low + client::Rand() % (high - low + 1); }

}  // namespace

// While a result is awaited the key counts as released, so holding Shift does not start another
// cast. Without a HUD only the key itself decides.
bool IsEventSkillKeyHeld() {
  const CNewUICursedTempleSystem* hud = GetCursedTempleSystem();
  if (hud != nullptr && hud->SkillPending()) return false;
  return IsKeyRepeat(static_cast<int>(client::platform::VK_SHIFT));
}

bool PlayEventSkillEffect(world::CHARACTER* character, int skill, bool casterSide) {
  if (character == nullptr) return false;
  world::OBJECT& o = character->Object;
  const int bones = BoneCount(o);
  // Besides rejecting an unloaded model, this keeps the random bone choice from dividing by zero
  // and the clamped bone numbers below from becoming negative.
  if (bones <= 0) return false;
  const float* p = o.Position;
  switch (skill) {
    case 210: {
      // The old effect goes first, so a repeated cast starts afresh instead of stacking. A
      // character that is not live loses the effect and gets no new one, which still counts as
      // handled.
      world::effects::RemoveEffects(536, &o, -1);
      if (o.Live == 0 || world::effects::HasEffect(536, &o, -1)) return true;
      const float light[3] = {0.3f, 0.3f, 0.8f};
      Spawner().SpawnEffect(536, p, o.Angle, light, 0, &o);
      Spawner().SpawnEffect(511, p, o.Angle, light, 1, nullptr);
      Spawner().SpawnEffect(32279, p, o.Angle, light, 10, nullptr);
      return true;
    }
    case 211: {
      world::effects::RemoveEffects(537, &o, -1);
      if (o.Live == 0 || world::effects::HasEffect(537, &o, -1)) return true;
      const float light[3] = {0.4f, 1.0f, 0.8f};
      Spawner().SpawnEffect(32279, p, o.Angle, light, 5, nullptr);
      Spawner().SpawnEffect(511, p, o.Angle, light, 1, &o);
      for (int b = 1; b < 40; ++b) {
        // The angle grows by 10 degrees per step, converted to radians, so b = 9 points along the
        // y axis. The distance is drawn separately for x and y, which scatters the points instead
        // of leaving them on a circle.
        const float point[3] = {p[0] + static_cast<float>(RandomBetween(140, 379)) * std::cos(b * 10.0f * 0.0174533f),
                                p[1] + static_cast<float>(RandomBetween(140, 379)) * std::sin(b * 10.0f * 0.0174533f),
                                p[2] + static_cast<float>(RandomBetween(100, 299))};
        const float angle[3] = {0, 0, 22.5f * static_cast<float>(b)};
        // About half of the 39 points send a joint, each to a randomly chosen bone.
        if (client::Rand() % 2 == 1) {
          float target[3];
          BoneTip(o, client::Rand() % bones, target);
          Spawner().SpawnJoint(32223, point, target, angle, 44, &o, 15.0f);
        }
      }
      return true;
    }
    case 213: {
      const float red[3] = {0.8f, 0.3f, 0.3f}, blue[3] = {0.3f, 0.3f, 0.8f};
      Spawner().SpawnEffect(411, p, o.Angle, red, 8, &o);
      Spawner().SpawnEffect(511, p, o.Angle, red, 2, &o);
      Spawner().SpawnEffect(32279, p, o.Angle, blue, 5, &o);
      float tip[3];
      if (casterSide) {
        const float dark[3] = {0.6f, 0.0f, 0.0f};
        // The wanted bone is limited to the model's last one, so models with fewer bones still
        // show the effect.
        BoneTip(o, std::min(bones - 1, 31), tip);
        for (int i = 0; i < 3; ++i) Spawner().SpawnEffect(506, tip, o.Angle, dark, 2, &o);
        Spawner().SpawnParticle(32260, tip, o.Angle, dark, 4, 1.0f);
        BoneTip(o, std::min(bones - 1, 40), tip);
        for (int i = 0; i < 4; ++i) Spawner().SpawnEffect(506, tip, o.Angle, dark, 2, &o);
        Spawner().SpawnParticle(32260, tip, o.Angle, dark, 4, 1.0f);
      } else {
        BoneTip(o, std::min(bones - 1, 20), tip);
        Spawner().SpawnParticle(31761, tip, o.Angle, red, 0, 1.5f);
        const float pink[3] = {1.0f, 0.5f, 0.5f};
        for (int i = 1; i < 40; ++i) {
          const float distance = static_cast<float>(RandomBetween(20, 69));
          const float point[3] = {p[0] + distance * std::cos(i * 10.0f * 0.0174533f),
                                  p[1] + distance * std::sin(i * 10.0f * 0.0174533f), p[2] - 120.0f};
          // About one point in three gets a particle, blue or pink at random, at a height 120
          // units below the character's position.
          if (client::Rand() % 3 == 0) Spawner().SpawnParticle(32293, point, o.Angle, client::Rand() % 2 ? blue : pink, 2, 1.0f);
        }
      }
      return true;
    }
    default:
      return false;
  }
}

void CNewUICursedTempleSystem::ReceiveSkillResult(world::CHARACTER& caster, world::CHARACTER& target, int skill,
                                                  bool accepted) {
  const bool heroCast = &caster == world::Hero;
  // Cleared before the acceptance test, so a refused cast also lets the hero try again.
  if (heroCast) skillPending_ = 0;
  if (!accepted) return;
  const auto casterAction = [&] {
    // The hero began this action in UseEventSkill when the request was sent, and playing it here
    // would start it a second time.
    if (!heroCast) world::SetObjectAction(caster.Object, kSkillAction, 1);
  };
  switch (skill) {
    case 210:
      target.Object.Buffs.RegisterBuff(34);
      casterAction();
      PlayEventSkillEffect(&target, 210, false);
      break;
    case 211:
      // Stops the target where it stands before the buff and the effect are applied.
      target.Movement = 0;
      world::SetCharacterStandAction(target);
      target.Object.Buffs.RegisterBuff(65);
      casterAction();
      caster.Skill = 211;
      PlayEventSkillEffect(&target, 211, false);
      break;
    case 212:
      casterAction();
      break;
    case 213:
      world::SetObjectAction(target.Object, kStunnedAction, 1);
      PlayEventSkillEffect(&target, 213, false);
      casterAction();
      PlayEventSkillEffect(&caster, 213, true);
      break;
    default:
      break;
  }
}

bool CNewUICursedTempleSystem::UseEventSkill(world::CHARACTER& hero, int targetIndex, float range, bool targetInRange) {
  // The checks run in order: pending result, points, skill conditions, target. Only the lack of
  // points is reported to the player.
  if (skillPending_ != 0) return false;
  const int k = skill_;
  if (skillPoints_ < SkillRequiredPoints(k)) {
    TempleChatLine(text::GetGlobalText(kNoPointsText), TYPE_ERROR_MESSAGE);
    return false;
  }
  if (k == 212 && carrierKey_ == kTempleNobody) return false;
  world::CHARACTER* target = &hero;
  // These two skills need another character under the mouse. Skills 210 and 212 keep the hero as
  // target and ignore the index and the range test.
  if (k == 211 || k == 213) {
    if (!targetInRange || targetIndex == -1) return false;
    target = world::GetCharacter(targetIndex);
    if (target == nullptr || !target->IsLive()) return false;
    // Anyone in the member list is refused as a target, so these skills cannot be aimed at the
    // hero's own team.
    for (int i = 0; i < memberCount_; ++i)
      if (members_[static_cast<size_t>(i)].key == target->Key) return false;
  }
  // The range is cut to whole cells and sent as one byte: 3.9 goes out as 3.
  network::SendRequestCursedTempleAction(static_cast<uint16_t>(k), target->Key,
                                         static_cast<uint8_t>(static_cast<int>(range)));
  // Set only once the request is sent, because the failed checks above get no answer that would
  // clear it.
  skillPending_ = 1;
  world::SetObjectAction(hero.Object, kSkillAction, 1);
  return true;
}

bool CNewUICursedTempleSystem::TalkToEventNpc(int npcType, int npcKey) {
  switch (npcType) {
    case kStatueNpc:
      return RaiseHolyItemProgress(HolyItemAction::kTake, npcKey);
    case kTeam0Storage:
    case kTeam1Storage:
      // Only the storage of the hero's own team answers.
      if (team_ > 1 || (npcType == kTeam0Storage) != (team_ == 0)) return false;
      if (world::Hero != nullptr && IsHolyItemCarrier(*world::Hero))
        return RaiseHolyItemProgress(HolyItemAction::kSave, npcKey);
      TempleChatLine(text::GetGlobalText(kNotCarryingText), TYPE_ERROR_MESSAGE);
      return false;
    case kTeam0TextNpc:
    case kTeam1TextNpc:
      if (CNewUIMessageBoxMng::GetInstance().IsEmpty())
        CreateCommonMessageBox(text::GetGlobalText(npcType == kTeam0TextNpc ? 2359 : 2362), 0xFFFFFFFFu);
      return false;
    default:
      network::SendRequestTalkNpc(npcKey);
      return false;
  }
}

}  // namespace qx::ui::events
