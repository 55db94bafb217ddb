/*
 * Shows the hero's party as a column of rows and turns the pointer over them into actions: folding
 * the list, hiding buffs, removing or calling a member, aiming a skill, walking to the leader and
 * dragging. The rows are read straight from the shared network roster, with the leader in row 0.
 * Update notes whether there is a party and drops the members' character indexes, which must be
 * resolved again before the mouse and drawing steps can find a character. The look, compact or
 * classic, is chosen at construction and decides the row height, the controls and the drawing
 * path.
 */
#include "ui/social/PartyListWindow.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/SocialState.h"
#include "platform/ClientLogWrite.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowPlacement.h"
#include "ui/character/BuffIconBar.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/social/PartyInfoWindow.h"
#include "ui/social/PartyIcons.h"
#include "ui/social/PartyManager.h"
#include "ui/social/PartyNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::social {

namespace {

constexpr int32_t kListX = 31572, kListFlag = 31571, kListBack = 31575, kListHpBar = 31576;
// The compact frame's line picture. Create does not load it and Release does not delete it, unlike
// the four list pictures above.
constexpr int32_t kCompactLine = 31918;
// A member carrying this buff gets a green tint over his row in both looks.
constexpr int kLeaderCallBuffId = 2;
// The leader's flag stands this far left of the rows.
constexpr int kLeaderFlagLeft = 25;
// A member's buffs stand right-aligned left of his row: at most this many
// icons of this size, ending this far left of the row.
constexpr int kBuffIconsShown = 16;
constexpr int kBuffIconSize = 9;
constexpr int kBuffStripRight = 43;
constexpr int kPartyTargetSkills[] = {15, 16, 26, 27, 28, 217, 234, 403, 404, 406, 413, 417, 420, 422, 423};

// The index is not checked here, so callers must keep it below PartyRosterCount().
network::PartyMemberEntry& Member(int i) { return network::g_PartyMembers[static_cast<size_t>(i)]; }
bool IsFar(int i) { return Member(i).viewportIndex == kMemberFar; }
// Null when viewportIndex is negative, since such a value is a marker and no index. Callers test
// the result before touching the character.
world::CHARACTER* MemberCharacter(int i) {
  const int index = Member(i).viewportIndex;
  return index >= 0 ? world::GetCharacter(index) : nullptr;
}
// Life in tenths, capped at 10 so that a larger value cannot draw past the end of the bar.
int HpSteps(int i) { return std::min<int>(Member(i).lifeLevel, 10); }
bool HideBuffs() { return clientconfig::ReadConfigIntCached("PARTY", "HideBuffs", 0) != 0; }
bool PartyHelperOn() { return clientconfig::ReadConfigIntCached("MOVE", "PartyHelper", 0) != 0; }
bool CompactHudLook() {
  const int look = hud::CurrentHudLook();
  return look == 1 || look == 2;
}
// Packs an opaque colour with red in the lowest byte and blue above green, so (255, 148, 22)
// becomes 0xFF1694FF.
uint32_t TextColor(int r, int g, int b) {
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(r);
}
void FillRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 0, true);
  // The plain rectangle turned texturing off; the pictures after it need it back.
  draw.EnableAlphaTestWhite();
}
// Uses up a click: the two button flags and the key table are separate records of the same button,
// so all three are cleared to keep later readers from acting on it again.
void ClearLeftButton() {
  client::LeftButtonPressed = 0;
  client::LeftButtonDown = 0;
  GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
}
void LoadListImage(int32_t index, const char* file) {
  assets::LoadBitmap(file, index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
}
// Null when there is no window system or the window under that id is not a buff bar, so it is
// looked up and tested at each use.
character::CNewUIBuffList* BuffBar() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<character::CNewUIBuffList*>(system->GetWindow(character::kBuffBarWindowId))
                           : nullptr;
}

// Returns a reference to the stored pointer, so the setter assigns through it. Being a local
// static, it is null before first use regardless of start-up order.
IPartyListDocument*& ListDocument() {
  static IPartyListDocument* document = nullptr;
  return document;
}

CNewUIPartyListWindow*& ListInstance() {
  static CNewUIPartyListWindow* instance = nullptr;
  return instance;
}

}  // namespace

// Tells whether pointing at a party row aims this skill at the member, as
// SelectMemberAsSkillTarget does.
bool IsPartyTargetSkill(int skill) {
  return std::find(std::begin(kPartyTargetSkills), std::end(kPartyTargetSkills), skill) != std::end(kPartyTargetSkills);
}

// Null before Create has succeeded and after that list has been released.
CNewUIPartyListWindow* GetPartyListWindow() { return ListInstance(); }

// Just the pointer is kept: the document must outlive its registration, or null must be set before
// it goes. Null brings the built-in rows back.
void SetPartyListDocument(IPartyListDocument* document) { ListDocument() = document; }

// The HUD look is sampled once here. A later change of look does not alter this object, whose
// buttons and row height depend on the choice.
CNewUIPartyListWindow::CNewUIPartyListWindow() {
  compact_ = CompactHudLook();
  rowHeight_ = compact_ ? 19 : 24;
}

CNewUIPartyListWindow::~CNewUIPartyListWindow() { Release(); }

// Can run more than once, because each step checks its own state and resets it. The images go only
// if Create loaded them, and the instance pointer is cleared only if it still names this list, so
// another list that has taken its place stays registered.
void CNewUIPartyListWindow::Release() {
  if (imagesLoaded_) {
    for (int32_t index : {kListX, kListFlag, kListBack, kListHpBar}) assets::DeleteBitmap(index, false);
    imagesLoaded_ = false;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  if (ListInstance() == this) ListInstance() = nullptr;
}

// Fails only on a null manager, before anything is registered or loaded. Otherwise the window is
// registered, placed and shown, and Release undoes the registration and the images.
bool CNewUIPartyListWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kPartyListWindowId, this);
  ListInstance() = this;
  SetPosition(x, y);
  LoadListImage(kListX, "Interface\\newui_party_x.tga");
  LoadListImage(kListFlag, "Interface\\newui_party_flag.tga");
  LoadListImage(kListBack, "Interface\\newui_party_back.tga");
  LoadListImage(kListHpBar, "Interface\\newui_party_hpbar.jpg");
  imagesLoaded_ = true;
  // The compact look has no remove crosses, so its buttons are left unset. In the classic look row
  // 2 gets its button at y + 2 * 24 + 3, which is y + 51.
  if (!compact_) {
    for (int i = 0; i < static_cast<int>(removeButtons_.size()); ++i) {
      removeButtons_[static_cast<size_t>(i)].ChangeButtonImgState(true, kListX, false, false, false, 0, 0, 0, 0);
      removeButtons_[static_cast<size_t>(i)].SetRect(static_cast<float>(x_ + 63),
                                                     static_cast<float>(y_ + i * rowHeight_ + 3), 11, 11);
    }
  }
  Show(true);
  return true;
}

// The remove buttons hold absolute places, so every move has to come through here; changing x_ or
// y_ alone would leave their click areas behind.
void CNewUIPartyListWindow::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  if (compact_) return;
  for (int i = 0; i < static_cast<int>(removeButtons_.size()); ++i)
    removeButtons_[static_cast<size_t>(i)].SetPos(static_cast<float>(x_ + 63), static_cast<float>(y_ + i * rowHeight_ + 3));
}

// Puts the list left of the given edge and keeps its height on the screen. With an edge at 640 the
// classic list starts at 561 and the compact one at 584.
void CNewUIPartyListWindow::PlaceAtX(int right) { SetPosition(right - (compact_ ? 56 : 79), y_); }

// Keeps the distance to the right screen edge, and expects the new screen width to be in force
// already. A list at 561 on a width of 640 is 79 from the edge, so on a width of 800 it moves to
// 721.
void CNewUIPartyListWindow::Rescale(double oldWidth, double /*oldHeight*/) {
  SetPosition(static_cast<int>(client::GetScreenWidth() - (oldWidth - x_)), y_);
}

// Gives the member's viewportIndex and not the row number, so a negative marker can come back too.
// The row is checked against the roster again because members may have left since the mouse step
// recorded it.
int CNewUIPartyListWindow::GetHoveredMemberSlot() const {
  if (hoveredRow_ < 0 || hoveredRow_ >= PartyRosterCount()) return -1;
  return Member(hoveredRow_).viewportIndex;
}

// The four results are written only when it returns true.
bool CNewUIPartyListWindow::ShownArea(float& left, float& top, float& right, float& bottom) const {
  const int rows = ShownRows();
  if (!IsVisible() || !hasParty_ || rows <= 0) return false;
  left = static_cast<float>(x_);
  top = static_cast<float>(y_);
  right = left + static_cast<float>(compact_ ? 52 : kPartyListRowWidth);
  // The last row ends with its picture, the gap under it belongs to no row.
  bottom = top + static_cast<float>((rows - 1) * rowHeight_ + (compact_ ? rowHeight_ : kPartyListRowImageHeight));
  return true;
}

// A folded classic list keeps just the leader's row. The minimum with 1 makes an empty roster give
// 0 rows; the compact look cannot be folded.
int CNewUIPartyListWindow::ShownRows() const {
  const int count = PartyRosterCount();
  if (compact_) return count;
  return expanded_ ? count : std::min(count, 1);
}

// The leader may remove anyone, another member only himself, recognised by name. The row must
// exist in the roster.
bool CNewUIPartyListWindow::HeroMayRemove(int row) const {
  return IsHeroPartyLeader() || (world::Hero != nullptr && SamePartyName(Member(row).name, world::Hero->Name));
}

bool CNewUIPartyListWindow::Update() {
  hasParty_ = PartyRosterCount() > 0;
  const int count = PartyRosterCount();
  // Logged on change only, since this runs again and again while the list stands still.
  if (count != loggedCount_) {
    ClientLogWrite("[PARTY] party list shows %d members at %d,%d\r\n", count, x_, y_);
    loggedCount_ = count;
  }
  // Where the rows stand once the list docks beside the windows of the right
  // side or is dragged, so a reader of the log can tell what lies over them.
  float left = 0, top = 0, right = 0, bottom = 0;
  if (ShownArea(left, top, right, bottom)) {
    const std::array<int, 4> area{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                  static_cast<int>(bottom - top)};
    if (area != loggedArea_) {
      ClientLogWrite("[PARTY] party list rows at %d,%d size %d x %d\r\n", area[0], area[1], area[2], area[3]);
      loggedArea_ = area;
    }
  }
  // An index kept from an earlier pass could name a character that is no longer this member. Until
  // it is resolved again, MemberCharacter gives null for the row.
  for (int i = 0; i < count; ++i) Member(i).viewportIndex = kMemberUnresolved;
  return true;
}

// ---- Drawing --------------------------------------------------------------------------

bool CNewUIPartyListWindow::BuffStripCovered(int y) const {
  // Sixteen icons with one unit between them make 160 units, so the strip reaches from x - 203 to
  // x - 43.
  constexpr float kStripWidth = static_cast<float>(kBuffIconsShown * (kBuffIconSize + 1));
  return manager_ != nullptr &&
         manager_->ShownWindowOver(static_cast<float>(x_ - kBuffStripRight) - kStripWidth, static_cast<float>(y),
                                   kStripWidth, kBuffIconSize * 1.4f, {kPartyListWindowId}, true) != nullptr;
}

bool CNewUIPartyListWindow::Render() {
  // The roster is counted again because it may have emptied after Update set hasParty_.
  if (!hasParty_ || PartyRosterCount() == 0) return true;
  // A shown window over the list (the options window, the master tree, a
  // window of the second column) hides it, as it hides the quest tracker:
  // its rows would show through or lie over the window.
  if (manager_ != nullptr) {
    // The rows and the leader's flag left of them.
    INewUIBase* over = manager_->ShownWindowOver(static_cast<float>(x_ - kLeaderFlagLeft), static_cast<float>(y_),
                                                 kPartyListRowWidth + kLeaderFlagLeft,
                                                 static_cast<float>(ShownRows() * rowHeight_), {kPartyListWindowId}, true);
    if (over != nullptr) return true;
    // An open box (a window's question) over the rows hides them the same way.
    if (manager_->OpenBoxOver(static_cast<float>(x_ - kLeaderFlagLeft), static_cast<float>(y_),
                              kPartyListRowWidth + kLeaderFlagLeft, static_cast<float>(ShownRows() * rowHeight_)))
      return true;
  }
  IKitTextRenderer& text = KitText();
  // The windows drawn after the list keep the font they find: it is handed back.
  const void* found = text.GetFontHandle();
  text.SetFont(kKitFontNormal);
  text.SetTextColor(0xFFFFFFFFu);
  text.SetBgColor(0);
  KitDraw().EnableAlphaTest(true);
  if (compact_)
    RenderCompact();
  else
    RenderClassic();
  // Undoes the blending and font set above. The early returns all come before those changes, so a
  // new exit must either do the same or restore them.
  KitDraw().DisableAlphaBlend();
  text.SetFontHandle(found);
  return true;
}

// When a registered document draws the rows, it replaces the background, name, level and life bar.
// The fold arrow, buff toggle, leader's flag, buff strip and the remove and call icons are still
// drawn here.
void CNewUIPartyListWindow::RenderClassic() {
  IKitDrawLayer& draw = KitDraw();
  IKitTextRenderer& text = KitText();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const int count = PartyRosterCount();
  // With a single member folding would change nothing, so there is no arrow. The point given is
  // the middle of the 12 by 12 click area that HandleListMouse tests at x - 14, y.
  if (count >= 2)
    draw.BitmapRotate(expanded_ ? kArrowRightTexture : kArrowLeftTexture, x - 8, y + 6, 12, 12, 90.0f, 0, 0,
                      0.53125f, 0.28125f, true);
  IPartyListDocument* document = ListDocument();
  const bool htmlRows = document != nullptr && document->RenderRows(*this);
  // The document may leave other drawing state behind; the pictures that follow need texturing on.
  if (htmlRows) draw.EnableAlphaTestWhite();
  const bool hideBuffs = HideBuffs();
  // The toggle's sheet: the column lights under the pointer, the row says
  // whether the buffs are hidden. Without the sheet its click area still works.
  if (PartyIconReady(kPartyIconArrows)) {
    const bool over = CheckMouseIn(x - 40, y + 4, 10, 12);
    draw.SetColor(1, 1, 1, 1);
    RenderImageScaled(GetPartyIcon(kPartyIconArrows), x - 39, y + 5.5f, 8, 9, over ? 32.0f : 0.0f,
                      hideBuffs ? 34.0f : 0.0f, 32, 34);
  }
  const int rows = ShownRows();
  for (int i = 0; i < rows; ++i) {
    const float rowY = y + static_cast<float>(i * rowHeight_);
    const bool far = IsFar(i);
    world::CHARACTER* character = MemberCharacter(i);
    if (!htmlRows) {
      // The fills go down before the row picture, which is then drawn over them.
      FillRect(x + 2, rowY + 2, 74, 17, 0, 0, 0, 0.9f);
      if (far) {
        FillRect(x + 2, rowY + 2, 74, 17, 0.3f, 0, 0, 0.5f);
      } else if (character != nullptr && character->Object.Buffs.HasBuff(kLeaderCallBuffId)) {
        FillRect(x + 2, rowY + 2, 74, 17, 0.2f, 1, 0.2f, 0.2f);
        if (i == hoveredRow_) FillRect(x + 2, rowY + 2, 74, 17, 0.4f, 0.4f, 0.4f, 0.7f);
      }
      draw.SetColor(1, 1, 1, 1);
      RenderImage(kListBack, x, rowY, kPartyListRowWidth, kPartyListRowImageHeight);
    }
    uint32_t colour = far ? TextColor(128, 128, 128) : TextColor(255, 255, 255);
    if (i == 0) {
      RenderImage(kListFlag, x - kLeaderFlagLeft, rowY + 6, 9, 10);
      colour = far ? TextColor(128, 75, 11) : TextColor(255, 148, 22);
    }
    text.SetTextColor(colour);
    if (!htmlRows)
      text.RenderText(x_ + 4, y_ + i * rowHeight_ + 4, Member(i).name, i == 0 ? leaderNameWidth_ : memberNameWidth_, 0, 1);
    // A level of 0 prints no label.
    if (!htmlRows && Member(i).level != 0) {
      char level[24];
      std::snprintf(level, sizeof level, "Lv.%d", static_cast<int>(Member(i).level));
      text.SetTextColor(far ? TextColor(150, 150, 150) : TextColor(180, 210, 255));
      text.RenderText(x_, y_ + i * rowHeight_ + 4, level, 60, 0, 4);
    }
    // A member without a resolved character has no buffs to read. The strip hangs further left
    // than the area Render tested, so each row checks for a window over its own strip.
    if (!hideBuffs && character != nullptr && !BuffStripCovered(y_ + i * rowHeight_ + 5))
      if (character::CNewUIBuffList* bar = BuffBar())
        bar->RenderObjectBuffsRightAligned(character->Object.Buffs, character->IsLive(), x_ - kBuffStripRight,
                                           y_ + i * rowHeight_ + 5, kBuffIconSize, kBuffIconsShown);
    // Seven steps of ten give 48.3 of 69 units. The same width is taken from the picture, so the
    // bar is cut off and not squeezed.
    const float hpWidth = static_cast<float>(HpSteps(i)) / 10.0f * 69.0f;
    draw.SetColor(1, 1, 1, 1);
    if (!htmlRows && hpWidth > 0) RenderImageScaled(kListHpBar, x + 4, rowY + 16, hpWidth, 3, 0, 0, hpWidth, 3);
    if (HeroMayRemove(i)) {
      if (PartyIconReady(kPartyIconX)) {
        const float side = CheckMouseIn(x + 63, rowY + 3, 11, 11) ? 11.0f : 9.0f;
        // Keeps the icon centred in its 11 by 11 click area: 9 units wide gives an inset of 1, and
        // 11 under the pointer gives 0.
        const float inset = (11.0f - side) / 2;
        RenderImageScaled(GetPartyIcon(kPartyIconX), x + 63 + inset, rowY + 3 + inset, side, side, 0, 0, 10, 10);
      } else {
        // Only the picture differs here; clicks go through this button whether or not the icon
        // sheet is ready.
        removeButtons_[static_cast<size_t>(i)].Render();
      }
    }
    // Only the leader can call members, and row 0 is himself.
    if (i != 0 && IsHeroPartyLeader()) {
      if (PartyIconReady(kPartyIconFollow)) {
        const float side = CheckMouseIn(x - 24, rowY + 5, 11, 11) ? 15.0f : 13.0f;
        // The icon is larger than its click area, so the inset is negative: -1 at 13 units and -2
        // at 15.
        const float inset = (11.0f - side) / 2;
        RenderImageScaled(GetPartyIcon(kPartyIconFollow), x - 24 + inset, rowY + 5 + inset, side, side, 0, 0, 27, 27);
      } else {
        RenderImageScaled(kArrowRightTexture, x - 24, rowY + 5, 11, 11, 0, 0, 17, 9);
      }
    }
  }
}

// Draws every member with no fold arrow, buffs or row icons, and does not ask the document. Far
// rows are tinted red and do not light under the pointer.
void CNewUIPartyListWindow::RenderCompact() {
  IKitTextRenderer& text = KitText();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const int count = PartyRosterCount();
  for (int i = 0; i < count; ++i) {
    const float rowY = y + static_cast<float>(i * rowHeight_);
    world::CHARACTER* character = MemberCharacter(i);
    if (IsFar(i)) {
      FillRect(x, rowY, 52, 19, 0.3f, 0, 0, 0.5f);
      text.SetTextColor(TextColor(128, 128, 128));
    } else {
      if (CheckMouseIn(x, rowY, 52, 19))
        FillRect(x, rowY, 52, 19, 0.5f, 0.5f, 0.5f, 0.8f);
      else
        FillRect(x, rowY, 52, 19, 0.1f, 0.1f, 0.1f, 0.7f);
      if (character != nullptr && character->Object.Buffs.HasBuff(kLeaderCallBuffId))
        FillRect(x, rowY, 52, 19, 0.2f, 1, 0.2f, 0.2f);
      text.SetTextColor(0xFFFFFFFFu);
    }
    FillRect(x + 2, rowY + 12, 43, 4, 50 / 255.0f, 10 / 255.0f, 0, 1);
    // Ticks are 3 wide and 4 apart: the first starts at x + 4 and the tenth ends at x + 43, inside
    // the trough that runs from x + 2 to x + 45.
    for (int k = 1; k <= HpSteps(i); ++k)
      FillRect(x + static_cast<float>(4 * k), rowY + 13, 3, 2, 250 / 255.0f, 10 / 255.0f, 0, 1);
    text.RenderText(x_ + 3, y_ + i * rowHeight_ + 2, Member(i).name, 0, 0, 1);
  }
  const float bottom = y + static_cast<float>(rowHeight_ * count);
  KitDraw().SetColor(1, 1, 1, 1);
  RenderColoredBitmap(kCompactLine, x - 2, y - 2, 56, 3, 0, 0, 0.83203125f, 0.625f, 0xFFFFFFFFu);
  RenderColoredBitmap(kCompactLine, x - 2, bottom, 56, 3, 0, 0, 0.83203125f, 0.625f, 0xFFFFFFFFu);
  // The side lines span exactly the rows: three members give 57 units.
  const float height = static_cast<float>(rowHeight_ * count);
  FillRect(x - 1, y, 1, height, 184 / 255.0f, 151 / 255.0f, 97 / 255.0f, 0.5f);
  FillRect(x + 52, y, 1, height, 184 / 255.0f, 151 / 255.0f, 97 / 255.0f, 0.5f);
}

// ---- Mouse ---------------------------------------------------------------------------------

bool CNewUIPartyListWindow::UpdateMouseEvent() {
  // HandleListMouse answers true when it used the mouse, while this method answers false for that,
  // hence the negation. The compact list cannot be dragged, and a pointer merely resting on it is
  // not claimed.
  if (compact_) return !HandleListMouse();
  if (!hasParty_) return true;
  // Row controls come before dragging, because a press on the first row could otherwise start a
  // drag instead of removing or following.
  if (HandleListMouse()) return false;
  if (PartyRosterCount() == 0) return true;
  if (HandleDrag()) return false;
  // A pointer resting on the rows is claimed even without a click.
  const int shown = expanded_ ? PartyRosterCount() : 1;
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kPartyListRowWidth,
                       static_cast<float>(27 * shown - 4));
}

bool CNewUIPartyListWindow::HandleListMouse() {
  // Cleared on each pass, so the early returns for the arrow and the buff toggle leave no row
  // marked as hovered.
  hoveredRow_ = -1;
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const int count = PartyRosterCount();
  if (!compact_) {
    // The pointer is claimed while it is over the arrow, and the list folds or unfolds only on a
    // press.
    if (count >= 2 && CheckMouseIn(x - 14, y, 12, 12)) {
      if (IsKeyPress(kKeyLeftButton)) {
        expanded_ = !expanded_;
        ClearLeftButton();
      }
      return true;
    }
    if (count >= 1 && CheckMouseIn(x - 40, y + 4, 10, 12)) {
      if (IsKeyPress(kKeyLeftButton)) {
        clientconfig::SetCustomConfigInt("PARTY", "HideBuffs", HideBuffs() ? 0 : 1);
        audio::PlaySoundEffect(25);
        ClearLeftButton();
      }
      return true;
    }
  }
  PartyNeighbourHooks& hooks = GetPartyNeighbourHooks();
  const int rows = ShownRows();
  for (int i = 0; i < rows; ++i) {
    const float rowY = y + static_cast<float>(i * rowHeight_);
    // The button is not even updated for a row the hero may not remove. After a request the loop
    // ends at once, since the roster may have changed under the row count taken before it.
    if (HeroMayRemove(i) && !compact_ && removeButtons_[static_cast<size_t>(i)].UpdateMouseEvent()) {
      RequestRemovePartyMember(i);
      return true;
    }
    // Tested before the row area below, because this icon stands left of the row and would
    // otherwise be skipped.
    if (!compact_ && i != 0 && IsHeroPartyLeader() && CheckMouseIn(x - 24, rowY + 5, 11, 11) &&
        IsKeyPress(kKeyLeftButton)) {
      hooks.sendCallMember(Member(i).name);
      audio::PlaySoundEffect(25);
      ClearLeftButton();
      return true;
    }
    const bool over = compact_ ? CheckMouseIn(x, rowY, 52, 19)
                               : CheckMouseIn(x, rowY, kPartyListRowWidth, kPartyListRowImageHeight);
    if (!over) continue;
    hoveredRow_ = i;
    const int index = Member(i).viewportIndex;
    world::CHARACTER* character = MemberCharacter(i);
    // The name is shown only while no other character is selected, and not for the hero himself.
    if (hooks.selectedCharacter() == -1 && character != nullptr && character != world::Hero) hooks.showMemberName(index);
    // Aiming a skill comes before following, so with a party skill chosen a click on the leader's
    // row does not make the hero walk.
    if (SelectMemberAsSkillTarget(i)) return true;
    if (i == 0 && IsKeyPress(kKeyLeftButton) && FollowLeader()) {
      ClearLeftButton();
      return true;
    }
  }
  return false;
}

// Works on hovering alone, with no click. It needs a hero of base class 0, 2 or 5 whose current
// skill is in the party list. An unresolved member is passed as -1, while a far member's marker is
// handed on unchanged.
bool CNewUIPartyListWindow::SelectMemberAsSkillTarget(int row) {
  if (world::Hero == nullptr) return false;
  const int base = world::Hero->GetBaseClass();
  if (base != 0 && base != 2 && base != 5) return false;
  PartyNeighbourHooks& hooks = GetPartyNeighbourHooks();
  if (!IsPartyTargetSkill(hooks.heroCurrentSkill())) return false;
  const int index = Member(row).viewportIndex;
  hooks.selectSkillTarget(index == kMemberUnresolved ? -1 : index);
  return true;
}

// False means following does not apply, so the press stays free for dragging. True means the click
// is used up, also when the leader is on another map and the hero gets just a message.
bool CNewUIPartyListWindow::FollowLeader() {
  if (!PartyHelperOn() || PartyRosterCount() < 2 || world::Hero == nullptr || IsHeroPartyLeader()) return false;
  PartyNeighbourHooks& hooks = GetPartyNeighbourHooks();
  const network::PartyMemberEntry& leader = Member(0);
  if (static_cast<int>(leader.map) != hooks.currentWorld()) {
    GetChatLogWindow()->AddText("", "O líder da PT está em outro mapa.", TYPE_ERROR_MESSAGE, 0, nullptr);
    return true;
  }
  // The roster's cell serves when the leader has no resolved character; otherwise his current
  // position is used. A cell is 100 position units, so 12350 becomes cell 123.
  int cellX = leader.x, cellY = leader.y;
  world::CHARACTER* character = MemberCharacter(0);
  if (character != nullptr && character != world::Hero) {
    cellX = static_cast<int>(character->GetPositionX() / 100.0f);
    cellY = static_cast<int>(character->GetPositionY() / 100.0f);
  }
  hooks.walkToCell(cellX, cellY);
  return true;
}

// Only the first row is a handle to start with, but once begun the drag goes on wherever the
// pointer moves until the button is released.
bool CNewUIPartyListWindow::HandleDrag() {
  const float mx = client::PointerX, my = client::PointerY;
  const bool held = client::LeftButtonDown != 0;
  if (!dragging_) {
    if (!held || !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kPartyListRowWidth,
                               kPartyListRowImageHeight))
      return false;
    dragging_ = true;
    anchorX_ = static_cast<int>(mx);
    anchorY_ = static_cast<int>(my);
  }
  if (!held) {
    dragging_ = false;
    return false;
  }
  // These limits keep the first row on the screen; rows below it may pass the lower edge. The
  // maximum with 0 matters on a small screen, because std::clamp needs its upper bound not to be
  // below the lower one.
  const int maxX = static_cast<int>(client::GetScreenWidth()) - kPartyListRowWidth;
  const int maxY = static_cast<int>(client::GetScreenHeight()) - kPartyListRowImageHeight;
  const int newX = std::clamp(x_ + static_cast<int>(mx) - anchorX_, 0, std::max(0, maxX));
  const int newY = std::clamp(y_ + static_cast<int>(my) - anchorY_, 0, std::max(0, maxY));
  // A press without movement leaves the list docked; the first real move ends docking.
  if (newX != x_ || newY != y_) {
    docked_ = false;
    SetPosition(newX, newY);
  }
  // The anchor follows the pointer on every pass, so each move adds just the latest step: from x
  // 561, a pointer going from 600 to 590 gives 551. Movement beyond the screen edge is dropped,
  // and the list moves back as soon as the pointer turns round.
  anchorX_ = static_cast<int>(mx);
  anchorY_ = static_cast<int>(my);
  return true;
}

}  // namespace qx::ui::social
