/*
 * Shows the hero's faction, rank mark, title, place and contribution in a panel at the right edge
 * of the screen. Create registers the window and leaves it hidden; opening it reads the faction
 * from the hero and asks the server for the ranking, while setters take the place, points and
 * next-rank value. Update refills the scrolling text each frame, and Render draws from the stored
 * values and the hero's current rank. Release undoes Create and may run more than once.
 */
#include "ui/social/GensRankingWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "net/requests/FactionConfirmRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/TextRowWrap.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::social {

namespace {

constexpr int32_t kGensBackImage = 31777, kGensExitImage = 31378, kGensSeparator = 31413;
constexpr int kGensMarkWidth = 50, kGensMarkHeight = 69, kGensMarkColumns = 5;
constexpr int kGensNextRows = 7, kGensNextRowBytes = 255;
constexpr int kGensVkEscape = 27;

// Holds the pointer behind GetGensRankingWindow: null until Create, and null again after that
// window's Release.
CNewUIGensRanking*& GensInstance() {
  static CNewUIGensRanking* instance = nullptr;
  return instance;
}

// Packs red into the lowest byte with full alpha: 230, 230, 0 becomes 0xFF00E6E6.
uint32_t GensRgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(r);
}
void GensText(float x, float y, const std::string& text, int w, int alignment, uint32_t colour, int font) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetTextColor(colour);
  renderer.SetBgColor(0);
  renderer.RenderText(static_cast<int>(x), static_cast<int>(y), text.c_str(), w, 0, alignment);
}
// Global texts with "%%" read as "%".
std::string GensGlobal(int number) {
  std::string text = text::GetGlobalText(number);
  // The search goes on one past the percent sign that was kept, so each pair gives one sign:
  // "%%%%" becomes "%%". Searching from the same place would shrink it to a single sign.
  for (size_t at = text.find("%%"); at != std::string::npos; at = text.find("%%", at + 1)) text.erase(at, 1);
  return text;
}
void GensHide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kGensRankingWindowId);
}
// Levels outside 1 to 14 all become 14, not the nearest end: 0 and 20 both give 14.
int GensClampLevel(int level) { return level < 1 || level > 14 ? 14 : level; }

}  // namespace

GensMarkCell GensMarkCellOf(int level, float tw, float th) {
  // The atlas runs from level 14 down, five marks to a row. Level 14 is cell 0 at the top left;
  // level 1 is cell 13, in column 3 of row 2, so its corner is at 150, 138 before the division by
  // the texture size.
  const int t = 14 - GensClampLevel(level);
  const float column = static_cast<float>(t % kGensMarkColumns), row = static_cast<float>(t / kGensMarkColumns);
  // A size of zero, as passed when the atlas is not found, becomes 1 to avoid dividing by zero.
  if (tw <= 0) tw = 1;
  if (th <= 0) th = 1;
  return {column * kGensMarkWidth / tw, row * kGensMarkHeight / th, kGensMarkWidth / tw, kGensMarkHeight / th};
}

CNewUIGensRanking* GetGensRankingWindow() { return GensInstance(); }

CNewUIGensRanking::CNewUIGensRanking() {
  Show(true);
  ranking_[0] = '\0';
  std::string titles = GensGlobal(3104);
  if (titles.size() > 255) titles.resize(255);
  // One global text holds all the rank titles, split at '#' into fixed-size rows that RenderTexts
  // indexes by level.
  titleCount_ = WrapTextToRows(titles.c_str(), &titles_[0][0], kGensRankTitles, kGensRankTitleBytes, 240, true, '#');
}

CNewUIGensRanking::~CNewUIGensRanking() { Release(); }

void CNewUIGensRanking::Release() {
  // The flag and the cleared manager pointer make a second call harmless, which matters because
  // the destructor also calls Release.
  if (imageLoaded_) {
    assets::DeleteBitmap(kGensBackImage, false);
    imageLoaded_ = false;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  // The shared pointer is cleared just when it still names this window, so a window created later
  // stays reachable.
  if (GensInstance() == this) GensInstance() = nullptr;
}

bool CNewUIGensRanking::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kGensRankingWindowId, this);
  GensInstance() = this;
  scrollBar_.Create(x, y, 110);
  textBox_.Create(x, y, 200, 110);
  close_.ChangeButtonImgState(true, kGensExitImage, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(text::GetGlobalText(1002), true);
  // SetPos puts the scroll bar, text box and exit button at their real offsets, replacing the
  // positions given to their Create calls.
  SetPos(x, y);
  assets::LoadBitmap("Interface\\newui_gens_rankback.tga", kGensBackImage, 0x2600, kKitWrapClampToEdge, true, false);
  imageLoaded_ = true;
  Show(false);
  return true;
}

void CNewUIGensRanking::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  scrollBar_.SetPos(x + 170, y + 273);
  textBox_.SetPos(x + 20, y + 280, 150, 110);
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 392), 36, 29);
}

void CNewUIGensRanking::Rescale(double /*oldWidth*/, double /*oldHeight*/) {
  // The window keeps its height on the screen and is moved so that its right edge meets the new
  // screen width.
  SetPos(static_cast<int>(client::GetScreenWidth()) - kGensRankingWidth, y_);
}

void CNewUIGensRanking::OpeningProcess() {
  RecordWindowStep(kGensRankingWindowId, true);
  ClientLogWrite("[GENS] ranking window opened\r\n");
  // A hero without a faction keeps the window's last faction off: no mark, no name.
  if (!SetFactionFromHero()) faction_ = 0;
  network::SendRequestGensRanking();
  SetPos(static_cast<int>(client::GetScreenWidth()) - kGensRankingWidth, 0);
}

bool CNewUIGensRanking::ClosingProcess() {
  RecordWindowStep(kGensRankingWindowId, false);
  return true;
}

void CNewUIGensRanking::SetContribution(int32_t points) { contribution_ = std::max(points, 0); }

bool CNewUIGensRanking::SetRanking(int32_t place) {
  if (place > 0) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", place);
    std::memset(ranking_, 0, sizeof ranking_);
    // At most one byte less than the buffer is copied, and the buffer was zeroed before, so the
    // place always ends with a terminator.
    std::memcpy(ranking_, digits, std::min<size_t>(std::strlen(digits), sizeof ranking_ - 1));
    return true;
  }
  std::strcpy(ranking_, "-");
  return false;
}

// All negative values are stored as -1. The next-rank text is drawn for values above 0, so 0 hides
// it too.
void CNewUIGensRanking::SetNextRankValue(int32_t value) { nextRankValue_ = value < 0 ? -1 : value; }

bool CNewUIGensRanking::SetFactionFromHero() {
  if (world::Hero == nullptr) return false;
  const uint8_t faction = world::Hero->GensFamily;
  // Any faction other than 1 or 2 puts a system line in the chat log and leaves the stored faction
  // as it was; OpeningProcess then sets it to 0. A missing hero fails without a chat line.
  if (faction != 1 && faction != 2) {
    if (CNewUIChatLogWindow* chat = GetChatLogWindow())
      chat->AddText("", text::GetGlobalText(3094), TYPE_SYSTEM_MESSAGE, 0, nullptr);
    return false;
  }
  faction_ = faction;
  const std::string name = text::GetGlobalText(faction == 1 ? 3092 : 3093);
  std::memset(factionName_, 0, sizeof factionName_);
  std::memcpy(factionName_, name.data(), std::min<size_t>(name.size(), sizeof factionName_ - 1));
  return true;
}

void CNewUIGensRanking::RenderGensMark(float x, float y, int faction, int level, int mode, float bottom) const {
  if (faction == 0) return;
  const int32_t atlas = faction == 1 ? kGensMarkAtlasFirst : kGensMarkAtlasSecond;
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().GetTexture(atlas);
  const float tw = entry != nullptr ? entry->Width : 0.0f, th = entry != nullptr ? entry->Height : 0.0f;
  const GensMarkCell cell = GensMarkCellOf(level, tw, th);
  GensMarkPlace at{x, y, static_cast<float>(kGensMarkWidth), static_cast<float>(kGensMarkHeight)};
  if (mode == 1) at = ScaledGensMarkPlace(x, y, bottom);
  KitDraw().Bitmap(atlas, at.left, at.top, at.width, at.height, cell.u, cell.v, cell.uw, cell.vh, true, true, 0.0f);
}

GensMarkPlace CNewUIGensRanking::ScaledGensMarkPlace(float x, float y, float bottom) const {
  const float w = kGensMarkWidth * markScale_, h = kGensMarkHeight * markScale_;
  // The scaled mark has its right edge at x + 1 and is centred between y and bottom. With a scale
  // of 0.5 it is 25 by 34.5, so x 100, y 10 and bottom 60 give left 76 and top 17.75.
  return {x - w + 1, y + (bottom - y - h) / 2, w, h};
}

bool CNewUIGensRanking::Update() {
  if (!IsVisible()) return true;
  // The lines are cleared first, or the two texts would be added again on every frame.
  textBox_.Lines().clear();
  textBox_.AddText(GensGlobal(3101).c_str());
  textBox_.AddText(GensGlobal(3102).c_str());
  const int hidden = std::max(textBox_.GetScrollLineCount(), 0);
  // With nothing to scroll, the bar is hidden and the text goes back to its first line; otherwise
  // the bar's value picks the first line shown.
  if (hidden < 1) {
    scrollBar_.Show(false);
    textBox_.SetFirstLine(0);
  } else {
    scrollBar_.Show(true);
    scrollBar_.SetMaxValue(hidden);
    scrollBar_.Update();
    textBox_.SetFirstLine(scrollBar_.GetCurrentValue());
  }
  return true;
}

bool CNewUIGensRanking::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  if (scrollBar_.IsVisible()) scrollBar_.UpdateMouseEvent();
  // A click on the small spot in the top right corner closes the window like the exit button, but
  // goes on to the tests below, which return false because the left button is down.
  if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(x_ + 169, y_ + 7, 13, 12)) {
    GensHide();
  } else if (close_.UpdateMouseEvent()) {
    GensHide();
    return false;
  }
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kGensRankingWidth, kGensRankingHeight)) return true;
  if (IsKeyPress(0x02)) {
    // A right press over the panel is wiped from the key table, so code that reads the table later
    // does not see it.
    GetKeyStateTable()[0x02] = kKeyNone;
    return false;
  }
  return IsKeyNone(kKeyLeftButton);
}

bool CNewUIGensRanking::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(kGensVkEscape)) {
    GensHide();
    return false;
  }
  return true;
}

bool CNewUIGensRanking::Render() {
  if (!IsVisible()) return true;
  KitDraw().EnableAlphaTestWhite();
  RenderFrame();
  RenderTexts();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  if (scrollBar_.IsVisible()) scrollBar_.Render();
  textBox_.Render();
  return true;
}

void CNewUIGensRanking::RenderFrame() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // When the common panel frame is not drawn, five images build it: the heights 64, 320 and 45 add
  // up to the full 429.
  if (!RenderPanelFrame(x, y, kGensRankingWidth, kGensRankingHeight)) {
    RenderImage(31330, x, y, 190, 429);
    RenderImage(31362, x, y, 190, 64);
    RenderImage(31363, x, y + 64, 21, 320);
    RenderImage(31364, x + 169, y + 64, 21, 320);
    RenderImage(31365, x, y + 384, 190, 45);
  }
  RenderImage(kGensBackImage, x + 13, y + 60, 170, 88);
  if (faction_ != 0 && world::Hero != nullptr) RenderGensMark(x + 30, y + 69, faction_, world::Hero->GensRank, 0, 0);
  KitDraw().SetColor(0, 0, 0, 0.6f);
  KitDraw().ColorRect(x + 16, y + 252, 52, 20, 0.0f, 0, true);
  KitDraw().ColorRect(x + 16, y + 272, 161, 113, 0.0f, 0, true);
  // Sets the drawing state back after the dark boxes, so the separators are not tinted with their
  // black.
  KitDraw().EnableAlphaTestWhite();
  RenderImage(kGensSeparator, x + 13, y + 151, 170, 21);
  RenderImage(kGensSeparator, x + 13, y + 175, 170, 21);
}

void CNewUIGensRanking::RenderTexts() {
  const float x = static_cast<float>(x_), y0 = static_cast<float>(y_ + 15);
  const uint32_t white = 0xFFFFFFFFu, gold = GensRgb(230, 230, 0);
  GensText(x, y0, GensGlobal(3090), 190, 3, white, kKitFontBold);
  GensText(x + 102, y0 + 75, GensGlobal(3091), 190, 1, GensRgb(246, 209, 73), kKitFontBold);
  GensText(x + 102, y0 + 95, factionName_, 190, 1, white, kKitFontNormal);
  GensText(x + 100, y0 + 119, GensGlobal(3095), 190, 1, white, kKitFontNormal);
  const int level = world::Hero != nullptr ? GensClampLevel(world::Hero->GensRank) : 14;
  const char* title = titles_[static_cast<size_t>(level - 1)].data();
  // The first character of a title row is skipped. An empty row is passed as it is, since stepping
  // over its terminator would read beyond the text.
  GensText(x + 66, y0 + 119, title[0] != '\0' ? title + 1 : title, 174, 3, white, kKitFontNormal);
  GensText(x + 13, y0 + 142, GensGlobal(3098), 74, 3, gold, kKitFontBold);
  GensText(x, y0 + 142, text::FormatTextArgs(text::GetGlobalText(3099), {std::string(ranking_)}), 170, 4, white,
           kKitFontNormal);
  GensText(x + 13, y0 + 165, GensGlobal(3096), 74, 3, gold, kKitFontBold);
  GensText(x, y0 + 165, std::to_string(contribution_), 170, 4, white, kKitFontNormal);
  if (nextRankValue_ > 0) {
    const std::string next = text::FormatTextArgs(text::GetGlobalText(3097), {nextRankValue_});
    static char rows[kGensNextRows][kGensNextRowBytes];
    // The static rows are zeroed before each wrap so no text from an earlier frame remains. They
    // are drawn 15 units apart, which puts the third at y0 + 215.
    std::memset(rows, 0, sizeof rows);
    const int count = WrapTextToRows(next.c_str(), &rows[0][0], kGensNextRows, kGensNextRowBytes, 140, true, '#');
    for (int row = 0; row < count; ++row)
      GensText(x + 20, y0 + 185 + 15.0f * row, rows[row], 180, 1, white, kKitFontNormal);
  }
  GensText(x + 13, y0 + 243, GensGlobal(3100), 58, 3, gold, kKitFontBold);
  // GensText leaves its last colour and font set in the shared renderer, so white and the normal
  // font are put back for what is drawn next.
  KitText().SetTextColor(white);
  KitText().SetFont(kKitFontNormal);
}

}  // namespace qx::ui::social
