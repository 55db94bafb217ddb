/*
 * Finds the skill at a position of the hero's skill array, takes its name from the skill table and
 * draws it in white over a translucent black box. Each failed lookup returns false before the
 * first draw call.
 */
#include "ui/hud/SkillNameTooltip.h"

#include <cstring>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

bool RenderSkillNameTooltip(int x, int y, int position) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr || position < 0 || position >= assets::kHeroSkillSlots) return false;
  const int id = a->skills[position];
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  if (id <= 0 || static_cast<size_t>(id) >= table.size()) return false;
  const char* name = table[static_cast<size_t>(id)].Name();
  // The length stops at 32 bytes, so a name that fills its field without a terminator is not read
  // further.
  const std::string text(name, strnlen(name, 32));
  if (text.empty()) return false;
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(0, 0, 0, 200 / 255.0f);
  draw.ColorRect(static_cast<float>(x), static_cast<float>(y), 120, 14, 0, 0, true);
  // The plain rectangle turned texturing off; the text after it needs it back.
  draw.EnableAlphaTestWhite();
  draw.SetColor(1, 1, 1, 1);
  KitText().SetFont(kKitFontNormal);
  RenderTextWithColors(text.c_str(), x, y + 1, 120, 0, 0xFFFFFFFFu, 0, 3);
  return true;
}

}  // namespace qx::ui::hud
