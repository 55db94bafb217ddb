// Drives an X display as a person at it would: pointer moves and clicks,
// key presses and typed text through the server's test extension, and
// pictures of the whole screen. Xlib and its test extension are looked up at
// run time (the libraries SDL brings in), so nothing here links them, and no
// X header reaches the files that include this one.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qx::test {

// A picture of the screen, 4 bytes per pixel (red, green, blue, 255), rows top down.
struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool Empty() const { return rgba.empty(); }
  // The share of pixels (0..1) whose colour differs by more than tolerance
  // (per channel) from the picture's most common colour.
  double NonBackgroundShare(int tolerance = 8) const;
  // The share of pixels (0..1) that differ by more than tolerance from the
  // same pixel of the other picture (1 when the sizes differ).
  double ChangedShare(const ScreenPicture& other, int tolerance = 8) const;
  // The mean colour of a rectangle (clipped to the picture).
  void MeanColour(int x, int y, int w, int h, double out[3]) const;
  // A copy of a rectangle (clipped to the picture; empty when nothing is left).
  ScreenPicture Region(int x, int y, int w, int h) const;
  // Writes the picture as a PNG; false when the file cannot be written.
  bool WritePng(const std::string& path) const;
};

class XDisplayDriver {
 public:
  // Opens the display (":N"); Opened() tells whether it worked and Error() why not.
  explicit XDisplayDriver(const std::string& display);
  ~XDisplayDriver();
  XDisplayDriver(const XDisplayDriver&) = delete;
  XDisplayDriver& operator=(const XDisplayDriver&) = delete;

  bool Opened() const;
  const std::string& Error() const { return error_; }

  int ScreenWidth() const;
  int ScreenHeight() const;

  // Screen coordinates.
  void MoveTo(int x, int y);
  // Waits until the client has drawn that many more frames (the screen
  // changed so often), or a second on a still screen.
  void WaitForNextFrames(int count) const;
  // Left button down and up at the point, with a short pause between.
  void Click(int x, int y);
  // The two shapes of a person's left click at the point, the pointer moved
  // there first (and the client's next frames waited for). The press and
  // the release sent together, so that they reach the client inside one of
  // its frames:
  void ClickInOneFrame(int x, int y);
  // the press held `hold` and over at least two of the client's frames
  // (those of a still screen: a second), then the release, each edge
  // followed by the client's next two frames, which take the edges.
  void ClickHeld(int x, int y, std::chrono::milliseconds hold = std::chrono::milliseconds(250));
  // A held press as in ClickHeld with letters typed by a player who does not
  // wait for it: `whileHeld` once the press reached the client's frames and
  // before the release, `atRelease` right behind the release, without a
  // frame between.
  void ClickHeldTyping(int x, int y, const std::string& whileHeld, const std::string& atRelease,
                       std::chrono::milliseconds hold = std::chrono::milliseconds(250));
  // A click whose pointer move reaches the client with the press, in one
  // request to the X server (a person's quick click on a box that just
  // opened): with no hold the release goes with them, else it follows after
  // `hold` and at least two of the client's frames, as in ClickHeld.
  void ClickOnArrival(int x, int y, std::chrono::milliseconds hold = std::chrono::milliseconds(0));
  // Two left clicks at the point, each press and release followed by the
  // client's frames, not by a pause: the client reads its buttons once a
  // frame, so each edge gets a frame of its own however long frames take.
  void DoubleClick(int x, int y);
  // The left button pressed at the point and held, then let go.
  void PressLeftAt(int x, int y);
  void ReleaseLeft();
  // Right button down and up at the point, with a short pause between.
  void RightClick(int x, int y);
  // Middle button (the wheel) down and up at the point, with a short pause between.
  void MiddleClick(int x, int y);
  // The right button pressed at the point and held, then let go.
  void PressRightAt(int x, int y);
  void ReleaseRight();
  // Wheel notches at the pointer: positive away from the user, negative towards.
  void Wheel(int notches);
  // A key pressed while a modifier key (by its symbol, e.g. 0xFFE3 Control_L)
  // is held. The client reads its keys once a frame: the modifier is down for
  // a frame before the key and stays down for the frames that read the key,
  // so a slow frame never sees the key without it.
  void PressKeyWith(unsigned long modifier, unsigned long keysym);
  // The same chord as a quick hand plays it: the modifier down, the key down
  // and up, the modifier up, all sent at once, so one frame reads them all.
  void PressChordAtOnce(unsigned long modifier, unsigned long keysym);
  // The chord as a key-sending tool types it: modifier down, key down, key
  // up, modifier up, each edge in its own request with a short pause after
  // it and no wait for a frame, so the key and the modifier's release may
  // reach the client in one frame.
  void PressChordAsTyped(unsigned long modifier, unsigned long keysym);
  // A key by its X key symbol (e.g. 0xFF0D Return, 0xFF09 Tab).
  void PressKey(unsigned long keysym);
  // A key held down (true) or let go (false), e.g. 0xFFE1 Shift_L.
  void HoldKey(unsigned long keysym, bool down);
  // Printable ASCII into a text field, one key press per character (shift for
  // capitals and symbols), without waiting for frames between them.
  void Type(const std::string& text);

  // The top-level windows' rectangle of the largest mapped one (the client's
  // window on a display without a window manager); false when there is none.
  bool LargestWindow(int& x, int& y, int& width, int& height) const;

  // Asks the largest mapped window to close, as a window manager's close
  // button does (WM_DELETE_WINDOW); false when there is no window.
  bool CloseLargestWindow();

  // Whether the X server shows the window (by its X id) on the screen.
  bool WindowShown(unsigned long window) const;

  ScreenPicture Capture() const;
  // Captures the screen again and again (a pixel probe) until `ready` holds
  // for the picture or the limit passes; `picture` is the last one taken.
  // True when `ready` held.
  bool CaptureWhen(const std::function<bool(const ScreenPicture&)>& ready, std::chrono::milliseconds limit,
                   ScreenPicture& picture) const;

  static constexpr unsigned long kReturn = 0xFF0D;
  static constexpr unsigned long kTab = 0xFF09;
  static constexpr unsigned long kEscape = 0xFF1B;
  static constexpr unsigned long kRight = 0xFF53;
  static constexpr unsigned long kF3 = 0xFFC0;
  static constexpr unsigned long kF12 = 0xFFC9;
  static constexpr unsigned long kPrint = 0xFF61;

 private:
  // The left button pressed at the point (the pointer moved there first)
  // until the press reached two of the client's frames, `whileHeld` typed,
  // and the time to `hold` after the press waited out; the button stays down.
  void PressAndHold(int x, int y, std::chrono::milliseconds hold, const std::string& whileHeld);
  // A button of the X numbering (1 left, 2 middle, 3 right) down and up at the point.
  void ButtonClick(unsigned button, int x, int y);
  // Waits until the screen has changed count times from shown (the client
  // drew that many frames), or at most `limit` (a still screen).
  void WaitForFrames(int count, std::vector<char> shown,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(1000)) const;
  struct Calls;
  // A mapped top-level window: its X id, rectangle and border.
  struct ShownWindow {
    unsigned long id;
    int x, y, width, height, border;
  };
  // The mapped top-level windows, in the server's stacking order.
  std::vector<ShownWindow> ShownWindows() const;
  // The X id of the largest mapped top-level window (0 for none), with its rectangle.
  unsigned long LargestWindowId(int& x, int& y, int& width, int& height) const;
  // The rectangle the mapped top-level windows cover together, within the
  // screen; false when none is mapped.
  bool ShownWindowsBounds(int& x, int& y, int& width, int& height) const;
  // The pixels of the largest window (the whole screen without one) as the X
  // server holds them (empty when it gives none).
  std::vector<char> ScreenBytes() const;

  std::unique_ptr<Calls> calls_;
  void* display_ = nullptr;
  std::string error_;
};

}  // namespace qx::test
