/*
 * Checks that tray balloons become lines in the client log while the icon is registered and leave
 * no trace before or after. The fixture points the log at a temporary folder, and Log reads it
 * back as text.
 */
#include "platform/SdlTrayNotificationService.h"

#include <gtest/gtest.h>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::platform {
namespace {

class SdlTrayNotificationServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  void TearDown() override { ClientLogClose(); }

  std::string Log() {
    // The file is closed for the read and opened again afterwards, so TearDown still has an open
    // log to close.
    ClientLogClose();
    std::string text = folder_.ReadText("QxError.log");
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    return text;
  }

  qx::test::TempGameFolder folder_;
  NullWindow window_;
  SdlTrayNotificationService tray_;
};

TEST_F(SdlTrayNotificationServiceTest, BalloonsAreLoggedOnlyWhileTheIconIsRegistered) {
  tray_.ShowBalloon(u"Before", u"not shown", kBalloonInformation);
  tray_.AddTrayIcon(window_);
  EXPECT_TRUE(tray_.IsRegistered());
  tray_.ShowBalloon(u"Ol\u00e1", u"Mensagem nova", kBalloonWarning);
  tray_.RemoveTrayIcon();
  tray_.ShowBalloon(u"After", u"not shown", kBalloonError);

  const std::string log = Log();
  // The UTF-16 title arrives as UTF-8: U+00E1 becomes the two bytes C3 A1.
  EXPECT_NE(log.find("[Tray] Ol\xC3\xA1: Mensagem nova\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Before"), std::string::npos);
  EXPECT_EQ(log.find("After"), std::string::npos);
}

}  // namespace
}  // namespace qx::client::platform
