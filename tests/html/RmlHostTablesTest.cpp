// The HTML host's pure parts: the value tree and its conversions, the UTF-8
// guard, the [RMLUI] settings and dp ratio over INI fixtures, the routing of
// document names to the 21 contexts, the HTML text table and its tokens,
// "gltex:" sources (those the windows write among them) and their texel regions, and the minimum font size rule.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/BitmapEntry.h"
#include "html/RmlContexts.h"
#include "html/RmlDataModels.h"
#include "html/RmlFonts.h"
#include "html/RmlRenderInterface.h"
#include "html/RmlSettings.h"
#include "html/RmlSystemInterface.h"
#include "html/RmlUtf8.h"
#include "html/rml/RmlDocument.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"

namespace rml_host_tables_test {

using qxrml::Data;

// A default Data is null and takes its kind from its first use: indexing by key makes an object,
// Append makes an array and returns the new element.
TEST(RmlHostData, KindsCopiesAndMovesKeepEveryField) {
  Data root;
  root["name"] = "Halvard";
  root["level"] = 12;
  Data& list = root["list"];
  list.Append() = 1.5;
  list.Append() = true;
  EXPECT_EQ(root.kind, Data::kObject);
  EXPECT_EQ(list.kind, Data::kArray);

  // A value turned into another kind holds nothing of the old one.
  Data v("text");
  // Append on a text has to drop the text and leave one null element. The key lookup further down
  // turns that array into an object and has to drop the element in turn.
  v.Append();
  EXPECT_EQ(v.kind, Data::kArray);
  EXPECT_TRUE(v.string.empty());
  v["k"] = 1;
  EXPECT_TRUE(v.array.empty());

  // The copy is const, so its member is read with at(), which throws on a missing key instead of
  // inserting one.
  const Data copy = root;
  EXPECT_EQ(copy.object.at("list").array.size(), 2u);
  Data self = root;
  // Going through the address names the same object without spelling out self = self, which
  // compilers may warn about. An assignment that cleared its target before reading would lose the
  // three members name, level and list here.
  self = *&self;
  EXPECT_EQ(self.object.size(), 3u) << "assignment to itself changes nothing";

  Data source("moved");
  // The number is set beside the text without changing the kind, so the move is seen to carry the
  // scalar fields too.
  source.intValue = 7;
  Data target;
  target = std::move(source);
  EXPECT_EQ(target.string, "moved");
  EXPECT_EQ(source.kind, Data::kString) << "the source keeps its kind and scalars";  // NOLINT: read after move on purpose
  EXPECT_EQ(source.intValue, 7);
  // The standard leaves a moved-from std::string in an unspecified state, so an empty text here is
  // a stricter rule that Data itself keeps.
  EXPECT_TRUE(source.string.empty());

  // A child moved over its parent.
  Data parent;
  parent["child"] = "leaf";
  // The source lives inside parent.object, which the assignment replaces. The child's contents
  // must be taken out before the old members are released, or the move would read a destroyed
  // value.
  parent = std::move(parent.object["child"]);
  EXPECT_EQ(parent.kind, Data::kString);
  EXPECT_EQ(parent.string, "leaf");
}

// AsInt never fails: text is read up to the first character that does not fit, and what has no
// number in it gives 0.
TEST(RmlHostData, AsIntReadsEveryKind) {
  struct Case {
    const char* name;
    Data value;
    int expected;
  };
  // Doubles are cut toward zero, so -3.9 gives -3 and not -4. Converting 1e300 straight to int is
  // undefined in C++, so the range has to be tested before the cast; both oversized values end at
  // 2147483647.
  const Case cases[] = {
      {"digits then letters", Data("12abc"), 12},  {"letters", Data("abc"), 0},
      {"blank and sign", Data("  -7"), -7},        {"double truncated", Data(-3.9), -3},
      {"true", Data(true), 1},                     {"false", Data(false), 0},
      {"int", Data(42), 42},                       {"null", Data(), 0},
      {"too long for an int saturates", Data("99999999999999"), 2147483647},
      {"huge double saturates", Data(1e300), 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.AsInt(), c.expected) << c.name;
}

// Truth follows the kind: a text is true when it has characters, so "0" is true although AsInt
// would read it as 0, and a container is true even when empty.
TEST(RmlHostData, AsBoolFindAndKeptContainers) {
  Data emptyArray;
  // MakeArray gives an array without elements, which Append cannot do, and a Data left untouched
  // would still be null and count as false.
  emptyArray.MakeArray();
  Data emptyObject;
  emptyObject.MakeObject();
  struct Case {
    const char* name;
    Data value;
    bool expected;
  };
  const Case cases[] = {
      {"the empty text is false", Data(""), false},   {"a text is true", Data("0"), true},
      {"an empty array is true", emptyArray, true},    {"an empty object is true", emptyObject, true},
      {"int 0 is false", Data(0), false},              {"int -1 is true", Data(-1), true},
      {"NaN is true", Data(std::nan("")), true},       {"0.0 is false", Data(0.0), false},
      {"null is false", Data(), false},                {"false stays false", Data(false), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.AsBool(), c.expected) << c.name;

  Data object;
  object["a"] = 1;
  // This one is an ASSERT because the pointer is dereferenced right after it.
  ASSERT_NE(object.Find("a"), nullptr);
  EXPECT_EQ(object.Find("a")->intValue, 1);
  EXPECT_EQ(object.Find("b"), nullptr) << "a missing key is not inserted";
  EXPECT_EQ(object.object.size(), 1u);
  Data array;
  array.Append() = 1;
  EXPECT_EQ(array.Find("a"), nullptr) << "an array has no members";
  EXPECT_EQ(Data().Find("a"), nullptr) << "nor has null";
  EXPECT_EQ(array.kind, Data::kArray) << "Find changes no kind";

  // The array already holds one element, so two more make the three that MakeArray must leave in
  // place. It clears a value of another kind only, and returns the value itself so the call can be
  // chained.
  for (int i = 0; i < 2; ++i) array.Append() = i;
  EXPECT_EQ(array.MakeArray().array.size(), 3u) << "an array keeps its elements";
  EXPECT_EQ(object.MakeObject().object.size(), 1u) << "an object keeps its members";
  Data moved = object;
  // A move that emptied its target first would find nothing left to take, since source and target
  // are the same object.
  moved = std::move(*&moved);
  EXPECT_EQ(moved.object.size(), 1u) << "a move onto itself changes nothing";
}

// Variant numbers are sorted by value, not by their stored type: 4.0 is whole and fits an int, so
// it becomes kInt, 4.5 has a fraction, and 3e10 is whole but above 2147483647, so both stay
// kDouble.
TEST(RmlHostData, ConversionsToAndFromVariants) {
  using qx::rml::Variant;
  EXPECT_EQ(qxrml::DataFromVariant(Variant(4.0)).kind, Data::kInt);
  EXPECT_EQ(qxrml::DataFromVariant(Variant(4.0)).intValue, 4);
  EXPECT_EQ(qxrml::DataFromVariant(Variant(4.5)).kind, Data::kDouble);
  EXPECT_EQ(qxrml::DataFromVariant(Variant(3e10)).kind, Data::kDouble) << "integral but outside 32 bits";
  EXPECT_EQ(qxrml::DataFromVariant(Variant(true)).kind, Data::kBool);
  EXPECT_EQ(qxrml::DataFromVariant(Variant("t")).kind, Data::kString);
  EXPECT_EQ(qxrml::DataFromVariant(Variant()).kind, Data::kNull);

  Data array;
  for (int i = 0; i < 3; ++i) array.Append() = i;
  EXPECT_EQ(qxrml::DataToVariant(array).AsIntValue(), 3) << "an array reads as its count";
  // Null turns into a string variant rather than an empty variant, so the way back from
  // DataToVariant does not restore kNull.
  EXPECT_EQ(qxrml::DataToVariant(Data()).GetType(), Variant::Type::String);
  Data object;
  object["a"] = 1;
  EXPECT_EQ(qxrml::DataToVariant(object).AsStringValue(), "");
}

TEST(RmlHostData, NestedLookupsAnswerTheSharedNullAndSizeOnArrays) {
  qxrml::detail::ModelState state;
  state.root["list"].Append() = "a";
  state.root["list"].Append() = "b";
  state.root["list"].Append() = "c";
  state.root["obj"]["size"] = "member";
  // A TopDef is tied to one top-level key of the state by name, and the state is handed in again
  // as the pointer for Get, Set and Child.
  qxrml::detail::TopDef list(qx::rml::DataVariableType::Array, "list", state);
  qx::rml::Variant out;
  list.Get(&state, out);
  EXPECT_EQ(out.AsIntValue(), 3);
  // An address entry carries either a name or an index; -1 marks this one as a name. The array has
  // no member called size, so the lookup answers its count.
  qx::rml::DataAddressEntry size{"size", -1};
  list.Child(&state, size).Get(out);
  EXPECT_EQ(out.AsIntValue(), 3);
  // Three elements have the indexes 0 to 2, so 5 misses. The lookup must still return something
  // that Get can be called on.
  qx::rml::DataAddressEntry fifth{"", 5};
  list.Child(&state, fifth).Get(out);
  EXPECT_EQ(out.AsStringValue(), "") << "out of range reads as an empty text";
  qxrml::detail::TopDef obj(qx::rml::DataVariableType::Struct, "obj", state);
  // The same entry that gave a count on the array now finds a real member, so the count must not
  // take precedence on objects.
  obj.Child(&state, size).Get(out);
  EXPECT_EQ(out.AsStringValue(), "member") << "an object's member named size is reachable";
  // The definition is made while root has no such key; it looks the key up when used, and Set
  // creates it.
  qxrml::detail::TopDef gone(qx::rml::DataVariableType::Scalar, "gone", state);
  gone.Set(&state, qx::rml::Variant(5));
  EXPECT_EQ(state.root.object.at("gone").intValue, 5) << "a write inserts the top-level key";
}

TEST(RmlHostText, EnsureUtf8KeepsUtf8AndConvertsTheCodePage) {
  EXPECT_EQ(qxrml::EnsureUtf8(nullptr, 1252), "");
  EXPECT_EQ(qxrml::EnsureUtf8("plain", 1252), "plain");
  // Read as Windows-1252, C3 A9 would be two separate characters, so the UTF-8 check has to come
  // before the conversion or text that is already right would be encoded twice.
  EXPECT_EQ(qxrml::EnsureUtf8("caf\xC3\xA9", 1252), "caf\xC3\xA9") << "valid UTF-8 stays";
  // E9 alone opens a three-byte UTF-8 sequence with nothing after it, so it is invalid, is taken
  // from the code page as U+00E9 and written as C3 A9.
  EXPECT_EQ(qxrml::EnsureUtf8("\xE9", 1252), "\xC3\xA9") << "E9 of Windows-1252";
}

// Panel answers are cached for the whole process, so they are dropped before and after each test;
// otherwise the result would depend on which test ran first.
class RmlHostSettings : public ::testing::Test {
 protected:
  void SetUp() override { qxrml::ForgetPanelSwitches(); }
  void TearDown() override { qxrml::ForgetPanelSwitches(); }
  // Writes the whole file anew, so a second call in one test drops the keys of the first.
  void Config(const qx::test::IniWriter& ini) { folder_.WriteText("Data/Custom/config.ini", ini.Text()); }
  qx::test::TempGameFolder folder_;
};

// A setting is looked up in config.ini, then in the defaults file, and last by its name: a Party
// name gives 1, others 0. A value of -1 in config.ini counts as not set.
TEST_F(RmlHostSettings, ReadSettingFallsBackToTheDefaultsFileAndThePartyRule) {
  qx::test::IniWriter config;
  config.Section("RMLUI").Key("Enable", 1).Key("Chat", -1).Key("Loading", 2);
  Config(config);
  qx::test::IniWriter defaults;
  defaults.Section("RMLUI").Key("Chat", 1).Key("PartyList", 0);
  folder_.WriteText("Data/UI/RmlDefaults.ini", defaults.Text());
  EXPECT_EQ(qxrml::ReadSetting("Loading"), 2);
  EXPECT_EQ(qxrml::ReadSetting("Chat"), 1) << "-1 falls through to the defaults";
  EXPECT_EQ(qxrml::ReadSetting("PartyWin"), 1) << "absent from both, a Party name";
  // A 0 in the defaults file is a real answer, so the Party rule is not reached.
  EXPECT_EQ(qxrml::ReadSetting("PartyList"), 0);
  EXPECT_EQ(qxrml::ReadSetting("ServerSelect"), 0);
  EXPECT_EQ(qxrml::ReadSetting(nullptr), 0);
}

TEST_F(RmlHostSettings, PanelSwitchesNeedEnableAndKeepTheirFirstAnswer) {
  qx::test::IniWriter on;
  on.Section("RMLUI").Key("Enable", 1).Key("Loading", 1);
  Config(on);
  EXPECT_TRUE(qxrml::IsPanelEnabled("Loading"));
  EXPECT_FALSE(qxrml::IsPanelEnabled("ServerSelect"));
  EXPECT_FALSE(qxrml::IsPanelEnabled(static_cast<const char*>(nullptr)));
  qx::test::IniWriter off;
  off.Section("RMLUI").Key("Enable", 0).Key("Loading", 1);
  // The file is changed after the first answer for Loading, which is what tells a cached answer
  // from a fresh read.
  Config(off);
  EXPECT_TRUE(qxrml::IsPanelEnabled("Loading")) << "cached for the run";
  qxrml::ForgetPanelSwitches();
  EXPECT_FALSE(qxrml::IsPanelEnabled("Loading")) << "Enable 0 switches every panel off";
}

TEST_F(RmlHostSettings, DpRatioFromPercentWideOrBase) {
  struct Case {
    const char* name;
    int percent, wide, base;  // 0 base: absent
    int height;
    float expected;
  };
  // Without a percentage the ratio is height / (base * 1.2), held between 0.6 and 2.0. Base 800
  // gives 600 / 960 = 0.625, and 480 / 960 = 0.5 is raised to 0.6. Wide works as base 1024, so
  // 1440 / 1228.8 = 1.171875. A given base is first held between 640 and 1024, so 500 at height
  // 768 gives 768 / 768 = 1.0.
  const Case cases[] = {
      {"percent, not clamped", 250, 0, 0, 600, 2.5f},  {"base 800 at 600", 0, 0, 0, 600, 0.625f},
      {"clamped to 0.6", 0, 0, 0, 480, 0.6f},          {"wide at 1440", 0, 1, 0, 1440, 1.171875f},
      {"base 500 acts as 640", 0, 0, 500, 768, 1.0f},   {"base 2000 acts as 1024", 0, 0, 2000, 1228, 1228 / 1228.8f},
      {"clamped to 2.0", 0, 0, 640, 4000, 2.0f},
  };
  for (const Case& c : cases) {
    qx::test::IniWriter ini;
    ini.Section("RMLUI").Key("DpPercent", c.percent);
    ini.Section("UI").Key("Wide", c.wide);
    // Key writes into the section opened last, so Base lands in UI beside Wide and this line must
    // follow that one.
    if (c.base != 0) ini.Key("Base", c.base);
    Config(ini);
    // The tolerance has to stay well below 0.0006, the distance between 1228 / 1228.8 and 1.0, or
    // that case would no longer prove the cap on the base.
    EXPECT_NEAR(qxrml::GetDpRatio(c.height), c.expected, 1e-5) << c.name;
  }
}

TEST_F(RmlHostSettings, TheMinimumSizeSettingsAreClampedAndZeroLeavesTheEngineAlone) {
  struct Case {
    const char* name;
    int minPx, minBoost;
    bool installed;
    int minimum;
    float boost;
  };
  // MinPx is held between 0 and 24, MinBoost between 100 and 200 percent, so 160 becomes the
  // factor 1.6. A minimum of 0 installs no rule at all.
  const Case cases[] = {
      {"MinPx 30 acts as 24", 30, 160, true, 24, 1.6f},
      {"MinPx -5 acts as 0", -5, 160, false, 0, 0},
      {"MinBoost 50 acts as 100", 14, 50, true, 14, 1.0f},
      {"MinBoost 300 acts as 200", 14, 300, true, 14, 2.0f},
  };
  for (const Case& c : cases) {
    qx::test::IniWriter ini;
    ini.Section("FONT").Key("MinPx", c.minPx).Key("MinBoost", c.minBoost);
    Config(ini);
    // A new engine for each case, since a rule installed by an earlier case would make HasSizeRule
    // true for the -5 case.
    qx::rml::RmlFontEngine engine;
    qxrml::InstallMinSizeFontEngine(engine);
    EXPECT_EQ(engine.HasSizeRule(), c.installed) << c.name;
    if (!c.installed) continue;
    EXPECT_EQ(qxrml::MinSizeFontEngine::Instance().Minimum(), c.minimum) << c.name;
    EXPECT_FLOAT_EQ(qxrml::MinSizeFontEngine::Instance().Boost(), c.boost) << c.name;
  }
  // The rule object is shared by the process and still holds the last case's boost of 2.0, so it
  // is set back to 14 and 1.6 for the tests that follow.
  qxrml::MinSizeFontEngine::Instance().Configure(14, 1.6f);
}

TEST_F(RmlHostSettings, FontsRegisterWhatTheFolderHoldsAndTheFirstFaceShapesText) {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  // The extra parentheses around the first iterator keep the compiler from reading this as the
  // declaration of a function.
  const std::vector<uint8_t> face((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(face.empty());
  folder_.WriteFile("Data/Font/manrope-500.ttf", face);
  // Three bytes are no font, yet the file is expected in the list below: registration depends on
  // the file being there, while shaping takes the first face that really loads.
  folder_.WriteFile("Data/Font/urbanist-700.ttf", {1, 2, 3});
  // This face lies under Data/UI/Font, outside the folder passed to LoadFonts, and is still found
  // and listed after the text faces.
  folder_.WriteFile("Data/UI/Font/fa-solid-900.ttf", face);
  qx::rml::RmlFontEngine engine;
  qxrml::LoadFonts(".\\Data\\Font\\", engine);
  EXPECT_TRUE(engine.HasFace()) << "the first face that loads shapes the text";
  const std::vector<qxrml::RegisteredFontFace>& faces = qxrml::RegisteredFontFaces();
  ASSERT_EQ(faces.size(), 3u) << "missing files fail only their own registration";
  EXPECT_EQ(faces[0].path, ".\\Data\\Font\\manrope-500.ttf");
  EXPECT_EQ(faces[1].path, ".\\Data\\Font\\urbanist-700.ttf");
  EXPECT_EQ(faces[2].family, "FontAwesome");
  EXPECT_EQ(faces[2].path, ".\\Data\\UI\\Font\\fa-solid-900.ttf");
}

// The character sheet's toggle sets the exempt family at 11 px in a box that
// holds its caption at 11 px but not at the 14 px minimum.
TEST_F(RmlHostSettings, TheExemptFamilyKeepsItsSizeInLayoutWhileOtherTextGrowsToTheMinimum) {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  std::vector<uint8_t> face((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(face.empty());
  qx::rml::RmlFontEngine engine;
  ASSERT_TRUE(engine.LoadFace(std::move(face)));
  const auto width = [&](float size) {
    float w = 0;
    // The literal is split because a hex escape swallows every hex digit after it, and the a and d
    // of "ado" are hex digits.
    const std::string text = "Avan\xC3\xA7" "ado \xC2\xBB";
    // NextCodepoint moves pos past the character it reads, which is why the loop has no step of
    // its own.
    for (size_t pos = 0; pos < text.size();) w += engine.Advance(qx::rml::NextCodepoint(text, pos), size);
    return w;
  };
  // Both widths are measured before the size rule is installed, so they are the plain widths at 11
  // and 14 px to compare the layout with.
  const float at11 = width(11), at14 = width(14);
  qx::test::IniWriter ini;
  ini.Section("FONT").Key("MinPx", 14).Key("MinBoost", 160);
  Config(ini);
  qxrml::InstallMinSizeFontEngine(engine);
  ASSERT_TRUE(engine.HasSizeRule());
  qx::rml::Document doc;
  // The nowrap style keeps each caption on one line, so its first run holds the full width.
  doc.LoadFromText("<rml><head><style>body { display: block; font-size: 11px; } span { white-space: nowrap; }"
                   "#exempt { font-family: Corvane Fine; }</style></head><body>"
                   "<div><span id='exempt'>Avan\xC3\xA7" "ado \xC2\xBB</span></div>"
                   "<div><span id='plain'>Avan\xC3\xA7" "ado \xC2\xBB</span></div></body></rml>",
                   "t.rml");
  ASSERT_TRUE(doc.Update(engine, {}, 800, 600));
  const auto runWidth = [&](const char* id) {
    const qx::rml::Element* text = doc.Body().FindById(id)->Child(0);
    // A text without runs gives 0, which fails the comparison instead of reading past the end of
    // the vector.
    return text->Box().runs.empty() ? 0.0f : text->Box().runs[0].width;
  };
  EXPECT_FLOAT_EQ(runWidth("exempt"), at11) << "Corvane Fine is shaped at its own size";
  EXPECT_FLOAT_EQ(runWidth("plain"), at14) << "other text grows to the minimum";
  EXPECT_FLOAT_EQ(engine.ShapedSize("corvane fine", 11), 11) << "the family in any case";
}

TEST(RmlHostContexts, DocumentNamesRouteByTheFixedTable) {
  struct Case {
    const char* document;
    const char* context;
  };
  // InvGrid followed by a single digit from 0 to 7 has a context of its own; 8, 10 and X go to
  // inline, so the whole suffix counts and not just its first digit. Case matters too: invgrid3
  // ends up in main.
  const Case cases[] = {
      {"Chat", "inline"},          {"InvGrid8", "inline"},     {"InvGrid10", "inline"},  {"InvGridX", "inline"},
      {"InvGrid0", "inv0"},        {"InvGrid7", "inv7"},       {"invgrid3", "main"},     {"ServerSelect", "main"},
      {"Loading", "main"},         {"CashShop", "shop"},       {"CharInfo", "char"},     {"AdvancedStats", "char"},
      {"QuestTracker", "hud"},     {"InvWin", "invw"},         {"BauWin", "bauw"},       {"GuildWin", "guildw"},
      {"MasterWin", "masterw"},    {"PartyWin", "partyw"},     {"PartyList", "partyl"},  {"BattleRoyale", "brsurvival"},
      {"SetBonus", "setbonus"},    {"VipBuffTip", "setbonus"}, {"Experience262", "setbonus"}, {"Warp262", "setbonus"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(qxrml::kContextDefinitions[qxrml::ContextIndexForDocument(c.document)].name, c.context) << c.document;
  EXPECT_EQ(qxrml::ContextIndexForDocument(nullptr), 0);
  int fixed = 0;
  for (const qxrml::ContextDefinition& d : qxrml::kContextDefinitions) fixed += d.fixedRatio ? 1 : 0;
  EXPECT_EQ(fixed, 2) << "only brsurvival and setbonus keep the ratio 1.0";
}

TEST(RmlHostTextTable, LinesTokensAndLongNumbers) {
  qxrml::SystemInterface system;
  const std::string longText(6000, 'x');
  // The byte-order mark is split from the 7 because 7 is a hex digit and would join the escape.
  // Number 120 occurs twice and the later line wins; the last line has no line end and must still
  // be stored.
  system.ParseTextTable("\xEF\xBB\xBF" "7\tfirst\r\n"
                        "120\tline\\nbreak\r\n"
                        "120\treplaced\r\n"
                        "abc\tletters\n"
                        "99 no tab\n"
                        "5\t" + longText + "\n"
                        "99999999999\ttoo long\n"
                        "8\ttail");
  ASSERT_NE(system.Text(7), nullptr) << "the byte-order mark is skipped";
  EXPECT_EQ(*system.Text(7), "first");
  EXPECT_EQ(*system.Text(120), "replaced");
  ASSERT_NE(system.Text(5), nullptr);
  EXPECT_EQ(system.Text(5)->size(), longText.size()) << "a long line is read whole";
  EXPECT_EQ(*system.Text(8), "tail");
  EXPECT_EQ(system.TextCount(), 4u) << "no entry for letters, a missing TAB, or a number too long for an int";

  // The doubled backslash puts a backslash and an n into the table text, not a line break; the
  // parser turns that pair into <br/>.
  system.ParseTextTable("120\tline\\nbreak\n");
  EXPECT_EQ(*system.Text(120), "line<br/>break");
  std::string out;
  // The result is the number of tokens replaced. {1x} is not a number and 9 has no entry, so both
  // stay in the text as written and are not counted.
  EXPECT_EQ(system.TranslateString(out, "a [{120}] b [{1x}] c [{9}] d"), 1);
  EXPECT_EQ(out, "a line<br/>break b [{1x}] c [{9}] d");
  EXPECT_EQ(system.TranslateString(out, "[{120}][{120}"), 1) << "an unterminated token stops the scan";
  EXPECT_EQ(out, "line<br/>break[{120}");
  // 4294967416 is 2^32 + 120, so a number that wrapped at 32 bits would wrongly find entry 120.
  EXPECT_EQ(system.TranslateString(out, "[{4294967416}]"), 0) << "a number too long for an int stays as text";
  EXPECT_EQ(out, "[{4294967416}]");
}

TEST(RmlHostTextures, GlTexSourcesAndTheirRegions) {
  struct Case {
    const char* name;
    const char* text;
    bool parses;
  };
  // The fields are the texture number, then u, v, du and dv. Each rejected row differs from a
  // valid source in one respect, so a failure points at the check concerned.
  const Case cases[] = {
      {"the game's form", "gltex:7:0.500000:0.500000:0.250000:0.250000", true},
      {"texture 0", "gltex:0:0:0:0.5:0.5", false},
      {"du 0", "gltex:7:0:0:0:0.5", false},
      {"missing field", "gltex:7:0:0:0.5", false},
      {"not finite", "gltex:7:nan:0:0.5:0.5", false},
      {"infinite", "gltex:7:0:0:inf:0.5", false},
      {"u past the edge", "gltex:7:3:0:0.5:0.5", false},
      {"negative texture", "gltex:-7:0:0:0.5:0.5", false},
      {"texture beyond 32 bits", "gltex:99999999999:0:0:0.5:0.5", false},
  };
  for (const Case& c : cases) {
    qxrml::GlTextureSource source;
    std::string why;
    EXPECT_EQ(qxrml::ParseGlTextureSource(c.text, source, why), c.parses) << c.name << ": " << why;
  }
  // Fractions are scaled by the texture size: x is 0.5 * 256 = 128, y is 0.5 * 128 = 64, the width
  // 0.25 * 256 = 64 and the height 0.25 * 128 = 32.
  qxrml::GlTextureSource source{7, 0.5f, 0.5f, 0.25f, 0.25f};
  qxrml::TexelRegion region;
  ASSERT_TRUE(qxrml::ComputeTexelRegion(source, 256, 128, region));
  EXPECT_EQ(region.x, 128);
  EXPECT_EQ(region.y, 64);
  EXPECT_EQ(region.width, 64);
  EXPECT_EQ(region.height, 32);
  // The region starts at texel 90 and would run 50 wide to 140, so 10 texels remain before the
  // edge at 100.
  source = {7, 0.9f, 0.0f, 0.5f, 0.5f};
  ASSERT_TRUE(qxrml::ComputeTexelRegion(source, 100, 100, region));
  EXPECT_EQ(region.width, 10) << "clamped at the right edge";
  source = {7, 1.0f, 0.0f, 0.5f, 0.5f};
  EXPECT_FALSE(qxrml::ComputeTexelRegion(source, 100, 100, region)) << "nothing left after clamping";

  // What the game's windows write for a region of a loaded texture reads back as that region.
  qx::assets::BitmapEntry sheet;
  EXPECT_EQ(qx::assets::GlTextureRegionSource(sheet, 0.5f, 0.5f, 0.25f, 0.25f), "") << "no GL name yet";
  // Any nonzero number will do, since the text is only written and parsed and no GL call is made
  // here.
  sheet.GlTexture = 42;
  std::string why;
  ASSERT_TRUE(qxrml::ParseGlTextureSource(qx::assets::GlTextureRegionSource(sheet, 0.1875f, 0.0546875f, 0.0390625f,
                                                                             0.0546875f),
                                          source, why))
      << why;
  EXPECT_EQ(source.texture, 42u);
  // 0.0546875 and 0.0390625 need seven decimals, so writing six shifts them by up to 0.0000005,
  // which the tolerance of 0.000001 allows.
  EXPECT_NEAR(source.u, 0.1875f, 1e-6f) << "six decimals";
  EXPECT_NEAR(source.v, 0.0546875f, 1e-6f) << "six decimals";
  EXPECT_NEAR(source.du, 0.0390625f, 1e-6f) << "six decimals";
  EXPECT_NEAR(source.dv, 0.0546875f, 1e-6f) << "six decimals";
}

TEST(RmlHostFonts, MinimumSizeRule) {
  // A rule object of its own, so the shared instance keeps its settings.
  qxrml::MinSizeFontEngine rule;
  rule.Configure(14, 1.6f);
  struct Case {
    float size, expected;
  };
  // A size below the minimum grows by the boost but not past the minimum: 8 * 1.6 = 12.8 comes out
  // as 13, and 9 * 1.6 = 14.4 stops at 14. Sizes from 14 up stay as they are, and 0 stays 0.
  for (const Case& c : {Case{8, 13}, Case{9, 14}, Case{10, 14}, Case{14, 14}, Case{20, 20}, Case{0, 0}})
    EXPECT_EQ(rule.FaceSize("", c.size), c.expected) << c.size;
  EXPECT_EQ(rule.FaceSize("corvane fine", 9), 9) << "the exempt family in any case";
  // With a boost of 1.0 nothing may grow, so 12 stays 12 although the minimum is 14.
  rule.Configure(14, 1.0f);
  EXPECT_EQ(rule.FaceSize("", 12), 12);
}

}  // namespace rml_host_tables_test
