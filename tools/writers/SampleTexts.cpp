#include "tools/writers/SampleTexts.h"

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MasterSkillTreeWriter.h"
#include "tools/writers/SamplePlaces.h"
#include "tools/writers/ShopCatalogueWriter.h"
#include "tools/writers/SlideTipWriter.h"

namespace qx::test {

std::vector<TextTableRecord> SampleTooltipGlobalTexts() {
  return {
      // The price in an open shop, the class lines and the ancient prefix
      // (a word of both genders: it stands before "Espada" and "Escudo").
      {61, "Pode ser usado por %s", {}},
      {63, "Preço de venda: %s zen", {}},
      // The skill the hero's sword grants, with its mana cost.
      {82, "Estocada (Mana: %d)", {}},
      // And the one the bow heroes' bow grants.
      {86, "Disparo Certeiro (Mana: %d)", {}},
      {620, "Ancestral", {}},
      // The ancient stat bonus lines.
      {950, "Força +%d", {}},
      {951, "Agilidade +%d", {}},
      {952, "Vitalidade +%d", {}},
      {953, "Energia +%d", {}},
      {954, "Comando +%d", {}},
      // 2697, the all-stats line of the ancient and set bonuses, is the duel
      // result's closing line as well (a text without a number): its wording
      // is the duel's, in SampleDuelBoxTexts.
      // The set block's heading.
      {159, "Opções do conjunto", {}},
      // The item explanation's heading and its level table's column headings
      // (short: a heading is about as wide as its column).
      {160, "Valores por nível", {}},
      {161, "Nv", {}},
      {162, "Dano", {}},
      {163, "Mag", {}},
      {164, "Def", {}},
      {165, "DefM", {}},
      {1144, "Mag", {}},
      {1239, "Mag", {}},
      {1931, "Req", {}},
      // An item whose harmony option or level the harmony table does not hold.
      {2204, "Opção de harmonia inválida", {}},
      {2205, "Refine o item outra vez.", {}},
  };
}

std::vector<TextTableRecord> SampleSkillTooltipTexts() {
  return {
      {170, "Dano: %d ~ %d", {}},
      {174, "Alcance: %d", {}},
      {175, "Mana: %d", {}},
      {360, "AG: %d", {}},
      // The HUD's gauge tooltips: life, mana, SD and AG, each with its maximum.
      {358, "Vida: %d / %d", {}},
      {359, "Mana: %d / %d", {}},
      {2037, "SD: %d / %d", {}},
      {214, "AG: %d / %d", {}},
      {879, "Dano mágico: %d ~ %d", {}},
      {1080, "Elemento: fogo", {}},
      // The repair mode's price and durability lines.
      {238, "Preço do reparo: %s zen", {}},
      {71, "Durabilidade: %d / %d", {}},
  };
}

std::vector<TextTableRecord> SampleCharacterSheetTexts() {
  return {
      // The stat names in full, the form the sheet's agility line (text
      // 1702) has, so the sheet and the add-points box name all five alike.
      {166, "Força", {}},
      {167, "Agilidade", {}},
      {168, "Energia", {}},
      {169, "Vitalidade", {}},
      {1900, "Comando", {}},
      {203, "Dano: %d~%d (%d)", {}},
      {204, "Dano: %d~%d", {}},
      {2044, "Dano PvP: %d%%", {}},
      {208, "Defesa: %d (%d)", {}},
      {209, "Defesa: %d", {}},
      {64, "Velocidade: %d", {}},
      {2045, "Defesa PvP: %d%%", {}},
      {211, "Vida: %d / %d", {}},
      {3155, "Valor extra: %d", {}},
      {213, "Mana: %d / %d", {}},
      {215, "Magia: %d~%d (+%d)", {}},
      {216, "Magia: %d~%d", {}},
      {1693, "Maldição: %d~%d (+%d)", {}},
      {1694, "Maldição: %d~%d", {}},
      {582, "Poder: %d", {}},
      {3156, "Valor extra: %d", {}},
      {3157, "Valor extra: %d", {}},
      {1140, "Missões", {}},
      {2825, "Nenhuma missão em andamento.", {}},
      // The quest book's tabs, buttons and classic quest lines, and the NPC quest window's.
      {2821, "Classe", {}},
      {2822, "Abrir a missão", {}},
      {2823, "Desistir da missão", {}},
      {2824, "Contadores", {}},
      {2810, "Recompensas:", {}},
      // What the autumn valley's standing townsfolk say between their idle moves.
      {823, "As folhas caem cedo este ano.", {}},
      {930, "Nenhuma missão de classe em andamento.", {}},
      {931, "Missão de classe em andamento.", {}},
      {932, "Missão de classe concluída.", {}},
      // The cursed temples' event and worlds (45..50) go by one name.
      {2369, "Templo Maldito", {}},
      {829, "Máximo por dia: %d", {}},
      {699, "Concluir", {}},
      {198, "Zen necessário", {}},
      {2811, "Concluir", {}},
      {2814, "Missão concluída.", {}},
      {1217, "Pet", {}},
      {1749, "Árvore Master", {}},
      // The add-points box leads with it ("Adicionar Força (digite a quantidade)"),
      // and the helper's item list names its add button with it.
      {3505, "Adicionar", {}},
      {682, "(digite a quantidade)", {}},
      {2533, "Tempo: %s", {}},
      {2298, "dias", {}},
      {2299, "horas", {}},
      {2300, "min", {}},
      {2301, "seg", {}},
      {2308, "menos de um minuto", {}},
  };
}

std::vector<TextTableRecord> SampleLoginRoadTexts() {
  return {
      {3, "A conexão com o servidor foi perdida.", {}},
      {4, "Não foi possível ativar o contexto gráfico.", {}},
      // The login window's labels.
      {450, "Conta", {}},
      {451, "Senha", {}},
      {470, "Conectando ao servidor...", {}},
      {471, "Aguarde, por favor.", {}},
      {472, "Entrando na conta...", {}},
      {473, "Aguarde a resposta do servidor.", {}},
      {481, "Conectando a %s:%d", {}},
      {484, "Você entrou em", {}},
      // The name of world 1, the sample world the demo server's heroes enter.
      {31, "Vale das Brumas", {}},
      // World 0, the same valley in autumn.
      {30, "Vale das Folhas", {}},
  };
}

std::vector<TextTableRecord> SampleMessagePopupTexts() {
  return {
      {380, "O jogo será fechado em %d segundos.", {}},
      {390, "Esta sala não está disponível.", {}},
      {391, "Esta sala está em manutenção.", {}},
      {396, "Não é possível criar mais personagens.", {}},
      {401, "Não foi possível apagar o personagem.", {}},
      {402, "A conexão com o servidor falhou.", {}},
      {403, "Digite a sua conta.", {}},
      {404, "Digite a sua senha.", {}},
      {405, "A versão do jogo não é a mesma do servidor.", {}},
      {406, "Atualize o jogo e tente de novo.", {}},
      {407, "Senha incorreta.", {}},
      {408, "Esta conta já está conectada.", {}},
      {409, "O servidor está cheio.", {}},
      {410, "Esta conta está bloqueada.", {}},
      {411, "A conta não existe.", {}},
      {412, "Tentativas demais. Aguarde um pouco.", {}},
      {413, "O período da conta terminou.", {}},
      {414, "Conta ou senha incorreta.", {}},
      {415, "Não há resposta do servidor.", {}},
      // The box of a full room (the server list's choice of one, login
      // result 4): it says what the room list's note under the room says.
      {416, "Sala lotada no momento.", {}},
      {417, "Erro de conexão.", {}},
      {433, "Este endereço não pode entrar.", {}},
      {434, "Esta conta não pode entrar nesta sala.", {}},
      {435, "O tempo de uso terminou.", {}},
      {439, "O código de exclusão está errado.", {}},
      {597, "Limite de conexões deste endereço atingido.", {}},
      {598, "Conta em verificação.", {}},
      {599, "O servidor não aceita novas contas.", {}},
      {1654, "Um personagem de uma guilda não pode ser apagado.", {}},
      {1711, "Aguarde %d segundos para entrar de novo.", {}},
      {1712, "Deseja apagar %s?", {}},
      {1713, "Digite o código de exclusão.", {}},
      {1714, "O personagem foi apagado.", {}},
      {1715, "O código de exclusão está incorreto.", {}},
      {1716, "Nome inválido.", {}},
      {3118, "A conta precisa ser ativada.", {}},
  };
}

std::vector<TextTableRecord> SampleCharacterSceneTexts() {
  return {
      {436, "Um dos seus personagens tem um aviso da administração.", {}},
      {437, "Entre no site da conta para ler.", {}},
      {488, "Nenhuma", {}},
      {1300, "Mestre", {}},
      {1301, "Assistente", {}},
      {1302, "Comandante", {}},
      {1330, "Membro", {}},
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

std::vector<TextTableRecord> SampleCharacterCreationTexts() {
  return {
      {20, "Mago", {}},
      {21, "Cavaleiro", {}},
      {22, "Elfa", {}},
      {23, "Gladiador", {}},
      {24, "Lorde", {}},
      {1687, "Invocadora", {}},
      {3150, "Lutador", {}},
      {1701, "Força", {}},
      {1702, "Agilidade", {}},
      {1703, "Vitalidade", {}},
      {1704, "Energia", {}},
      {1738, "Comando", {}},
      {1705, "Domina a magia à distância; frágil de perto, devastador de longe.", {}},
      {1706, "Guerreiro de linha de frente, forte e resistente, que protege os aliados com a espada.", {}},
      {1707, "Arqueira ágil que também cura e fortalece o grupo.", {}},
      {1708, "Combina espada e magia; equilibrado em tudo.", {}},
      {1709, "Comanda o grupo e luta com o cetro ao lado do seu corcel.", {}},
      {1690, "Invoca criaturas e enfraquece os inimigos com maldições.", {}},
      {3152, "Luta com os punhos; golpes rápidos e muita vitalidade.", {}},
      // The later classes' lines, which their list entries show too: one
      // short line each, so it stays on the entry's one line under the name.
      {3178, "Lança ágil contra muitos.", {}},
      {3180, "Magia rúnica que prende.", {}},
      {3205, "Escudo e espada do grupo.", {}},
      {3204, "Flechas rápidas das sombras.", {}},
      {3222, "Cura o grupo com a luz.", {}},
      {3217, "Lâmina pesada e trevas.", {}},
      {3235, "Caça com arco e armadilhas.", {}},
  };
}

std::vector<TextTableRecord> SampleSystemWindowTexts() {
  return {
      {381, "Sair do jogo", {}},     {382, "Lista de servidores", {}}, {383, "Trocar personagem", {}},
      {384, "Fechar", {}},           {385, "Opções", {}},
      {386, "Ataque automático", {}}, {387, "Som de sussurro", {}},     {388, "Fechar", {}},
      {389, "Volume", {}},           {919, "Dicas na tela", {}},       {1840, "Alcance", {}},
      // The inventory window's title.
      {223, "Inventário", {}},
      // After an item's name when the hero or a character in view picks it up.
      {918, "no inventário", {}},
      // The ammunition line of a bow or crossbow hero: the hand's count, then the
      // count of the bag's piles, named so the second number reads for what it is.
      {351, "Flechas: %d (bolsa: %d)", {}},
      {352, "Virotes: %d (bolsa: %d)", {}},
      // The durability column's bar of the demo's mount in use (item 13/2).
      {355, "Chifre de Unic\xC3\xB3rnio", {}},
      // A bow hero's reload from the bag, and its empty bag.
      {250, "Munição recarregada.", {}},
      {251, "Não há mais munição.", {}},
      // The set label at the top of the equipment page, the socket label
      // beside it and the heading of its socket set options.
      {989, "Conjunto", {}},
      {2651, "Soquete", {}},
      {2657, "Op\xC3\xA7\xC3\xB5" "es de soquete", {}},
  };
}

std::vector<TextTableRecord> SampleShopTexts() {
  return {
      {230, "Loja", {}},
      // The tax percent the server sets: the shop's line under its caption and the chaos mixes' line under their title.
      {1623, "Taxa: %d%%", {}},
      {233, "Reparar", {}},
      {237, "Reparar tudo", {}},
      {239, "Reparo:", {}},
      {536, "Vender este item valioso?", {}},
      // Under the server's purchase question.
      {537, "Confira o item antes de confirmar.", {}},
      // An item of the own shop that has no price yet.
      {1101, "Este item ainda não tem preço.", {}},
      {668, "Este item não pode ser vendido.", {}},
      {1612, "Comprar este item?", {}},
      {2211, "Itens com opção de harmonia não podem ser vendidos.", {}},
      {3148, "A venda passaria do limite de zen.", {}},
  };
}

std::vector<TextTableRecord> SampleVaultTexts() {
  return {
      {234, "Baú", {}},
      {240, "aberto", {}},
      {241, "trancado", {}},
      {235, "Depositar zen", {}},
      {236, "Retirar zen", {}},
      {242, "Trancar ou destrancar o baú", {}},
      {266, "Taxa", {}},
      {420, "Quanto zen depositar?", {}},
      {421, "Quanto zen retirar?", {}},
      {423, "Zen insuficiente.", {}},
      {440, "Senha do baú incorreta.", {}},
      {441, "O baú não pôde ser trancado.", {}},
      {442, "A senha não pode ter quatro dígitos iguais.", {}},
      {445, "As senhas não conferem.", {}},
      {667, "Este item não pode ser guardado no baú.", {}},
      {690, "Digite a senha do baú.", {}},
      {691, "Digite o texto de segurança.", {}},
      {693, "Escolha uma senha de quatro dígitos.", {}},
      {694, "Repita a senha.", {}},
      {695, "Quatro números, não todos iguais.", {}},
      {696, "Os mesmos quatro números outra vez.", {}},
      {697, "O texto de segurança é a senha da conta.", {}},
      // The shop's coin labels, its buy results and its storage texts.
      {2883, std::string(kDemoShopCashName) + ":", {}},
      {2884, std::string(kDemoShopGoldName) + ":", {}},
      {3145, std::string(kDemoShopSilverName) + ":", {}},
      {2900, "Compra concluída", {}},
      {2901, "O item está no Meu Baú.", {}},
      {2902, "Compra recusada", {}},
      {2903, "Saldo insuficiente.", {}},
      {2922, "Usar item", {}},
      {2923, "Usar %s agora? Ele vai para o inventário.", {}},
      {2924, "Item usado", {}},
      {2925, "O item foi para o inventário.", {}},
      {2928, "Uso recusado", {}},
      {2962, "O item não está mais no Meu Baú.", {}},
      {2963, "Não há espaço no inventário.", {}},
      {2910, "Presente enviado", {}},
      {2911, "O presente está no Meu Baú de quem recebeu.", {}},
      {2912, "Presente recusado", {}},
      {3031, "Digite o nome de quem vai receber.", {}},
      {3032, "Você não pode presentear a si mesmo.", {}},
      {3033, "Selecione um item do baú.", {}},
      {3039, "Validade: %s", {}},
      {3040, "Quantidade: %s", {}},
      {3041, "De: %s", {}},
      {3046, "Substituir efeito", {}},
      {3047, "%s substitui o efeito %s que está ativo. Usar %s mesmo assim?", {}},
      {3048, "Presente recebido", {}},
      {3049, "Item do baú", {}},
      {3043, "%s", {}},
      {3050, "%s Cash", {}},
      {3028, "Aviso", {}},
      {3029, "O catálogo %d.%d.%d da loja não pôde ser baixado: %s", {}},
      {3030, "O banner %d.%d.%d da loja não pôde ser baixado: %s", {}},
      {3035, "A loja ainda não está pronta.", {}},
      {3338, "Expansão do baú", {}},
      {3339, "Baú expandido", {}},
      {3342, "Não há espaço na expansão do baú.", {}},
      {3343, "Não há espaço no baú.", {}},
  };
}

std::vector<TextTableRecord> SampleOverheadTexts() {
  return {
      // The command window's title (the main menu's tile that opens it, apart from the
      // command list's "Comandos"), captions and close tooltip.
      {938, "Interações", {}}, {943, "Trocar", {}}, {1124, "Ver loja", {}}, {944, "Grupo", {}},
      {945, "Sussurrar", {}}, {946, "Guilda", {}}, {1352, "Aliança", {}}, {1321, "Rivalidade", {}},
      {1322, "Fim da rivalidade", {}}, {947, "Amigo", {}}, {948, "Seguir", {}}, {949, "Duelo", {}},
      {927, "Fechar (%s)", {}},
      // Its refusals.
      {478, "É preciso passar do nível 5 para trocar.", {}}, {493, "Este jogador está com a loja aberta.", {}},
      {257, "Só o líder do grupo pode convidar.", {}}, {255, "Você já pertence a uma guilda.", {}},
      {507, "O jogador não é mestre de guilda.", {}}, {1320, "Só o mestre da guilda pode fazer isso.", {}},
      {1385, "O jogador não pertence a uma guilda.", {}}, {2704, "É preciso nível %d para duelar.", {}},
      {2866, "Não é possível duelar aqui.", {}}, {3063, "Não é possível duelar neste mapa.", {}},
      {915, "Você já está em um duelo.", {}},
      // The shop label and the alliance roles of the name plates.
      {1104, "Loja: ", {}}, {1295, "Aliado", {}}, {1296, "Mestre da aliança", {}}, {1297, "Rival", {}},
      {1298, "Mestre rival", {}}, {1299, "Inimigo", {}},
      // What the town's standing figures and guards say over their heads now and then.
      {823, "Bem-vindo à cidade, viajante!", {}}, {904, "Cuidado com os lobos da estrada.", {}},
      {905, "O vale é mais calmo de manhã.", {}}, {1827, "Precisa de ajuda? Fale comigo.", {}},
      {1974, "Os portões estão guardados.", {}}, {1975, "Mantenha a ordem na cidade.", {}},
  };
}

std::vector<TextTableRecord> SampleWorldRoadTexts() {
  return {
      // The HUD menu's buttons: item shop, character, inventory, friends, menu, guild.
      {3421, "Loja de itens", {}}, {3423, "Personagem", {}}, {3425, "Inventário", {}},
      {1043, "Amigos", {}}, {364, "Menu", {}}, {1744, "Guilda", {}},
      // The helper's buttons beside the position bar.
      {3561, "Configurar ajudante", {}}, {3562, "Iniciar ajudante", {}}, {3563, "Parar ajudante", {}},
      // The tips of the inventory's, the trade's and the personal shop's buttons, the market's move caption.
      // A pick-up refused for want of room in the bag.
      {375, "O inventário está cheio.", {}},
      {225, "Fechar", {}}, {1125, "Abrir loja pessoal", {}}, {227, "Dinheiro", {}},
      {1107, "Abrir a loja", {}}, {1108, "Fechar a loja", {}}, {3016, "Mover", {}},
      // The inventory's shop button once the personal shop is open, and the
      // personal shop's caption, its open line, heading, help lines and notes.
      {1127, "Fechar loja pessoal", {}}, {1102, "Loja pessoal", {}}, {1103, "A loja está aberta.", {}},
      {370, "Como vender", {}}, {1109, "Ponha itens na grade.", {}}, {1111, "Preço: clique no item.", {}},
      {1112, "Nome: clique no título.", {}}, {1113, "Abrir: a loja aparece.", {}},
      {1115, "Fechar: ela some.", {}}, {1134, "Itens sem preço", {}}, {1135, "não ficam à venda.", {}},
      // The move window's two sky and sea maps, and the mount and pet bars' names.
      {55, "Céu Alado", {}}, {37, "Mar Profundo", {}}, {1187, "Lobo Sombrio", {}}, {1214, "Corvo", {}},
      // The names of the later classes, and of none.
      {3175, "Lanceira", {}}, {3179, "Runista", {}}, {3193, "Guardião", {}}, {3200, "Arqueira Sombria", {}},
      {3218, "Sacerdotisa", {}}, {3213, "Cavaleiro Negro", {}}, {3209, "Caçadora", {}}, {2305, "Nenhuma", {}},
  };
}

std::vector<TextTableRecord> SampleClassEvolutionTexts() {
  return {
      // First, second and third evolution of each class (the elf's second is a master tree text).
      {25, "Mago das Almas", {}},         {1669, "Grão-Mago", {}},            {3186, "Arquimago", {}},
      {26, "Cavaleiro das Lâminas", {}},  {1668, "Mestre das Lâminas", {}},   {3187, "Cavaleiro Supremo", {}},
      {27, "Elfa das Musas", {}},         {3188, "Elfa Suprema", {}},
      {1671, "Gladiador Duelista", {}},   {3189, "Gladiador Supremo", {}},
      {1672, "Lorde Imperador", {}},      {3190, "Lorde Supremo", {}},
      {1688, "Invocadora Sangrenta", {}}, {1689, "Invocadora das Dimensões", {}}, {3191, "Invocadora Suprema", {}},
      {3151, "Mestre Lutador", {}},       {3192, "Lutador Supremo", {}},
      {3176, "Lanceira Miragem", {}},     {3177, "Lanceira Suprema", {}},
      {3181, "Mago Rúnico", {}},          {3182, "Mestre Rúnico", {}},        {3183, "Runista Supremo", {}},
      {3194, "Guardião Real", {}},        {3195, "Guardião Mestre", {}},      {3196, "Guardião Supremo", {}},
      {3201, "Arqueira das Sombras", {}}, {3202, "Mestra das Sombras", {}},   {3203, "Arqueira Suprema", {}},
      {3219, "Sacerdotisa da Luz", {}},   {3220, "Alta Sacerdotisa", {}},     {3221, "Sacerdotisa Suprema", {}},
      {3214, "Cavaleiro Sombrio", {}},    {3215, "Mestre Sombrio", {}},       {3216, "Cavaleiro Negro Supremo", {}},
      {3210, "Caçadora Veloz", {}},       {3211, "Mestra Caçadora", {}},      {3212, "Caçadora Suprema", {}},
  };
}

std::vector<TextTableRecord> SampleChatWordTexts() {
  std::vector<TextTableRecord> words = {
      // The chat commands' own words, and what showing or hiding the shop titles says.
      {688, "/silencio", {}}, {753, "/filtro", {}}, {908, "/duelo", {}}, {909, "/fimduelo", {}},
      {1117, "/lojapessoal", {}}, {1118, "/comprar", {}}, {1136, "/mostrarlojas", {}}, {1137, "/ocultarlojas", {}},
      {1138, "Os títulos das lojas pessoais aparecem.", {}}, {1139, "Os títulos das lojas pessoais somem.", {}},
      {1354, "/aliança", {}}, {1356, "/rival", {}}, {1357, "/fimrival", {}},
      // The two ring gestures' words.
      {2228, "festejar", {}}, {2243, "transformar", {}},
  };
  // The gestures' keywords, a group of words per gesture in the order the chat reads them.
  const std::vector<std::vector<const char*>> gestures = {
      {"olá pessoal", "saudações", "bom dia", "boa tarde", "boa noite", "bem-vindos", "salve galera", "como vão"},
      {"obrigado", "obrigada", "valeu"},
      {"tchau", "adeus", "até logo", "até mais", "fui embora", "até breve"},
      {"parabéns", "bravo", "aplausos", "muito bem"},
      {"reverência"},
      {"sim senhor", "concordo", "com certeza", "claro que sim"},
      {"não sei", "talvez", "quem sabe", "sei lá", "não faço ideia", "dúvida", "pode ser"},
      {"que calor", "ufa", "nervoso"},
      {"chorando", "que triste", "buá", "snif"},
      {"aff", "que tédio"},
      {"hahaha", "kkkk", "que legal", "feliz", "risos"},
      {"piscadela"},
      {"desculpe", "perdão", "foi mal", "sinto muito"},
      {"vamos lutar", "ao ataque", "avante", "lutem"},
      {"estou cansado", "sono", "zzz", "bocejo"},
      {"que raiva", "droga", "argh", "grr", "irritado"},
      // 337 is the reset panel's button caption as well.
      {"vitória", "vencemos", "Resetar", "campeão"},
      {"socorro", "ajuda aqui", "me salvem"},
      {"te amo", "amor"},
      {"dançar", "vamos dançar", "festa", "música"},
      {"saudação militar"},
  };
  int number = 270;
  for (const std::vector<const char*>& group : gestures)
    for (const char* word : group) words.push_back({static_cast<uint32_t>(number++), word, {}});
  words.push_back({783, "agitar", {}});
  words.push_back({2041, "posar", {}});
  words.push_back({2042, "desfilar", {}});
  return words;
}

std::vector<TextTableRecord> SampleResetPanelTexts() {
  return {
      // The window menu's reset rows, with and without the server's records.
      {3237, "Reset", {}},
      {3238, "Master Reset", {}},
      {3239, "Reset (aguarde)", {}},
      {3240, "Master Reset (aguarde)", {}},
      // The menu's other rows: the warp list, the mini map and the one that only closes it.
      {1743, "Teleporte", {}},
      {3055, "Mapa", {}},
      {3103, "Fechar", {}},
      // The panel's money line and its closing hint.
      {2094, "Zen: %d", {}},
      {2525, "Clique abaixo para resetar", {}},
  };
}

std::vector<TextTableRecord> SampleChatCommandTexts() {
  return {
      // The warp list's title, headers, faction mark and close bar, and the chat line's move word
      // (the star column is 40 units wide: its heading is the short "Fav.").
      {933, "Teleporte", {}}, {2988, "Fav.", {}}, {934, "Mapa", {}}, {936, "Zen", {}}, {2987, "Gens", {}},
      {1002, "Fechar", {}}, {260, "/move", {}},
      // The chat commands' words and refusals.
      {258, "/negociar", {}}, {259, "/trocar", {}}, {256, "/grupo", {}}, {254, "/guilda", {}},
      {1150, "Comando indisponível aqui.", {}}, {1355, "Você não pertence a uma guilda.", {}},
      {261, "Não é possível ir para lá com esta montaria.", {}},
      {263, "É preciso ter asas para ir para lá.", {}},
      // The chat line's whisper switches, which every line starting with "/" is checked against.
      {264, "/sussurros off", {}}, {265, "/sussurros on", {}},
      {267, "Sussurros recusados.", {}}, {268, "Sussurros aceitos.", {}},
      // The answer to a whisper nobody of that name received.
      {482, "não está conectado.", {}},
  };
}

std::vector<TextTableRecord> SampleSocialTexts() {
  return {
      // The chat room windows: title, offline mark, joins, leaves and news.
      {994, "Conversa", {}}, {995, "(desconectado) ", {}},
      {1063, "Chegou uma mensagem numa conversa.", {}}, {1059, " entrou na conversa.", {}},
      {1060, " saiu da conversa.", {}}, {1058, "Não foi possível entrar na conversa.", {}},
      {1069, "O amigo não pode conversar agora.", {}}, {1070, "Não há salas de conversa livres.", {}},
      // The room window's friends panel and invite buttons, and the full room.
      {993, "Convidar", {}}, {996, "Ocultar", {}}, {1074, "A conversa está cheia.", {}},
      // Friends and letters.
      {1075, "Amigo adicionado.", {}}, {1051, " quer ser seu amigo.", {}}, {1062, "Você recebeu uma carta.", {}},
      {1073, "A caixa de cartas está cheia.", {}}, {1054, "Carta: %s", {}},
      // The old social windows: the friend window's titles, the question's
      // caption and buttons, and the line below the social level.
      {990, "Amigos", {}}, {1066, "Amigos (indisponível)", {}}, {991, "Pergunta", {}},
      {1037, "Sim", {}}, {1038, "Não", {}}, {1067, "Amigos a partir do nível 6.", {}},
      // The old friend window: its list's headers and states, its buttons and questions.
      {1015, "Carta", {}}, {1021, "Nome", {}}, {1022, "Estado", {}}, {1023, "Nome do amigo", {}},
      {1024, " deixa de ser seu amigo?", {}}, {1036, "Recusar os convites de conversa?", {}},
      {1039, "Desligado", {}}, {1041, "Ausente", {}}, {1042, "Servidor %d", {}}, {1071, "Nova carta", {}},
      // Its letters and conversations tabs, the letter window and the photo's help.
      {1027, "Ler", {}}, {1010, "Responder", {}}, {1011, "Apagar", {}}, {1028, "De", {}}, {1029, "Data", {}},
      {1030, "Assunto", {}}, {1017, "Apagar as cartas marcadas?", {}}, {1031, "Marque as cartas a apagar.", {}},
      {1025, "Minimizar", {}}, {1026, "Janelas abertas", {}}, {1012, "Próxima", {}}, {1013, "Anterior", {}},
      {1014, "De %s em %s %s", {}}, {997, "Arraste para girar.", {}}, {998, "Roda do rato: zoom.", {}},
      {999, "Botão direito: repor.", {}},
      // The letter write window: labels, buttons, the missing fields and the close question.
      {1000, "Para", {}}, {1005, "Assunto", {}}, {1001, "Enviar", {}}, {1003, "< Pose", {}}, {1004, "Pose >", {}},
      {1006, "Escreva o destinatário.", {}}, {1007, "Escreva o assunto.", {}}, {1008, "Escreva o texto.", {}},
      {1009, "Descartar a carta?", {}}, {1016, "Re: %s", {}}, {1046, "Carta enviada (%d zen).", {}},
      {1061, "Esse destinatário não existe.", {}},
      // The party window: its title, the lines without a party, the life
      // line's joint, and the party's end.
      {190, "Party", {}}, {191, "Você não está numa party.", {}}, {192, "Convide um jogador com", {}},
      {193, "o comando /party.", {}}, {194, "Membros da party dividem", {}}, {195, "a experiência dos monstros", {}},
      {196, "que caçam juntos e veem", {}}, {197, "a vida uns dos outros.", {}}, {2374, "/", {}},
      {502, "A party terminou.", {}}, {221, "Fechar", {}},
      // The guild window: title, its leave caption, the members tab's heads, the empty
      // entries, the guild notice, the expel and disband questions, the guild
      // password and the answer of an expulsion.
      {180, "Guild", {}}, {189, "Sair", {}}, {1389, "Nome", {}}, {1307, "Cargo", {}}, {1361, "Nenhuma", {}},
      {483, "[Guild] %s", {}}, {1367, "Expulsar %s da guild?", {}}, {1369, "Esta ação não pode ser desfeita.", {}},
      {1363, "Desfazer a guild?", {}}, {1364, "Todos os membros sairão", {}}, {1365, "e o emblema se perde.", {}},
      {1366, "Deseja continuar?", {}}, {1368, "Retirar o cargo do membro?", {}}, {1270, "Saia da aliança antes.", {}},
      {1271, "A guild principal não pode sair da aliança.", {}}, {1423, "Expulsar %s da aliança?", {}},
      {427, "Digite a senha da guild.", {}}, {428, "(a senha do personagem)", {}}, {568, "Membro expulso da guild.", {}},
      // The guild creation window: its pages, the name line, the palette hints and the refusals.
      {181, "Crie a sua guild aqui.", {}}, {182, "Nome", {}}, {183, "Esquerdo: pintar", {}},
      {184, "Direito: apagar", {}}, {1303, "Criar guild", {}}, {1305, "Próximo", {}}, {1306, "Voltar", {}},
      {426, "Desenhe o emblema da guild.", {}},
      // The faction ranking window.
      {3090, "Ranking de Gens", {}}, {3091, "Gens", {}}, {3092, "Duprian", {}}, {3093, "Vanert", {}},
      {3094, "Você não pertence a um gens.", {}}, {3095, "Título", {}}, {3096, "Contribuição", {}},
      {3097, "Faltam %d pontos#para o próximo título.", {}}, {3098, "Posição", {}}, {3099, "%s", {}},
      {3100, "Sobre", {}}, {3101, "Ganhe pontos de contribuição vencendo jogadores do outro gens.", {}},
      {3102, "Os títulos sobem com a contribuição e a posição no ranking.", {}},
      {3104, "Grão-Duque#Duque#Marquês#Conde#Visconde#Barão#Cavaleiro Comandante#Cavaleiro Superior#"
             "Cavaleiro#Guarda Chefe#Oficial#Tenente#Sargento#Soldado", {}},
  };
}

std::vector<TextTableRecord> SampleMixTexts() {
  return {
      // The mix window: title, recipe name, rate and cost lines, the hints and the refusals.
      {735, "Mistura do Caos", {}}, {3420, "Escudo do Caos", {}}, {591, "Mistura", {}},
      {584, "%s: %d%%", {}}, {1622, "Custo: %s Zen (%s)", {}}, {2334, "Talvez: %s", {}},
      {2341, " ou mais", {}}, {2342, " ou menos", {}}, {2344, "qualquer", {}}, {2345, " un.", {}},
      {2346, "Coloque os itens na caixa.", {}}, {601, "Confira a combinação", {}}, {593, "Esvazie a caixa antes.", {}},
      {596, "Zen insuficiente.", {}}, {580, "Nenhuma receita para %s.", {}}, {581, "Sem espaço no inventário.", {}},
      {539, "Deseja misturar?", {}}, {2347, "Requer nível %d para %s.", {}}, {594, "A mistura falhou.", {}},
      {595, "Mistura bem-sucedida!", {}},
      // The mixer's answer to a hero below the level he serves (the level filled in).
      {663, "O Alquimista só atende a partir do nível %d.", {}},
      // The mix expansion: the cost label, the material heading and the box's count.
      {1372, "Custo", {}}, {2809, "Materiais:", {}}, {69, "Itens na caixa: %d", {}},
      // The chaos mix menu: title, lines (some with the hero's name) and the three mixes.
      {734, "Misturador", {}}, {872, "O que vamos misturar?", {}}, {873, "%s, junte itens e jóias", {}},
      {1680, "e tente a sorte, %s.", {}}, {870, "Peças finas, %s,", {}}, {871, "pedem a mistura fina.", {}},
      {2194, "As raras, %s, a rara.", {}}, {736, "Mistura Fina", {}}, {2193, "Mistura Rara", {}},
      // The seed master's, the seed investigator's and the lucky trade menus.
      {2666, "Mestre das Sementes", {}}, {2667, "Sementes e esferas", {}}, {2668, "nascem aqui.", {}},
      {2664, "Criar semente", {}}, {2665, "Criar esfera", {}},
      {2671, "Pesquisador", {}}, {2672, "Esferas entram nos encaixes", {}}, {2673, "e saem deles.", {}},
      {2669, "Encaixar", {}}, {2670, "Retirar", {}},
      {3290, "Troca da Sorte", {}}, {3287, "Escolha a troca.", {}},
      {3288, "Trocar pela sorte", {}}, {3289, "Refinar a sorte", {}},
      // The lucky-item window's lines in its two modes and its confirmation.
      {3291, "Coloque o bilhete.", {}}, {3292, "O bilhete vira uma peça", {}},
      {3293, "da sorte, ao acaso,", {}}, {3294, "para a sua classe.", {}}, {2223, "Atenção:", {}},
      {3295, "Um bilhete por vez.", {}}, {3296, "A troca não se desfaz.", {}},
      {3300, "Uma peça da sorte gasta", {}}, {3301, "vira uma jóia.", {}}, {3302, "A peça se perde.", {}},
      {3297, "O bilhete será trocado", {}}, {3298, "por uma peça ao acaso.", {}}, {3299, "Continuar?", {}},
      {2061, "Refinar", {}}, {1888, "Feito!", {}},
      // The jewel mixer's boxes: the two paths, their explanations, the jewel
      // kinds, the bundle sizes and costs, the results and the refusals.
      {1801, "Juntar jóias", {}}, {1800, "Separar pacote", {}},
      {3307, "Junte 10, 20 ou 30 jóias", {}}, {3308, "ou separe um pacote.", {}},
      {3309, "Escolha a jóia.", {}}, {3310, "Escolha o tamanho do pacote.", {}},
      {3311, "Escolha o pacote a separar.", {}}, {188, "OK", {}},
      {1806, "Jóia da Bênção", {}}, {1807, "Jóia da Alma", {}}, {3312, "Jóia da Vida", {}},
      {3313, "Jóia da Criação", {}}, {3314, "Jóia da Guarda", {}}, {2081, "Pedra Preciosa", {}},
      {3315, "Jóia da Harmonia", {}}, {3316, "Jóia do Caos", {}}, {3317, "Pedra Inferior", {}},
      {3318, "Pedra Superior", {}},
      {1808, "%d jóias: %d zen", {}}, {1810, "Custo: %d zen", {}}, {1813, "%s, pacote +%d", {}},
      {1814, "Custo: %d zen", {}}, {1816, " feito", {}}, {858, "com sucesso.", {}},
      {1811, "Zen insuficiente.", {}}, {1812, "Este pacote não pode ser separado.", {}},
      {1815, "Sem espaço no inventário.", {}}, {1817, "Jóias insuficientes.", {}},
      {1818, "Nenhum pacote de jóias no inventário.", {}}, {868, "falhou.", {}},
      // What the jeweller says over its head now and then.
      {1976, "Junto suas jóias em pacotes!", {}},
      // The reroll jewel's choice.
      {1181, "%d/%d", {}},
  };
}

std::vector<TextTableRecord> SampleInventoryExtensionTexts() {
  return {
      {3322, "Páginas extras", {}}, {3323, "Páginas extras", {}},
      {3184, "Preço: %d Zen", {}}, {3185, "Comprar a próxima página por %d Zen?", {}},
  };
}

std::vector<TextTableRecord> SampleHelperTexts() {
  return {
      // The helper's refusals, its start, stop and save lines, the safe-zone stop and the start answers.
      {3573, "O QX Helper pode ser usado a partir do nível %d.", {}},
      {3574, "O QX Helper não pode ser usado aqui.", {}},
      {3577, "Escolha uma habilidade para o QX Helper.", {}},
      {3578, "QX Helper ligado.", {}},
      {3579, "QX Helper desligado.", {}},
      {3580, "Configurações do QX Helper salvas.", {}},
      {3581, "O QX Helper para na zona segura.", {}},
      {3586, "Cobrança do QX Helper: %d Zen.", {}},
      {3587, "O QX Helper não pôde ser ligado.", {}},
      // The settings window: sections, buttons, check boxes, labels and its refusals.
      {3500, "Caçada", {}},
      {3501, "Coleta", {}},
      {3502, "Ajustes", {}},
      {3503, "Salvar", {}},
      {3504, "Padrão", {}},
      {3506, "Excluir", {}},
      {125, "Nomes bloqueados", {}},
      {3507, "Usar poção", {}},
      {3508, "Contra-atacar de longe", {}},
      {3509, "Voltar ao ponto inicial", {}},
      {3510, "Tempo", {}},
      {3511, "Grupo", {}},
      {3512, "Combo", {}},
      {3513, "Buff automático", {}},
      {3514, "Comandar o pet", {}},
      {3515, "Apoiar a party", {}},
      {3516, "Cura automática", {}},
      {3517, "Drenar vida", {}},
      {3518, "Reparar itens", {}},
      {3519, "Pegar todos os itens", {}},
      {3520, "Pegar itens selecionados", {}},
      {3521, "Joias", {}},
      {3522, "Conjuntos", {}},
      {3523, "Zen", {}},
      {3524, "Excelentes", {}},
      {3525, "Itens da lista", {}},
      {3526, "Alcance", {}},
      {3529, "Habilidade 1", {}},
      {3530, "Habilidade 2", {}},
      {3531, "Habilidade 3", {}},
      {3532, "Alcance da coleta", {}},
      {3533, "Atacar junto", {}},
      {3534, "Defender", {}},
      {3535, "Descansar", {}},
      {3565, "Escolha as três habilidades de ataque para o combo.", {}},
      {3566, "O combo foi desligado.", {}},
      {3567, "Digite o nome de um item.", {}},
      {3568, "Esse nome não pode entrar na lista.", {}},
      {3569, "Essa habilidade já está em outro espaço.", {}},
      {3570, "A lista guarda no máximo %d nomes.", {}},
      {3591, "Aceitar convites de party", {}},
      {3592, "Recusar trocas", {}},
      {45, "Ataque normal", {}},
      // The sub-settings window: titles, labels, options and buttons.
      {3528, "seg", {}},
      {3539, "Curar a party primeiro", {}},
      {3540, "Buff na party", {}},
      {3541, "Aplicar", {}},
      {3542, "Padrão", {}},
      {3543, "Usar quando", {}},
      {3544, "Monstros por perto", {}},
      {3545, "Poção", {}},
      {3546, "Cura", {}},
      {3547, "do HP", {}},
      {3548, "Cura da party", {}},
      {3549, "Buff da party", {}},
      {3550, "do HP do membro", {}},
      {3551, "a cada", {}},
      {3552, "Habilidade", {}},
      {3553, "Recuperação", {}},
      {3554, "Party", {}},
      {3555, "Em volta do herói", {}},
      {3556, "Atacando o herói", {}},
      {3557, "2 ou mais", {}},
      {3558, "3 ou mais", {}},
      {3559, "4 ou mais", {}},
      {3560, "5 ou mais", {}},
  };
}

std::vector<TextTableRecord> SampleEventWindowTexts() {
  return {
      // The fortress guardian's entry window and stage clock.
      {2794, "Guardi\xC3\xB5" "es da fortaleza", {}},
      {2795, "Defenda a fortaleza com o seu grupo.", {}},
      {2797, "Leve um convite para entrar.", {}},
      {2783, "Entrar", {}},
      {2835, "Dia 1: zona 1", {}},
      {2836, "Dia 2: zona 2", {}},
      {2837, "Dia 3: zona 3", {}},
      {2805, "Dia %d - Zona %d", {}},
      {2844, "Prepara\xC3\xA7\xC3\xA3o", {}},
      {2845, "Chefe", {}},
      {865, "Tempo", {}},
      // The doppelganger's entry window.
      {2756, "Doppelganger", {}},
      {2759, "Enfrente as sombras de si mesmo.", {}},
      {2760, "Cada est\xC3\xA1gio traz sombras mais fortes.", {}},
      {2761, "Leve um espelho para entrar.", {}},
      {2762, "Servidor do evento: %d", {}},
      {2164, "Sem servidor do evento", {}},
      {2779, "Voc\xC3\xAA precisa de um espelho para entrar.", {}},
      // The blood castle's entry window and clock.
      {846, "Castelo", {}},
      {832, "Escolha o n\xC3\xADvel do castelo. S\xC3\xB3 o seu n\xC3\xADvel est\xC3\xA1 aberto; leve um bilhete.", {}},
      {854, "Voc\xC3\xAA precisa de um bilhete para entrar.", {}},
      {864, "Monstros: %d/%d", {}},
      {2861, "Entrada aceita: aguarde o in\xC3\xAD" "cio do evento.", {}},
      // The temple's entry, result and battle windows.
      {2147, "Entrar", {}},
      {2358, "Templo das ilus\xC3\xB5" "es", {}},
      {2366, "O seu n\xC3\xADvel n\xC3\xA3o entra no templo.", {}},
      {2367, "Voc\xC3\xAA precisa de um convite do templo.", {}},
      {2370, "O seu templo: n\xC3\xADvel %d", {}},
      {2371, "N\xC3\xADveis %d a %d", {}},
      {737, "Segunda classe", {}},
      {2412, "(o seu)", {}},
      {2413, " ", {}},
      {2373, "Jogadores inscritos: %d", {}},
      {2414, "Resultado do templo", {}},
      {2415, "Equipe", {}},
      {680, "Lugar", {}},
      {681, "Nome", {}},
      {683, "Pontos", {}},
      {1977, "Pontos", {}},
      {2416, "Feche para sair do templo.", {}},
      {2387, "Aliados", {}},
      {2388, "Ilus\xC3\xA3o", {}},
      {2360, "A sua equipe marcou!", {}},
      {2361, "A equipe da ilus\xC3\xA3o marcou.", {}},
      {2363, "A sua equipe marcou!", {}},
      {2364, "A equipe aliada marcou.", {}},
      {2359, "Leve a rel\xC3\xADquia ao seu cofre.", {}},
      {2362, "Leve a rel\xC3\xADquia ao seu cofre.", {}},
      {2377, "Pontos de habilidade", {}},
      {2378, "Pontos necess\xC3\xA1rios", {}},
      {2379, "Escudo da equipe", {}},
      {2380, "Prende o alvo", {}},
      {2381, "Vai at\xC3\xA9 quem leva a rel\xC3\xADquia", {}},
      {2382, "Atordoa o alvo", {}},
      {2391, "+%d pontos de habilidade", {}},
      {2392, "Pontos de habilidade insuficientes.", {}},
      {2400, "Templo das ilus\xC3\xB5" "es", {}},
      {2401, "Duas equipes disputam uma rel\xC3\xADquia.", {}},
      {2402, "Pegue-a na est\xC3\xA1tua do centro", {}},
      {2403, "e leve-a ao cofre da sua equipe.", {}},
      {2404, "Habilidades do evento", {}},
      {2405, "Shift e o bot\xC3\xA3o direito lan\xC3\xA7" "am", {}},
      {2406, "a habilidade escolhida com a roda.", {}},
      {2407, "Cada entrega d\xC3\xA1 pontos.", {}},
      {2408, "Vit\xC3\xB3ria", {}},
      {2409, "Ganha a equipe com mais entregas,", {}},
      {2410, "com pelo menos duas.", {}},
      {2411, "Boa sorte!", {}},
      // The fortress's battle panel and result board.
      {1948, "Restam %d", {}},
      {1949, "Contrato", {}},
      {2000, "A fortaleza foi defendida.", {}},
      {2001, "Parab\xC3\xA9ns!", {}},
      {2009, "A fortaleza caiu.", {}},
  };
}

std::vector<TextTableRecord> SampleCastleTexts() {
  return {
      {1106, "Aplicar", {}},
      {1246, "Cofre", {}},
      {1550, "Melhorar", {}},
      {1551, "Comprar este portão?", {}},
      {1552, "Reparar este portão?", {}},
      {1553, "Preço: %d joias e %d zen", {}},
      {1554, "Deseja continuar?", {}},
      {1555, "Aumentar a vida do portão?", {}},
      {1556, "Aumentar a defesa do portão?", {}},
      {1557, "Mapa do castelo", {}},
      {1558, "Comprar", {}},
      {1559, "Reparar", {}},
      {1560, "Vida: %d / %d", {}},
      {1561, "Defesa: %d", {}},
      {1562, "Regeneração: %d", {}},
      {1563, "Vida +%d", {}},
      {1564, "Defesa +%d", {}},
      {1565, "Regeneração +%d", {}},
      {1566, "Taxa do alquimista: %d%%", {}},
      {1567, "Taxa das lojas: %d%%", {}},
      {1568, "Aplicar as novas taxas?", {}},
      {1572, "Taxas do castelo", {}},
      {1573, "Alquimista: %d%% (nova: %d%%)", {}},
      {1574, "Lojas: %d%% (nova: %d%%)", {}},
      {1575, "As taxas valem nas lojas", {}},
      {1576, "e no alquimista de todos", {}},
      {1577, "os reinos do castelo.", {}},
      {1578, "A taxa vai de 0% a 3%.", {}},
      {1579, "A mudança vale na hora.", {}},
      {1580, "Só o senhor do castelo", {}},
      {1581, "muda as taxas.", {}},
      {1582, "O zen das taxas vai", {}},
      {1583, "para o cofre do castelo.", {}},
      {1585, "Retire o zen do cofre", {}},
      {1586, "para o seu inventário;", {}},
      {1587, "o cofre guarda o resto.", {}},
      {1588, "Senhor do castelo", {}},
      {1589, "Portões", {}},
      {1590, "Estátua", {}},
      {1591, "Taxas", {}},
      {1610, "Comprar esta estátua?", {}},
      {1611, "Reparar esta estátua?", {}},
      {1613, "Aumentar a vida da estátua?", {}},
      {1614, "Aumentar a defesa da estátua?", {}},
      {1615, "Aumentar a regeneração da estátua?", {}},
      {1617, "Custo: %d zen", {}},
      {1640, "Alquimia", {}},
      // The siege catapult's window.
      {1400, "Catapulta de ataque", {}},
      {1401, "Catapulta de defesa", {}},
      {1402, "Portão esquerdo", {}},
      {1403, "Portão central", {}},
      {1404, "Portão direito", {}},
      {1405, "Pátio", {}},
      {1406, "Flanco esquerdo", {}},
      {1407, "Flanco direito", {}},
      {1408, "Ponte", {}},
      {1409, "Escolha um alvo", {}},
      {1410, "e dispare a pedra.", {}},
      {1411, "Cada disparo leva tempo.", {}},
      {1499, "Disparar", {}},
      // The castle's money withdrawal box.
      {1571, "Quanto zen retirar do castelo?", {}},
      {1570, "Digite o valor e confirme.", {}},
      // The castle guard's siege window and boxes.
      {1445, "Sentinela do cerco", {}},
      {1446, "Senhor: %s", {}},
      {1447, "Guilda dona: %s", {}},
      {1448, "Agenda", {}},
      {1435, "Inscrever", {}},
      {1439, "Marcas", {}},
      {1449, "Guildas", {}},
      {1549, "Desistir", {}},
      {1533, "Início: %d/%02d/%02d %02d:%02d", {}},
      {1534, "Fim: %d/%02d/%02d %02d:%02d", {}},
      {1535, "Sem cerco marcado", {}},
      {1536, "Inscrição aberta", {}},
      {1537, "Inscrição encerrada", {}},
      {1538, "Entrega de marcas", {}},
      {1539, "Marcas encerradas", {}},
      {1540, "Anúncio das guildas", {}},
      {1541, "Preparação do cerco", {}},
      {1542, "Cerco em andamento", {}},
      {1543, "Fim do cerco", {}},
      {1544, "Castelo em paz", {}},
      {1545, "Próxima etapa", {}},
      {1546, "em %d/%02d/%02d %02d:%02d", {}},
      {1421, "Faltam %d:%02d:%02d", {}},
      {1547, "A guilda já está inscrita.", {}},
      {1548, "A inscrição terminou.", {}},
      {1436, "A guilda está inscrita.", {}},
      {1437, "Marcas na bolsa: %d", {}},
      {1438, "Marcas entregues: %u", {}},
      {1440, "A entrega de marcas", {}},
      {1441, "terminou.", {}},
      {1442, "O cerco terminou.", {}},
      {1514, "A guilda não está inscrita.", {}},
      {1429, "Só um mestre de guilda", {}},
      {1430, "de nível 200 pode inscrever.", {}},
      {1498, "Desistir do cerco?", {}},
      // The declared guilds' list headings and flags.
      {1528, "Marcas", {}},
      {1529, "Liga", {}},
      {1530, "Ord.", {}},
      {1531, "Sim", {}},
      {1532, "Não", {}},
      // A castle gate lever's window.
      {1475, "Alavanca do portão", {}},
      {1476, "Esta alavanca abre", {}},
      {1477, "e fecha o portão.", {}},
      {1478, "Cuidado com o inimigo!", {}},
      {1479, "Abrir", {}},
      // The gate keeper's window and boxes.
      {224, "zen", {}},
      {860, "O porteiro não pode atender agora.", {}},
      {1593, "Entrar", {}},
      {1596, "Porteiro do castelo", {}},
      {1597, "Entrada do campo de caça", {}},
      {1598, "Aberto a todos", {}},
      {1599, "Nova taxa", {}},
      {1600, "Taxa máxima: %s zen", {}},
      {1601, "A taxa sobe e desce", {}},
      {1602, "Taxa atual: %s zen", {}},
      {1618, "em passos de %s zen.", {}},
      {1619, "Aplicar", {}},
      {1624, "O campo de caça do castelo", {}},
      {1625, "recebe visitantes pela", {}},
      {1626, "taxa que o dono define.", {}},
      {1627, "Zen insuficiente.", {}},
      {1628, "Traga a taxa de entrada.", {}},
      {1629, "O campo de caça está", {}},
      {1630, "fechado aos visitantes", {}},
      {1631, "neste momento.", {}},
      {1632, "Entrada: %s zen", {}},
      {1633, "Pague a taxa para entrar", {}},
      {1634, "no campo de caça do castelo.", {}},
      // The lucky-coin NPC's menu and windows.
      {1890, "Moedas da sorte", {}},
      {1932, "Registre suas moedas da sorte", {}},
      {1933, "ou troque-as por prêmios.", {}},
      {1934, "O que deseja fazer?", {}},
      {1891, "Registrar moedas", {}},
      {1892, "Trocar moedas", {}},
      {2855, "Registre uma moeda da sorte", {}},
      {2856, "de cada vez. Quanto mais", {}},
      {2857, "moedas registrar, maiores", {}},
      {2858, "as chances no sorteio.", {}},
      {1889, "Moedas registradas", {}},
      {1893, "%d moedas", {}},
      {1894, "Registrar", {}},
      {2859, "Você já registrou o máximo de moedas.", {}},
      {1895, "Troque suas moedas", {}},
      {1938, "A troca dá um item", {}},
      {1939, "escolhido pela sorte.", {}},
      {1940, "Escolha quantas moedas", {}},
      {1896, "10 moedas", {}},
      {1897, "20 moedas", {}},
      {1898, "30 moedas", {}},
      {2306, "Não há espaço no inventário.", {}},
      // The Gold Bowman's code window and Lena's window.
      {891, "Digite o código do", {}},
      {892, "seu cupom de prêmio", {}},
      {897, "com 12 letras e", {}},
      {898, "números.", {}},
      {893, "O prêmio vai para", {}},
      {894, "o seu inventário", {}},
      {916, "(deixe um espaço de", {}},
      {917, "2 x 4 livre).", {}},
      {895, "Enviar", {}},
      {896, "Libere um espaço de 2 x 4 no inventário.", {}},
      {886, "Código registrado.", {}},
      {887, "Código inválido.", {}},
      {888, "Código já usado.", {}},
      {889, "Código expirado.", {}},
      {890, "Tente mais tarde.", {}},
      {899, "Prêmio entregue.", {}},
      {243, "Registrar", {}},
      {245, "No inventário", {}},
      {246, "Registrados", {}},
      {700, "Entregue os itens do", {}},
      {701, "evento um a um para", {}},
      {702, "concorrer aos prêmios.", {}},
      {703, "Boa sorte!", {}},
      // The Reravor gate keeper's window and the third world's panel.
      {2147, "Entrar", {}},
      {2148, "Renovar", {}},
      {2149, "O portão está aberto", {}},
      {2150, "Restam %d horas", {}},
      {2151, "para a próxima batalha.", {}},
      {2152, "A batalha está em curso", {}},
      {2153, "Grupo %d na batalha", {}},
      {2154, "O grupo %d enfrenta a torre.", {}},
      {2155, "O grupo %d enfrenta Maya.", {}},
      {2156, "O grupo %d enfrenta o pesadelo.", {}},
      {2157, "O grupo %d está no fim.", {}},
      {2158, "O portão vai abrir", {}},
      {2159, "em %d minutos.", {}},
      {2160, "Prepare o seu grupo", {}},
      {2161, "antes de entrar.", {}},
      {2162, "em breve.", {}},
      {2163, "Inscrições abertas", {}},
      {2165, "%d grupos inscritos", {}},
      {2166, "%d grupos prontos", {}},
      {2167, "Faltam %d vagas.", {}},
      {2168, "Não há mais vagas.", {}},
      {2170, "Não é possível entrar agora.", {}},
      {2172, "É preciso voar para entrar.", {}},
      {2174, "O portão está fechado.", {}},
      {2175, "Tire o anel de transformação.", {}},
      {2176, "É preciso asas para entrar.", {}},
      {569, "Esse animal não pode entrar.", {}},
      {2180, "Grupo %d", {}},
      {2182, "Batalha final", {}},
      {2183, "Monstros: %d", {}},
  };
}

std::vector<TextTableRecord> SampleDuelBoxTexts() {
  return {
      {609, "Fechar", {}},
      {910, "desafiou você para um duelo.", {}},
      {911, "Aceita o desafio?", {}},
      {912, "O duelo com %s começou.", {}},
      {914, "O duelo terminou.", {}},
      {2689, "Duelo decidido: %d pontos para o vencedor.", {}},
      {1394, "VS", {}},
      {2692, "Não foi possível criar o duelo.", {}},
      {2693, "Tente novamente mais tarde.", {}},
      {2694, "Fim do duelo", {}},
      {2695, "Vencedor: %s", {}},
      {2696, "Perdedor: %s", {}},
      {2697, "Bom combate!", {}},
      {2706, "O canal de duelo está cheio.", {}},
      {2707, "Escolha outro canal.", {}},
      {2698, "Salas de duelo", {}},
      {2699, "Escolha um duelo para assistir", {}},
      {2700, "Sala %d", {}},
      {2701, "Assistir", {}},
      {2702, "Parar de assistir", {}},
      {2705, "Sala vazia", {}},
  };
}

std::vector<TextTableRecord> SampleEventBoardTexts() {
  return {
      // The blood castle's result board (858 and 860 are shared with other lines).
      {857, "O Castelo Sangrento foi vencido", {}},
      {859, "O Castelo Sangrento resistiu.", {}},
      {861, "Experiência: %d", {}},
      {862, "Zen: %d", {}},
      {863, "Pontos: %d", {}},
      // The temple's holy-item bars and the storage a hero without the item talks to.
      {2417, "Tomando o item sagrado...", {}},
      {2418, "Guardando o item sagrado...", {}},
      {2092, "Você não carrega o item sagrado.", {}},
      // The quest book's give-up question.
      {2817, "Desistir desta missão?", {}},
  };
}

std::vector<TextTableRecord> SampleHelpPageTexts() {
  // F1's two pages: a title and one line per key the world answers. Text 125
  // is the block list panel's title as well, so the first page gives it the
  // two lines about that list.
  return {
      {120, "Ajuda: conversa e janelas", {}},
      {121, "Enter: abre a linha de conversa e envia a fala", {}},
      {122, "Esc: fecha a linha de conversa    Cima, Baixo: falas anteriores", {}},
      {123, "F2: todas as falas    F3: caixa de sussurro    F5: moldura", {}},
      {124, "F4: mais linhas    PageUp, PageDown: rolam a conversa", {}},
      {126, "O botão ao lado da linha de conversa abre a lista de nomes bloqueados;", {}},
      {127, "um nome digitado ali e Enter calam as falas desse jogador.", {}},
      {128, "C: ficha do personagem", {}},
      {129, "I ou V: inventário", {}},
      {130, "P: grupo", {}},
      {131, "G: guilda", {}},
      {132, "F: amigos (a partir do nível 7)", {}},
      {133, "D: janela de comandos", {}},
      {134, "M: teletransporte", {}},
      {135, "Tab: minimapa", {}},
      {136, "U: menu de janelas", {}},
      {137, "O: opções", {}},
      {138, "B: registro de abates", {}},
      {139, "L: coleções", {}},
      {140, "Ajuda: jogo e câmera", {}},
      {141, "Clique no chão: o herói anda até lá", {}},
      {142, "1 a 9 e 0: escolhem a habilidade da tecla", {}},
      {143, "Ctrl + 1 a 9 ou 0 sobre uma habilidade da lista: guarda-a na tecla", {}},
      {144, "Q, W, E, R, T: usam o item guardado na tecla", {}},
      {145, "Ctrl + Q, W, E, R, T sobre um item do inventário: guarda-o na tecla", {}},
      {146, "Espaço: apanha o item caído mais próximo", {}},
      {147, "Shift + clique num jogador: janela de comandos", {}},
      {148, "Alt + botão direito num jogador: menu rápido", {}},
      {149, "Ctrl + Z: montaria", {}},
      {150, "F6, F8, F9: mostram ou ocultam falas comuns, da guilda e de facção", {}},
      {151, "F10: menu    Ctrl + F10: câmera livre com o mouse (outra vez: a normal)", {}},
      {152, "F11: devolve a câmera livre à vista guardada", {}},
      {153, "Esc: menu do sistema", {}},
      {154, "F1: esta ajuda; F1 outra vez: a página seguinte", {}},
      {155, "F1 na última página ou Esc: fecha a ajuda", {}},
      {156, "Print Screen: salva uma imagem da tela", {}},
  };
}

void WriteSampleTextTables(const std::filesystem::path& root) {
  TextTableFile main;
  main.records = SampleLoginRoadTexts();
  main.records.push_back({459, "Imagem salva em %s", {}});  // the screenshot notice
  for (const TextTableRecord& record : SampleTooltipGlobalTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleSkillTooltipTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleMasterSkillTexts()) main.records.push_back(record);
  for (TextTableRecord& record : SampleMessagePopupTexts()) main.records.push_back(std::move(record));
  // The room states of the server list.
  main.records.push_back({560, "(Fechado)", {}});
  main.records.push_back({561, "(Cheio)", {}});
  main.records.push_back({562, "(Aberto)", {}});
  // The notice of a group whose rooms all allow combat.
  main.records.push_back({565, "Todas as salas deste servidor", {}});
  main.records.push_back({566, "permitem combate entre", {}});
  main.records.push_back({567, "jogadores (PvP).", {}});
  for (const TextTableRecord& record : SampleCharacterSceneTexts()) main.records.push_back(record);
  // The message boxes' button captions and the item input box's labels.
  for (const TextTableRecord& record : SampleMessageBoxTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleCharacterCreationTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleSystemWindowTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleShopTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleVaultTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleOverheadTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleChatCommandTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleSocialTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleCharacterSheetTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleMixTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleHelperTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleHelpPageTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleInventoryExtensionTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleDuelBoxTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleCastleTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleEventWindowTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleEventBoardTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleWorldRoadTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleClassEvolutionTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleChatWordTexts()) main.records.push_back(record);
  for (const TextTableRecord& record : SampleResetPanelTexts()) main.records.push_back(record);
  // The utility menu's title and the VIP purchase window's buy caption and question.
  main.records.push_back({3450, "Utilidades", {}});
  main.records.push_back({2293, "Comprar", {}});
  main.records.push_back({2897, "Deseja comprar este plano VIP?", {}});
  // The ranking panel's class column.
  main.records.push_back({1973, "Classe", {}});
  // The ware's price in the shop's buy view: the price and the price again, grouped.
  main.records.push_back({1620, "Preço: %s zen (%s)", {}});
  // The names of the worlds beyond the valley.
  for (const SamplePlace& place : SamplePlaces())
    main.records.push_back({static_cast<uint32_t>(place.nameText), place.worldName, {}});
  WriteFileUnder(root, "Data/Local/Por/Text.bmd", WriteTextTable(main, TestXorMask3()));
  // The global table holds the item input box's other labels.
  TextTableFile global;
  global.records = {{58, "Zen", {}}, {59, "Joias", {}}, {60, "Moedas", {}}};
  // The personal shops' price lines: zen, the three coins, the three jewels.
  global.records.push_back({49, "Preço: %s zen", {}});
  // The utility menu's buttons and the VIP plans' benefit lines.
  global.records.push_back({25, "Eventos", {}});
  global.records.push_back({26, "Plano VIP", {}});
  global.records.push_back({27, "Ranking", {}});
  global.records.push_back({28, "Comandos", {}});
  global.records.push_back({44, "Opções", {}});
  global.records.push_back({40, "Experiência extra: %d%%", {}});
  global.records.push_back({41, "Queda de itens extra: %d%%", {}});
  global.records.push_back({42, "Duração: %d dias", {}});
  global.records.push_back({55, "Preço: %s moedas de bronze", {}});
  global.records.push_back({56, "Preço: %s moedas de prata", {}});
  global.records.push_back({57, "Preço: %s moedas de ouro", {}});
  global.records.push_back({61, "Joias do primeiro tipo: %s", {}});
  global.records.push_back({62, "Joias do segundo tipo: %s", {}});
  global.records.push_back({63, "Joias do terceiro tipo: %s", {}});
  WriteFileUnder(root, "Data/Local/Por/GlobalText.bmd", WriteTextTable(global, TestXorMask3()));
  WriteFileUnder(root, "Data/Local/Por/Slide.bmd", WriteSlideTipFile(SampleSlideTips(), TestXorMask3()));
}

}  // namespace qx::test
