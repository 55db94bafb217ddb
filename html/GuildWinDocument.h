// The HTML face of the guild manager: the "GuildWin" document over the
// "GuildWinData" model, opened once, its model updated only when the data's
// signature changed; its "gm-act" clicks are queued and run as guild actions
// after the document saw the mouse, its "gm-tip" hovers draw tooltips, and
// the member page carries the guild's mark over the document.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "ui/guild/GuildManagerWindow.h"

namespace qxrml {

class GuildWinDocument final : public qx::ui::guild::IGuildManagerDocument {
 public:
  // layerActive tells whether the HTML layer runs (the host's own check unless given).
  explicit GuildWinDocument(std::function<bool()> layerActive = {});
  bool InUse() override;
  bool Render() override;
  bool ProcessGuildWinInput() override;

  bool Failed() const { return failed_; }
  bool Opened() const { return opened_; }
  // The click handler's queue, in click order.
  std::vector<std::string>& PendingActions() { return pending_; }

 private:
  void RenderEmblem();
  void RenderTooltip();
  // Logs what the garden view shows when it changed: the goods' rows of the
  // list, the budget and the purchase choice.
  void LogGardenShown(Data& data);

  std::function<bool()> layerActive_;
  bool failed_ = false;
  bool opened_ = false;
  std::string lastSignature_;
  // What the garden view last showed (logged when it changes).
  std::string gardenShown_;
  std::vector<std::string> pending_;
};

// The tooltip text of a "gm-tip" value; empty for none.
std::string GuildWinTooltipText(const std::string& tip);

// Registers the face with the guild manager.
void RegisterGuildWinDocument();

}  // namespace qxrml
