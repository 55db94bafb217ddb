/*
 * Draws the hero's buff icons with the special icons behind them, a button that folds the group,
 * the tooltips and the automatic hunt banner, and handles the mouse over them. RefreshBuffList
 * stores the hero's filtered buff ids; Render and UpdateMouseEvent both work from that list and
 * from GetIconPos, so icons react where they are drawn. The client mode picks one of two layouts
 * at each use, and only the wide one has special icons. Create must run first: it registers the
 * bar, loads the atlases and sets the pointer that RefreshBuffBarFor uses. The two
 * RenderObjectBuffs methods draw a row for a given buff set without the stored list.
 */
#include "ui/character/BuffIconBar.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "net/requests/ChatRequests.h"
#include "platform/DataFileSystem.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/character/BuffTooltips.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/character/SheetDrawing.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/buffs/BuffStateSystem.h"
#include "world/character/Buff.h"
#include "world/character/CharacterRecords.h"
#include "world/character/SideMatchStates.h"

namespace qx::ui::character {

namespace {

// The first of three atlas pages on consecutive indices; RenderBuffIcon adds the page number to
// it, so the pages must stay next to each other.
constexpr int32_t kAtlasTexture = 31749;
constexpr int32_t kBundleTexture = 31753;
// Ten columns by eight rows on each page.
constexpr int kAtlasCells = 80;
constexpr int kBarClickSound = 25;
constexpr int kWideLayout = 6;

struct Metrics {
  float w, h, gap;
};
constexpr Metrics kClassic{15.0f, 21.0f, 5.0f};
constexpr Metrics kWide{16.335f, 22.275f, 2.97f};

bool Wide() { return client::GetClientCustomData().Mode16() == kWideLayout; }
const Metrics& Sizes() { return Wide() ? kWide : kClassic; }
// A ratio that is zero or negative gives way to a fixed scale, so the wide layout never collapses
// to nothing.
float HudScale() { return client::UiPanelWidthRatio > 0 ? client::UiPanelWidthRatio : 0.5352f; }

CNewUIBuffList* g_bar = nullptr;

// "Engine\SkillsHD\<name>.jpg" when its data file exists, else the default.
std::string ResolveHdIconPath(const char* name, const char* fallback) {
  const std::string hd = std::string("Engine\\SkillsHD\\") + name;
  // The check asks for the .OZJ file under Data, while the path handed on has no Data prefix and
  // ends in .jpg, the same form as the default names.
  if (client::data::DataFileExists("Data\\" + hd + ".OZJ")) return hd + ".jpg";
  return fallback;
}

// A picture file of the game folder loaded from its bytes into the first
// free index from start; -1 when the file is missing or does not decode.
int32_t LoadPictureIntoFreeIndex(const char* path, int32_t start) {
  std::vector<uint8_t> bytes;
  if (!client::data::DataFileExists(path) || !client::data::ReadDataFile(path, bytes) || bytes.empty()) return -1;
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  // Start is only the first index tried; if it is taken the next ones follow, so callers must keep
  // the returned index and not assume start.
  int32_t index = start;
  while (table.FindTexture(index) != nullptr) ++index;
  if (!table.LoadImageFromMemory(index, bytes.data(), bytes.size(), path, 0x2601, 0x812F)) return -1;
  return index;
}

bool TextureReady(int32_t index) { return index >= 0 && index != assets::BITMAP_UNKNOWN && assets::CGlobalBitmap::GetInstance().FindTexture(index) != nullptr; }

// The one-pixel frame lies outside the given rectangle. Alpha test and white colour are set again
// at the end, so the gold does not tint what is drawn next.
void GoldenFrame(float x, float y, float w, float h) {
  SetKitColorBytes(237, 194, 84, 255);
  IKitDrawLayer& d = KitDraw();
  d.ColorRect(x - 1, y - 1, w + 2, 1, 0.0f, 0, true);
  d.ColorRect(x - 1, y + h, w + 2, 1, 0.0f, 0, true);
  d.ColorRect(x - 1, y, 1, h, 0.0f, 0, true);
  d.ColorRect(x + w, y, 1, h, 0.0f, 0, true);
  d.EnableAlphaTest(true);
  d.SetColor(1, 1, 1, 1);
}

// Compares addresses, so an equal copy of the hero's object does not count; without a hero nothing
// matches.
bool HeroObjectIs(const void* object) { return world::Hero != nullptr && object == &world::Hero->Object; }

}  // namespace

// Category 0 goes to the front and category 1 to the back; others are left out. Each front insert
// lands before the earlier ones, so category 0 ends up reversed: A(0), B(1), C(0) gives C, A, B.
std::vector<int> CollectBuffIds(const world::Buff& buffs) {
  std::vector<int> ids;
  const world::BuffScriptLoader* table = world::GetBuffScriptLoader();
  for (int n = 0; n < buffs.GetBuffCount(); ++n) {
    const int id = buffs.GetBuffAt(n);
    // These ids get no icon, whatever category the table gives them.
    if (id == 0 || id == 83 || id == 84 || id == 85 || id == 120) continue;
    const int category = table != nullptr ? table->GetBuffCategory(id) : world::kNoSuchBuffCategory;
    if (category == 0)
      ids.insert(ids.begin(), id);
    else if (category == 1)
      ids.push_back(id);
  }
  return ids;
}

// Ids count from 1 and those outside 1 to 205 draw nothing. Id 95 becomes 94: page 1, cell 14, so
// column 4 and row 1, at 80/256 and 28/256 of the texture.
void RenderBuffIcon(int id, float x, float y, float w, float h) {
  const int e = id - 1;
  if (e < 0 || e > 204) return;
  const int cell = e % kAtlasCells;
  const float u = static_cast<float>(cell % 10) * 20.0f / 256.0f;
  const float v = static_cast<float>(cell / 10) * 28.0f / 256.0f;
  KitDraw().SetColor(1, 1, 1, 1);
  KitDraw().Bitmap(kAtlasTexture + e / kAtlasCells, x, y, w, h, u, v, 20.0f / 256.0f, 28.0f / 256.0f, true, true,
                   0.0f);
  GoldenFrame(x, y, w, h);
}

// Fades in over 250 ticks, holds to 3000 and fades out by 3500: 125 gives 0.5 and so does 3250.
// The subtraction runs only below 3500, so the unsigned value cannot wrap.
float AutoHuntBannerAlpha(uint32_t t) {
  if (t < 250) return static_cast<float>(t) / 250.0f;
  if (t <= 3000) return 1.0f;
  if (t < 3500) return static_cast<float>(3500 - t) / 500.0f;
  return 0.0f;
}

// Null until Create has succeeded and again after that bar is destroyed, so callers must check it.
CNewUIBuffList* GetBuffIconBar() { return g_bar; }

void RefreshBuffBarFor(const void* owner) {
  if (g_bar != nullptr) g_bar->RefreshBuffList(owner);
}

CNewUIBuffList::CNewUIBuffList() {
  const Metrics& m = Sizes();
  tx_ = static_cast<int>(static_cast<float>(x0_) - m.gap);
  ty_ = static_cast<int>(static_cast<float>(y0_) - m.gap);
}

CNewUIBuffList::~CNewUIBuffList() {
  for (int32_t index : {31749, 31750, 31751, 31753}) assets::CGlobalBitmap::GetInstance().UnloadImage(index, true);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  // Cleared only if it still points here; a bar created later keeps its place.
  if (g_bar == this) g_bar = nullptr;
}

// A null manager fails before anything is registered or loaded. The atlas and bundle indices
// loaded here are the ones the destructor unloads, so both lists have to change together.
bool CNewUIBuffList::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kBuffBarWindowId, this);
  SetPos(x, y);
  const struct {
    int32_t index;
    const char* hd;
    const char* file;
  } atlases[] = {
      {31749, "newui_statusicon", "Interface\\newui_statusicon.jpg"},
      {31750, "newui_statusicon2", "Interface\\newui_statusicon2.jpg"},
      {31751, "newui_statusicon3", "Interface\\newui_statusicon3.jpg"},
  };
  for (const auto& a : atlases)
    assets::LoadBitmap(ResolveHdIconPath(a.hd, a.file), a.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  assets::LoadBitmap("Interface\\HUD\\bundle_icon.tga", kBundleTexture, kKitFilterLinear, kKitWrapClampToEdge, true,
                     false);
  g_bar = this;
  Show(true);
  return true;
}

// The x is ignored in both layouts and y is used only by the classic one; the wide layout works
// out its place from the screen size and the panel scale.
void CNewUIBuffList::SetPos(int /*x*/, int y) {
  const float sw = client::GetScreenWidth(), sh = client::GetScreenHeight();
  if (!Wide()) {
    const Metrics& m = kClassic;
    // The right edge of a row of eight, centred on the screen: the row is 8 * 20 - 5 = 155 wide,
    // so at width 640 the edge is 320 + 77.5, cut to 397. GetIconPos counts leftwards from it.
    x0_ = static_cast<int>((sw - 640.0f) / 2.0f + 320.0f + ((m.gap + m.w) * 8.0f - m.gap) / 2.0f);
    y0_ = y;
    tx_ = static_cast<int>(static_cast<float>(x0_) - 5.0f);
    ty_ = static_cast<int>(static_cast<float>(y) - 5.0f);
    return;
  }
  const float s = HudScale();
  // The left edge of a centred panel 1224 units wide, plus 310 units, all scaled. At width 1280
  // and scale 0.5 this is 320 + 14 + 155 = 489.
  x0_ = static_cast<int>((sw - 640.0f) / 2.0f + (640.0f - 1224.0f * s) / 2.0f + 310.0f * s);
  y0_ = static_cast<int>(73.0f * s + sh - (180.0f * s + 4.0f) - 4.0f - 22.275f);
  tx_ = x0_ - 12;
  ty_ = y0_ + 6;
}

void CNewUIBuffList::ResetPosition(int x) {
  // During a duel the bar stays where it was put.
  if (world::SideMatchStates().IsDueling()) return;
  SetPos(x, kBuffBarDefaultRow);
}

// Calls for other objects are ignored. The ids are a snapshot, so a change of the hero's buffs
// shows only after another call.
void CNewUIBuffList::RefreshBuffList(const void* object) {
  if (!HeroObjectIs(object)) return;
  m_BuffIds = CollectBuffIds(world::Hero->Object.Buffs);
  RecomputeGrouped();
}

int CNewUIBuffList::GetBottom() const {
  const Metrics& m = Sizes();
  float bottom = static_cast<float>(y0_);
  if (!m_BuffIds.empty()) bottom += m.gap;
  if (m_BuffIds.size() >= 9) bottom += m.h;
  return static_cast<int>(bottom);
}

// The classic layout fills rows of eight from right to left and grows downwards; the wide one
// fills from left to right and grows upwards.
IconPos CNewUIBuffList::GetIconPos(int i) const {
  const Metrics& m = Sizes();
  if (!Wide())
    return {static_cast<float>(x0_) - m.w - (m.gap + m.w) * static_cast<float>(i % 8),
            static_cast<float>(y0_) + (m.gap + m.h) * static_cast<float>(i / 8)};
  // As many columns as fit in 310 scaled units, eight at most. At scale 0.3 that is 95.97 /
  // 19.305, so 4. The floor of 1 below keeps the remainder and the division from a zero divisor.
  int c = static_cast<int>((310.0f * HudScale() + m.gap) / (m.gap + m.w));
  c = std::min(c, 8);
  if (c < 2) c = 1;
  return {static_cast<float>(x0_) + static_cast<float>(i % c) * (m.gap + m.w),
          static_cast<float>(y0_) - static_cast<float>(i / c) * (m.gap + m.h)};
}

void CNewUIBuffList::LoadSpecialTextures() {
  if (specialsLoaded_) return;
  // Set before loading, so a picture that fails is not tried again on every frame; the draw code
  // tests each texture instead.
  specialsLoaded_ = true;
  iconsTexture_ = assets::LoadBitmapAutoIndex("Interface\\MDBuff\\icons.jpg", kKitFilterLinear, kKitWrapClampToEdge, false);
  colStarTexture_ = assets::LoadBitmapAutoIndex("Interface\\MDBuff\\colstar.tga", kKitFilterLinear, kKitWrapClampToEdge, false);
  colStar2Texture_ = assets::LoadBitmapAutoIndex("Interface\\MDBuff\\colstar2.tga", kKitFilterLinear, kKitWrapClampToEdge, false);
  setBonusTexture_ = LoadPictureIntoFreeIndex("Data\\Interface\\SetBonus\\original.png", 1900246);
  vipTexture_ = LoadPictureIntoFreeIndex("Data\\Interface\\VipBuff\\vip_book.png", 1900247);
  collectionTexture_ = LoadPictureIntoFreeIndex("Data\\Interface\\CollBuff\\coll_star.png", 1900248);
}

bool CNewUIBuffList::SpecialShown(int slot) {
  switch (slot) {
    case 0: {
      if (!IsClientFeatureOn(ClientFeature::SoulSystem)) return false;
      const SoulSystemState soul = GetCharacterSheetHooks().soulState();
      // Hidden only when the state has arrived and says off; until it arrives the icon shows.
      return !(soul.received && !soul.systemOn);
    }
    case 1: return assets::CharacterAttr != nullptr && assets::CharacterAttr->account_level != 0;
    default: return true;
  }
}

int CNewUIBuffList::GetSpecialIconCount() {
  if (!Wide()) return 0;
  // The 2 stands for slots 2 and 3, which SpecialShown always allows; a new slot has to be added
  // here and in the loop of ShownSpecials.
  return 2 + (SpecialShown(0) ? 1 : 0) + (SpecialShown(1) ? 1 : 0);
}

// Gives the special icons with their places, for drawing and for hit tests alike. They continue
// after the last buff, and a hidden slot leaves no gap because the place comes from the number
// already added.
std::vector<CNewUIBuffList::SpecialIcon> CNewUIBuffList::ShownSpecials() {
  std::vector<SpecialIcon> out;
  if (!Wide() || world::Hero == nullptr) return out;
  LoadSpecialTextures();
  if (!TextureReady(iconsTexture_)) return out;
  const Metrics& m = kWide;
  const int buffs = static_cast<int>(m_BuffIds.size());
  const bool collapsed = m_bGrouped && !m_bExpanded;
  for (int slot = 0; slot < 4; ++slot) {
    if (!SpecialShown(slot)) continue;
    const int n = static_cast<int>(out.size());
    IconPos p = GetIconPos(buffs + n);
    // Folded icons overlap by half a width in a single row. After 3 buffs the first special sits
    // 24.5 right of the start; Render uses the same spacing for the buffs.
    if (collapsed) p = {static_cast<float>(x0_) + static_cast<float>(buffs + n) * m.w / 2.0f, static_cast<float>(y0_)};
    out.push_back({slot, p});
  }
  return out;
}

// Two icons or more make a group. Worked out again on each draw and mouse pass, because the
// special icons can change without a buff refresh.
void CNewUIBuffList::RecomputeGrouped() {
  m_bGrouped = static_cast<int>(m_BuffIds.size()) + GetSpecialIconCount() >= 2;
}

void CNewUIBuffList::RenderSpecial(const SpecialIcon& icon) {
  const Metrics& m = kWide;
  const float x = icon.pos.x, y = icon.pos.y;
  switch (icon.slot) {
    case 0: RenderImageScaled(iconsTexture_, x, y, m.w, m.h, 3, 6, 74, 103); break;
    case 1:
      if (TextureReady(vipTexture_)) RenderImageScaled(vipTexture_, x, y, m.w, m.h, 3, 3, 74, 106);
      break;
    case 2:
      if (TextureReady(setBonusTexture_))
        RenderImageScaled(setBonusTexture_, x, y, m.w, m.h, 3, 3, 74, 106);
      else
        RenderImageScaled(iconsTexture_, x, y, m.w, m.h, 83, 3, 74, 106);
      break;
    default:
      if (TextureReady(collectionTexture_)) {
        RenderImageScaled(collectionTexture_, x, y, m.w, m.h, 3, 3, 74, 106);
      } else {
        const int32_t star = TextureReady(colStarTexture_) ? colStarTexture_ : colStar2Texture_;
        // The star is drawn 4.455 larger than the cell and moved back by half of that, so it stays
        // centred; the frame keeps the normal size.
        const float grow = 1.5f * m.gap;
        if (TextureReady(star)) RenderImageScaled(star, x - grow / 2, y - grow / 2, m.w + grow, m.h + grow, 0, 0, 28, 28);
      }
      break;
  }
  GoldenFrame(x, y, m.w, m.h);
}

// The rectangles tested here are repeated in UpdateMouseEvent. Under the pointer the picture grows
// by one pixel on each side, but the hit area stays the same. The number of icons is written only
// while folded.
void CNewUIBuffList::RenderGroupToggle() {
  if (!m_bGrouped) return;
  const float tx = static_cast<float>(tx_), ty = static_cast<float>(ty_);
  if (m_bExpanded) {
    if (CheckMouseIn(tx, ty, 10, 10))
      RenderImageScaled(kBundleTexture, tx - 1, ty - 1, 12, 12, 38, 0, 22, 22);
    else
      RenderImageScaled(kBundleTexture, tx, ty, 10, 10, 38, 0, 22, 22);
    return;
  }
  if (CheckMouseIn(tx - 7, ty, 17, 10))
    RenderImageScaled(kBundleTexture, tx - 8, ty - 1, 19, 12, 0, 0, 36, 21);
  else
    RenderImageScaled(kBundleTexture, tx - 7, ty, 17, 10, 0, 0, 36, 21);
  const std::string count = std::to_string(static_cast<int>(m_BuffIds.size()) + GetSpecialIconCount());
  IKitTextRenderer& t = KitText();
  t.SetBgColor(0);
  t.SetTextColor(Rgb(26, 98, 135, 255));
  t.RenderText(tx_ + 5, ty_, count.c_str(), 0, 0, 1);
}

void CNewUIBuffList::RenderAutoHuntBanner() {
  const uint32_t start = GetCharacterSheetHooks().autoHuntStartTick();
  if (start == 0) return;
  // The HTML badge under the top bar names the hunt already; the banner would
  // be a second line over the boss bar's numbers.
  if (GetCharacterSheetHooks().autoHuntHtmlBadge && GetCharacterSheetHooks().autoHuntHtmlBadge()) return;
  // Unsigned subtraction stays right when the tick counter wraps: a start of 0xFFFFFFF0 and a now
  // of 0x10 give 32.
  const uint32_t elapsed = GetCharacterSheetHooks().nowTick() - start;
  if (elapsed >= 3500) return;
  const float a = AutoHuntBannerAlpha(elapsed);
  if (bannerTexture_ < 0)
    bannerTexture_ = assets::LoadBitmapAutoIndex("Interface\\MDOpt\\banner.tga", kKitFilterLinear, kKitWrapClampToEdge, false);
  const float sw = client::GetScreenWidth();
  const float x = (sw - 640.0f) / 2.0f + 320.0f - 95.0f;
  // Slides with the fade, from 12 when invisible to 18 when fully shown, and back up as it fades.
  const float y = 18.0f - (1.0f - a) * 6.0f;
  if (TextureReady(bannerTexture_)) RenderImageScaledAlpha(bannerTexture_, x, y, 190.0f, 25.0244f, 0, 0, 410, 54, a);
  IKitTextRenderer& t = KitText();
  t.SetFont(kKitFontBold);
  t.SetBgColor(0);
  const int tx = static_cast<int>(x), ty = static_cast<int>(y + 12.512196f - 5.0f);
  const int outline = static_cast<int>(a * 160.0f), fill = static_cast<int>(a * 255.0f);
  // Four copies shifted diagonally form the outline; the text itself must come after them to lie
  // on top.
  const int offsets[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  t.SetTextColor(Rgb(200, 30, 30, outline));
  for (const auto& o : offsets) t.RenderText(tx + o[0], ty + o[1], "Caça automática", 190, 0, 3);
  t.SetTextColor(Rgb(255, 215, 215, fill));
  t.RenderText(tx, ty, "Caça automática", 190, 0, 3);
  t.SetFont(kKitFontNormal);
}

bool CNewUIBuffList::Render() {
  IKitDrawLayer& d = KitDraw();
  d.EnableAlphaTest(true);
  d.SetColor(1, 1, 1, 1);
  RecomputeGrouped();
  const Metrics& m = Sizes();
  const bool wide = Wide();
  const bool collapsed = m_bGrouped && !m_bExpanded;
  int hoveredBuff = -1;
  float anchorX = 0, anchorY = 0;
  for (size_t i = 0; i < m_BuffIds.size(); ++i) {
    IconPos p = GetIconPos(static_cast<int>(i));
    if (collapsed && wide) p = {static_cast<float>(x0_) + static_cast<float>(i) * m.w / 2.0f, static_cast<float>(y0_)};
    RenderBuffIcon(m_BuffIds[i], p.x, p.y, m.w, m.h);
    // No break here: folded icons overlap, and the later one, drawn on top, has to win.
    if (CheckMouseIn(p.x, p.y, m.w, m.h)) {
      hoveredBuff = m_BuffIds[i];
      anchorX = p.x + m.w / 2.0f;
      // The tooltip anchor goes above the icon in the wide layout and below it in the classic one.
      anchorY = wide ? p.y - 4.0f : p.y + 2.0f * m.h;
    }
  }
  int hoveredSpecial = -1;
  for (const SpecialIcon& icon : ShownSpecials()) {
    RenderSpecial(icon);
    if (!collapsed && CheckMouseIn(icon.pos.x, icon.pos.y, m.w, m.h)) hoveredSpecial = icon.slot;
  }
  RenderGroupToggle();
  const int ax = static_cast<int>(anchorX), ay = static_cast<int>(anchorY);
  if (!wide) {
    if (hoveredBuff >= 0) RenderBuffTooltip(hoveredBuff, ax, ay);
  } else {
    const int mx = static_cast<int>(client::PointerX), my = static_cast<int>(client::PointerY);
    switch (hoveredSpecial) {
      // The tooltips are queued to be drawn later, so the lambdas hold copies; references to these
      // locals would dangle once Render returns.
      case 0: QueueDeferredDraw([mx, my] { RenderSoulSystemTooltip(mx, my); }); break;
      case 1: QueueDeferredDraw([mx, my, t = vipTexture_] { RenderVipTooltip(mx, my, t); }); break;
      case 2: QueueDeferredDraw([mx, my, t = setBonusTexture_] { RenderSetBonusTooltip(mx, my, t); }); break;
      case 3: QueueDeferredDraw([mx, my] { RenderCollectionTooltip(mx, my); }); break;
      default: break;
    }
    if (hoveredBuff >= 0) QueueDeferredDraw([hoveredBuff, ax, ay] { RenderBuffTooltip(hoveredBuff, ax, ay); });
  }
  RenderAutoHuntBanner();
  return true;
}

// Returns false when the pointer is on the button or on an icon that reacts, true when the bar has
// no use for the mouse.
bool CNewUIBuffList::UpdateMouseEvent() {
  RecomputeGrouped();
  // Once per call and before the ReleasedIn tests, which depend on the state it keeps.
  press_.Update();
  const float tx = static_cast<float>(tx_), ty = static_cast<float>(ty_);
  if (m_bGrouped) {
    const bool over = m_bExpanded ? CheckMouseIn(tx, ty, 10, 10) : CheckMouseIn(tx - 7, ty, 17, 10);
    if (over) {
      if (m_bExpanded ? press_.ReleasedIn(tx, ty, 10, 10) : press_.ReleasedIn(tx - 7, ty, 17, 10))
        m_bExpanded = !m_bExpanded;
      return false;
    }
  }
  const Metrics& m = Sizes();
  if (!m_bGrouped || m_bExpanded) {
    for (const SpecialIcon& icon : ShownSpecials()) {
      if (!CheckMouseIn(icon.pos.x, icon.pos.y, m.w, m.h)) continue;
      // Only the collection icon reacts to a click: it hides an open window, or shows it and sends
      // the chat command. The others just hold the mouse.
      if (icon.slot == 3 && press_.ReleasedIn(icon.pos.x, icon.pos.y, m.w, m.h)) {
        if (CNewUISystem* system = CNewUISystem::GetInstance()) {
          if (system->IsVisible(kCollectionsWindowId)) {
            system->Hide(kCollectionsWindowId);
          } else {
            system->Show(kCollectionsWindowId);
            network::SendRequestChat("/collection");
          }
        }
        audio::PlaySoundEffect(kBarClickSound);
      }
      return false;
    }
  }
  // Folded buffs take no mouse input; only the button does.
  if (m_bGrouped && !m_bExpanded) return true;
  for (size_t i = 0; i < m_BuffIds.size(); ++i) {
    const IconPos p = GetIconPos(static_cast<int>(i));
    if (!CheckMouseIn(p.x, p.y, m.w, m.h)) continue;
    const int id = m_BuffIds[i];
    // Only these four ids can be cancelled from the bar; the click raises a box and leaves the
    // stored list as it is.
    if (IsKeyRelease(2) && (id == 6 || id == 82 || id == 138 || id == 139))
      GetCharacterSheetHooks().raiseBuffCancelBox(id);
    return false;
  }
  return true;
}

// Draws at most maxCount icons from x to the right, one pixel apart, and returns how many; 0 when
// not live. The height of 1.4 times the size keeps the 20 by 28 shape of the atlas cells.
int CNewUIBuffList::RenderObjectBuffsRow(const world::Buff& buffs, bool live, int x, int y, int size, int maxCount) {
  if (!live) return 0;
  const std::vector<int> ids = CollectBuffIds(buffs);
  const int n = std::min(static_cast<int>(ids.size()), maxCount);
  const float s = static_cast<float>(size);
  for (int i = 0; i < n; ++i)
    RenderBuffIcon(ids[static_cast<size_t>(i)], static_cast<float>(x + i * (size + 1)), static_cast<float>(y), s,
                   s * 1.4f);
  return n;
}

// Keeps the order from left to right but ends the row one pixel before right: three icons of size
// 10 with right at 200 start at 167, 178 and 189.
int CNewUIBuffList::RenderObjectBuffsRightAligned(const world::Buff& buffs, bool live, int right, int y, int size,
                                                  int maxCount) {
  if (!live) return 0;
  const std::vector<int> ids = CollectBuffIds(buffs);
  const int n = std::min(static_cast<int>(ids.size()), maxCount);
  const float s = static_cast<float>(size);
  for (int i = 0; i < n; ++i)
    RenderBuffIcon(ids[static_cast<size_t>(i)], static_cast<float>(right - (n - i) * (size + 1)),
                   static_cast<float>(y), s, s * 1.4f);
  return n;
}

}  // namespace qx::ui::character
