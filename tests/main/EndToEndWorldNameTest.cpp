// The small world's name and music, end to end: the road of EndToEndRun into
// the world, then the entry line the client writes into the chat log (and
// its log) must end with the world's name from the map manager, the world's
// track must be asked of the audio facade, and the world with the objects
// of its object file is kept as a picture to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_world_name_test {

using namespace std::chrono_literals;

// Text 31 of the sample folder's text table: world 1's name.
const std::string kWorldOneName = "Vale das Brumas";

class EndToEndWorldName : public qx::test::EndToEndRun {
 protected:
  EndToEndWorldName() : EndToEndRun("world-name-") {}
};

TEST_F(EndToEndWorldName, TheEntryLineNamesTheWorldAndItsTrackIsRequested) {
  // The player has switched the music on (it is off until then).
  folder_.WriteText("registry.ini", "[Config]\r\nMusicOnOff=dword:1\r\n");
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));

  ASSERT_TRUE(WaitForLog("[WORLD] entry line: ", kStepLimit)) << Log();
  std::string line = qx::test::ClientLogLineWith(folder_, "[WORLD] entry line: ");
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  ASSERT_GE(line.size(), kWorldOneName.size()) << line;
  EXPECT_EQ(line.substr(line.size() - kWorldOneName.size()), kWorldOneName) << line;

  EXPECT_TRUE(WaitForLog("[Audio] Playing music file 'data\\music\\Dungeon.mp3'", kStepLimit))
      << "the world's track was not asked for\n"
      << Log();
  EXPECT_EQ(Log().find("[Audio] Missing music file: data\\music\\Dungeon.mp3"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("LoadBitmap Failed"), std::string::npos) << "no picture of the world load is missing\n" << Log();

  CaptureStep("7-the-named-world");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_world_name_test
