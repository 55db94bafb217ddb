/*
 * Keeps the hero's skill choice on the HUD: ten hot keys, the list that opens over the bar, and
 * the icons and tooltip for both. Hot keys, the current skill and the tooltip hold positions in
 * the hero's skill array, while the rules for listing, use and icons work on the skill id stored
 * there. Key and mouse steps change that state, and Update keeps the shown bank of keys in line
 * with the current skill. RenderSkillBar and Render then draw from it. Drawing and mouse code
 * compute the same places separately, so a change to one needs the same change in the other.
 */
#include "ui/hud/SkillList.h"

#include <cstring>
#include <string>

#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "assets/GameDataTables.h"
#include "app/ClientWindowContext.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hud {

namespace {

// The list that callbacks running later in the frame look up; Create sets it and the destructor
// clears it.
CNewUISkillList* g_skillList = nullptr;

struct SkillPicture {
  int32_t index;
  const char* key;  // HD replacement key; null for none
  const char* look1;
  const char* look2;
  const char* other;
};

// In looks 1 and 2 the lit and dimmed skill and command sheets name the same file, so there the
// tint set in RenderSkillIcon tells a usable skill from an unusable one. Sheet 3 uses the same
// files in every look.
constexpr SkillPicture kSkillPictures[] = {
    {kSkillSheet, "newui_skill", "Interface\\HUD\\Look-1\\Skill.jpg", "Interface\\HUD\\Look-2\\Skill.jpg",
     "Interface\\newui_skill.jpg"},
    {kSkillSheet2, "newui_skill2", "Interface\\HUD\\Look-1\\Skill2.jpg", "Interface\\HUD\\Look-2\\Skill2.jpg",
     "Interface\\newui_skill2.jpg"},
    {kNonSkillSheet, "newui_non_skill", "Interface\\HUD\\Look-1\\Skill.jpg", "Interface\\HUD\\Look-2\\Skill.jpg",
     "Interface\\newui_non_skill.jpg"},
    {kNonSkillSheet2, "newui_non_skill2", "Interface\\HUD\\Look-1\\Skill2.jpg", "Interface\\HUD\\Look-2\\Skill2.jpg",
     "Interface\\newui_non_skill2.jpg"},
    {kSkillBox, nullptr, "Interface\\HUD\\Look-1\\skillbox.jpg", "Interface\\HUD\\Look-2\\skillbox.jpg",
     "Interface\\newui_skillbox.jpg"},
    {kSkillBox2, nullptr, "Interface\\HUD\\Look-1\\skillbox2.jpg", "Interface\\HUD\\Look-2\\skillbox2.jpg",
     "Interface\\newui_skillbox2.jpg"},
    {kCommandSheet, "newui_command", "Interface\\HUD\\Look-1\\command.jpg", "Interface\\HUD\\Look-2\\command.jpg",
     "Interface\\newui_command.jpg"},
    {kNonCommandSheet, "newui_non_command", "Interface\\HUD\\Look-1\\command.jpg",
     "Interface\\HUD\\Look-2\\command.jpg", "Interface\\newui_non_command.jpg"},
    {kSkillSheet3, "newui_skill3", "Interface\\newui_skill3.jpg", "Interface\\newui_skill3.jpg",
     "Interface\\newui_skill3.jpg"},
    {kNonSkillSheet3, "newui_non_skill3", "Interface\\newui_non_skill3.jpg", "Interface\\newui_non_skill3.jpg",
     "Interface\\newui_non_skill3.jpg"},
};

// One icon is 20 by 28 pixels, given as a share of a 256-pixel sheet: column 3 starts at u =
// 60/256.
constexpr float kCell = 20.0f / 256.0f;
constexpr float kCellH = 28.0f / 256.0f;

// The record's numbers are read byte by byte, lowest first, so neither alignment nor the machine's
// byte order matters: 10 27 00 00 (hex) gives 10000. The offset must leave four bytes inside the
// record.
uint32_t U32At(const assets::SKILL_ATTRIBUTE& r, int offset) {
  return static_cast<uint32_t>(r.Bytes[offset]) | (static_cast<uint32_t>(r.Bytes[offset + 1]) << 8) |
         (static_cast<uint32_t>(r.Bytes[offset + 2]) << 16) | (static_cast<uint32_t>(r.Bytes[offset + 3]) << 24);
}
uint16_t U16At(const assets::SKILL_ATTRIBUTE& r, int offset) {
  return static_cast<uint16_t>(r.Bytes[offset] | (r.Bytes[offset + 1] << 8));
}

// Null for an id outside the table. UseTypeOf and CooldownLengthOf turn that into 0, and
// MeetsRequirements into no requirement.
const assets::SKILL_ATTRIBUTE* SkillRecord(int id) {
  const auto& table = assets::SkillAttributeTable();
  if (id < 0 || static_cast<size_t>(id) >= table.size()) return nullptr;
  return &table[static_cast<size_t>(id)];
}

int UseTypeOf(int id) {
  const assets::SKILL_ATTRIBUTE* r = SkillRecord(id);
  return r != nullptr ? r->UseType() : 0;
}

int CooldownLengthOf(int id) {
  const assets::SKILL_ATTRIBUTE* r = SkillRecord(id);
  return r != nullptr ? static_cast<int>(U32At(*r, 44)) : 0;
}

bool IsStaff(int type) { return type >= 2560 && type <= 3071; }

bool HasAnyBuff(std::initializer_list<int> ids) {
  if (world::Hero == nullptr) return false;
  for (int id : ids)
    if (world::Hero->Object.Buffs.HasBuff(id)) return true;
  return false;
}

// -1 when there is no character data; a negative type counts as an unusable first hand in
// IsSkillUsable.
int HandType(int hand) {
  if (assets::CharacterAttr == nullptr) return -1;
  return assets::CharacterAttr->equipment[hand].Type;
}

// CheckSkillRequirements: energy, strength, agility and command against the record.
bool MeetsRequirements(int id) {
  if (id > 649 || assets::CharacterAttr == nullptr) return false;
  const assets::SKILL_ATTRIBUTE* r = SkillRecord(id);
  if (r == nullptr) return true;
  const assets::CharacterAttribute& a = *assets::CharacterAttr;
  const uint32_t energy = a.energy + a.add_energy;
  const uint32_t strength = a.strength + a.add_strength;
  const uint32_t agility = a.dexterity + a.add_dexterity;
  const uint32_t command = a.charisma + a.add_charisma;
  // A factor of 0 means no energy requirement. Otherwise the need is base * factor * 0.04 + 20:
  // base 50 with factor 30 asks for 80 energy.
  const uint32_t factor = U32At(*r, 48);
  if (factor != 0 && static_cast<double>(energy) < U16At(*r, 32) * static_cast<double>(factor) * 0.04 + 20.0)
    return false;
  return strength >= U32At(*r, 76) && agility >= U32At(*r, 80) && command >= U16At(*r, 52);
}

}  // namespace

CNewUISkillList* GetSkillList() { return g_skillList; }
void SetSkillList(CNewUISkillList* list) { g_skillList = list; }

// Gives the sheet, column and row of a skill's icon; sheet 0 means no icon. The order of the tests
// matters: use type 4 wins over the id, and the single ids and short ranges must come before the
// broad ranges at the end, which would otherwise take them.
SkillSheetCell SkillSheetCellOf(int id, int useType, int iconNumber) {
  if (useType == 4) return {5, iconNumber % 25, iconNumber / 25};
  if (id == 76) return {1, 4, 0};
  // The ids 120 to 124 give columns 0 to 4 of row 0.
  if (id >= 120 && id <= 124) return {1, (id - 120) % 8, (id - 120) / 8};
  if (id >= 214 && id <= 217) return {3, id - 214, 3};
  if (id == 218) return {3, 10, 3};
  if (id == 219 || id == 220) return {3, id - 215, 3};
  if (id == 221 || id == 222) return {3, id - 213, 3};
  if (id == 223 || id == 224) return {3, id - 217, 3};
  if (id == 225) return {3, 11, 3};
  if (id == 230) return {3, 2, 3};
  if (id >= 232 && id <= 234) return {3, id - 225, 2};
  if (id >= 235 && id <= 238) return {3, id - 235, 8};
  if (id == 256) return {3, 11, 8};
  if (id == 455) return {3, 6, 8};
  if (id == 523) return {0, 0, 0};
  // Twelve icons a row from id 260 on: id 275 is 15 past the start, so column 3, row 1.
  if (id > 259) return {4, (id - 260) % 12, (id - 260) / 12};
  // Eight icons a row from id 57 on: id 65 is column 0, row 1. The ids from 1 below use the same
  // scheme on sheet 2.
  if (id >= 57) return {3, (id - 57) % 8, (id - 57) / 8};
  if (id >= 1) return {2, (id - 1) % 8, (id - 1) / 8};
  return {0, 0, 0};
}

CNewUISkillList::CNewUISkillList() { ResetState(); }

// Queued tooltip effects carry this object's pointer, so they are withdrawn before it goes. The
// bitmap loop relies on the sheet indices running without a gap from kSkillSheet to
// kNonSkillSheet3.
CNewUISkillList::~CNewUISkillList() {
  if (renderMng_ != nullptr) renderMng_->DeleteUI2DEffect(this);
  for (int32_t index = kSkillSheet; index <= kNonSkillSheet3; ++index) assets::DeleteBitmap(index, false);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  // A list registered later by another object stays registered.
  if (g_skillList == this) g_skillList = nullptr;
}

void CNewUISkillList::ResetState() {
  Show(true);
  Enable(true);
  panelTab_ = panelPage_ = panelKeyRow_ = 0;
  panelCloseRequested_ = false;
  panelChosenSlot_ = -1;
  draggedSkill_ = -1;
  dragging_ = false;
  // -1 marks an empty key, because 0 is a valid skill position.
  for (int& slot : hotKeys_) slot = -1;
  listOpen_ = tooltipOn_ = tooltipOverHtml_ = secondBank_ = false;
  tooltipSkill_ = tooltipX_ = tooltipY_ = 0;
  hoverState_ = 0;
}

// Without a manager it fails before anything is registered or loaded. The render manager may be
// null: then the tooltip drawn through it is left out.
bool CNewUISkillList::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng) {
  if (manager == nullptr) return false;
  manager_ = manager;
  renderMng_ = renderMng;
  manager_->AddUIObj(kSkillListWindowId, this);
  LoadImages();
  Show(true);
  g_skillList = this;
  return true;
}

void CNewUISkillList::LoadImages() {
  const int look = GetHudLook();
  for (const SkillPicture& p : kSkillPictures) {
    std::string file = look == 1 ? p.look1 : look == 2 ? p.look2 : p.other;
    if (p.key != nullptr) {
      const std::string hd = std::string("Engine\\SkillsHD\\") + p.key;
      // The test looks for the .OZJ file under Data, while the loader is given the .jpg name
      // without that folder. An HD sheet replaces the picture of whichever look is on; the skill
      // boxes have no key and keep theirs.
      if (client::data::DataFileExists("Data\\" + hd + ".OZJ")) file = hd + ".jpg";
    }
    assets::LoadBitmap(file, p.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  }
  // Looks 3 and 4 get two more boxes under indices of their own, beside the common ones loaded
  // above.
  if (look == 3 || look == 4) {
    const std::string folder = look == 3 ? "Interface\\HUD\\Look-3\\" : "Interface\\HUD\\Look-4\\";
    assets::LoadBitmap(folder + "newui_skillbox1.tga", kSkillBoxLook34, kKitFilterLinear, kKitWrapClampToEdge, true,
                       false);
    assets::LoadBitmap(folder + "newui_skillbox2.tga", kSkillBox2Look34, kKitFilterLinear, kKitWrapClampToEdge, true,
                       false);
  }
}

bool CNewUISkillList::PetCommandAvailable() const { return world::Hero != nullptr && world::Hero->DarkSpirit != nullptr; }

// Takes a skill id, not a position. Empty entries, the ids 67 to 72 and the use types 1 and 3 are
// left out, and the pet commands 120 to 123 appear while the hero has a DarkSpirit.
bool CNewUISkillList::Listable(int id) const {
  if (id == 0 || (id >= 67 && id <= 72)) return false;
  if (id >= 120 && id <= 123 && !PetCommandAvailable()) return false;
  const int use = UseTypeOf(id);
  return use != 1 && use != 3;
}

// The first key that holds the position, or -1.
int CNewUISkillList::FindHotKeySlot(int position) const {
  for (int i = 0; i < 10; ++i)
    if (hotKeys_[i] == position) return i;
  return -1;
}

void CNewUISkillList::AssignHotKey(int slot, int position) {
  if (slot < 0 || slot >= 10) return;
  // A position sits on one key at a time, so giving it a new key empties the old one. That keeps
  // the answer of FindHotKeySlot unambiguous.
  for (int i = 0; i < 10; ++i)
    if (i != slot && hotKeys_[i] == position) hotKeys_[i] = -1;
  hotKeys_[slot] = position;
}

// Changes nothing for an empty hot key (-1), a pet command without its pet, a position past the
// array or an empty entry. Callers can therefore pass a key's content unchecked, and SelectHotKey
// compares the slot before and after to see whether the change took.
void CNewUISkillList::MakeCurrent(int position) {
  if (position < 0 || world::Hero == nullptr || assets::CharacterAttr == nullptr) return;
  if (position >= 120 && position <= 123 && !PetCommandAvailable()) return;
  if (position >= assets::kHeroSkillSlots || assets::CharacterAttr->skills[position] == 0) return;
  const int current = world::Hero->CurrentSkillSlot;
  // The skill id is remembered here, not its position, and it must be read before the current slot
  // is overwritten.
  previousSkill_ = static_cast<int16_t>(assets::CharacterAttr->skills[current]);
  world::Hero->CurrentSkillSlot = static_cast<uint8_t>(position);
}

void CNewUISkillList::UseHotKey(int slot) {
  if (slot < 0 || slot >= 10) return;
  MakeCurrent(hotKeys_[slot]);
}

bool CNewUISkillList::Update() {
  if (world::Hero == nullptr) return true;
  UpdateSkillPanelDocument();
  const int current = world::Hero->CurrentSkillSlot;
  const int j = FindHotKeySlot(current);
  // Shows the bank that holds the current skill: keys 1 to 5 are the first, 6 to 9 and 0 the
  // second. A current skill on no key leaves the bank as it is.
  if (j >= 0) secondBank_ = (j == 0 || j > 5);
  // A pet command falls back to position 0 once the pet is gone.
  if (current >= 120 && current <= 123 && !PetCommandAvailable()) world::Hero->CurrentSkillSlot = 0;
  return true;
}

void CNewUISkillList::SelectHotKey(int key) {
  if (key < 0 || key >= 10 || world::Hero == nullptr || assets::CharacterAttr == nullptr) return;
  const int before = world::Hero->CurrentSkillSlot;
  MakeCurrent(hotKeys_[key]);
  const int current = world::Hero->CurrentSkillSlot;
  // The slot did not move and the key does not hold the current skill, so MakeCurrent refused and
  // nothing is reported. Pressing the key of the skill already current goes on.
  if (current == before && hotKeys_[key] != before) return;
  const int skill = assets::CharacterAttr->skills[current];
  ClientLogWrite("[HUD] skill key %d chooses skill %d\r\n", key, skill);
  const int world = world::GetMapManager().WorldActive;
  CNewUISystem* windows = CNewUISystem::GetInstance();
  const bool autoAttack = windows != nullptr && windows->GetOptionWindow() != nullptr &&
                          windows->GetOptionWindow()->IsAutoAttackOn();
  // With auto attack on, choosing skill 6 or 15 drops the automatic target, except in world 6 and
  // the Chaos Castle worlds.
  if (autoAttack && world != 6 && !world::GetMapManager().IsChaosCastleWorld(world) && (skill == 6 || skill == 15))
    GetHudNeighbourHooks().forgetAutoAttackTarget();
}

// The digits choose the current skill; Ctrl with a digit over a listed skill
// puts it on that key; Shift with 1 to 4 chooses a pet command.
bool CNewUISkillList::UpdateKeyEvent() {
  // Esc shuts the open look 6 list and ends a drag with it. This stands before the text-field
  // test, so it works while a field has the focus.
  if (GetHudLook() == 6 && listOpen_ && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    listOpen_ = false;
    draggedSkill_ = -1;
    dragging_ = false;
    return false;
  }
  // Digits typed into a text field are text, not skill keys.
  if (HotKeyNeighbours().TextFieldHasFocus()) return true;
  for (int digit = 1; digit <= 9; ++digit)
    if (IsKeyPress('0' + digit)) SelectHotKey(digit);
  if (IsKeyPress('0')) SelectHotKey(0);
  // Hover state 5 is set while the mouse rests on a listed skill, and tooltipSkill_ is then that
  // skill's position. Returning false reports the key as used.
  if (hoverState_ == 5 && IsKeyRepeat(static_cast<int>(client::platform::VK_CONTROL))) {
    for (int digit = 1; digit <= 9; ++digit) {
      if (!IsKeyPress('0' + digit)) continue;
      AssignHotKey(digit, tooltipSkill_);
      return false;
    }
    if (IsKeyPress('0')) {
      AssignHotKey(0, tooltipSkill_);
      return false;
    }
  }
  if (IsKeyRepeat(static_cast<int>(client::platform::VK_SHIFT)) && world::Hero != nullptr) {
    for (int digit = 1; digit <= 4; ++digit) {
      if (!IsKeyPress('0' + digit)) continue;
      // Shift with 1 to 4 gives the positions 120 to 123. Update takes the choice back when no pet
      // is there.
      world::Hero->CurrentSkillSlot = static_cast<uint8_t>(120 + digit - 1);
      return false;
    }
  }
  return true;
}

// The bar's clicks: the current-skill button opens and shuts the list, a
// click on a hot-key slot whose tooltip showed makes its skill current; the
// open list's cells, or in look 6 the panel, take the rest.
bool CNewUISkillList::UpdateMouseEvent() {
  world::CHARACTER* hero = world::Hero;
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (hero == nullptr || a == nullptr) return true;
  // Buff 98 shuts the list and blocks the bar's mouse handling while it lasts.
  if (hero->Object.Buffs.HasBuff(98)) {
    listOpen_ = false;
    return true;
  }
  // The tooltip is asked for anew on each pass by whatever lies under the mouse, so it goes away
  // when the mouse leaves. tooltipSkill_ is kept on purpose: a later click is compared with it.
  tooltipOn_ = false;
  tooltipOverHtml_ = false;
  press_.Update();
  if (a->skill_number == 0) return true;
  const int look = GetHudLook();
  const float x0 = ClassicFrameX();
  const float h = client::GetScreenHeight();
  const HudMetrics& m = CurrentHudMetrics();
  // A click is the release of the button, and it counts when the press also began in the same
  // rectangle. A press dragged in from elsewhere therefore chooses nothing.
  const bool click = IsKeyRelease(kKeyLeftButton);
  const bool held = IsKeyRepeat(kKeyLeftButton);
  // Stores the position and the place of the tooltip; the drawing follows in Render.
  const auto dueAt = [this](int position, float x, float y) {
    tooltipOn_ = true;
    tooltipSkill_ = position;
    tooltipX_ = static_cast<int>(x - 5);
    tooltipY_ = static_cast<int>(y - 35);
  };
  // The current-skill button.
  float bx = x0 + 385, by = h - 49, bw = 32, bh = 38;
  // These rectangles must match the places where RenderSkillBar draws the current skill in each
  // look.
  if (look == 1 || look == 2) bx = x0 + 304, by = h - 39;
  else if (look == 6) bx = m.ArtX(617.0f), by = m.ArtY(97.0f), bw = m.skillSlotWidth, bh = m.skillSlotHeight;
  else if (look == 3 || look == 4) bx = x0 + 305, by = h - 38, bw = 22, bh = 26;
  if (CheckMouseIn(bx, by, bw, bh)) {
    hoverState_ = 1;
    if (click && press_.BeganIn(bx, by, bw, bh)) {
      listOpen_ = !listOpen_;
      audio::PlaySoundEffect(25);
      hoverState_ = 0;
      ClientLogWrite("[HUD] skill list %s\r\n", listOpen_ ? "opened" : "shut");
      return false;
    }
    if (held) {
      hoverState_ = 2;
      return false;
    }
    dueAt(hero->CurrentSkillSlot, bx, by);
    return true;
  }
  hoverState_ = 0;
  // The hot-key row.
  if (look != 1 && look != 2) {
    for (int i = 0; i < 5; ++i) {
      float sx = x0 + 222 + 32.0f * static_cast<float>(i), sy = h - 49, sw = 32, sh = 38;
      if (look == 6) {
        sx = m.ArtX(291.0f + 65.0f * static_cast<float>(i)), sy = m.ArtY(97.0f);
        sw = m.skillSlotWidth, sh = m.skillSlotHeight;
      } else if (look == 3 || look == 4) {
        sx = x0 + 331.5f + 22.0f * static_cast<float>(i), sy = h - 38, sw = 22, sh = 26;
      }
      if (!CheckMouseIn(sx, sy, sw, sh)) continue;
      hoverState_ = 3;
      // The five places show keys 1 to 5, or in the second bank 6 to 9 and then 0: the last place
      // gives (4 + 6) % 10 = 0.
      const int key = (i + (secondBank_ ? 6 : 1)) % 10;
      const int position = hotKeys_[key];
      if (position < 0 || position >= assets::kHeroSkillSlots) {
        tooltipOn_ = false;
        hoverState_ = 0;
        return true;
      }
      const int id = a->skills[position];
      // Ids outside these ranges, which leave out 67 to 72, and skills of use type 3 get neither
      // tooltip nor click.
      if (!((id >= 1 && id <= 66) || (id >= 73 && id <= 649)) || UseTypeOf(id) == 3) return true;
      if (click && press_.BeganIn(sx, sy, sw, sh)) {
        // The skill is taken when its tooltip was the last one shown, that is, when the mouse
        // rested on it before the press.
        if (position == tooltipSkill_) MakeCurrent(position);
        else hoverState_ = 0;
        audio::PlaySoundEffect(25);
        return false;
      }
      if (held) {
        hoverState_ = 4;
        return false;
      }
      dueAt(position, sx, sy);
      return true;
    }
  }
  // With the list shut the mouse is left to others; false from the steps below means it was used.
  if (!listOpen_) return true;
  // Look 6: the HTML panel while its document shows, else the framed panel.
  if (look == 6) return IsSkillPanelDocumentShown() ? UpdatePanelDocumentMouse() : UpdatePanelMouse();
  return UpdateExpandedListMouse(look, click, held);
}

// Decides between the lit and the dimmed icon. The rules are all refusals, so a skill is usable
// when it passes the lot; without a hero or character data nothing is.
bool CNewUISkillList::IsSkillUsable(int id) const {
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr || world::Hero == nullptr) return false;
  const int energy = static_cast<int>(a->energy + a->add_energy);
  const int command = static_cast<int>(a->charisma + a->add_charisma);
  // The map and the character's points are tested first, before the rules on buffs and equipment.
  if (!hooks.skillAllowedOnMap(id) || !MeetsRequirements(id)) return false;
  if (HasAnyBuff({19}) && UseTypeOf(id) == 2) return false;
  const int first = HandType(0), second = HandType(1);
  // An empty first hand or a staff in it rules out the weapon skills below.
  const bool firstBad = first < 0 || IsStaff(first);
  if (id == 47) {
    const world::CHARACTER& h = *world::Hero;
    const bool riding = h.IsRidingHelper2() || h.IsRidingHelper3() || h.IsRidingHelper37();
    // Skill 47 needs a mount and a weapon of the types 1536 to 2047 in either hand.
    const bool lance = (first >= 1536 && first <= 2047) || (second >= 1536 && second <= 2047);
    if (!riding || !lance) return false;
  }
  if (hooks.setOptionForbids(id, energy, 0)) return false;
  if (id == 63 && (!hooks.inParty() || hooks.doppelgangerWorld())) return false;
  // These skills need mount kind 6, and the item in equipment place 8 must have durability left.
  if ((id == 62 || id == 510 || id == 512 || id == 516) &&
      (world::Hero->GetMountKind() != 6 || a->equipment[8].Durability == 0))
    return false;
  // These skills are refused while one of the listed buffs is on the hero.
  if ((id == 77 || id == 233 || id == 380 || id == 383 || id == 441) && HasAnyBuff({6, 143, 82, 138, 139})) return false;
  if ((id == 55 || id == 490) && (firstBad || IsStaff(second) || a->strength + a->add_strength < 596)) return false;
  if ((id == 51 || id == 424) && a->dexterity + a->add_dexterity < 646) return false;
  if ((id == 41 || id == 330 || id == 332 || id == 481) && (firstBad || IsStaff(second))) return false;
  if (hooks.razozUdezovWorld() &&
      (id == 49 || id == 62 || (id >= 120 && id <= 123) || id == 510 || id == 512 || id == 516))
    return false;
  if (hooks.setOptionForbids(id, energy, command) || !hooks.monkWeaponRule(id)) return false;
  for (int ring : {10, 11}) {
    const int type = a->equipment[ring].Type;
    const int level = a->equipment[ring].ItemLevel();
    // Ring type 6666 counts at levels up to 1 and from 3 to 5, so level 2 and levels from 6 up
    // pass; type 6724 counts at every level. Such a ring in either ring place refuses the skills
    // of base class 6.
    const bool monkRing = type == 6724 || (type == 6666 && (level <= 1 || (level >= 3 && level <= 5)));
    if (monkRing && world::Hero->GetBaseClass() == 6) return false;
  }
  if (!hooks.grantedByEquipment(id)) return false;
  if (id == 235 && hooks.dualWeaponCombination() == 0) return false;
  // Skill 236: a usable first hand, and a second hand that is not a staff.
  if (id == 236 && (firstBad || IsStaff(second))) return false;
  return true;
}

// Draws one icon with its box, hot-key digit and cooldown, or in query mode just records where the
// icon lies. Both ways share the choice of sheet and cell, so an HTML panel and the classic
// drawing show the same icon.
void CNewUISkillList::RenderSkillIcon(int position, float x, float y, float width, float height, bool showDigit,
                                      float digitDX, float digitDY, bool drawBox) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr || position < 0 || position >= assets::kHeroSkillSlots) return;
  const int id = a->skills[position];
  if (id == 0) return;
  const bool usable = IsSkillUsable(id);
  const int useType = UseTypeOf(id);
  // The master-skill icon number is not kept in our records yet; cell 0 stands in.
  const SkillSheetCell cell = SkillSheetCellOf(id, useType, 0);
  int32_t enabledSheet = 0, dimmedSheet = 0;
  float cw = kCell, ch = kCellH;
  switch (cell.sheet) {
    case 1: enabledSheet = kCommandSheet, dimmedSheet = kNonCommandSheet; break;
    case 2: enabledSheet = kSkillSheet, dimmedSheet = kNonSkillSheet; break;
    case 3: enabledSheet = kSkillSheet2, dimmedSheet = kNonSkillSheet2; break;
    case 4: enabledSheet = kSkillSheet3, dimmedSheet = kNonSkillSheet3; break;
    case 5:
      enabledSheet = kMasterSheet, dimmedSheet = kNonMasterSheet;
      // These are 20/512 and 28/512: the same icon size on a sheet twice as wide and high.
      cw = 0.0390625f, ch = 0.0546875f;
      break;
    default: break;
  }
  const float u = static_cast<float>(cell.column) * cw;
  const float v = static_cast<float>(cell.row) * ch;
  // The query returns before the draw layer is touched. Forcing changes the texture, while
  // disabled still tells the true state. Sheet 0 leaves found false.
  if (queryMode_) {
    if (cell.sheet == 0) return;
    query_.found = true;
    query_.disabled = !usable;
    query_.texture = (usable || forceEnabled_) ? enabledSheet : dimmedSheet;
    query_.u = u, query_.v = v, query_.width = cw, query_.height = ch;
    return;
  }
  IKitDrawLayer& draw = KitDraw();
  const int look = GetHudLook();
  if (look == 1 || look == 2) {
    if (usable)
      draw.SetColor(1.0f, 0.9f, 0.8f, 1.0f);
    else
      draw.SetColor(1.0f, 0.5f, 0.5f, 1.0f);
    if (drawBox) {
      // The box keeps its proportion to a 28-high icon and is centred on it: an icon 28 high gets
      // a box of 32 by 36.
      const float k = height / 28.0f;
      draw.Bitmap(kSkillBox, x + width / 2 - 16 * k, y + height / 2 - 18 * k, 32 * k, 36 * k, 0, 0, 1, 0.5625f, true,
                  true, 0);
    }
  }
  if (cell.sheet != 0)
    draw.Bitmap(usable ? enabledSheet : dimmedSheet, x, y, width, height, u, v, cw, ch, true, true, 0);
  const int slot = FindHotKeySlot(position);
  if (slot >= 0 && showDigit) {
    draw.SetColor(1.0f, 0.9f, 0.8f, 1.0f);
    RenderNumber(x + digitDX, y + digitDY, slot, 1.0f);
  }
  // These skills show no cooldown; the second group leaves it out only while unusable.
  const bool noOverlay = id == 77 || id == 233 || id == 380 || id == 383 || id == 441 ||
                         (!usable && (id == 262 || id == 264 || id == 265 || id == 558 || id == 560));
  if (!noOverlay && position < kListedSkillPositions && a->skill_delay[position] >= 1) {
    const int length = CooldownLengthOf(id);
    // The overlay covers the share of the cooldown still left, from the bottom up: 1500 of 6000 on
    // an icon 28 high covers the lowest 7 units. A length of 0 covers the whole icon, and a delay
    // above the length is capped at 1.
    float f = length > 0 ? static_cast<float>(a->skill_delay[position]) / static_cast<float>(length) : 1.0f;
    if (f > 1.0f) f = 1.0f;
    draw.SetColor(1.0f, 0.5f, 0.5f, 0.5f);
    draw.ColorRect(x, y + height - f * height, width, f * height, 0.0f, 0, true);
  }
  // Puts the draw state back, so the colour of the overlay or digit does not tint what is drawn
  // next.
  draw.EnableAlphaTestWhite();
}

// Runs RenderSkillIcon in query mode, where the rectangle and digit arguments have no effect. The
// flags must be reset afterwards, or the next real draw would record instead of drawing. False for
// an empty position or a skill without an icon.
bool CNewUISkillList::GetSkillIconTexture(int position, bool forceEnabled, SkillIconCell& out) {
  out = SkillIconCell{};
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr || position < 0 || position > 149 || a->skills[position] == 0) return false;
  queryMode_ = true;
  forceEnabled_ = forceEnabled;
  query_ = SkillIconCell{};
  RenderSkillIcon(position, 0, 0, 20, 28, false, 20, 20, false);
  out = query_;
  queryMode_ = false;
  forceEnabled_ = false;
  query_ = SkillIconCell{};
  return out.found;
}

// Gives the place of the k-th listed skill, counted without gaps. The drawing and the mouse step
// both ask here, so what is seen and what is clicked agree.
void CNewUISkillList::ExpandedListCell(int look, int k, float& x, float& y, float& width, float& height) const {
  const float h = client::GetScreenHeight();
  const float x0 = ClassicFrameX();
  width = 32.0f;
  if (look == 1 || look == 2) {
    const float cx = x0 + 320.0f;
    height = 36.0f;
    // Rows of 18 stack upwards, 36 units apart.
    y = h - 110.0f - 36.0f * static_cast<float>(k / 18);
    if (k < 18)
      x = (k % 2 == 0) ? cx + static_cast<float>(k / 2) * 32.0f : cx - static_cast<float>(k / 2 + 1) * 32.0f;
    else
      x = cx - 288.0f + 32.0f * static_cast<float>(k % 18);
    return;
  }
  const bool look34 = look == 3 || look == 4;
  const float b = x0 + (look34 ? 335.0f : 385.0f);
  height = 38.0f;
  // From k = 18 on, the cells lie in one row above the first.
  y = h - 480.0f + (look34 ? 365.0f : 390.0f) - (k >= 18 ? 38.0f : 0.0f);
  if (k < 14)
    x = (k % 2 == 0) ? b + static_cast<float>(k / 2) * 32.0f : b - static_cast<float>(k / 2 + 1) * 32.0f;
  else if (k < 18)
    x = b - 256.0f - static_cast<float>(k - 14) * 32.0f;
  else
    x = b - 384.0f + static_cast<float>(k - 17) * 32.0f;
}

// Needs character data, which Render has tested before the call.
void CNewUISkillList::RenderExpandedList(int look) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  const int current = world::Hero != nullptr ? world::Hero->CurrentSkillSlot : -1;
  IKitDrawLayer& draw = KitDraw();
  // Counts listed skills, not positions, so skipped entries leave no hole. UpdateExpandedListMouse
  // must skip by the same test to stay in step.
  int i = 0;
  for (int p = 0; p < kListedSkillPositions; ++p) {
    if (!Listable(a->skills[p])) continue;
    float x = 0, y = 0, cw = 0, ch = 0;
    ExpandedListCell(look, i, x, y, cw, ch);
    if (look == 1 || look == 2) {
      RenderSkillIcon(p, x + 6, y + 4, 20, 28, true, 20, 20, true);
    } else {
      draw.Bitmap(p == current ? kSkillBox2 : kSkillBox, x, y, 32, 38, 0, 0, 32.0f / 32.0f, 38.0f / 64.0f, true, true,
                  0);
      RenderSkillIcon(p, x + 6, y + 6, 20, 28);
    }
    ++i;
  }
}

// Returns false while the mouse is on a cell and true otherwise. Its caller has already tested the
// character data.
bool CNewUISkillList::UpdateExpandedListMouse(int look, bool click, bool held) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  int k = 0;
  for (int p = 0; p < kListedSkillPositions; ++p) {
    if (!Listable(a->skills[p])) continue;
    float x = 0, y = 0, cw = 0, ch = 0;
    ExpandedListCell(look, k++, x, y, cw, ch);
    if (!CheckMouseIn(x, y, cw, ch)) continue;
    // State 5 also lets UpdateKeyEvent put this skill on a key with Ctrl and a digit.
    hoverState_ = 5;
    if (click && press_.BeganIn(x, y, cw, ch)) {
      // As in the hot-key row, the click counts for the skill whose tooltip was shown last. A
      // click on another cell plays the sound but leaves the list open.
      if (p == tooltipSkill_) {
        MakeCurrent(p);
        listOpen_ = false;
        ClientLogWrite("[HUD] skill list chooses skill %d\r\n", a->skills[p]);
      }
      hoverState_ = 0;
      audio::PlaySoundEffect(25);
    } else if (held) {
      hoverState_ = 6;
    } else {
      // Shown only without a button down; it also sets the position that the next click and Ctrl
      // with a digit refer to.
      tooltipOn_ = true;
      tooltipSkill_ = p;
      tooltipX_ = static_cast<int>(x);
      tooltipY_ = static_cast<int>(y - 10);
    }
    return false;
  }
  hoverState_ = 0;
  return true;
}

bool CNewUISkillList::Render() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // Without skills or with the list shut, the panel's document must be hidden explicitly, since it
  // would not vanish by simply not being drawn.
  if (a == nullptr || a->skill_number == 0 || !listOpen_) {
    HideSkillPanelDocument();
  } else if (GetHudLook() == 6) {
    // The framed panel is drawn when the document cannot be shown.
    if (!ShowSkillPanelDocument()) RenderPanel();
  } else {
    RenderExpandedList(GetHudLook());
  }
  if (tooltipOn_ && tooltipOverHtml_) {
    // The list the window system holds draws it; the queue runs later this frame.
    QueueDrawOverHtml([] {
      if (CNewUISkillList* list = GetSkillList()) list->RenderTooltipCallback();
    });
  } else if (tooltipOn_ && renderMng_ != nullptr) {
    // The effect is queued with this object as its owner, which is why the destructor deletes the
    // queued effects.
    renderMng_->RenderUI2DEffect(kSkillTooltipDepth, [](INewUI3DRenderObj* o, int, int) {
      if (auto* list = dynamic_cast<CNewUISkillList*>(o)) list->RenderTooltipCallback();
    }, this, 0, 0);
  }
  return true;
}

void CNewUISkillList::RenderTooltipCallback() {
  GetHudNeighbourHooks().skillTooltip(tooltipX_ + 15, tooltipY_ - 10, tooltipSkill_);
}

// Draws the current skill and, outside looks 1 and 2, the five keys of the shown bank. The places
// repeat those of UpdateMouseEvent: h - 480 + 431 below is its h - 49.
void CNewUISkillList::RenderSkillBar() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr || a->skill_number == 0 || world::Hero == nullptr) return;
  const int look = GetHudLook();
  const float x0 = ClassicFrameX();
  const float h = client::GetScreenHeight();
  const int current = world::Hero->CurrentSkillSlot;
  IKitDrawLayer& draw = KitDraw();
  if (look == 1 || look == 2) {
    RenderSkillIcon(current, x0 + 310, h - 480 + 448, 20, 28, true, 20, 20, true);
    return;
  }
  const int first = secondBank_ ? 6 : 1;
  // Gives the position on the i-th shown key; false for an empty key or a pet command without its
  // pet.
  auto shown = [&](int i, int& position) {
    const int slot = (first + i) % 10;
    position = hotKeys_[slot];
    if (position < 0) return false;
    if (position >= 120 && position <= 123 && !PetCommandAvailable()) return false;
    return true;
  };
  if (look == 6) {
    const HudMetrics& m = CurrentHudMetrics();
    const float w = m.skillSlotWidth - 2, sh = m.skillSlotHeight - 2;
    for (int i = 0; i < 5; ++i) {
      int position = -1;
      if (!shown(i, position)) continue;
      const float x = m.ArtX(291.0f + 65.0f * static_cast<float>(i)), y = m.ArtY(97.0f);
      RenderSkillIcon(position, x + 1, y + 1, w, sh, false);
      if (position == current) {
        // Drawn after the icon so that the frame lies on top of it; in the other looks the marked
        // box goes under the icon.
        draw.EnableAlphaTest(true);
        draw.Bitmap(kCurrentSlotFrame, x - 1, y - 1, m.skillSlotWidth + 2, m.skillSlotHeight + 2, 0, 0, 52.0f / 64.0f,
                    52.0f / 64.0f, true, true, 0);
      }
    }
    RenderSkillIcon(current, m.ArtX(617.0f) + 1, m.ArtY(97.0f) + 1, w, sh, false);
    return;
  }
  if (look == 3 || look == 4) {
    for (int i = 0; i < 5; ++i) {
      const float x = x0 + 331.5f + 22.0f * static_cast<float>(i), y = h - 38;
      int position = -1;
      if (shown(i, position)) {
        if (position == current)
          draw.Bitmap(kSkillBox2Look34, x, y, 22, 26, 0, 0, 36.0f / 64.0f, 44.0f / 64.0f, true, true, 0);
        RenderSkillIcon(position, x + 3, y + 3, 16, 21, false);
      }
      // The digit is drawn for an empty key as well, outside the test above.
      RenderNumber(x + 11, h - 43, (first + i) % 10, 0.75f);
    }
    draw.Bitmap(kSkillBoxLook34, x0 + 305, h - 38, 22, 26, 0, 0, 36.0f / 64.0f, 44.0f / 64.0f, true, true, 0);
    RenderSkillIcon(current, x0 + 305 + 3, h - 38 + 3, 16, 21, false);
    return;
  }
  for (int i = 0; i < 5; ++i) {
    int position = -1;
    if (!shown(i, position)) continue;
    const float x = x0 + 190 + 32 * static_cast<float>(i + 1), y = h - 480 + 431;
    if (position == current) draw.Bitmap(kSkillBox2, x, y, 32, 38, 0, 0, 1.0f, 38.0f / 64.0f, true, true, 0);
    RenderSkillIcon(position, x + 6, y + 6, 20, 28);
  }
  RenderSkillIcon(current, x0 + 392, h - 480 + 437, 20, 28);
}

}  // namespace qx::ui::hud
