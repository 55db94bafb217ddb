// itemtooltip.json for a test: the file held in memory with a modification
// time the test sets, the client's tick count moved by hand and the client
// log written to a folder of the test's own; the tooltip store starts
// empty and is forgotten again afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "ui/tooltip/ItemTooltipJson.h"

namespace qx::test {

class ItemTooltipJsonFixture {
 public:
  ItemTooltipJsonFixture() {
    client::data::SetDataFileSystem(&files_);
    ui::SetItemTooltipFileStatus([this](const std::string& path, int64_t& mtime, int64_t& size) {
      const auto found = files_.files.find(path);
      if (found == files_.files.end()) return false;
      mtime = mtime_;
      size = static_cast<int64_t>(found->second.size());
      return true;
    });
    ui::ResetItemTooltipJson();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  ~ItemTooltipJsonFixture() {
    ClientLogClose();
    ui::ResetItemTooltipJson();
    ui::SetItemTooltipFileStatus({});
    client::data::SetDataFileSystem(nullptr);
  }
  ItemTooltipJsonFixture(const ItemTooltipJsonFixture&) = delete;
  ItemTooltipJsonFixture& operator=(const ItemTooltipJsonFixture&) = delete;

  // Saves the file with that modification time.
  void Save(std::string_view json, int64_t mtime) {
    files_.files[ui::kItemTooltipJsonPath] = std::vector<uint8_t>(json.begin(), json.end());
    mtime_ = mtime;
  }
  void Delete() { files_.files.erase(ui::kItemTooltipJsonPath); }
  // Moves the tick count on.
  void Wait(uint32_t ms) { clock_.tickCount += ms; }
  // How many log lines hold the text.
  int LogCount(std::string_view text) const {
    const std::string log = folder_.ReadText("QxError.log");
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

 private:
  TempGameFolder folder_;
  MemoryDataFileSystem files_;
  FakeClockService clock_;
  int64_t mtime_ = 0;
};

}  // namespace qx::test
