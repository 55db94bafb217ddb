#include "app/DebugConsole.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DebugConsoleTest, ThereIsNoConsoleAndNothingIsHandled) {
  CqxConsoleDebug* console = GetDebugConsole();
  EXPECT_EQ(console, nullptr);
  // More placeholders than arguments, and a class object: never formatted.
  DebugConsoleWrite(console, 2, "0x22 [ReceiveGetItem(%d)] %s %n");
  DebugConsoleWrite(console, 3, "%s", std::string("not a C string"));
  DebugConsoleUpdate(console);
  EXPECT_FALSE(DebugConsoleExecute(console, "/help"));
  EXPECT_FALSE(DebugConsoleExecute(console, ""));
}

}  // namespace
