// The server's command list as the player meets it: the entries this hero may
// use, the byte-wise prefix match, and the suggestion pop-up above the chat
// input line (its box, rows, wheel and reset on a changed text), reached from
// the chat input line while its text begins with "/".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "tests/ui/ChatTestSupport.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/WindowSizeScale.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "ui/ChatNeighbours.h"
#include "ui/menupanels/CommandFilter.h"

namespace qx::ui::menupanels {
namespace command_filter_test {

// One record as the writer makes it, with the VIP flags and the kind set.
std::vector<uint8_t> RecordBytes(int32_t id, const std::string& command, const std::string& information = {},
                                 const std::string& hint = {}, std::array<uint8_t, 4> allowed = {1, 1, 1, 1},
                                 uint8_t kind = 0) {
  std::vector<uint8_t> bytes = test::CommandRecordBytes(id, command, information, hint);
  for (size_t i = 0; i < 4; ++i) bytes[5 + i] = allowed[i];
  bytes[9] = kind;
  return bytes;
}

CommandRecord Record(int32_t id, const std::string& command, std::array<uint8_t, 4> allowed = {1, 1, 1, 1},
                     uint8_t kind = 0) {
  CommandRecord record;
  const std::vector<uint8_t> bytes = RecordBytes(id, command, command + " info", command + " hint", allowed, kind);
  EXPECT_TRUE(ReadCommandRecord(bytes.data(), bytes.size(), record));
  return record;
}

std::vector<std::string> CommandsOf(const std::vector<CommandRecord>& records) {
  std::vector<std::string> out;
  for (const CommandRecord& r : records) out.push_back(r.command);
  return out;
}

TEST(CommandRecords, TheTableKeepsDefinedEntriesAndBoundsEveryText) {
  client::RawRecordTable table{kCommandRecordSize};
  auto add = [&table](const std::vector<uint8_t>& bytes) { table.bytes.insert(table.bytes.end(), bytes.begin(), bytes.end()); };
  add(RecordBytes(-1, "/vazio"));
  add(RecordBytes(1, ""));
  add(RecordBytes(2, "/bau", "Mostra outra pagina", "/bau <pagina>"));
  // A command field full to its last byte, no terminator: the information follows at once.
  std::vector<uint8_t> full = RecordBytes(3, "", "info");
  for (size_t i = 0; i < 32; ++i) full[10 + i] = 'a';
  add(full);
  std::vector<uint8_t> fullHint = RecordBytes(4, "/x");
  for (size_t i = 0; i < 100; ++i) fullHint[142 + i] = 'h';
  add(fullHint);

  const std::vector<CommandRecord> defined = DefinedCommands(table);
  ASSERT_EQ(CommandsOf(defined), (std::vector<std::string>{"/bau", std::string(32, 'a'), "/x"}));
  EXPECT_EQ(defined[0].information, "Mostra outra pagina");
  EXPECT_EQ(defined[0].hint, "/bau <pagina>");
  EXPECT_EQ(defined[1].information, "info") << "the full command field does not run into the next one";
  EXPECT_EQ(defined[2].hint, std::string(100, 'h'));

  CommandRecord record;
  EXPECT_FALSE(ReadCommandRecord(full.data(), 243, record)) << "a short record is refused";
  client::RawRecordTable narrow{100};
  narrow.bytes.assign(200, 0);
  EXPECT_TRUE(DefinedCommands(narrow).empty()) << "records narrower than 244 bytes are not read";
}

struct RightsCase {
  const char* name;
  int vip;
  bool gameMaster;
  std::vector<std::string> usable;
};

class CommandRights : public ::testing::TestWithParam<RightsCase> {};

TEST_P(CommandRights, KindAndTheVipLevelsFlagDecide) {
  const std::vector<CommandRecord> defined = {
      Record(1, "/todos"),
      Record(2, "/vip2", {0, 0, 1, 0}),
      Record(3, "/gm", {1, 1, 1, 1}, 1),
      Record(4, "/gm2vip3", {0, 0, 0, 1}, 2),
      Record(5, "/kind3", {1, 0, 0, 0}, 3),
  };
  const RightsCase& c = GetParam();
  EXPECT_EQ(CommandsOf(UsableCommands(defined, c.vip, c.gameMaster)), c.usable);
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, CommandRights,
    ::testing::Values(RightsCase{"PlayerWithoutVip", 0, false, {"/todos", "/kind3"}},
                      RightsCase{"PlayerAtVipTwo", 2, false, {"/todos", "/vip2"}},
                      RightsCase{"MasterWithoutVip", 0, true, {"/todos", "/gm", "/kind3"}},
                      RightsCase{"MasterAtVipThree", 3, true, {"/todos", "/gm", "/gm2vip3"}},
                      RightsCase{"VipLevelOutOfRange", 4, true, {}},
                      RightsCase{"NegativeVipLevel", -1, false, {}}),
    [](const ::testing::TestParamInfo<RightsCase>& p) { return std::string(p.param.name); });

TEST(CommandMatching, ThePrefixIsComparedByteForByte) {
  const std::vector<CommandRecord> visible = {Record(1, "/reset"), Record(2, "/r"), Record(3, "/bau"),
                                              Record(4, "/Resgate")};
  EXPECT_EQ(CommandsOf(MatchCommands(visible, "/r")), (std::vector<std::string>{"/reset", "/r"}));
  EXPECT_EQ(CommandsOf(MatchCommands(visible, "/R")), (std::vector<std::string>{"/Resgate"}));
  EXPECT_EQ(CommandsOf(MatchCommands(visible, "/rese")), (std::vector<std::string>{"/reset"}));
  EXPECT_TRUE(MatchCommands(visible, "/resetar").empty()) << "a longer text never matches";
  EXPECT_EQ(MatchCommands(visible, "/").size(), 4u);
}

// The pop-up over a recording draw layer and text renderer, scale 1.
class SuggestionPopup : public kittest::KitFixture {
 protected:
  SuggestionPopup() {
    EXPECT_TRUE(kittest::LoadTestTexture(kSuggestionBoxTexture, 1024, 128));
  }
  void Give(int count, const std::string& prefix) {
    std::vector<CommandRecord> defined;
    for (int i = 0; i < count; ++i) defined.push_back(Record(i, prefix + std::to_string(i)));
    defined.push_back(Record(99, "/outro"));
    popup.SetDefinedCommands(std::move(defined));
  }
  // The box the atlas drew: top-left corner and bottom-right end.
  std::pair<float, float> BoxTopAndBottom() const {
    const auto quads = draw.Quads();
    EXPECT_EQ(quads.size(), 9u);
    if (quads.size() != 9) return {0, 0};
    return {quads[0].y, quads[5].y + quads[5].h};
  }
  std::vector<kittest::TextCall> Infos() const {
    std::vector<kittest::TextCall> out;
    for (const kittest::TextCall& c : text.calls)
      if (c.text.find(" info") != std::string::npos) out.push_back(c);
    return out;
  }
  CommandSuggestions popup;
};

TEST_F(SuggestionPopup, ThreeMatchesStandInABoxEndingAtThePoint) {
  Give(3, "/bau");
  popup.Render(20, 300, "/bau", 268);
  ASSERT_EQ(popup.Matches().size(), 3u);
  // Rows of 14 and 9 units of room above and below (the border's 8 and
  // one): 60 units asked, 8 cells of 8, centred, so 2 units beyond each side.
  ASSERT_EQ(SuggestionRowHeight(), 14);
  ASSERT_EQ(SuggestionBoxPadding(), 9);
  const auto [top, bottom] = BoxTopAndBottom();
  EXPECT_FLOAT_EQ(top, 300 - 60 - 2);
  EXPECT_FLOAT_EQ(bottom, 300 + 2);
  const std::vector<kittest::TextCall> infos = Infos();
  ASSERT_EQ(infos.size(), 3u);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(infos[r].text, "/bau" + std::to_string(r) + " info") << "the first match sits lowest";
    EXPECT_EQ(infos[r].x, 25);
    EXPECT_EQ(infos[r].y, 300 - 9 - 14 * (r + 1));
    EXPECT_EQ(infos[r].w, 134 - 8);
    EXPECT_EQ(infos[r].textColor, kSuggestionTextColor);
  }
  bool hintBeside = false;
  for (const kittest::TextCall& c : text.calls)
    if (c.text == "/bau0 hint") hintBeside = c.x == 20 + 134 + 5 && c.w == 130 && c.y == 277;
  EXPECT_TRUE(hintBeside);
}

TEST_F(SuggestionPopup, NoMatchDrawsNothing) {
  Give(3, "/bau");
  popup.Render(20, 300, "/Bau", 268);
  EXPECT_TRUE(draw.Quads().empty());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(SuggestionPopup, ManyMatchesShowSevenRowsAndTheWheelScrollsInsideOnly) {
  Give(12, "/r");
  MoveMouse(100, 250);
  client::WheelSteps = -1;
  popup.Render(20, 300, "/r", 281);
  ASSERT_EQ(popup.Matches().size(), 12u);
  EXPECT_FLOAT_EQ(popup.Scroll(), 0.1f);
  EXPECT_EQ(client::WheelSteps, 0) << "the step is taken";
  // Seven rows of 14 and 9 units above and below: 116, 15 cells, centred.
  const auto [top, bottom] = BoxTopAndBottom();
  EXPECT_FLOAT_EQ(top, 300 - 116 - 2);
  EXPECT_FLOAT_EQ(bottom, 300 + 2);
  EXPECT_EQ(Infos().size(), 7u);
  EXPECT_EQ(popup.FirstShown(), 0) << "0.1 of 5 hidden rows";
  for (int i = 0; i < 12; ++i) {
    client::WheelSteps = -1;
    popup.Render(20, 300, "/r", 281);
  }
  EXPECT_FLOAT_EQ(popup.Scroll(), 1.0f);
  EXPECT_EQ(popup.FirstShown(), 5);
  text.calls.clear();
  popup.Render(20, 300, "/r", 281);
  ASSERT_FALSE(Infos().empty());
  EXPECT_EQ(Infos().front().text, "/r5 info");

  MoveMouse(100, 350);
  client::WheelSteps = 1;
  popup.Render(20, 300, "/r", 281);
  EXPECT_FLOAT_EQ(popup.Scroll(), 1.0f) << "outside the pop-up the wheel is left alone";
  EXPECT_EQ(client::WheelSteps, 1);

  popup.Render(20, 300, "/r1", 281);
  EXPECT_FLOAT_EQ(popup.Scroll(), 0.0f) << "a changed text starts at the first match";
  EXPECT_EQ(popup.Matches().size(), 3u);
  client::WheelSteps = 0;
}

// The pop-up at the two window sizes a new player meets, with one match and
// with more than seven: the rows follow the normal font's line (a fixed 14
// held a line of 14.06 units at 1024 x 768), and every row stands inside the
// frame's border cells, which ran through the letters of a one-row box and
// cut the top and bottom rows of a full one.
TEST_F(SuggestionPopup, EveryRowStandsWholeInsideTheFrameAtBothWindowSizes) {
  client::UiFont* keptFont = client::UiFontNormal;
  const unsigned keptWidth = client::WindowPixelWidth, keptHeight = client::WindowPixelHeight;
  const struct {
    const char* name;
    unsigned width, height;
    int fontPx;  // the normal font the client makes at that size
    const char* typed;
    size_t rows;
  } cases[] = {
      {"800x600 one row", 800, 600, 14, "/v", 1},   {"800x600 many rows", 800, 600, 14, "/", 7},
      {"1024x768 one row", 1024, 768, 18, "/v", 1}, {"1024x768 many rows", 1024, 768, 18, "/", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(kittest::SetWindowSizeScale(c.width, c.height), c.fontPx) << "the font of the window size";
    client::UiFont font;
    font.height = c.fontPx;
    client::UiFontNormal = &font;
    text.lineHeight = c.fontPx;

    std::vector<CommandRecord> defined;
    defined.push_back(Record(1, "/vitalidade"));
    for (int i = 0; i < 9; ++i) defined.push_back(Record(10 + i, "/forca" + std::to_string(i)));
    popup.SetDefinedCommands(std::move(defined));
    draw.calls.clear();
    text.calls.clear();
    popup.Render(20, 300, c.typed, 268);

    const auto quads = draw.Quads();
    ASSERT_EQ(quads.size(), 9u);
    // Window pixels: the inside of the frame runs from under the top-left
    // corner cell to the top of the bottom-left one.
    const float innerTop = quads[0].y + quads[0].h, innerBottom = quads[1].y;
    const float line = static_cast<float>(c.fontPx);
    std::vector<kittest::TextCall> rows;
    for (const kittest::TextCall& call : text.calls) rows.push_back(call);
    ASSERT_EQ(rows.size(), 2 * c.rows) << "an information and a hint text per row";
    for (const kittest::TextCall& call : rows) {
      SCOPED_TRACE(call.text);
      const float rowTop = static_cast<float>(call.y) * client::UiScaleY;
      const float rowBottom = static_cast<float>(call.y + call.h) * client::UiScaleY;
      EXPECT_GE(rowBottom - rowTop, line) << "the font's line is taller than its row";
      EXPECT_GE(rowTop, innerTop) << "the frame's top runs through the row";
      EXPECT_LE(rowBottom, innerBottom) << "the frame's bottom runs through the row";
    }
    for (size_t r = 1; r < c.rows; ++r)
      EXPECT_GE(Infos()[r - 1].y, Infos()[r].y + Infos()[r].h) << "row " << r << " runs into the one below";
  }
  client::UiFontNormal = keptFont;
  client::WindowPixelWidth = keptWidth;
  client::WindowPixelHeight = keptHeight;
}

TEST_F(SuggestionPopup, SevenMatchesLeaveTheWheelAlone) {
  Give(7, "/r");
  MoveMouse(100, 250);
  client::WheelSteps = -1;
  popup.Render(20, 300, "/r", 281);
  EXPECT_FLOAT_EQ(popup.Scroll(), 0.0f);
  EXPECT_EQ(client::WheelSteps, -1);
  client::WheelSteps = 0;
  EXPECT_EQ(Infos().size(), 7u);
}

TEST_F(SuggestionPopup, ClearingForgetsTheTextSoTheSameTextMatchesAgain) {
  Give(2, "/bau");
  popup.Render(20, 300, "/bau", 268);
  popup.Clear();
  EXPECT_TRUE(popup.Matches().empty());
  popup.Render(20, 300, "/bau", 268);
  EXPECT_EQ(popup.Matches().size(), 2u);
}

// The chat input line asks for the pop-up only while its text begins with "/".
class ChatSuggestionHook : public kittest::ChatFixture {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Load()); }
  void TearDown() override { ResetChatNeighbourHooks(); }
};

TEST_F(ChatSuggestionHook, TheInputLineAsksWithItsTextAndWidthOnlyForASlash) {
  struct Asked {
    int x, y, width;
    std::string typed;
  };
  std::vector<Asked> asked;
  int cleared = 0;
  GetChatNeighbourHooks().renderCommandSuggestions = [&asked](int x, int y, const std::string& typed, int width) {
    asked.push_back({x, y, width, typed});
  };
  GetChatNeighbourHooks().setCommandFilterText = [&cleared](const std::string&) { ++cleared; };
  Enter();
  EXPECT_EQ(cleared, 1) << "opening the input clears the pop-up";
  Type("ola");
  Input().Render();
  EXPECT_TRUE(asked.empty());
  Input().SetInputText(u"/ba");
  Input().Render();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].typed, "/ba");
  EXPECT_EQ(asked[0].x + asked[0].width, Input().X() + 5 + Input().GetInputWidth()) << "the box ends with the line";
  EXPECT_EQ(asked[0].y, Input().Y() - 10);
}

// The box over the chat log's lines starts no further right than their
// text, so no line's first letter shows beside its left edge (in the classic
// and wide looks the text starts a unit left of the input line's box), and
// it still ends where the input line's box ends; where the log's lines lie
// elsewhere (the narrow look's log without its frame, at the left edge) the
// box stays the input line's.
TEST_F(ChatSuggestionHook, TheBoxCoversTheLogsLinesItLiesOver) {
  const struct {
    const char* name;
    int layout;
    bool overTheLog;
  } cases[] = {{"the classic look", 0, true}, {"the narrow look", 1, false}, {"the wide look", 6, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetLayout(c.layout);
    CNewUISystem::Destroy();
    CNewUISystem::Create();
    ASSERT_NO_FATAL_FAILURE(Load());
    Log().Clear();
    Log().AddText("Brisa", "bom dia", TYPE_CHAT_MESSAGE, 0, nullptr);
    ASSERT_TRUE(Log().IsLogShown());
    int asked = -1, askedWidth = 0;
    GetChatNeighbourHooks().renderCommandSuggestions = [&](int x, int, const std::string&, int width) {
      asked = x;
      askedWidth = width;
    };
    Enter();
    Input().SetInputText(u"/ba");
    text.calls.clear();
    Log().Render();
    int lineLeft = -1;
    for (const kittest::TextCall& call : text.calls)
      if (call.text.find("Brisa") != std::string::npos && (lineLeft < 0 || call.x < lineLeft)) lineLeft = call.x;
    ASSERT_GE(lineLeft, 0) << "the log drew no line";
    Input().Render();
    ASSERT_GE(asked, 0) << "no box asked for";
    if (c.overTheLog)
      EXPECT_LE(asked, lineLeft) << "the line's text at " << lineLeft << " shows left of the box";
    else
      EXPECT_EQ(asked, Input().X() + 5) << "the box reaches over to the log's lines at " << lineLeft;
    EXPECT_EQ(asked + askedWidth, Input().X() + 5 + Input().GetInputWidth()) << "the box ends with the line";
    Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  }
  SetLayout(0);
}

}  // namespace command_filter_test
}  // namespace qx::ui::menupanels
