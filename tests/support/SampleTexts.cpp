/*
 * Provides Portuguese interface texts as id and text records and writes them as the table files a
 * test's game folder needs. The login and message box lists can be used alone; the writer joins
 * them into the main table and adds a global table and the slide tips. The same test mask goes
 * into all three files, so a reader needs that mask too.
 */
#include "tests/support/SampleTexts.h"

#include "tests/support/GameFolderWriter.h"
#include "tests/support/SlideTipWriter.h"

namespace qx::test {

std::vector<TextTableRecord> SampleLoginRoadTexts() {
  return {
      {3, "A conexão com o servidor foi perdida.", {}},
      {4, "Não foi possível ativar o contexto gráfico.", {}},
      {470, "Conectando ao servidor...", {}},
      {471, "Aguarde, por favor.", {}},
      {472, "Entrando na conta...", {}},
      {473, "Aguarde a resposta do servidor.", {}},
      {481, "Conectando a %s:%d", {}},
      {484, "Você entrou em", {}},
  };
}

std::vector<TextTableRecord> SampleMessageBoxTexts() {
  return {
      {100, "Preço", {}},
      {101, "Quantidade", {}},
      {228, "OK", {}},
      {229, "Cancelar", {}},
  };
}

void WriteSampleTextTables(const std::filesystem::path& root) {
  TextTableFile main;
  main.records = SampleLoginRoadTexts();
  // Appended after id 484 and followed by 100, so the records reach the writer out of id order.
  main.records.push_back({459, "Imagem salva em %s", {}});  // the screenshot notice
  // The message boxes' button captions and the item input box's labels.
  for (const TextTableRecord& record : SampleMessageBoxTexts()) main.records.push_back(record);
  WriteFileUnder(root, "Data/Local/Por/Text.bmd", WriteTextTable(main, TestXorMask3()));
  // The global table holds the item input box's other labels.
  TextTableFile global;
  // These ids belong to a separate table, so they are numbered independently of the main one.
  global.records = {{58, "Zen", {}}, {59, "Joias", {}}, {60, "Moedas", {}}};
  WriteFileUnder(root, "Data/Local/Por/GlobalText.bmd", WriteTextTable(global, TestXorMask3()));
  WriteFileUnder(root, "Data/Local/Por/Slide.bmd", WriteSlideTipFile(SampleSlideTips(), TestXorMask3()));
}

}  // namespace qx::test
