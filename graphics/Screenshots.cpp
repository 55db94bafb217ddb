/*
 * Saves the back buffer as a JPEG or, in icon-dump mode, renders one item icon per call.
 * TakeScreenshot builds the path and the folder, then SaveScreen picks the mode and moves the
 * screenshot counter on after a success. The dump keeps its own item counter and reaches models
 * and items through the registered reader and hooks. All of this state is plain globals without
 * locking.
 */
#include "graphics/Screenshots.h"

#include <filesystem>
#include <new>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "graphics/GL.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/ScreenshotNames.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

// Keeps the counter within the four digits of the default pattern's %04d: 9999 is followed by 0.
constexpr int kScreenshotCounterWrap = 10000;
constexpr int kItemCount = 8192;
// Item n uses model number 1304 + n, so item 10 asks the reader for model 1314.
constexpr int kItemModelBase = 1304;
constexpr int kIconSize = 128;

int g_screenshotCounter = 0;
bool g_iconDumpMode = false;
int g_iconDumpCounter = 0;
IconDumpHooks g_hooks;
IconModelReader g_modelReader = nullptr;

bool ItemModelLoaded(int modelNumber) { return g_modelReader != nullptr && g_modelReader(modelNumber); }

bool SaveBackBuffer(const std::string& path) {
  const int width = static_cast<int>(WindowPixelWidth);
  const int height = static_cast<int>(WindowPixelHeight);
  // Checked before the casts to size_t below, where a negative size would turn into a huge one.
  if (width <= 0 || height <= 0) return false;
  std::vector<uint8_t> pixels;
  try {
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The default pack alignment of 4 pads rows. At width 1366 a row has 4098 bytes and would be
  // written as 4100, running past the end of the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return SaveJpeg(path, width, height, pixels.data());
}

bool DumpNextIcon() {
  // After the last item the dump switches itself off, so the next SaveScreen call takes a normal
  // screenshot again.
  if (g_iconDumpCounter >= kItemCount) {
    g_iconDumpMode = false;
    g_iconDumpCounter = 0;
    return false;
  }
  // Advanced before the model check, so an item without a loaded model is passed over and the next
  // call moves on.
  const int item = g_iconDumpCounter++;
  if (!ItemModelLoaded(kItemModelBase + item)) return false;
  // The clear colour is GL state shared with normal drawing, so it is read here and put back after
  // the dump. Clearing with alpha 0 leaves the icon's background transparent.
  GLfloat clear[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DumpItemIconPng(item);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  return true;
}

}  // namespace

int GetScreenshotCounter() { return g_screenshotCounter; }
void SetScreenshotCounter(int counter) { g_screenshotCounter = counter; }

bool SaveScreen(const std::string& path) {
  // The path is not used in icon-dump mode, since the icon's name comes from its item index.
  const bool saved = g_iconDumpMode ? DumpNextIcon() : SaveBackBuffer(path);
  if (saved) g_screenshotCounter = (g_screenshotCounter + 1) % kScreenshotCounterWrap;
  return saved;
}

bool TakeScreenshot(const char* customFormat, std::string* savedPath) {
  const std::string path =
      FormatScreenshotName(BuildScreenshotPath(customFormat), CurrentScreenshotTime(), g_screenshotCounter);
  // Set before saving, so the caller gets the path even when the save fails.
  if (savedPath != nullptr) *savedPath = path;
  std::error_code error;
  // The error_code overload reports failure instead of throwing. The code is not looked at; a
  // missing folder shows up when the file is written.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  const bool saved = SaveScreen(path);
  if (!saved) ClientLogWrite("SaveScreen failed: %s\r\n", path.c_str());
  return saved;
}

void SetIconDumpHooks(IconDumpHooks hooks) { g_hooks = std::move(hooks); }

void SetIconModelReader(IconModelReader reader) { g_modelReader = reader; }
bool IconModelReaderRegistered() { return g_modelReader != nullptr; }

void SetIconDumpMode(bool on) {
  g_iconDumpMode = on;
  // Turning the mode off keeps the counter, so GetIconDumpCounter still tells where the dump
  // stopped.
  if (on) g_iconDumpCounter = 0;
}

bool IsIconDumpMode() { return g_iconDumpMode; }
int GetIconDumpCounter() { return g_iconDumpCounter; }

void DumpItemIconPng(int itemIndex) {
  int cellsWide = 0;
  int cellsHigh = 0;
  if (!g_hooks.itemSize || !g_hooks.itemSize(itemIndex, cellsWide, cellsHigh)) return;
  const int w = cellsWide * 20;
  const int h = cellsHigh * 20;
  // The 128 pixel square is converted to UI units before centring. At UiScaleX 1.6 it is 80 units
  // wide, so an item two cells wide (40 units) starts at x = 20.
  const int x = static_cast<int>((static_cast<float>(kIconSize) / UiScaleX - static_cast<float>(w)) * 0.5f);
  const int y = static_cast<int>((static_cast<float>(kIconSize) / UiScaleY - static_cast<float>(h)) * 0.5f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  if (g_hooks.renderItem) g_hooks.renderItem(x, y, w, h, itemIndex);

  std::vector<uint8_t> pixels(static_cast<size_t>(kIconSize) * kIconSize * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts rows from the bottom, so the window's top 128 rows start at height - 128.
  glReadPixels(0, static_cast<GLint>(WindowPixelHeight) - kIconSize, kIconSize, kIconSize, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.data());
  const std::string path = "./bitmap/bitmap_" + std::to_string(itemIndex) + ".png";
  SavePng(path, kIconSize, kIconSize, pixels.data(), kIconSize * 4);  // a failure logs its line
}

}  // namespace qx::client::graphics
