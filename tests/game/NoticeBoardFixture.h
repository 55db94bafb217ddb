// The notice board over a fake clock and a measurer of 6 pixels a byte, in
// a 640-wide window, with the default settings (no config.ini in the folder).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/ClientWindowContext.h"
#include "game/Notices.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"

namespace qx::game {

class NoticeBoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedWidth_ = client::WindowPixelWidth;
    client::WindowPixelWidth = 640;
    ClearNoticeTable();
    SetNoticeMeasurer([](const std::string& s) { return static_cast<int>(s.size()) * 6; });
    LoadNoticeSettings(folder.PathOf("missing.ini"));
  }
  void TearDown() override {
    ClearNoticeTable();
    SetNoticeMeasurer(nullptr);
    client::WindowPixelWidth = savedWidth_;
  }

  test::TempGameFolder folder;
  test::FakeClockSource clock{5000.0};

 private:
  unsigned savedWidth_ = 0;
};

}  // namespace qx::game
