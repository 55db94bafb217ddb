// Row text templates and their filters as one table of cases, run under the
// C locale and again under a UTF-8 locale (the results must not change), and
// record layouts over a ranking row.
#include <gtest/gtest.h>

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/providers/SFDataRanking.h"
#include "script/RecordLayout.h"
#include "script/RowTextTemplates.h"

namespace qx::script::test {
namespace {

// '$name' is Ana, '$score' 1234567, '$level' 10, '$neg' -1234; any other
// reference comes back in angle brackets so the test sees what was asked.
std::string SampleResolver(const std::string& reference) {
  // Names are matched with their '$', so a bare name is not one of the known values and comes back
  // in brackets.
  if (reference == "$name") return "Ana";
  if (reference == "$score") return "1234567";
  if (reference == "$level") return "10";
  if (reference == "$neg") return "-1234";
  return "<" + reference + ">";
}

struct TemplateCase {
  const char* text;
  const char* expanded;
};

// A token ends at the first closing brace, so {a{b}c} gives a{b followed by the plain text c}.
// Commas split a list, where an empty middle item is still asked for and an empty last one is
// dropped. Inside a filter call the argument stays whole, as in f(x, y), and an unknown filter
// passes its value through. A lone bare word comes out as plain text.
const std::vector<TemplateCase>& TemplateCases() {
  static const std::vector<TemplateCase> cases = {
      {"Lv {$level}", "Lv 10"},
      {"{a, b,c}", "<a>, <b>, <c>"},
      {"{a,,b}", "<a>, <>, <b>"},
      {"{a,b,}", "<a>, <b>"},
      {"{upper($name)}", "ANA"},
      {"{ UPPER ( $name ) }", "ANA"},
      {"{LoWeR($name)}", "ana"},
      {"{name}", "name"},
      {"{}", ""},
      {"x{  }y", "xy"},
      {"a{b", "a{b"},
      {"{a{b}c}", "a{bc}"},
      {"{f(x, y)}", "<x, y>"},
      {"{$x(1)}", "<$x(1)>"},
      {"{a)b(}", "a)b("},
      {"{commify($score)}", "1,234,567"},
      {"{commify($neg)}", "-1,234"},
      {"{money($score)}", "1,234,567.00"},
      {"{unknown($name)}", "Ana"},
      {"no braces at all", "no braces at all"},
  };
  return cases;
}

struct FilterCase {
  const char* filter;
  const char* value;
  const char* result;
};

// The number filters read a leading whole number and drop the rest, so 12.9 gives 12; text with no
// number, or one out of range, comes back unchanged. The smallest 64-bit value is there because it
// has no positive counterpart, so grouping by negating it would overflow. For hex the limit is 32
// bits: -1 wraps to 0xFFFFFFFF, while 4294967296, one past the largest, is left as it is.
const std::vector<FilterCase>& FilterCases() {
  static const std::vector<FilterCase> cases = {
      {"upper", "Ana", "ANA"},
      // Bytes of multi-byte characters are left alone.
      {"upper", "\xc3\xa9t\xc3\xa9", "\xc3\xa9T\xc3\xa9"},
      {"lower", "ABC\xc3\x89", "abc\xc3\x89"},
      {"commify", "1234567", "1,234,567"},
      {"commify", "-1234", "-1,234"},
      {"commify", "-123", "-123"},
      {"commify", "123", "123"},
      {"commify", "12.9", "12"},
      {"commify", "  +1000x", "1,000"},
      {"commify", "abc", "abc"},
      {"commify", "99999999999999999999", "99999999999999999999"},
      {"commify", "-9223372036854775808", "-9,223,372,036,854,775,808"},
      {"hex", "255", "0xFF"},
      {"hex", "0", "0x0"},
      {"hex", "-1", "0xFFFFFFFF"},
      {"hex", "x1", "x1"},
      {"hex", "4294967296", "4294967296"},
      {"money", "-5", "-5.00"},
      {"money", "1234567", "1,234,567.00"},
      {"money", "12.9", "12.00"},
      {"money", "abc", "abc"},
      {" Commify ", "1000", "1,000"},
      {"HEX", "16", "0x10"},
      {"nosuch", "value", "value"},
  };
  return cases;
}

// The traces nest, so a failure names the locale as well as the template or filter.
void ExpectAllCases(const char* locale) {
  SCOPED_TRACE(locale);
  for (const TemplateCase& c : TemplateCases()) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExpandTextTemplate(c.text, SampleResolver), c.expanded);
  }
  for (const FilterCase& c : FilterCases()) {
    SCOPED_TRACE(std::string(c.filter) + " of " + c.value);
    EXPECT_EQ(ApplyTemplateFilter(c.filter, c.value), c.result);
  }
}

TEST(RowTextTemplatesTest, TemplatesAndFiltersGiveTheSameTextsInEveryLocale) {
  // The text is copied at once, because later setlocale calls may overwrite the buffer that this
  // pointer refers to.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  ExpectAllCases("C");
  // Not every system has this locale; where it is missing the second run is skipped and the test
  // does not fail.
  if (std::setlocale(LC_ALL, "C.UTF-8") != nullptr) ExpectAllCases("C.UTF-8");
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(RowTextTemplatesTest, ExpandingWithoutAResolverThrows) {
  // Even a lone word, which needs no value from a resolver to come out as text, throws when the
  // resolver is empty.
  EXPECT_THROW(ExpandTextTemplate("{a}", TemplateResolver()), std::bad_function_call);
}

TEST(RowTextTemplatesTest, RecordLayoutFormatsTheFieldsOfARankingRow) {
  const framework::RankingRow row{"Ana", "Knight", 3, 4200};
  RecordLayout layout;
  // Takes each offset as the distance in bytes between a member and the start of this row, so the
  // layout can find the same member in the row it is handed later.
  const auto offsetOf = [&row](const void* member) {
    return static_cast<size_t>(static_cast<const char*>(member) - reinterpret_cast<const char*>(&row));
  };
  layout.AddField("name", offsetOf(&row.name), RecordLayout::kText);
  layout.AddField("vip", offsetOf(&row.vip), RecordLayout::kU8);
  // Registered first as a 16-bit field and then again under a spelling with spaces, '$' and a
  // capital. Names are compared without these, so the second call replaces the first.
  layout.AddField("score", offsetOf(&row.score), RecordLayout::kI16);
  layout.AddField(" $Score ", offsetOf(&row.score), RecordLayout::kU32);  // replaces
  layout.AddComputedField("idx", [](const void*) { return std::string("7"); });
  // A computed field without a function is accepted, and formats as empty text.
  layout.AddComputedField("empty", nullptr);
  layout.AddField("odd", 0, 42);

  EXPECT_EQ(layout.FormatField(&row, "$SCORE"), "4200");
  EXPECT_EQ(layout.FormatField(&row, "name"), "Ana");
  EXPECT_EQ(layout.FormatField(&row, "vip"), "3");
  EXPECT_EQ(layout.FormatField(&row, "$idx"), "7");
  EXPECT_EQ(layout.FormatField(&row, "empty"), "");
  EXPECT_EQ(layout.FormatField(&row, "odd"), "");
  // An unknown name comes back exactly as written, with its '$' and capital, whereas a known field
  // with nothing to format gives an empty text.
  EXPECT_EQ(layout.FormatField(&row, "$Nothing"), "$Nothing");
  EXPECT_EQ(layout.FormatField(nullptr, "name"), "");
  EXPECT_TRUE(layout.HasField(" $NAME"));
  EXPECT_FALSE(layout.HasField("class_name"));
  // The idx function supplies 7, upper turns Ana into ANA, and commify groups 4200 as 4,200. The
  // argument score has no '$', so a bare field name is resolved inside a filter too.
  EXPECT_EQ(layout.ExpandForRecord(&row, "#{$idx} {upper($name)} {commify(score)}"), "#7 ANA 4,200");
}

TEST(RowTextTemplatesTest, FloatAndCharacterFieldsUseTheirTextForms) {
  // The values are picked for their edges: big needs the exponent form, chars has a letter behind
  // its first zero byte that must not appear, and flag holds 2 to show that a nonzero byte reads
  // as 1.
  struct Sample {
    float small = 1.5f;
    float big = 100000000.0f;
    char chars[8] = {'a', 'b', 0, 'z', 0, 0, 0, 0};
    int16_t negative = -12;
    uint8_t flag = 2;
  } sample;
  RecordLayout layout;
  layout.AddField("small", offsetof(Sample, small), RecordLayout::kFloat);
  layout.AddField("big", offsetof(Sample, big), RecordLayout::kFloat);
  layout.AddField("chars", offsetof(Sample, chars), RecordLayout::kChars);
  layout.AddField("negative", offsetof(Sample, negative), RecordLayout::kI16);
  layout.AddField("flag", offsetof(Sample, flag), RecordLayout::kBool);
  EXPECT_EQ(layout.FormatField(&sample, "small"), "1.5");
  EXPECT_EQ(layout.FormatField(&sample, "big"), "1e+08");
  EXPECT_EQ(layout.FormatField(&sample, "chars"), "ab");
  EXPECT_EQ(layout.FormatField(&sample, "negative"), "-12");
  EXPECT_EQ(layout.FormatField(&sample, "flag"), "1");
}

}  // namespace
}  // namespace qx::script::test
