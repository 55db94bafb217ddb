// The titles the sample's text tables give the windows that the main menu's
// tiles open: each window is titled as the tile that opens it, so the command
// list ("Comandos", the server's chat commands) and the command window
// ("Interações", D: trade, party, duel and the rest with another player) do
// not both read "Comandos".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/tools/LoadedSampleTextTables.h"
#include "text/GlobalText.h"
#include "ui/menupanels/CommandListWindow.h"

namespace qx::sample {
namespace {

TEST(SampleWindowTitles, EachTileOpensAWindowTitledAsTheTileAndNoTwoShareATitle) {
  const LoadedSampleTextTables tables;
  struct Case {
    const char* tile;  // the main menu tile's label
    bool globalTable;  // the title is read from the global text table, else from the main one
    int title;         // the title's text number
  };
  const Case cases[] = {
      {"Comandos", true, ui::menupanels::kCommandListTitleText},
      // The command window's title is text 938 of the main table.
      {"Interações", false, 938},
  };
  std::set<std::string> titles;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    const std::string title =
        c.globalTable ? text::GetGlobalText(text::GlobalTextTable(), c.title) : text::GetGlobalText(c.title);
    EXPECT_EQ(title, c.tile) << "text " << c.title;
    EXPECT_TRUE(titles.insert(title).second) << "a second window titled \"" << title << "\"";
  }
}

}  // namespace
}  // namespace qx::sample
