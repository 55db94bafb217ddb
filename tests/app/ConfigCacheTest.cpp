#include "app/ConfigCache.h"

#include <gtest/gtest.h>

#include "app/IniFile.h"
#include "platform/DataFileSystem.h"
#include "tests/support/TempGameFolder.h"

namespace qx::clientconfig {
namespace {

class ConfigCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConfigIntCache();
    qx::client::data::ClearPathCache();
  }
  void TearDown() override {
    ClearConfigIntCache();
    qx::client::data::ClearPathCache();
  }

  void WriteConfig(std::string_view text) {
    folder_.WriteText("Data/Custom/config.ini", text);
    qx::client::data::ClearPathCache();
  }

  qx::test::TempGameFolder folder_;
};

TEST_F(ConfigCacheTest, ReadsTheFileValue) {
  WriteConfig("[FPS]\nLimit=12abc\nWord=abc\n");
  EXPECT_EQ(ReadConfigIntCached("FPS", "Limit", 0), 12);
  EXPECT_EQ(ReadConfigIntCached("FPS", "Word", 5), 5);
}

TEST_F(ConfigCacheTest, MissingKeyCachesTheFirstDefault) {
  WriteConfig("[FPS]\nLimit=30\n");
  EXPECT_EQ(ReadConfigIntCached("FPS", "Absent", 1), 1);
  EXPECT_EQ(ReadConfigIntCached("FPS", "Absent", 2), 1) << "the second default is not used";
}

TEST_F(ConfigCacheTest, FileEditAfterFirstReadIsNotSeen) {
  WriteConfig("[FPS]\nLimit=30\n");
  ASSERT_EQ(ReadConfigIntCached("FPS", "Limit", 0), 30);
  WriteConfig("[FPS]\nLimit=60\n");
  EXPECT_EQ(ReadConfigIntCached("FPS", "Limit", 0), 30);
}

TEST_F(ConfigCacheTest, SetCustomConfigIntIsSeenAtOnceAndWrittenToTheFile) {
  WriteConfig("[FPS]\nLimit=30\n");
  ASSERT_EQ(ReadConfigIntCached("FPS", "Limit", 0), 30);
  EXPECT_TRUE(SetCustomConfigInt("FPS", "Limit", -7));
  EXPECT_EQ(ReadConfigIntCached("FPS", "Limit", 0), -7);
  EXPECT_EQ(folder_.ReadText("Data/Custom/config.ini"), "[FPS]\r\nLimit=-7\r\n");

  ClearConfigIntCache();
  EXPECT_EQ(ReadConfigIntCached("FPS", "Limit", 0), -7) << "a fresh read finds the written value";
}

TEST_F(ConfigCacheTest, CacheKeyKeepsTheCaseOfTheSection) {
  WriteConfig("[FPS]\nModelBatch=1\n");
  ASSERT_EQ(ReadConfigIntCached("FPS", "ModelBatch", 0), 1);
  ASSERT_EQ(ReadConfigIntCached("fps", "ModelBatch", 0), 1) << "the file lookup ignores case";
  EXPECT_EQ(GetConfigIntCache().count("FPS|ModelBatch"), 1u);
  EXPECT_EQ(GetConfigIntCache().count("fps|ModelBatch"), 1u);

  SetCustomConfigInt("FPS", "ModelBatch", 5);
  EXPECT_EQ(ReadConfigIntCached("FPS", "ModelBatch", 0), 5);
  EXPECT_EQ(ReadConfigIntCached("fps", "ModelBatch", 0), 1) << "a separate cache entry";
}

}  // namespace
}  // namespace qx::clientconfig
