/*
 * Keeps one shop title per player character and draws it over the head. AddShopTitle stores the
 * texts and measures them once; RenderAll then projects, separates, clamps, highlights and draws
 * the boxes each frame from those stored sizes. Entries are found by character pointer, and the
 * masked key stored with each shows whether the slot still belongs to the same player.
 * CheckKeyIntegrity has to run regularly to drop those that no longer match. The colour getters
 * give other code the matching colours without drawing.
 */
#include "ui/overhead/PersonalShopTitleMap.h"

#include <algorithm>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "graphics/WorldScreenProjection.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/OverheadText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::overhead {

namespace {

// The lift is in world units above the top of the bounding box, before projection; kTitleRaise is
// in window pixels, after it.
constexpr float kTitleLift = 60.0f;
constexpr int kTitleRaise = 36;
constexpr int kShortTitleBytes = 14;
constexpr int kShortTitleCut = 12;
// The blink counts drawn frames and not time, so its speed follows the frame rate: 3 frames lit
// out of every 8.
constexpr int kBlinkFrames = 8;
constexpr int kBlinkOnFrames = 3;

int MaskedKey(int key) { return key & kShopTitleKeyMask; }

// The length is bounded by the field, so a name that fills it without a terminator is still read
// correctly.
std::string NameOf(const world::CHARACTER& c) { return std::string(c.Name, strnlen(c.Name, sizeof c.Name)); }

int TitleLineHeight() {
  const int h = KitText().GetTextExtentPoint("A").cy;
  // The fallback keeps the box height above zero when the font gives no measure.
  return h > 0 ? h : 12;
}

// Leaves the given font selected; SetTexts puts the normal one back when it has finished
// measuring.
int TextWidth(const std::string& text, int font) {
  KitText().SetFont(font);
  return KitText().GetTextExtentPoint(text.c_str()).cx;
}

bool IsHostile(const world::CHARACTER& c) { return c.GuildRelationship == 2 || c.GuildRelationship == 8; }

// Text at a window pixel point; the renderer places in UI units.
void TextAtPixel(int x, int y, const std::string& text, int w, int h) {
  // Boxes are kept in pixels, so position and size are both divided by the scale: pixel 300 at
  // scale 1.5 becomes unit 200, with fractions cut off.
  const float sx = KitScaleX(), sy = KitScaleY();
  KitText().RenderText(static_cast<int>(x / sx), static_cast<int>(y / sy), text.c_str(), static_cast<int>(w / sx),
                       static_cast<int>(h / sy), 0);
}

}  // namespace

// Breaks at the last space that leaves line1 at most kShopTitleWrapBytes long, and drops that
// space. Only one break is made, so line2 takes the whole remainder whatever its length, and
// SetTexts widens the box to suit.
void WrapShopTitle(const std::string& title, std::string& line1, std::string& line2) {
  if (title.size() <= kShopTitleWrapBytes) {
    line1 = title;
    line2.clear();
    return;
  }
  // The search starts at index kShopTitleWrapBytes itself, since a space there still leaves a
  // first line of exactly the full length. The index is valid because the title is longer than
  // that.
  for (size_t i = kShopTitleWrapBytes + 1; i-- > 0;) {
    if (title[i] == ' ') {
      line1 = title.substr(0, i);
      line2 = title.substr(i + 1);
      return;
    }
  }
  // No space: the cut moves back to the start of the character it would part.
  const size_t cut = Utf8PrefixLength(title, kShopTitleWrapBytes);
  line1 = title.substr(0, cut);
  line2 = title.substr(cut);
}

// Titles of up to 14 bytes come back whole. Longer ones keep whole characters until at least 12
// bytes are taken, then get "..": 15 ASCII bytes give 12 + 2 = 14, while a double-byte character
// starting at byte 11 is kept whole and gives 13 + 2 = 15.
std::string ShortShopTitle(const std::string& title) {
  if (title.size() <= kShortTitleBytes) return title;
  const bool utf8 = text::CLanguageService::IsUtf8(title);
  size_t at = 0;
  while (at < kShortTitleCut && at < title.size()) {
    const unsigned char b = static_cast<unsigned char>(title[at]);
    if (b < 0x80) {
      at += 1;
    } else if (utf8) {
      // A whole UTF-8 sequence: its lead byte and every continuation byte.
      ++at;
      while (at < title.size() && (static_cast<unsigned char>(title[at]) & 0xC0) == 0x80) ++at;
    } else {
      // Outside UTF-8 a high byte is taken as the first of a double-byte character, so both bytes
      // are passed together.
      at += 2;
    }
  }
  return title.substr(0, std::min(at, title.size())) + "..";
}

CPersonalShopTitleMap* CPersonalShopTitleMap::GetInstance() {
  static CPersonalShopTitleMap instance;
  return &instance;
}

// Stores the texts and works out the box in pixels. Each part has to be measured in the font
// RenderTitle draws it with: bold for label and name, normal for the title lines.
void CPersonalShopTitleMap::SetTexts(PersonalShopTitle& entry, const std::string& name, const std::string& title) {
  entry.Name = name;
  entry.Title = title;
  const std::string label = text::GetGlobalText(kShopLabelText);
  KitText().SetFont(kKitFontBold);
  const KitTextExtent labelSize = KitText().GetTextExtentPoint(label.c_str());
  entry.LabelWidth = labelSize.cx;
  entry.LabelHeight = labelSize.cy;
  WrapShopTitle(title, entry.Line1, entry.Line2);
  const int L = TitleLineHeight();
  const int nameWidth = TextWidth(name, kKitFontBold);
  // Label and name share the first row, so the box is at least as wide as both together. A label
  // of 40 and a name of 50 with a title line of 120 make it 120 wide; a title line of 70 leaves it
  // at 90.
  const int head = entry.LabelWidth + nameWidth;
  if (!entry.Line2.empty()) {
    entry.Height = 3 * L;
    entry.Width = std::max({TextWidth(entry.Line1, kKitFontNormal), TextWidth(entry.Line2, kKitFontNormal), head});
  } else if (!entry.Line1.empty()) {
    entry.Height = 2 * L;
    entry.Width = std::max(TextWidth(entry.Line1, kKitFontNormal), head);
  } else {
    entry.Height = L;
    entry.Width = head;
  }
  KitText().SetFont(kKitFontNormal);
}

// Adds a title or replaces the texts of an existing one. False means no character or not a player;
// a key mismatch on an existing entry is only logged, leaves the entry as it was and still returns
// true.
bool CPersonalShopTitleMap::AddShopTitle(int key, world::CHARACTER* character, const std::string& title) {
  if (character == nullptr) return false;
  const std::string name = NameOf(*character);
  if (character->Object.Kind != kPlateKindPlayer) {
    ClientLogWrite("@ AddShopTitle - there is NOT player object(id : %s) \n", name.c_str());
    return false;
  }
  auto it = titles_.find(character);
  if (it == titles_.end()) {
    auto entry = std::make_unique<PersonalShopTitle>();
    entry->Key = MaskedKey(key);
    SetTexts(*entry, name, title);
    // A placeholder until RenderAll places the box; no drawing happens in between.
    entry->ScreenX = entry->ScreenY = -1;
    entry->Shown = true;
    titles_.emplace(character, std::move(entry));
    return true;
  }
  PersonalShopTitle& entry = *it->second;
  if (entry.Key == MaskedKey(key)) {
    // Shown and Highlighted are left alone, so a hidden title stays hidden when its text changes.
    SetTexts(entry, name, title);
    entry.ScreenX = entry.ScreenY = -1;
  } else {
    ClientLogWrite("@ AddShopTitle - player key-value dismatch(id : %s) \n", name.c_str());
  }
  return true;
}

// Removes entries whose character now has another masked key or is no longer a player. It reads
// through the stored character pointers, so those have to be valid for as long as their entries
// exist.
void CPersonalShopTitleMap::CheckKeyIntegrity() {
  for (auto it = titles_.begin(); it != titles_.end();) {
    const world::CHARACTER& c = *it->first;
    const PersonalShopTitle& entry = *it->second;
    const int current = MaskedKey(c.Key);
    if (current == entry.Key && c.Object.Kind == kPlateKindPlayer) {
      ++it;
      continue;
    }
    if (current == entry.Key)
      ClientLogWrite("@ CheckKeyIntegrity - player type invalid(id : %s, server's key : %d, client array's key : %d) \n",
                     entry.Name.c_str(), entry.Key, current);
    else
      ClientLogWrite(
          "@ CheckKeyIntegrity - player key-value dismatch(id : %s, server's key : %d, client array's key : %d) \n",
          entry.Name.c_str(), entry.Key, current);
    // Erased only after the log lines, because entry refers into the element; erase returns the
    // next one to look at.
    it = titles_.erase(it);
  }
}

// Moves overlapping boxes apart vertically, then pushes the boxes into the window. The clamp comes
// last, so staying on screen takes precedence over staying apart.
void CPersonalShopTitleMap::SeparateAndClamp(int width, int height) {
  for (auto& [ca, a] : titles_) {
    for (auto& [cb, b] : titles_) {
      if (ca == cb) continue;
      // Worked out again for each pair, because an earlier pair may already have moved a.
      const int aRight = a->ScreenX + a->Width, aBottom = a->ScreenY + a->Height;
      const int bRight = b->ScreenX + b->Width, bBottom = b->ScreenY + b->Height;
      // The comparisons are strict, so boxes that merely touch do not overlap; that is how a pair
      // ends up after the move below.
      if (aRight > b->ScreenX && a->ScreenX < bRight && aBottom > b->ScreenY && a->ScreenY < bBottom) {
        // The side depends on where a's bottom edge lies against b's middle. With b from 100 to
        // 136 the middle is 118: a bottom edge at 110 puts a above b, one at 120 puts its top at
        // 136.
        if (aBottom < (b->ScreenY + bBottom) / 2)
          a->ScreenY = b->ScreenY - a->Height;
        else
          a->ScreenY = bBottom;
      }
    }
  }
  for (auto& [c, e] : titles_) {
    e->ScreenX = std::max(e->ScreenX, 0);
    // Leaves a gap of 4 pixels on the right: in a window 1024 wide, a box 100 wide at 924 or
    // beyond goes to 920.
    if (e->ScreenX >= width - e->Width) e->ScreenX = width - e->Width - 4;
    e->ScreenY = std::max(e->ScreenY, 0);
    e->ScreenY = std::min(e->ScreenY, height - e->Height);
  }
}

// Places the boxes afresh from the characters' positions, so the shifts of the previous frame do
// not add up. Hidden titles are placed as well and still push others aside.
void CPersonalShopTitleMap::RenderAll() {
  if (titles_.empty()) return;
  for (auto& [c, e] : titles_) {
    const float at[3] = {c->Object.Position[0], c->Object.Position[1],
                         c->Object.Position[2] + c->Object.BoundingBoxMax[2] + kTitleLift};
    int sx = 0, sy = 0;
    // Projects the lifted point above the head; the box is then centred on it horizontally and
    // starts 36 pixels higher.
    client::graphics::WorldToScreenPixel(at, sx, sy);
    e->ScreenX = sx - e->Width / 2;
    e->ScreenY = sy - kTitleRaise;
  }
  const int W = client::WindowPixelWidth > 0 ? static_cast<int>(client::WindowPixelWidth) : 1024;
  const int H = client::WindowPixelHeight > 0 ? static_cast<int>(client::WindowPixelHeight) : 768;
  SeparateAndClamp(W, H);
  frameCount_ = (frameCount_ + 1) % kBlinkFrames;

  const int pointed = PointedCharacterIndex();
  const world::CHARACTER* under = pointed >= 0 ? world::GetCharacter(pointed) : nullptr;
  // Lit while the counter is 0, 1 or 2 and the command is armed with a character under the
  // pointer.
  const bool blink = under != nullptr && frameCount_ < kBlinkOnFrames && ViewShopCommandArmed();
  for (auto& [c, e] : titles_) {
    if (blink) {
      if (c == under) e->Highlighted = true;
    } else {
      // In the other five frames, or when nothing is pointed at, each title loses its highlight,
      // including one the pointer has since left.
      e->Highlighted = false;
    }
  }
  // Tested only here, so positions and the blink go on while the display is off.
  if (!display_) return;
  for (auto& [c, e] : titles_)
    if (e->Shown) RenderTitle(*e, c->PKLevel);
}

// Draws a placed box: label and name in the first row, up to two title lines below. The PK level
// alone decides the special colours here, while the colour getters also look at the guild
// relationship.
void CPersonalShopTitleMap::RenderTitle(const PersonalShopTitle& e, int pkLevel) const {
  uint32_t label = 0, name = 0, bg = 0;
  if (pkLevel >= 4 && pkLevel <= 6) {
    static const uint32_t kPk[3] = {0xff00b4e6u, 0xff006ee6u, 0xff0014f0u};
    label = name = kPk[pkLevel - 4];
    bg = e.Highlighted ? 0x80527ab6u : 0x8029396cu;
  } else {
    label = e.Highlighted ? 0xff29396cu : 0xff0096fau;
    name = e.Highlighted ? 0xffffe6e6u : 0xff00e6e6u;
    bg = e.Highlighted ? 0x800096fau : 0x8029396cu;
  }
  IKitTextRenderer& text = KitText();
  const uint32_t savedText = text.GetTextColor(), savedBg = text.GetBgColor();
  const int L = TitleLineHeight();
  text.SetFont(kKitFontBold);
  text.SetBgColor(bg);
  text.SetTextColor(label);
  TextAtPixel(e.ScreenX, e.ScreenY, text::GetGlobalText(kShopLabelText), e.LabelWidth, L);
  text.SetTextColor(name);
  // The name gets what the label leaves of the box width, so the first row spans the whole box:
  // 120 - 40 = 80.
  TextAtPixel(e.ScreenX + e.LabelWidth, e.ScreenY, e.Name, e.Width - e.LabelWidth, L);
  text.SetFont(kKitFontNormal);
  text.SetBgColor(0xC829396Cu);  // (108, 57, 41, 200)
  text.SetTextColor(0xFFFFFFFFu);
  if (!e.Line2.empty()) {
    TextAtPixel(e.ScreenX, e.ScreenY + L, e.Line1, e.Width, L);
    TextAtPixel(e.ScreenX, e.ScreenY + 2 * L, e.Line2, e.Width, L);
  } else if (!e.Line1.empty()) {
    TextAtPixel(e.ScreenX, e.ScreenY + L, e.Line1, e.Width, L);
  }
  // The text renderer is shared, so both colours are put back; the font stays at normal.
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
}

void CPersonalShopTitleMap::RemoveTitle(world::CHARACTER* character) { titles_.erase(character); }

void CPersonalShopTitleMap::RemoveAllButHero(int heroKey) {
  for (auto it = titles_.begin(); it != titles_.end();) {
    // A negative key means no hero and removes every title; it is tested before masking, which
    // could turn it into an ordinary key.
    if (heroKey >= 0 && it->second->Key == MaskedKey(heroKey))
      ++it;
    else
      it = titles_.erase(it);
  }
}

void CPersonalShopTitleMap::RemoveAll() { titles_.clear(); }

// Compares masked keys, as stored by AddShopTitle, so callers may pass the raw key. Scans all
// entries and returns null when none matches.
world::CHARACTER* CPersonalShopTitleMap::FindCharacterByKey(int key) const {
  for (const auto& [c, e] : titles_)
    if (e->Key == MaskedKey(key)) return const_cast<world::CHARACTER*>(c);
  return nullptr;
}

const PersonalShopTitle* CPersonalShopTitleMap::Find(const world::CHARACTER* character) const {
  auto it = titles_.find(character);
  return it != titles_.end() ? it->second.get() : nullptr;
}

PersonalShopTitle* CPersonalShopTitleMap::Find(const world::CHARACTER* character) {
  auto it = titles_.find(character);
  return it != titles_.end() ? it->second.get() : nullptr;
}

// True for hidden titles too; SelectNamePlates relies on this to leave out shop keepers.
bool CPersonalShopTitleMap::HasShopTitle(const world::CHARACTER* character) const { return Find(character) != nullptr; }

// False both for a hidden title and for a character without one.
bool CPersonalShopTitleMap::IsShown(const world::CHARACTER* character) const {
  const PersonalShopTitle* e = Find(character);
  return e != nullptr && e->Shown;
}

bool CPersonalShopTitleMap::IsHighlighted(const world::CHARACTER* character) const {
  const PersonalShopTitle* e = Find(character);
  return e != nullptr && e->Highlighted;
}

void CPersonalShopTitleMap::ShowTitle(const world::CHARACTER* character) {
  if (PersonalShopTitle* e = Find(character)) e->Shown = true;
}

void CPersonalShopTitleMap::HideTitle(const world::CHARACTER* character) {
  if (PersonalShopTitle* e = Find(character)) e->Shown = false;
}

// Leaves text untouched when it returns false.
bool CPersonalShopTitleMap::GetFullTitle(const world::CHARACTER* character, std::string& text) const {
  const PersonalShopTitle* e = Find(character);
  if (e == nullptr) return false;
  text = e->Title;
  return true;
}

bool CPersonalShopTitleMap::GetShortTitle(const world::CHARACTER* character, std::string& text) const {
  const PersonalShopTitle* e = Find(character);
  if (e == nullptr) return false;
  text = ShortShopTitle(e->Title);
  return true;
}

uint32_t CPersonalShopTitleMap::GetTitleBgColor(const world::CHARACTER* character) const {
  const bool lit = IsHighlighted(character);
  // Hostile characters share the PK background when lit; unlit, both cases use the same colour.
  if (character != nullptr && (IsHostile(*character) || (character->PKLevel >= 4 && character->PKLevel <= 6)))
    return lit ? 0x80527ab6u : 0x8029396cu;
  return lit ? 0x800096fau : 0x8029396cu;
}

namespace {

// Hostility is tested first and gives the colour of PK level 6, so a hostile character at level 4
// gets 0xff0014f0 and not 0xff00b4e6. The highlight counts only when neither hostility nor PK
// levels 4 to 6 apply.
uint32_t PkTitleColor(const world::CHARACTER* c, uint32_t lit, uint32_t plain, bool highlighted) {
  if (c != nullptr && IsHostile(*c)) return 0xff0014f0u;
  if (c != nullptr && c->PKLevel == 4) return 0xff00b4e6u;
  if (c != nullptr && c->PKLevel == 5) return 0xff006ee6u;
  if (c != nullptr && c->PKLevel == 6) return 0xff0014f0u;
  return highlighted ? lit : plain;
}

}  // namespace

uint32_t CPersonalShopTitleMap::GetTitleColor(const world::CHARACTER* character) const {
  // The fallback pair equals the label colours in RenderTitle, lit and plain.
  return PkTitleColor(character, 0xff29396cu, 0xff0096fau, IsHighlighted(character));
}

uint32_t CPersonalShopTitleMap::GetLabelColor(const world::CHARACTER* character) const {
  // The fallback pair equals the name colours in RenderTitle, lit and plain.
  return PkTitleColor(character, 0xffffe6e6u, 0xff00e6e6u, IsHighlighted(character));
}

}  // namespace qx::ui::overhead
