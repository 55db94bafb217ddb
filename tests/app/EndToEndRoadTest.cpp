// The road a player walks, end to end: the sample game folder, the demo
// server and the built client on a display of the test's own, from the login
// scene through the server list, a room, the login window and the character
// scene into the small world, with a picture of each screen on the way
// (under the build tree's e2e-captures folder), and a picture of the world
// saved by Print Screen. The steps are EndToEndRun's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "tests/app/EndToEndRun.h"

namespace end_to_end_road_test {

using namespace std::chrono_literals;

std::set<std::filesystem::path> ScreenshotFiles(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.insert(entry.path());
  return files;
}

class EndToEndRoad : public qx::test::EndToEndRun {
 protected:
  EndToEndRoad() : EndToEndRun("") {}
};

TEST_F(EndToEndRoad, FromTheServerListThroughTheCharacterSceneIntoTheSmallWorld) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));

  // Print Screen writes one picture beside the client.
  const std::filesystem::path shots = std::filesystem::path(QX_CLIENT_EXECUTABLE).parent_path() / "ScreenShot";
  const std::set<std::filesystem::path> before = ScreenshotFiles(shots);
  driver_->PressKey(qx::test::XDisplayDriver::kPrint);
  std::set<std::filesystem::path> added;
  const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
  while (added.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
    for (const auto& file : ScreenshotFiles(shots))
      if (before.count(file) == 0) added.insert(file);
  }
  EXPECT_EQ(added.size(), 1u) << "Print Screen wrote no picture under " << shots;
  for (const auto& file : added) std::filesystem::remove(file);

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_road_test
