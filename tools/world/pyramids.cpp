// The pyramids of the 26 league nations. Counts are those the nations' competitions play with;
// groups the game re-splits by geography get towns in matching latitude or longitude bands.
#include "tools/world/pyramids.h"

#include <cstddef>

namespace world {

namespace {

// The Brazilian clubs the cup is drawn from, by their full names.
const std::vector<const char*> BRAZIL_CUP = {
    "=" "Associa\xe7" "\xe3" "o Desportiva Vasco da Gama", // Associação Desportiva Vasco da Gama
    "=" "Clube do Remo",
    "=" "Paysandu Sport Club",
    "=" "River Atl\xe9" "tico Clube", // River Atlético Clube
    "=" "Sampaio Corr\xea" "a Futebol Clube", // Sampaio Corrêa Futebol Clube
    "=" "Nacional Futebol Clube (AM)",
    "=" "ABC Futebol Clube",
    "=" "Am\xe9" "rica Futebol Clube (RN)", // América Futebol Clube (RN)
    "=" "Cear\xe1" " Sporting Club", // Ceará Sporting Club
    "=" "Associa\xe7" "\xe3" "o Desportiva Confian\xe7" "a", // Associação Desportiva Confiança
    "=" "Clube de Regatas Brasil",
    "=" "Club Sportivo Sergipe",
    "=" "Associa\xe7" "\xe3" "o Desportiva Comercial Bandeirante", // Associação Desportiva Comercial Bandeirante
    "=" "Esporte Clube Comercial",
    "=" "Sociedade Esportiva e Recreativa Juventude",
    "=" "Serra Futebol Clube",
    "=" "Tocantin\xf3" "polis Esporte Clube", // Tocantinópolis Esporte Clube
    "=" "Uni\xe3" "o Esporte Clube", // União Esporte Clube
    "=" "Cama\xe7" "ari Futebol Clube", // Camaçari Futebol Clube
    "=" "Fluminense de Feira Futebol Clube",
    "=" "Juazeiro Social Clube",
    "=" "Esporte Clube Vit\xf3" "ria", // Esporte Clube Vitória
    "=" "Sociedade Esportiva Caxias do Sul",
    "=" "Sport Club Internacional",
    "=" "Esporte Clube Juventude",
    "=" "Esporte Clube Pelotas",
    "=" "Associa\xe7" "\xe3" "o Atl\xe9" "tica Anapolina", // Associação Atlética Anapolina
    "=" "An\xe1" "polis Futebol Clube", // Anápolis Futebol Clube
    "=" "Atl\xe9" "tico Clube Goianiense", // Atlético Clube Goianiense
    "=" "Goi\xe2" "nia Esporte Clube", // Goiânia Esporte Clube
    "=" "Clube Atl\xe9" "tico Mineiro", // Clube Atlético Mineiro
    "=" "Associa\xe7" "\xe3" "o Atl\xe9" "tica Caldense", // Associação Atlética Caldense
    "=" "Uberl\xe2" "ndia Esporte Clube", // Uberlândia Esporte Clube
    "=" "Villa Nova Atl\xe9" "tico Clube", // Villa Nova Atlético Clube
    "=" "Paran\xe1" " Clube", // Paraná Clube
    "=" "Londrina Esporte Clube",
    "=" "Clube Malutrom",
    "=" "Coritiba Football Club",
    "=" "Central Sport Club",
    "=" "Ferrovi\xe1" "rio Esporte Clube", // Ferroviário Esporte Clube
    "=" "Clube Atl\xe9" "tico do Porto", // Clube Atlético do Porto
    "=" "Santa Cruz Futebol Clube",
    "=" "Am\xe9" "rica Football Club (RJ)", // América Football Club (RJ)
    "=" "Americano Futebol Clube (RJ)",
    "=" "Bangu Atl\xe9" "tico Clube", // Bangu Atlético Clube
    "=" "Botafogo de Futebol e Regatas",
    "=" "Ava\xed" " Futebol Clube", // Avaí Futebol Clube
    "=" "Crici\xfa" "ma Esporte Clube", // Criciúma Esporte Clube
    "=" "Figueirense Futebol Clube",
    "=" "Tubar\xe3" "o Futebol Clube", // Tubarão Futebol Clube
    "=" "Botafogo Futebol Clube (SP)",
    "=" "Sociedade Esportiva Palmeiras",
    "=" "Rio Branco Esporte Clube",
    "=" "Santos Futebol Clube",
    "=" "Sport Club do Recife",
    "=" "Associa\xe7" "\xe3" "o Atl\xe9" "tica Ponte Preta", // Associação Atlética Ponte Preta
    "=" "S\xe3" "o Paulo Futebol Clube", // São Paulo Futebol Clube
    "=" "Sociedade Esportiva do Gama",
    "=" "S\xe3" "o Raimundo Esporte Clube (AM)", // São Raimundo Esporte Clube (AM)
    "=" "Fluminense Football Club",
    "=" "Goi\xe1" "s Esporte Clube", // Goiás Esporte Clube
    "=" "Vila Nova Futebol Clube",
    "=" "Clube N\xe1" "utico Capibaribe", // Clube Náutico Capibaribe
    "=" "Esporte Clube Bahia",
    "=" "Fortaleza Esporte Clube",
    "=" "Joinville Esporte Clube",
    "=" "Am\xe9" "rica Futebol Clube (MG)", // América Futebol Clube (MG)
    "=" "Gr\xea" "mio Foot-Ball Porto-Alegrense", // Grêmio Foot-Ball Porto-Alegrense
    "=" "Clube de Regatas do Flamengo",
    "=" "Clube Atl\xe9" "tico Paranaense", // Clube Atlético Paranaense
    "=" "Sport Club Corinthians Paulista",};

std::vector<const char*> slice(const std::vector<const char*>& v, std::size_t from, std::size_t to) {
    return std::vector<const char*>(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(to));
}

std::vector<PYRAMID> make_pyramids() {
    std::vector<PYRAMID> p;
    p.push_back({"ARGENTINA", {
        // Every Argentine league club has its zone: a premier club sent down must keep the link
        // the second division picks its clubs by.
        {"ARGENTINE_PREMIER_DIVISION", 20, "ARGENTINE_METROPOLITAN_ZONE", 8500, 4000, 1, 0, 0, 0, 0,
         {"RIVER_PLATE", "SAN_LORENZO_DE_ALMAGRO", "BOCA_JUNIORS", "TALLERES_DE_CORDOBA", "VELEZ_SARSFIELD",
          "HURACAN", "ROSARIO_CENTRAL", "COLON_DE_SANTA_FE", "GIMNASIA_Y_ESGRIMA_DE_LA_PLATA", "INDEPENDIENTE",
          "NEWELL_S_OLD_BOYS", "CHACARITA_JUNIORS", "UNION_DE_SANTA_FE", "ESTUDIANTES_DE_LA_PLATA", "LANUS",
          "RACING_CLUB", "ARGENTINOS_JUNIORS", "BELGRANO_DE_CORDOBA", "BANFIELD", "NUEVA_CHICAGO"}, {}, 2},
        {"ARGENTINE_SECOND_DIVISION", 12, "ARGENTINE_METROPOLITAN_ZONE", 3800, 2000, 1, 0, 0, 0, 0,
         {"INSTITUTO_DE_CORDOBA", "QUILMES", "LOS_ANDES", "ALMAGRO", "ARSENAL_DE_SARANDI", "DEFENSA_Y_JUSTICIA",
          "PLATENSE", "TIGRE", "EL_PORVENIR", "CENTRAL_CORDOBA_DE_ROSARIO", "DEFENSORES_DE_BELGRANO",
          "HURACAN_DE_TRES_ARROYOS"}, {}, 2},
        {"ARGENTINE_SECOND_DIVISION", 13, "ARGENTINE_INTERIOR_ZONE", 3600, 1800, 1, 0, 0, 0, 0,
         {"GIMNASIA_Y_ESGRIMA_DE_CONCEPCION_DEL_URUGUAY", "SAN_MARTIN_DE_MENDOZA", "SAN_MARTIN_DE_SAN_JUAN",
          "GIMNASIA_Y_ESGRIMA_DE_JUJUY", "ATLETICO_RAFAELA", "ALMIRANTE_BROWN_DE_ARRECIFES", "RACING_DE_CORDOBA",
          "JUVENTUD_ANTONIANA_DE_SALTA", "GODOY_CRUZ_DE_MENDOZA", "VILLA_MITRE_DE_BAHIA_BLANCA",
          "INDEPENDIENTE_RIVADAVIA_DE_MENDOZA", "OLIMPO_DE_BAHIA_BLANCA", "ATLETICO_TUCUMAN"}},
        {"ARGENTINE_THIRD_DIVISION", 18, "ARGENTINE_METROPOLITAN_ZONE", 1800, 700, 2, 0, 0, 0, 0,
         {"ARGENTINO_DE_ROSARIO", "TEMPERLEY", "FERRO_CARRIL_OESTE", "GIMNASIA_Y_TIRO_DE_SALTA",
          "SAN_MARTIN_DE_TUCUMAN", "ALDOSIVI", "CIPOLLETTI_DE_RIO_NEGRO", "DOUGLAS_HAIG", "HURACAN_DE_CORRIENTES",
          "ALL_BOYS", "SAN_MIGUEL", "DEPORTIVO_MORON", "ESTUDIANTES_DE_BUENOS_AIRES", "ATLANTA",
          "DEPORTIVO_ESPA_OL", "GENERAL_PAZ_JUNIORS_DE_CORDOBA"}},
    }});
    p.push_back({"AUSTRALIA", {
        {"AUSTRALIAN_NATIONAL_SOCCER_LEAGUE", 14, nullptr, 3500, 1500, 1},
        {nullptr, 6, nullptr, 1200, 600, 2},
    }});
    p.push_back({"BELGIUM", {
        {"BELGIAN_FIRST_DIVISION", 18, nullptr, 7000, 2500, 1, 0, 0, 0, 0, {}, {}, 2},
        {"BELGIAN_SECOND_DIVISION", 18, nullptr, 2400, 1300, 1, 0, 0, 0, 0, {}, {}, 2},
        {"BELGIAN_THIRD_DIVISION", 16, "BELGIAN_THIRD_DIVISION_A", 1300, 800, 2, 49.6, 50.5, 0, 0, {}, {}, 1},
        {"BELGIAN_THIRD_DIVISION", 16, "BELGIAN_THIRD_DIVISION_B", 1300, 800, 2, 50.6, 51.4},
        {"BELGIAN_FOURTH_DIVISION_A", 12, nullptr, 800, 400, 3, 49.6, 50.5},
        {"BELGIAN_FOURTH_DIVISION_B", 12, nullptr, 800, 400, 3, 50.6, 51.4},
        {"BELGIAN_FOURTH_DIVISION_C", 12, nullptr, 800, 400, 3},
        {"BELGIAN_FOURTH_DIVISION_D", 12, nullptr, 800, 400, 3},
    }});
    p.push_back({"BRAZIL", {
        {"BRAZILIAN_NATIONAL_FIRST_DIVISION", 28, nullptr, 8500, 3500, 1, 0, 0, 0, 0,
         {"CRUZEIRO_ESPORTE_CLUBE", "CLUBE_DE_REGATAS_VASCO_DA_GAMA", "=Clube de Regatas do Flamengo",
          "SOCIEDADE_ESPORTIVA_PALMEIRAS", "SAO_PAULO_FUTEBOL_CLUBE", "SPORT_CLUB_CORINTHIANS_PAULISTA",
          "=Gr\xea" "mio Foot-Ball Porto-Alegrense", "SANTOS_FUTEBOL_CLUBE", "SPORT_CLUB_INTERNACIONAL",
          "CLUBE_ATLETICO_MINEIRO", "=Botafogo de Futebol e Regatas", "CORITIBA_FOOTBALL_CLUB",
          "SPORT_CLUB_DO_RECIFE", "ESPORTE_CLUBE_VITORIA", "CLUBE_ATLETICO_PARANAENSE",
          "ASSOCIACAO_ATLETICA_PONTE_PRETA", "ESPORTE_CLUBE_JUVENTUDE", "GUARANI_FUTEBOL_CLUBE",
          "ASSOCIACAO_PORTUGESA_DE_DESPORTOS", "PARANA_CLUBE"}, {}, 4},
        {"BRAZILIAN_NATIONAL_SECOND_DIVISION", 28, nullptr, 3400, 1800, 1, 0, 0, 0, 0, slice(BRAZIL_CUP, 0, 28), {}, 4},
        {"BRAZILIAN_NATIONAL_THIRD_DIVISION", 56, nullptr, 1800, 700, 2, 0, 0, 0, 0, slice(BRAZIL_CUP, 28, 71)},
        // The state championships take the clubs above first, then clubs of no national division.
        {"*", 10, "BRAZILIAN_BAHIA_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 15, "BRAZILIAN_CENTRAL_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 17, "BRAZILIAN_GAUCHO_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 14, "BRAZILIAN_GOIAS_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 12, "BRAZILIAN_MINAS_GERAIS_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 10, "BRAZILIAN_NORTH_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 16, "BRAZILIAN_NORTHEAST_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 12, "BRAZILIAN_PARANA_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 10, "BRAZILIAN_PERNAMBUCO_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 12, "BRAZILIAN_RIO_DE_JANEIRO_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 10, "BRAZILIAN_SANTA_CATARINA_STATE_CHAMPIONSHIP", 900, 500, 2},
        {"*", 16, "BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP", 900, 500, 2},
        {nullptr, 4, "BRAZILIAN_BAHIA_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_CENTRAL_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_GAUCHO_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_GOIAS_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_MINAS_GERAIS_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_NORTH_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_NORTHEAST_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_PARANA_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_PERNAMBUCO_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_RIO_DE_JANEIRO_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_SANTA_CATARINA_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 4, "BRAZILIAN_SAO_PAULO_LOWER_DIVISION", 500, 300, 3},
        {nullptr, 16, nullptr, 500, 250, 3},
    }});
    p.push_back({"CROATIA", {
        {"CROATIAN_FIRST_DIVISION", 16, nullptr, 5000, 1500, 1, 0, 0, 0, 0, {}, {}, 2},
        {"CROATIAN_A2_A_DIVISION", 16, nullptr, 1400, 700, 2, 42.6, 44.6},
        {"CROATIAN_A2_B_DIVISION", 16, nullptr, 1400, 700, 2, 45.0, 46.4},
        {"CROATIAN_THIRD_DIVISION_NORTH", 3, nullptr, 600, 400, 3},
        {"CROATIAN_THIRD_DIVISION_EAST", 3, nullptr, 600, 400, 3},
        {"CROATIAN_THIRD_DIVISION_SOUTH", 3, nullptr, 600, 400, 3},
        {"CROATIAN_THIRD_DIVISION_WEST", 3, nullptr, 600, 400, 3},
    }});
    p.push_back({"DENMARK", {
        {"DANISH_PREMIER_DIVISION", 12, nullptr, 5500, 2200, 1, 0, 0, 0, 0, {}, {}, 2},
        {"DANISH_FIRST_DIVISION", 16, nullptr, 2100, 1100, 1, 0, 0, 0, 0, {}, {}, 2},
        {"DANISH_SECOND_DIVISION", 16, nullptr, 1000, 600, 2},
        {"A_LOWER_DIVISION", 48, nullptr, 600, 200, 3},
    }});
    p.push_back({"ENGLAND", {
        {"ENGLISH_PREMIER_DIVISION", 20, nullptr, 9500, 5000, 1, 0, 0, 0, 0,
         {"MANCHESTER_UNITED", "ARSENAL", "LIVERPOOL", "CHELSEA", "NEWCASTLE_UNITED", "TOTTENHAM_HOTSPUR",
          "ASTON_VILLA", "EVERTON", "MIDDLESBROUGH", "SUNDERLAND", "SOUTHAMPTON"}, {}, 3},
        {"ENGLISH_FIRST_DIVISION", 24, nullptr, 4900, 2800, 1, 0, 0, 0, 0, {"CRYSTAL_PALACE", "=Wimbleford Athletic"}, {}, 3},
        {"ENGLISH_SECOND_DIVISION", 24, nullptr, 2700, 1500, 1, 0, 0, 0, 0,
         {"CARDIFF_CITY", "WREXHAM", "BRIGHTON_AND_HOVE_ALBION", "=Rushdean Town"}, {}, 4},
        {"ENGLISH_THIRD_DIVISION", 24, nullptr, 1500, 800, 1, 0, 0, 0, 0, {"SWANSEA_CITY", "=Brightwell Rovers"}, {}, 2},
        {"ENGLISH_CONFERENCE", 22, nullptr, 800, 450, 2},
        {"+English Northern League", 14, nullptr, 450, 200, 3},
        {"+English Southern League", 14, nullptr, 450, 200, 3, 0, 0, 0, 0, {"MERTHYR_TYDFIL"}},
        {"+English Isthmian League", 14, nullptr, 450, 200, 3},
    }});
    p.push_back({"FINLAND", {
        {"FINNISH_PREMIER_DIVISION", 12, nullptr, 3500, 1400, 1, 0, 0, 0, 0, {}, {}, 1},
        {"FINNISH_FIRST_DIVISION", 10, "FINNISH_FIRST_DIVISION_SOUTH", 1300, 700, 2, 60.1, 61.0},
        {"FINNISH_FIRST_DIVISION", 10, "FINNISH_FIRST_DIVISION_NORTH", 1300, 700, 2, 61.3, 66.0},
        {"FINNISH_SECOND_DIVISION_SOUTH", 8, nullptr, 600, 400, 3, 60.1, 61.0},
        {"FINNISH_SECOND_DIVISION_WEST", 8, nullptr, 600, 400, 3, 60.5, 62.5},
        {"FINNISH_SECOND_DIVISION_EAST", 8, nullptr, 600, 400, 3, 61.2, 63.0},
        {"FINNISH_SECOND_DIVISION_NORTH", 8, nullptr, 600, 400, 3, 63.0, 67.0},
        {"FINNISH_LOWER_DIVISION", 12, nullptr, 400, 200, 3},
    }});
    p.push_back({"FRANCE", {
        {"FRENCH_FIRST_DIVISION", 18, nullptr, 8000, 4000, 1, 0, 0, 0, 0, {"AS_MONACO", "METZ"}, {}, 3},
        {"FRENCH_SECOND_DIVISION", 20, nullptr, 3900, 2000, 1, 0, 0, 0, 0, {}, {}, 3},
        {"FRENCH_NATIONAL", 20, nullptr, 1900, 1000, 2, 0, 0, 0, 0, {}, {}, 3},
        {"FRENCH_CFA", 40, nullptr, 1000, 500, 3},
        {"FRENCH_LOWER_DIVISION", 30, nullptr, 500, 250, 3},
        {nullptr, 94, nullptr, 400, 100, 3},
    }});
    p.push_back({"GERMANY", {
        {"GERMAN_FIRST_DIVISION", 18, nullptr, 9200, 4200, 1, 0, 0, 0, 0,
         {"FC_BAYERN_MUNCHEN", "BAYER_04_LEVERKUSEN", "BORUSSIA_DORTMUND", "FC_SCHALKE_04", "HERTHA_BSC_BERLIN",
          "SV_WERDER_BREMEN", "_1_FC_KAISERLAUTERN", "VFB_STUTTGART", "HAMBURGER_SV", "TSV_MUNCHEN_1860",
          "VFL_WOLFSBURG", "SC_FREIBURG", "_1_FC_KOLN", "FC_HANSA_ROSTOCK", "FC_ENERGIE_COTTBUS",
          "EINTRACHT_FRANKFURT", "BORUSSIA_M_GLADBACH", "_1_FC_NURNBERG"}, {}, 3},
        {"GERMAN_SECOND_DIVISION", 18, nullptr, 4100, 2200, 1, 0, 0, 0, 0,
         {"VFL_BOCHUM", "ARMINIA_BIELEFELD", "MSV_DUISBURG", "HANNOVER_96", "KARLSRUHER_SC", "FC_ST__PAULI",
          "SPVGG_UNTERHACHING", "ROT_WEISS_OBERHAUSEN", "_1_FC_SAARBRUCKEN", "SSV_ULM_1846",
          "TENNIS_BORUSSIA_BERLIN", "FSV_MAINZ_05", "STUTTGARTER_KICKERS", "FORTUNA_DUSSELDORF",
          "SG_WATTENSCHEID_09", "VFB_LEIPZIG", "SG_HOECHST"}, {}, 4},
        {"GERMAN_REGIONAL", 18, "GERMAN_REGIONAL_DIVISION_NORTH", 2100, 900, 2, 51.6, 54.8, 0, 0,
         {"HAMBURGER_SV__A_", "SV_WERDER_BREMEN__A_", "HERTHA_BSC_BERLIN__A_", "TENNIS_BORUSSIA_BERLIN__A_",
          "FC_HANSA_ROSTOCK__A_", "VFL_WOLFSBURG_AMATEURE", "HANNOVER_96_AMATEURE", "FC_ST__PAULI__A_",
          "ARMINIA_BIELEFELD_AMATEURE", "FC_ENERGIE_COTTBUS_AMATEURE", "VFB_LEIPZIG_AMATEURE",
          "BORUSSIA_DORTMUND__A_", "FC_SCHALKE_04__A_", "VFL_BOCHUM__A_"}},
        {"GERMAN_REGIONAL", 18, "GERMAN_REGIONAL_DIVISION_SOUTH", 2100, 900, 2, 47.4, 51.4, 0, 0,
         {"FC_BAYERN_MUNCHEN__A_", "TSV_MUNCHEN_1860__A_", "VFB_STUTTGART__A_", "KARLSRUHER_SC__A_",
          "EINTRACHT_FRANKFURT__A_", "_1_FC_KAISERLAUTERN__A_", "SC_FREIBURG_AMATEURE", "SSV_ULM_1846_AMATEURE",
          "SPVGG_UNTERHACHING_AMATEURE", "_1_FC_NURNBERG_AMATEURE", "_1_FC_SAARBRUCKEN_AMATEURE",
          "STUTTGARTER_KICKERS_II", "FSV_MAINZ_05_II", "SG_HOECHST_II"}},
        {"A_LOWER_DIVISION", 35, nullptr, 900, 300, 3, 0, 0, 0, 0,
         {"BAYER_04_LEVERKUSEN__A_", "_1_FC_KOLN_AMATEURE", "BOR__M_GLADBACH_AMATEURE", "MSV_DUISBURG_AMATEURE",
          "RW_OBERHAUSEN_AMATEURE", "SG_WATTENSCHEID_09__A_", "FORTUNA_DUSSELDORF_II"}},
    }});
    p.push_back({"GREECE", {
        {"GREEK_PREMIER_DIVISION", 14, nullptr, 6000, 2000, 1, 0, 0, 0, 0, {}, {}, 2},
        {"GREEK_SECOND_DIVISION", 14, nullptr, 1900, 900, 1, 0, 0, 0, 0, {}, {}, 2},
        {"GREEK_LOWER_DIVISION", 18, nullptr, 800, 300, 3},
    }});
    p.push_back({"HOLLAND", {
        {"DUTCH_KPN_TELECOMPETITION", 18, nullptr, 8000, 2500, 1, 0, 0, 0, 0, {}, {}, 1},
        {"DUTCH_TOTO_DIVISION", 18, nullptr, 2400, 1200, 1},
        {"A_LOWER_DIVISION", 60, nullptr, 800, 200, 3},
    }});
    p.push_back({"ITALY", {
        {"ITALIAN_SERIE_A", 18, nullptr, 9300, 4500, 1, 0, 0, 0, 0,
         {"=Juventus", "=Milan", "=Inter", "=Roma", "=Lazio", "=Parma", "=Fiorentina", "=Bologna", "=Udinese",
          "=Atalanta", "=Brescia", "=Perugia", "=Torino", "=Lecce", "=Verona", "=Piacenza", "=Venezia", "=Chievo"}, {}, 4},
        {"ITALIAN_SERIE_B", 20, nullptr, 4400, 2200, 1, 0, 0, 0, 0,
         {"=Napoli", "=Sampdoria", "=Genoa", "=Bari", "=Cagliari", "=Reggina", "=Palermo", "=Salernitana",
          "=Vicenza", "=Empoli", "=Ancona", "=Como", "=Cosenza", "=Crotone", "=Messina", "=Modena", "=Pistoiese",
          "=Siena", "=Ternana", "=Cittadella"}, {}, 4},
        {"ITALIAN_SERIE_C1_A", 18, nullptr, 2100, 1100, 2, 43.6, 46.4, 0, 0,
         {"=Albinoleffe", "=Carrarese", "=Alzano", "=Arezzo", "=Cesena", "=Livorno", "=Lumezzane", "=Lecco",
          "=Pisa", "=Treviso", "=Reggiana", "=Triestina", "=Spal", "=Padova", "=Spezia", "=Monza", "=Varese",
          "=Lucchese"}, {}, 2},
        {"ITALIAN_SERIE_C1_B", 18, nullptr, 2100, 1100, 2, 37.2, 43.4, 0, 0,
         {"=Ascoli", "=Castel di Sangro", "=Avellino", "=L'Aquila", "=Catania", "=Benevento", "=Giulianova",
          "=Chieti", "=Lodigiani", "=Lanciano", "=Pescara", "=Fermana", "=Sora", "=Nocerina", "=Taranto",
          "=Vis Pesaro", "=Viterbese", "=Torres"}, {}, 2},
        {"ITALIAN_SERIE_C2_A", 18, nullptr, 1100, 600, 3, 44.9, 46.4, 0, 0,
         {"=Cremonese", "=Poggibonsi", "=Legnano", "=Alessandria", "=Meda", "=Viareggio", "=Montevarchi",
          "=Castelnuovo", "=Pavia", "=Prato", "=Pro Sesto", "=Biellese", "=Pro Vercelli", "=Sangiovannese",
          "=Rondinella", "=Novara", "=Valenzana", "=Pro Patria"}, {}, 2},
        {"ITALIAN_SERIE_C2_B", 18, nullptr, 1100, 600, 3, 42.6, 44.8, 0, 0,
         {"=Gubbio", "=Trento", "=Imolese", "=Fiorenzuola", "=Mantova", "=Brescello", "=Mestre", "=San Marino",
          "=Rimini", "=Gualdo", "=Sambenedettese", "=Teramo", "=Sassuolo", "=Montichiari", "=Alto Adige",
          "=Poggese", "=Thiene", "=Faenza"}, {}, 2},
        {"ITALIAN_SERIE_C2_C", 18, nullptr, 1100, 600, 3, 37.2, 42.5, 0, 0,
         {"=Acireale", "=Fidelis Andria", "=Campobasso", "=Igea Virtus", "=Catanzaro", "=Giugliano", "=Cavese",
          "=Martina", "=Foggia", "=Puteolana", "=Frosinone", "=Patern\xf2" /* Paternò */, "=Gela", "=Fasano",
          "=Nard\xf2" /* Nardò */, "=Palmese", "=Tricase", "=Sant'Anastasia"}, {}, 2},
        {"ITALIAN_SERIE_D", 27, nullptr, 600, 300, 3},
    }});
    p.push_back({"JAPAN", {
        {"JAPANESE_J_LEAGUE_1", 16, nullptr, 5000, 2000, 1, 0, 0, 0, 0, {}, {}, 2},
        {"JAPANESE_J_LEAGUE_2", 12, nullptr, 1900, 900, 1},
        {"JAPANESE_FOOTBALL_LEAGUE", 8, nullptr, 800, 500, 2},
        {"JAPANESE_UNIVERSITY_LEAGUE", 4, nullptr, 500, 300, 3},
        {"JAPANESE_ADMINISTRATIVE_DIVISION", 48, nullptr, 400, 150, 3},
    }});
    p.push_back({"NORTHERN_IRELAND", {
        {"NORTHERN_IRELAND_PREMIER_DIVISION", 5, "NORTHERN_IRISH_GROUP_A", 1800, 1000, 2, 0, 0, 0, 0, {}, {}, 1},
        {"NORTHERN_IRELAND_PREMIER_DIVISION", 5, "NORTHERN_IRISH_GROUP_B", 1700, 900, 2},
        {"NORTHERN_IRELAND_FIRST_DIVISION", 5, "NORTHERN_IRISH_GROUP_C", 900, 500, 3},
        {"NORTHERN_IRELAND_FIRST_DIVISION", 5, "NORTHERN_IRISH_GROUP_D", 850, 450, 3},
        {"NORTHERN_IRELAND_LOWER_DIVISION", 16, nullptr, 450, 150, 3},
    }});
    p.push_back({"NORWAY", {
        {"NORWEGIAN_PREMIER_DIVISION", 14, nullptr, 5000, 1600, 1, 0, 0, 0, 0, {}, {}, 2},
        {"NORWEGIAN_FIRST_DIVISION", 16, nullptr, 1500, 800, 2, 0, 0, 0, 0, {}, {}, 2},
        {"NORWEGIAN_SECOND_DIVISION_GROUP_1", 12, nullptr, 700, 400, 3, 58.0, 58.9},
        {"NORWEGIAN_SECOND_DIVISION_GROUP_2", 12, nullptr, 700, 400, 3, 59.0, 59.6},
        {"NORWEGIAN_SECOND_DIVISION_GROUP_3", 12, nullptr, 700, 400, 3, 59.7, 60.3},
        {"NORWEGIAN_SECOND_DIVISION_GROUP_4", 12, nullptr, 700, 400, 3, 60.4, 61.2},
        {"NORWEGIAN_SECOND_DIVISION_GROUP_5", 12, nullptr, 700, 400, 3, 61.3, 62.5},
        {"NORWEGIAN_SECOND_DIVISION_GROUP_6", 12, nullptr, 700, 400, 3, 62.6, 64.0},
        {"NORWEGIAN_SECOND_DIVISION_GROUP_7", 12, nullptr, 700, 400, 3, 64.1, 67.0},
        {"NORWEGIAN_SECOND_DIVISION_GROUP_8", 12, nullptr, 700, 400, 3, 67.1, 70.5},
        {"NORWEGIAN_THIRD_DIVISION", 24, nullptr, 400, 150, 3},
    }});
    p.push_back({"POLAND", {
        {"POLISH_FIRST_DIVISION", 16, nullptr, 4500, 1800, 1, 0, 0, 0, 0, {}, {}, 4},
        {"POLISH_SECOND_DIVISION", 20, nullptr, 1700, 800, 2, 0, 0, 0, 0, {}, {}, 4},
        {"POLISH_LOWER_DIVISION", 40, nullptr, 700, 250, 3},
    }});
    p.push_back({"PORTUGAL", {
        {"PORTUGUESE_PREMIER_DIVISION", 18, nullptr, 8000, 2200, 1, 0, 0, 0, 0,
         {"SPORT_LISBOA_E_BENFICA", "FUTEBOL_CLUBE_DO_PORTO", "SPORTING_CLUBE_DE_PORTUGAL",
          "SPORTING_CLUBE_DE_BRAGE", "CLUBE_SPORT_MARITIMO"}, {}, 3},
        {"PORTUGUESE_SECOND_DIVISION", 18, nullptr, 2100, 1100, 1, 0, 0, 0, 0, {}, {}, 3},
        {"PORTUGUESE_SECOND_DIVISION_B_NORTH", 20, nullptr, 1000, 500, 2, 41.0, 42.0, 0, 0,
         {"FUTEBOL_CLUBE_DO_PORTO_B", "SPORTING_CLUBE_DE_BRAGE_B"}},
        {"PORTUGUESE_SECOND_DIVISION_B_CENTRAL", 20, nullptr, 1000, 500, 2, 39.5, 40.9, 0, 0,
         {"SPORTING_CLUBE_DE_PORTUGAL_B"}},
        {"PORTUGUESE_SECOND_DIVISION_B_SOUTH", 20, nullptr, 1000, 500, 2, 37.0, 39.4, 0, 0,
         {"SPORT_LISBOA_E_BENFICA_B", "CLUBE_SPORT_MARITIMO_B"}},
        {"PORTUGUESE_THIRD_DIVISION", 40, nullptr, 500, 250, 3},
        {"A_LOWER_DIVISION", 30, nullptr, 300, 150, 3},
    }});
    p.push_back({"REPUBLIC_OF_IRELAND", {
        {"IRISH_PREMIER_DIVISION", 12, nullptr, 1800, 900, 2, 0, 0, 0, 0,
         {"=Cork City", "=Waterford United"}, {"Dublin", "Dublin", "Bray", "Drogheda"}, 2},
        {"IRISH_FIRST_DIVISION", 9, nullptr, 850, 450, 3, 0, 0, 0, 0,
         {"=Cobh Ramblers", "=Limerick F.C."}, {"Dublin", "Dundalk", "Longford", "Athlone", "Kilkenny", "Dublin", "Bray", "Drogheda", "Dublin"}},
        {"IRISH_MUNSTER_SENIOR_LEAGUE", 16, nullptr, 400, 150, 3},
        {"IRISH_LEINSTER_SENIOR_LEAGUE", 6, nullptr, 400, 150, 3, 0, 0, 0, 0, {}, {"Dublin", "Kilkenny"}},
        {"IRISH_ULSTER_SENIOR_LEAGUE", 6, nullptr, 400, 150, 3},
        {"IRISH_CONNACHT_SENIOR_LEAGUE", 7, nullptr, 400, 150, 3},
    }});
    p.push_back({"RUSSIA", {
        {"RUSSIAN_PREMIER_DIVISION", 16, nullptr, 6000, 2000, 1, 0, 0, 0, 0, {}, {}, 2},
        {"RUSSIAN_FIRST_DIVISION", 18, nullptr, 1900, 900, 1, 0, 0, 0, 0, {}, {}, 2},
        {"RUSSIAN_SECOND_DIVISION_WEST", 4, nullptr, 800, 400, 2},
        {"RUSSIAN_SECOND_DIVISION_CENTRAL", 4, nullptr, 800, 400, 2},
        {"RUSSIAN_SECOND_DIVISION_SOUTH", 4, nullptr, 800, 400, 2},
        {"RUSSIAN_SECOND_DIVISION_VOLGA", 4, nullptr, 800, 400, 2},
        {"RUSSIAN_SECOND_DIVISION_URAL", 4, nullptr, 800, 400, 2},
        {"RUSSIAN_SECOND_DIVISION_EAST", 4, nullptr, 800, 400, 2},
    }});
    p.push_back({"SCOTLAND", {
        {"SCOTTISH_PREMIER_DIVISION", 12, nullptr, 8500, 4000, 1, 0, 0, 0, 0, {"GLASGOW_CELTIC", "GLASGOW_RANGERS"}, {}, 1},
        {"SCOTTISH_FIRST_DIVISION", 10, nullptr, 2500, 1400, 1, 0, 0, 0, 0, {}, {}, 2},
        {"SCOTTISH_SECOND_DIVISION", 10, nullptr, 1300, 800, 2, 0, 0, 0, 0, {}, {}, 2},
        {"SCOTTISH_THIRD_DIVISION", 10, nullptr, 800, 450, 2},
        {"A_LOWER_DIVISION", 12, nullptr, 450, 200, 3, 0, 0, 0, 0, {"ELGIN_CITY", "PETERHEAD"}},
    }});
    p.push_back({"SPAIN", {
        {"SPANISH_FIRST_DIVISION", 20, nullptr, 9500, 4000, 1, 0, 0, 0, 0,
         {"REAL_MADRID_C_F_", "F_C__BARCELONA", "DEPORTIVO_DE_LA_CORU_A", "VALENCIA_C_F_", "ATHLETIC_CLUB_DE_BILBAO",
          "REAL_SOCIEDAD_C_F_", "REAL_BETIS_BALOMPIE", "SEVILLA_C_F_", "R_C_D__ESPANYOL", "R_C_D__MALLORCA",
          "REAL_CLUB_CELTA_DE_VIGO", "C_D__ALAVES", "REAL_VALLADOLID", "MALAGA_C_F_", "RAYO_VALLECANO_DE_MADRID",
          "REAL_ZARAGOZA", "CLUB_ATLETICO_OSASUNA", "U_D__LAS_PALMAS", "C_D__TENERIFE", "S_D__COMPOSTELA"}, {}, 3},
        {"SPANISH_SECOND_DIVISION", 22, nullptr, 3900, 1800, 1, 0, 0, 0, 0,
         {"ATLETICO_DE_MADRID", "REAL_OVIEDO_C_F_", "RACING_CLUB_DE_SANTANDER", "REAL_SPORTING_DE_GIJON",
          "ALBACETE_BALOMPIE", "C_D__BADAJOZ", "C_D__LEGANES", "EXTREMADURA_C_F_", "REAL_MURCIA_C_F_",
          "U_D__SALAMANCA", "S_D__EIBAR", "C_D__LOGRO_ES", "CORDOBA_C_F_", "ELCHE_C_F_", "LEVANTE_U_D_",
          "RECREATIVO_DE_HUELVA", "C_P__MERIDA", "C_D__CASTELLON", "C_D_OURENSE", "REAL_UNION_DE_IRUN",
          "CULTURAL_LEONESA"}, {}, 3},
        {"SPANISH_SECOND_DIVISION_B4", 20, nullptr, 1700, 700, 2, 36.0, 38.4, -7.5, 1.0,
         {"REAL_BETIS_BALOMPIE_B", "SEVILLA_C_F__B", "MALAGA_C_F__B", "RECREATIVO_DE_HUELVA_B", "CORDOBA_C_F__B",
          "U_D__LAS_PALMAS_B", "C_D__TENERIFE_B", "REAL_MURCIA_C_F__B", "ELCHE_C_F__B"}, {}, 3},
        {"SPANISH_SECOND_DIVISION_B1", 20, nullptr, 1700, 700, 2, 38.6, 43.6, -9.0, -5.6,
         {"REAL_CLUB_CELTA_DE_VIGO_B", "DEPORTIVO_DE_LA_CORU_A_B", "REAL_OVIEDO_C_F__B", "REAL_SPORTING_DE_GIJON_B",
          "S_D__COMPOSTELA_B", "C_D_OURENSE_B", "CULTURAL_LEONESA_B", "U_D__SALAMANCA_B", "REAL_VALLADOLID_B",
          "EXTREMADURA_C_F__B", "C_D__BADAJOZ_B", "C_P__MERIDA_B"}},
        {"SPANISH_SECOND_DIVISION_B2", 20, nullptr, 1700, 700, 2, 38.6, 43.6, -5.4, -2.4,
         {"ATHLETIC_CLUB_DE_BILBAO_B", "REAL_SOCIEDAD_C_F__B", "S_D__EIBAR_B", "DEPORTIVO_ALAVES_B",
          "RACING_CLUB_DE_SANTANDER_B", "REAL_MADRID_C_F__B", "ATLETICO_DE_MADRID_B", "RAYO_VALLECANO_DE_MADRID_B",
          "C_D__LEGANES_B", "REAL_UNION_DE_IRUN_B", "SESTAO_RIVER_CLUB", "BARAKALDO_C_F_", "C_D__AURRERA_VITORIA"}},
        {"SPANISH_SECOND_DIVISION_B3", 20, nullptr, 1700, 700, 2, 38.6, 43.6, -2.2, 3.2,
         {"F_C__BARCELONA_B", "R_C_D__ESPANYOL_B", "R_C_D__MALLORCA_B", "VALENCIA_C_F__B", "LEVANTE_U_D__B",
          "C_D__CASTELLON_B", "REAL_ZARAGOZA_B", "CLUB_ATLETICO_OSASUNA_B", "C_D__LOGRO_ES_B", "ALBACETE_BALOMPIE_B"}},
        {"SPANISH_LOWER_DIVISION", 30, nullptr, 700, 300, 3, 0, 0, 0, 0,
         {"AMURRIO_C_F_", "S_D__BEASAIN", "BERMEO_CLUB", "GERNIKA_CLUB", "S_D__LEMONA", "ELGOIBAR_C_D_",
          "HERNANI_C_D_", "ZALLA_U_C_", "CULTURAL_DURANGO", "S_D__AMOREBIETA", "ARENAS_GETXO_BILBAO",
          "AURRERA_ONDARROA_C_D_", "BASKONIA_C_D_", "SAN_PEDRO_U_D_", "SANTURTZI_C_D_", "TOLOSA_C_F_"}},
        {"A_LOWER_DIVISION", 40, nullptr, 300, 120, 3},
    }});
    p.push_back({"SWEDEN", {
        {"SWEDISH_PREMIER_DIVISION", 14, nullptr, 5000, 1800, 1, 0, 0, 0, 0, {}, {}, 2},
        {"SWEDISH_FIRST_DIVISION", 16, nullptr, 1700, 900, 2, 0, 0, 0, 0, {}, {}, 2},
        {"SWEDISH_SECOND_DIVISION_NORTH", 12, nullptr, 800, 400, 3, 62.2, 65.8, 14.0, 21.0},
        {"SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND", 12, nullptr, 800, 400, 3, 53.2, 53.9, 12.6, 14.6},
        {"SWEDISH_SECOND_DIVISION_EAST_GOTALAND", 12, nullptr, 800, 400, 3, 57.1, 58.9, 14.1, 16.9},
        {"SWEDISH_SECOND_DIVISION_WEST_GOTALAND", 12, nullptr, 800, 400, 3, 58.05, 58.45, 11.6, 13.9},
        {"SWEDISH_SECOND_DIVISION_EAST_SVEALAND", 12, nullptr, 800, 400, 3, 57.1, 58.9, 17.1, 18.9},
        {"SWEDISH_SECOND_DIVISION_WEST_SVEALAND", 12, nullptr, 800, 400, 3, 59.35, 59.65, 14.1, 16.9},
        {"SWEDISH_LOWER_DIVISION", 142, nullptr, 400, 100, 3},
    }});
    p.push_back({"TURKEY", {
        {"TURKISH_PREMIER_DIVISION", 18, nullptr, 7500, 1800, 1, 0, 0, 0, 0, {"GALATASARAY", "FENERBAHCE", "BESIKTAS"}, {}, 3},
        {"TURKISH_2__DIVISION_CATEGORY_A", 20, nullptr, 1700, 900, 1, 0, 0, 0, 0, {}, {}, 3},
        {"TURKISH_2__DIVISION_CATEGORY_B_G1", 10, nullptr, 800, 400, 2, 0, 0, 26.0, 28.9},
        {"TURKISH_2__DIVISION_CATEGORY_B_G2", 10, nullptr, 800, 400, 2, 0, 0, 29.0, 31.9},
        {"TURKISH_2__DIVISION_CATEGORY_B_G3", 10, nullptr, 800, 400, 2, 0, 0, 32.0, 34.9},
        {"TURKISH_2__DIVISION_CATEGORY_B_G4", 10, nullptr, 800, 400, 2, 0, 0, 35.0, 38.9},
        {"TURKISH_2__DIVISION_CATEGORY_B_G5", 10, nullptr, 800, 400, 2, 0, 0, 39.0, 44.0},
        {"TURKISH_LOWER_DIVISION", 12, nullptr, 400, 150, 3},
    }});
    p.push_back({"UNITED_STATES", {
        {"AMERICAN_MAJOR_LEAGUE", 12, nullptr, 3500, 1800, 1, 0, 0, 0, 0,
         {"NEW_ENGLAND_REVOLUTION", "NY_NJ_METROSTARS", "WASHINGTON_DC_UNITED", "MIAMI_FUSION_FC", "COLUMBUS_CREW",
          "TAMPA_BAY_MUTINY", "DALLAS_BURN", "CHICAGO_FIRE", "COLORADO_RAPIDS", "KANSAS_CITY_WIZARDS",
          "LOS_ANGELES_GALAXY", "SAN_JOSE_CLASH"}},
        {"AMERICAN_A_LEAGUE", 12, nullptr, 1200, 600, 2},
        {"AMERICAN_USISL", 12, nullptr, 600, 300, 3},
        // The all-star sides are clubs of no league with empty squads.
        {nullptr, 2, nullptr, 3000, 3000, 1, 0, 0, 0, 0, {"MLS_ALL_STARS_EAST", "MLS_ALL_STARS_WEST"}, {}, 0, -1},
    }});
    p.push_back({"WALES", {
        {"WELSH_PREMIER_DIVISION", 18, nullptr, 900, 350, 3},
        {"WELSH_LOWER_DIVISION", 16, nullptr, 340, 100, 3},
    }});
    return p;
}

}  // namespace

const std::vector<PYRAMID>& league_pyramids() {
    static const std::vector<PYRAMID> pyramids = make_pyramids();
    return pyramids;
}

const std::vector<PYRAMID>& pyramid_additions() {
    static const std::vector<PYRAMID> additions = {
        // The qualification league's clubs, who join the pool below the second division in the
        // game.
        {"DENMARK", {{"DANISH_KVALIFIKATIONSRAKKEN", 4, nullptr, 750, 550, 3}}},
        // More clubs below the first division than the cup's 44, so that its pick is a pick.
        {"FINLAND", {{"FINNISH_LOWER_DIVISION", 5, nullptr, 350, 200, 3}}},
    };
    return additions;
}

const std::vector<NAMED_ABROAD>& named_clubs_abroad() {
    static const std::vector<NAMED_ABROAD> clubs = {
        {"CHILE", "COLO_COLO"},         {"CHILE", "UNIV_DE_CHILE"},     {"CHILE", "UNIV_CATOLICA"},
        {"URUGUAY", "PENAROL"},         {"URUGUAY", "NACIONAL_MONTEVIDEO"}, {"PARAGUAY", "OLIMPIA"},
        {"PARAGUAY", "CERRO_PORTE_O"},
    };
    return clubs;
}

}  // namespace world
