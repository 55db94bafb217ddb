/*
 * Lists the warp targets, lets the player star favourites and scroll, and sends the warp request
 * for a clicked row. Create registers the window hidden; opening it rebuilds the list and the
 * layout, marks the faction entry and then works out which entries the hero may use. That verdict
 * is stored in the shared move command records, and both Render and HandleMouse read it from there
 * instead of testing the hero again. Both also derive their row positions from the same members,
 * so a change to the geometry has to be made in both. The free functions reach the registered
 * window through one global pointer, which Create sets and the destructor clears.
 */
#include "ui/movemap/MoveCommandWindow.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/IniFile.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/FeatureRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowPlacement.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/TopBar.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int kMoveTitleText = 933, kStarText = 2988, kNameText = 934, kZenText = 936, kFactionText = 2987;
constexpr int kCloseText = 1002, kWingMapText = 55, kSeaMapText = 37;
constexpr int kClickSound = 25;
constexpr int kEscapeKey = 27;
constexpr int kFactionEntry = 42;
// The title and the headers stand in bands of 14 units above the list.
constexpr int kHeaderBoxHeight = 14;
// Packed 0xAABBGGRR colours.
constexpr uint32_t kGold = 0xFF1ACCFFu, kHeader = 0xFFFFB27Fu, kWhite = 0xFFFFFFFFu, kDim = 0xFF1127A4u,
                   kShort = 0xFF1A33FFu;

// Names players still type for Varnel.
constexpr const char* kVarnelAliases[] = {"norwen", "ostreland", "ostrelland", "ostraland"};
constexpr const char* kVarnelName = "Varnel";

// The four-iterator form of std::equal also compares the lengths, so a mere prefix does not match.
// The casts are needed because std::tolower is undefined for a negative char, which bytes above
// 127 can be.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// While this is null, RequiredMoveLevel returns the entry's level unreduced.
bool (*g_levelRule)() = nullptr;
CNewUIMoveCommandWindow* g_window = nullptr;

bool StarLook() { return hud::HudLookOf(client::GetClientCustomData().Mode16()) == 6; }

// Without character attributes the result is -1, which matches none of the item types and lies
// outside the wing range.
int Equipped(int slot) {
  return assets::CharacterAttr != nullptr ? assets::CharacterAttr->equipment[slot].Type : -1;
}

// One ring of the listed types in either of the two slots is enough.
bool WearsChangeRing() {
  for (int slot : {10, 11}) {
    const int t = Equipped(slot);
    if (t == 6666 || t == 6695 || t == 6696 || t == 6697 || t == 6698 || t == 6724) return true;
  }
  return false;
}

// Wings: the item group 12 below index 50 counts as wings here.
bool WearsWings() {
  // The range is 6144 up to and including 6193; an empty or higher type is not a wing.
  const int t = Equipped(7);
  return t >= 12 * 512 && t < 12 * 512 + 50;
}

// A flat box in the colour (code 2 takes the current colour).
void Box(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 2, true);
}

// The boxes leave texturing off; the glyphs need it back. A text is centred
// in its box of the given height.
void CentreText(IKitTextRenderer& /*text*/, const std::string& s, int centreX, int y, uint32_t colour,
                int boxHeight = kHeaderBoxHeight) {
  KitDraw().EnableAlphaTestWhite();
  // The box is 120 units wide and begins 60 left of centreX, so its middle falls on centreX.
  RenderTextWithColors(s.c_str(), centreX - 60, y, 120, boxHeight, colour, 0, 3);
}

// The pixel height of the normal interface font: the font's own, else the
// base size, else the default 12 units at the scale (no fonts yet).
int NormalFontPixelHeight(float scaleY) {
  // The height is taken without its sign, so a font stored with -14 counts as 14 pixels. A height
  // of 0 falls through to the base size.
  if (client::UiFontNormal != nullptr && client::UiFontNormal->height != 0) return std::abs(client::UiFontNormal->height);
  if (client::UiBaseFontPx > 0) return client::UiBaseFontPx;
  return static_cast<int>(12.0f * scaleY + 0.5f);
}

// The room kept between the zen column's figures and the scroll bar's thumb.
constexpr int kBarGap = 2;

// The centre a text of the zen column is drawn on: the column's own, unless
// the text would then reach the scroll bar (a long figure in a large font);
// then it ends kBarGap before the bar.
int CentreBeforeBar(IKitTextRenderer& text, const std::string& s, int centreX, int barX) {
  // The measured extent is in pixels while the columns are in interface units, hence the division;
  // a scale that is not positive counts as 1.
  const float scale = KitScaleX() > 0 ? KitScaleX() : 1.0f;
  const int width = static_cast<int>(std::ceil(static_cast<float>(text.GetTextExtentPoint(s.c_str()).cx) / scale));
  const int limit = barX - kBarGap;
  // Half the width is rounded up so an odd width cannot cross the limit. With the bar at 152 the
  // limit is 150: around centre 139 a text 20 wide ends at 149 and stays, while one 30 wide would
  // end at 154 and moves to centre 135.
  return centreX + (width + 1) / 2 > limit ? limit - (width + 1) / 2 : centreX;
}

}  // namespace

// The rule is asked again at each level calculation, so a new one shows in the level column at
// once. The stored availability of the entries follows only at the next UpdateMoveAvailability.
void SetMoveLevelByClassRule(bool (*rule)()) { g_levelRule = rule; }

// The result is in interface units and at least 1. At scale 1.5 without fonts the height is 18
// pixels, which gives 18 / 1.5 + 2 = 14 units, unless the measured line is taller.
int MoveListRowHeight() {
  const float scaleY = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  // A line of the font and two units between lines; never shorter than the
  // line the renderer measures, so a row's text stays inside its row.
  const int rows = static_cast<int>(static_cast<float>(NormalFontPixelHeight(scaleY)) / scaleY + 2.0f);
  const int measured = static_cast<int>(std::ceil(KitLineHeightUnits(kKitFontNormal)));
  return std::max({rows, measured, 1});
}

// The world is the one the hero is leaving, the warp index the entry being chosen; either one
// alone is enough.
bool NeedsOptionSaveBeforeMove(int world, int warpIndex) {
  return world == 30 || world == 79 || warpIndex == 24 || warpIndex == 44;
}

// Does nothing when the move needs no save or no save hook is set. HandleMouse calls it before the
// warp request goes out.
void SaveOptionsBeforeMove(int world, int warpIndex) {
  if (!NeedsOptionSaveBeforeMove(world, warpIndex)) return;
  const WindowSystemHooks& hooks = GetWindowSystemHooks();
  if (!hooks.saveGameOptions) return;
  ClientLogWrite("[WARP] the game options are saved before the warp from world %d (warp %d)\r\n", world, warpIndex);
  hooks.saveGameOptions();
}

int RequiredMoveLevel(const world::MoveCommandRecord& entry) {
  // The reduced level is two thirds, cut to a whole number: an entry of level 400 asks for 266. It
  // applies only when a rule is set and returns true and the hero is of a three-stage class. The
  // list shows this same value, so the display and the check agree.
  int level = entry.requiredLevel;
  const world::CHARACTER* hero = world::Hero;
  if (g_levelRule != nullptr && g_levelRule() && hero != nullptr &&
      world::CCharacterManager::IsThreeStageClass(hero->Class))
    level = static_cast<int>(2.0f * static_cast<float>(level) / 3.0f);
  return level;
}

bool IsMoveEntryUsable(const world::MoveCommandRecord& entry) {
  const assets::CharacterAttribute* attr = assets::CharacterAttr;
  const world::CHARACTER* hero = world::Hero;
  if (attr == nullptr || hero == nullptr) return false;
  // These conditions hold for every entry, whatever its map. A negative price is refused before
  // the cast to unsigned, and a PKLevel of 5 or more bars all warps.
  if (attr->level < RequiredMoveLevel(entry) || entry.requiredZen < 0 ||
      attr->gold < static_cast<uint64_t>(entry.requiredZen) || hero->PKLevel >= 5)
    return false;
  const int helper = Equipped(8);
  bool usable = true;
  // The entry is recognised by its displayed name, so it must equal the global text exactly.
  // Helpers 6659, 6660 and 6693 open the map even without wings; with wings any helper but 6658
  // will do, or none. A change ring closes it in both cases.
  if (entry.name == text::GetGlobalText(kWingMapText)) {
    if (helper == 6659 || helper == 6660 || helper == 6693)
      usable = !WearsChangeRing();
    else if (WearsWings())
      usable = helper != 6658 && !WearsChangeRing();
    else
      usable = false;
  } else if (entry.name.rfind(text::GetGlobalText(kSeaMapText), 0) == 0) {
    // The name only has to begin with the sea map's text, so entries with something added after it
    // fall under the same rule. Helper 6659, which opens the wing map, is refused here.
    usable = helper != 6658 && helper != 6659;
  }
  // The hero's faction is not kept yet: a faction-only entry is never usable.
  if (usable && entry.marked != 0) usable = false;
  return usable;
}

CNewUIMoveCommandWindow* GetMoveCommandWindow() { return g_window; }

// Gives the id of the first entry whose main or second name matches, or -1 for a null or unknown
// name. An alias is first replaced by the real name, so typing "norwen" finds the entry called
// Varnel. The order of the entries decides between equal names.
int FindWarpIndexByName(const std::vector<world::MoveCommandRecord*>& entries, const char* name) {
  if (name == nullptr) return -1;
  std::string_view wanted = name;
  for (const char* alias : kVarnelAliases)
    if (SameIgnoringCase(wanted, alias)) wanted = kVarnelName;
  for (const world::MoveCommandRecord* e : entries)
    if (SameIgnoringCase(e->name, wanted) || (!e->secondName.empty() && SameIgnoringCase(e->secondName, wanted)))
      return e->id;
  return -1;
}

int CNewUIMoveCommandWindow::FindWarpIndexByName(const char* name) const {
  return ui::FindWarpIndexByName(entries_, name);
}

// The manager holds a plain pointer to this window, so it has to be removed before the object
// goes. The global is cleared only if it still points here, so destroying an older window does not
// drop a newer one.
CNewUIMoveCommandWindow::~CNewUIMoveCommandWindow() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  if (g_window == this) g_window = nullptr;
}

bool CNewUIMoveCommandWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  // The manager has to be stored before RebuildList, because TopClearOfHud returns the height
  // unchanged without one.
  manager_ = manager;
  manager_->AddUIObj(kMoveCommandWindowId, this);
  RebuildList(x, y);
  g_window = this;
  Show(false);
  return true;
}

// Gives the top at which the title band is clear of the fixed HUD parts; x_ and y_ are not
// touched. It reads width_, so RebuildList must choose the width first.
int CNewUIMoveCommandWindow::TopClearOfHud(int x, int y) const {
  if (manager_ == nullptr) return y;
  // Where the player dragged the window, it stays.
  if (const UIWindowPlacement* record = FindUIWindowPlacement(const_cast<CNewUIMoveCommandWindow*>(this));
      record != nullptr && record->movedByPlayer != 0)
    return y;
  const std::vector<std::array<float, 4>> hud = manager_->HudFixedAreas();
  const float left = static_cast<float>(x), right = static_cast<float>(x + width_);
  // A part that begins in the band of the title and the headers (the bow
  // hero's arrows line under the top bar) puts the band under it; what
  // begins further down (the chat log) the list may lie over, as it did.
  for (bool moved = true; moved;) {
    // Each push moves the band, so the whole search starts again: the new place may meet a part
    // already passed over. It comes to an end because a part that pushed the window then begins
    // above the new top and is skipped.
    moved = false;
    const float top = static_cast<float>(y), bandBottom = static_cast<float>(y + kListTopOffset);
    for (const auto& [partLeft, partTop, partRight, partBottom] : hud) {
      if (partLeft >= right || partRight <= left || partTop < top || partTop >= bandBottom) continue;
      // The bottom is rounded up and one unit is left free: a part ending at 35.5 puts the top at
      // 37.
      y = static_cast<int>(std::ceil(partBottom)) + 1;
      moved = true;
      break;
    }
  }
  return y;
}

void CNewUIMoveCommandWindow::RebuildList(int x, int y) {
  y = hud::TopBelowTopBar(y);
  // The position is kept as asked for, before the HUD pushes the window down. OpeningProcess
  // starts from it again, so the window returns to its place once the HUD part is gone instead of
  // sinking further at each opening.
  askedX_ = x;
  askedY_ = y;
  const unsigned pixelWidth = client::WindowPixelWidth;
  if (pixelWidth == 800) {
    width_ = 210, nameX_ = x + 69, levelX_ = x + 129, zenX_ = x + 174;
  } else if (pixelWidth == 1024) {
    width_ = 190, nameX_ = x + 64, levelX_ = x + 119, zenX_ = x + 159;
  } else {
    width_ = 170, nameX_ = x + 59, levelX_ = x + 104, zenX_ = x + 139;
  }
  const int clear = TopClearOfHud(x, y);
  if (clear != y)
    ClientLogWrite("[WARP] the list stands at %d,%d, under the HUD's part at the top left\r\n", x, clear);
  x_ = x;
  y_ = clear;
  entries_.clear();
  // Addresses are stored, not copies: marked and available are written into the shared records,
  // and these must stay in place as long as entries_ refers to them.
  for (world::MoveCommandRecord& record : world::CMoveCommandData::GetInstance().GetList()) entries_.push_back(&record);
  favourites_.clear();
  for (const world::MoveCommandRecord* e : entries_)
    if (clientconfig::ReadIniInt(kWarpFavoritesPath, kWarpFavoritesSection, std::to_string(e->id), 0) != 0)
      favourites_.insert(e->id);
  // The stable sort puts the favourites on top and keeps the list's own order within both groups:
  // with ids 1, 2, 3, 4 and favourite 3 the order becomes 3, 1, 2, 4. It needs favourites_ filled
  // beforehand.
  std::stable_sort(entries_.begin(), entries_.end(), [this](const world::MoveCommandRecord* a,
                                                            const world::MoveCommandRecord* b) {
    return IsFavourite(a->id) && !IsFavourite(b->id);
  });
  rowHeight_ = MoveListRowHeight();
  // Measured from the final top, so a window pushed down by the HUD gets fewer rows.
  const int available = static_cast<int>(client::GetScreenHeight()) - y_;
  // With 440 units available and rows of 14, (440 - 140) / 14 gives 21 rows before the cap, and
  // the height is then 21 * 14 + 60 = 354. At least one row remains even on a very low screen or
  // with an empty list.
  rows_ = std::clamp((available - 140) / std::max(rowHeight_, 1), 1, kMoveCommandMaxRows);
  if (!entries_.empty()) rows_ = std::min(rows_, static_cast<int>(entries_.size()));
  height_ = rows_ * rowHeight_ + 60;
  first_ = 0;
}

// Lets other code refresh the list without holding the window; it does nothing while none exists.
void UpdateMoveWindowAvailability() {
  if (CNewUIMoveCommandWindow* window = GetMoveCommandWindow()) window->UpdateMoveAvailability();
}

void CNewUIMoveCommandWindow::UpdateMoveAvailability() {
  for (world::MoveCommandRecord* e : entries_) e->available = IsMoveEntryUsable(*e) ? 1 : 0;
}

void CNewUIMoveCommandWindow::OpeningProcess() {
  // The order matters: the entries must exist before they are marked, and the marks must be set
  // before the availability is worked out, since IsMoveEntryUsable refuses a marked entry.
  RebuildList(askedX_, askedY_);
  // The faction-only entry; every server counts as a PvP one until the server list tells otherwise.
  for (world::MoveCommandRecord* e : entries_) e->marked = e->id == kFactionEntry ? 1 : 0;
  UpdateMoveAvailability();
  first_ = 0;
  ClientLogWrite("> Warp list opened; window on screen at %d,%d, %d x %d.\r\n",
                 static_cast<int>(std::lround(x_ * client::UiScaleX)),
                 static_cast<int>(std::lround(y_ * client::UiScaleY)),
                 static_cast<int>(std::lround(width_ * client::UiScaleX)),
                 static_cast<int>(std::lround(height_ * client::UiScaleY)));
}

void CNewUIMoveCommandWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance())
    system->Hide(kMoveCommandWindowId);
  else
    Show(false);
}

void CNewUIMoveCommandWindow::ScrollBy(int rows) {
  // With 50 entries and 20 rows the last possible first row is 30. A list that fits entirely gives
  // 0 and cannot scroll.
  const int last = std::max(0, static_cast<int>(entries_.size()) - rows_);
  first_ = std::clamp(first_ + rows, 0, last);
}

// Returns true when a click was carried out. The close bar comes first, then the return of a
// carried item, the wheel and finally the rows.
bool CNewUIMoveCommandWindow::HandleMouse() {
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  // The press must have begun on the bar as well, so letting go there after a drag from elsewhere
  // does not close the window.
  if (client::LeftButtonReleased != 0 && press_.ReleasedIn(fx + 2, static_cast<float>(CloseBarY()),
                                                            static_cast<float>(width_ - 5), static_cast<float>(rowHeight_))) {
    Hide();
    return true;
  }
  if (client::LeftButtonPressed != 0 && CheckMouseIn(fx, fy, static_cast<float>(width_), static_cast<float>(height_)) &&
      GetPickedItem() != nullptr)
    ReturnPickedItem();
  if (!CheckMouseIn(static_cast<float>(ListLeft()), static_cast<float>(ListTop()), static_cast<float>(width_),
                    static_cast<float>(height_)))
    return false;
  if (client::WheelSteps != 0) {
    ScrollBy(client::WheelSteps > 0 ? -1 : 1);
    // The steps are used up here, so the same turn of the wheel does not scroll again.
    client::WheelSteps = 0;
  }
  if (client::LeftButtonReleased == 0) return false;
  const int end = std::min(first_ + rows_, static_cast<int>(entries_.size()));
  for (int i = first_; i < end; ++i) {
    world::MoveCommandRecord& e = *entries_[static_cast<size_t>(i)];
    const float rowY = static_cast<float>(ListTop() + (i - first_) * rowHeight_);
    const float listLeft = static_cast<float>(ListLeft());
    // The star strip is the leftmost 11 units of the row's own area, so it has to be tested first;
    // otherwise a click on the star would request the warp.
    if (StarLook() && CheckMouseIn(listLeft, rowY, 11, static_cast<float>(rowHeight_))) {
      if (!press_.BeganIn(listLeft, rowY, 11, static_cast<float>(rowHeight_))) return false;
      // The row keeps its place after the change; the favourites are sorted to the top at the next
      // RebuildList.
      const bool was = IsFavourite(e.id);
      // The favourite changes only once the file holds it.
      if (clientconfig::WriteIniValue(kWarpFavoritesPath, kWarpFavoritesSection, std::to_string(e.id), was ? "0" : "1")) {
        if (was)
          favourites_.erase(e.id);
        else
          favourites_.insert(e.id);
      }
      return true;
    }
    // The click trusts the stored availability, so a change of level, zen or equipment counts here
    // only after UpdateMoveAvailability has run. The last 18 units before the right edge belong to
    // the scroll bar and start no warp.
    if (e.available != 0 &&
        CheckMouseIn(listLeft, rowY, static_cast<float>(x_ + width_ - 18 - ListLeft()), static_cast<float>(rowHeight_))) {
      if (!press_.BeganIn(listLeft, rowY, static_cast<float>(x_ + width_ - 18 - ListLeft()), static_cast<float>(rowHeight_)))
        return false;
      SaveOptionsBeforeMove(world::CurrentWorld(), e.id);
      ClientLogWrite("[WARP] warp %d requested (%s)\r\n", e.id, e.name.c_str());
      network::SendRequestWarp(static_cast<uint16_t>(e.id));
      Hide();
      return true;
    }
  }
  return false;
}

bool CNewUIMoveCommandWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The press tracker is brought up to date before HandleMouse asks it where the press began.
  press_.Update();
  if (HandleMouse()) return false;
  // The result is also false when nothing was clicked but the pointer is over the window, so the
  // mouse counts as taken there.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(width_),
                       static_cast<float>(height_));
}

bool CNewUIMoveCommandWindow::UpdateKeyEvent() {
  // A hidden window lets the Escape key through.
  if (IsVisible() && IsKeyPress(kEscapeKey)) {
    Show(false);
    audio::PlaySoundEffect(kClickSound);
    return false;
  }
  return true;
}

bool CNewUIMoveCommandWindow::Update() { return true; }

bool CNewUIMoveCommandWindow::Render() {
  IKitDrawLayer& draw = KitDraw();
  IKitTextRenderer& text = KitText();
  draw.EnableAlphaTest(true);
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  draw.ColorRect(fx, fy, static_cast<float>(width_), static_cast<float>(height_), 0.8f, 1, true);
  Box(fx + 2, static_cast<float>(CloseBarY()), static_cast<float>(width_ - 5), static_cast<float>(rowHeight_), 0.6f, 0.0f,
      0.0f, 1.0f);
  const int titleX = x_ + width_ / 2;
  text.SetFont(kKitFontBold);
  CentreText(text, text::GetGlobalText(kMoveTitleText), titleX, y_ + 4, kGold);
  text.SetFont(kKitFontNormal);
  const int starX = x_ + 20;
  CentreText(text, text::GetGlobalText(kStarText), starX, y_ + 24, kHeader);
  CentreText(text, text::GetGlobalText(kNameText), nameX_, y_ + 24, kHeader);
  CentreText(text, "Min Level", levelX_, y_ + 24, kHeader);
  const int thumbX = x_ + width_ - 18;
  const std::string zenHeader = text::GetGlobalText(kZenText);
  CentreText(text, zenHeader, CentreBeforeBar(text, zenHeader, zenX_, thumbX), y_ + 24, kHeader);

  // The scroll track and the thumb at the first row's share of the list.
  const int listHeight = rows_ * rowHeight_;
  const int trackX = x_ + width_ - 14;
  Box(static_cast<float>(trackX), static_cast<float>(y_ + 35), 7, static_cast<float>(listHeight), 0.35f, 0.35f, 0.35f,
      1.0f);
  // With steps at 0 or less the thumb stays at the top in grey, which also avoids dividing by
  // zero. Otherwise its 30 units are taken off the travel: a list 280 high with 30 steps and first
  // row 15 puts it 250 * 15 / 30 = 125 below the top.
  const int steps = static_cast<int>(entries_.size()) - rows_;
  const int thumbY = y_ + 35 + (steps > 0 ? (listHeight - 30) * first_ / steps : 0);
  Box(static_cast<float>(thumbX), static_cast<float>(thumbY), 15, 30, steps > 0 ? 0.8f : 0.45f,
      steps > 0 ? 0.7f : 0.45f, steps > 0 ? 0.3f : 0.45f, 1.0f);

  const bool stars = StarLook();
  const int heroLevel = assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0;
  const uint64_t money = assets::CharacterAttr != nullptr ? assets::CharacterAttr->gold : 0;
  const int end = std::min(first_ + rows_, static_cast<int>(entries_.size()));
  for (int i = first_; i < end; ++i) {
    const world::MoveCommandRecord& e = *entries_[static_cast<size_t>(i)];
    const int rowY = ListTop() + (i - first_) * rowHeight_;
    const float listLeft = static_cast<float>(ListLeft());
    const bool rowHover = CheckMouseIn(listLeft, static_cast<float>(rowY), static_cast<float>(x_ + width_ - 18 - ListLeft()),
                                       static_cast<float>(rowHeight_));
    const bool starHover = stars && CheckMouseIn(listLeft, static_cast<float>(rowY), 11, static_cast<float>(rowHeight_));
    const bool usable = e.available != 0;
    // No highlight appears while the pointer is on the star, because a click there changes the
    // favourite and does not warp.
    if (usable && rowHover && !starHover) {
      Box(listLeft, static_cast<float>(rowY), static_cast<float>(x_ + width_ - 18 - ListLeft()),
          static_cast<float>(rowHeight_), 0.8f, 0.8f, 0.1f, 0.6f);
    }
    if (stars && (starHover || IsFavourite(e.id))) CentreText(text, "*", ListLeft() + 5, rowY, kGold, rowHeight_);
    const uint32_t colour = usable ? kWhite : kDim;
    if (e.marked != 0) CentreText(text, text::GetGlobalText(kFactionText), starX, rowY, colour, rowHeight_);
    CentreText(text, e.name, nameX_, rowY, colour, rowHeight_);
    const int level = RequiredMoveLevel(e);
    // The level turns to the warning colour only when it is itself too high for the hero; an entry
    // refused for another reason keeps the dim one.
    CentreText(text, std::to_string(level), levelX_, rowY, !usable && heroLevel < level ? kShort : colour, rowHeight_);
    // A price of 0 or less counts as covered, and testing it first keeps a negative number out of
    // the unsigned cast. An unusable entry thus shows in the warning colour which of level and zen
    // falls short.
    const bool covered = e.requiredZen <= 0 || money >= static_cast<uint64_t>(e.requiredZen);
    const std::string zen = std::to_string(e.requiredZen);
    CentreText(text, zen, CentreBeforeBar(text, zen, zenX_, thumbX), rowY, usable ? kWhite : (covered ? kDim : kShort),
               rowHeight_);
  }
  CentreText(text, text::GetGlobalText(kCloseText), titleX, CloseBarY() + 1, kWhite, rowHeight_);
  draw.DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
