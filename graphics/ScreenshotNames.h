// Screenshot file names: the default name format, the check a custom format
// from the connection record must pass, the filling of its numbers (month,
// day, hour, minute, counter) and the wall-clock time a name is stamped with.
#pragma once

#include <string>
#include <string_view>

namespace qx::client::graphics {

inline constexpr const char* kDefaultScreenshotFormat = "ScreenShot\\Screen(%02d_%02d-%02d_%02d)-%04d.jpg";
// The folder every screenshot goes to, below the executable's folder.
inline constexpr const char* kScreenshotFolder = "ScreenShot\\";

// Local date and time of a screenshot.
struct ScreenshotTime {
  int month = 1;  // 1..12
  int day = 1;
  int hour = 0;
  int minute = 0;
};

// Where the time comes from; null reads the local wall clock.
using ScreenshotTimeSource = ScreenshotTime (*)();
void SetScreenshotTimeSource(ScreenshotTimeSource source);
ScreenshotTime CurrentScreenshotTime();

// True for a plain file name whose only conversions are %d with an optional
// 0 flag and width below 100 (at most five of them) or "%%": no separators,
// drive colons, "..", control bytes or other conversions. The numbers are
// all the formatter has, so anything else could not be filled safely.
bool IsAcceptedScreenshotFormat(std::string_view format);

// The name template to use under the executable's folder: the default for a
// null, empty or refused format, otherwise kScreenshotFolder + format.
std::string BuildScreenshotPath(const char* format);

// Fills the %d conversions of the file name (after the last '/' or '\')
// in order with month, day, hour, minute and the counter; "%%" gives '%'.
// The folders before it are kept as they are. Only called with accepted or
// default formats.
std::string FormatScreenshotName(std::string_view format, const ScreenshotTime& time, int counter);

}  // namespace qx::client::graphics
