/*
 * Turns the roster, selected slot, language and flags into the keyed values that a character
 * select page displays. Two constant tables supply the class words: base classes 0 to 6 also have
 * a picture, accent and icon there, while 7 to 14 have words only. BuildCharSelectData finds the
 * selected entry, fills the card from it, then lists the roster and gathers a text signature of it
 * in the same pass. The role, description and origin lookups choose their source by base class,
 * which is the low four bits of a class code. CharSelectSignatureTail describes the selection,
 * flags and language separately.
 */
#include "scenes/character/CharSelectData.h"

#include <algorithm>
#include <cstdio>

#include "html/RmlUtf8.h"
#include "scenes/character/CharMakeClasses.h"
#include "scenes/character/CharSelectLayout.h"
#include "scenes/character/CharacterClassNames.h"
#include "text/GlobalText.h"

namespace qx::scenes {

namespace {

// The position in this table is the base class, so rows can't be reordered. Accents are stored
// without the leading #, which BuildCharSelectData adds. Some literals are split, as in
// "for\xC3\xA7" "a", because a hex escape takes in every hex digit after it: joined, the letter a
// would become part of the escape instead of text.
constexpr CharSelectClassRow kCharSelectClassRows[7] = {
    {"dw", "a78bfa", "spark",
     {"Magia \xC3\xA0 dist\xC3\xA2ncia", "Ranged magic", "Magia a distancia"},
     {"Conhecimento arcano, dom\xC3\xADnio dos elementos e poder para transformar o campo de batalha.",
      "Arcane knowledge, mastery of the elements and the power to change the battlefield.",
      "Conocimiento arcano, dominio de los elementos y poder para transformar el campo de batalla."},
     "DARK WIZARD"},
    {"dk", "f49a8b", "swords",
     {"Combate corpo a corpo", "Melee combat", "Combate cuerpo a cuerpo"},
     {"A for\xC3\xA7" "a da espada e a coragem de quem enfrenta os maiores desafios na linha de frente.",
      "The strength of the sword and the courage to face the greatest challenges on the front line.",
      "La fuerza de la espada y el valor de quien enfrenta los mayores desaf\xC3\xADos en primera l\xC3\xADnea."},
     "DARK KNIGHT"},
    {"elf", "9ed9b4", "leaf",
     {"Arco e suporte", "Bow and support", "Arco y apoyo"},
     {"Precis\xC3\xA3o, agilidade e habilidades de suporte para conduzir seus aliados a novas conquistas.",
      "Precision, agility and support skills to lead your allies to new conquests.",
      "Precisi\xC3\xB3n, agilidad y habilidades de apoyo para llevar a tus aliados a nuevas conquistas."},
     "FAIRY ELF"},
    {"mg", "8aafea", "swords",
     {"Espada e magia", "Sword and magic", "Espada y magia"},
     {"A t\xC3\xA9" "cnica da espada encontra o poder da magia. Dois caminhos, uma mesma determina\xC3\xA7\xC3\xA3o.",
      "Sword technique meets the power of magic. Two paths, one determination.",
      "La t\xC3\xA9" "cnica de la espada se une al poder de la magia. Dos caminos, una misma determinaci\xC3\xB3n."},
     "MAGIC GLADIATOR"},
    {"dl", "ddc38a", "crown",
     {"Comando e poder", "Command and power", "Mando y poder"},
     {"Lidere a batalha com presen\xC3\xA7" "a, comando e o poder de um verdadeiro senhor do QX Varnel.",
      "Lead the battle with presence, command and the power of a true lord of QX Varnel.",
      "Lidera la batalla con presencia, mando y el poder de un verdadero se\xC3\xB1or do QX Varnel."},
     "DARK LORD"},
    {"sum", "d49edc", "moon",
     {"Invoca\xC3\xA7\xC3\xB5" "es e maldi\xC3\xA7\xC3\xB5" "es", "Summons and curses", "Invocaciones y maldiciones"},
     {"Controle for\xC3\xA7" "as de outras dimens\xC3\xB5" "es e use maldi\xC3\xA7\xC3\xB5" "es para mudar o rumo de cada confronto.",
      "Control forces from other dimensions and use curses to turn every fight.",
      "Controla fuerzas de otras dimensiones y usa maldiciones para cambiar el rumbo de cada combate."},
     "SUMMONER"},
    {"rf", "e7a578", "fist",
     {"Punhos e resist\xC3\xAAncia", "Fists and endurance", "Pu\xC3\xB1os y resistencia"},
     {"Cada golpe carrega determina\xC3\xA7\xC3\xA3o. Uma presen\xC3\xA7" "a imponente para os combates mais intensos.",
      "Every blow carries determination. An imposing presence for the fiercest fights.",
      "Cada golpe lleva determinaci\xC3\xB3n. Una presencia imponente para los combates m\xC3\xA1s intensos."},
     "RAGE FIGHTER"},
};

// The classes after the first seven: an origin title (in English, as the
// first seven's, for the shown-words tables of a folder to put in its
// language) and a longer description in Portuguese, English and Spanish;
// their short line is the text table's. Index 0 is base class 7.
struct LaterClassWords {
  const char* origin;
  const char* description[3];
};
// The position plus 7 is the base class, so the two equal rows at the end must both stay: they
// serve classes 13 and 14.
constexpr LaterClassWords kLaterClassWords[] = {
    {"MIRAGE LANCER",
     {"Velocidade e alcance: a lança mantém muitos inimigos à distância.",
      "Speed and reach: the lance keeps many foes at bay.",
      "Velocidad y alcance: la lanza mantiene a muchos enemigos a distancia."}},
    {"RUNE WIZARD",
     {"Runas antigas prendem e ferem; quem as lê comanda o campo de batalha.",
      "Ancient runes bind and wound; whoever reads them commands the battlefield.",
      "Runas antiguas atan y hieren; quien las lee domina el campo de batalla."}},
    {"ROYAL GUARDIAN",
     {"Escudo firme e golpes pesados para proteger quem luta ao seu lado.",
      "A firm shield and heavy blows to protect those who fight beside you.",
      "Escudo firme y golpes pesados para proteger a quien lucha a tu lado."}},
    {"SHADOW ARCHER",
     {"Flechas que surgem das sombras e acertam antes de serem vistas.",
      "Arrows that rise from the shadows and strike before they are seen.",
      "Flechas que surgen de las sombras y aciertan antes de ser vistas."}},
    {"HOLY PRIESTESS",
     {"A luz sagrada cura o grupo e afasta a escuridão dos aliados.",
      "Holy light heals the party and keeps the darkness from your allies.",
      "La luz sagrada cura al grupo y aleja la oscuridad de los aliados."}},
    {"DARK PALADIN",
     {"Armadura escura e espada pesada: avança onde os outros recuam.",
      "Dark armour and a heavy sword: advances where others fall back.",
      "Armadura oscura y espada pesada: avanza donde otros retroceden."}},
    {"SWIFT HUNTRESS",
     {"Rápida na caça, segue o rastro da presa por todo o vale.",
      "Quick on the hunt, she follows her prey's trail across the valley.",
      "Rápida en la caza, sigue el rastro de su presa por todo el valle."}},
    {"SWIFT HUNTRESS",
     {"Rápida na caça, segue o rastro da presa por todo o vale.",
      "Quick on the hunt, she follows her prey's trail across the valley.",
      "Rápida en la caza, sigue el rastro de su presa por todo el valle."}},
};
// Has to equal the number of rows in kCharSelectClassRows, because it is where the second table
// takes over from the first.
constexpr int kFirstLaterClass = 7;
// Taken from the array itself, so a row added at the end is reachable without changing a bound.
constexpr int kLaterClassCount = static_cast<int>(sizeof kLaterClassWords / sizeof kLaterClassWords[0]);

// Maps class 7 to index 0 and class 14 to index 7. Other values, such as 3 or 15, give null, which
// callers must check. The pointer refers to the constant table and is not to be freed.
const LaterClassWords* LaterClassWordsOf(int baseClass) {
  const int i = baseClass - kFirstLaterClass;
  return i >= 0 && i < kLaterClassCount ? &kLaterClassWords[i] : nullptr;
}

// Portuguese, English, Spanish.
struct CharSelectTexts {
  // Name of the data key that receives the text, so it has to match the name the page uses.
  const char* key;
  const char* text[3];
};

// The key tables are written whole by SetCharSelectTexts; words that depend on state are in the
// plain arrays further down and are chosen in BuildCharSelectData.
constexpr CharSelectTexts kHeadTexts[] = {
    {"StepServer", {"Servidor", "Server", "Servidor"}},
    {"StepChar", {"Personagem", "Character", "Personaje"}},
    {"Eyebrow", {"ESCOLHA SUA LENDA", "CHOOSE YOUR LEGEND", "ELIGE TU LEYENDA"}},
};
constexpr CharSelectTexts kButtonTexts[] = {
    {"BtnCreate", {"Criar", "Create", "Crear"}},
    {"BtnEnter", {"Entrar", "Connect", "Entrar"}},
    {"BtnDelete", {"Excluir", "Delete", "Borrar"}},
};
constexpr CharSelectTexts kCardTexts[] = {
    {"LevelLabel", {"N\xC3\x8DVEL", "LEVEL", "NIVEL"}},
    {"ResetsLabel", {"RESETS", "RESETS", "RESETS"}},
    {"GuildCaption", {"Guild", "Guild", "Guild"}},
    {"DeleteText", {"Excluir personagem", "Delete character", "Eliminar personaje"}},
    {"EmptyText", {"Uma nova hist\xC3\xB3ria espera por voc\xC3\xAA.", "A new story awaits you.", "Una nueva historia te espera."}},
    {"RosterEyebrow", {"A SUA JORNADA CONTINUA", "YOUR JOURNEY CONTINUES", "TU VIAJE CONTIN\xC3\x9A" "A"}},
    {"RosterTitle", {"Seus personagens", "Your characters", "Tus personajes"}},
};
constexpr CharSelectTexts kFootTexts[] = {
    {"EnterText", {"Entrar no QX Varnel", "Enter QX Varnel", "Entrar en QX Varnel"}},
    {"HintChoose", {"escolher", "choose", "elegir"}},
    {"HintEnter", {"entrar", "enter", "entrar"}},
    {"BackText", {"Trocar servidor", "Change server", "Cambiar servidor"}},
    {"FooterText", {"Sua jornada, sua lenda.", "Your journey, your legend.", "Tu viaje, tu leyenda."}},
};
constexpr const char* kCreateText[3] = {"Criar personagem", "Create character", "Crear personaje"};
// Shown under the create text when a slot is free; kCreateSubFull takes its place when none is.
constexpr const char* kCreateSubFree[3] = {"Uma nova classe. Uma nova hist\xC3\xB3ria.", "A new class. A new story.",
                                           "Una nueva clase. Una nueva historia."};
constexpr const char* kCreateSubFull[3] = {"Sem vagas livres: Ticket de Personagem na Cash Shop",
                                           "No free slots: Character Ticket in the Cash Shop",
                                           "Sin espacios libres: Ticket de Personaje en la Cash Shop"};
constexpr const char* kBlockedText[3] = {"Personagem bloqueado", "Character blocked", "Personaje bloqueado"};
// Said of heroes and heroines alike, so worded without a gendered adjective.
constexpr const char* kReadySuffix[3] = {" pode come\xC3\xA7" "ar a jogar", " is ready to play", " puede empezar a jugar"};
constexpr const char* kBeginText[3] = {"Crie um personagem para come\xC3\xA7" "ar", "Create a character to begin",
                                       "Crea un personaje para empezar"};
// Goes before the number in roster lines, giving for example "Lv. 42". The card gets the bare
// number, since its LevelLabel is a key of its own.
constexpr const char* kRosterLevel[3] = {"Nv. ", "Lv. ", "Nv. "};

// N is deduced from the array, so tables of different lengths share this loop. The language index
// l is not checked here and must already be 0 to 2, which BuildCharSelectData ensures by clamping.
template <size_t N>
void SetCharSelectTexts(qxrml::Data& data, const CharSelectTexts (&texts)[N], int l) {
  for (const CharSelectTexts& t : texts) data[t.key] = t.text[l];
}

// Converts through a C string, so the text ends at the first zero byte.
std::string NameUtf8(const std::string& narrow) { return qxrml::EnsureUtf8(narrow.c_str()); }

}  // namespace

// A row outside 0 to 6 gives row 0 instead of failing, so the reference is always valid. A caller
// that must tell a real row from this fallback asks HasCharSelectClassRow first.
const CharSelectClassRow& CharSelectClassRowOf(int row) {
  return kCharSelectClassRows[row >= 0 && row <= 6 ? row : 0];
}

// Only the low four bits choose the row: code 0x13 gives row 3. Codes whose low bits are 7 to 15
// get row 0, and with it that row's picture, accent and icon.
const CharSelectClassRow& GetCharSelectClassInfo(int classCode) { return CharSelectClassRowOf(classCode & 0x0F); }

// Uses the same bounds as CharSelectClassRowOf; if the table grows, both must change together.
bool HasCharSelectClassRow(int baseClass) { return baseClass >= 0 && baseClass <= 6; }

// A language outside the range is clamped, so -1 reads Portuguese and 5 reads Spanish. Classes
// without a row take their line from the global text table, where the language argument plays no
// part.
std::string CharSelectClassRole(int baseClass, int language) {
  const int l = std::clamp(language, 0, 2);
  if (HasCharSelectClassRow(baseClass)) return CharSelectClassRowOf(baseClass).role[l];
  return qxrml::EnsureUtf8(text::GetGlobalText(CharMakeClass(baseClass).descriptionText).c_str());
}

// Tries the first table, then the second. Class 15, which the four-bit mask can still produce, is
// in neither and gives an empty string.
std::string CharSelectClassDescription(int baseClass, int language) {
  const int l = std::clamp(language, 0, 2);
  if (HasCharSelectClassRow(baseClass)) return CharSelectClassRowOf(baseClass).description[l];
  const LaterClassWords* later = LaterClassWordsOf(baseClass);
  return later != nullptr ? later->description[l] : std::string();
}

// Takes no language, as the titles are stored in one form. A class in neither table falls back to
// its class name, so unlike the description it has a further source.
std::string CharSelectClassOrigin(int baseClass) {
  if (HasCharSelectClassRow(baseClass)) return CharSelectClassRowOf(baseClass).origin;
  const LaterClassWords* later = LaterClassWordsOf(baseClass);
  return later != nullptr ? std::string(later->origin) : qxrml::EnsureUtf8(ClassNameOf(baseClass).c_str());
}

// Each derived colour is the accent with two hex digits of alpha appended, so accent must be in
// the form #rrggbb. With "#a78bfa", AccentLine becomes "#a78bfa3d", about 24 percent opaque, and
// the glow fades from 20 percent to fully transparent. The prefix lets several sets of these keys
// live in one data object; an empty one gives the plain names.
void SetAccentKeys(qxrml::Data& data, const std::string& prefix, const std::string& accent) {
  data[prefix + "Accent"] = accent;
  data[prefix + "AccentLine"] = accent + "3d";
  data[prefix + "AccentBg"] = accent + "0f";
  data[prefix + "RuneLine"] = accent + "47";
  data[prefix + "RuneLine2"] = accent + "29";
  data[prefix + "Glow"] =
      "radial-gradient(circle closest-side, " + accent + "33, " + accent + "0a 45%, " + accent + "00 68%)";
}

CharSelectModel BuildCharSelectData(const CharSelectInputs& in) {
  const int l = std::clamp(in.language, 0, 2);
  CharSelectModel out;
  qxrml::Data& data = out.data;
  // Stays null when no entry has the selected slot, and every later use has to allow for that. The
  // loop doesn't stop at a match, so with duplicate slots the last entry wins. The pointer refers
  // into in.roster and is used only during this call.
  const CharSelectRosterEntry* selected = nullptr;
  for (const CharSelectRosterEntry& entry : in.roster)
    if (entry.slot == in.selectedSlot) selected = &entry;
  // With nothing selected, row 0 supplies the accent, icon and portrait, so those keys are still
  // filled; the Empty key tells that state apart.
  const CharSelectClassRow& row = selected != nullptr ? GetCharSelectClassInfo(selected->classCode) : CharSelectClassRowOf(0);
  const std::string accent = std::string("#") + row.accent;

  data["Locked"] = in.locked;
  data["Empty"] = selected == nullptr;
  data["ServerName"] = NameUtf8(in.serverName);
  SetCharSelectTexts(data, kHeadTexts, l);
  SetAccentKeys(data, "", accent);
  // The card's words follow the selected character's own base class, a later
  // class's included.
  const int base = selected != nullptr ? selected->classCode & 0x0F : 0;
  data["Role"] = CharSelectClassRole(base, l);
  data["RoleIcon"] = row.icon;
  data["Description"] = CharSelectClassDescription(base, l);
  data["Origin"] = CharSelectClassOrigin(base);
  data["Portrait"] = std::string("Image/CharSelect/") + row.image + ".jpg";
  data["Med"] = selected != nullptr ? GetClassMedallionClass(selected->classCode) : std::string("med m0");
  SetCharSelectTexts(data, kButtonTexts, l);
  data["Name"] = selected != nullptr ? NameUtf8(selected->name) : std::string();
  data["ClassTitle"] = selected != nullptr ? selected->className : std::string();
  data["Level"] = selected != nullptr ? std::to_string(selected->level) : std::string();
  data["Resets"] = selected != nullptr ? std::to_string(selected->resets) : std::string();
  data["GuildText"] = selected != nullptr ? selected->guildText : std::string();
  SetCharSelectTexts(data, kCardTexts, l);
  data["Count"] = std::to_string(in.roster.size());

  // The list is completed before any further key is added to data, so this reference is not used
  // after such an addition.
  qxrml::Data& roster = data["Roster"];
  roster.MakeArray();
  std::string& signature = out.signature;
  for (const CharSelectRosterEntry& entry : in.roster) {
    qxrml::Data& item = roster.Append();
    item["Key"] = std::to_string(entry.slot);
    item["Name"] = NameUtf8(entry.name);
    item["ClassTitle"] = entry.className;
    // For a base class above 6 the picture is row 0's, "Image/CharSelect/dw.jpg", while the title
    // and medallion still come from the entry's own values.
    item["Avatar"] = std::string("Image/CharSelect/") + GetCharSelectClassInfo(entry.classCode).image + ".jpg";
    item["Med"] = GetClassMedallionClass(entry.classCode);
    item["Level"] = kRosterLevel[l] + std::to_string(entry.level);
    item["Resets"] = std::to_string(entry.resets) + " resets";
    item["Selected"] = entry.slot == in.selectedSlot;
    item["Blocked"] = entry.blocked;
    // Adds one record per entry in roster order, so a changed order changes the signature too.
    // Slot 0, name Ana, level 10, 2 resets, class code 1 and guild status 0 give
    // "0:Ana:10:2:1:0,". The name goes in as received, not converted.
    signature += std::to_string(entry.slot) + ":" + entry.name + ":" + std::to_string(entry.level) + ":" +
                 std::to_string(entry.resets) + ":" + std::to_string(entry.classCode) + ":" +
                 std::to_string(entry.guildStatus) + ",";
  }
  data["CreateText"] = kCreateText[l];
  data["CreateSub"] = in.freeSlot ? kCreateSubFree[l] : kCreateSubFull[l];
  data["CanCreate"] = in.freeSlot;
  // The null test must come first, as the other branches read through selected.
  if (selected == nullptr) {
    data["StatusText"] = kBeginText[l];
  } else if (selected->blocked) {
    data["StatusText"] = kBlockedText[l];
  } else {
    data["StatusText"] = NameUtf8(selected->name) + kReadySuffix[l];
  }
  // True for exactly the first two status cases above, so the warning and its text agree.
  data["StatusWarn"] = selected == nullptr || selected->blocked;
  SetCharSelectTexts(data, kFootTexts, l);
  data["MenuText"] = "Menu";
  return out;
}

// Slot 2, locked, no free slot and language 1 give "|2Lf1"; letter case carries each flag. The
// language is clamped as in BuildCharSelectData, so values that select the same words give the
// same tail. That function does not add this to its signature; joining the two is left to the
// caller.
std::string CharSelectSignatureTail(const CharSelectInputs& in) {
  return "|" + std::to_string(in.selectedSlot) + (in.locked ? "L" : "l") + (in.freeSlot ? "F" : "f") +
         std::to_string(std::clamp(in.language, 0, 2));
}

}  // namespace qx::scenes
