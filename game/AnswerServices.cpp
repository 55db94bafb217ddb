#include "game/AnswerServices.h"

#include "assets/InventoryItem.h"
#include "game/ChatAnswerService.h"
#include "game/HeroStateService.h"
#include "game/ItemAnswerService.h"
#include "game/MasterSkillTreeWiring.h"
#include "game/MoveCombatService.h"
#include "game/NpcAnswerService.h"
#include "game/SocialAnswerService.h"
#include "game/SocialWindowServices.h"
#include "game/WorldPopulationService.h"
#include "net/SocialState.h"
#include "answers/CastleAnswers.h"
#include "answers/ChatAnswerServices.h"
#include "answers/ChatRoomServices.h"
#include "answers/FriendLetterServices.h"
#include "answers/SocialAnswerServices.h"
#include "answers/ViewportAnswers.h"
#include "net/requests/NpcWindowServices.h"
#include "net/requests/PersonalShopPrices.h"
#include "ui/mix/MixWindowHooks.h"
#include "ui/npc/PetRecovery.h"
#include "ui/shop/RepairPrice.h"
#include "ui/shop/ShopItemServices.h"
#include "ui/shop/ShopWindowServices.h"
#include "world/pets/PetStatus.h"

namespace qx::game {

void RegisterAnswerServices() {
  static WorldPopulationService worldPopulation;
  static MoveCombatService moveCombat;
  static HeroStateService heroState;
  static ItemAnswerService itemAnswers;
  network::SetWorldPopulationServices(&worldPopulation);
  network::SetMoveCombatServices(&moveCombat);
  network::SetHeroStateServices(&heroState);
  network::SetItemAnswerServices(&itemAnswers);
  RegisterMasterSkillTree();
  // The server notices join the notice queue; bubbles and the block list are not built yet.
  static ChatAnswerService chat;
  network::SetChatAnswerServices(&chat);
  // The party, guild and union windows and question boxes are not built: their answers keep the least behaviour;
  // the helper settings window's follow chooser follows the party list, the guild data provider the guild lists,
  // and a war's gestures and countdown play.
  static SocialAnswerService social;
  network::SetSocialAnswerServices(&social);
  // The classic social windows keep the friends, letters and chat rooms.
  static SocialChatRoomService chatRooms;
  network::SetChatRoomServices(&chatRooms);
  static SocialFriendLetterService friendLetters;
  network::SetFriendLetterServices(&friendLetters);
  RegisterLetterTextReplay();
  RegisterRoomLinkClosedLine();
  RegisterArenaConversationCloser();
  // A war that ends marks every character anew.
  network::SetRelationMarkRefresher(&network::RefreshGuildRelationMarks);
  // The NPC, shop and trade answers move the cursor and switch the gamble shop; their boxes are not built yet.
  static NpcAnswerService npcAnswers;
  network::SetNpcAnswerServices(&npcAnswers);
  // The shop and trade windows take their answers; the vault, mix and event windows are not built yet.
  static ui::ShopWindowServices npcWindows;
  network::SetNpcWindowServices(&npcWindows);
  // The mix window adds the castle's mix tax to its costs.
  ui::SetMixTaxPercentSource([] { return static_cast<int>(network::ChaosMixTaxRate); });
  // The trainer's pet recovery prices a pet item from its pet's level.
  ui::SetPetRepairPriceHook([](const assets::ITEM& item, int durability, int maximum) {
    return int64_t{ui::CalcRepairPrice(static_cast<int>(world::GetPetValue(world::GetPetStatusForItem(&item))),
                                       durability, maximum, item.Type)};
  });
  // The shop windows' item tests; the item-text code has none of its own yet, so they keep their defaults.
  static ui::IShopItemServices shopItemTests;
  ui::SetShopItemServices(&shopItemTests);
  // The two personal-shop price lists live until their shop windows keep them.
  static network::PersonalShopPriceList ownShopPrices;
  static network::PersonalShopPriceList browsedShopPrices;
  network::SetPersonalShopPriceList(network::kOwnShopPriceList, &ownShopPrices);
  network::SetPersonalShopPriceList(network::kBrowsedShopPriceList, &browsedShopPrices);
}

}  // namespace qx::game
