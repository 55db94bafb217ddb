// The shop window's HTML face over the window system, the demo catalogue
// and a recording host: the model as a function of the window's state
// (zones, coins, sub-categories, cards and their pages, the selection, the
// storage view), one model handed over per change and none on an idle
// frame, a document that does not open logged once with the classic look
// drawing on, the fingerprint telling apart models whose texts hold its own
// marks, and the document's events run against the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "html/CashShopPanel.h"
#include "html/CashShopPanelModel.h"
#include "html/HtmlItemDrawing.h"
#include "net/InGameShopSystem.h"
#include "platform/ClientLogFile.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/ui/ShopTestSupport.h"
#include "tests/ui/ingameshop/ShopTestCatalogue.h"
#include "text/GlobalText.h"
#include "tools/writers/ShopCatalogueWriter.h"
#include "ui/NewUISystem.h"
#include "ui/ingameshop/NewUIInGameShop.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui::kittest {
namespace cash_shop_panel_test {

using qxrml::Data;

// A missing key gives a text that names it, so a failed comparison tells a misspelt key from a
// wrong value.
std::string S(const Data& d, const char* key) {
  const Data* v = d.Find(key);
  return v != nullptr ? v->string : "<missing " + std::string(key) + ">";
}
// -999 stands for a missing key, since 0 and 1 are ordinary values in these models.
int I(const Data& d, const char* key) {
  const Data* v = d.Find(key);
  return v != nullptr ? v->AsInt() : -999;
}
// A missing key and a value that is not a bool both read as false, so EXPECT_FALSE on this also
// passes when the key is absent.
bool B(const Data& d, const char* key) {
  const Data* v = d.Find(key);
  return v != nullptr && v->kind == Data::kBool && v->boolValue;
}
const std::vector<Data>& A(const Data& d, const char* key) {
  // The function returns a reference, so the empty result needs static storage to outlive the
  // call.
  static const std::vector<Data> kNone;
  const Data* v = d.Find(key);
  return v != nullptr ? v->array : kNone;
}
// Collects one field of every entry of a list, so a whole list is compared in one line. Values
// that are not texts come out as numbers, which is why flags are compared with 1 and 0, and an
// entry without the key gives a question mark.
std::vector<std::string> Column(const Data& d, const char* list, const char* key) {
  std::vector<std::string> out;
  for (const Data& e : A(d, list)) {
    const Data* v = e.Find(key);
    out.push_back(v == nullptr ? "?" : v->kind == Data::kString ? v->string : std::to_string(v->AsInt()));
  }
  return out;
}

// One zone with one sub-category of n packages.
void LoadManyPackages(test::TempGameFolder& folder, int n) {
  std::vector<std::string> packages;
  for (int i = 0; i < n; ++i) {
    // Package i gets the id 2000 + i and the price 10 + i in sub-category 11, so its index, name
    // and price all follow from i.
    test::ShopPackageLine p{11, 2000 + i, "Pacote " + std::to_string(i), 10 + i, "Item #" + std::to_string(i)};
    // Product 501 and price 5011 come from the demo product text, which is loaded together with
    // these packages below.
    p.productIds = "501";
    p.itemType = "7181";
    p.priceIds = "5011";
    packages.push_back(test::WriteShopPackageLine(p));
  }
  // Category 1 is the zone, and category 11 names 1 as its parent, which makes it the sub-category
  // all the packages sit in.
  LoadShopCatalogue(folder,
                    test::ShopFileText({test::WriteShopCategoryLine({1, "Ofertas", 0, 0, 1}),
                                        test::WriteShopCategoryLine({11, "Todos", 0, 1, 0})}),
                    test::ShopFileText(packages), test::DemoShopProductText());
}

// Each test gets the shop window with the demo catalogue, fixed balances and the panel attached.
// Tests of the model alone call Model and need no document, while tests of events go through
// Render and Raise.
class CashShopPanelTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    // The window's maker is registered before the windows are set up, so that GetInGameShop finds
    // the shop further down.
    RegisterInGameShopWindow();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    ASSERT_NO_FATAL_FAILURE(LoadDemoShopCatalogue(folder_));
    text::SetGlobalText(2298, "dias");
    // The coin labels come from these texts without their colon and trailing blank: "Cash: "
    // appears in the model as Cash and "Ouro:" as Ouro.
    text::SetGlobalText(2883, "Cash: ");
    text::SetGlobalText(3145, "Prata");
    text::SetGlobalText(2884, "Ouro:");
    // 1000 must show as 1.000, with a dot between the thousands, while 500 and 0 stay as they are.
    SetShopBalances(1000, 500, 0);
    shop_ = GetInGameShop();
    ASSERT_NE(shop_, nullptr);
    // The shop gets a plain pointer to a member of this fixture, so TearDown has to take it back
    // before the fixture goes away.
    SetInGameShopPanel(&panel_);
    // Sent returns the requests since its last call and empties the record. The result is dropped
    // here so that a test counts only its own requests.
    Sent();
  }
  void TearDown() override {
    // The panel is detached before the windows are taken down, so nothing can reach it through the
    // shop during the rest of the teardown.
    SetInGameShopPanel(nullptr);
    DiscardBoxes();
    UnloadShopCatalogue();
    TearDownShopWindows();
    // Undoes the registration of SetUp, so the maker does not stay behind for other tests.
    SetWindowMaker(kInGameShopWindowId, nullptr);
  }
  // An ASSERT in a helper leaves only the helper, so the tests wrap this call in
  // ASSERT_NO_FATAL_FAILURE to stop as well. Requests sent while opening are dropped.
  void Open() {
    System().Show(kInGameShopWindowId);
    ASSERT_TRUE(shop_->IsVisible());
    Sent();
  }
  // Builds the model straight from the window, without the panel. Building is not free of effects:
  // it also writes the clamped card page back to the shop.
  Data Model() { return qxrml::BuildCashShopModel(*shop_, cache_); }
  // One mouse frame of the panel during which the document raises these events.
  void Raise(std::vector<std::pair<std::string, std::vector<Data>>> events) {
    // The events are only stored here. UpdateMouse then calls the function given to panel_, which
    // raises them in order, so they arrive in the middle of a mouse frame as a real document's
    // would.
    raised_ = std::move(events);
    EXPECT_TRUE(panel_.UpdateMouse(*shop_));
  }
  void Raise(const std::string& name, Data argument) { Raise({{name, {std::move(argument)}}}); }

  test::RecordingPanelDocuments docs_;
  std::vector<std::pair<std::string, std::vector<Data>>> raised_;
  // The handler is looked up when the function runs, not when the panel is built, because it is
  // registered only with the document. Tests that raise events therefore render once first. The
  // stored events are cleared afterwards, so each reaches the shop in one frame only.
  qxrml::CashShopPanel panel_{nullptr, [this](int, int, bool, bool, bool, bool, const std::vector<std::string>& a) {
                                EXPECT_EQ(a, std::vector<std::string>{"cs"});
                                for (const auto& [name, args] : raised_) docs_.events["CashShop"](name, args);
                                raised_.clear();
                                return true;
                              }};
  // Kept across the Model calls of a test, even when the catalogue is unloaded in between, so the
  // zones must not be served from stale entries.
  qxrml::CashShopCategoryCache cache_;
  CNewUIInGameShop* shop_ = nullptr;
};

TEST_F(CashShopPanelTest, TheModelFollowsTheShopAndTheStorageView) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Data m = Model();
  EXPECT_EQ(Column(m, "Zones", "Name"), (std::vector<std::string>{"Destaques", "Equipamentos"}));
  EXPECT_EQ(Column(m, "Zones", "On"), (std::vector<std::string>{"1", "0"}));
  // The coin's class holds both its kind and the mark of the chosen one, so one comparison checks
  // that exactly the first is on.
  EXPECT_EQ(Column(m, "Coins", "Cls"), (std::vector<std::string>{"coin vcoin on", "coin vadera", "coin ruduv"}));
  EXPECT_EQ(Column(m, "Coins", "Label"), (std::vector<std::string>{"Cash", "Prata", "Ouro"}));
  EXPECT_EQ(Column(m, "Coins", "Value"), (std::vector<std::string>{"1.000", "500", "0"}));
  EXPECT_FALSE(B(m, "Vault"));
  EXPECT_EQ(Column(m, "Cats", "Name"), (std::vector<std::string>{"Novidades", "Pacotes"}));
  EXPECT_EQ(Column(m, "Cats", "Count"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Column(m, "Cats", "Item"), (std::vector<std::string>{"1", "7168"}));
  // The first sub-category is the chosen one, and its background differs from the other's.
  EXPECT_EQ(Column(m, "Cats", "Bg"), (std::vector<std::string>{"#f2c14e26", "#ffffff06"}));
  EXPECT_EQ(Column(m, "Cards", "Name"), std::vector<std::string>{"Espada Curta"});
  EXPECT_EQ(Column(m, "Cards", "Price"), std::vector<std::string>{"300"});
  EXPECT_EQ(Column(m, "Cards", "Sub"), std::vector<std::string>{"30 dias"});
  // The tip joins the price, the package's own price unit and its period.
  EXPECT_EQ(Column(m, "Cards", "TipPrice"), std::vector<std::string>{"Preço: 300 Cash · 30 dias"});
  EXPECT_TRUE(B(m, "HasSel"));
  EXPECT_EQ(S(m, "SelName"), "Espada Curta");
  EXPECT_EQ(S(m, "SelCat"), "NOVIDADES");
  EXPECT_EQ(Column(m, "SelLines", "T"), (std::vector<std::string>{"Uma espada leve.", "Dura 30 dias."}));
  EXPECT_EQ(Column(m, "SelTip", "Cls"),
            (std::vector<std::string>{"text-color-blue", "text-color-blue", "text-color-yellow"}));
  // A package with one price lists no options and shows that price and its period directly.
  EXPECT_FALSE(B(m, "HasOpts"));
  EXPECT_EQ(S(m, "Period"), "30 dias");
  EXPECT_EQ(S(m, "Price"), "300");
  EXPECT_EQ(S(m, "SelTipPrice"), "Preço: 300 Cash · 30 dias");
  EXPECT_TRUE(B(m, "CanGift"));
  // A single page still counts as page 1 of 1, but the page buttons are not offered.
  EXPECT_FALSE(B(m, "HasPages"));
  EXPECT_EQ(I(m, "Page"), 1);
  EXPECT_EQ(I(m, "PageCount"), 1);

  // The hot potions with two price options.
  shop_->OnCashShopEvent("OnCat", 1);
  // The event's number is the position in the list, so 1 is Pacotes. The model is built again
  // because m is a copy of the state before the event.
  m = Model();
  EXPECT_EQ(Column(m, "Cats", "On"), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(S(m, "SelColor"), "#5fd38d");
  EXPECT_TRUE(B(m, "SelHot"));
  EXPECT_TRUE(B(m, "HasOpts"));
  EXPECT_FALSE(B(m, "OptGrid"));
  EXPECT_EQ(S(m, "OptLabel"), "Opção");
  EXPECT_EQ(Column(m, "Opts", "Label"), (std::vector<std::string>{"10 Poções x10", "30 Poções x30"}));
  EXPECT_EQ(Column(m, "Opts", "Price"), (std::vector<std::string>{"120", "330"}));
  // Only the card with several price options says "a partir de", and its price is then the lowest,
  // 120 of 120 and 330. The kit has one price and leaves the text empty.
  EXPECT_EQ(Column(m, "Cards", "From"), (std::vector<std::string>{"a partir de", ""}));
  EXPECT_EQ(Column(m, "Cards", "Sub"), (std::vector<std::string>{"2 opções", "2 itens"})) << "the kit of two";
  EXPECT_EQ(Column(m, "Cards", "Price"), (std::vector<std::string>{"120", "380"}));
  EXPECT_EQ(Column(m, "Cards", "Hot"), (std::vector<std::string>{"1", "0"}));
  // With options to choose from, the single period stays empty.
  EXPECT_EQ(S(m, "Period"), "");
  EXPECT_FALSE(B(m, "CanGift"));

  shop_->OnCashShopEvent("OnZone", 1);
  EXPECT_EQ(Column(Model(), "Coins", "Cls"), (std::vector<std::string>{"coin vcoin on", "coin vadera", "coin ruduv"}))
      << "Equipamentos names no coin: the first is marked";

  // A page other than 0 is set before the storage view opens, so the reset checked below cannot
  // pass by chance.
  shop_->SetCardPosition(4);
  shop_->OnCashShopEvent("OnVault", 0);
  // Two items in all, two on this page, one page, and page 1 shown.
  shop_->SetStoragePageInfo(2, 2, 1, 1);
  // The same record is reused for both lines. Only the keys change, 7 and then 8, so the two rows
  // carry equal names and periods.
  ShopStorageLineInput line;
  line.key1 = line.key2 = 7;
  line.productId = 501;
  line.priceId = 5011;
  line.typeLetter = 'P';
  shop_->AddStorageItem(line);
  line.key1 = line.key2 = 8;
  shop_->AddStorageItem(line);
  m = Model();
  EXPECT_TRUE(B(m, "Vault"));
  EXPECT_EQ(Column(m, "Zones", "On"), (std::vector<std::string>{"0", "0"})) << "still listed, none on";
  // The storage view belongs to no coin, so none is marked, unlike a zone whose name fits no coin.
  EXPECT_EQ(Column(m, "Coins", "Cls"), (std::vector<std::string>{"coin vcoin", "coin vadera", "coin ruduv"}));
  EXPECT_TRUE(A(m, "Cats").empty());
  EXPECT_TRUE(A(m, "Cards").empty());
  EXPECT_FALSE(B(m, "HasSel"));
  EXPECT_EQ(shop_->CardPosition(), 0) << "the way back starts on the first page";
  EXPECT_EQ(Column(m, "Rows", "Name"), (std::vector<std::string>{"Espada Curta", "Espada Curta"}));
  EXPECT_EQ(Column(m, "Rows", "Period"), (std::vector<std::string>{"30 dias", "30 dias"}));
  // The line added last is the selected one, and the St fields below describe it.
  EXPECT_EQ(Column(m, "Rows", "On"), (std::vector<std::string>{"0", "1"}));
  EXPECT_TRUE(B(m, "HasStore"));
  EXPECT_EQ(S(m, "StQty"), "-") << "the sword has no quantity";
  EXPECT_EQ(S(m, "StFrom"), "") << "purchases have no sender";
  EXPECT_EQ(I(m, "StPage"), 1);
}

TEST_F(CashShopPanelTest, CardPagesAreClampedAndWrittenBack) {
  ASSERT_NO_FATAL_FAILURE(LoadManyPackages(folder_, 25));
  ASSERT_NO_FATAL_FAILURE(Open());
  // 25 packages at 10 a page make pages 0 to 2, so 5 lies past the end. Building the model brings
  // the shop's own position to 2, which the model shows as page 3.
  shop_->SetCardPosition(5);
  Data m = Model();
  EXPECT_EQ(shop_->CardPosition(), 2);
  EXPECT_TRUE(B(m, "HasPages"));
  EXPECT_EQ(I(m, "Page"), 3);
  EXPECT_EQ(I(m, "PageCount"), 3);
  EXPECT_EQ(Column(m, "Pages", "On"), (std::vector<std::string>{"0", "0", "1"}));
  // Idx is the position in the whole list and not on the page, so the first card of the last page
  // is 20. It is the number a card's event sends back.
  EXPECT_EQ(Column(m, "Cards", "Idx"), (std::vector<std::string>{"20", "21", "22", "23", "24"}));
  // The cards stand in rows of five and the flag is set on the last two columns. The full first
  // page below shows the same pattern twice.
  EXPECT_EQ(Column(m, "Cards", "Left"), (std::vector<std::string>{"0", "0", "0", "1", "1"}));
  shop_->SetCardPosition(-3);
  m = Model();
  EXPECT_EQ(shop_->CardPosition(), 0);
  EXPECT_EQ(Column(m, "Cards", "Left"),
            (std::vector<std::string>{"0", "0", "0", "1", "1", "0", "0", "0", "1", "1"}));

  // No catalogue at all: zone 0 is already the storage view.
  UnloadShopCatalogue();
  // The position is already 0 here, so what follows checks the lists and not the clamping.
  shop_->SetCardPosition(0);
  m = Model();
  EXPECT_TRUE(B(m, "Vault"));
  EXPECT_TRUE(A(m, "Zones").empty());
  EXPECT_TRUE(A(m, "Cards").empty());
  // Without cards there are no pages, but the page shown stays 1 and does not drop to 0.
  EXPECT_EQ(I(m, "PageCount"), 0);
  EXPECT_EQ(I(m, "Page"), 1);
  EXPECT_FALSE(B(m, "HasPages"));
  EXPECT_EQ(S(m, "StoreEmpty"), "Nenhum item comprado guardado.");
}

TEST_F(CashShopPanelTest, TheZonesNameMarksItsCoin) {
  ASSERT_NO_FATAL_FAILURE(LoadShopCatalogue(folder_,
                                            test::ShopFileText({test::WriteShopCategoryLine({1, "Ouro e Prata", 0, 0, 1}),
                                                                test::WriteShopCategoryLine({2, "Gold", 0, 0, 1}),
                                                                test::WriteShopCategoryLine({3, "Outros", 0, 0, 1})}),
                                            "", test::DemoShopProductText()));
  ASSERT_NO_FATAL_FAILURE(Open());
  // "Ouro e Prata" names two coins and marks vadera, so Prata wins although Ouro comes first in
  // the name. Gold marks ruduv, and Outros names no coin and falls back to the first.
  const char* expected[] = {"coin vadera on", "coin ruduv on", "coin vcoin on"};
  for (int zone = 0; zone < 3; ++zone) {
    shop_->OnCashShopEvent("OnZone", zone);
    const std::vector<std::string> classes = Column(Model(), "Coins", "Cls");
    // Counting the full class text, mark included, checks the coin and its mark together.
    EXPECT_EQ(std::count(classes.begin(), classes.end(), expected[zone]), 1) << zone;
  }
}

// Catalogue texts that look like markup or a format reach the model as they are.
TEST_F(CashShopPanelTest, CatalogueTextsReachTheModelOnlyAsText) {
  // The mark # splits the description into lines and {dias} is replaced by the period, so this
  // text gives two lines, the second being "100%% 30 dias". The doubled percent sign stays doubled
  // because no format function runs over it.
  test::ShopPackageLine odd{11, 3001, "<b>Oferta</b> %s%n", 50, "<div>linha</div>#100%% {dias}"};
  odd.productIds = "501";
  odd.itemType = "0";
  odd.priceIds = "5011";
  // The unit is joined into the price tip, where a format call would take the %s for a
  // placeholder.
  odd.priceUnit = "%s";
  ASSERT_NO_FATAL_FAILURE(LoadShopCatalogue(
      folder_, test::ShopFileText({test::WriteShopCategoryLine({1, "Zona", 0, 0, 1}),
                                    test::WriteShopCategoryLine({11, "Sub", 0, 1, 0})}),
      test::ShopFileText({test::WriteShopPackageLine(odd)}), test::DemoShopProductText()));
  ASSERT_NO_FATAL_FAILURE(Open());
  const Data m = Model();
  EXPECT_EQ(Column(m, "Cards", "Name"), std::vector<std::string>{"<b>Oferta</b> %s%n"});
  EXPECT_EQ(Column(m, "Cards", "Unit"), std::vector<std::string>{"%s"});
  EXPECT_EQ(Column(m, "Cards", "TipPrice"), std::vector<std::string>{"Preço: 50 %s · 30 dias"});
  EXPECT_EQ(S(m, "SelName"), "<b>Oferta</b> %s%n");
  EXPECT_EQ(Column(m, "SelLines", "T"), (std::vector<std::string>{"<div>linha</div>", "100%% 30 dias"}));
}

TEST_F(CashShopPanelTest, OneModelIsHandedOverPerChangeAndNoneWhenIdle) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // The first Render opens the document with its model, so the open itself is not counted as a
  // push.
  EXPECT_TRUE(panel_.Render(*shop_));
  EXPECT_EQ(docs_.opens, 1);
  // The events are checked by their count and by the first and last names, so adding or reordering
  // events means changing these lines too.
  EXPECT_EQ(docs_.eventNames["CashShop"].size(), 15u);
  EXPECT_EQ(docs_.eventNames["CashShop"].front(), "OnZone");
  EXPECT_EQ(docs_.eventNames["CashShop"].back(), "OnUse");
  EXPECT_EQ(docs_.calls, (std::vector<std::string>{"open CashShop CashShopData", "draw CashShop"}));
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(panel_.Render(*shop_));
  EXPECT_EQ(docs_.pushes, 0) << "an idle panel hands nothing over";

  // Rendering twice after one change shows both halves of the rule: the first frame hands the new
  // model over and the second finds nothing different.
  SetShopBalances(1500, 500, 0);
  panel_.Render(*shop_);
  panel_.Render(*shop_);
  EXPECT_EQ(docs_.pushes, 1) << "a balance change is one update";
  EXPECT_EQ(S(A(docs_.models["CashShopData"], "Coins")[0], "Value"), "1.500");

  // An event reaches the model through the shop's state, so it costs one push like any other
  // change.
  Raise("OnCat", 1);
  panel_.Render(*shop_);
  panel_.Render(*shop_);
  EXPECT_EQ(docs_.pushes, 2);

  // Shown again after the document was hidden meanwhile; the shop draws it.
  docs_.visible["CashShop"] = false;
  // Both recorders are emptied so that the checks below see this one frame only.
  docs_.calls.clear();
  text.calls.clear();
  // Drawn through the shop and not through the panel, so this also checks that the window hands
  // its drawing to the attached panel.
  EXPECT_TRUE(shop_->Render());
  EXPECT_EQ(docs_.calls, (std::vector<std::string>{"show CashShop", "draw CashShop"}));
  EXPECT_TRUE(text.calls.empty()) << "no classic text under the panel";
  EXPECT_EQ(docs_.opens, 1);
}

TEST_F(CashShopPanelTest, AMissingDocumentIsLoggedOnceAndTheClassicLookDraws) {
  test::TempGameFolder logFolder;
  // The log goes to a temporary folder, so the test reads only what its own frames wrote.
  ClientLogOpen(logFolder.PathOf("QxError.log").c_str());
  ASSERT_NO_FATAL_FAILURE(Open());
  // Set before the first Render, since the document is opened there and the outcome is kept.
  docs_.openSucceeds = false;
  for (int frame = 0; frame < 3; ++frame) {
    // Cleared in each frame, so each of the three must draw the classic title again by itself.
    text.calls.clear();
    EXPECT_TRUE(shop_->Render());
    bool classic = false;
    for (const TextCall& t : text.calls) classic = classic || t.text == "Loja de Cash";
    EXPECT_TRUE(classic) << "frame " << frame;
  }
  // The log is closed before it is read back, so that everything written is in the file.
  ClientLogClose();
  EXPECT_EQ(docs_.opens, 1) << "never tried again";
  EXPECT_TRUE(panel_.Failed());
  EXPECT_FALSE(panel_.UpdateMouse(*shop_)) << "the classic mouse takes over";
  const std::string log = logFolder.ReadText("QxError.log");
  const std::string line = "[CASHRML] CashShop.rml nao abriu: loja desenhada";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  // The second search starts one character after the first hit, so it finds only another copy of
  // the line.
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "logged once";
}

TEST_F(CashShopPanelTest, ThePanelSwitchedOffLeavesTheClassicLook) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Switched off is not the same as failed: no open is tried and Failed stays false, so the panel
  // keeps its one attempt for later.
  docs_.panelsOn = false;
  EXPECT_FALSE(panel_.Render(*shop_));
  EXPECT_FALSE(panel_.UpdateMouse(*shop_));
  EXPECT_EQ(docs_.opens, 0);
  EXPECT_FALSE(panel_.Failed()) << "switching it on later still opens it";
}

// The fingerprint decides whether a model is handed over, so two different models that shared one
// would leave the document showing old values. Each pair here would look alike under a simpler way
// of joining texts.
TEST(CashShopFingerprintTest, ModelsThatDifferNeverShareAFingerprint) {
  const auto strings = [](std::vector<const char*> texts) {
    Data d;
    d.MakeArray();
    for (const char* t : texts) d.Append() = t;
    return d;
  };
  const auto object = [](const char* key, Data value) {
    Data d;
    d[key] = std::move(value);
    return d;
  };
  const struct {
    const char* name;
    // Joined with quotes and commas, the texts a and b would read the same as the single text
    // a","b. In the same way key a: with value b and key a with value :b would both give a::b.
    Data a, b;
  } cases[] = {
      {"quotes and commas inside a text", strings({"a", "b"}), strings({"a\",\"b"})},
      {"a text that spells a length", strings({"1:a", ""}), strings({"1:a\"", ""})},
      {"a key holding the separator", object("a:", Data("b")), object("a", Data(":b"))},
      {"an int and its digits", object("k", Data(1)), object("k", Data("1"))},
      {"a bool and its letter", object("k", Data(true)), object("k", Data("T"))},
      {"brackets in a text", strings({"],["}), strings({"]", "["})},
  };
  for (const auto& c : cases) {
    // The function appends to the string it is given, so every model starts with an empty one.
    std::string fa, fb;
    qxrml::AppendModelFingerprint(c.a, fa);
    qxrml::AppendModelFingerprint(c.b, fb);
    EXPECT_NE(fa, fb) << c.name;
    std::string again;
    // A copy is used so that the result must depend on the contents and not on the address of the
    // model.
    qxrml::AppendModelFingerprint(Data(c.a), again);
    EXPECT_EQ(fa, again) << c.name << ": equal models, equal fingerprints";
  }
}

TEST(CashShopEventParameterTest, EveryArgumentKindGivesItsNumber) {
  // The object holds a number under Idx, yet it must give 0: the parameter is not searched for
  // inside an object.
  Data object;
  object["Idx"] = 4;
  // A text is read past leading blanks up to the first character that is not part of the number,
  // so "  -2x" gives -2. Doubles are cut towards zero, 2.9 to 2 and -2.9 to -2. A number too large
  // for an int gives 0 and is not clamped.
  const struct {
    const char* name;
    std::vector<Data> arguments;
    int expected;
  } cases[] = {
      {"an int", {Data(3)}, 3},
      {"the text 3", {Data("3")}, 3},
      {"a text with blanks, sign and a tail", {Data("  -2x")}, -2},
      {"a double truncated", {Data(2.9)}, 2},
      {"a negative double truncated", {Data(-2.9)}, -2},
      {"a huge double", {Data(1e12)}, 0},
      {"a bool", {Data(true)}, 1},
      {"only the first argument", {Data(5), Data(9)}, 5},
      {"no argument", {}, 0},
      {"an object", {object}, 0},
      {"a text too large", {Data("99999999999")}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(qxrml::CashShopEventParameter(c.arguments), c.expected) << c.name;
}

TEST_F(CashShopPanelTest, EventsRunAgainstTheWindow) {
  ASSERT_NO_FATAL_FAILURE(LoadManyPackages(folder_, 25));
  ASSERT_NO_FATAL_FAILURE(Open());
  // The first Render opens the document and with it registers the event handler that Raise needs.
  ASSERT_TRUE(panel_.Render(*shop_));

  Raise("OnCard", Data("3"));
  EXPECT_EQ(shop_->SelectedPackage(), 3) << "the text 3 acts as 3";
  // The sounds are cleared after the first choice, so silence after the second proves that
  // choosing card 3 again stops early.
  sounds.Clear();
  Raise("OnCard", Data(3));
  EXPECT_TRUE(sounds.Ids().empty()) << "a repeated choice does nothing";

  // The rows depend on their order, as each starts from the page the one before left: 0, 2, 2, 1,
  // 1, 0, 0. OnPage counts from 1 while CardPosition counts from 0, so page 3 is position 2.
  const struct {
    const char* name;
    const char* event;
    int parameter;
    int page;
  } pages[] = {
      {"page 0 does nothing", "OnPage", 0, 0},       {"page 3 is the last", "OnPage", 3, 2},
      {"past the last", "OnPageStep", 1, 2},         {"back one", "OnPageStep", -1, 1},
      {"page 4 does not exist", "OnPage", 4, 1},     {"page 1 is the first", "OnPage", 1, 0},
      {"before the first", "OnPageStep", -1, 0},
  };
  for (const auto& c : pages) {
    Raise(c.event, Data(c.parameter));
    EXPECT_EQ(shop_->CardPosition(), c.page) << c.name;
  }
  // The wheel is a global counter that the panel reads in its mouse frame and sets back to 0, so
  // the same steps are not used twice.
  client::WheelSteps = -1;
  // A mouse frame without any event, so only the wheel can move the page.
  Raise({});
  EXPECT_EQ(shop_->CardPosition(), 1) << "the wheel down shows the next page";
  EXPECT_EQ(client::WheelSteps, 0);

  Raise("OnVault", Data(0));
  ASSERT_TRUE(shop_->InStorageView());
  EXPECT_EQ(Sent().size(), 1u) << "the storage page asked for";
  client::WheelSteps = -2;
  Raise({});
  EXPECT_EQ(client::WheelSteps, 0) << "the storage view discards the wheel";
  // Neither the event nor the wheel has moved the card page. Render has not run since the storage
  // view opened, so no model has been built that would write a page back.
  EXPECT_EQ(shop_->CardPosition(), 1);
  // 12 items in all, 9 of them on this page, 2 pages, and page 1 shown. There is a next page but
  // none before.
  shop_->SetStoragePageInfo(12, 9, 2, 1);
  ShopStorageLineInput line;
  line.productId = 501;
  line.priceId = 5011;
  line.typeLetter = 'P';
  // The keys start at 1 and differ for each line, so the nine lines stay distinct although they
  // hold the same product.
  for (uint32_t key = 1; key <= 9; ++key) {
    line.key1 = line.key2 = key;
    shop_->AddStorageItem(line);
  }
  Raise("OnRow", Data(0));
  EXPECT_EQ(shop_->StorageSelected(), 9);
  Raise("OnRow", Data(1));
  EXPECT_EQ(shop_->StorageSelected(), 1);
  Raise("OnRow", Data(10));
  EXPECT_EQ(shop_->StorageSelected(), 1) << "beyond the page's lines";
  // On page 1 a step back must not send a request. The step forward to page 2 sends exactly one.
  Raise("OnStorePage", Data(-1));
  EXPECT_TRUE(Sent().empty()) << "no page before the first";
  Raise("OnStorePage", Data(1));
  EXPECT_EQ(Sent().size(), 1u);
  // Card 3 was chosen before the storage view opened and must survive both this event and the
  // return to the zone.
  Raise("OnCard", Data(5));
  EXPECT_EQ(shop_->SelectedPackage(), 3) << "a shop event in the storage view does nothing";

  Raise("OnZone", Data(0));
  EXPECT_FALSE(shop_->InStorageView());
  EXPECT_EQ(shop_->SelectedPackage(), 3) << "back to the zone before keeps the selection";

  // The close runs first and the rest of the frame is dropped.
  Raise({{"OnClose", {}}, {"OnCard", {Data(7)}}, {"OnRefresh", {}}});
  EXPECT_FALSE(shop_->IsVisible());
  EXPECT_EQ(shop_->SelectedPackage(), 3);
  // The record was last emptied after the storage page request, so anything the events behind
  // OnClose had sent would appear here as a second entry.
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data, (ChatBytes{0x02, 1})) << "only the close request";
}

TEST_F(CashShopPanelTest, BuyGiftAndUseOpenTheirDialogsOnlyWhenTheyApply) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(panel_.Render(*shop_));
  Raise("OnCat", Data(1));
  // Asserted so that the checks below are known to run on the potions, which have two options and
  // cannot be given.
  ASSERT_EQ(shop_->Catalogue().ListedPackage(0)->Name, "Poções de Vida");
  // Opening the buy dialog plays sound 25, so an empty sound record serves as the sign that an
  // event was turned down.
  sounds.Clear();
  Raise("OnGift", Data(0));
  EXPECT_TRUE(sounds.Ids().empty()) << "the potions cannot be given";
  Raise("OnOpt", Data(1));
  EXPECT_EQ(shop_->SelectedOption(), 1);
  // The options are numbered 0 and 1, so 2 is one past the end and the choice stays.
  Raise("OnOpt", Data(2));
  EXPECT_EQ(shop_->SelectedOption(), 1) << "no third option";
  sounds.Clear();
  Raise("OnBuy", Data(0));
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25}) << "the buy dialog opened";
  // The open dialog is discarded so that the storage part starts without one.
  DiscardBoxes();

  // No storage line has been added, so OnUse has nothing to act on here.
  Raise("OnVault", Data(0));
  sounds.Clear();
  Raise("OnUse", Data(0));
  EXPECT_TRUE(sounds.Ids().empty()) << "no line: the common dialog without a click";
}

// The item elements' drawing: the element's box in window pixels goes to the
// windows' units, its level (0..15) to the model's level value and its scale
// to the models for that draw only; over the shop the box is the shop's to
// place the model in, as the classic look's cards are.
TEST_F(CashShopPanelTest, ItemElementsDrawInWindowUnitsAndSitInTheShopsBoxes) {
  struct Drawn {
    std::vector<float> rect;
    int type, level, exc, anc;
  };
  std::vector<Drawn> drawn;
  // The hook replaces the real model drawing and refers to the local vector drawn, so it must be
  // reset before this test returns.
  GetItem3DHooks().renderItemClipped = [&](float x, float y, float w, float h, int type, int level, int exc, int anc,
                                           bool) { drawn.push_back({{x, y, w, h}, type, level, exc, anc}); };
  // The scale factors are globals shared with other tests. They are kept here and put back at the
  // end.
  const float scaleX = client::UiScaleX, scaleY = client::UiScaleY;
  // Different factors for the two axes, so that a mixed-up axis gives a wrong rectangle.
  client::UiScaleX = 2.0f;
  client::UiScaleY = 1.5f;
  // 100 / 2 = 50, 30 / 1.5 = 20, and 40 x 60 becomes 20 x 40. A scale of 2 doubles that to 40 x 80
  // around the same centre (60, 40), which gives (40, 0). A scale of 9 gives the rectangle of
  // scale 1. Level 3 becomes 24, eight for each level, while 20 is held at 15 and gives 120, and
  // -4 gives 0.
  const struct {
    qxrml::ItemRenderRequest request;
    std::vector<float> rect;
    int level;
  } cases[] = {
      {{100, 30, 40, 60, 5, 3, 1, 2, 1.0f}, {50, 20, 20, 40}, 24},
      {{100, 30, 40, 60, 5, 20, 0, 0, 2.0f}, {40, 0, 40, 80}, 120},
      {{100, 30, 40, 60, 5, -4, 0, 0, 9.0f}, {50, 20, 20, 40}, 0},
  };
  for (const auto& c : cases) {
    drawn.clear();
    qxrml::RenderHtmlItem(&c.request);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect, c.rect) << c.request.scale;
    EXPECT_EQ(drawn[0].type, 5);
    EXPECT_EQ(drawn[0].level, c.level) << c.request.level;
    EXPECT_EQ(drawn[0].exc, c.request.exc);
    EXPECT_EQ(drawn[0].anc, c.request.anc);
    EXPECT_FLOAT_EQ(ItemModelScale(), 1.0f) << "the scale is the element's draw's only";
  }
  // Zero would divide by zero and a negative factor would mirror the box, so both are replaced by
  // 1 and the rectangle comes out unchanged.
  client::UiScaleX = 0;
  client::UiScaleY = -1;
  drawn.clear();
  const qxrml::ItemRenderRequest unscaled{100, 30, 40, 60, 5, 0, 0, 0, 1.0f};
  qxrml::RenderHtmlItem(&unscaled);
  // A null request draws nothing. The count of 1 below covers this call and the one before it.
  qxrml::RenderHtmlItem(nullptr);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].rect, (std::vector<float>{100, 30, 40, 60})) << "a factor that is not positive counts as 1";

  // Over the open shop, a card's box of 62 x 48 takes the sword (1 x 3 cells).
  client::UiScaleX = client::UiScaleY = 1.0f;
  // Item type 1 gets a size of 1 x 3 cells, which decides the rectangle expected below.
  SetSize(1, 1, 3);
  ASSERT_NO_FATAL_FAILURE(Open());
  // The card's box is given relative to the shop's corner, so the test holds wherever the window
  // opens.
  const float x = static_cast<float>(shop_->X()), y = static_cast<float>(shop_->Y());
  drawn.clear();
  const qxrml::ItemRenderRequest card{x + 30, y + 140, 62, 48, 1, 0, 0, 0, 3.0f};
  qxrml::RenderHtmlItem(&card);
  ASSERT_EQ(drawn.size(), 1u);
  // At 20 units a cell the sword takes 20 x 60 and is centred in the box: (62 - 20) / 2 = 21 to
  // the right and (48 - 60) / 2 = -6, so it stands out 6 units above and below.
  EXPECT_EQ(drawn[0].rect, (std::vector<float>{x + 30 + 21, y + 140 - 6, 20, 60}));
  client::UiScaleX = scaleX;
  client::UiScaleY = scaleY;
  // Restores the hooks before the vector that the replaced one refers to goes out of scope.
  ResetItem3DHooks();
}

}  // namespace cash_shop_panel_test
}  // namespace qx::ui::kittest
