// The material lines of the mix expansion: what a rule asks for in words.
#include <string>

#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "text/TextArgFormat.h"
#include "ui/mix/MixExpansionState.h"
#include "ui/tooltip/ItemNames.h"

namespace qx::ui {

namespace {

std::string G(int number) { return text::GetGlobalText(number); }

// Falls back to "Por" while no language service exists.
std::string MixLanguageCode() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  return service != nullptr ? service->LanguageCode() : std::string("Por");
}

// 0 to 255 spans the whole byte, so such a range restricts nothing and is not printed as one.
bool IsAnyRange(int low, int high) { return low == 0 && high == 255; }

// The group text of a type range that names its level, or "".
std::string LevelledGroupText(int lo, int hi) {
  // Only exact pairs of ends are recognised: 0 to 3071 has a group text, while 0 to 3000 gives ""
  // and the caller tries the next source.
  if (lo == 0 && (hi == 6143 || hi == 7167)) return G(2336);
  if (lo == 0 && hi == 3071) return G(2337);
  if (lo == 3072 && hi == 6143) return G(2338);
  if ((lo == 6144 && hi == 6146) || (lo == 6185 && hi == 6185)) return G(2339);
  if ((lo == 6147 && hi == 6150) || (lo == 6186 && hi == 6186)) return G(2348);
  return {};
}

// The group text of a type range shown without a level, or "".
std::string PlainGroupText(int lo, int hi) {
  // A single type can arrive here too, when its level or option is what varies.
  if (lo == hi && (lo == 1030 || lo == 2054 || lo == 2567)) return G(2340);
  if (lo == 6204 && hi == 6209) return G(2680);
  if (lo == 6214 && hi == 6218) return G(2681);
  if (lo == 6244 && hi == 6273) return G(2682);
  if (lo == 6244 && hi == 6272) return text::FormatTextArgs("%s (%s)", {G(2682), G(2684)});
  if (lo == 6245 && hi == 6273) return text::FormatTextArgs("%s (%s)", {G(2682), G(2685)});
  return {};
}

// The item name without its "+level": each of the last three characters
// that is a '+' cuts the text just before the blank in front of it.
std::string WithoutLevel(std::string name) {
  // n keeps the original length while name may shrink, which is why the position is checked again.
  // "Sword +13" has its '+' at index 6, the third character from the end, and is cut to 5
  // characters, "Sword".
  const size_t n = name.size();
  for (size_t back = 1; back <= 3 && back <= n; ++back) {
    const size_t at = n - back;
    if (at < name.size() && name[at] == '+') name.resize(at > 0 ? at - 1 : 0);
  }
  return name;
}

}  // namespace

// Builds the line from the inside out: name with level, then options, then quantity, and finally
// the marks put in front. Group texts are tried only when the rule covers a range; an exact rule
// keeps the item's own name.
std::string FormatMaterialText(const MixMaterialRule& r) {
  std::string line = FormatItemName(r.typeMin, r.levelMin);
  const bool levelRange = r.levelMin != r.levelMax && !IsAnyRange(r.levelMin, r.levelMax);
  const bool optionRange = r.optionMin != r.optionMax && !IsAnyRange(r.optionMin, r.optionMax);
  const bool range = r.typeMin != r.typeMax || levelRange || optionRange;
  if (!range) {
    // The durability is shown only when it is one exact value, so 1 to 1 adds "(1)" and 1 to 255
    // adds nothing.
    if (r.durabilityMin == r.durabilityMax) line = text::FormatTextArgs("%s(%d)", {line, int{r.durabilityMin}});
  } else {
    const std::string levelled = LevelledGroupText(r.typeMin, r.typeMax);
    if (!levelled.empty()) {
      // Equal levels print once and level 0 not at all: 4 to 4 gives "+4", 4 to 15 gives "+4~+15".
      if (r.levelMin == r.levelMax && r.levelMin != 0)
        line = text::FormatTextArgs("%s +%d", {levelled, int{r.levelMin}});
      else if (r.levelMin == r.levelMax)
        line = levelled;
      else
        line = text::FormatTextArgs("%s +%d~+%d", {levelled, int{r.levelMin}, int{r.levelMax}});
    } else {
      const std::string plain = PlainGroupText(r.typeMin, r.typeMax);
      line = plain.empty() ? WithoutLevel(line) : plain;
    }
    // A bound of 0 or 255 counts as open and only the other end is printed: 4 to 255 shows 4, 0 to
    // 8 shows 8, and 4 to 12 shows both.
    if (!IsAnyRange(r.optionMin, r.optionMax)) {
      if (r.optionMin == r.optionMax)
        line = text::FormatTextArgs("%s +%d%s", {line, int{r.optionMin}, G(2343)});
      else if (r.optionMin == 0)
        line = text::FormatTextArgs("%s +%d%s%s", {line, int{r.optionMax}, G(2343), G(2342)});
      else if (r.optionMax == 255)
        line = text::FormatTextArgs("%s +%d%s%s", {line, int{r.optionMin}, G(2343), G(2341)});
      else
        line = text::FormatTextArgs("%s +%d~%d%s", {line, int{r.optionMin}, int{r.optionMax}, G(2343)});
    }
  }
  // The unrestricted case must be tested first, because 0 to 255 would also match the branch for a
  // minimum of 0. A quantity of 2 to 4 prints "2~4".
  if (IsAnyRange(r.countMin, r.countMax))
    line = text::FormatTextArgs("%s (%s)", {line, G(2344)});
  else if (r.countMin == r.countMax)
    line = text::FormatTextArgs("%s %d%s", {line, int{r.countMin}, G(2345)});
  else if (r.countMin == 0)
    line = text::FormatTextArgs("%s %d%s %s", {line, int{r.countMax}, G(2345), G(2342)});
  else if (r.countMax == 255)
    line = text::FormatTextArgs("%s %d%s %s", {line, int{r.countMin}, G(2345), G(2341)});
  else
    line = text::FormatTextArgs("%s %d~%d%s", {line, int{r.countMin}, int{r.countMax}, G(2345)});
  // Each mark goes in front of the line so far, so a rule with both begins with the ancient one.
  if (r.needExcellent != 0) line = text::FormatTextArgs("%s %s", {G(620), line});
  if (r.needAncient != 0) line = text::FormatTextArgs("%s %s", {G(1089), line});
  return line;
}

// An empty result tells ReceiveRecipeDetails to use FormatMaterialText instead.
std::string FixedMaterialText(int recipeId, const MixMaterialRule& rule) {
  if (recipeId < 240 || recipeId > 248) return {};
  if (rule.kind == 1) {
    if (recipeId == 240) return "1x Ancient +9+, Life +1+";
    if (recipeId == 246) return "1x Excellent +9+, Life +1+";
    if (recipeId == 248) {
      const std::string code = MixLanguageCode();
      if (code == "Por") return "1x item comum +9+, Life +1+";
      if (code == "Spn") return "1x item normal +9+, Life +1+";
      return "1x normal item +9+, Life +1+";
    }
  }
  // Rules of another kind, and kind 1 rules of the recipes not named above, end here. The name is
  // asked for at level 0 and only the minimum quantity shows: a countMin of 3 gives "3x" and the
  // name.
  return text::FormatTextArgs("%ux %s", {unsigned{rule.countMin}, FormatItemName(rule.typeMin, 0)});
}

}  // namespace qx::ui
