// The texts of the mix recipe database: recipe names, descriptions, advice
// and the line of each item condition with its colour class.
#include <string>
#include <vector>

#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemAddOptionInfo.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::world {

namespace {

using text::FormatTextArgs;

// Fallback when no formatter is installed. Level 0 or below adds nothing, so level 0 yields the
// plain table name and level 9 yields that name followed by " +9".
std::string MixDefaultItemName(int type, int level) {
  std::string name = CGMItemMng::GetInstance().GetItemAttribute(type).Name;
  if (level > 0) name += " +" + std::to_string(level);
  return name;
}

// Holds the one formatter pointer in a function-local static, created on first use. It is returned
// by reference so that the setter can write through it; null selects the default name.
MixItemNameFormatter& MixItemNameHook() {
  static MixItemNameFormatter hook = nullptr;
  return hook;
}

std::string MixItemName(int type, int level) {
  return MixItemNameHook() != nullptr ? MixItemNameHook()(type, level) : MixDefaultItemName(type, level);
}

// The full span 0-255 stands for "no limit". A range such as 0-254 still counts as a real
// restriction and gets printed.
bool IsAnyRange(int low, int high) { return low == 0 && high == 255; }

// "+12" style level suffixes are cut from a category name: a '+' one, two or
// three characters before the end ends the text one character before it.
void CutLevelSuffix(std::string& name) {
  const size_t n = name.size();
  // Example: "Sword +12" has its '+' at back == 3, so the resize keeps 9 - 3 - 1 = 5 characters,
  // "Sword", dropping the space too. A '+' at the very start gives 0, because the unsigned
  // subtraction would wrap.
  for (size_t back = 1; back <= 3 && back <= n; ++back) {
    if (name[n - back] == '+') {
      name.resize(n - back > 0 ? n - back - 1 : 0);
      return;
    }
  }
}

// Names a condition that covers a group of types. The pair of type bounds must equal a listed pair
// exactly; a narrower or wider range finds nothing. On false, out is untouched, and
// GetConditionText relies on that to keep the item name already in it.
bool CategoryName(const MixCondition& c, std::string& out) {
  const int lo = c.min_type, hi = c.max_type;
  auto is = [&](int a, int b) { return lo == a && hi == b; };
  int id = 0;
  // Tested first, so flag 4 decides the name whatever the type range is.
  if ((c.required_flags & 4) != 0) id = 2335;
  else if (is(0, 6143) || is(0, 7167)) id = 2336;
  else if (is(0, 3071)) id = 2337;
  else if (is(3072, 6143)) id = 2338;
  else if (is(6144, 6146) || is(6185, 6185)) id = 2339;
  else if (is(6147, 6150) || is(6186, 6186)) id = 2348;
  else if (lo == hi && (lo == 1030 || lo == 2054 || lo == 2567)) id = 2340;
  else if (is(6204, 6209)) id = 2680;
  else if (is(6214, 6218)) id = 2681;
  else if (is(6244, 6273)) id = 2682;
  else if (is(6244, 6272)) {
    out = FormatTextArgs("%s (%s)", {MixTextOf(2682), MixTextOf(2684)});
    return true;
  } else if (is(6245, 6273)) {
    out = FormatTextArgs("%s (%s)", {MixTextOf(2682), MixTextOf(2685)});
    return true;
  }
  if (id == 0) return false;
  out = MixTextOf(id);
  return true;
}

}  // namespace

std::string MixTextOf(int number) { return text::GetGlobalText(number); }

void SetMixItemNameFormatter(MixItemNameFormatter formatter) { MixItemNameHook() = formatter; }

std::string MixItemNameOf(int type, int level) { return MixItemName(type, level); }

bool CMixRecipes::FormatRecipeName(const MixRecipe& recipe, std::string& out, int line, bool forMostLikely) const {
  // Rule 'C' recipes take their name from the add options of first_type, not from the recipe's own
  // text numbers.
  if (recipe.rule == 'C') {
    std::vector<std::string> texts;
    const ItemAddOptioninfo& options = GetItemAddOptionInfo();
    // A type without add options (kind 0) has no texts to show.
    const bool haveTexts = options.Entry(first_type).optionKind1 != 0;
    if (haveTexts) options.GetOptionTexts(texts, first_type);
    if (forMostLikely || !haveTexts) {
      if (line != 1) return false;
      out = MixTextOf(2194);
      return true;
    }
    if (line != 1 && line != 2) return false;
    out = static_cast<size_t>(line) <= texts.size() ? texts[static_cast<size_t>(line - 1)] : std::string();
    return true;
  }
  if (line != 1) return false;
  // name_text3 counts only when name_text2 is set; with name_text2 at 0 the name is the first text
  // alone.
  if (recipe.name_text2 == 0) out = MixTextOf(recipe.name_text);
  else if (recipe.name_text3 != 0)
    out = FormatTextArgs("%s %s %s", {MixTextOf(recipe.name_text), MixTextOf(recipe.name_text2),
                                      MixTextOf(recipe.name_text3)});
  else out = FormatTextArgs("%s %s", {MixTextOf(recipe.name_text), MixTextOf(recipe.name_text2)});
  return true;
}

bool CMixRecipes::GetRecipeName(std::string& out, int line) const {
  if (const MixRecipe* recipe = GetCurrentRecipe()) return FormatRecipeName(*recipe, out, line, false);
  if (line != 1) return false;
  int with = 0;
  switch (GetMixRecipeMgr().GetMixType()) {
    case 4: with = 1212; break;
    case 5: with = 2061; break;
    case 6: with = 2062; break;
    case 7: with = 2063; break;
    default: break;
  }
  out = with != 0 ? FormatTextArgs(MixTextOf(1213), {MixTextOf(with)}) : FormatTextArgs(MixTextOf(601), {""});
  return true;
}

bool CMixRecipes::GetMostLikelyRecipeName(std::string& out, int line) const {
  const MixRecipe* recipe = GetMostLikelyRecipe();
  return recipe != nullptr && FormatRecipeName(*recipe, out, line, true);
}

bool CMixRecipes::GetRecipeDescription(std::string& out, int line) const {
  const MixRecipe* recipe = GetCurrentRecipe();
  // The line check must come before the array access, since line - 1 is the index. A text number
  // of 0 or less means there is no such line.
  if (recipe == nullptr || line < 1 || line > 3 || recipe->description_text[line - 1] <= 0) return false;
  out = MixTextOf(recipe->description_text[line - 1]);
  return true;
}

bool CMixRecipes::GetRecipeAdvice(std::string& out, int line) const {
  // Advice follows the most likely recipe, while the description follows the matched one, so
  // advice can appear before the box holds a full match.
  const MixRecipe* recipe = GetMostLikelyRecipe();
  if (recipe == nullptr || line < 1 || line > 3 || recipe->advice_text[line - 1] <= 0) return false;
  out = MixTextOf(recipe->advice_text[line - 1]);
  return true;
}

int CMixRecipes::GetConditionText(int condition, std::string& out, int itemCount) const {
  const MixRecipe* recipe = GetMostLikelyRecipe();
  if (recipe == nullptr || itemCount < 0 || condition < 0 || condition >= recipe->condition_count ||
      condition >= kMixConditions)
    return 0;
  const MixCondition& c = recipe->conditions[condition];
  // Starting name, built from the lower bounds. It stays as it is for a single type and is the
  // fallback for a type range without a category name.
  std::string line = MixItemName(c.min_type, c.min_level);
  const bool levelExact = c.min_level == c.max_level || IsAnyRange(c.min_level, c.max_level);
  const bool optionExact = c.min_option == c.max_option || IsAnyRange(c.min_option, c.max_option);
  const bool durabilityExact = c.min_durability == c.max_durability;
  // A single type with fixed or unlimited level and option needs no range text, as the name
  // already carries the level.
  if (c.min_type == c.max_type && levelExact && optionExact) {
    if (durabilityExact) line = FormatTextArgs("%s(%d)", {line, c.min_durability});
  } else {
    // The suffix is cut because the level range is appended below: for levels 4-9, "X +4" becomes
    // "X" and then "X +4~9".
    if (!CategoryName(c, line)) CutLevelSuffix(line);
    if (durabilityExact) line = FormatTextArgs("%s(%d)", {line, c.min_durability});
    if (!IsAnyRange(c.min_level, c.max_level)) {
      if (c.min_level == c.max_level) line = FormatTextArgs("%s +%d", {line, c.min_level});
      else if (c.min_level == 0) line = FormatTextArgs("%s +%d%s", {line, c.max_level, MixTextOf(2342)});
      else if (c.max_level == 255) line = FormatTextArgs("%s +%d%s", {line, c.min_level, MixTextOf(2341)});
      else line = FormatTextArgs("%s +%d~%d", {line, c.min_level, c.max_level});
    }
    if (!IsAnyRange(c.min_option, c.max_option)) {
      const std::string opt = MixTextOf(2343);
      if (c.min_option == c.max_option) line = FormatTextArgs("%s +%d%s", {line, c.min_option, opt});
      else if (c.min_option == 0)
        line = FormatTextArgs("%s +%d%s%s", {line, c.max_option, opt, MixTextOf(2342)});
      else if (c.max_option == 255)
        line = FormatTextArgs("%s +%d%s%s", {line, c.min_option, opt, MixTextOf(2341)});
      else line = FormatTextArgs("%s +%d~%d%s", {line, c.min_option, c.max_option, opt});
    }
  }
  const std::string unit = MixTextOf(2345);
  if (IsAnyRange(c.min_count, c.max_count)) line = FormatTextArgs("%s (%s)", {line, MixTextOf(2344)});
  else if (c.min_count == c.max_count) line = FormatTextArgs("%s %d%s", {line, c.min_count, unit});
  else if (c.min_count == 0) line = FormatTextArgs("%s %d%s %s", {line, c.max_count, unit, MixTextOf(2342)});
  else if (c.max_count == 255) line = FormatTextArgs("%s %d%s %s", {line, c.min_count, unit, MixTextOf(2341)});
  else line = FormatTextArgs("%s %d~%d%s", {line, c.min_count, c.max_count, unit});
  int prefix = 0;
  // Only one prefix is shown, so the order of the tests is the priority: 0x10, 8, 4, then 1.
  if ((c.required_flags & 0x10) != 0) prefix = 2650;
  else if ((c.required_flags & 8) != 0) prefix = 1550;
  else if ((c.required_flags & 4) != 0) prefix = 1089;
  else if ((c.required_flags & 1) != 0) prefix = 620;
  out = prefix != 0 ? FormatTextArgs("%s %s", {MixTextOf(prefix), line}) : line;
  // The window draws 255 bytes at most.
  if (out.size() > 255) out.resize(255);
  // With an empty box, remaining is not consulted: a condition that needs at least one item is 1,
  // an optional one 2.
  if (GetMixRecipeMgr().IsEmptyBox()) return c.min_count > 0 ? 1 : 2;
  const int r = remaining[condition];
  // Must precede the next test, or a condition with max_count 0 and nothing remaining would take
  // the colour of an unfilled one.
  if (r == 0) return 3;
  if (r >= c.max_count) return c.min_count > 0 ? 1 : 2;
  // Partly filled: a range of 1-5 with 3 remaining gives 3, while 2-5 with 3 remaining gives 2.
  return c.min_count > 1 ? 2 : 3;
}

}  // namespace qx::world
