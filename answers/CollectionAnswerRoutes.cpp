#include "answers/CollectionAnswerRoutes.h"

#include "ui/collections/CollectionStore.h"

namespace qx::network {

namespace {

// The store reads only the records the frame holds.
int RouteCollectionList(const uint8_t* packet, int size, bool) {
  ui::collections::ReceiveCollectionList(packet, size);
  return 1;
}

constexpr AnswerRoute kCollectionRoutes[] = {
    {0xF3, 0xC5, 5, RouteCollectionList},
};

}  // namespace

std::span<const AnswerRoute> CollectionAnswerRoutes() { return kCollectionRoutes; }

}  // namespace qx::network
