// A player-command request sink that records one line per request instead
// of sending it, so a test can compare what a command would have sent.
#pragma once

#include <string>
#include <vector>

#include "ui/overhead/PlayerCommands.h"

namespace qx::test {

class RecordingPlayerCommandRequests final : public ui::overhead::IPlayerCommandRequests {
 public:
  void Trade(int key) override { sent.push_back("trade " + std::to_string(key)); }
  void ViewPersonalShop(int key, const std::string& name) override {
    sent.push_back("shop " + std::to_string(key) + " " + name);
  }
  void PartyInvite(int key) override { sent.push_back("party " + std::to_string(key)); }
  void GuildJoin(int key) override { sent.push_back("guild " + std::to_string(key)); }
  void GuildRelation(int type, int subtype, int key) override {
    sent.push_back("relation " + std::to_string(type) + " " + std::to_string(subtype) + " " + std::to_string(key));
  }
  void Action(int action, int direction) override {
    sent.push_back("action " + std::to_string(action) + " " + std::to_string(direction));
  }
  void FriendAdd(const std::string& name) override { sent.push_back("friend " + name); }
  void DuelStart(int key, const std::string& name) override {
    sent.push_back("duel " + std::to_string(key) + " " + name);
  }
  void DuelEnd() override { sent.push_back("duel end"); }
  std::vector<std::string> sent;
};

}  // namespace qx::test
