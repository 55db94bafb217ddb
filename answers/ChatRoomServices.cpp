/*
 * Keeps a service pointer that is never null: registering null selects the null service again, so
 * ChatRoomServices can dereference it unchecked.
 */
#include "answers/ChatRoomServices.h"

namespace qx::network {

namespace {
IChatRoomServices g_nullChatRooms;
IChatRoomServices* g_chatRooms = &g_nullChatRooms;
}  // namespace

IChatRoomServices& ChatRoomServices() { return *g_chatRooms; }
void SetChatRoomServices(IChatRoomServices* services) { g_chatRooms = services != nullptr ? services : &g_nullChatRooms; }
bool ChatRoomServicesRegistered() { return g_chatRooms != &g_nullChatRooms; }

}  // namespace qx::network
