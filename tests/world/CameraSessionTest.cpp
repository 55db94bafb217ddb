#include "world/CameraSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"

namespace qx::world {
namespace camera_session_test {

class CameraSessionTest : public ::testing::Test {
 protected:
  CameraSessionTest() { client::data::ClearPathCache(); }
  ~CameraSessionTest() override { client::data::ClearPathCache(); }
  void WriteSession(const std::string& text) {
    folder_.WriteText("Data/CameraSession.ini", text);
    client::data::ClearPathCache();
  }
  test::TempGameFolder folder_;
};

struct LoadCase {
  const char* name;
  const char* file;  // null: no file
  bool loaded;
  float yaw, pitch, distance;
};

TEST_F(CameraSessionTest, LoadsOverATableOfFiles) {
  const LoadCase cases[] = {
      {"no file", nullptr, false, -45.0f, -48.5f, 1000.0f},
      {"disabled with valid angles",
       "[MainScene]\r\nEnabled=0\r\nTargetYaw=10\r\nTargetPitch=20\r\nTargetDistance=30\r\n", false, -45.0f, -48.5f,
       1000.0f},
      {"enabled without other keys keeps the defaults", "[MainScene]\r\nEnabled=1\r\n", true, -45.0f, -48.5f, 1000.0f},
      {"every key", "[MainScene]\r\nEnabled=1\r\nTargetYaw=12.5\r\nTargetPitch=-30.25\r\nTargetDistance=850\r\n", true,
       12.5f, -30.25f, 850.0f},
      {"text that is no number restores 0", "[MainScene]\r\nEnabled=1\r\nTargetPitch=abc\r\n", true, -45.0f, 0.0f,
       1000.0f},
      {"a leading number counts", "[MainScene]\r\nEnabled=1\r\nTargetYaw=7.5deg\r\n", true, 7.5f, -48.5f, 1000.0f},
      {"infinite and not-a-number values restore 0",
       "[MainScene]\r\nEnabled=1\r\nTargetYaw=inf\r\nTargetPitch=nan\r\nTargetDistance=1e300\r\n", true, 0.0f, 0.0f,
       0.0f},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder_.PathOf("Data/CameraSession.ini"));
    client::data::ClearPathCache();
    if (c.file != nullptr) WriteSession(c.file);
    CameraSessionTarget target;
    EXPECT_EQ(LoadCameraSession(&target), c.loaded);
    EXPECT_FLOAT_EQ(target.yaw, c.yaw);
    EXPECT_FLOAT_EQ(target.pitch, c.pitch);
    EXPECT_FLOAT_EQ(target.distance, c.distance);
  }
  EXPECT_FALSE(LoadCameraSession(nullptr));
}

TEST_F(CameraSessionTest, SavesThreeDecimalsAndRoundTrips) {
  std::filesystem::create_directories(folder_.PathOf("Data"));
  CameraSessionTarget saved{-45.25f, -12.3456f, 1234.5f};
  ASSERT_TRUE(SaveCameraSession(&saved));
  const std::string text = folder_.ReadText("Data/CameraSession.ini");
  EXPECT_NE(text.find("[MainScene]"), std::string::npos);
  EXPECT_NE(text.find("Enabled=1"), std::string::npos);
  EXPECT_NE(text.find("TargetYaw=-45.250"), std::string::npos);
  EXPECT_NE(text.find("TargetPitch=-12.346"), std::string::npos);
  EXPECT_NE(text.find("TargetDistance=1234.500"), std::string::npos);
  client::data::ClearPathCache();
  CameraSessionTarget loaded{0.0f, 0.0f, 0.0f};
  ASSERT_TRUE(LoadCameraSession(&loaded));
  EXPECT_FLOAT_EQ(loaded.yaw, -45.25f);
  EXPECT_FLOAT_EQ(loaded.pitch, -12.346f);
  EXPECT_FLOAT_EQ(loaded.distance, 1234.5f);
}

TEST_F(CameraSessionTest, AFileThatCannotBeWrittenGivesFalseAndALogLine) {
  std::filesystem::create_directories(folder_.PathOf("Data/CameraSession.ini"));
  client::data::ClearPathCache();
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  const CameraSessionTarget target;
  EXPECT_FALSE(SaveCameraSession(&target));
  ClientLogClose();
  EXPECT_NE(folder_.ReadText("QxError.log").find("[CameraSession] .\\Data\\CameraSession.ini could not be written"),
            std::string::npos);
}

}  // namespace camera_session_test
}  // namespace qx::world
