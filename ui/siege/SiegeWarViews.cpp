/*
 * Draws the character dots of the observer's and the soldier's map, and holds the two slot tests
 * that the commander's map uses as well.
 */
#include "ui/siege/SiegeWarViews.h"

#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int kPurpleObjectType = 863;

}  // namespace

// Callers dereference GetCharacter(slot) without a check of their own after this returns true, so
// the null test has to stay.
bool SiegeMapShowsCharacter(int slot) {
  const world::CHARACTER* c = world::GetCharacter(slot);
  if (c == nullptr || !c->IsLive() || c == world::Hero) return false;
  const int kind = c->Object.Kind;
  return kind == 1 || kind == 2 || kind == 4;
}

// The object type counts only together with kind 2; a character of kind 1 is not purple whatever
// its type.
bool SiegeMapPurple(int slot) {
  const world::CHARACTER* c = world::GetCharacter(slot);
  return c != nullptr && (c->Object.Kind == 4 || (c->Object.Kind == 2 && c->Object.Type == kPurpleObjectType));
}

void CNewUISiegeWarObserver::RenderCharacters() {
  KitText().SetFont(kKitFontNormal);
  for (int slot = 0; slot < world::kMaxCharacters; ++slot) {
    if (!SiegeMapShowsCharacter(slot)) continue;
    const world::CHARACTER& c = *world::GetCharacter(slot);
    SetAlphaColor(0.8f, 0.8f, 0.8f);
    Dot(static_cast<float>(MapPointX(c.PositionX)), static_cast<float>(MapPointY(c.PositionY)));
  }
}

void CNewUISiegeWarSoldier::RenderCharacters() {
  for (int slot = 0; slot < world::kMaxCharacters; ++slot) {
    if (!SiegeMapShowsCharacter(slot)) continue;
    const world::CHARACTER& c = *world::GetCharacter(slot);
    // Purple is tested before the side buff, so an NPC that carries the buff stays purple. With
    // sideBuff_ 0 everyone else is red.
    if (SiegeMapPurple(slot))
      SetAlphaColor(1.0f, 0.0f, 1.0f);
    else if (sideBuff_ != 0 && c.Object.Buffs.HasBuff(sideBuff_))
      SetAlphaColor(0.0f, 1.0f, 0.0f);
    else
      SetAlphaColor(0.8f, 0.0f, 0.0f);
    Dot(static_cast<float>(MapPointX(c.PositionX)), static_cast<float>(MapPointY(c.PositionY)));
  }
  RenderGroupOrders();
}

}  // namespace qx::ui
