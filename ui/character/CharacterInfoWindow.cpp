/*
 * Draws the character sheet, handles its clicks and the escape key, and counts down the hero's PK
 * penalty time. Create loads the textures, sets up the buttons, places them and leaves the window
 * hidden; PrepareOpen refreshes part levels and the master button at opening. Each Render first
 * tries the HTML sheet, which captures the stat texts and hands them to a document, and falls back
 * to the classic drawing when that returns false. Both ways run the same RenderStatTexts pass,
 * whose output DrawStatText captures, collects or draws depending on g_pStatTextCapture and
 * relayout_. Hit tests and drawing share the button rectangles that SetPos computes, so a move has
 * to go through it.
 */
#include "assets/BitmapIdsFeatureWindows.h"
#include "ui/character/CharInfoDocument.h"
#include "ui/character/CharacterInfoWindow.h"

#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/character/SheetDrawing.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/overhead/HeadChat.h"
#include "ui/seasonpass/SeasonPassText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/ItemAttributes.h"
#include "world/items/HeroItemOptions.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildCache.h"

namespace qx::ui::character {

// RenderHtmlSheet points this at a vector on its own stack for the length of one RenderStatTexts
// call, so it must be null again before that function goes on or returns.
std::vector<CapturedStatText>* g_pStatTextCapture = nullptr;
bool g_bAdvancedOpen = false;

namespace {

constexpr int kClickSound = 25;
constexpr int kEscapeVirtualKey = 27;
constexpr int kStatBoxTexture = 31413;
constexpr int kStatButtonTexture = 31414;
constexpr int kExitTexture = 31378;
constexpr int kQuestTexture = 31415;
constexpr int kPetTexture = 31416;
constexpr int kMasterTexture = 31417;
// Neither kTextures nor kReleased lists this index, so the window uses the image without loading
// or unloading it.
constexpr int kHudStatButtonTexture = 31025;
constexpr int kQuestWindowId = 4;
constexpr int kPetWindowId = 11;
constexpr int kMasterWindowId = 57;
// Tops of the stat boxes, measured from the window's top. RelayoutLineOffsets repeats the same
// five numbers as its box bounds, so a box moved here must be moved there too. The fifth is used
// for base class 4.
constexpr int kStatBoxTop[5] = {120, 175, 240, 295, 350};

struct TextureFile {
  int32_t index;
  const char* file;
};
// Loaded on creation whatever the features. An index added here also belongs in kReleased, or the
// destructor leaves it loaded. The master button's image is kept apart because it depends on
// MasterFeatures.
constexpr TextureFile kTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},
    {31362, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"},
    {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},
    {31348, "Interface\\newui_item_table01(L).tga"},
    {31349, "Interface\\newui_item_table01(R).tga"},
    {31350, "Interface\\newui_item_table02(L).tga"},
    {31351, "Interface\\newui_item_table02(R).tga"},
    {31352, "Interface\\newui_item_table03(Up).tga"},
    {31353, "Interface\\newui_item_table03(Dw).tga"},
    {31354, "Interface\\newui_item_table03(L).tga"},
    {31355, "Interface\\newui_item_table03(R).tga"},
    {kExitTexture, "Interface\\newui_exit_00.tga"},
    {kStatBoxTexture, "Interface\\newui_cha_textbox02.tga"},
    {assets::BITMAP_CVCHAR_UI, "Interface\\cvchar_ui.tga"},
    {kStatButtonTexture, "Interface\\newui_chainfo_btn_level.tga"},
    {kQuestTexture, "Interface\\newui_chainfo_btn_quest.tga"},
    {kPetTexture, "Interface\\newui_chainfo_btn_pet.tga"},
};
// Released by the destructor (the portrait sheet stays).
constexpr int32_t kReleased[] = {31417, 31416, 31415, 31414, 31413, 31378, 31365, 31364, 31363, 31362,
                                 31330, 31355, 31354, 31353, 31352, 31351, 31350, 31349, 31348};

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kBuffColor = Rgb(255, 120, 0);
constexpr uint32_t kBonusColor = Rgb(100, 150, 255);
// Doubles as a marker: DrawStatText compares against this exact value while capturing to find
// headers without a buff or bonus colour. A header drawn in another yellow would miss that
// replacement.
constexpr uint32_t kPlainHeaderColor = Rgb(230, 230, 0);
constexpr uint32_t kMagenta = Rgb(255, 0, 240);

// Values 1 and 2 both select the HUD look. It changes the button rectangles and stat button image,
// joins a header's name and value into one text, leaves out the tooltips set here and keeps the
// HTML sheet from being used.
bool HudLook() {
  const int look = client::GetClientCustomData().FeatureByte(16);
  return look == 1 || look == 2;
}

// Gates the master button throughout: its image, tooltip, rectangle, lock state, clicks and
// drawing.
bool MasterFeatures() { return client::GetClientCustomData().Flag26(); }

CNewUICharacterInfoWindow* g_window = nullptr;

const world::CHARACTER* HeroCharacter() { return world::Hero; }

// Without a hero no buff counts as active, so callers may ask before a character is loaded.
bool HeroBuff(int id) {
  const world::CHARACTER* hero = HeroCharacter();
  return hero != nullptr && hero->Object.Buffs.HasBuff(id);
}
bool HeroBuffAny(std::initializer_list<int> ids) {
  for (int id : ids)
    if (HeroBuff(id)) return true;
  return false;
}

// The low four bits of the class code are the base class, so codes 0x04 and 0x14 both give 4. The
// comparisons with 0 to 6 in this window rely on the higher bits being gone.
int HeroBaseClass(const assets::CharacterAttribute& a) { return world::HeroClassCode(a) & 0x0F; }

// The pet slot holds one of the items, usable, with durability and not expired.
bool PetSlotHolds(const assets::CharacterAttribute& a, std::initializer_list<int> types) {
  const assets::ITEM& pet = a.equipment[8];
  bool listed = false;
  for (int t : types) listed = listed || pet.Type == t;
  // The requirement check comes last, so it runs just for a listed item that has durability and
  // has not expired.
  return listed && pet.Durability > 0 && pet.PeriodExpired == 0 && world::CheckItemRequirements(a, &pet);
}

std::string Text(int number) { return text::GetGlobalText(number); }
std::string Fill(int number, std::initializer_list<text::TextArg> args) {
  return text::FormatTextArgs(text::GetGlobalText(number), args);
}

std::string Grouped(long long value) { return CommifyDigitsInText(std::to_string(value)); }

// Label in grey and value in gold 3 units after the label's measured width.
void RenderLabelValue(int x, int y, const std::string& label, const std::string& value, uint32_t valueColor) {
  IKitTextRenderer& t = KitText();
  t.SetTextColor(Rgb(205, 205, 205));
  t.RenderText(x, y, label.c_str(), 0, 0, 1);
  // The measured width is in screen pixels while x is in window units, hence the division. A label
  // 90 pixels wide at scale 1.5 takes 60 units, and the value starts at x + 63. A scale of zero or
  // less counts as 1, which avoids dividing by zero.
  const float scale = client::UiScaleX > 0 ? client::UiScaleX : 1.0f;
  const int width = static_cast<int>(static_cast<float>(t.GetTextExtentPoint(label.c_str()).cx) / scale);
  t.SetTextColor(valueColor);
  t.RenderText(x + width + 3, y, value.c_str(), 0, 0, 1);
}

}  // namespace

CNewUICharacterInfoWindow* GetCharacterInfoWindow() { return g_window; }

// Starting from the current tick makes Update wait a full second before its first countdown step.
CNewUICharacterInfoWindow::CNewUICharacterInfoWindow() { lastSecond_ = GetCharacterSheetHooks().nowTick(); }

// manager_ is null when Create was not called or was given no manager; there is then no
// registration to undo. The global pointer is cleared just when it still names this window, so
// destroying an older sheet does not drop a newer one.
CNewUICharacterInfoWindow::~CNewUICharacterInfoWindow() {
  for (int32_t index : kReleased) assets::CGlobalBitmap::GetInstance().UnloadImage(index, true);
  advRows_.clear();
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  if (g_window == this) g_window = nullptr;
}

// A null manager is refused before anything is registered or loaded. SetPos follows InitButtons
// and gives the buttons their rectangles, and g_window is set once the window is complete.
bool CNewUICharacterInfoWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kCharacterInfoWindowId, this);
  LoadImages();
  InitButtons();
  SetPos(x, y);
  g_window = this;
  Show(false);
  return true;
}

void CNewUICharacterInfoWindow::LoadImages() {
  for (const TextureFile& t : kTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  if (MasterFeatures())
    assets::LoadBitmap("Interface\\newui_chainfo_btn_master.tga", kMasterTexture, kKitFilterLinear,
                       kKitWrapClampToEdge, true, false);
}

// Clears each button's image states before adding its single image, so running it again does not
// pile up states.
void CNewUICharacterInfoWindow::InitButtons() {
  scrollBar_.Create(x_ + 352, y_ + 70, 308);
  scrollBar_.SetPercent(0);
  const bool hud = HudLook();
  for (CNewUIButton& b : btnStat_) {
    b.ClearImgStates();
    if (hud)
      b.ChangeButtonImgState(true, kHudStatButtonTexture, false, false, false, 0, 0, 0, 0);
    else
      b.ChangeButtonImgState(true, kStatButtonTexture, false, false, false, 0, 0, 0, 0);
  }
  auto image = [](CNewUIButton& b, int texture) {
    b.ClearImgStates();
    b.ChangeButtonImgState(true, texture, false, false, false, 0, 0, 0, 0);
  };
  image(btnExit_, kExitTexture);
  image(btnQuest_, kQuestTexture);
  image(btnPet_, kPetTexture);
  if (MasterFeatures()) image(btnMaster_, kMasterTexture);
  // Past this point come the tooltips, which the HUD look does without.
  if (hud) return;
  btnExit_.SetToolTipText(Fill(927, {"C"}), true);
  btnQuest_.SetToolTipText(text::FormatTextArgs("%s(%s)", {Text(1140), "T"}), true);
  btnPet_.SetToolTipText(Text(1217), true);
  if (MasterFeatures()) btnMaster_.SetToolTipText(Text(1749), true);
}

// Stores the position and recomputes the button rectangles from it, since these hold absolute
// coordinates. Writing x_ or y_ directly would leave the buttons drawn and clickable at the old
// place.
void CNewUICharacterInfoWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (HudLook()) {
    // HUD stat buttons are 24 units square and start 2 above the box top, so the first sits at y +
    // 118. The bottom buttons follow each other 28 units apart.
    for (int i = 0; i < 5; ++i)
      btnStat_[static_cast<size_t>(i)].SetRect(fx + 125, fy + static_cast<float>(kStatBoxTop[i] - 2), 24, 24);
    btnExit_.SetRect(fx + 20, fy + 395, 24, 24);
    btnQuest_.SetRect(fx + 48, fy + 395, 24, 24);
    btnPet_.SetRect(fx + 76, fy + 395, 24, 24);
    return;
  }
  // The classic button sits inside the right end of its box: the box spans 11 to 181 and the
  // button 160 to 176. For the first box it starts at 120 + 2 = 122 and ends at 137, within the
  // box's 21 units. All five are placed; StatButtonCount decides how many are used.
  for (int i = 0; i < 5; ++i)
    btnStat_[static_cast<size_t>(i)].SetRect(fx + 160, fy + static_cast<float>(kStatBoxTop[i] + 2), 16, 15);
  btnExit_.SetRect(fx + 13, fy + 392, 36, 29);
  btnQuest_.SetRect(fx + 50, fy + 392, 36, 29);
  btnPet_.SetRect(fx + 87, fy + 392, 36, 29);
  if (MasterFeatures()) btnMaster_.SetRect(fx + 124, fy + 392, 36, 29);
}

// Goes through SetPos so that the button rectangles move together with the window.
void CNewUICharacterInfoWindow::Rescale(int oldWidth, int oldHeight) {
  SetPos(text::AnchorToScreen(oldWidth, x_, 1), text::AnchorToScreen(oldHeight, y_, 4));
}

// Base class 4 has a fifth stat. Other classes, and a missing attribute record, give 4, which
// keeps the fifth button from being drawn or clicked although it has a rectangle.
int CNewUICharacterInfoWindow::StatButtonCount() const {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  return a != nullptr && HeroBaseClass(*a) == 4 ? 5 : 4;
}

// Closing goes through the window system when there is one; the window's own flag is changed
// directly just as a fallback.
void CNewUICharacterInfoWindow::HideSelf() {
  if (CNewUISystem* system = CNewUISystem::GetInstance())
    system->Hide(kCharacterInfoWindowId);
  else
    Show(false);
}

// ---- Opening ------------------------------------------------------------------------------

void CNewUICharacterInfoWindow::PrepareOpen() {
  assets::CharacterAttribute* a = assets::CharacterAttr;
  world::CHARACTER* hero = world::Hero;
  if (a != nullptr && hero != nullptr) {
    // Right hand, left hand, helm, armour, pants, gloves and boots.
    for (int slot = 0; slot < 7; ++slot) {
      const assets::ITEM& fake = a->equipment[slot + assets::kAppearanceOverrideOffset];
      const assets::ITEM& real = a->equipment[slot];
      // The override item's level wins when that slot is filled (Type >= 0), then the real item's,
      // and two empty slots give 0. The level is held in four bits from bit 3 up: a Level of 104
      // is 104 >> 3 = 13, and the mask drops the bits above.
      const int level = fake.Type >= 0 ? (fake.Level >> 3) & 15 : real.Type >= 0 ? (real.Level >> 3) & 15 : 0;
      // Slots 0 and 1 are the two weapons; slots 2 to 6 map to BodyPart 1 to 5, one lower than the
      // slot number.
      world::_PART_t& part = slot == 0 ? hero->Weapon[0] : slot == 1 ? hero->Weapon[1] : hero->BodyPart[slot - 1];
      part.Level = static_cast<uint8_t>(level);
    }
    // Called after the loop so that it sees the part levels just written.
    world::CheckFullSet(*hero);
  }
  if (MasterFeatures()) {
    // With no hero the button is locked and grey, the same as for a hero without the second
    // evolution.
    const bool second = hero != nullptr && world::CCharacterManager::HasSecondEvolution(hero->Class);
    btnMaster_.Lock(!second);
    btnMaster_.SetStateColor(0, second ? 0xFFFFFFFFu : 0xFF646464u);
    btnMaster_.SetNameColor(second ? 0xFFFFFFFFu : 0xFF646464u);
  }
  GetCharacterSheetHooks().clearSetOptionCache();
  // The recalculation is limited to sheets with a slot at zero durability; other openings keep the
  // derived values as they are.
  if (a != nullptr && a->HasZeroDurabilitySlot()) a->Recalculate();
  GetCharacterSheetHooks().tutorialStep();
}

// PrepareOpen stands apart from this step, so it can be run on its own without recording that the
// window opened.
void CNewUICharacterInfoWindow::OpeningProcess() {
  PrepareOpen();
  RecordWindowStep(kCharacterInfoWindowId, true);
}

bool CNewUICharacterInfoWindow::ClosingProcess() {
  RecordWindowStep(kCharacterInfoWindowId, false);
  return true;
}

void CNewUICharacterInfoWindow::SetAdvancedStats(const uint8_t* packet, size_t size) {
  BuildAdvancedStatRows(packet, size, advRows_);
}

// ---- Frame --------------------------------------------------------------------------------

bool CNewUICharacterInfoWindow::Update() {
  const uint32_t now = GetCharacterSheetHooks().nowTick();
  // Unsigned subtraction keeps this right when the tick counter wraps: from 0xFFFFFF00 to
  // 0x00000300 the difference is 1024, so a second has passed.
  if (now - lastSecond_ >= 1000) {
    // The next second counts from this frame. One call takes off at most one second, so a gap of
    // 3500 ms lowers the penalty by 1.
    lastSecond_ = now;
    // The test for zero stops the countdown there instead of letting it run below. It does not
    // depend on the window being visible.
    if (assets::CharacterAttr != nullptr && assets::CharacterAttr->penalty_time_pk != 0)
      --assets::CharacterAttr->penalty_time_pk;
  }
  if (IsVisible() && g_bAdvancedOpen) scrollBar_.Update();
  return true;
}

bool CNewUICharacterInfoWindow::UpdateKeyEvent() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // The window system's answer takes precedence over the window's own flag, matching HideSelf,
  // which also prefers the system.
  const bool visible = system != nullptr ? system->IsVisible(kCharacterInfoWindowId) : IsVisible();
  if (visible && IsKeyPress(kEscapeVirtualKey)) {
    HideSelf();
    audio::PlaySoundEffect(kClickSound);
    return false;
  }
  return true;
}

// Returns false once the sheet has used the event or the cursor is over it, and true to let it
// pass on. The first match wins: close corner, advanced toggle, stat buttons, bottom buttons, then
// the plain window area.
bool CNewUICharacterInfoWindow::UpdateMouseEvent() {
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  // The close corner is a bare 13 by 12 area with no button object behind it, so the mouse state
  // and position are tested directly.
  if (client::LeftButtonPressed != 0 && CheckMouseIn(fx + 169, fy + 7, 13, 12)) {
    HideSelf();
    return false;
  }
  if (HandleAdvancedToggle()) return false;
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // Stat buttons react just while there are free points to spend; without points a click there
  // falls through to the window area below.
  if (a != nullptr && a->level_up_point > 0) {
    for (int i = 0; i < StatButtonCount(); ++i) {
      if (btnStat_[static_cast<size_t>(i)].UpdateMouseEvent()) {
        // Stored before the box is raised, because GetSelectedStat is how the box learns which
        // stat it is for.
        selectedStat_ = static_cast<uint32_t>(i);
        GetCharacterSheetHooks().raiseAddPointsBox();
        return false;
      }
    }
  }
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (btnExit_.UpdateMouseEvent()) {
    HideSelf();
    return false;
  }
  if (btnQuest_.UpdateMouseEvent()) {
    if (system != nullptr) system->Toggle(kQuestWindowId);
    return false;
  }
  if (btnPet_.UpdateMouseEvent()) {
    if (system != nullptr) system->Toggle(kPetWindowId);
    return false;
  }
  if (MasterFeatures() && btnMaster_.UpdateMouseEvent()) {
    const world::CHARACTER* hero = HeroCharacter();
    // The scripted window is tried first on each click. When it does not open, the built-in master
    // window is toggled, and that needs a hero of high evolution.
    if (!GetCharacterSheetHooks().openScriptHtmlWindow("master_panel", kMasterWindowId) && hero != nullptr &&
        hero->IsHighEvolution() && system != nullptr)
      system->Toggle(kMasterWindowId);
    return false;
  }
  // Holds back the mouse anywhere over the sheet, even between buttons, so that a click does not
  // reach what lies beneath it.
  if (CheckMouseIn(fx, fy, kCharacterInfoWidth, kCharacterInfoHeight)) return false;
  // The open advanced panel lies outside the sheet's own rectangle, so it needs its own test, with
  // the same size.
  if (g_bAdvancedOpen &&
      CheckMouseIn(static_cast<float>(AdvancedPanelX()), fy, kCharacterInfoWidth, kCharacterInfoHeight))
    return false;
  return true;
}

bool CNewUICharacterInfoWindow::Render() {
  KitDraw().EnableAlphaTest(true);
  KitDraw().SetColor(1, 1, 1, 1);
  RenderWindow();
  return true;
}

// Reads the attribute record without a null check; RenderWindow returns before this call when
// there is none.
void CNewUICharacterInfoWindow::RenderHeader() {
  const assets::CharacterAttribute& a = *assets::CharacterAttr;
  const world::CHARACTER* hero = HeroCharacter();
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  IKitTextRenderer& t = KitText();
  t.SetFont(kKitFontBold);
  t.SetBgColor(0);
  // Leaves the colour for the PK level set in the text renderer, so the name must be drawn before
  // the next SetTextColor. RenderHtmlSheet reads the same colour back with GetTextColor.
  overhead::CGMHeadChat::SetNameColor(hero != nullptr ? hero->PKLevel : 0);
  // The length is bounded by the array, as a name that fills the field may have no terminator.
  const std::string name(a.name, strnlen(a.name, sizeof a.name));
  t.RenderText(x_, y_ + GetPanelContentOffsetX(), name.c_str(), kCharacterInfoWidth, 21, 3);
  const std::string second =
      GetCharacterSheetHooks().serverName() + " | " + world::CCharacterManager::GetClassName(world::HeroClassCode(a));
  t.SetTextColor(kWhite);
  t.RenderText(x_, y_ + GetPanelContentOffsetY(), second.c_str(), kCharacterInfoWidth, 21, 3);

  // A dark backing, then the lighter strip for score, PK state and guild. The one-unit lines at 68
  // and 124 split the strip into the three cells that RenderHoverLabels tests.
  FillRect(0, 0, 0, 175, fx + 11, fy + 42, 168, 77);
  FillRect(52, 52, 56, 215, fx + 11, fy + 76, 168, 27);
  FillRect(70, 70, 74, 230, fx + 107, fy + 46, 1, 26);
  FillRect(18, 18, 20, 255, fx + 68, fy + 76, 1, 27);
  FillRect(18, 18, 20, 255, fx + 124, fy + 76, 1, 27);
  KitDraw().SetColor(1, 1, 1, 1);
  const int baseClass = HeroBaseClass(a);
  // The sheet has portraits for classes 0 to 6; a higher class shows portrait 0. Portraits stand
  // four to a row in cells of 184 by 136, so class 6 is column 2, row 1, and its source starts at
  // (368, 136).
  const int c = baseClass <= 6 ? baseClass : 0;
  RenderImageScaled(assets::BITMAP_CVCHAR_UI, fx + 15, fy + 45, 38, 29, static_cast<float>((c % 4) * 184),
                    static_cast<float>((c / 4) * 136), 180, 132);

  const uint32_t gold = Rgb(230, 210, 60);
  RenderLabelValue(x_ + 56, y_ + 48, "Nível:", std::to_string(a.level), gold);
  RenderLabelValue(x_ + 56, y_ + 62, "M. Nível:", std::to_string(GetCharacterSheetHooks().masterLevel()), gold);
  RenderLabelValue(x_ + 113, y_ + 48, "Reset:", Grouped(a.reset), gold);
  RenderLabelValue(x_ + 113, y_ + 62, "Grand Reset:", std::to_string(GetCharacterSheetHooks().masterResetCount()),
                   gold);

  const float iconSource[3] = {0, 80, 160};
  const int iconX[3] = {15, 72, 128};
  // The three icons come from the same image as the portrait, in a row at y 280 and 80 apart, each
  // 64 units square and shrunk to 20.
  for (int i = 0; i < 3; ++i)
    RenderImageScaled(assets::BITMAP_CVCHAR_UI, fx + static_cast<float>(iconX[i]), fy + 79, 20, 20, iconSource[i], 280, 64,
                      64);
  std::string pk = "-";
  // Levels from 4 up are shown less 3, so 4 reads "PK 1" and 6 reads "PK 3". A lower level or a
  // missing hero leaves the dash.
  if (hero != nullptr && hero->PKLevel >= 4) pk = "PK " + std::to_string(hero->PKLevel - 3);
  std::string guild = "-";
  // An index outside 0 to 1999 is not looked up. The dash also stays when the cache has no name or
  // an empty one.
  if (hero != nullptr && hero->GuildMarkIndex >= 0 && hero->GuildMarkIndex <= 1999) {
    const char* g = world::CGuildCache::Instance().GuildName(hero->GuildMarkIndex);
    if (g != nullptr && g[0] != '\0') guild = g;
  }
  t.SetTextColor(kWhite);
  const std::string score = Grouped(GetCharacterSheetHooks().gearScore());
  t.RenderText(x_ + 40, y_ + 84, score.c_str(), 28, 0, 1);
  t.RenderText(x_ + 97, y_ + 84, pk.c_str(), 28, 0, 1);
  // The guild cell ends at the strip's edge: a name wider than its box takes
  // the normal face, and is cut with "..." when even that is too wide.
  constexpr int kCellWidth = 28;
  if (seasonpass::MeasureTextWidth(guild, kKitFontBold) > kCellWidth)
    guild = seasonpass::FitTextWithEllipsis(guild, kCellWidth, kKitFontNormal);
  else
    t.SetFont(kKitFontBold);
  t.RenderText(x_ + 153, y_ + 84, guild.c_str(), kCellWidth, 0, 1);
  // The guild name may have been drawn in the normal face, so bold is set again for the points
  // line.
  t.SetFont(kKitFontBold);

  t.RenderText(x_ + 18, y_ + 107, "Pontos livres:", 0, 0, 1);
  const float scale = client::UiScaleX > 0 ? client::UiScaleX : 1.0f;
  const int labelWidth = static_cast<int>(static_cast<float>(t.GetTextExtentPoint("Pontos livres:").cx) / scale);
  t.SetTextColor(Rgb(240, 215, 60));
  const std::string points = Grouped(a.level_up_point);
  t.RenderText(x_ + 18 + labelWidth + 3, y_ + 107, points.c_str(), 0, 0, 1);
  // When the document shows the advanced statistics, this classic toggle is not drawn.
  if (!CharInfoDocument().AdvancedStatsEnabled()) RenderAdvancedToggle();
}

// Shared by the HTML and classic sheets. The three areas follow the cells of the header strip, and
// the else-if chain shows one label at most.
void CNewUICharacterInfoWindow::RenderHoverLabels() {
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  if (CheckMouseIn(fx + 12, fy + 77, 56, 26))
    RenderBoxedText(x_ + 15, y_ + 106, "Gear Score");
  else if (CheckMouseIn(fx + 69, fy + 77, 55, 26))
    RenderBoxedText(x_ + 72, y_ + 106, "Status de PK");
  else if (CheckMouseIn(fx + 125, fy + 77, 54, 26))
    RenderBoxedText(x_ + 128, y_ + 106, "Guild");
}

bool CNewUICharacterInfoWindow::RenderHtmlSheet() {
  // The HUD looks write the stat headers as one text: no boxes to capture there.
  if (assets::CharacterAttr == nullptr || HudLook() || !CharInfoDocument().Enabled()) return false;
  const assets::CharacterAttribute& a = *assets::CharacterAttr;
  const world::CHARACTER* hero = HeroCharacter();
  CharInfoHeader header;
  overhead::CGMHeadChat::SetNameColor(hero != nullptr ? hero->PKLevel : 0);
  header.nameColor = KitText().GetTextColor();
  header.name.assign(a.name, strnlen(a.name, sizeof a.name));
  header.className = world::CCharacterManager::GetClassName(world::HeroClassCode(a));
  header.baseClass = HeroBaseClass(a);
  header.level = a.level;
  header.masterLevel = GetCharacterSheetHooks().masterLevel();
  header.reset = a.reset;
  header.masterReset = GetCharacterSheetHooks().masterResetCount();
  header.gearScore = GetCharacterSheetHooks().gearScore();
  header.pkLevel = hero != nullptr ? hero->PKLevel : 0;
  if (hero != nullptr && hero->GuildMarkIndex >= 0 && hero->GuildMarkIndex <= 1999) {
    const char* g = world::CGuildCache::Instance().GuildName(hero->GuildMarkIndex);
    if (g != nullptr) header.guild = g;
  }
  header.points = a.level_up_point;
  header.master = MasterFeatures();
  std::vector<CapturedStatText> captured;
  // From here to the reset to null, DrawStatText appends to the vector and draws nothing. Offsets
  // are stored relative to the window, so the document can place them itself.
  g_pStatTextCapture = &captured;
  RenderStatTexts();
  g_pStatTextCapture = nullptr;
  // Has to run before the document update below, which receives the captured texts.
  ReplaceCharInfoDetailTexts(captured, a, header.baseClass);
  // A document that does not take the update sends RenderWindow to the classic sheet, so nothing
  // of the sheet should be drawn before this line.
  if (!CharInfoDocument().UpdateCharInfoDocument(x_, y_, header, captured)) return false;
  // The buttons keep their rectangles and mouse handling; the hover labels stay drawn here.
  RenderHoverLabels();
  // The sheet context is drawn here just when the advanced document is disabled or reports that it
  // did not draw. The classic panel is added only in the disabled case, so an enabled document
  // that fails does not bring it up.
  if (!CharInfoDocument().AdvancedStatsEnabled() || !UpdateAdvancedDocument()) {
    CharInfoDocument().DrawSheetContext();
    if (g_bAdvancedOpen && !CharInfoDocument().AdvancedStatsEnabled()) RenderAdvancedPanel();
  }
  return true;
}

// The view points at advRows_ instead of copying it, so it must not outlive this call or a rebuild
// of the rows. Without an attribute record the account fields keep their defaults.
bool CNewUICharacterInfoWindow::UpdateAdvancedDocument() {
  AdvancedStatsView view;
  view.windowX = x_;
  view.windowY = y_;
  view.panelX = AdvancedPanelX();
  view.open = g_bAdvancedOpen;
  view.rows = &advRows_;
  if (const assets::CharacterAttribute* a = assets::CharacterAttr) {
    view.locked = a->account_lock != 0;
    view.accountLevel = a->account_level;
    view.expiry.assign(a->account_expire_date, strnlen(a->account_expire_date, sizeof a->account_expire_date));
  }
  return CharInfoDocument().UpdateAdvancedStatsDocument(view);
}

// The drawing order is the stacking order: background, header, boxes, stat texts, buttons, then
// the hover labels, which have to lie on top.
void CNewUICharacterInfoWindow::RenderWindow() {
  if (RenderHtmlSheet()) return;
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  RenderWindowBackground(fx, fy, 3, 0.0f);
  // With no attribute record the classic sheet is just its empty frame. The functions called below
  // count on the record being there.
  if (assets::CharacterAttr == nullptr) return;
  RenderHeader();
  const assets::CharacterAttribute& a = *assets::CharacterAttr;
  const bool command = HeroBaseClass(a) == 4;
  KitDraw().SetColor(1, 1, 1, 1);
  for (int i = 0; i < (command ? 5 : 4); ++i)
    RenderImage(kStatBoxTexture, fx + 11, fy + static_cast<float>(kStatBoxTop[i]), 170, 21);
  RenderRelayout();
  if (a.level_up_point != 0)
    for (int i = 0; i < StatButtonCount(); ++i) btnStat_[static_cast<size_t>(i)].Render();
  btnExit_.Render();
  btnQuest_.Render();
  btnPet_.Render();
  if (MasterFeatures()) btnMaster_.Render();
  RenderHoverLabels();
  if (CharInfoDocument().AdvancedStatsEnabled()) {
    UpdateAdvancedDocument();
  } else if (g_bAdvancedOpen) {
    RenderAdvancedPanel();
  }
}

// ---- Stat texts ---------------------------------------------------------------------------

// One line whenever the strength or the free points the sheet shows change,
// so a person (or a test) can set them beside the server's.
void CNewUICharacterInfoWindow::LogShownPoints(uint32_t strength, int32_t points) {
  // Called on each stat pass, so unchanged values return at once and the log does not grow with
  // every frame.
  if (shownStrength_ == strength && shownPoints_ == points) return;
  shownStrength_ = strength;
  shownPoints_ = points;
  ClientLogWrite("[SHEET] strength %u, %d free points\r\n", strength, points);
}

// shownLevel_ is a signed 32-bit value starting at -1, which no 16-bit level can equal, so the
// first level is logged.
void CNewUICharacterInfoWindow::LogShownLevel(uint16_t level) {
  if (shownLevel_ == level) return;
  shownLevel_ = level;
  ClientLogWrite("[SHEET] level %u\r\n", static_cast<unsigned>(level));
}

void CNewUICharacterInfoWindow::LogShownFigures(int32_t damageMin, int32_t damageMax, int32_t defense) {
  if (shownFigures_[0] == damageMin && shownFigures_[1] == damageMax && shownFigures_[2] == defense) return;
  shownFigures_[0] = damageMin;
  shownFigures_[1] = damageMax;
  shownFigures_[2] = defense;
  ClientLogWrite("[SHEET] damage %d~%d, defence %d\r\n", damageMin, damageMax, defense);
}

void CNewUICharacterInfoWindow::LogShownMagic(uint32_t mana, uint32_t manaMax, int32_t magicMin, int32_t magicMax) {
  // 64-bit elements hold unsigned mana and signed magic values without loss. The starting -1 can
  // match no mana value, so the first call logs.
  const std::array<int64_t, 4> shown{mana, manaMax, magicMin, magicMax};
  if (shownMagic_ == shown) return;
  shownMagic_ = shown;
  ClientLogWrite("[SHEET] mana %u/%u, magic %d~%d\r\n", mana, manaMax, magicMin, magicMax);
}

// Produces the same texts in each mode and leaves to DrawStatText what becomes of them. The
// positions carry meaning: x tells headers from detail lines, and y tells RelayoutLineOffsets
// which box a line belongs to.
void CNewUICharacterInfoWindow::RenderStatTexts() {
  const assets::CharacterAttribute* attr = assets::CharacterAttr;
  if (attr == nullptr) return;
  const assets::CharacterAttribute& a = *attr;
  IKitTextRenderer& t = KitText();
  t.SetBgColor(0);
  const bool hud = HudLook();
  const int base = HeroBaseClass(a);
  const int detailWidth = hud ? 130 : 0;

  // Colour is chosen in rising order of strength: plain, then bonus, then the stat's buff, then a
  // nonzero override. A stat with both a bonus and its buff is therefore drawn in the buff colour.
  auto header = [&](int box, int nameText, uint32_t value, int buff, uint32_t bonus, uint32_t colorOverride) {
    uint32_t color = HeroBuff(buff) ? kBuffColor : bonus != 0 ? kBonusColor : kPlainHeaderColor;
    if (colorOverride != 0) color = colorOverride;
    t.SetFont(kKitFontBold);
    t.SetTextColor(color);
    const int by = y_ + kStatBoxTop[box] + 6;
    // The HUD look writes name and value as one text at offset 24, outside the 16 to 22 range that
    // marks a detail line. The half-transparent background set here stays on for the detail lines
    // that follow.
    if (hud) {
      DrawStatText(x_ + 24, by, text::FormatTextArgs("%s: %d", {Text(nameText), value}), 0, 0, 1);
      t.SetBgColor(Rgb(0, 0, 0, 128));
    } else {
      // Name and value are separate cells at offsets 12 and 86, each with a width and zero height.
      // DrawStatText recognises classic headers by exactly that.
      DrawStatText(x_ + 12, by, Text(nameText), 74, 0, 3);
      DrawStatText(x_ + 86, by, text::FormatTextArgs("%d", {value}), 86, 0, 3);
    }
    t.SetFont(kKitFontNormal);
  };
  // The default offset of 20 and the 18 used by the energy lines both fall within the detail range
  // of DrawStatText. Another dx outside 16 to 22 would make the line count as a header.
  auto detail = [&](int dy, const std::string& s, uint32_t color, int dx = 20) {
    t.SetTextColor(color);
    DrawStatText(x_ + dx, y_ + dy, s, detailWidth, 0, 1);
  };

  // Strength.
  header(0, 166, a.strength + a.add_strength, 50, a.add_strength, 0);
  LogShownLevel(a.level);
  LogShownPoints(a.strength + a.add_strength, a.level_up_point);
  {
    int32_t mn = 0, mx = 0;
    a.GetPhysicalDamageRange(mn, mx);
    LogShownFigures(mn, mx, a.defense_total);
    const std::string s = a.pvm_damage_rate > 0 ? Fill(203, {mn, mx, a.pvm_damage_rate}) : Fill(204, {mn, mx});
    uint32_t color = GetCharacterSheetHooks().weaponCombination() ? kBonusColor : kWhite;
    // Tested after the weapon combination, so the buff colour replaces the bonus colour when both
    // apply.
    if (HeroBuffAny({36, 46, 80})) color = kMagenta;
    detail(145, s, color);
    if (a.pvp_damage_rate != 0) detail(158, Fill(2044, {a.pvp_damage_rate}), kWhite);
  }
  // Agility.
  header(1, 1702, a.dexterity + a.add_dexterity, 51, a.add_dexterity, 0);
  {
    const std::string s = a.pvm_defense_rate != 0 ? Fill(208, {a.defense_total, a.pvm_defense_rate})
                                                  : Fill(209, {a.defense_total});
    uint32_t color = kWhite;
    if (HeroBuffAny({37, 45})) color = kMagenta;
    // Comes last on purpose of precedence: buff 131 overrides the magenta of buffs 37 and 45.
    if (HeroBuff(131)) color = kBonusColor;
    detail(199, s, color);
    // Base classes 0 and 5 show their magic speed under the same label where the others show
    // attack speed.
    const uint32_t speed = base == 0 || base == 5 ? a.magic_speed : a.attack_speed;
    const bool fast = HeroBuffAny({35, 44}) || PetSlotHolds(a, {6720, 6779});
    detail(212, Fill(64, {speed}), fast ? kMagenta : kWhite);
    detail(225, Fill(2045, {a.pvp_defense_rate}), kWhite);
  }
  // Vitality. With buff 130 the energy adds to the value only from 380 on;
  // below it the plain bonus rule applies (no unsigned wrap into the cap).
  {
    uint32_t value = a.vitality + a.add_vitality;
    if (HeroBuff(130) && a.energy >= 380) {
      // The extra replaces add_vitality instead of adding to it. It starts at 30 for 380 energy,
      // is 620 / 10 + 30 = 92 at 1000, and reaches its cap of 200 at 2080. The energy test above
      // keeps the unsigned subtraction from wrapping.
      const uint32_t extra = (a.energy - 380) / 10 + 30;
      value = a.vitality + (extra < 200 ? extra : 200);
    }
    // Zero means no override and leaves the choice to the header's own rule. Buff 52 is checked
    // first, so it wins over buff 130 here too.
    const uint32_t color = HeroBuff(52) ? kBuffColor : HeroBuff(130) ? kBonusColor : 0;
    header(2, 169, value, 52, a.add_vitality, color);
    const bool boosted = HeroBuffAny({38, 48, 79}) || PetSlotHolds(a, {6721});
    detail(264, Fill(211, {a.life, a.life_max}), boosted ? kMagenta : kWhite);
    if (base == 6) detail(277, Fill(3155, {a.further_server_values[1]}), kWhite);
  }
  // Energy.
  header(3, 168, a.energy + a.add_energy, 53, a.add_energy, 0);
  detail(319, Fill(213, {a.mana, a.mana_max}), HeroBuffAny({39, 49, 78}) ? kMagenta : kWhite, 18);
  if (base == 0 || base == 3 || base == 5) {
    int32_t mn = 0, mx = 0, bonus = 0;
    const int kind = world::CGMItemMng::GetInstance().GetItemKind(a.equipment[0].Type);
    std::string s;
    // A main-hand item of one of these kinds adds its bonus rate as a third figure, which needs
    // the longer text 215. An empty hand or another kind shows the plain range.
    if (a.equipment[0].Type >= 0 && (kind == 2 || kind == 12 || kind == 13 || kind == 14)) {
      a.GetMagicDamageRangeAndRate(mn, mx, bonus);
      s = Fill(215, {mn, mx, bonus});
    } else {
      a.GetMagicDamageRange(mn, mx);
      s = Fill(216, {mn, mx});
    }
    LogShownMagic(a.mana, a.mana_max, mn, mx);
    detail(332, s, HeroBuffAny({36, 47, 80}) ? kMagenta : kWhite, 18);
  }
  if (base == 5) {
    int32_t mn = 0, mx = 0, bonus = 0;
    std::string s;
    // Base class 5 gets a curse line as well, with the rate taken from the item in slot 1, where
    // just kind 14 counts.
    if (a.equipment[1].Type >= 0 && world::CGMItemMng::GetInstance().GetItemKind(a.equipment[1].Type) == 14) {
      a.GetCurseDamageRangeAndRate(mn, mx, bonus);
      s = Fill(1693, {mn, mx, bonus});
    } else {
      a.GetCurseDamageRange(mn, mx);
      s = Fill(1694, {mn, mx});
    }
    detail(345, s, kWhite, 18);
  }
  // The same value goes to a different line by class: base class 3 already has its magic range at
  // 332, so it moves down to 345, while classes 1, 4 and 6 have no magic line and use 332.
  if (base == 3) detail(345, Fill(582, {a.further_server_values[0]}), kWhite, 18);
  if (base == 1 || base == 4 || base == 6) detail(332, Fill(582, {a.further_server_values[0]}), kWhite, 18);
  if (base == 6) {
    detail(345, Fill(3156, {a.further_server_values[2]}), kWhite, 18);
    detail(358, Fill(3157, {a.further_server_values[3]}), kWhite, 18);
  }
  // Command.
  if (base == 4) header(4, 1900, a.charisma + a.add_charisma, 54, a.add_charisma, 0);
  // Undoes the background that the HUD headers switched on, so it does not spread to texts drawn
  // later.
  t.SetBgColor(0);
}

void CNewUICharacterInfoWindow::DrawStatText(int x, int y, const std::string& s, int width, int height,
                                             int alignment) {
  const int dx = x - x_, dy = y - y_;
  // Detail lines are recognised by their x offset alone, with some slack around the 18 and 20 in
  // use.
  const bool detailLine = dx >= 16 && dx <= 22;
  IKitTextRenderer& t = KitText();
  // Capturing takes precedence over collecting and drawing. Empty texts are dropped in both the
  // captured and the collected lists.
  if (g_pStatTextCapture != nullptr) {
    uint32_t color = t.GetTextColor();
    // Just the plain header colour is replaced, and just at the name and value offsets (12 and 86,
    // with 2 units of slack). Buff and bonus colours pass unchanged.
    if (((dx >= 10 && dx <= 14) || (dx >= 84 && dx <= 88)) && color == kPlainHeaderColor) color = Rgb(230, 200, 50);
    if (!s.empty()) g_pStatTextCapture->push_back({dx, dy, s, color});
    return;
  }
  if (relayout_) {
    if (detailLine) {
      if (!s.empty()) {
        // Text and y offset go into two lists that must grow together, since RenderRelayout
        // matches them by index.
        relayoutLines_.push_back({s, t.GetTextColor()});
        relayoutLineY_.push_back(dy);
      }
      return;
    }
    if (width >= 1 && height == 0) {
      // The header pass added 6 to the box top; taking it off again and giving a height of 21 lets
      // the text be placed within the full box. HUD headers have no width and go to the plain call
      // below.
      t.RenderText(x, y - 6, s.c_str(), width, 21, alignment);
      return;
    }
  }
  t.RenderText(x, y, s.c_str(), width, height, alignment);
}

// Works in two passes: the first draws the headers and collects the detail lines, the second draws
// those lines at their new heights. The lists are emptied first, or last frame's lines would be
// drawn again.
void CNewUICharacterInfoWindow::RenderRelayout() {
  relayoutLines_.clear();
  relayoutLineY_.clear();
  relayout_ = true;
  RenderStatTexts();
  // Must be cleared before anything else runs the stat pass, or its detail lines would be
  // collected and not drawn.
  relayout_ = false;
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // Gives one offset for each collected line, in the same order, which makes the shared index in
  // the loop valid.
  const std::vector<int> offsets = RelayoutLineOffsets(relayoutLineY_, a != nullptr && HeroBaseClass(*a) == 4);
  IKitTextRenderer& t = KitText();
  t.SetFont(kKitFontNormal);
  t.SetBgColor(0);
  for (size_t i = 0; i < relayoutLines_.size(); ++i) {
    if (offsets[i] < 0) continue;
    t.SetTextColor(relayoutLines_[i].color);
    // Lines are drawn at offset 20 whatever their own dx was, so the energy lines given at 18 line
    // up with the rest.
    t.RenderText(x_ + 20, y_ + offsets[i], relayoutLines_[i].text.c_str(), 160, 0, 1);
  }
}

std::vector<int> RelayoutLineOffsets(const std::vector<int32_t>& lineY, bool commandBox) {
  // 9999 stands for a missing command box, and the tests below treat it as no bound. The energy
  // box then runs down to 386.
  const int bound[5] = {120, 175, 240, 295, commandBox ? 350 : 9999};
  int drawn[5] = {};
  std::vector<int> out;
  out.reserve(lineY.size());
  for (const int32_t dy : lineY) {
    // Finds the last box whose top, less 2, is at or above the line: 172 still belongs to the
    // first box and 173 to the second. Lines above the first box also go to it.
    int g = 0;
    while (g < 4 && bound[g + 1] < 9999 && dy >= bound[g + 1] - 2) ++g;
    // The agility lines given at 199, 212 and 225 come out at 175 + 25 = 200, 213 and 226.
    const int drawY = bound[g] + 25 + 13 * drawn[g];
    const int limit = g < 4 && bound[g + 1] < 9999 ? bound[g + 1] - 2 : 386;
    // A line counts as 11 units high. In the agility box the limit is 240 - 2 = 238: the third
    // line ends at 237 and stays, while a fourth would end at 250 and gets -1. The count does not
    // rise for a line left out, so later lines of that box are left out as well.
    if (drawY + 11 > limit) {
      out.push_back(-1);
      continue;
    }
    out.push_back(drawY);
    ++drawn[g];
  }
  return out;
}

}  // namespace qx::ui::character
