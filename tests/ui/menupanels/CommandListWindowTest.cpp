// The command list (window 87): the commands this hero may use, twelve rows
// from the scroll bar's position with their colour codes, the wheel only
// over a long list, the two looks' column heads, and Escape taken only while
// the window shows.
#include "ui/menupanels/CommandListWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/ui/KitTestSupport.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "ui/NewUIManager.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/menupanels/CommandFilter.h"

namespace qx::ui::menupanels {
namespace command_list_window_test {

// Makes command records from raw bytes, reads them back with ReadCommandRecord and hands them to a
// CommandSuggestions object that the window refers to. The fixture opens the window over that
// list. Scrolling goes in through the global wheel counter, and what a render drew is read from
// the recorded text calls. An update that returns false has taken the event, while true lets it
// pass on to others.
CommandRecord ListedCommand(int32_t id, const std::string& command, uint8_t colour = 0, uint8_t kind = 0) {
  std::vector<uint8_t> bytes = test::CommandRecordBytes(id, command, command + " faz", "");
  bytes[4] = colour;
  bytes[9] = kind;
  CommandRecord record;
  EXPECT_TRUE(ReadCommandRecord(bytes.data(), bytes.size(), record));
  return record;
}

TEST(CommandListRows, ColourCodesAndTheFirstRowOfTheScroll) {
  EXPECT_EQ(CommandTextColour(0), 0xFFFFFFFFu);
  // The colour sits in the number with red in the lowest byte: 255, 204, 25 is FF, CC, 19 in hex
  // and reads 0xFF19CCFF once alpha is put on top.
  EXPECT_EQ(CommandTextColour(3), 0xFF19CCFFu) << "(255, 204, 25)";
  EXPECT_EQ(CommandTextColour(21), 0xFF69C4C1u) << "(193, 196, 105)";
  EXPECT_EQ(CommandTextColour(22), 0xFFFFFFFFu);
  struct Case {
    int count;
    float position;
    int first;
  };
  // Twelve rows are in view, so 20 commands leave 8 hidden. Position 0.2 gives 1.6, which is cut
  // to row 1, and 1.5 is held at row 8. With 12 commands nothing is hidden, so the position has no
  // effect.
  for (const Case& c : {Case{12, 1.0f, 0}, Case{20, 0.0f, 0}, Case{20, 0.2f, 1}, Case{20, 1.0f, 8}, Case{20, 1.5f, 8}})
    EXPECT_EQ(CommandListFirstRow(c.count, c.position), c.first) << c.count << " at " << c.position;
}

class CommandListWindowTest : public kittest::KitFixture {
 protected:
  void Open(int look, int count) {
    GetKitNeighbourHooks().hudLook = [look] { return look; };
    std::vector<CommandRecord> defined;
    for (int i = 0; i < count; ++i) defined.push_back(ListedCommand(i, "/cmd" + std::to_string(i), i == 0 ? 3 : 0));
    // Kind 1 needs a game master, so this entry is defined but not listed, and the window shows
    // exactly count commands.
    defined.push_back(ListedCommand(90, "/gm", 0, 1));
    commands.SetDefinedCommands(std::move(defined));
    ASSERT_TRUE(window.Create(&manager, 100, 60));
    window.Show(true);
    window.OpeningProcess();
  }
  // The information text also begins with the command ("/cmd0 faz"), so the check for a space
  // keeps it from being counted as a second row.
  std::vector<kittest::TextCall> CommandRows() const {
    std::vector<kittest::TextCall> out;
    for (const kittest::TextCall& c : text.calls)
      if (c.text.rfind("/", 0) == 0 && c.text.find(' ') == std::string::npos) out.push_back(c);
    return out;
  }
  void Wheel(int steps) {
    MoveMouse(window.X() + 60, window.Y() + 100);
    client::WheelSteps = steps;
    EXPECT_FALSE(window.UpdateMouseEvent());
  }
  CNewUIObjManager manager;
  CommandSuggestions commands;
  // Declared after commands because it is built from a reference to it, and so it is also
  // destroyed first.
  CNewUICommandFilter window{commands};
};

TEST_F(CommandListWindowTest, AShortListShowsEveryUsableCommandAndIgnoresTheWheel) {
  Open(0, 4);
  window.Render();
  const auto rows = CommandRows();
  ASSERT_EQ(rows.size(), 4u) << "the game master's command is left out";
  EXPECT_EQ(rows[0].text, "/cmd0");
  EXPECT_EQ(rows[0].textColor, 0xFF19CCFFu);
  EXPECT_EQ(rows[0].y, window.Y() + 50);
  EXPECT_EQ(rows[1].textColor, 0xFFFFFFFFu);
  EXPECT_EQ(rows[3].y, window.Y() + 50 + 14 * 3);
  Wheel(-1);
  EXPECT_FLOAT_EQ(window.ScrollBar().GetPercent(), 0.0f);
  EXPECT_EQ(client::WheelSteps, -1) << "the wheel is left for others";
}

TEST_F(CommandListWindowTest, TheWheelScrollsALongListAndEveryOpeningStartsAtTheTop) {
  Open(6, 20);
  // Two steps move the bar to 0.2. Of the 8 hidden rows that is 1.6, cut to 1, so the first row
  // drawn is "/cmd1".
  Wheel(-1);
  Wheel(-1);
  EXPECT_NEAR(window.ScrollBar().GetPercent(), 0.2f, 1e-6);
  text.calls.clear();
  window.Render();
  auto rows = CommandRows();
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0].text, "/cmd1");
  bool heads = false;
  for (const kittest::TextCall& c : text.calls)
    if (c.text == "Comando") heads = c.textColor == 0xFF78D2FFu && c.bgColor == 0xFF2E1E10u && c.h == 18;
  EXPECT_TRUE(heads) << "the new look's gold head on dark blue";
  for (int i = 0; i < 20; ++i) Wheel(-1);
  EXPECT_FLOAT_EQ(window.ScrollBar().GetPercent(), 1.0f);
  window.OpeningProcess();
  EXPECT_FLOAT_EQ(window.ScrollBar().GetPercent(), 0.0f);
}

TEST_F(CommandListWindowTest, EscapeIsTakenOnlyWhileTheWindowShows) {
  Open(0, 2);
  GetKeyStateTable().fill(0);
  client::GetInputState().SetKey(0x1B, true);
  UpdateKeyStates();
  EXPECT_FALSE(window.UpdateKeyEvent());
  // The key state is not refreshed in between, so Escape still counts as pressed and the different
  // answer comes from the window being hidden.
  window.Show(false);
  EXPECT_TRUE(window.UpdateKeyEvent());
  client::GetInputState().SetKey(0x1B, false);
  MoveMouse(window.X() - 5, window.Y() + 10);
  EXPECT_TRUE(window.UpdateMouseEvent()) << "outside, the pointer passes on";
}

}  // namespace command_list_window_test
}  // namespace qx::ui::menupanels
