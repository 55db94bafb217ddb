// Screenshots of the back buffer as JPEG files with a running counter, and
// the hidden item icon dump that renders item models one by one into PNG
// pictures. Main thread, GL context current, after the frame is drawn.
#pragma once

#include <functional>
#include <string>

namespace qx::client::graphics {

// The running number of the next screenshot, 0..9999.
int GetScreenshotCounter();
void SetScreenshotCounter(int counter);

// Reads the window's back buffer and writes it as a JPEG file to path; in
// icon-dump mode dumps the next item icon instead. Advances the screenshot
// counter (mod 10000) on success.
bool SaveScreen(const std::string& path);

// The frame step's screenshot: the name from the custom format (or the
// default), the current time and the counter; makes the folder, saves, and
// logs "SaveScreen failed: %s" on failure. The path goes to savedPath.
bool TakeScreenshot(const char* customFormat, std::string* savedPath = nullptr);

// ---- Item icon dump --------------------------------------------------------

// Whether the model number exists and is loaded, loading catalogued item
// models on demand. The model manager above the device registers it; without
// one no model is loaded, so the dump skips every item.
using IconModelReader = bool (*)(int modelNumber);
void SetIconModelReader(IconModelReader reader);
// True while a reader is registered.
bool IconModelReaderRegistered();

// What the dump needs of the item table and the item renderer, which are not
// part of the drawing base.
struct IconDumpHooks {
  // The item's width and height in inventory cells; false for an item without a name.
  std::function<bool(int itemIndex, int& width, int& height)> itemSize;
  // Draws the item model centred in the box (640x480 units).
  std::function<void(int x, int y, int width, int height, int itemIndex)> renderItem;
};
void SetIconDumpHooks(IconDumpHooks hooks);

// The "/allitems" switch; turning it on restarts at item 0.
void SetIconDumpMode(bool on);
bool IsIconDumpMode();
int GetIconDumpCounter();
// Renders the item into the window's top-left 128x128 pixels and writes them
// to ".\bitmap\bitmap_<index>.png" (the folder is not created).
void DumpItemIconPng(int itemIndex);

}  // namespace qx::client::graphics
