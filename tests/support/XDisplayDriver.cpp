#include "tests/support/XDisplayDriver.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unordered_map>
#include <thread>
#include <utility>

#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

using namespace std::chrono_literals;

// The pause after each input event, so the client sees a press and a release
// in different frames as a person's would arrive.
constexpr auto kInputPause = 60ms;
// The pause after each key event of typed text. A text field takes its
// characters from the client's queue of text events, in order, however many
// arrive in one frame, so typing need not wait for frames; the pause keeps
// the events' server times apart (a release and a press of the same key at
// one time read as the key's repeat).
constexpr auto kTypingPause = 15ms;
// The pause a key-sending tool leaves between the edges of a chord.
constexpr auto kChordTypingPause = 12ms;
// The longest wait for the client's frames after a pointer move.
constexpr auto kDoubleClickEdgeWait = 100ms;

bool NearColour(const uint8_t* a, const uint8_t* b, int tolerance) {
  for (int c = 0; c < 3; ++c)
    if (std::abs(int(a[c]) - int(b[c])) > tolerance) return false;
  return true;
}

}  // namespace

// The few Xlib and test-extension calls, looked up in the shared libraries.
struct XDisplayDriver::Calls {
  using OpenDisplayFn = Display* (*)(const char*);
  using CloseDisplayFn = int (*)(Display*);
  using KeysymToKeycodeFn = KeyCode (*)(Display*, KeySym);
  using SyncFn = int (*)(Display*, Bool);
  using GetImageFn = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
  using DestroyImageFn = int (*)(XImage*);
  using QueryTreeFn = Status (*)(Display*, Window, Window*, Window*, Window**, unsigned*);
  using GetWindowAttributesFn = Status (*)(Display*, Window, XWindowAttributes*);
  using FreeFn = int (*)(void*);
  using FakeKeyFn = int (*)(Display*, unsigned, Bool, unsigned long);
  using FakeButtonFn = int (*)(Display*, unsigned, Bool, unsigned long);
  using FakeMotionFn = int (*)(Display*, int, int, int, unsigned long);
  using InternAtomFn = Atom (*)(Display*, const char*, Bool);
  using SendEventFn = Status (*)(Display*, Window, Bool, long, XEvent*);
  using SetErrorHandlerFn = int (*(*)(int (*)(Display*, XErrorEvent*)))(Display*, XErrorEvent*);

  bool Load(std::string& error) {
    xlib = dlopen("libX11.so.6", RTLD_NOW);
    xtest = dlopen("libXtst.so.6", RTLD_NOW);
    if (xlib == nullptr || xtest == nullptr) {
      error = "Xlib or its test extension (libXtst) is missing";
      return false;
    }
    bool all = true;
    auto find = [&all](void* library, const char* name, auto& slot) {
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(library, name));
      all = all && slot != nullptr;
    };
    find(xlib, "XOpenDisplay", openDisplay);
    find(xlib, "XCloseDisplay", closeDisplay);
    find(xlib, "XKeysymToKeycode", keysymToKeycode);
    find(xlib, "XSync", sync);
    find(xlib, "XGetImage", getImage);
    find(xlib, "XDestroyImage", destroyImage);
    find(xlib, "XQueryTree", queryTree);
    find(xlib, "XGetWindowAttributes", getWindowAttributes);
    find(xlib, "XFree", free);
    find(xlib, "XInternAtom", internAtom);
    find(xlib, "XSendEvent", sendEvent);
    find(xlib, "XSetErrorHandler", setErrorHandler);
    find(xtest, "XTestFakeKeyEvent", fakeKey);
    find(xtest, "XTestFakeButtonEvent", fakeButton);
    find(xtest, "XTestFakeMotionEvent", fakeMotion);
    if (!all) error = "an Xlib or test-extension call is missing";
    return all;
  }
  ~Calls() {
    if (xtest != nullptr) dlclose(xtest);
    if (xlib != nullptr) dlclose(xlib);
  }

  void* xlib = nullptr;
  void* xtest = nullptr;
  OpenDisplayFn openDisplay = nullptr;
  CloseDisplayFn closeDisplay = nullptr;
  KeysymToKeycodeFn keysymToKeycode = nullptr;
  SyncFn sync = nullptr;
  GetImageFn getImage = nullptr;
  DestroyImageFn destroyImage = nullptr;
  QueryTreeFn queryTree = nullptr;
  GetWindowAttributesFn getWindowAttributes = nullptr;
  FreeFn free = nullptr;
  FakeKeyFn fakeKey = nullptr;
  FakeButtonFn fakeButton = nullptr;
  FakeMotionFn fakeMotion = nullptr;
  InternAtomFn internAtom = nullptr;
  SendEventFn sendEvent = nullptr;
  SetErrorHandlerFn setErrorHandler = nullptr;
};

namespace {

// Other programs on the display open and close their windows while the
// driver looks at them: a window gone between the list of windows and the
// look at one is no error of the driver's (Xlib's own handler would end the
// process). Other errors go to the handler before.
using ErrorHandlerFn = int (*)(Display*, XErrorEvent*);
ErrorHandlerFn g_errorsBefore = nullptr;
int IgnoreVanishedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  return g_errorsBefore != nullptr ? g_errorsBefore(display, error) : 0;
}

// While it stands, a window that vanished is no error; its end takes in the
// answers of the calls made under it.
class VanishedWindowsIgnored {
 public:
  using SetHandlerFn = ErrorHandlerFn (*)(ErrorHandlerFn);
  using SyncFn = int (*)(Display*, Bool);
  VanishedWindowsIgnored(SetHandlerFn setHandler, SyncFn sync, Display* display)
      : setHandler_(setHandler), sync_(sync), display_(display) {
    g_errorsBefore = setHandler_(IgnoreVanishedWindows);
  }
  ~VanishedWindowsIgnored() {
    sync_(display_, False);
    setHandler_(g_errorsBefore);
  }
  VanishedWindowsIgnored(const VanishedWindowsIgnored&) = delete;
  VanishedWindowsIgnored& operator=(const VanishedWindowsIgnored&) = delete;

 private:
  SetHandlerFn setHandler_;
  SyncFn sync_;
  Display* display_;
};

}  // namespace

XDisplayDriver::XDisplayDriver(const std::string& display) : calls_(std::make_unique<Calls>()) {
  if (!calls_->Load(error_)) return;
  display_ = calls_->openDisplay(display.c_str());
  if (display_ == nullptr) error_ = "cannot open display " + display;
}

XDisplayDriver::~XDisplayDriver() {
  if (display_ != nullptr) calls_->closeDisplay(static_cast<Display*>(display_));
}

bool XDisplayDriver::Opened() const { return display_ != nullptr; }

int XDisplayDriver::ScreenWidth() const {
  return display_ == nullptr ? 0 : DisplayWidth(static_cast<Display*>(display_), 0);
}

int XDisplayDriver::ScreenHeight() const {
  return display_ == nullptr ? 0 : DisplayHeight(static_cast<Display*>(display_), 0);
}

void XDisplayDriver::MoveTo(int x, int y) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  std::vector<char> shown = ScreenBytes();
  calls_->fakeMotion(display, 0, x, y, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
  // The client aims what is under the pointer (the ray it picks with) once
  // per frame, after that frame's input: a press arriving in the frame that
  // also brings the move would meet what lay under the old place. So the
  // move waits for two more frames on the screen (a slow frame on a loaded
  // machine takes longer than the pause); a screen that shows none within
  // a second (a still picture) lets it go on.
  WaitForFrames(2, std::move(shown));
}

void XDisplayDriver::WaitForNextFrames(int count) const {
  if (display_ == nullptr) return;
  WaitForFrames(count, ScreenBytes());
}

void XDisplayDriver::WaitForFrames(int count, std::vector<char> shown, std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (int frames = 0; frames < count && std::chrono::steady_clock::now() < deadline;) {
    std::vector<char> now = ScreenBytes();
    if (now != shown) {
      ++frames;
      shown = std::move(now);
    } else {
      // Half the 40 ms of a frame at the roads' 25 pictures a second: each
      // look copies the whole window out of the X server, and on two
      // processors the looks took time from the client they wait on.
      std::this_thread::sleep_for(20ms);
    }
  }
}

std::vector<char> XDisplayDriver::ScreenBytes() const {
  auto* display = static_cast<Display*>(display_);
  // The client's frames change only its window: the rest of the screen is
  // left out of each look (a look is taken every few milliseconds while a
  // step waits for frames, and the screen is well over twice the window).
  const int screenWidth = ScreenWidth(), screenHeight = ScreenHeight();
  int x = 0, y = 0, width = screenWidth, height = screenHeight;
  int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;
  if (LargestWindow(windowX, windowY, windowWidth, windowHeight)) {
    x = std::clamp(windowX, 0, screenWidth);
    y = std::clamp(windowY, 0, screenHeight);
    width = std::min(windowX + windowWidth, screenWidth) - x;
    height = std::min(windowY + windowHeight, screenHeight) - y;
    if (width <= 0 || height <= 0) x = y = 0, width = screenWidth, height = screenHeight;
  }
  XImage* image = calls_->getImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                                   static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<char> bytes(image->data, image->data + size_t(image->bytes_per_line) * size_t(image->height));
  calls_->destroyImage(image);
  return bytes;
}

void XDisplayDriver::Click(int x, int y) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  MoveTo(x, y);
  calls_->fakeButton(display, 1, True, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
  calls_->fakeButton(display, 1, False, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::ClickInOneFrame(int x, int y) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  MoveTo(x, y);
  std::vector<char> shown = ScreenBytes();
  // One request to the X server for both edges: they reach the client's
  // connection together, and its event pump reads both before a frame.
  calls_->fakeButton(display, 1, True, 0);
  calls_->fakeButton(display, 1, False, 0);
  calls_->sync(display, False);
  WaitForFrames(2, std::move(shown));
}

void XDisplayDriver::PressAndHold(int x, int y, std::chrono::milliseconds hold, const std::string& whileHeld) {
  auto* display = static_cast<Display*>(display_);
  MoveTo(x, y);
  const auto release = std::chrono::steady_clock::now() + hold;
  calls_->fakeButton(display, 1, True, 0);
  calls_->sync(display, False);
  WaitForFrames(2, ScreenBytes());
  if (!whileHeld.empty()) Type(whileHeld);
  std::this_thread::sleep_until(release);
}

void XDisplayDriver::ClickHeld(int x, int y, std::chrono::milliseconds hold) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  PressAndHold(x, y, hold, "");
  std::vector<char> shown = ScreenBytes();
  calls_->fakeButton(display, 1, False, 0);
  calls_->sync(display, False);
  WaitForFrames(2, std::move(shown));
}

void XDisplayDriver::ClickHeldTyping(int x, int y, const std::string& whileHeld, const std::string& atRelease,
                                     std::chrono::milliseconds hold) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  PressAndHold(x, y, hold, whileHeld);
  calls_->fakeButton(display, 1, False, 0);
  calls_->sync(display, False);
  Type(atRelease);
}

void XDisplayDriver::ClickOnArrival(int x, int y, std::chrono::milliseconds hold) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  const auto release = std::chrono::steady_clock::now() + hold;
  std::vector<char> shown = ScreenBytes();
  calls_->fakeMotion(display, 0, x, y, 0);
  calls_->fakeButton(display, 1, True, 0);
  if (hold.count() == 0) calls_->fakeButton(display, 1, False, 0);
  calls_->sync(display, False);
  WaitForFrames(2, std::move(shown));
  if (hold.count() == 0) return;
  std::this_thread::sleep_until(release);
  shown = ScreenBytes();
  calls_->fakeButton(display, 1, False, 0);
  calls_->sync(display, False);
  WaitForFrames(2, std::move(shown));
}

void XDisplayDriver::DoubleClick(int x, int y) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  MoveTo(x, y);
  // Each edge is given the client's next frames, but never so long that the
  // four stretch past the double-click time (half a second, counted where the
  // client takes the presses in): on slow frames they arrive together, which
  // the client still reads as a double click.
  for (int edge = 0; edge < 4; ++edge) {
    std::vector<char> shown = ScreenBytes();
    calls_->fakeButton(display, 1, edge % 2 == 0 ? True : False, 0);
    calls_->sync(display, False);
    WaitForFrames(2, std::move(shown), kDoubleClickEdgeWait);
  }
}

void XDisplayDriver::ButtonClick(unsigned button, int x, int y) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  MoveTo(x, y);
  calls_->fakeButton(display, button, True, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
  calls_->fakeButton(display, button, False, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::RightClick(int x, int y) { ButtonClick(3, x, y); }

void XDisplayDriver::MiddleClick(int x, int y) { ButtonClick(2, x, y); }

void XDisplayDriver::PressLeftAt(int x, int y) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  MoveTo(x, y);
  calls_->fakeButton(display, 1, True, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::ReleaseLeft() {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  calls_->fakeButton(display, 1, False, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::PressRightAt(int x, int y) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  MoveTo(x, y);
  calls_->fakeButton(display, 3, True, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::ReleaseRight() {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  calls_->fakeButton(display, 3, False, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::Wheel(int notches) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  const unsigned button = notches > 0 ? 4 : 5;
  for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
    calls_->fakeButton(display, button, True, 0);
    calls_->fakeButton(display, button, False, 0);
    calls_->sync(display, False);
    std::this_thread::sleep_for(kInputPause);
  }
}

void XDisplayDriver::PressKeyWith(unsigned long modifier, unsigned long keysym) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  const unsigned held = calls_->keysymToKeycode(display, modifier);
  const unsigned keycode = calls_->keysymToKeycode(display, keysym);
  calls_->fakeKey(display, held, True, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
  WaitForNextFrames(2);
  calls_->fakeKey(display, keycode, True, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
  WaitForNextFrames(2);
  calls_->fakeKey(display, keycode, False, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
  calls_->fakeKey(display, held, False, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::PressChordAtOnce(unsigned long modifier, unsigned long keysym) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  const unsigned held = calls_->keysymToKeycode(display, modifier);
  const unsigned keycode = calls_->keysymToKeycode(display, keysym);
  calls_->fakeKey(display, held, True, 0);
  calls_->fakeKey(display, keycode, True, 0);
  calls_->fakeKey(display, keycode, False, 0);
  calls_->fakeKey(display, held, False, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::PressChordAsTyped(unsigned long modifier, unsigned long keysym) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  const unsigned held = calls_->keysymToKeycode(display, modifier);
  const unsigned keycode = calls_->keysymToKeycode(display, keysym);
  for (const auto& [code, down] : {std::pair{held, True}, {keycode, True}, {keycode, False}, {held, False}}) {
    calls_->fakeKey(display, code, down, 0);
    calls_->sync(display, False);
    std::this_thread::sleep_for(kChordTypingPause);
  }
}

void XDisplayDriver::HoldKey(unsigned long keysym, bool down) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  calls_->fakeKey(display, calls_->keysymToKeycode(display, keysym), down ? True : False, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::PressKey(unsigned long keysym) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  const unsigned keycode = calls_->keysymToKeycode(display, keysym);
  calls_->fakeKey(display, keycode, True, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
  calls_->fakeKey(display, keycode, False, 0);
  calls_->sync(display, False);
  std::this_thread::sleep_for(kInputPause);
}

void XDisplayDriver::Type(const std::string& text) {
  if (display_ == nullptr) return;
  auto* display = static_cast<Display*>(display_);
  // Latin-1 key symbols equal their characters; the symbols of the shifted
  // row of a US keyboard need the shift key.
  static const std::string kShifted = "~!@#$%^&*()_+{}|:\"<>?";
  const unsigned shift = calls_->keysymToKeycode(display, 0xFFE1);
  const auto edge = [&](unsigned keycode, bool down) {
    calls_->fakeKey(display, keycode, down ? True : False, 0);
    calls_->sync(display, False);
    std::this_thread::sleep_for(kTypingPause);
  };
  for (const char character : text) {
    const bool upper = (character >= 'A' && character <= 'Z') || kShifted.find(character) != std::string::npos;
    const unsigned keycode = calls_->keysymToKeycode(display, static_cast<unsigned char>(character));
    if (upper) edge(shift, true);
    edge(keycode, true);
    edge(keycode, false);
    if (upper) edge(shift, false);
  }
}

std::vector<XDisplayDriver::ShownWindow> XDisplayDriver::ShownWindows() const {
  std::vector<ShownWindow> shown;
  if (display_ == nullptr) return shown;
  auto* display = static_cast<Display*>(display_);
  const VanishedWindowsIgnored vanished(calls_->setErrorHandler, calls_->sync, display);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (calls_->queryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return shown;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (calls_->getWindowAttributes(display, children[i], &attributes) == 0) continue;
    if (attributes.map_state != IsViewable) continue;
    shown.push_back({children[i], attributes.x, attributes.y, attributes.width, attributes.height,
                     attributes.border_width});
  }
  if (children != nullptr) calls_->free(children);
  return shown;
}

unsigned long XDisplayDriver::LargestWindowId(int& x, int& y, int& width, int& height) const {
  long best = 0;
  unsigned long largest = 0;
  for (const ShownWindow& window : ShownWindows()) {
    const long area = long(window.width) * window.height;
    if (area <= best) continue;
    best = area;
    largest = window.id;
    x = window.x;
    y = window.y;
    width = window.width;
    height = window.height;
  }
  return largest;
}

bool XDisplayDriver::LargestWindow(int& x, int& y, int& width, int& height) const {
  return LargestWindowId(x, y, width, height) != 0;
}

bool XDisplayDriver::CloseLargestWindow() {
  int x = 0, y = 0, width = 0, height = 0;
  const Window window = LargestWindowId(x, y, width, height);
  if (window == 0) return false;
  auto* display = static_cast<Display*>(display_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = calls_->internAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(calls_->internAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = calls_->sendEvent(display, window, False, NoEventMask, &event) != 0;
  calls_->sync(display, False);
  return sent;
}

bool XDisplayDriver::WindowShown(unsigned long window) const {
  if (display_ == nullptr) return false;
  const VanishedWindowsIgnored vanished(calls_->setErrorHandler, calls_->sync, static_cast<Display*>(display_));
  XWindowAttributes attributes{};
  if (calls_->getWindowAttributes(static_cast<Display*>(display_), window, &attributes) == 0) return false;
  return attributes.map_state == IsViewable;
}

bool XDisplayDriver::ShownWindowsBounds(int& x, int& y, int& width, int& height) const {
  const int screenWidth = ScreenWidth(), screenHeight = ScreenHeight();
  int left = screenWidth, top = screenHeight, right = 0, bottom = 0;
  for (const ShownWindow& window : ShownWindows()) {
    left = std::min(left, std::max(window.x, 0));
    top = std::min(top, std::max(window.y, 0));
    right = std::max(right, std::min(window.x + window.width + 2 * window.border, screenWidth));
    bottom = std::max(bottom, std::min(window.y + window.height + 2 * window.border, screenHeight));
  }
  if (right <= left || bottom <= top) return false;
  x = left;
  y = top;
  width = right - left;
  height = bottom - top;
  return true;
}

ScreenPicture XDisplayDriver::Capture() const {
  ScreenPicture picture;
  if (display_ == nullptr) return picture;
  auto* display = static_cast<Display*>(display_);
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  // Only what the windows cover is read from the server (the client's window
  // is well under half the screen): the rest of the picture stays black, as
  // the bare root of the virtual display shows it.
  int left = 0, top = 0, readWidth = width, readHeight = height;
  if (!ShownWindowsBounds(left, top, readWidth, readHeight)) left = top = 0, readWidth = width, readHeight = height;
  XImage* image = calls_->getImage(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(readWidth),
                                   static_cast<unsigned>(readHeight), AllPlanes, ZPixmap);
  if (image == nullptr) return picture;
  picture.width = width;
  picture.height = height;
  picture.rgba.assign(size_t(width) * height * 4, 0);
  for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  // A 24-bit screen keeps pixels as 32-bit words with the masks the visual names.
  const auto shiftOf = [](unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      ++shift;
    }
    return shift;
  };
  const int redShift = shiftOf(image->red_mask), greenShift = shiftOf(image->green_mask),
            blueShift = shiftOf(image->blue_mask);
  // Words in this machine's byte order are read in place; any other layout
  // goes through Xlib's pixel reader.
  const bool nativeWords = image->bits_per_pixel == 32 &&
                           (image->byte_order == LSBFirst) == (std::endian::native == std::endian::little);
  for (int row = 0; row < readHeight; ++row) {
    const char* line = image->data + size_t(row) * size_t(image->bytes_per_line);
    for (int column = 0; column < readWidth; ++column) {
      unsigned long pixel = 0;
      if (nativeWords) {
        uint32_t word = 0;
        std::memcpy(&word, line + size_t(column) * 4, sizeof(word));
        pixel = word;
      } else {
        pixel = image->f.get_pixel(image, column, row);
      }
      uint8_t* out = &picture.rgba[(size_t(top + row) * width + size_t(left + column)) * 4];
      out[0] = uint8_t((pixel & image->red_mask) >> redShift);
      out[1] = uint8_t((pixel & image->green_mask) >> greenShift);
      out[2] = uint8_t((pixel & image->blue_mask) >> blueShift);
      out[3] = 255;
    }
  }
  calls_->destroyImage(image);
  return picture;
}

bool XDisplayDriver::CaptureWhen(const std::function<bool(const ScreenPicture&)>& ready,
                                 std::chrono::milliseconds limit, ScreenPicture& picture) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    picture = Capture();
    if (!picture.Empty() && ready(picture)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
}

double ScreenPicture::NonBackgroundShare(int tolerance) const {
  if (Empty()) return 0.0;
  // Every seventh pixel counted by colour; a screen picture is mostly runs
  // of one colour (the bare root around the window), so a run is counted at
  // once. The most common colour, the lowest of those counted as often.
  std::unordered_map<uint32_t, size_t> counts;
  const size_t pixels = rgba.size() / 4;
  uint32_t run = 0;
  size_t runLength = 0;
  for (size_t i = 0; i < pixels; i += 7) {
    const uint8_t* p = &rgba[i * 4];
    const uint32_t colour = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    if (runLength > 0 && colour != run) {
      counts[run] += runLength;
      runLength = 0;
    }
    run = colour;
    ++runLength;
  }
  counts[run] += runLength;
  uint32_t common = 0;
  size_t most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most || (count == most && colour < common)) common = colour, most = count;
  const uint8_t background[3] = {uint8_t(common >> 16), uint8_t(common >> 8), uint8_t(common)};
  // A pixel of the background's very bytes (most of them) needs no
  // channel by channel comparison.
  size_t other = 0;
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = &rgba[i * 4];
    if (p[0] == background[0] && p[1] == background[1] && p[2] == background[2]) continue;
    if (!NearColour(p, background, tolerance)) ++other;
  }
  return double(other) / double(pixels);
}

double ScreenPicture::ChangedShare(const ScreenPicture& other, int tolerance) const {
  if (width != other.width || height != other.height || Empty()) return 1.0;
  const size_t pixels = rgba.size() / 4;
  size_t changed = 0;
  for (size_t i = 0; i < pixels; ++i)
    if (!NearColour(&rgba[i * 4], &other.rgba[i * 4], tolerance)) ++changed;
  return double(changed) / double(pixels);
}

void ScreenPicture::MeanColour(int x, int y, int w, int h, double out[3]) const {
  out[0] = out[1] = out[2] = 0.0;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  if (x1 <= x0 || y1 <= y0) return;
  for (int row = y0; row < y1; ++row)
    for (int column = x0; column < x1; ++column)
      for (int c = 0; c < 3; ++c) out[c] += rgba[(size_t(row) * width + column) * 4 + c];
  const double count = double(x1 - x0) * (y1 - y0);
  for (int c = 0; c < 3; ++c) out[c] /= count;
}

ScreenPicture ScreenPicture::Region(int x, int y, int w, int h) const {
  ScreenPicture part;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  if (x1 <= x0 || y1 <= y0) return part;
  part.width = x1 - x0;
  part.height = y1 - y0;
  part.rgba.reserve(size_t(part.width) * part.height * 4);
  for (int row = y0; row < y1; ++row) {
    const auto first = rgba.begin() + std::ptrdiff_t((size_t(row) * width + x0) * 4);
    part.rgba.insert(part.rgba.end(), first, first + std::ptrdiff_t(part.width) * 4);
  }
  return part;
}

bool ScreenPicture::WritePng(const std::string& path) const {
  if (Empty()) return false;
  const std::vector<uint8_t> png = EncodePng(width, height, 4, rgba);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(file);
}

}  // namespace qx::test
