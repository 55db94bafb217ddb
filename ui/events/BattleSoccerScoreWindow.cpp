/*
 * Draws the two score lines of a guild war over a figure panel. Create registers the object with
 * the window manager, hidden. Render then reads the war state, the hero's record and the guild
 * cache afresh on each call, so the window itself stores nothing about the war. The enemy guild is
 * known by name alone, so its mark comes from a search of the cache.
 */
#include "ui/events/BattleSoccerScoreWindow.h"

#include <cstring>

#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "net/SocialState.h"
#include "ui/NewUIManager.h"
#include "ui/events/DuelScoreWindow.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildCache.h"
#include "world/session/GuildMarkTexture.h"

namespace qx::ui::events {

namespace {

constexpr int kLastSearchedGuildMark = 1998;
constexpr int kBattleTextLeft = 1;

// Packs alpha 255, blue, green and red from the high byte to the low one: (255, 60, 0) gives
// 0xFF003CFF.
uint32_t BattleTextColor(int r, int g, int b) {
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(r);
}

const uint32_t kBattleRedOrange = BattleTextColor(255, 60, 0);
const uint32_t kBattleBlue = BattleTextColor(0, 150, 255);
constexpr uint32_t kBattleTextBack = 0x80000000u;  // (0, 0, 0, 128)

// One line: the score, the guild's mark 8 x 8 and its name.
void RenderBattleLine(int tx, int ty, uint32_t color, int score, int markIndex, const char* name) {
  IKitTextRenderer& text = KitText();
  text.SetTextColor(color);
  text.SetBgColor(kBattleTextBack);
  text.RenderText(tx, ty, std::to_string(score).c_str(), 0, 0, kBattleTextLeft);
  // Both lines draw the same BITMAP_GUILD image, so each line's mark has to be built before its
  // own draw.
  world::BuildGuildMarkTexture(markIndex, false);
  KitDraw().EnableAlphaTestWhite();
  RenderImage(assets::BITMAP_GUILD, static_cast<float>(tx + 21), static_cast<float>(ty), 8, 8);
  text.RenderText(tx + 33, ty, name != nullptr ? name : "", 0, 0, kBattleTextLeft);
}

}  // namespace

int FindGuildMarkIndex(const std::string& name) {
  const world::CGuildCache& cache = world::CGuildCache::Instance();
  // The limit is inclusive. A result of 0 means either a match in record 0 or no match at all.
  for (int i = 0; i <= kLastSearchedGuildMark; ++i) {
    const char* guild = cache.GuildName(i);
    if (guild != nullptr && name == guild) return i;
  }
  return 0;
}

// A null manager_ means Create never registered this object, so there is nothing to remove.
CNewUIBattleSoccerScore::~CNewUIBattleSoccerScore() {
  if (manager_ == nullptr) return;
  manager_->RemoveUIObj(this);
}

bool CNewUIBattleSoccerScore::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kBattleSoccerScoreWindowId, this);
  x_ = x;
  y_ = y;
  assets::LoadBitmap("Interface\\newui_Figure_ground.tga", kFigureGroundTexture, kKitFilterLinear,
                     kKitWrapClampToEdge, true, false);
  Show(false);
  return true;
}

bool CNewUIBattleSoccerScore::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderImage(kFigureGroundTexture, static_cast<float>(x_), static_cast<float>(y_), kBattleScoreWidth,
              kBattleScoreHeight);
  const network::GuildWarState& war = network::GetGuildWarState();
  const int heroGuild = world::Hero != nullptr ? world::Hero->GuildMarkIndex : -1;
  // The panel is already drawn here; only the lines need a war and a guild. A missing hero counts
  // as guild -1.
  if (!war.inWar || heroGuild < 0) return true;
  KitText().SetFont(kKitFontBold);
  const int tx = x_ + 30, ty = y_ + 33;
  const bool heroFirstSide = network::g_byWarTeam == 0;
  RenderBattleLine(tx, ty, heroFirstSide ? kBattleRedOrange : kBattleBlue, network::g_nWarScoreOwn, heroGuild,
                   world::CGuildCache::Instance().GuildName(heroGuild));
  RenderBattleLine(tx, ty + 22, heroFirstSide ? kBattleBlue : kBattleRedOrange, network::g_nWarScoreEnemy,
                   FindGuildMarkIndex(war.enemyName), war.enemyName.c_str());
  return true;
}

}  // namespace qx::ui::events
