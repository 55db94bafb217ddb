// The box a full room opens says what the server list says of it: the room
// list's note under a full room and the message box's text come from two
// places (the list's own texts, the sample's text table), and a box telling
// of a failed connection beside the note "Sala lotada no momento" sends the
// player looking for a fault that is not there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scenes/login/ServerListManager.h"
#include "scenes/login/ServerSelWin.h"
#include "scenes/login/ServerSelectModel.h"
#include "scenes/winkit/MsgWinPopups.h"
#include "tests/tools/LoadedSampleTextTables.h"
#include "text/GlobalText.h"

namespace qx::sample {
namespace {

TEST(SampleRoomFullText, TheFullRoomsBoxSaysWhatTheRoomListsNoteSays) {
  const LoadedSampleTextTables tables;
  scenes::CServerGroup group;
  group.name = "Boreal";
  scenes::CServerInfo room;
  room.code = 20;
  room.load = 100;
  scenes::ServerSelectInputs in;
  in.language = 0;  // the sample's text table is the Portuguese one
  in.visible = true;
  in.groups = {&group};
  in.groupIndex = 0;
  in.rooms = {{&group, &room}};
  in.selectedIndex = 0;
  const scenes::ServerSelectModel model = scenes::BuildServerSelectData(in);
  ASSERT_EQ(model.data.object.at("NoteState").intValue, scenes::kRoomFull);
  const std::string note = model.data.object.at("NoteText").string;

  const scenes::MsgPopup* popup = scenes::FindMsgPopup(scenes::kPopupRoomFull);
  ASSERT_NE(popup, nullptr);
  const std::string box = text::GetGlobalText(popup->text);
  EXPECT_EQ(box.substr(0, note.size()), note) << "the box says \"" << box << "\" under the note \"" << note << "\"";
}

}  // namespace
}  // namespace qx::sample
