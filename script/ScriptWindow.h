// What the script window manager asks of one script window: its id, its
// open state and fade, its drawing and its input. The script window control
// of the Lua binding implements it; tests use small stand-ins.
#pragma once

#include <cstdint>
#include <string>

namespace qx::script {

class IScriptWindow {
 public:
  virtual ~IScriptWindow() = default;
  // The id scripts name the window by (exact, case-sensitive).
  virtual const std::string& Id() const = 0;
  // Open, or fading in towards open.
  virtual bool IsOpen() const = 0;
  virtual bool IsOpening() const = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  // Closes it when open or opening, otherwise opens it.
  void Toggle() {
    if (IsOpen() || IsOpening())
      Close();
    else
      Open();
  }
  virtual void Render() = 0;
  // The window's mouse handling; true when it took the mouse.
  virtual bool UpdateInput() = 0;
  // One frame of the open or close fade.
  virtual void UpdateFade() = 0;
  // Where the window stands while it is shown, in interface units; false
  // while it is closed or hidden.
  virtual bool ShownArea(int& x, int& y, int& w, int& h) const {
    (void)x, (void)y, (void)w, (void)h;
    return false;
  }

  // The manager's number for this window, given when it joins the window
  // list and never given again: a script's window value keeps it, so a value
  // of a destroyed or replaced window finds nothing.
  uint64_t Serial() const { return serial_; }
  void SetSerial(uint64_t serial) { serial_ = serial; }

 private:
  uint64_t serial_ = 0;
};

}  // namespace qx::script
