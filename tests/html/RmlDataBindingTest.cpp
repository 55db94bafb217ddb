// Data models bound to small documents: texts, rows, classes and attributes
// filled from a tree with a nested struct and an array; a dirty value shows
// after the next update and touches nothing else; event bindings call back
// with converted arguments; the expression language's operators and
// refusals; and the limits a hostile document meets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataExpression.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlKeys.h"
#include "tests/html/RmlTestDocuments.h"
#include "tests/support/TestCaseName.h"

namespace rml_data_binding_test {

using namespace qx::rml;
using TestFont = qx::rml::test::FixedAdvanceFont;

// Runs data models against real documents and checks what elements, styles and callbacks come out.
// The DataBinding fixture parses one JSON tree, binds it to a model and wraps each test's markup
// in an element naming that model; the test then changes the tree or sends input and reads the
// elements back. The bindings read the tree live, but a change made directly in it shows only
// after DirtyVariable and then Context::Update, in that order. The expression and JSON tests need
// no document: they call the parsers directly, with FixedHost standing in for a model. TextOf
// joins the text of a whole subtree so that results compare as one string.
std::string TextOf(Element* e) {
  std::string out;
  if (e == nullptr) return out;
  if (e->IsText()) return e->Text();
  for (int i = 0; i < e->ChildCount(); ++i) out += TextOf(e->Child(i));
  return out;
}

class DataBinding : public ::testing::Test {
 protected:
  // The JSON has to be parsed before BindDataTree, which binds the variables it finds in the tree.
  // Expected values throughout the tests come from this text, so changing a number here changes
  // results far below.
  DataBinding() : context_("main", font_, 800, 600) {
    std::string error;
    EXPECT_TRUE(ParseJson(R"({"title": "Bank", "gold": 1200, "open": true,
        "hero": {"name": "Ada", "level": 7, "stats": {"str": 30}},
        "rows": [{"name": "a", "n": 1}, {"name": "b", "n": 2}, {"name": "c", "n": 3}],
        "empty": []})",
                          tree_, error))
        << error;
    model_ = context_.CreateDataModel("bank");
    BindDataTree(*model_, tree_);
  }

  // The wrapper puts the body in the scope of the model, and its id is used again by a callback
  // that replaces the markup. The views are already filled on return, so tests read texts without
  // calling Update first.
  Document* Show(const std::string& body) {
    return qx::rml::test::ShowTestDocument(context_, "", "<div id='root' data-model='bank'>" + body + "</div>");
  }
  Element* ById(Document* d, const char* id) { return d->Body().FindById(id); }

  // Members are constructed in declaration order, and context_ is built from font_, so font_ has
  // to stay above it.
  TestFont font_;
  Context context_;
  DataTree tree_;
  DataModel* model_ = nullptr;
};

TEST_F(DataBinding, ATreeFillsTextsRowsClassesAndAttributes) {
  Document* d = Show(
      "<p id='t'>{{title}}: {{ gold }} gold, {{hero.name}} lv {{hero.level}} str {{hero.stats.str}}</p>"
      "<p id='n'>{{rows.size}} rows, {{empty.size}} empty, {{rows}} as a value, [{{rows[5].name}}]</p>"
      "<div id='list'><div class='row' data-for='row, i : rows' data-class-odd='i % 2 == 1'"
      " data-attr-data-key=\"'k' + row.n\">{{i}}={{row.name}}</div></div>"
      "<div id='c' data-class-open='open' data-class-rich='gold > 1000 && !open' data-attrif-disabled='!open'/>"
      "<div id='s' data-style-width=\"gold / 10 + 'px'\" data-if='hero.level >= 7' data-visible='false'/>");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(TextOf(ById(d, "t")), "Bank: 1200 gold, Ada lv 7 str 30");
  // An array used as a value prints its size, here 3, and rows[5] lies past the end of the three
  // rows and gives empty text.
  EXPECT_EQ(TextOf(ById(d, "n")), "3 rows, 0 empty, 3 as a value, []");
  std::vector<Element*> rows = d->Body().QuerySelectorAll(".row");
  ASSERT_EQ(rows.size(), 4u);  // the template stays as a hidden placeholder
  EXPECT_EQ(rows[0]->Box().visible, false);
  EXPECT_EQ(TextOf(rows[1]), "0=a");
  EXPECT_EQ(TextOf(rows[3]), "2=c");
  // The first row element sits at position 1, after the template, while its loop index i is 0. So
  // rows[2] has i = 1 and 1 % 2 == 1 makes it odd, and rows[3] has i = 2 with n = 3, hence the key
  // "k3".
  EXPECT_FALSE(rows[1]->HasClass("odd"));
  EXPECT_TRUE(rows[2]->HasClass("odd"));
  ASSERT_NE(rows[3]->Attribute("data-key"), nullptr);
  EXPECT_EQ(*rows[3]->Attribute("data-key"), "k3");
  Element* c = ById(d, "c");
  EXPECT_TRUE(c->HasClass("open"));
  // gold > 1000 holds, but !open is false, so the conjunction fails. The same false !open keeps
  // the disabled attribute off.
  EXPECT_FALSE(c->HasClass("rich"));
  EXPECT_EQ(c->Attribute("disabled"), nullptr);
  Element* s = ById(d, "s");
  // 1200 / 10 is 120, and adding 'px' turns it into the text "120px", which the style then reads
  // as a length.
  EXPECT_FLOAT_EQ(s->Box().width, 120.0f);
  // data-if and data-visible work on different things: 7 >= 7 keeps the box, while the false
  // data-visible just sets the visibility property, so the box still counts as visible.
  EXPECT_TRUE(s->Box().visible);
  EXPECT_TRUE(s->Style().Is(PropertyId::Visibility, "hidden"));
}

TEST_F(DataBinding, ADirtyValueShowsAfterTheNextUpdateAndNothingElseRefreshes) {
  Document* d = Show("<p id='t'>{{title}}</p><p id='g'>{{gold}}</p>"
                     "<div class='row' data-for='rows'>{{it.name}}</div>");
  ASSERT_NE(d, nullptr);
  std::vector<Element*> rows = d->Body().QuerySelectorAll(".row");
  ASSERT_EQ(rows.size(), 4u);
  // An ElementRef turns false once its element is gone, which a raw pointer could not show. It
  // proves below that the row survives a change of name and goes away when the list is emptied.
  const ElementRef firstRow(rows[1]);

  tree_["gold"] = DataTree::Number(5);
  context_.Update();
  EXPECT_EQ(TextOf(ById(d, "g")), "1200");  // not marked dirty: not shown yet
  model_->DirtyVariable("gold");
  EXPECT_EQ(TextOf(ById(d, "g")), "1200");
  context_.Update();
  EXPECT_EQ(TextOf(ById(d, "g")), "5");
  // RefreshedViews counts the views of the latest Update alone, not a running total.
  EXPECT_EQ(model_->RefreshedViews(), 1);  // the title and the rows were left alone

  // One row's name: the list's views refresh, the rows stay the same elements.
  tree_["rows"].array[0]["name"] = DataTree::Text("z");
  model_->DirtyVariable("rows");
  const int before = model_->ViewCount();
  context_.Update();
  EXPECT_EQ(TextOf(firstRow.Get()), "z");
  EXPECT_TRUE(firstRow);
  EXPECT_EQ(model_->ViewCount(), before);
  EXPECT_EQ(model_->RefreshedViews(), 4);  // the list and its three row texts
  EXPECT_EQ(TextOf(ById(d, "t")), "Bank");

  // Rows added and removed follow the size.
  tree_["rows"].Append()["name"] = DataTree::Text("d");
  model_->DirtyVariable("rows");
  context_.Update();
  // Four rows and the template make five matches, so index 4 is the appended row.
  EXPECT_EQ(d->Body().QuerySelectorAll(".row").size(), 5u);
  EXPECT_EQ(TextOf(d->Body().QuerySelectorAll(".row")[4]), "d");
  tree_["rows"].array.clear();
  model_->DirtyVariable("rows");
  context_.Update();
  // With the array empty the template alone is left, ready for rows to be added again.
  EXPECT_EQ(d->Body().QuerySelectorAll(".row").size(), 1u);
  EXPECT_FALSE(firstRow);
}

// Updates with nothing dirty and no new view refresh nothing; an element
// bound after them, with still nothing dirty, is filled at the next update.
TEST_F(DataBinding, AnElementBoundAfterUpdatesThatRefreshedNothingIsFilledAtTheNextOne) {
  Document* d = Show("<p id='g'>{{gold}}</p><div id='late'/>");
  ASSERT_NE(d, nullptr);
  context_.Update();
  // Nothing is left to do in this first Update because showing the document has already filled its
  // view.
  EXPECT_EQ(model_->RefreshedViews(), 0);
  context_.Update();
  EXPECT_EQ(model_->RefreshedViews(), 0);
  // The new markup carries no data-model of its own; it finds the model through the root element
  // around it.
  ById(d, "late")->SetInnerRml("<p id='t'>{{title}}</p>");
  context_.Update();
  EXPECT_EQ(TextOf(ById(d, "t")), "Bank");
  EXPECT_EQ(model_->RefreshedViews(), 1) << "the new view alone";
  EXPECT_EQ(TextOf(ById(d, "g")), "1200");
}

TEST_F(DataBinding, EventBindingsCallBackWithConvertedArguments) {
  Document* d = Show("<div id='card' style='height: 100px;' data-event-mousescroll='Wheel(ev.wheel_delta_y)'"
                     " data-event-keydown='Key(ev.key_identifier)'"
                     " data-event-click=\"Pick(4.0, 4.5, true, 'x', hero.name, rows.size); gold = gold + 1\"/>");
  ASSERT_NE(d, nullptr);
  std::vector<std::pair<std::string, std::vector<Variant>>> calls;
  for (const char* name : {"Wheel", "Key", "Pick"}) {
    // calls is captured by reference to collect across all three callbacks, while name is copied
    // because the loop variable changes. The copied pointers refer to string literals and stay
    // valid.
    model_->BindEventCallback(name, [&calls, name](Event&, const std::vector<Variant>& args) {
      calls.emplace_back(name, args);
    });
  }
  // The order sets the targets: the move puts the pointer over the card for the wheel and the
  // buttons, the focus directs the key, and press plus release make the click. The indexes into
  // calls below depend on it.
  context_.ProcessMouseMove(10, 10, 0);
  context_.ProcessMouseWheel(1.0f, 0);
  context_.SetFocusElement(ById(d, "card"));
  context_.ProcessKeyDown(kKeyEscape, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseButtonUp(0, 0);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].first, "Wheel");
  ASSERT_EQ(calls[0].second.size(), 1u);
  EXPECT_EQ(calls[0].second[0].GetType(), Variant::Type::Int);
  EXPECT_EQ(calls[0].second[0].ToInt(), 1);
  EXPECT_EQ(calls[1].second[0].ToInt(), 81);
  const std::vector<Variant>& pick = calls[2].second;
  ASSERT_EQ(pick.size(), 6u);
  // A number with no fraction arrives as an Int even when written 4.0, while 4.5 stays a Double.
  // The wheel's 1.0f became an Int in the same way.
  EXPECT_EQ(pick[0].GetType(), Variant::Type::Int);
  EXPECT_EQ(pick[1].GetType(), Variant::Type::Double);
  EXPECT_EQ(pick[2].GetType(), Variant::Type::Bool);
  EXPECT_EQ(pick[3].ToString(), "x");
  EXPECT_EQ(pick[4].ToString(), "Ada");
  EXPECT_EQ(pick[5].ToInt(), 3);
  // The assignment wrote through the variable and marked it dirty.
  EXPECT_EQ(tree_.object["gold"].number, 1201);
  // No Update has run since the click, so the mark is still there.
  EXPECT_TRUE(model_->IsVariableDirty("gold"));
}

TEST_F(DataBinding, ValueAndCheckedWriteBack) {
  Document* d = Show("<input id='in' data-value='hero.name'/><input id='cb' type='checkbox' data-checked='open'/>");
  ASSERT_NE(d, nullptr);
  Element* in = ById(d, "in");
  Element* cb = ById(d, "cb");
  ASSERT_NE(in->Attribute("value"), nullptr);
  EXPECT_EQ(*in->Attribute("value"), "Ada");
  EXPECT_NE(cb->Attribute("checked"), nullptr);
  // The new text travels in the event's parameters; the element's value attribute is not touched
  // by the test.
  DispatchEvent(*in, "change", {{"value", Variant("Bea")}});
  EXPECT_EQ(tree_.object["hero"].object["name"].text, "Bea");
  // The checkbox state is read from the presence of the attribute, so it has to be removed before
  // the event is sent for false to be written back.
  cb->RemoveAttribute("checked");
  DispatchEvent(*cb, "change", {});
  EXPECT_FALSE(tree_.object["open"].boolean);
}

TEST_F(DataBinding, ACallbackThatClosesItsDocumentOrReplacesItsMarkupIsSafe) {
  Document* d = Show("<div id='a' style='height: 50px;' data-event-mousedown='Close()' data-event-click='Wipe()'>"
                     "{{title}}</div>");
  ASSERT_NE(d, nullptr);
  model_->BindEventCallback("Close", [&](Event&, const std::vector<Variant>&) { context_.CloseDocument(d); });
  model_->BindEventCallback("Wipe", [&](Event&, const std::vector<Variant>&) {
    ById(d, "root")->SetInnerRml("<p>{{gold}}</p>");
  });
  context_.ProcessMouseMove(5, 5, 0);
  // Close runs from inside the dispatch of this press, so the element whose handler is executing
  // belongs to the document being closed.
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseButtonUp(0, 0);
  context_.Update();
  EXPECT_TRUE(context_.Documents().empty());
}

TEST_F(DataBinding, BadBindingsGiveDefinedResults) {
  Document* d = Show("<p id='a'>[{{ 1 + }}]</p><p id='b'>[{{nothing.here}}]</p><p id='c'>{{ unclosed</p>"
                     "<p id='d'>[{{hero.name.more[3]}}]</p><div id='e' data-if='(((' data-class-x='gold +'/>"
                     "<div id='f' data-for='x : gold'>row</div><div id='g' data-style-width=\"'12zz'\"/>");
  ASSERT_NE(d, nullptr);
  // An expression that does not parse leaves empty text between the brackets, as a missing
  // variable does, whereas braces that never close are kept as literal text.
  EXPECT_EQ(TextOf(ById(d, "a")), "[]");
  EXPECT_EQ(TextOf(ById(d, "b")), "[]");
  EXPECT_EQ(TextOf(ById(d, "c")), "{{ unclosed");
  EXPECT_EQ(TextOf(ById(d, "d")), "[]");
  EXPECT_FALSE(ById(d, "e")->HasClass("x"));
  EXPECT_EQ(d->Body().QuerySelectorAll("#f").size(), 1u);  // a scalar has no rows
}

TEST_F(DataBinding, HugeListsAreCapped) {
  DataTree& big = tree_["rows"];
  big.array.clear();
  for (int i = 0; i < 20000; ++i) big.Append() = DataTree::Number(i);
  model_->DirtyVariable("rows");
  Document* d = Show("<span class='r' data-for='rows'/>");
  ASSERT_NE(d, nullptr);
  // Of the 20000 entries 10000 become rows, and the template is the one more.
  EXPECT_EQ(d->Body().QuerySelectorAll(".r").size(), 10001u);
}

TEST_F(DataBinding, NestedListsIndexTheirOwnRows) {
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"groups": [{"items": ["a", "b"]}, {"items": ["c"]}]})", tree_, error)) << error;
  DataModel* model = context_.CreateDataModel("groups");
  BindDataTree(*model, tree_);
  Document* d = qx::rml::test::ShowTestDocument(
      context_, "", "<div data-model='groups'><div class='g' data-for='g, gi : groups'>"
                    "<span class='i' data-for='item, ii : g.items'>{{gi}}.{{ii}}={{item}};</span></div></div>");
  ASSERT_NE(d, nullptr);
  std::string all;
  for (Element* e : d->Body().QuerySelectorAll(".i")) all += TextOf(e);
  // The inner index starts again at 0 in each group while gi keeps the outer one, so "c" reads
  // 1.0. The hidden templates also match .i but add no text.
  EXPECT_EQ(all, "0.0=a;0.1=b;1.0=c;");
}

TEST(DataModelNames, CreatingTwiceAndBadNamesAreRefused) {
  TestFont font;
  Context context("main", font, 100, 100);
  DataModel* m = context.CreateDataModel("m");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(context.CreateDataModel("m"), nullptr);
  EXPECT_EQ(context.GetDataModel("m"), m);
  EXPECT_FALSE(m->BindVariable("1x", MakeLiteralIntVariable(1)));
  EXPECT_TRUE(m->BindVariable("x", MakeLiteralIntVariable(1)));
  EXPECT_FALSE(m->BindVariable("x", MakeLiteralIntVariable(2)));
  // The refused second binding left the first value in place.
  EXPECT_EQ(m->Read({{"x", -1}}).ToInt(), 1);
  EXPECT_FALSE(m->Write({{"x", -1}}, Variant(3)));  // a literal is read-only
}

struct ExpressionCase {
  const char* name;
  const char* text;
  const char* expected;  // the value as text, or null when the text is refused
};
// GoogleTest finds this overload through the type's namespace, so it has to stay in the same one;
// failures then print the case name.
void PrintTo(const ExpressionCase& c, std::ostream* os) { *os << c.name; }

// Values follow from n being 5 and every other name being empty. Addition runs left to right, so 1
// + 2 + 'x' is 3 and then "3x". A pipe takes the whole expression before it: 2 / 3 is divided
// first and then formatted to 0.67.
const ExpressionCase kExpressions[] = {
    {"precedence_mul_over_add", "1 + 2 * 3", "7"},
    {"parentheses", "(1 + 2) * 3", "9"},
    {"left_associative_minus", "10 - 4 - 3", "3"},
    {"division_gives_double", "7 / 2", "3.5"},
    {"division_by_zero_is_zero", "7 / 0", "0"},
    {"modulo", "7 % 3", "1"},
    {"unary_minus", "-2 * -3", "6"},
    {"concatenation", "'lv ' + n", "lv 5"},
    {"numbers_before_text", "1 + 2 + 'x'", "3x"},
    {"comparison", "n > 4 && n <= 5", "true"},
    {"equality_of_number_and_text", "n == '5'", "true"},
    {"text_order", "'abc' < 'abd'", "true"},
    {"or_shortcut", "false || 'yes'", "true"},
    {"not", "!n", "false"},
    {"ternary", "n > 3 ? 'big' : 'small'", "big"},
    {"nested_ternary", "n > 9 ? 'a' : n > 4 ? 'b' : 'c'", "b"},
    {"pipe_upper", "'ada' | to_upper", "ADA"},
    {"pipe_format", "2 / 3 | format(2)", "0.67"},
    {"pipe_round", "2.5 | round", "3"},
    {"missing_variable_is_empty", "nope + 1", "1"},
    {"double_quotes", "\"q\"", "q"},
    {"refuses_dangling_operator", "1 +", nullptr},
    {"refuses_unbalanced", "(1 + 2", nullptr},
    {"refuses_unknown_transform", "n | explode", nullptr},
    {"refuses_strange_character", "n # 2", nullptr},
    {"refuses_assignment_in_views", "n = 3", nullptr},
    {"refuses_calls_in_views", "F(1)", nullptr},
    {"refuses_unterminated_text", "'abc", nullptr},
    {"refuses_empty", "  ", nullptr},
    {"refuses_computed_index", "rows[n]", nullptr},
    {"refuses_deep_nesting", "((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))",
     nullptr},
};

class Expressions : public ::testing::TestWithParam<ExpressionCase> {};

class FixedHost : public DataExpressionHost {
 public:
  // front() needs an address with at least one part.
  Variant Read(const DataAddress& a) override { return a.front().name == "n" ? Variant(5) : Variant(); }
  bool Write(const DataAddress&, const Variant&) override { return false; }
  void Call(const std::string&, const std::vector<Variant>&) override {}
};

TEST_P(Expressions, EvaluateOrRefuse) {
  const ExpressionCase& c = GetParam();
  DataExpression e;
  std::string error;
  const bool parsed = e.Parse(c.text, false, {}, error);
  // Refused cases return here, since a null expected text must not reach the string comparison
  // below.
  if (c.expected == nullptr) {
    EXPECT_FALSE(parsed);
    EXPECT_FALSE(error.empty());
    return;
  }
  ASSERT_TRUE(parsed) << error;
  FixedHost host;
  // Results are compared as text, so a case does not tell an Int 7 from a Double that prints the
  // same.
  EXPECT_EQ(e.Evaluate(host).ToString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Expressions, ::testing::ValuesIn(kExpressions), qx::test::CaseName());

TEST(ExpressionLimits, LongTextIsRefused) {
  DataExpression e;
  std::string error;
  EXPECT_FALSE(e.Parse(std::string(5000, '1'), false, {}, error));
  std::string sum = "1";
  // This gives 1101 operands in 2201 characters, less than half the length of the text refused
  // above.
  for (int i = 0; i < 1100; ++i) sum += "+1";
  EXPECT_FALSE(e.Parse(sum, false, {}, error));
}

TEST(JsonReading, RefusesMalformedAndDeepText) {
  const char* bad[] = {"{", "[1,]", "{\"a\" 1}", "\"\\x\"", "01x", "[1] 2", "tru", "\"a\nb\""};
  for (const char* text : bad) {
    DataTree t;
    std::string error;
    EXPECT_FALSE(ParseJson(text, t, error)) << text;
    // A failed parse leaves nothing half read in the tree, even for "[1] 2", where a complete
    // value comes before the stray text.
    EXPECT_EQ(t.kind, DataTree::Kind::Null);
  }
  DataTree t;
  std::string error;
  // The brackets balance, so it is the depth of 100 that is refused.
  EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']'), t, error));
  ASSERT_TRUE(ParseJson(R"({"s": "\u00e9\ud83d\ude00", "n": -1.5e2, "b": [true, false, null]})", t, error)) << error;
  EXPECT_EQ(t.object["s"].text, "\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(t.object["n"].number, -150);
  EXPECT_EQ(t.object["b"].array.size(), 3u);
}


TEST_F(DataBinding, MarkupFromTheModelIsShownButNeverBound) {
  // The title is set before anything is shown, so no DirtyVariable call is needed. The same text
  // goes through data-rml, which builds elements from it, and through braces, which insert it as
  // plain text; neither way evaluates the {{gold}} inside.
  tree_["title"] = DataTree::Text("<b id='inj' data-event-click='gold = 0'>{{gold}}</b>");
  Document* d = Show("<div id='r' data-rml='title'/><p id='t'>{{title}}</p>");
  ASSERT_NE(d, nullptr);
  Element* injected = ById(d, "inj");
  ASSERT_NE(injected, nullptr);
  EXPECT_EQ(TextOf(injected), "{{gold}}");
  EXPECT_TRUE(injected->Listeners().empty());
  // A text value holding braces stays text as well.
  EXPECT_EQ(TextOf(ById(d, "t")), "<b id='inj' data-event-click='gold = 0'>{{gold}}</b>");
}

}  // namespace rml_data_binding_test
