/*
 * Fills the data model of the character creation view from the inputs and appends a short text
 * describing its state to the signature. Labels come from the language tables, looks from the
 * class rows, and starting figures from the creation window's own class table. A class without a
 * row of its own borrows row 0 for its looks but keeps its own name and figures. While the view is
 * closed the name counts as empty and the signature part is a bare marker.
 */
#include "scenes/character/CharCreationViewData.h"

#include <algorithm>
#include <cstdlib>

#include "html/RmlUtf8.h"
#include "scenes/character/CharMakeClasses.h"
#include "scenes/character/CharSelectData.h"
#include "scenes/character/CharacterClassNames.h"
#include "text/GlobalText.h"

namespace qx::scenes {

namespace {

constexpr const char* kCreationClassNames[7] = {"Dark Wizard", "Dark Knight",  "Fairy Elf",   "Magic Gladiator",
                                                "Dark Lord",   "Summoner",     "Rage Fighter"};
// The literals are split after a hex escape because the letter a that follows is itself a hex
// digit and would be read as part of the escape.
constexpr const char* kCreationStatNames[5][3] = {
    {"For\xC3\xA7" "a", "Strength", "Fuerza"},       {"Agilidade", "Agility", "Agilidad"},
    {"Vitalidade", "Vitality", "Vitalidad"}, {"Energia", "Energy", "Energ\xC3\xAD" "a"},
    {"Comando", "Command", "Mando"},
};

// Portuguese, English, Spanish.
struct CreationTexts {
  const char* key;
  const char* text[3];
};
constexpr CreationTexts kCreationHead[] = {
    {"StepCreate", {"Criar", "Create", "Crear"}},
};
constexpr CreationTexts kCreationEyebrow[] = {
    {"CcEyebrow", {"NOVO PERSONAGEM", "NEW CHARACTER", "NUEVO PERSONAJE"}},
};
constexpr CreationTexts kCreationPick[] = {
    {"CcStatsTitle", {"ATRIBUTOS INICIAIS", "STARTING STATS", "ATRIBUTOS INICIALES"}},
};
constexpr CreationTexts kCreationPickTitles[] = {
    {"CcPickEyebrow", {"ESCOLHA SUA CLASSE", "CHOOSE YOUR CLASS", "ELIGE TU CLASE"}},
    {"CcPickTitle", {"Criar personagem", "Create character", "Crear personaje"}},
};
constexpr CreationTexts kCreationNameLabel[] = {
    {"CcNameLabel", {"Nome do personagem", "Character name", "Nombre del personaje"}},
};
constexpr CreationTexts kCreationNamePh[] = {
    {"CcNamePh", {"Digite o nome", "Type the name", "Escribe el nombre"}},
};
constexpr CreationTexts kCreationNameHint[] = {
    {"CcNameHint", {"4 a 10 letras ou n\xC3\xBAmeros, sem espa\xC3\xA7os.", "4 to 10 letters or numbers, no spaces.",
                    "4 a 10 letras o n\xC3\xBAmeros, sin espacios."}},
};
constexpr CreationTexts kCreationFoot[] = {
    {"CcBackText", {"Voltar", "Back", "Volver"}},
    {"CcCreateText", {"Criar personagem", "Create character", "Crear personaje"}},
    {"CcHintEnter", {"criar", "create", "crear"}},
    {"CcHintEsc", {"voltar", "back", "volver"}},
};
constexpr const char* kLockedSub[3] = {"Bloqueada", "Locked", "Bloqueada"};

// The key of each entry is written straight into the model, so it must match the name the view
// reads.
template <size_t N>
void SetCreationTexts(qxrml::Data& data, const CreationTexts (&texts)[N], int l) {
  for (const CreationTexts& t : texts) data[t.key] = t.text[l];
}

int RowOfClass(int classIndex) { return HasCharSelectClassRow(classIndex) ? classIndex : 0; }

}  // namespace

void BuildCreationViewData(const CreationViewInputs& in, qxrml::Data& model, std::string& signature) {
  // The language indexes arrays of three texts, so an out-of-range value is pulled in: 5 becomes 2
  // and -1 becomes 0.
  const int l = std::clamp(in.language, 0, 2);
  const int c = in.chosenClass;
  // u is safe as a row index, while c stays the real class for names, roles and figures.
  const int u = RowOfClass(c);
  const CharSelectClassRow& row = CharSelectClassRowOf(u);
  const std::string accent = std::string("#") + row.accent;
  const std::string name = in.open ? in.name : std::string();
  const bool focused = in.open && in.nameFocused;

  model["CreateView"] = in.open;
  SetCreationTexts(model, kCreationHead, l);
  model["CaretOn"] = in.caretOn;
  SetCreationTexts(model, kCreationEyebrow, l);
  SetAccentKeys(model, "Cc", accent);
  model["CcRole"] = CharSelectClassRole(c, l);
  model["CcIcon"] = row.icon;
  model["CcDesc"] = CharSelectClassDescription(c, l);
  model["CcOrigin"] = CharSelectClassOrigin(c);
  model["CcClassName"] =
      HasCharSelectClassRow(c) ? std::string(kCreationClassNames[u]) : qxrml::EnsureUtf8(ClassNameOf(c).c_str());
  model["CcMed"] = "med m" + std::to_string(u);
  SetCreationTexts(model, kCreationPick, l);
  // The model may still hold the last build's entries, so the array is emptied before it is
  // filled.
  qxrml::Data& stats = model["CcStats"];
  stats.Clear();
  stats.MakeArray();
  // The figures are the creation window's own for the chosen class, a later
  // class's too (its card borrows only the first row's looks).
  const CharMakeClassRow& figures = CharMakeClass(c);
  for (int s = 0; s < 5; ++s) {
    // The fifth stat exists for kCommandClass alone; for the others it is 0 and the next line
    // drops it, leaving at most four bars.
    const int v = s < 4 ? std::atoi(figures.stats[static_cast<size_t>(s)]) : c == kCommandClass ? std::atoi(kCommandValue) : 0;
    if (v <= 0) continue;
    qxrml::Data& stat = stats.Append();
    stat["Label"] = kCreationStatNames[s][l];
    stat["Value"] = std::to_string(v);
    // A value of 40 fills the bar: 18 gives 45% and 25 gives 62%, rounded down. Larger values go
    // past 100%.
    stat["Width"] = std::to_string(v * 100 / 40) + "%";
  }
  SetCreationTexts(model, kCreationPickTitles, l);
  qxrml::Data& classes = model["CcClasses"];
  classes.Clear();
  classes.MakeArray();
  // With class 1 chosen from 0, 1 and a locked 3, the part grows to |C10+1+3- and, with the name
  // Abcd focused and the caret on, ends in |Abcdfc.
  std::string part = in.open ? "|C" + std::to_string(c) : std::string("|c");
  for (size_t i = 0; i < in.classList.size(); ++i) {
    const int k = in.classList[i];
    const int v = RowOfClass(k);
    // A class with no entry in a shorter enabled list counts as locked.
    const bool enabled = i < in.enabled.size() && in.enabled[i];
    const CharSelectClassRow& classRow = CharSelectClassRowOf(v);
    qxrml::Data& entry = classes.Append();
    // The key carries the position in the list, not the class number.
    entry["Key"] = "cc:" + std::to_string(i);
    entry["Name"] = k >= 0 && k <= 6 ? std::string(kCreationClassNames[k]) : qxrml::EnsureUtf8(ClassNameOf(k).c_str());
    entry["Sub"] = enabled ? CharSelectClassRole(k, l) : std::string(kLockedSub[l]);
    entry["Icon"] = classRow.icon;
    entry["Accent"] = std::string("#") + classRow.accent;
    entry["Avatar"] = std::string("Image/CharSelect/") + classRow.image + ".jpg";
    entry["Med"] = "med m" + std::to_string(v);
    entry["Selected"] = k == c;
    entry["Locked"] = !enabled;
    if (in.open) part += std::to_string(k) + (enabled ? "+" : "-");
  }
  model["CcCount"] = std::to_string(in.classList.size());
  SetCreationTexts(model, kCreationNameLabel, l);
  model["CcNameText"] = qxrml::EnsureUtf8(name.c_str());
  SetCreationTexts(model, kCreationNamePh, l);
  // The length is in bytes, as is the 4 to 10 check below.
  model["CcNameLen"] = std::to_string(name.size()) + "/10";
  SetCreationTexts(model, kCreationNameHint, l);
  model["CcFocus"] = focused;
  model["CcNameOk"] = name.size() >= 4 && name.size() <= 10;
  SetCreationTexts(model, kCreationFoot, l);
  if (in.open) part += "|" + in.name + (focused ? "f" : "-") + (in.caretOn ? "c" : "-");
  signature += part;
}

}  // namespace qx::scenes
