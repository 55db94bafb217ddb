// A world change through the client's services keeps only the hero's own
// personal-shop title; without a hero every title goes.
#include <gtest/gtest.h>

#include "scenes/ClientWorldChangeServices.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {
namespace {

// Runs the removal twice on the same titles: first with a hero, whose title must survive, then
// with none, when that surviving title must go too.
TEST(WorldChangeShopTitlesTest, OnlyTheHerosTitleOutlivesTheChange) {
  ui::overhead::CPersonalShopTitleMap& titles = *ui::overhead::CPersonalShopTitleMap::GetInstance();
  titles.RemoveAll();
  // The hero pointer, the title map and the character records are shared by the whole process, so
  // the test saves the pointer here and resets the rest at its end.
  world::CHARACTER* const savedHero = world::Hero;
  world::CHARACTER& hero = *world::GetCharacter(30);
  world::CHARACTER& seller = *world::GetCharacter(31);
  // Distinct keys keep the two titles as separate entries.
  hero.Key = 700;
  seller.Key = 701;
  hero.Object.Kind = seller.Object.Kind = ui::overhead::kPlateKindPlayer;
  ASSERT_TRUE(titles.AddShopTitle(hero.Key, &hero, "Hero's wares"));
  ASSERT_TRUE(titles.AddShopTitle(seller.Key, &seller, "Seller's wares"));

  world::Hero = &hero;
  GetClientWorldChangeServices().RemoveShopTitlesButHero();
  EXPECT_TRUE(titles.HasShopTitle(&hero));
  EXPECT_FALSE(titles.HasShopTitle(&seller));

  world::Hero = nullptr;
  GetClientWorldChangeServices().RemoveShopTitlesButHero();
  EXPECT_FALSE(titles.HasShopTitle(&hero)) << "without a hero no title is kept";

  // Restores the shared state so later tests do not see these characters or titles.
  world::Hero = savedHero;
  titles.RemoveAll();
  hero.Initialize();
  hero.Object.Initialize();
  seller.Initialize();
  seller.Object.Initialize();
}

}  // namespace
}  // namespace qx::scenes
