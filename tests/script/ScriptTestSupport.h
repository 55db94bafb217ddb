// A script window manager created over its own window list for tests, a
// stand-in script window that records what the manager asks of it, and a
// way to push the value of a Lua expression.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "script/LuaState.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"
#include "tests/support/TempGameFolder.h"
#include "ui/NewUIManager.h"

namespace qx::script::test {

// Pushes the value of the expression (one result); nil when it fails.
inline void PushExpression(lua_State* L, const std::string& expression) {
  const std::string chunk = "return " + expression;
  if (luaL_loadstring(L, chunk.c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
    ADD_FAILURE() << "expression failed: " << expression << ": " << lua_tostring(L, -1);
    lua_pop(L, 1);
    lua_pushnil(L);
  }
}

// Runs a chunk in the manager's state; the Lua error text, empty on success.
inline std::string RunScript(CNewUIScriptWindowManager& manager, const std::string& text) {
  std::string error;
  RunTextChunk(manager.Lua(), text, "=test", error);
  return error;
}

// The script diagnostics of a test, copied to a client log of its own.
class ScriptDiagnosticsCapture {
 public:
  ScriptDiagnosticsCapture() {
    SetScriptDebugLogSwitch(true);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  ~ScriptDiagnosticsCapture() {
    ClientLogClose();
    ResetScriptDebugLogSwitch();
  }
  // The log so far (the log is closed: later lines are not kept).
  std::string Text() {
    ClientLogClose();
    return folder_.ReadText("QxError.log");
  }

 private:
  qx::test::TempGameFolder folder_;
};

class StubScriptWindow final : public IScriptWindow {
 public:
  StubScriptWindow(std::string id, std::vector<std::string>& log) : id_(std::move(id)), log_(log) {}
  ~StubScriptWindow() override { log_.push_back("delete " + id_); }

  const std::string& Id() const override { return id_; }
  bool IsOpen() const override { return open; }
  bool IsOpening() const override { return false; }
  void Open() override {
    open = true;
    log_.push_back("open " + id_);
  }
  void Close() override {
    open = false;
    log_.push_back("close " + id_);
  }
  void Render() override { log_.push_back("render " + id_); }
  bool UpdateInput() override {
    log_.push_back("input " + id_);
    if (onInput) onInput();
    return takesMouse;
  }
  void UpdateFade() override { log_.push_back("fade " + id_); }
  bool ShownArea(int& x, int& y, int& w, int& h) const override {
    if (!open) return false;
    x = area[0], y = area[1], w = area[2], h = area[3];
    return true;
  }

  bool open = false;
  int area[4] = {};
  bool takesMouse = false;
  std::function<void()> onInput;

 private:
  std::string id_;
  std::vector<std::string>& log_;
};

class ManagerFixture {
 public:
  ManagerFixture() {
    EXPECT_TRUE(manager.Create(&windows));
    manager.Show(true);
    manager.Enable(true);
  }

  StubScriptWindow* AddWindow(const std::string& id, bool open = true) {
    auto window = std::make_unique<StubScriptWindow>(id, log);
    window->open = open;
    return static_cast<StubScriptWindow*>(manager.AddWindow(std::move(window)));
  }
  // The ids of the windows in drawing order.
  std::vector<std::string> Order() const {
    std::vector<std::string> ids;
    for (const auto& window : manager.Windows())
      if (window) ids.push_back(window->Id());
    return ids;
  }

  ui::CNewUIObjManager windows;
  std::vector<std::string> log;
  CNewUIScriptWindowManager manager;
};

}  // namespace qx::script::test
