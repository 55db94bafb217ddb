/*
 * Builds the list of settings that the options window offers and the functions that read and
 * change each one. BuildSettingsCatalog runs the Add...Sections functions, which assemble items
 * from the Make...Item helpers and append them to one shared vector that SettingsCatalog hands
 * out. Items hold no setting value themselves: their lambdas capture pointers to option bytes,
 * table entries or the window, and reach the live value on each call, so those targets must
 * outlive the catalogue. Post-processing items work on the window's PostProcessCopy and then mark,
 * preview or commit it. The mapping functions at the end translate between raw post-processing
 * fields and the few levels a player can pick.
 */
#include "ui/SettingsCatalog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "audio/AudioService.h"
#include "ui/ClientOptionTables.h"
#include "ui/OptionWindow.h"
#include "ui/overhead/NameSelection.h"

namespace qx::ui {

namespace {

using client::graphics::BuildEffectPreset;
using client::graphics::PostProcessFieldEqual;
using client::graphics::PostProcessFields;

// Ranges are in slider units: for all but "Raio" that is the stored float times 100, so Sombra's
// maximum of 200 stands for 2.0. The row order must match the cases of CatalogSliderField.
// Literals such as "\xA7" "a" are split because a hex escape takes in every hex digit that
// follows; joined, the letter a would become part of the escape.
constexpr VisualEffectSlider kVisualEffectSliders[kVisualEffectSliderCount] = {
    {"Sombra", 0, 200, 10, "%d%%", "For\xC3\xA7" "a da sombra de contato (SSAO)"},
    {"Raio", 20, 150, 10, "%d", "Alcance da sombra de contato"},
    {"Desfoque", 0, 100, 5, "%d%%", "Desfoque do fundo (profundidade de campo)"},
    {"Brilho", 0, 100, 5, "%d%%", "Intensidade do brilho (bloom)"},
    {"Sol", 0, 100, 5, "%d%%", "For\xC3\xA7" "a das sombras reais (do sol)"},
};

// The one place that ties a slider index to its field; the getter and the setter both go through
// it, so they cannot disagree. An unknown index gives nullptr, which both callers test before use.
float* CatalogSliderField(OptionPostProcessSettings& s, int index) {
  switch (index) {
    case 0: return &s.SSAOIntensity;
    case 1: return &s.SSAORadius;
    case 2: return &s.DOFFarMaxBlur;
    case 3: return &s.BloomIntensity;
    case 4: return &s.ShadowIntensity;
    default: return nullptr;
  }
}

std::string CatalogFormat(const char* format, int32_t value) {
  // The longest result is an int32_t of 11 characters plus a percent sign and the terminator, 13
  // bytes, so 32 leaves room. With "%d%%" the value 35 becomes "35%".
  char text[32];
  // The formats are this file's own, each with one %d.
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

// Sections stay in the order they were added, so the call order in BuildSettingsCatalog and within
// each Add function is the order a reader of the catalogue meets them.
std::vector<SettingsSection> g_settingsCatalog;

// ---- Item makers ----

SettingsItem MakeSwitchItem(const char* label, const char* tip, std::function<bool()> get,
                            std::function<void(bool)> set) {
  // Only the switch functions are filled in. The value functions stay empty, so Value() on such an
  // item reads 0 and SwitchOn() is the one to ask.
  SettingsItem item;
  item.kind = kSettingsSwitch;
  item.label = label;
  item.tip = tip;
  item.getSwitch = std::move(get);
  item.setSwitch = std::move(set);
  return item;
}

// Captures the pointer itself, not the bool, so a change made elsewhere shows at the next read.
// The setter only stores the value; it does not save or apply anything.
SettingsItem MakeByteItem(const char* label, const char* tip, bool* byte) {
  return MakeSwitchItem(label, tip, [byte] { return *byte; }, [byte](bool on) { *byte = on; });
}

// The same for flags kept as uint8_t: any non-zero value reads as on, while the setter writes
// exactly 1 or 0.
SettingsItem MakeByteItem(const char* label, const char* tip, uint8_t* byte) {
  return MakeSwitchItem(label, tip, [byte] { return *byte != 0; }, [byte](bool on) { *byte = on ? 1 : 0; });
}

// The hide flags follow the display flags in the same table, hence the offset: index 0 is entry
// kDisplayFlagCount, index 2 is two further on. The index is not checked. The item keeps a pointer
// into the table, so the table must not reallocate while the catalogue is in use.
SettingsItem MakeHideFlagItem(const char* label, const char* tip, int index) {
  return MakeByteItem(label, tip, &ClientFlagTable()[static_cast<size_t>(kDisplayFlagCount + index)].value);
}

SettingsItem MakeDisplayFlagItem(const char* label, const char* tip, int index) {
  return MakeByteItem(label, tip, &DisplayFlag(index).value);
}

// For options stored as "draw this" but offered as "hide this": a stored true shows as off, and
// switching on stores false.
SettingsItem MakeInverseByteItem(const char* label, const char* tip, bool* byte) {
  return MakeSwitchItem(label, tip, [byte] { return !*byte; }, [byte](bool on) { *byte = !on; });
}

SettingsItem MakePostProcessSwitchItem(CNewUIOptionWindow& window, const char* label, const char* tip,
                                       bool OptionPostProcessSettings::*field) {
  // The lambdas take this pointer by value; capturing the reference parameter's name by reference
  // would tie them to this call for no gain. The copy is fetched anew through the window on each
  // call, so an item stays right after a profile has replaced the whole copy.
  CNewUIOptionWindow* w = &window;
  return MakeSwitchItem(
      label, tip, [w, field] { return w->PostProcessCopy().*field; },
      [w, field](bool on) {
        // The field is written before the window is told, so whatever reacts to the mark finds the
        // new value. Unlike the committed choices and sliders, a switch does not call
        // CommitPostProcess.
        w->PostProcessCopy().*field = on;
        w->MarkPostProcessChanged();
      });
}

SettingsItem MakeScaledOptionItem(CNewUIOptionWindow& window, int index) {
  // Capturing this reference is sound after the function returns because it names the table's
  // element, not a local; it does rely on the element staying where it is.
  ScaledOption& option = ScaledOptionTable()[static_cast<size_t>(index)];
  SettingsItem item;
  item.kind = kSettingsSlider;
  item.label = option.label;
  item.tip = option.tip;
  item.minimum = option.minimum;
  item.maximum = option.maximum;
  item.step = option.step;
  item.getValue = [&option] { return option.value; };
  // Taken out as a bool so that the format function does not depend on the table entry. Number
  // options show as "12", the other kinds as "12%".
  const bool number = option.kind == kScaledKindNumber;
  item.format = [number](int32_t value) { return CatalogFormat(number ? "%d" : "%d%%", value); };
  CNewUIOptionWindow* w = &window;
  item.setValue = [w, &option](int32_t value, bool commit) {
    // The live value changes on every call, including each step of a drag, so the slider and its
    // text follow the pointer before anything is committed.
    option.value = value;
    // Number options are written to the configuration at each call, whatever commit says, and need
    // no ApplyDisplayChange.
    if (option.kind == kScaledKindNumber) {
      clientconfig::SetCustomConfigInt(option.section, option.key, value);
      return;
    }
    // The other kinds are saved and applied only when the change is final. The comparison is with
    // the configured value because option.value was already overwritten above and would compare
    // equal every time. Dragging from 100 to 120 and back to 100 therefore ends without a write or
    // a display change.
    if (!commit || value == clientconfig::ReadConfigIntCached(option.section, option.key, option.defaultValue)) return;
    clientconfig::SetCustomConfigInt(option.section, option.key, value);
    // Runs after the new value is in the configuration. The first argument tells the window
    // whether the option is of the tooltip kind.
    w->ApplyDisplayChange(option.kind == kScaledKindTooltip, false);
  };
  return item;
}

SettingsItem MakeVisualEffectSliderItem(CNewUIOptionWindow& window, int index, const char* label) {
  // Indexes the table directly, so index must be 0 to 4; VisualEffectSliderEntry is the checked
  // way in. The label comes from the caller because the page uses longer names than the table,
  // such as "Sombra de contato" for "Sombra".
  const VisualEffectSlider& entry = kVisualEffectSliders[index];
  SettingsItem item;
  item.kind = kSettingsSlider;
  item.label = label;
  item.tip = entry.tip;
  item.minimum = entry.minimum;
  item.maximum = entry.maximum;
  item.step = entry.step;
  CNewUIOptionWindow* w = &window;
  item.getValue = [w, index] { return GetVisualEffectSliderValue(w->PostProcessCopy(), index); };
  const char* format = entry.format;
  item.format = [format](int32_t value) { return CatalogFormat(format, value); };
  item.setValue = [w, index](int32_t value, bool commit) {
    // The copy is updated first in both cases; commit then decides between keeping the change and
    // merely previewing it while the slider is dragged.
    SetVisualEffectSliderValue(w->PostProcessCopy(), index, value);
    if (commit)
      w->CommitPostProcess();
    else
      w->PreviewPostProcess();
  };
  return item;
}

// Serves both the list and the button row, which differ only in kind. The get function may return
// a value that no choice carries, as the graphics profile does with -1; then no choice matches.
SettingsItem MakeChoiceItem(int kind, const char* label, const char* tip, std::vector<SettingsChoice> choices,
                            std::function<int32_t()> get, std::function<void(int32_t, bool)> set) {
  SettingsItem item;
  item.kind = kind;
  item.label = label;
  item.tip = tip;
  item.choices = std::move(choices);
  item.getValue = std::move(get);
  item.setValue = std::move(set);
  return item;
}

// A choice item over one field of the copy, committed on every change.
SettingsItem MakeCommittedChoiceItem(CNewUIOptionWindow& window, const char* label, const char* tip,
                                     std::vector<SettingsChoice> choices,
                                     std::function<int32_t(const OptionPostProcessSettings&)> get,
                                     std::function<void(OptionPostProcessSettings&, int32_t)> set) {
  // get and set know only the settings record; this wrapper supplies the window's copy and the
  // commit. That lets plain mapping functions such as GetShadowQualityLevel be passed in directly.
  CNewUIOptionWindow* w = &window;
  return MakeChoiceItem(
      kSettingsChoiceList, label, tip, std::move(choices), [w, get] { return get(w->PostProcessCopy()); },
      [w, set](int32_t value, bool) {
        set(w->PostProcessCopy(), value);
        // The commit flag is ignored, since picking a choice has no dragging phase. The set
        // function must have finished its edits to the copy by now, side effects included.
        w->CommitPostProcess();
      });
}

// Copies the entries as they are at this moment, so the box must be filled before the catalogue is
// built, and later changes to its items show only after a rebuild.
std::vector<SettingsChoice> ChoicesOfBox(const OptionChoiceBox& box) {
  std::vector<SettingsChoice> choices;
  for (const auto& [value, text] : box.items) choices.push_back({value, text});
  return choices;
}

void AddSettingsSection(int category, const char* title, std::vector<SettingsRow> rows) {
  SettingsSection section;
  section.category = category;
  section.title = title;
  section.rows = std::move(rows);
  g_settingsCatalog.push_back(std::move(section));
}

void AddGameSections(CNewUIOptionWindow& window) {
  // These numbers are positions in the window's own set of option bytes, so they must stay in step
  // with OptionByte. Effects, terrain and objects (3, 5 and 6) are stored as "shown" and therefore
  // go through MakeInverseByteItem in the hiding section below.
  bool* autoAttack = window.OptionByte(0);
  bool* whisper = window.OptionByte(1);
  bool* helpSlide = window.OptionByte(2);
  bool* effects = window.OptionByte(3);
  bool* renderSet = window.OptionByte(4);
  bool* terrain = window.OptionByte(5);
  bool* objects = window.OptionByte(6);
  bool* blood = window.OptionByte(7);
  bool* pvp = window.OptionByte(8);
  SettingsItem names = MakeSwitchItem("Mostrar nomes", "Nomes dos jogadores em cima da cabe\xC3\xA7" "a",
                                      [] { return overhead::CharacterNamesShown(); },
                                      [](bool on) { overhead::SetCharacterNamesShown(on); });
  AddSettingsSection(
      kSettingsCategoryGame, "Geral",
      {{MakeByteItem("Ataque autom\xC3\xA1tico", "Ataca sozinho o alvo selecionado", autoAttack),
        MakeByteItem("PVP com CTRL", "Ataca jogadores sem segurar CTRL (Ctrl 2x liga/desliga)", pvp),
        MakeByteItem("Som de sussurro", "Toca um som quando chega sussurro", whisper)},
       {MakeByteItem("Dicas na tela", "Mostra as dicas que passam na tela", helpSlide), names}});

  // One switch over two stored values: the hide flag at index 1 and the option byte renderSet. It
  // reads as on when the flag is set or when renderSet is false.
  uint8_t* hideSet = &ClientFlagTable()[static_cast<size_t>(kDisplayFlagCount + 1)].value;
  SettingsItem set = MakeSwitchItem(
      "Set", "Outros jogadores com a roupa padr\xC3\xA3o da classe",
      [hideSet, renderSet] { return *hideSet != 0 || !*renderSet; },
      [hideSet, renderSet](bool on) {
        *hideSet = on ? 1 : 0;
        // Switching off has to clear both causes. With the flag at 0 but renderSet still false,
        // the getter would go on reporting on and the switch would seem stuck. Switching on needs
        // only the flag, so renderSet is left alone.
        if (!on) *renderSet = true;
      });
  AddSettingsSection(
      kSettingsCategoryGame, "Ocultar",
      {{MakeHideFlagItem("Personagens", "Esconde os outros jogadores (o seu continua aparecendo)", 0), set,
        MakeHideFlagItem("Arma", "Esconde as armas dos outros jogadores", 2)},
       {MakeHideFlagItem("Asa", "Esconde as asas e capas dos outros jogadores", 3),
        MakeHideFlagItem("Glow", "Tira o brilho de n\xC3\xADvel, excelente e set dos itens dos outros jogadores", 4),
        MakeInverseByteItem("Efeitos", "Esconde todos os efeitos (skills, itens e mapa)", effects)},
       {MakeHideFlagItem("Skills", "Esconde os efeitos das skills dos outros jogadores", 5),
        MakeInverseByteItem("Objetos", "\xC3\x81rvores, casas e enfeites do mapa", objects),
        MakeInverseByteItem("Terreno", "Ch\xC3\xA3o do mapa", terrain)},
       {MakeHideFlagItem("HUD",
                         "Esconde a barra de baixo (vida, mana e skills); as teclas continuam funcionando", 6)}});
  AddSettingsSection(
      kSettingsCategoryGame, "Movimento",
      {{MakeHideFlagItem("Parar o personagem", "Parado, o personagem n\xC3\xA3o vira para o lado do mouse", 7),
        MakeHideFlagItem("Helper no destino", "Clique direito no mapa: liga o QX Helper ao chegar", 8),
        MakeHideFlagItem("Ir at\xC3\xA9 o l\xC3\xAD" "der",
                         "Clique no l\xC3\xAD" "der da PT: anda at\xC3\xA9 ele e liga o QX Helper ao chegar", 9)}});
  AddSettingsSection(
      kSettingsCategoryGame, "Interface",
      {{MakeScaledOptionItem(window, 1)},
       {MakeDisplayFlagItem("Mostrar FPS", "Contador de FPS no canto da tela", kDisplayShowFps),
        MakeDisplayFlagItem("Sombra no texto", "Sombra atr\xC3\xA1s dos textos da interface", kDisplayUiShadow),
        MakeDisplayFlagItem("Lista de Quests", "Lista de quests ao lado da tela", kDisplayQuestTrack)},
       {MakeDisplayFlagItem("Anel do Helper", "Anel no ch\xC3\xA3o mostrando o alcance do QX Helper",
                            kDisplayHelperRing)}});
  AddSettingsSection(kSettingsCategoryGame, "Combate",
                     {{MakeDisplayFlagItem("EXP flutuante", "EXP ganha subindo ao lado do personagem",
                                           kDisplayExpFloat)},
                      {MakeByteItem("Tela de sangue", "Tela fica vermelha com pouca vida", blood)}});
  AddSettingsSection(
      kSettingsCategoryGame, "Desempenho",
      {{MakeScaledOptionItem(window, 2)},
       {MakeDisplayFlagItem("Efeitos r\xC3\xA1pidos",
                            "Efeitos, rastros e n\xC3\xBAmeros de dano desenhados de uma vez (mais FPS)",
                            kDisplaySpriteInstancing)}});
}

void AddWindowSections(CNewUIOptionWindow& window) {
  CNewUIOptionWindow* w = &window;
  // The choice values are the window mode numbers themselves (1 window, 0 borderless, 2 full
  // screen), so the order of the buttons is free but the numbers are not.
  SettingsItem mode = MakeChoiceItem(
      kSettingsChoiceButtons, "Modo de tela", "Janela, janela sem borda ou tela cheia. Muda na hora",
      {{1, "Janela"}, {0, "Janela sem borda"}, {2, "Tela cheia"}}, [] { return client::WindowMode; },
      [w](int32_t value, bool) { w->SetWindowMode(value); });
  SettingsItem resolution = MakeChoiceItem(
      kSettingsChoiceList, "Resolu\xC3\xA7\xC3\xA3o",
      "Tamanho da tela do jogo (na tela cheia, o monitor muda para essa resolu\xC3\xA7\xC3\xA3o)",
      ChoicesOfBox(window.ChoiceBox(0)), [] { return client::GetClientWindowContext().SelectedResolutionIndex(); },
      [w](int32_t value, bool) {
        // The resolution is written only if the box accepts the value; a value it does not hold
        // leaves the configuration as it was.
        if (w->ChoiceBox(0).SelectValue(value)) w->WriteResolution();
      });
  // The value 1 stands for following the monitor's rate rather than for one frame per second. The
  // others are literal limits, so 144 gives the pair 144 and "144".
  std::vector<SettingsChoice> limits = {{1, "Monitor"}};
  for (int limit : {30, 60, 120, 144, 240, 244}) limits.push_back({limit, std::to_string(limit)});
  SettingsItem fps = MakeChoiceItem(
      kSettingsChoiceList, "FPS",
      "Limite de quadros por segundo. Monitor = igual \xC3\xA0 taxa da sua tela, usa bem menos CPU e GPU", limits,
      [] { return client::ReadFrameLimitConfig(); },
      [w](int32_t value, bool) {
        // Keeps the window's own box in step with the catalogue. Its result is not tested, because
        // the limit is written to the configuration even if the box has no such entry, and the
        // getter reads that configuration rather than the box.
        w->ChoiceBox(2).SelectValue(value);
        client::WriteFrameLimitConfig(value);
      });
  SettingsItem font = MakeChoiceItem(
      kSettingsChoiceList, "Tamanho da fonte", "Tamanho do texto da interface", ChoicesOfBox(window.ChoiceBox(1)),
      [w] { return w->ChoiceBox(1).SelectedValue(); },
      [w](int32_t value, bool) {
        // Follows the resolution's rule: select in the box first, write only on success.
        // WriteUserFontSize is given no value, so the selection has to come before it.
        if (w->ChoiceBox(1).SelectValue(value)) w->WriteUserFontSize();
      });
  AddSettingsSection(kSettingsCategoryVideo, "Janela", {{mode}, {resolution, fps, font}});
}

void AddRenderSections(CNewUIOptionWindow& window) {
  CNewUIOptionWindow* w = &window;
  AddSettingsSection(
      kSettingsCategoryVideo, "Renderiza\xC3\xA7\xC3\xA3o",
      {{MakeChoiceItem(kSettingsChoiceButtons, "Qualidade dos efeitos", "Menos efeitos = mais FPS",
                       {{0, "M\xC3\xADnima"}, {1, "Baixa"}, {2, "M\xC3\xA9" "dia"}, {3, "Alta"}, {4, "Ultra"}},
                       [w] { return w->GetRenderLevel(); }, [w](int32_t value, bool) { w->SetRenderLevel(value); })}});
  AddSettingsSection(
      kSettingsCategoryVideo, "Perfil gr\xC3\xA1" "fico",
      {{MakeChoiceItem(
          kSettingsChoiceButtons, "Perfil gr\xC3\xA1" "fico",
          "Cl\xC3\xA1ssico: visual original. Melhorado: bordas suaves, neblina leve e part\xC3\xAD" "culas suaves. "
          "Alto: sombras do sol, 4 luzes, materiais, relevo do ch\xC3\xA3o, reflexo da \xC3\xA1gua, luz por pixel nos "
          "personagens e luz das magias. Ultra: sombras n\xC3\xADtidas, brilho, 8 luzes, relevo dos materiais, neve, "
          "part\xC3\xAD" "culas, asas com brilho, fa\xC3\xADscas e calor das magias. Cinem\xC3\xA1tico: luz, sombras e "
          "atmosfera de cada mapa, 16 luzes, reflexo do ambiente e refra\xC3\xA7\xC3\xA3o da \xC3\xA1gua, brilhos nas "
          "asas, reflexo nas armas e magias mais fortes. Nenhum marcado = op\xC3\xA7\xC3\xB5" "es ajustadas; clique num "
          "perfil para voltar a ele",
          {{0, "Cl\xC3\xA1ssico"}, {1, "Melhorado"}, {2, "Alto"}, {3, "Ultra"}, {4, "Cinem\xC3\xA1tico"}},
          [w] { return GetGraphicsProfile(w->PostProcessCopy()); },
          [w](int32_t value, bool) {
            // Filled separately so that an unknown profile leaves the copy untouched and commits
            // nothing.
            OptionPostProcessSettings preset;
            if (!BuildGraphicsProfile(value, preset)) return;
            w->SetRealisticColours(false);
            // Assigned after SetRealisticColours, so the preset's fields are the ones committed
            // whatever that call did to the copy. Swapping the two lines could let it alter the
            // fresh preset, and the profile might then no longer be recognised.
            w->PostProcessCopy() = preset;
            w->CommitPostProcess();
          })}});
  AddSettingsSection(
      kSettingsCategoryVideo, "Nitidez e desempenho",
      {{MakeCommittedChoiceItem(
           window, "AMD FSR 1",
           "Reduz a resolucao interna do mundo; interface permanece nativa. Requer efeitos visuais. Pode aumentar "
           "FPS quando a GPU limita",
           {{0, "Desligado (nativo)"}, {1, "Ultra qualidade"}, {2, "Qualidade"}, {3, "Equilibrado"}, {4, "Desempenho"}},
           [](const OptionPostProcessSettings& s) { return s.UpscaleMode; },
           [](OptionPostProcessSettings& s, int32_t value) {
             s.UpscaleMode = value;
             // The upscaler needs the effects pass, so any mode from 1 to 4 switches it on.
             // Choosing 0 leaves the pass as it is, since other effects may be using it.
             if (value != 0) s.PostProcessEnable = true;
           })},
       {MakeCommittedChoiceItem(window, "Nitidez do FSR", "Controla o reforco de detalhe depois da reconstrucao",
                                {{0, "Suave"}, {1, "Moderada"}, {2, "Forte"}}, GetUpscaleSharpnessLevel,
                                SetUpscaleSharpnessLevel),
        MakeCommittedChoiceItem(
            window, "Filtro anisotropico", "Melhora texturas distantes e inclinadas. Limitado pela placa; nao altera textos",
            {{1, "Original"}, {2, "2x"}, {4, "4x"}, {8, "8x"}, {16, "16x (maximo)"}},
            [](const OptionPostProcessSettings& s) { return s.Anisotropy; },
            [](OptionPostProcessSettings& s, int32_t value) { s.Anisotropy = value; })}});
  AddSettingsSection(kSettingsCategoryVideo, "Visual do QX Varnel",
                     {{MakePostProcessSwitchItem(
                         window, "Cenario cinematografico",
                         "Iluminacao e sombras em todos os mapas, com atmosfera propria de cada regiao",
                         &OptionPostProcessSettings::CinematicOstrelEnable)}});
  // Goes through the window's own pair of functions instead of a field of the copy, so it cannot
  // use MakePostProcessSwitchItem.
  SettingsItem realistic = MakeSwitchItem(
      "Cores realistas", "Cores com mais contraste", [w] { return w->IsRealisticColoursOn(); },
      [w](bool on) { w->SetRealisticColours(on); });
  using S = OptionPostProcessSettings;
  AddSettingsSection(
      kSettingsCategoryVideo, "Efeitos visuais",
      {{MakePostProcessSwitchItem(window, "Ativar efeitos visuais", "Liga os efeitos avan\xC3\xA7" "ados abaixo",
                                  &S::PostProcessEnable)},
       {MakePostProcessSwitchItem(window, "Bordas suaves", "Tira o serrilhado das bordas (FXAA)", &S::FXAAEnable),
        MakePostProcessSwitchItem(window, "Sombra de contato", "Sombra suave onde as coisas se encostam",
                                  &S::SSAOEnable),
        MakePostProcessSwitchItem(window, "Desfoque do fundo", "Desfoca o que est\xC3\xA1 longe", &S::DOFEnable)},
       {MakePostProcessSwitchItem(window, "Brilho (bloom)", "Brilho em volta das luzes fortes", &S::BloomEnable),
        realistic,
        MakePostProcessSwitchItem(window, "Nitidez", "Imagem mais n\xC3\xADtida", &S::SharpenEnable)},
       {MakePostProcessSwitchItem(window, "N\xC3\xA9voa da \xC3\xA1gua", "N\xC3\xA9voa embaixo da \xC3\xA1gua",
                                  &S::WaterFogEnable),
        MakePostProcessSwitchItem(window, "Contorno do alvo", "Contorno no alvo selecionado", &S::OutlineEnable)},
       {MakeVisualEffectSliderItem(window, 0, "Sombra de contato")},
       {MakeVisualEffectSliderItem(window, 1, "Raio")},
       {MakeVisualEffectSliderItem(window, 2, "Desfoque")},
       {MakeVisualEffectSliderItem(window, 3, "Brilho")}});
}

void AddLightSections(CNewUIOptionWindow& window) {
  const std::vector<SettingsChoice> quality = {{0, "Desligado"}, {1, "Baixa"}, {2, "M\xC3\xA9" "dia"}, {3, "Alta"}};
  // Captures window and quality by reference, which is fine because the helper is used only within
  // this function. The lambdas it stores capture just the member pointer, and the choice list is
  // copied into each item. Clamping on read makes a stored 7 show as 3 (Alta) and a stored -1 as 0
  // (Desligado), so one choice is always marked.
  auto QualityItem = [&window, &quality](const char* label, const char* tip, int OptionPostProcessSettings::*field) {
    return MakeCommittedChoiceItem(
        window, label, tip, quality, [field](const OptionPostProcessSettings& s) { return std::clamp(s.*field, 0, 3); },
        [field](OptionPostProcessSettings& s, int32_t value) { s.*field = std::clamp(value, 0, 3); });
  };
  using S = OptionPostProcessSettings;
  AddSettingsSection(
      kSettingsCategoryVideo, "Luz e sombras",
      {{MakeCommittedChoiceItem(
            window, "Qualidade de sombra",
            "Sombras do sol em cascatas. Mais cascatas e mapa maior = sombra mais n\xC3\xADtida e mais longe, menos FPS",
            {{0, "Desligada"},
             {1, "Baixa (2 x 1024)"},
             {2, "M\xC3\xA9" "dia (3 x 2048)"},
             {3, "Alta (4 x 2048)"},
             {4, "M\xC3\xA1xima (4 x 4096)"}},
            GetShadowQualityLevel, [](S& s, int32_t value) { SetShadowQualityLevel(s, value); }),
        MakeCommittedChoiceItem(
            window, "Dist\xC3\xA2ncia de sombra", "At\xC3\xA9 onde as sombras aparecem",
            {{2000, "Perto (2000)"},
             {3000, "M\xC3\xA9" "dia (3000)"},
             {5000, "Longe (5000)"},
             {7000, "Muito longe (7000)"},
             {9000, "M\xC3\xA1xima (9000)"}},
            GetShadowDistanceChoice, [](S& s, int32_t value) { s.ShadowDistance = static_cast<float>(value); }),
        MakeCommittedChoiceItem(
            window, "Qualidade de luz",
            "Tochas, fogo, magias e armas iluminam personagens e ch\xC3\xA3o por pixel. Original = luz do jogo original",
            {{0, "Original"}, {4, "4 luzes"}, {8, "8 luzes"}, {16, "16 luzes"}}, GetDynamicLightsChoice,
            [](S& s, int32_t value) { s.DynamicLights = std::clamp(value, 0, 16); })},
       {QualityItem("Qualidade de material",
                    "Metal, pedra, madeira, pele e tecido reagem \xC3\xA0 luz de forma diferente (sem texturas novas). "
                    "Baixa: constantes. M\xC3\xA9" "dia: + relevo da textura. Alta: + reflexo do ambiente",
                    &S::MaterialQuality),
        QualityItem("Qualidade do ambiente",
                    "Neblina, ar e tom de cada mapa, relevo do ch\xC3\xA3o, neve, \xC3\xA1gua e part\xC3\xAD" "culas "
                    "(sem texturas novas). Baixa: neblina leve. M\xC3\xA9" "dia: + relevo e sombra do ch\xC3\xA3o e "
                    "reflexo da \xC3\xA1gua. Alta: + neve, neblina nos vales e part\xC3\xAD" "culas",
                    &S::EnvironmentQuality),
        QualityItem("Qualidade de personagens",
                    "Luz por pixel nos personagens, brilho do metal, borda e asas (sem texturas novas). Baixa: luz por "
                    "pixel. M\xC3\xA9" "dia: + brilho do metal. Alta: + borda, relevo da armadura e asas com brilho",
                    &S::CharacterQuality)},
       {QualityItem("Qualidade de efeitos",
                    "Magias, fogo e part\xC3\xAD" "culas (sem texturas novas). Baixa: part\xC3\xAD" "culas somem suave "
                    "no ch\xC3\xA3o e luz forte sem estourar em branco. M\xC3\xA9" "dia: + n\xC3\xBA" "cleo das magias "
                    "no brilho e luz curta das magias grandes. Alta: + fa\xC3\xADscas e distor\xC3\xA7\xC3\xA3o de calor",
                    &S::EffectQuality)}});
  // These three switches write the table's bytes directly and do not touch the post-processing
  // copy, unlike the shadow switch and the "Sol" slider in the same section.
  GraphicsOptionArray& graphics = GraphicsOptionTable();
  AddSettingsSection(
      kSettingsCategoryVideo, "Sombras e ch\xC3\xA3o",
      {{MakePostProcessSwitchItem(window, "Sombras reais",
                                  "Sombras do sol (personagens, monstros, \xC3\xA1rvores, casas e capas)",
                                  &S::ShadowEnable),
        MakeByteItem("Ch\xC3\xA3o na GPU", "Ch\xC3\xA3o, grama e \xC3\xA1gua desenhados pela placa de v\xC3\xAD" "deo",
                     &graphics[0].value),
        MakeByteItem("Luz no ch\xC3\xA3o", "Tochas e magias iluminam o ch\xC3\xA3o", &graphics[1].value)},
       {MakeByteItem("Ch\xC3\xA3o realista", "Relevo e brilho do sol no ch\xC3\xA3o", &graphics[2].value)},
       {MakeVisualEffectSliderItem(window, 4, "Sol")}});
}

void AddAudioSections(CNewUIOptionWindow& window) {
  CNewUIOptionWindow* w = &window;
  SettingsItem volume;
  volume.kind = kSettingsSlider;
  volume.label = "Volume";
  volume.tip = "Volume dos sons do jogo";
  volume.minimum = 0;
  volume.maximum = 10;
  volume.step = 1;
  volume.getValue = [w] { return w->GetVolumeLevel(); };
  volume.setValue = [w](int32_t value, bool) {
    // The commit flag is ignored so that the volume is heard while dragging. Returning early on an
    // unchanged level spares the window and the audio service repeated calls when a drag stays on
    // the same step.
    if (value == w->GetVolumeLevel()) return;
    w->SetVolumeLevel(value);
    audio::SetMasterVolumeLevel(value);
  };
  AddSettingsSection(kSettingsCategoryAudio, "Volume", {{volume}});
}

}  // namespace

std::string SettingsItem::FormatValue(int32_t value) const {
  // The volume slider sets no format and so shows a bare number such as "7".
  return format ? format(value) : std::to_string(value);
}

const char* SettingsCategoryName(int category) {
  switch (category) {
    case kSettingsCategoryGame: return "Jogo";
    case kSettingsCategoryVideo: return "V\xC3\xAD" "deo";
    case kSettingsCategoryAudio: return "\xC3\x81udio";
    default: return "";
  }
}

std::vector<SettingsSection>& SettingsCatalog() { return g_settingsCatalog; }

// The order matters: the tables must hold their loaded values and the window's boxes must exist
// before items are made, because the choice lists are copied from those boxes. Clearing first
// keeps a second call from doubling every section. It also destroys the old items with their
// functions, so references to earlier sections or items must not be kept across this call.
void BuildSettingsCatalog(CNewUIOptionWindow& window) {
  LoadClientOptions();
  window.BuildControls();
  g_settingsCatalog.clear();
  AddGameSections(window);
  AddWindowSections(window);
  AddRenderSections(window);
  AddLightSections(window);
  AddAudioSections(window);
}

// ---- Visual-effect sliders ----

const VisualEffectSlider& VisualEffectSliderEntry(int index) {
  // An index outside 0 to 4 falls back to the first entry, so the returned reference is valid for
  // any input. The value functions below treat such an index differently: reading gives 0 and
  // writing does nothing.
  return kVisualEffectSliders[index >= 0 && index < kVisualEffectSliderCount ? index : 0];
}

int32_t GetVisualEffectSliderValue(const OptionPostProcessSettings& settings, int index) {
  // The const_cast only lets the const getter share the field lookup; the result is held as a
  // pointer to const and nothing is written through it.
  const float* field = CatalogSliderField(const_cast<OptionPostProcessSettings&>(settings), index);
  if (field == nullptr) return 0;
  const float scale = index == 1 ? 1.0f : 100.0f;
  // Adding 0.5 before the cast rounds non-negative values to the nearest whole number. A product
  // of 34.9999 becomes 35, where plain truncation would show 34 and the slider would slip a unit
  // after a save.
  return static_cast<int32_t>(*field * scale + 0.5f);
}

void SetVisualEffectSliderValue(OptionPostProcessSettings& settings, int index, int32_t value) {
  // The value is not limited to the slider's range here; callers keep to the minimum and maximum
  // of the item. Index 1 with 80 stores 80.0, index 3 with 35 stores 0.35.
  float* field = CatalogSliderField(settings, index);
  if (field == nullptr) return;
  *field = index == 1 ? static_cast<float>(value) : static_cast<float>(value) / 100.0f;
}

// ---- Video mappings ----

int GetGraphicsProfile(const OptionPostProcessSettings& s) {
  const int p = s.EffectPreset;
  // Shortcut for the classic profile: with preset 0 and these effects off, differences in other
  // fields do not count. A changed ShadowDistance, for instance, still reads as profile 0.
  if (p == 0 && !s.PostProcessEnable && !s.CinematicOstrelEnable && s.Anisotropy <= 1 && s.DynamicLights <= 0 &&
      s.MaterialQuality <= 0 && s.EnvironmentQuality <= 0 && s.CharacterQuality <= 0 && s.EffectQuality <= 0)
    return 0;
  // The preset number alone proves nothing, because the field setters in this file leave
  // EffectPreset as it is. The record is therefore rebuilt and compared field by field; one
  // difference, such as another MaterialQuality under preset 3, gives -1 and no profile is marked.
  OptionPostProcessSettings preset;
  if (!BuildEffectPreset(p, preset)) return -1;
  int count = 0;
  const client::graphics::PostProcessField* fields = PostProcessFields(count);
  for (int i = 0; i < count; ++i)
    if (!PostProcessFieldEqual(fields[i], preset, s)) return -1;
  return p;
}

bool BuildGraphicsProfile(int profile, OptionPostProcessSettings& settings) {
  OptionPostProcessSettings preset;
  if (!BuildEffectPreset(profile, preset)) return false;
  // Tone mapping and colour grading are forced off whatever the preset holds. Working on a local
  // record means settings is assigned only once the result is complete.
  preset.ToneMappingEnable = false;
  preset.ColorGradeEnable = false;
  settings = preset;
  return true;
}

int GetShadowQualityLevel(const OptionPostProcessSettings& s) {
  if (!s.ShadowEnable) return 0;
  // Map size is tested before cascades because levels 3 and 4 both use 4 cascades and differ only
  // in size: 4 x 2048 is level 3, 4 x 4096 is level 4. Below that the cascade count alone decides,
  // so 3 gives 2 and anything fewer gives 1.
  if (s.ShadowQuality >= 4096) return 4;
  if (s.ShadowCascades >= 4) return 3;
  return s.ShadowCascades < 3 ? 1 : 2;
}

bool SetShadowQualityLevel(OptionPostProcessSettings& s, int level) {
  // Below 0 counts as off, as the level's on/off rule reads it.
  if (level > 4) return false;
  // Switching off changes only this flag. The cascade count and map size keep their last values,
  // and PostProcessEnable is not cleared either.
  s.ShadowEnable = level > 0;
  if (level > 0) {
    // Both tables are indexed by level minus 1, so level 2 gives 3 cascades and a 2048 map, which
    // GetShadowQualityLevel reads back as 2. A change to either table must keep that round trip.
    constexpr int kCascades[4] = {2, 3, 4, 4};
    constexpr int kMapSize[4] = {1024, 2048, 2048, 4096};
    s.ShadowCascades = kCascades[level - 1];
    s.ShadowQuality = kMapSize[level - 1];
    s.PostProcessEnable = true;
  }
  return true;
}

int GetUpscaleSharpnessLevel(const OptionPostProcessSettings& s) {
  // The scale runs backwards: a larger stored number means a softer picture. The limits lie
  // between the values the setter writes (2.0, 0.5 and 0.0), so a stored value in between falls to
  // a neighbouring level, as 1.0 does to level 1.
  if (s.UpscaleSharpness >= 1.5f) return 0;
  return s.UpscaleSharpness >= 0.25f ? 1 : 2;
}

void SetUpscaleSharpnessLevel(OptionPostProcessSettings& s, int level) {
  // Any level other than 0 or 1 stores 0.0, the strongest setting.
  s.UpscaleSharpness = level == 0 ? 2.0f : level == 1 ? 0.5f : 0.0f;
}

int GetShadowDistanceChoice(const OptionPostProcessSettings& s) {
  constexpr int kDistances[] = {2000, 3000, 5000, 7000, 9000};
  int best = kDistances[0];
  // A negative gap marks that nothing has been compared yet, as real gaps are zero or more. For a
  // distance of 4000, both 3000 and 5000 are 1000 away and the earlier one, 3000, is kept; 20000
  // ends at 9000.
  float bestGap = -1.0f;
  for (int d : kDistances) {
    const float gap = std::abs(s.ShadowDistance - static_cast<float>(d));
    // Strictly nearer only, so a tie keeps the smaller distance.
    if (bestGap < 0.0f || gap < bestGap) best = d, bestGap = gap;
  }
  return best;
}

int GetDynamicLightsChoice(const OptionPostProcessSettings& s) {
  // Rounds up to the next choice offered: 1 to 4 show as 4, 5 to 8 as 8, and 9 or more as 16. Zero
  // and negative counts show as 0, the original light. The stored count itself is not changed by
  // this reading.
  if (s.DynamicLights <= 0) return 0;
  if (s.DynamicLights <= 4) return 4;
  return s.DynamicLights < 9 ? 8 : 16;
}

}  // namespace qx::ui
