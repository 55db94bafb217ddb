/*
 * Looks one player up by name on the server, keeps the answer and turns it into the model of an
 * HTML panel. Open sends the request and clears the last result, Receive fills the fields, and
 * UpdateOverviewPanel builds the model with its signature and presents both. A click is only noted
 * in pendingAction_ and acted on by the next update. items_ keeps old contents when a new look-up
 * starts, so an entry may be read only where itemPresent_ is set, which Present checks.
 */
#include "html/CharacterOverviewPanel.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "app/Preferences.h"
#include "html/RmlUtf8.h"

namespace qxrml {

namespace {

using qx::client::SelectLanguageText;

constexpr int kOverviewClickSound = 25;
constexpr const char* kOverviewSlotAttribute = "ov-slot";
constexpr int kOverviewTooltipBelowMouse = 26;

bool IsCloseElement(const std::string& id) { return id == "ov_close" || id == "ov_close2"; }

void AddStat(Data& stats, const std::string& label, const std::string& value) {
  Data& row = stats.Append();
  row["Label"] = label;
  row["Value"] = value;
}

}  // namespace

// Columns are slot number, left, top, width and height in dp; each slot from 0 to 11 appears once.
// The row {7, 190, 0, 88, 64} puts slot 7 at left 190dp, top 0dp, 88dp wide and 64dp high.
const std::array<PaperDollSlot, 12> kPaperDollSlots = {{
    {8, 0, 0, 64, 64},
    {2, 102, 0, 64, 64},
    {7, 190, 0, 88, 64},
    {0, 0, 74, 64, 96},
    {9, 70, 74, 28, 28},
    {3, 102, 74, 64, 96},
    {1, 214, 74, 64, 96},
    {5, 0, 180, 64, 64},
    {10, 70, 180, 28, 28},
    {4, 102, 180, 64, 64},
    {11, 180, 180, 28, 28},
    {6, 214, 180, 64, 64},
}};

void CharacterOverviewPanel::Open(const std::string& name) {
  const uint32_t now = services_.now();
  // Another name, or a closed panel, sends at once. The unsigned difference stays right when the
  // tick wraps: 0x100 minus 0xFFFFFF00 is 512 ms.
  if (open_ && waiting_ && strcasecmp(name.c_str(), name_.c_str()) == 0 && now - lastRequestTick_ < kOverviewResendMs)
    return;
  services_.sendOverviewRequest(name);
  lastRequestTick_ = now;
  open_ = waiting_ = true;
  found_ = false;
  name_ = name;
  guild_.clear();
  classCode_ = 0;
  level_ = masterLevel_ = 0;
  resets_ = grandResets_ = 0;
  itemPresent_.fill(false);
}

void CharacterOverviewPanel::Receive(const uint8_t* packet, size_t size) {
  if (!open_) return;
  CharacterOverviewAnswer answer;
  if (!ReadCharacterOverviewAnswer(packet, size, answer)) return;
  // A late answer to an earlier look-up leaves the panel as it is.
  if (strcasecmp(answer.name.c_str(), name_.c_str()) != 0) return;
  // Cleared before the found test, so a negative answer ends "Loading" and shows the "Missing"
  // text.
  waiting_ = false;
  found_ = answer.found;
  if (!found_) return;
  // The answer's spelling replaces the typed one, which may differ in case.
  name_ = answer.name;
  classCode_ = answer.classCode;
  level_ = answer.level;
  masterLevel_ = answer.masterLevel;
  resets_ = answer.resets;
  grandResets_ = answer.grandResets;
  guild_ = answer.guild;
  // The result of parseItem becomes the presence flag. Slots the answer does not list keep the
  // flag they had, which Open set to false.
  for (const OverviewItemEntry& entry : answer.items)
    itemPresent_[entry.slot] = services_.parseItem(entry.bytes.data(), items_[entry.slot]);
}

void CharacterOverviewPanel::OnOverviewClick(const std::string& id, const std::string&, int button) {
  if (button == 0 && IsCloseElement(id)) pendingAction_ = id;
}

void CharacterOverviewPanel::MakeEquipmentSlotData(Data& slot, int number) const {
  const bool present = Present(number);
  const qx::assets::ITEM* item = present ? &items_[number] : nullptr;
  slot["Has"] = present;
  slot["Type"] = present ? static_cast<int>(item->Type) : -1;
  // The item level sits in bits 3 to 6: a Level of 77 gives 77 >> 3 = 9.
  slot["Level"] = present ? (item->Level >> 3) & 15 : 0;
  slot["Exc"] = present ? static_cast<int>(item->ExcellentOption) : 0;
  slot["Anc"] = present ? static_cast<int>(item->AncientOption) : 0;
  slot["Slot"] = number;
}

Data CharacterOverviewPanel::BuildModel() const {
  Data data;
  data.MakeObject();
  // With this, exactly one of "Loading", "Found" and "Missing" is true in the model.
  const bool shownFound = found_ && !waiting_;
  data["Name"] = EnsureUtf8(name_.c_str());
  data["Loading"] = waiting_;
  data["Found"] = shownFound;
  data["Missing"] = !waiting_ && !found_;
  data["LoadingText"] = SelectLanguageText("Carregando...", "Loading...", "Cargando...");
  data["MissingText"] = SelectLanguageText("Personagem offline ou não encontrado.", "Character offline or not found.",
                                           "Personaje desconectado o no encontrado.");
  data["Title"] = "Overview";
  data["CloseText"] = SelectLanguageText("Fechar", "Close", "Cerrar");
  data["ClassText"] = shownFound ? services_.className(classCode_) : std::string();
  Data& stats = data["Stats"];
  stats.MakeArray();
  if (shownFound) {
    AddStat(stats, SelectLanguageText("Level", "Level", "Nivel"), std::to_string(level_));
    AddStat(stats, "Master Level", std::to_string(masterLevel_));
    AddStat(stats, "Resets", std::to_string(resets_));
    AddStat(stats, "Grand Resets", std::to_string(grandResets_));
    AddStat(stats, "Guild", guild_.empty() ? "-" : EnsureUtf8(guild_.c_str()));
  }
  Data& slots = data["Slots"];
  slots.MakeArray();
  // All twelve rows are written, empty ones with Type -1, so the positions in "Slots" do not
  // shift; the extras below list present items only.
  for (const PaperDollSlot& row : kPaperDollSlots) {
    Data& slot = slots.Append();
    MakeEquipmentSlotData(slot, row.slot);
    char style[96];
    std::snprintf(style, sizeof style, "left: %ddp; top: %ddp; width: %ddp; height: %ddp;", row.left, row.top,
                  row.width, row.height);
    slot["Style"] = style;
  }
  Data& extras = data["Extras"];
  extras.MakeArray();
  for (int number = 12; number < kOverviewSlots; ++number) {
    if (!Present(number)) continue;
    Data& slot = extras.Append();
    MakeEquipmentSlotData(slot, number);
    slot["Style"] = "";
  }
  data["HasExtras"] = !extras.array.empty();
  return data;
}

// While "Bob" is being looked up this is "Bob|w1f0|" followed by twelve times "0:-1,". A present
// extra adds its type and slot, an absent one adds nothing.
std::string CharacterOverviewPanel::Signature() const {
  std::string s = name_ + (waiting_ ? "|w1" : "|w0") + (found_ ? "f1|" : "f0|");
  if (found_ && !waiting_) {
    s += std::to_string(level_) + "," + std::to_string(masterLevel_) + "," + std::to_string(resets_) + "," +
         std::to_string(grandResets_) + "," + guild_ + "|";
  }
  for (const PaperDollSlot& row : kPaperDollSlots) {
    const bool present = Present(row.slot);
    s += std::to_string(present ? (items_[row.slot].Level >> 3) & 15 : 0) + ":" +
         std::to_string(present ? items_[row.slot].Type : -1) + ",";
  }
  for (int number = 12; number < kOverviewSlots; ++number)
    if (Present(number)) s += "x" + std::to_string(items_[number].Type) + ":" + std::to_string(number) + ",";
  return s;
}

void CharacterOverviewPanel::UpdateOverviewPanel() {
  if (!open_ || !services_.htmlActive()) return;
  // Runs before the model is built, so a closed panel is not presented once more.
  if (!pendingAction_.empty()) {
    const bool close = IsCloseElement(pendingAction_);
    pendingAction_.clear();
    if (close) {
      open_ = false;
      services_.playSound(kOverviewClickSound);
      return;
    }
  }
  const Data model = BuildModel();
  const std::string signature = Signature();
  if (!document_.Present(calls_, model, signature, [this](const std::string& id, const std::string& value, int button) {
        OnOverviewClick(id, value, button);
      })) {
    // A panel that could not be presented counts as closed, so later updates do not try again
    // until Open is called.
    open_ = false;
    return;
  }

  const std::string hovered = calls_.GetHoverAttribute(kOverviewDocument, kOverviewSlotAttribute);
  if (hovered.empty()) return;
  const int slot = std::atoi(hovered.c_str());
  // Rejects empty slots and numbers outside the array before items_ is indexed.
  if (!Present(slot)) return;
  int x = 0, y = 0;
  services_.mouse(x, y);
  services_.drawItemTooltip(x, y + kOverviewTooltipBelowMouse, items_[slot]);
}

void CharacterOverviewPanel::HideRule() {
  // open_ must follow the hide, or the next update would present the panel again.
  if (document_.HideRule(calls_, open_)) open_ = false;
}

}  // namespace qxrml
