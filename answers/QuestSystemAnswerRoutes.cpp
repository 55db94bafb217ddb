/*
 * Adapts four receivers of the quest state module to the dispatcher's handler signature. Each
 * wrapper passes the frame on unchanged, leaves the enciphered flag unused and returns 1 even when
 * the receiver ignores the frame. All rows share head 0xF3, so the second value tells them apart.
 */
#include "answers/QuestSystemAnswerRoutes.h"

#include "ui/quest/QuestSystemState.h"

namespace qx::network {

namespace {

// The handlers check their own sizes and ignore what is malformed.
int RouteQuestList(const uint8_t* packet, int size, bool) {
  ui::quest::ReceiveQuestList(packet, size);
  return 1;
}
int RouteQuestDetail(const uint8_t* packet, int size, bool) {
  ui::quest::ReceiveQuestDetail(packet, size);
  return 1;
}
int RouteQuestProgress(const uint8_t* packet, int size, bool) {
  ui::quest::ReceiveQuestProgress(packet, size);
  return 1;
}
int RouteQuestTargets(const uint8_t* packet, int size, bool) {
  ui::quest::ReceiveQuestTargets(packet, size);
  return 1;
}

constexpr AnswerRoute kQuestSystemRoutes[] = {
    {0xF3, 0xC8, 5, RouteQuestList},
    {0xF3, 0xD0, 5, RouteQuestDetail},
    {0xF3, 0xD1, 4, RouteQuestProgress},
    {0xF3, 0xD2, 5, RouteQuestTargets},
};

}  // namespace

std::span<const AnswerRoute> QuestSystemAnswerRoutes() { return kQuestSystemRoutes; }

}  // namespace qx::network
