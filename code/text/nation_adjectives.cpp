// The word tables of nationality and continent adjectives in the languages where they agree with
// their noun, and the adjective served for a record, language and noun kind.
#include "code/text/nation_adjectives.h"

#include <cstring>
#include <iterator>

#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/text/region_forms.h"
#include "framework/lang_format.h"

namespace {

constexpr int16_t minimum_capacity = 50;

// One well-known nation's words. Portuguese, Italian and Spanish: masculine singular, feminine
// singular, masculine plural, feminine plural (all null where the language has no words for the
// nation). Danish and Swedish: the noun for a person of the nation, or null.
struct NATION_WORDS {
  const int32_t* index;  // the nation's named index
  const char* portuguese[4];
  const char* italian[4];
  const char* spanish[4];
  const char* danish;
  const char* swedish;
};

const NATION_WORDS nation_words[] = {
    {&named_index::AFGHANISTAN, {"Afeg\xE3o", "Afeg\xE3", "Afeg\xE3os", "Afeg\xE3s"},  // Afegão Afegã Afegãos Afegãs
     {"afgano", "afgana", "afgani", "afgane"},
     {"Afgano", "Afgana", "Afganos", "Afganas"}, "Afghaner", "Afghan"},
    {&named_index::ALBANIA, {"Alban\xEAs", "Albanesa", "Albaneses", "Albanesas"},  // Albanês
     {"albanese", "albanese", "albanesi", "albanesi"},
     {"Alban\xE9s", "Albanesa", "Albaneses", "Albanesas"}, "Albaner", "Albanier"},  // Albanés
    {&named_index::ALGERIA, {"Argelino", "Argelina", "Argelinos", "Argelinas"},
     {"algerino", "algerina", "algerini", "algerine"},
     {"Argelino", "Argelina", "Argelinos", "Argelinas"}, "Algerier", "Algerier"},
    {&named_index::ANDORRA, {"Andorrano", "Andorrana", "Andorranos", "Andorranas"},
     {"andorrano", "andorrana", "andorrani", "andorrane"},
     {"Andorrano", "Andorrana", "Andorranos", "Andorranas"}, "Andorraner", "Andorran"},
    {&named_index::ANGOLA, {"Angolano", "Angolana", "Angolanos", "Angolanas"},
     {"angolano", "angolana", "angolani", "angolane"},
     {"Angole\xF1o", "Angole\xF1" "a", "Angole\xF1os", "Angole\xF1" "as"}, "Angolaner", "Angolan"},  // Angoleño Angoleña Angoleños Angoleñas
    {&named_index::ANTIGUA___BARBUDA, {},
     {"antiguano", "antiguana", "antiguani", "antiguane"},
     {"De Antigua y Barbuda", "De Antigua y Barbuda", "De Antigua y Barbuda", "De Antigua y Barbuda"}, nullptr, nullptr},
    {&named_index::ARGENTINA, {"Argentino", "Argentina", "Argentinos", "Argentinas"},
     {"argentino", "argentina", "argentini", "argentine"},
     {"Argentino", "Argentina", "Argentinos", "Argentinas"}, "Argentiner", "Argentinare"},
    {&named_index::ARMENIA, {"Arm\xE9nio", "Arm\xE9nia", "Arm\xE9nios", "Arm\xE9nias"},  // Arménio Arménia Arménios Arménias
     {"armeno", "armena", "armeni", "armene"},
     {"Armenio", "Armenia", "Armenios", "Armenias"}, "Armenier", "Armenier"},
    {&named_index::ARUBA, {},
     {"arubano", "arubana", "arubani", "arubane"},
     {"Arube\xF1o", "Arube\xF1" "a", "Arube\xF1os", "Arube\xF1" "as"}, nullptr, nullptr},  // Arubeño Arubeña Arubeños Arubeñas
    {&named_index::AUSTRALIA, {"Australiano", "Australiana", "Australianos", "Australianas"},
     {"australiano", "australiana", "australiani", "australiane"},
     {"Australiano", "Australiana", "Australianos", "Australianas"}, "Australier", "Australier"},
    {&named_index::AUSTRIA, {"Austr\xED" "aco", "Austr\xED" "aca", "Austr\xED" "acos", "Austr\xED" "acas"},  // Austríaco Austríaca Austríacos Austríacas
     {"austriaco", "austriaca", "austriachi", "austriache"},
     {"Austriaco", "Austriaca", "Austriacos", "Austriacas"}, "\xD8striger", "\xD6sterrikare"},  // Østriger Österrikare
    {&named_index::AZERBAIJAN, {"Azerbaijano", "Azerbaijana", "Azerbaijanos", "Azerbaijanas"},
     {"azero", "azera", "azeri", "azere"},
     {"Azerbaiyano", "Azerbaiyana", "Azerbaiyanos", "Azerbaiyanas"}, "Aserbajdsjaner", "Azerbajdzjanare"},
    {&named_index::THE_BAHAMAS, {},
     {"bahamense", "bahamense", "bahamensi", "bahamensi"},
     {"Bahame\xF1o", "Bahame\xF1" "a", "Bahame\xF1os", "Bahame\xF1" "as"}, "Bahamaner", "Bahaman"},  // Bahameño Bahameña Bahameños Bahameñas
    {&named_index::BAHRAIN, {},
     {"bahreinita", "bahreinita", "bahreiniti", "bahreinite"},
     {"Bahrein\xED", "Bahrein\xED", "Bahrein\xED" "es", "Bahrein\xED" "es"}, nullptr, nullptr},  // Bahreiní Bahreiníes
    {&named_index::BANGLADESH, {},
     {"bengalese", "bengalese", "bengalesi", "bengalesi"},
     {"Banglades\xED", "Banglades\xED", "Banglades\xED" "es", "Banglades\xED" "es"}, "Bangladesher", "Bangladeshier"},  // Bangladesí Bangladesíes
    {&named_index::BARBADOS, {},
     {"barbadiano", "barbadiana", "barbadiani", "barbadiane"},
     {"Barbadense", "Barbadense", "Barbadenses", "Barbadenses"}, "Barbadier", "Barbadier"},
    {&named_index::BELARUS, {"Bielorrusso", "Bielorrussa", "Bielorrussos", "Bielorrussas"},
     {"bielorusso", "bielorussa", "bielorussi", "bielorusse"},
     {"Bielorruso", "Bielorrusa", "Bielorrusos", "Bielorrusas"}, "Hviderusser", "Vitryss"},
    {&named_index::BELGIUM, {"Belga", "Belga", "Belgas", "Belgas"},
     {"belga", "belga", "belgi", "belghe"},
     {"Belga", "Belga", "Belgas", "Belgas"}, "Belgier", "Belgare"},
    {&named_index::BELIZE, {},
     {"beliziano", "beliziana", "beliziani", "beliziane"},
     {"de Belice", "de Belice", "de Belice", "de Belice"}, "Belizer", "Belizier"},
    {&named_index::BENIN, {},
     {"beninese", "beninese", "beninesi", "beninesi"},
     {"Benin\xE9s", "Beninesa", "Benineses", "Beninesas"}, "Beniner", "Beninier"},  // Beninés
    {&named_index::BERMUDA, {},
     {"bermudiano", "bermudiana", "bermudiani", "bermudiane"},
     {"Bermude\xF1o", "Bermude\xF1" "a", "Bermude\xF1os", "Bermude\xF1" "as"}, nullptr, nullptr},  // Bermudeño Bermudeña Bermudeños Bermudeñas
    {&named_index::BOLIVIA, {"Boliviano", "Boliviana", "Bolivianos", "Bolivianas"},
     {"boliviano", "boliviana", "boliviani", "boliviane"},
     {"Boliviano", "Boliviana", "Bolivianos", "Bolivianas"}, "Bolivianer", "Bolivian"},
    {&named_index::BOSNIA_HERZEGOVINA, {"B\xF3snio", "B\xF3snia", "B\xF3snios", "B\xF3snias"},  // Bósnio Bósnia Bósnios Bósnias
     {"bosniaco", "bosniaca", "bosniachi", "bosniache"},
     {"Bosnio", "Bosnia", "Bosnios", "Bosnias"}, "Bosnier", "Bosnier"},
    {&named_index::BOTSWANA, {"Botsuan\xEAs", "Botsuanesa", "Botsuaneses", "Botsuanesas"},  // Botsuanês
     {"botswano", "botswana", "botswani", "botswane"},
     {"Botsuano", "Botsuana", "Botsuanos", "Botsuanas"}, "Botswaner", "Botswanier"},
    {&named_index::BRAZIL, {"Brasileiro", "Brasileira", "Brasileiros", "Brasileiras"},
     {"brasiliano", "brasiliana", "brasiliani", "brasiliane"},
     {"Brasile\xF1o", "Brasile\xF1" "a", "Brasile\xF1os", "Brasile\xF1" "as"}, "Brasilianer", "Brasilianare"},  // Brasileño Brasileña Brasileños Brasileñas
    {&named_index::BRUNEI_DARUSSALAM, {},
     {"bruneiano", "bruneiana", "bruneiani", "bruneiane"},
     {"Bruneano", "Bruneana", "Bruneanos", "Bruneanas"}, "Bruneier", "Bruneiare"},
    {&named_index::BULGARIA, {"B\xFAlgaro", "B\xFAlgara", "B\xFAlgaros", "B\xFAlgaras"},  // Búlgaro Búlgara Búlgaros Búlgaras
     {"bulgaro", "bulgara", "bulgari", "bulgare"},
     {"B\xFAlgaro", "B\xFAlgara", "B\xFAlgaros", "B\xFAlgaras"}, "Bulgarer", "Bulgar"},  // Búlgaro Búlgara Búlgaros Búlgaras
    {&named_index::BURKINO_FASO, {},
     {"burkinab\xE9", "burkinab\xE9", "burkinab\xE9", "burkinab\xE9"},  // burkinabé
     {"Burkin\xE9s", "Burkinesa", "Burkineses", "Burkinesas"}, "Burkinaber", "Burkinier"},  // Burkinés
    {&named_index::BURUNDI, {},
     {"burundese", "burundese", "burundesi", "burundesi"},
     {"Burund\xE9s", "Burundesa", "Burundeses", "Burundesas"}, "Burundier", "Burundier"},  // Burundés
    {&named_index::COMMONWEALTH_OF_SOVIET_STATES, {},
     {"della CSI", "della CSI", "della CSI", "della CSI"},
     {"de la CEI", "de la CEI", "de la CEI", "de la CEI"}, nullptr, nullptr},
    {&named_index::CAMEROON, {"Camaron\xEAs", "Camaronesa", "Camaroneses", "Camaronesas"},  // Camaronês
     {"camerunese", "camerunese", "camerunesi", "camerunesi"},
     {"Camerun\xE9s", "Camerunesa", "Cameruneses", "Camerunesas"}, "Camerouner", "Kamerunier"},  // Camerunés
    {&named_index::CANADA, {"Canadiano", "Canadiana", "Canadianos", "Canadianas"},
     {"canadese", "canadese", "canadesi", "canadesi"},
     {"Canadiense", "Canadiense", "Canadienses", "Canadienses"}, "Canadier", "Kanadensare"},
    {&named_index::CAPE_VERDE_ISLANDS, {"Cabo-verdiano", "Cabo-verdiana", "Cabo-verdianos", "Cabo-verdianas"},
     {"capoverdiano", "capoverdiana", "capoverdiani", "capoverdiane"},
     {"Caboverdiano", "Caboverdiana", "Caboverdianos", "Caboverdianas"}, "Kapverder", "Kapverdier"},
    {&named_index::CAYMAN_ISLANDS, {},
     {"delle Isole Cayman", "delle Isole Cayman", "delle Isole Cayman", "delle Isole Cayman"},
     {"de las Islas Caim\xE1n", "de las Islas Caim\xE1n", "de las Islas Caim\xE1n", "de las Islas Caim\xE1n"}, nullptr, nullptr},  // Caimán
    {&named_index::CENTRAL_AFRICAN_REPUBLIC, {"Centro-africano", "Centro-africana", "Centro-africanos", "Centro-africanas"},
     {"centrafricano", "centrafricana", "centrafricani", "centrafricane"},
     {"Centroafricano", "Centroafricana", "Centroafricanos", "Centroafricanas"}, "Centralafrikaner", "Centralafrikan"},
    {&named_index::CHAD, {},
     {"ciadiano", "ciadiana", "ciadiani", "ciadiane"},
     {"Chadiano", "Chadiana", "Chadianos", "Chadianas"}, "Tchader", "Tchadier"},
    {&named_index::CHILE, {"Chileno", "Chilena", "Chilenos", "Chilenas"},
     {"cileno", "cilena", "cileni", "cilene"},
     {"Chileno", "Chilena", "Chilenos", "Chilenas"}, "Chilener", "Chilenare"},
    {&named_index::CHINA, {"Chin\xEAs", "Chinesa", "Chineses", "Chinesas"},  // Chinês
     {"cinese", "cinese", "cinesi", "cinesi"},
     {"Chino", "China", "Chinos", "Chinas"}, "Kineser", "Kines"},
    {&named_index::COLOMBIA, {"Colombiano", "Colombiana", "Colombianos", "Colombianas"},
     {"colombiano", "colombiana", "colombiani", "colombiane"},
     {"Colombiano", "Colombiana", "Colombianos", "Colombianas"}, "Colombianer", "Colombian"},
    {&named_index::THE_CONGO, {"Congol\xEAs", "Congolesa", "Congoleses", "Congolesas"},  // Congolês
     {"congolese", "congolese", "congolesi", "congolesi"},
     {"Congole\xF1o", "Congole\xF1" "a", "Congole\xF1os", "Congole\xF1" "as"}, "Congoleser", "Kongoles"},  // Congoleño Congoleña Congoleños Congoleñas
    {&named_index::COOK_ISLANDS, {},
     {"delle Isole Cook", "delle Isole Cook", "delle Isole Cook", "delle Isole Cook"},
     {"de las Islas Cook", "de las Islas Cook", "de las Islas Cook", "de las Islas Cook"}, nullptr, nullptr},
    {&named_index::COSTA_RICA, {"Costarriquenho", "Costarriquenha", "Costarriquenhos", "Costarriquenhas"},
     {"costaricano", "costaricana", "costaricani", "costaricane"},
     {"Costarricense", "Costarricense", "Costarricenses", "Costarricenses"}, "Costaricaner", "Costarican"},
    {&named_index::CROATIA, {"Croata", "Croata", "Croatas", "Croatas"},
     {"croato", "croata", "croati", "croate"},
     {"Croata", "Croata", "Croatas", "Croatas"}, "Kroat", "Kroat"},
    {&named_index::CUBA, {"Cubano", "Cubana", "Cubanos", "Cubanas"},
     {"cubano", "cubana", "cubani", "cubane"},
     {"Cubano", "Cubana", "Cubanos", "Cubanas"}, "Cubaner", "Kuban"},
    {&named_index::CYPRUS, {"Cipriota", "Cipriota", "Cipriotas", "Cipriotas"},
     {"cipriota", "cipriota", "ciprioti", "cipriote"},
     {"Chipriota", "Chipriota", "Chipriotas", "Chipriotas"}, "Cypriot", "Cypriot"},
    {&named_index::CZECH_REPUBLIC, {"Checo", "Checa", "Checos", "Checas"},
     {"ceco", "ceca", "cechi", "ceche"},
     {"Checo", "Checa", "Checos", "Checas"}, "Tjekke", "Tjeck"},
    {&named_index::CZECHOSLOVAKIA, {"Checoslovaco", "Checoslovaca", "Checoslovacos", "Checoslovacas"},
     {"cecoslovacco", "cecoslovacca", "cecoslovacchi", "cecoslovacche"},
     {"Checoslovaco", "Checoslovaca", "Checoslovacos", "Checoslovacas"}, "Tjekkoslovak", "Tjeckoslovak"},
    {&named_index::DENMARK, {"Dinamarqu\xEAs", "Dinamarquesa", "Dinamarqueses", "Dinamarquesas"},  // Dinamarquês
     {"danese", "danese", "danesi", "danesi"},
     {"Dan\xE9s", "Danesa", "Daneses", "Danesas"}, "Dansker", "Dansk"},  // Danés
    {&named_index::DJIBOUTI, {},
     {"gibutiano", "gibutiana", "gibutiani", "gibutiane"},
     {"Yibutiano", "Yibutiana", "Yibutianos", "Yibutianas"}, "Djiboutier", "Djiboutier"},
    {&named_index::DOMINICA, {"Dominiqu\xEAs", "Dominiquesa", "Dominiqueses", "Dominiquesas"},  // Dominiquês
     {"dominicense", "dominicense", "dominicensi", "dominicensi"},
     {"Dominiqu\xE9s", "Dominiquesa", "Dominiqueses", "Dominiquesas"}, "Dominicaner", "Dominikier"},  // Dominiqués
    {&named_index::DOMINICAN_REPUBLIC, {"Dominicano", "Dominicana", "Dominicanos", "Dominicanas"},
     {"dominicano", "dominicana", "dominicani", "dominicane"},
     {"Dominicano", "Dominicana", "Dominicanos", "Dominicanas"}, "Dominikaner", "Dominikan"},
    {&named_index::EAST_GERMANY, {},
     {"tedesco dell'Est", "tedesco dell'Est", "tedesco dell'Est", "tedesco dell'Est"},
     {"Alem\xE1n Oriental", "Alemana Oriental", "Alemanes Orientales", "Alemanas Orientales"}, nullptr, nullptr},  // Alemán
    {&named_index::ECUADOR, {"Equatoriano", "Equatoriana", "Equatorianos", "Equatorianas"},
     {"ecuadoriano", "ecuadoriana", "ecuadoriani", "ecuadoriane"},
     {"Ecuatoriano", "Ecuatoriana", "Ecuatorianos", "Ecuatorianas"}, "Ecuadorianer", "Ecuadorian"},
    {&named_index::EGYPT, {"Eg\xEDpcio", "Eg\xEDpcia", "Eg\xEDpcios", "Eg\xEDpcias"},  // Egípcio Egípcia Egípcios Egípcias
     {"egiziano", "egiziana", "egiziani", "egiziane"},
     {"Egipcio", "Egipcia", "Egipcios", "Egipcias"}, "Egypter", "Egyptier"},
    {&named_index::REPUBLIC_OF_IRELAND, {"Irland\xEAs", "Irlandesa", "Irlandeses", "Irlandesas"},  // Irlandês
     {"irlandese", "irlandese", "irlandesi", "irlandesi"},
     {"Irland\xE9s", "Irlandesa", "Irlandeses", "Irlandesas"}, "Irer", "Irl\xE4ndare"},  // Irlandés Irländare
    {&named_index::EL_SALVADOR, {"Salvadorenho", "Salvadorenha", "Salvadorenhos", "Salvadorenhas"},
     {"salvadoregno", "salvadoregna", "salvadoregni", "salvadoregne"},
     {"Salvadore\xF1o", "Salvadore\xF1" "a", "Salvadore\xF1os", "Salvadore\xF1" "as"}, "Salvadoraner", "Salvadoran"},  // Salvadoreño Salvadoreña Salvadoreños Salvadoreñas
    {&named_index::ENGLAND, {"Ingl\xEAs", "Inglesa", "Ingleses", "Inglesas"},  // Inglês
     {"inglese", "inglese", "inglesi", "inglesi"},
     {"Ingl\xE9s", "Inglesa", "Ingleses", "Inglesas"}, "Engl\xE6nder", "Engelsman"},  // Inglés Englænder
    {&named_index::EQUATORIAL_GUINEA, {"Equato-guineense", "Equato-guineense", "Equato-guineenses", "Equato-guineenses"},
     {"equatoguineano", "equatoguineana", "equatoguineani", "equatoguineane"},
     {"Ecuatoguineano", "Ecuatoguineana", "Ecuatoguineanos", "Ecuatoguineanas"}, "\xC6kvatorialguineaner", "Ekvatorialguinier"},  // Ækvatorialguineaner
    {&named_index::ESTONIA, {"Est\xF3nio", "Est\xF3nia", "Est\xF3nios", "Est\xF3nias"},  // Estónio Estónia Estónios Estónias
     {"estone", "estone", "estoni", "estoni"},
     {"Estonio", "Estonia", "Estonios", "Estonias"}, "Ester", "Estl\xE4ndare"},  // Estländare
    {&named_index::ETHIOPIA, {"Et\xEDope", "Et\xEDope", "Et\xEDopes", "Et\xEDopes"},  // Etíope Etíopes
     {"etiope", "etiope", "etiopi", "etiopi"},
     {"Et\xEDope", "Et\xEDope", "Et\xEDopes", "Et\xEDopes"}, "Etiopier", "Etiopier"},  // Etíope Etíopes
    {&named_index::FAROE_ISLANDS, {},
     {"faroese", "faroese", "faroesi", "faroesi"},
     {"Fero\xE9s", "Feroesa", "Feroeses", "Feroesas"}, "F\xE6ring", "F\xE4ring"},  // Feroés Færing Färing
    {&named_index::FIJI, {},
     {"figiano", "figiana", "figiani", "figiane"},
     {"Fiyiano", "Fiyiana", "Fiyianos", "Fiyianas"}, "Fijianer", "Fijian"},
    {&named_index::FINLAND, {"Finland\xEAs", "Finlandesa", "Finlandeses", "Finlandesas"},  // Finlandês
     {"finlandese", "finlandese", "finlandesi", "finlandesi"},
     {"Finland\xE9s", "Finlandesa", "Finlandeses", "Finlandesas"}, "Finne", "Finl\xE4ndare"},  // Finlandés Finländare
    {&named_index::FRANCE, {"Franc\xEAs", "Francesa", "Franceses", "Francesas"},  // Francês
     {"francese", "francese", "francesi", "francesi"},
     {"Franc\xE9s", "Francesa", "Franceses", "Francesas"}, "Franskmand", "Fransman"},  // Francés
    {&named_index::FYR_OF_MACEDONIA, {"Maced\xF3nio", "Maced\xF3nia", "Maced\xF3nios", "Maced\xF3nias"},  // Macedónio Macedónia Macedónios Macedónias
     {"macedone", "macedone", "macedoni", "macedoni"},
     {"Macedonio", "Macedonia", "Macedonios", "Macedonias"}, "Makedoner", "Makedonier"},
    {&named_index::GABON, {"Gabon\xEAs", "Gabonesa", "Gaboneses", "Gabonesas"},  // Gabonês
     {"gabonese", "gabonese", "gabonesi", "gabonesi"},
     {"Gabon\xE9s", "Gabonesa", "Gaboneses", "Gabonesas"}, "Gaboner", "Gabones"},  // Gabonés
    {&named_index::THE_GAMBIA, {"Gambiano", "Gambiana", "Gambianos", "Gambianas"},
     {"gambiano", "gambiana", "gambiani", "gambiane"},
     {"Gambiano", "Gambiana", "Gambianos", "Gambianas"}, "Gambier", "Gambier"},
    {&named_index::GEORGIA, {"Georgiano", "Georgiana", "Georgianos", "Georgianas"},
     {"georgiano", "georgiana", "georgiani", "georgiane"},
     {"Georgiano", "Georgiana", "Georgianos", "Georgianas"}, "Georgier", "Georgier"},
    {&named_index::GERMANY, {"Alem\xE3o", "Alem\xE3", "Alem\xE3" "es", "Alem\xE3s"},  // Alemão Alemã Alemães Alemãs
     {"tedesco", "tedesca", "tedeschi", "tedesche"},
     {"Alem\xE1n", "Alemana", "Alemanes", "Alemanas"}, "Tysker", "Tysk"},  // Alemán
    {&named_index::GHANA, {"Gan\xEAs", "Ganesa", "Ganeses", "Ganesas"},  // Ganês
     {"ghanese", "ghanese", "ghanesi", "ghanesi"},
     {"Ghan\xE9s", "Ghanesa", "Ghaneses", "Ghanesas"}, "Ghaneser", "Ghanan"},  // Ghanés
    {&named_index::GREECE, {"Grego", "Grega", "Gregos", "Gregas"},
     {"greco", "greca", "greci", "greche"},
     {"Griego", "Griega", "Griegos", "Griegas"}, "Gr\xE6ker", "Grek"},  // Græker
    {&named_index::GRENADA, {},
     {"grenadino", "grenadina", "grenadini", "grenadine"},
     {"Granadino", "Granadina", "Granadinos", "Granadinas"}, "Grenader", "Grenadier"},
    {&named_index::GUATEMALA, {"Guatemalteco", "Guatemalteca", "Guatemaltecos", "Guatemaltecas"},
     {"guatemalteco", "guatemalteca", "guatemaltechi", "guatemalteche"},
     {"Guatemalteco", "Guatemalteca", "Guatemaltecos", "Guatemaltecas"}, "Guatemalaner", "Guatemalan"},
    {&named_index::GUINEA, {"Guineense", "Guineense", "Guineenses", "Guineenses"},
     {"guineano", "guineana", "guineani", "guineane"},
     {"Guineano", "Guineana", "Guineanos", "Guineanas"}, "Guineaner", "Guinier"},
    {&named_index::GUINEA_BISSAU, {"Bissau-guineense", "Bissau-guineense", "Bissau-guineenses", "Bissau-guineenses"},
     {"bissauguineano", "bissauguineana", "bissauguineani", "bissauguineane"},
     {"Bisauguineano", "Bisauguineana", "Bisauguineanos", "Bisauguineanas"}, nullptr, nullptr},
    {&named_index::GUYANA, {"Guian\xEAs", "Guianesa", "Guianeses", "Guianesas"},  // Guianês
     {"guyanese", "guyanese", "guyanesi", "guyanesi"},
     {"Guyan\xE9s", "Guyanesa", "Guyaneses", "Guyanesas"}, "Guyaner", "Guyanier"},  // Guyanés
    {&named_index::HAITI, {"Haitiano", "Haitiana", "Haitianos", "Haitianas"},
     {"haitiano", "haitiana", "haitiani", "haitiane"},
     {"Haitiano", "Haitiana", "Haitianos", "Haitianas"}, "Haitianer", "Haitier"},
    {&named_index::HOLLAND, {"Holand\xEAs", "Holandesa", "Holandeses", "Holandesas"},  // Holandês
     {"olandese", "olandese", "olandesi", "olandesi"},
     {"Holand\xE9s", "Holandesa", "Holandeses", "Holandesas"}, "Holl\xE6nder", "Holl\xE4ndare"},  // Holandés Hollænder Holländare
    {&named_index::HONDURAS, {"Hondurenho", "Hondurenha", "Hondurenhos", "Hondurenhas"},
     {"honduregno", "honduregna", "honduregni", "honduregne"},
     {"Hondure\xF1o", "Hondure\xF1" "a", "Hondure\xF1os", "Hondure\xF1" "as"}, "Honduraner", "Honduran"},  // Hondureño Hondureña Hondureños Hondureñas
    {&named_index::HONG_KONG, {},
     {"di Hong Kong", "di Hong Kong", "di Hong Kong", "di Hong Kong"},
     {"Hongkon\xE9s", "Hongkonesa", "Hongkoneses", "Hongkonesas"}, nullptr, nullptr},  // Hongkonés
    {&named_index::HUNGARY, {"H\xFAngaro", "H\xFAngara", "H\xFAngaros", "H\xFAngaras"},  // Húngaro Húngara Húngaros Húngaras
     {"ungherese", "ungherese", "ungheresi", "ungheresi"},
     {"H\xFAngaro", "H\xFAngara", "H\xFAngaros", "H\xFAngaras"}, "Ungarer", "Ungrare"},  // Húngaro Húngara Húngaros Húngaras
    {&named_index::ICELAND, {"Island\xEAs", "Islandesa", "Islandeses", "Islandesas"},  // Islandês
     {"islandese", "islandese", "islandesi", "islandesi"},
     {"Island\xE9s", "Islandesa", "Islandeses", "Islandesas"}, "Isl\xE6nding", "Isl\xE4nning"},  // Islandés Islænding Islänning
    {&named_index::INDIA, {"Indiano", "Indiana", "Indianos", "Indianas"},
     {"indiano", "indiana", "indiani", "indiane"},
     {"Indio", "India", "Indios", "Indias"}, "Inder", "Indier"},
    {&named_index::INDONESIA, {"Indon\xE9sio", "Indon\xE9sia", "Indon\xE9sios", "Indon\xE9sias"},  // Indonésio Indonésia Indonésios Indonésias
     {"indonesiano", "indonesiana", "indonesiani", "indonesiane"},
     {"Indonesio", "Indonesia", "Indonesios", "Indonesias"}, "Indoneser", "Indones"},
    {&named_index::IRAN, {"Iraniano", "Iraniana", "Iranianos", "Iranianas"},
     {"iraniano", "iraniana", "iraniani", "iraniane"},
     {"Iran\xED", "Iran\xED", "Iran\xED" "es", "Iran\xED" "es"}, "Iraner", "Iranier"},  // Iraní Iraníes
    {&named_index::IRAQ, {"Iraquiano", "Iraquiana", "Iraquianos", "Iraquianas"},
     {"iracheno", "irachena", "iracheni", "irachene"},
     {"Iraqu\xED", "Iraqu\xED", "Iraqu\xED" "es", "Iraqu\xED" "es"}, "Iraker", "Irakier"},  // Iraquí Iraquíes
    {&named_index::ISRAEL, {"Israelita", "Israelita", "Israelitas", "Israelitas"},
     {"israeliano", "israeliana", "israeliani", "israeliane"},
     {"Israel\xED", "Israel\xED", "Israel\xED" "es", "Israel\xED" "es"}, "Israeler", "Israelier"},  // Israelí Israelíes
    {&named_index::ITALY, {"Italiano", "Italiana", "Italianos", "Italianas"},
     {"italiano", "italiana", "italiani", "italiane"},
     {"Italiano", "Italiana", "Italianos", "Italianas"}, "Italiener", "Italienare"},
    {&named_index::IVORY_COAST, {"Marfinense", "Marfinense", "Marfinenses", "Marfinenses"},
     {"ivoriano", "ivoriana", "ivoriani", "ivoriane"},
     {"Marfile\xF1o", "Marfile\xF1" "a", "Marfile\xF1os", "Marfile\xF1" "as"}, "Ivorianer", "Ivorian"},  // Marfileño Marfileña Marfileños Marfileñas
    {&named_index::JAMAICA, {"Jamaicano", "Jamaicana", "Jamaicanos", "Jamaicanas"},
     {"giamaicano", "giamaicana", "giamaicani", "giamaicane"},
     {"Jamaicano", "Jamaicana", "Jamaicanos", "Jamaicanas"}, "Jamaicaner", "Jamaican"},
    {&named_index::JAPAN, {"Japon\xEAs", "Japonesa", "Japoneses", "Japonesas"},  // Japonês
     {"giapponese", "giapponese", "giapponesi", "giapponesi"},
     {"Japon\xE9s", "Japonesa", "Japoneses", "Japonesas"}, "Japaner", "Japan"},  // Japonés
    {&named_index::JORDAN, {"Jordano", "Jordana", "Jordanos", "Jordanas"},
     {"giordano", "giordana", "giordani", "giordane"},
     {"Jordano", "Jordana", "Jordanos", "Jordanas"}, "Jordaner", "Jordanier"},
    {&named_index::KAMPUCHEA, {"Cambojano", "Cambojana", "Cambojanos", "Cambojanas"},
     {"cambogiano", "cambogiana", "cambogiani", "cambogiane"},
     {"Camboyano", "Camboyana", "Camboyanos", "Camboyanas"}, "Cambodjaner", "Kambodjan"},
    {&named_index::KAZAKHSTAN, {"Cazaque", "Cazaque", "Cazaques", "Cazaques"},
     {"kazako", "kazaka", "kazaki", "kazake"},
     {"Kazajo", "Kazaja", "Kazajos", "Kazajas"}, "Kasakher", "Kazak"},
    {&named_index::KENYA, {"Queniano", "Queniana", "Quenianos", "Quenianas"},
     {"keniota", "keniota", "kenioti", "keniote"},
     {"Keniano", "Keniana", "Kenianos", "Kenianas"}, "Kenyaner", "Kenyan"},
    {&named_index::KUWAIT, {"Kuwaitiano", "Kuwaitiana", "Kuwaitianos", "Kuwaitianas"},
     {"kuwaitiano", "kuwaitiana", "kuwaitiani", "kuwaitiane"},
     {"Kuwait\xED", "Kuwait\xED", "Kuwait\xED" "es", "Kuwait\xED" "es"}, "Kuwaiter", "Kuwaitier"},  // Kuwaití Kuwaitíes
    {&named_index::KYRGYZSTAN, {"Quirguiz", "Quirguiz", "Quirguizes", "Quirguizes"},
     {"kirghiso", "kirghisa", "kirghisi", "kirghise"},
     {"Kirgu\xEDs", "Kirguisa", "Kirguises", "Kirguisas"}, "Kirgiser", "Kirgiz"},  // Kirguís
    {&named_index::LAOS, {},
     {"laotiano", "laotiana", "laotiani", "laotiane"},
     {"Laosiano", "Laosiana", "Laosianos", "Laosianas"}, "Laot", "Laotier"},
    {&named_index::LATVIA, {"Let\xE3o", "Let\xE3", "Let\xF5" "es", "Let\xE3s"},  // Letão Letã Letões Letãs
     {"lettone", "lettone", "lettoni", "lettoni"},
     {"Let\xF3n", "Letona", "Letones", "Letonas"}, "Lette", "Lett"},  // Letón
    {&named_index::LEBANON, {"Liban\xEAs", "Libanesa", "Libaneses", "Libanesas"},  // Libanês
     {"libanese", "libanese", "libanesi", "libanesi"},
     {"Liban\xE9s", "Libanesa", "Libaneses", "Libanesas"}, "Libaneser", "Libanes"},  // Libanés
    {&named_index::LESOTHO, {},
     {"lesothiano", "lesothiana", "lesothiani", "lesothiane"},
     {"Lesotense", "Lesotense", "Lesotenses", "Lesotenses"}, "Lesothoer", "Lesothier"},
    {&named_index::LIBERIA, {"Liberiano", "Liberiana", "Liberianos", "Liberianas"},
     {"liberiano", "liberiana", "liberiani", "liberiane"},
     {"Liberiano", "Liberiana", "Liberianos", "Liberianas"}, "liberianer", "liberian"},
    {&named_index::LIBYA, {"L\xED" "bio", "L\xED" "bia", "L\xED" "bios", "L\xED" "bias"},  // Líbio Líbia Líbios Líbias
     {"libico", "libica", "libici", "libiche"},
     {"Libio", "Libia", "Libios", "Libias"}, "Libyer", "Libyer"},
    {&named_index::LIECHTENSTEIN, {},
     {"liechtensteinese", "liechtensteinese", "liechtensteinesi", "liechtensteinesi"},
     {"Liechtensteiniano", "Liechtensteiniana", "Liechtensteinianos", "Liechtensteinianas"}, "Liechtensteiner", "Liechtensteinare"},
    {&named_index::LITHUANIA, {"Lituano", "Lituana", "Lituanos", "Lituanas"},
     {"lituano", "lituana", "lituani", "lituane"},
     {"Lituano", "Lituana", "Lituanos", "Lituanas"}, "Litauer", "Litauer"},
    {&named_index::LUXEMBOURG, {"Luxemburgu\xEAs", "Luxemburguesa", "Luxemburgueses", "Luxemburguesas"},  // Luxemburguês
     {"lussemburghese", "lussemburghese", "lussemburghesi", "lussemburghesi"},
     {"Luxemburgu\xE9s", "Luxemburguesa", "Luxemburgueses", "Luxemburguesas"}, "Luxembourger", "Luxemburgare"},  // Luxemburgués
    {&named_index::MACAU, {"Macaense", "Macaense", "Macaenses", "Macaenses"},
     {"di Macao", "di Macao", "di Macao", "di Macao"},
     {"Macaense", "Macaense", "Macaenses", "Macaenses"}, "Macaoer", "Macaobo"},
    {&named_index::MADAGASCAR, {"Malgaxe", "Malgaxe", "Malgaxes", "Malgaxes"},
     {"malgascio", "malgascia", "malgasci", "malgasce"},
     {"Malgache", "Malgache", "Malgaches", "Malgaches"}, "Madagasser", "Madagass"},
    {&named_index::MALAWI, {},
     {"malawiano", "malawiana", "malawiani", "malawiane"},
     {"Malau\xED", "Malau\xED", "Malau\xED" "es", "Malau\xED" "es"}, "Malawier", "Malawier"},  // Malauí Malauíes
    {&named_index::MALAYSIA, {"Malaio", "Malaia", "Malaios", "Malaias"},
     {"malese", "malese", "malesi", "malesi"},
     {"Malasio", "Malasia", "Malasios", "Malasias"}, "Malaysier", "Malaysier"},
    {&named_index::MALDIVES, {},
     {"maldiviano", "maldiviana", "maldiviani", "maldiviane"},
     {"Maldivo", "Maldiva", "Maldivos", "Maldivas"}, "Maldiver", "Maldivier"},
    {&named_index::MALI, {"Maliano", "Maliana", "Malianos", "Malianas"},
     {"maliano", "maliana", "maliani", "maliane"},
     {"Maliense", "Maliense", "Malienses", "Malienses"}, "Malier", "Malier"},
    {&named_index::MALTA, {"Malt\xEAs", "Maltesa", "Malteses", "Maltesas"},  // Maltês
     {"maltese", "maltese", "maltesi", "maltesi"},
     {"Malt\xE9s", "Maltesa", "Malteses", "Maltesas"}, "Malteser", "Maltes"},  // Maltés
    {&named_index::MAURITANIA, {"Mauritano", "Mauritana", "Mauritanos", "Mauritanas"},
     {"mauritano", "mauritana", "mauritani", "mauritane"},
     {"Mauritano", "Mauritana", "Mauritanos", "Mauritanas"}, "Mauretanier", "Mauretanier"},
    {&named_index::MAURITIUS, {"Mauriciano", "Mauriciana", "Mauricianos", "Mauricianas"},
     {"mauriziano", "mauriziana", "mauriziani", "mauriziane"},
     {"Mauriciano", "Mauriciana", "Mauricianos", "Mauricianas"}, "Mauritier", "Mauritier"},
    {&named_index::MEXICO, {"Mexicano", "Mexicana", "Mexicanos", "Mexicanas"},
     {"messicano", "messicana", "messicani", "messicane"},
     {"Mexicano", "Mexicana", "Mexicanos", "Mexicanas"}, "Mexicaner", "Mexikan"},
    {&named_index::MOLDOVA, {"Moldavo", "Moldava", "Moldavos", "Moldavas"},
     {"moldavo", "moldava", "moldavi", "moldave"},
     {"Moldavo", "Moldava", "Moldavos", "Moldavas"}, "Moldover", "Moldavier"},
    {&named_index::MOROCCO, {"Marroquino", "Marroquina", "Marroquinos", "Marroquinas"},
     {"marocchino", "marocchina", "marocchini", "marocchine"},
     {"Marroqu\xED", "Marroqu\xED", "Marroqu\xED" "es", "Marroqu\xED" "es"}, "Marokkaner", "Marockan"},  // Marroquí Marroquíes
    {&named_index::MOZAMBIQUE, {"Mo\xE7" "ambicano", "Mo\xE7" "ambicana", "Mo\xE7" "ambicanos", "Mo\xE7" "ambicanas"},  // Moçambicano Moçambicana Moçambicanos Moçambicanas
     {"mozambicano", "mozambicana", "mozambicani", "mozambicane"},
     {"Mozambique\xF1o", "Mozambique\xF1" "a", "Mozambique\xF1os", "Mozambique\xF1" "as"}, "Mozambiquer", "Mo\xE7" "ambiquier"},  // Mozambiqueño Mozambiqueña Mozambiqueños Mozambiqueñas Moçambiquier
    {&named_index::MYANMAR, {},
     {"del Myanmar", "del Myanmar", "del Myanmar", "del Myanmar"},
     {"de Myanmar", "de Myanmar", "de Myanmar", "de Myanmar"}, nullptr, nullptr},
    {&named_index::NORTHERN_IRELAND, {"Norte-irland\xEAs", "Norte-irlandesa", "Norte-irlandeses", "Norte-irlandesas"},  // Norte-irlandês
     {"nordirlandese", "nordirlandese", "nordirlandesi", "nordirlandesi"},
     {"Norirland\xE9s", "Norirlandesa", "Norirlandeses", "Norirlandesas"}, "Nordirer", "Nordirl\xE4ndare"},  // Norirlandés Nordirländare
    {&named_index::NAMIBIA, {"Namibiano", "Namibiana", "Namibianos", "Namibianas"},
     {"namibiano", "namibiana", "namibiani", "namibiane"},
     {"Namibio", "Namibia", "Namibios", "Namibias"}, "Namibier", "Namibier"},
    {&named_index::NEPAL, {"Nepal\xEAs", "Nepalesa", "Nepaleses", "Nepalesas"},  // Nepalês
     {"nepalese", "nepalese", "nepalesi", "nepalesi"},
     {"Nepal\xED", "Nepal\xED", "Nepal\xED" "es", "Nepal\xED" "es"}, "Nepaleser", "Nepales"},  // Nepalí Nepalíes
    {&named_index::NETHERLANDS_ANTILLES, {},
     {"antillano", "antillana", "antillani", "antillane"},
     {"Antillano", "Antillana", "Antillanos", "Antillanas"}, nullptr, nullptr},
    {&named_index::NEW_ZEALAND, {"Neozeland\xEAs", "Neozelandesa", "Neozelandeses", "Neozelandesas"},  // Neozelandês
     {"neozelandese", "neozelandese", "neozelandesi", "neozelandesi"},
     {"Neozeland\xE9s", "Neozelandesa", "Neozelandeses", "Neozelandesas"}, "New zeal\xE6nder", "Nyzeel\xE4ndare"},  // Neozelandés zealænder Nyzeeländare
    {&named_index::NICARAGUA, {"Nicaraguense", "Nicaraguense", "Nicaraguenses", "Nicaraguenses"},
     {"nicaraguense", "nicaraguense", "nicaraguensi", "nicaraguensi"},
     {"Nicarag\xFC" "ense", "Nicarag\xFC" "ense", "Nicarag\xFC" "enses", "Nicarag\xFC" "enses"}, "Nicaraguaner", "Nicaraguan"},  // Nicaragüense Nicaragüenses
    {&named_index::NIGER, {},
     {"nigerino", "nigerina", "nigerini", "nigerine"},
     {"Nigerino", "Nigerina", "Nigerinos", "Nigerinas"}, "Nigerer", "Nigerier"},
    {&named_index::NIGERIA, {"Nigeriano", "Nigeriana", "Nigerianos", "Nigerianas"},
     {"nigeriano", "nigeriana", "nigeriani", "nigeriane"},
     {"Nigeriano", "Nigeriana", "Nigerianos", "Nigerianas"}, "Nigerianer", "Nigerian"},
    {&named_index::NORTH_KOREA, {"Norte-coreano", "Norte-coreana", "Norte-coreanos", "Norte-coreanas"},
     {"nordcoreano", "nordcoreana", "nordcoreani", "nordcoreane"},
     {"Norcoreano", "Norcoreana", "Norcoreanos", "Norcoreanas"}, "Nordkoreaner", "Nordkorean"},
    {&named_index::NORWAY, {"Noruegu\xEAs", "Norueguesa", "Noruegueses", "Norueguesas"},  // Norueguês
     {"norvegese", "norvegese", "norvegesi", "norvegesi"},
     {"Noruego", "Noruega", "Noruegos", "Noruegas"}, "Nordmand", "Norrman"},
    {&named_index::OMAN, {"Omanense", "Omanense", "Omanenses", "Omanenses"},
     {"omanita", "omanita", "omaniti", "omanite"},
     {"Oman\xED", "Oman\xED", "Oman\xED" "es", "Oman\xED" "es"}, "Omaner", "Omanier"},  // Omaní Omaníes
    {&named_index::PAKISTAN, {"Paquistan\xEAs", "Paquistanesa", "Paquistaneses", "Paquistanesas"},  // Paquistanês
     {"pakistano", "pakistana", "pakistani", "pakistane"},
     {"Pakistan\xED", "Pakistan\xED", "Pakistan\xED" "es", "Pakistan\xED" "es"}, "Pakistaner", "Pakistanier"},  // Pakistaní Pakistaníes
    {&named_index::PALESTINE, {"Palestiniano", "Palestiniana", "Palestinianos", "Palestinianas"},
     {"palestinese", "palestinese", "palestinesi", "palestinesi"},
     {"Palestino", "Palestina", "Palestinos", "Palestinas"}, "Pal\xE6stinenser", "Palestinier"},  // Palæstinenser
    {&named_index::PANAMA, {"Panamiano", "Panamiana", "Panamianos", "Panamianas"},
     {"panamense", "panamense", "panamensi", "panamensi"},
     {"Paname\xF1o", "Paname\xF1" "a", "Paname\xF1os", "Paname\xF1" "as"}, "Panamaner", "Panaman"},  // Panameño Panameña Panameños Panameñas
    {&named_index::PAPUA_NEW_GUINEA, {"Papu\xE1sio", "Papu\xE1sia", "Papu\xE1sios", "Papu\xE1sias"},  // Papuásio Papuásia Papuásios Papuásias
     {"papuano", "papuana", "papuani", "papuane"},
     {"Pap\xFA", "Pap\xFA", "Pap\xFA" "es", "Pap\xFA" "es"}, "Papuaner", "Papuan"},  // Papú Papúes
    {&named_index::PARAGUAY, {"Paraguaio", "Paraguaia", "Paraguaios", "Paraguaias"},
     {"paraguaiano", "paraguaiana", "paraguaiani", "paraguaiane"},
     {"Paraguayo", "Paraguaya", "Paraguayos", "Paraguayas"}, "Paraguayaner", "Paraguayare"},
    {&named_index::PAYS_BASQUE, {"Basco", "Basca", "Bascos", "Bascas"},
     {"basco", "basca", "baschi", "basche"},
     {"Vasco", "Vasca", "Vascos", "Vascas"}, "Basker", "Bask"},
    {&named_index::PERU, {"Peruano", "Peruana", "Peruanos", "Peruanas"},
     {"peruviano", "peruviana", "peruviani", "peruviane"},
     {"Peruano", "Peruana", "Peruanos", "Peruanas"}, "Peruvianer", "Peruan"},
    {&named_index::THE_PHILIPPINES, {"Filipino", "Filipina", "Filipinos", "Filipinas"},
     {"filippino", "filippina", "filippini", "filippine"},
     {"Filipino", "Filipina", "Filipinos", "Filipinas"}, "Filippiner", "Filippinier"},
    {&named_index::POLAND, {"Polaco", "Polaca", "Polacos", "Polacas"},
     {"polacco", "polacca", "polacchi", "polacche"},
     {"Polaco", "Polaca", "Polacos", "Polacas"}, "Polak", "Polack"},
    {&named_index::PORTUGAL, {"Portugu\xEAs", "Portuguesa", "Portugueses", "Portuguesas"},  // Português
     {"portoghese", "portoghese", "portoghesi", "portoghesi"},
     {"Portugu\xE9s", "Portuguesa", "Portugueses", "Portuguesas"}, "Portugiser", "Portugis"},  // Portugués
    {&named_index::PUERTO_RICO, {"Porto-riquenho", "Porto-riquenha", "Porto-riquenhos", "Porto-riquenhas"},
     {"portoricano", "portoricana", "portoricani", "portoricane"},
     {"Puertorrique\xF1o", "Puertorrique\xF1" "a", "Puertorrique\xF1os", "Puertorrique\xF1" "as"}, "Puertoricaner", "Puertorican"},  // Puertorriqueño Puertorriqueña Puertorriqueños Puertorriqueñas
    {&named_index::QATAR, {},
     {"qatariota", "qatariota", "qatarioti", "qatariote"},
     {"Catar\xED", "Catar\xED", "Catar\xED" "es", "Catar\xED" "es"}, "Qatarer", "Qatarier"},  // Catarí Cataríes
    {&named_index::DEMOCRATIC_REPUBLIC_OF_CONGO, {"Congol\xEAs", "Congolesa", "Congoleses", "Congolesas"},  // Congolês
     {"congolese", "congolese", "congolesi", "congolesi"},
     {"Congole\xF1o", "Congole\xF1" "a", "Congole\xF1os", "Congole\xF1" "as"}, "Congoleser", nullptr},  // Congoleño Congoleña Congoleños Congoleñas
    {&named_index::ROMANIA, {"Romeno", "Romena", "Romenos", "Romenas"},
     {"rumeno", "rumena", "rumeni", "rumene"},
     {"Rumano", "Rumana", "Rumanos", "Rumanas"}, "Rum\xE6ner", "Rum\xE4n"},  // Rumæner Rumän
    {&named_index::RUSSIA, {"Russo", "Russa", "Russos", "Russas"},
     {"russo", "russa", "russi", "russe"},
     {"Ruso", "Rusa", "Rusos", "Rusas"}, "Russer", "Ryss"},
    {&named_index::RWANDA, {"Ruand\xEAs", "Ruandesa", "Ruandeses", "Ruandesas"},  // Ruandês
     {"ruandese", "ruandese", "ruandesi", "ruandesi"},
     {"Ruand\xE9s", "Ruandesa", "Ruandeses", "Ruandesas"}, "Rwander", "Rwandier"},  // Ruandés
    {&named_index::SAN_MARINO, {},
     {"sammarinese", "sammarinese", "sammarinesi", "sammarinesi"},
     {"Sanmarinense", "Sanmarinense", "Sanmarinenses", "Sanmarinenses"}, "Sanmarineser", "Sanmarinier"},
    {&named_index::SAO_TOME___PRINCIPE, {"Santomense", "Santomense", "Santomenses", "Santomenses"},
     {"santomense", "santomense", "santomensi", "santomensi"},
     {"Santotomense", "Santotomense", "Santotomenses", "Santotomenses"}, "Santomeser", nullptr},
    {&named_index::SAUDI_ARABIA, {"Saudita", "Saudita", "Sauditas", "Sauditas"},
     {"saudita", "saudita", "sauditi", "saudite"},
     {"Saud\xED", "Saud\xED", "Saud\xED" "es", "Saud\xED" "es"}, "Saudiaraber", "Saudiarab"},  // Saudí Saudíes
    {&named_index::SCOTLAND, {"Escoc\xEAs", "Escocesa", "Escoceses", "Escocesas"},  // Escocês
     {"scozzese", "scozzese", "scozzesi", "scozzesi"},
     {"Escoc\xE9s", "Escocesa", "Escoceses", "Escocesas"}, "Skotte", "Skotte"},  // Escocés
    {&named_index::SENEGAL, {"Senegal\xEAs", "Senegalesa", "Senegaleses", "Senegalesas"},  // Senegalês
     {"senegalese", "senegalese", "senegalesi", "senegalesi"},
     {"Senegal\xE9s", "Senegalesa", "Senegaleses", "Senegalesas"}, "Senegaleser", "Senegales"},  // Senegalés
    {&named_index::SEYCHELLES, {},
     {"seychellese", "seychellese", "seychellesi", "seychellesi"},
     {"Seychellense", "Seychellense", "Seychellenses", "Seychellenses"}, "Seycheller", "Seychellier"},
    {&named_index::SIERRA_LEONE, {},
     {"sierraleonese", "sierraleonese", "sierraleonesi", "sierraleonesi"},
     {"Sierraleon\xE9s", "Sierraleonesa", "Sierraleoneses", "Sierraleonesas"}, "Sierraleoner", "Sierraleonier"},  // Sierraleonés
    {&named_index::SINGAPORE, {},
     {"singaporiano", "singaporiana", "singaporiani", "singaporiane"},
     {"Singapurense", "Singapurense", "Singapurenses", "Singapurenses"}, "Singaporeaner", "Singaporian"},
    {&named_index::SLOVAKIA, {"Eslovaco", "Eslovaca", "Eslovacos", "Eslovacas"},
     {"slovacco", "slovacca", "slovacchi", "slovacche"},
     {"Eslovaco", "Eslovaca", "Eslovacos", "Eslovacas"}, "Slovak", "Slovak"},
    {&named_index::SLOVENIA, {"Esloveno", "Eslovena", "Eslovenos", "Eslovenas"},
     {"sloveno", "slovena", "sloveni", "slovene"},
     {"Esloveno", "Eslovena", "Eslovenos", "Eslovenas"}, "Slovener", "Slov\xE9n"},  // Slovén
    {&named_index::SOLOMON_ISLANDS, {},
     {"delle Isole Salomone", "delle Isole Salomone", "delle Isole Salomone", "delle Isole Salomone"},
     {"Salomonense", "Salomonense", "Salomonenses", "Salomonenses"}, nullptr, nullptr},
    {&named_index::SOMALIA, {"Somali", "Somali", "Somalis", "Somalis"},
     {"somalo", "somala", "somali", "somale"},
     {"Somal\xED", "Somal\xED", "Somal\xED" "es", "Somal\xED" "es"}, "Somalier", "Somalier"},  // Somalí Somalíes
    {&named_index::SOUTH_AFRICA, {"Sul-africano", "Sul-africana", "Sul-africanos", "Sul-africanas"},
     {"sudafricano", "sudafricana", "sudafricani", "sudafricane"},
     {"Sudafricano", "Sudafricana", "Sudafricanos", "Sudafricanas"}, "Sydafrikaner", "Sydafrikan"},
    {&named_index::SOUTH_KOREA, {"Sul-coreano", "Sul-coreana", "Sul-coreanos", "Sul-coreanas"},
     {"sudcoreano", "sudcoreana", "sudcoreani", "sudcoreane"},
     {"Surcoreano", "Surcoreana", "Surcoreanos", "Surcoreanas"}, "Sydkoreaner", "Sydkorean"},
    {&named_index::SPAIN, {"Espanhol", "Espanhola", "Espanh\xF3is", "Espanholas"},  // Espanhóis
     {"spagnolo", "spagnola", "spagnoli", "spagnole"},
     {"Espa\xF1ol", "Espa\xF1ola", "Espa\xF1oles", "Espa\xF1olas"}, "Spanier", "Spanjor"},  // Español Española Españoles Españolas
    {&named_index::SRI_LANKA, {},
     {"cingalese", "cingalese", "cingalesi", "cingalesi"},
     {"Ceiland\xE9s", "Ceilandesa", "Ceilandeses", "Ceilandesas"}, "Srilankaner", "Lankes"},  // Ceilandés
    {&named_index::ST_KITTS___NEVIS, {},
     {"di Saint Kitts", "di Saint Kitts", "di Saint Kitts", "di Saint Kitts"},
     {"de San Crist\xF3" "bal", "de San Crist\xF3" "bal", "de San Crist\xF3" "bal", "de San Crist\xF3" "bal"}, nullptr, nullptr},  // Cristóbal
    {&named_index::SAINT_LUCIA, {},
     {"di Santa Lucia", "di Santa Lucia", "di Santa Lucia", "di Santa Lucia"},
     {"Santalucense", "Santalucense", "Santalucenses", "Santalucenses"}, nullptr, nullptr},
    {&named_index::ST_VINCENT___THE_GRENADINES, {},
     {"di Saint Vincent", "di Saint Vincent", "di Saint Vincent", "di Saint Vincent"},
     {"de San Vicente", "de San Vicente", "de San Vicente", "de San Vicente"}, nullptr, nullptr},
    {&named_index::SUDAN, {"Sudan\xEAs", "Sudanesa", "Sudaneses", "Sudanesas"},  // Sudanês
     {"sudanese", "sudanese", "sudanesi", "sudanesi"},
     {"Sudan\xE9s", "Sudanesa", "Sudaneses", "Sudanesas"}, "Sudaneser", "Sudanes"},  // Sudanés
    {&named_index::SURINAM, {},
     {"surinamese", "surinamese", "surinamesi", "surinamesi"},
     {"Surinam\xE9s", "Surinamesa", "Surinameses", "Surinamesas"}, "Surinamer", "Surinamier"},  // Surinamés
    {&named_index::SWAZILAND, {},
     {"swazi", "swazi", "swazi", "swazi"},
     {"Suazi", "Suazi", "Suazis", "Suazis"}, "Swazier", "Swazier"},
    {&named_index::SWEDEN, {"Sueco", "Sueca", "Suecos", "Suecas"},
     {"svedese", "svedese", "svedesi", "svedesi"},
     {"Sueco", "Sueca", "Suecos", "Suecas"}, "Svensker", "Svensk"},
    {&named_index::SWITZERLAND, {"Su\xED\xE7o", "Su\xED\xE7" "a", "Su\xED\xE7os", "Su\xED\xE7" "as"},  // Suíço Suíça Suíços Suíças
     {"svizzero", "svizzera", "svizzeri", "svizzere"},
     {"Suizo", "Suiza", "Suizos", "Suizas"}, "Schweizer", "Schweizare"},
    {&named_index::SYRIA, {"S\xEDrio", "S\xEDria", "S\xEDrios", "S\xEDrias"},  // Sírio Síria Sírios Sírias
     {"siriano", "siriana", "siriani", "siriane"},
     {"Sirio", "Siria", "Sirios", "Sirias"}, "Syrer", "Syrier"},
    {&named_index::TAHITI, {"Taitiano", "Taitiana", "Taitianos", "Taitianas"},
     {"tahitiano", "tahitiana", "tahitiani", "tahitiane"},
     {"Tahitiano", "Tahitiana", "Tahitianos", "Tahitianas"}, "Tahitier", "Tahitier"},
    {&named_index::TAIWAN, {"Taiwan\xEAs", "Taiwanesa", "Taiwaneses", "Taiwanesas"},  // Taiwanês
     {"taiwanese", "taiwanese", "taiwanesi", "taiwanesi"},
     {"Taiwan\xE9s", "Taiwanesa", "Taiwaneses", "Taiwanesas"}, "Taiwaner", "Taiwanes"},  // Taiwanés
    {&named_index::TAJIKISTAN, {"Tajique", "Tajique", "Tajiques", "Tajiques"},
     {"tagiko", "tagika", "tagiki", "tagike"},
     {"Tayiko", "Tayika", "Tayikos", "Tayikas"}, "Tadsjik", "Tadzjik"},
    {&named_index::TANZANIA, {"Tanzaniano", "Tanzaniana", "Tanzanianos", "Tanzanianas"},
     {"tanzaniano", "tanzaniana", "tanzaniani", "tanzaniane"},
     {"Tanzano", "Tanzana", "Tanzanos", "Tanzanas"}, "Tanzanianer", "Tanzanier"},
    {&named_index::THAILAND, {"Tailand\xEAs", "Tailandesa", "Tailandeses", "Tailandesas"},  // Tailandês
     {"thailandese", "thailandese", "thailandesi", "thailandesi"},
     {"Tailand\xE9s", "Tailandesa", "Tailandeses", "Tailandesas"}, "Thail\xE6nder", "Thail\xE4ndare"},  // Tailandés Thailænder Thailändare
    {&named_index::TIMOR, {"Timorense", "Timorense", "Timorenses", "Timorenses"},
     {"timorese", "timorese", "timoresi", "timoresi"},
     {"Timorense", "Timorense", "Timorenses", "Timorenses"}, "Timoreser", "Timorier"},
    {&named_index::TOGO, {"Togol\xEAs", "Togolesa", "Togoleses", "Togolesas"},  // Togolês
     {"togolese", "togolese", "togolesi", "togolesi"},
     {"Togol\xE9s", "Togolesa", "Togoleses", "Togolesas"}, "Togoleser", "Togoles"},  // Togolés
    {&named_index::TONGA, {},
     {"tongano", "tongana", "tongani", "tongane"},
     {"Tongano", "Tongana", "Tonganos", "Tonganas"}, "Tonganer", "Tongan"},
    {&named_index::TRINIDAD___TOBAGO, {},
     {"trinidadiano", "trinidadiana", "trinidadiani", "trinidadiane"},
     {"Trinitense", "Trinitense", "Trinitenses", "Trinitenses"}, "Trinidader", "Trinidadier"},
    {&named_index::TUNISIA, {"Tunisino", "Tunisina", "Tunisinos", "Tunisinas"},
     {"tunisino", "tunisina", "tunisini", "tunisine"},
     {"Tunecino", "Tunecina", "Tunecinos", "Tunecinas"}, "Tunesier", "Tunisier"},
    {&named_index::TURKEY, {"Turco", "Turca", "Turcos", "Turcas"},
     {"turco", "turca", "turchi", "turche"},
     {"Turco", "Turca", "Turcos", "Turcas"}, "Tyrker", "Turk"},
    {&named_index::TURKMENISTAN, {"Turcomano", "Turcomana", "Turcomanos", "Turcomanas"},
     {"turkmeno", "turkmena", "turkmeni", "turkmene"},
     {"Turcomano", "Turcomana", "Turcomanos", "Turcomanas"}, "Turkmener", "Turkmen"},
    {&named_index::UNITED_ARAB_EMIRATES, {"Emiratense", "Emiratense", "Emiratenses", "Emiratenses"},
     {"emiratino", "emiratina", "emiratini", "emiratine"},
     {"Emirat\xED", "Emirat\xED", "Emirat\xED" "es", "Emirat\xED" "es"}, "Emiratarer", "Emiratier"},  // Emiratí Emiratíes
    {&named_index::SOVIET_UNION, {"Sovi\xE9tico", "Sovi\xE9tica", "Sovi\xE9ticos", "Sovi\xE9ticas"},  // Soviético Soviética Soviéticos Soviéticas
     {"Sovietico", "Sovietica", "Sovietici", "Sovietiche"},
     {"Sovi\xE9tico", "Sovi\xE9tica", "Sovi\xE9ticos", "Sovi\xE9ticas"}, "Sovjetborger", "Sovjetmedborgare"},  // Soviético Soviética Soviéticos Soviéticas
    {&named_index::UGANDA, {"Ugand\xEAs", "Ugandesa", "Ugandeses", "Ugandesas"},  // Ugandês
     {"ugandese", "ugandese", "ugandesi", "ugandesi"},
     {"Ugand\xE9s", "Ugandesa", "Ugandeses", "Ugandesas"}, "Ugander", "Ugandier"},  // Ugandés
    {&named_index::UKRAINE, {"Ucraniano", "Ucraniana", "Ucranianos", "Ucranianas"},
     {"ucraino", "ucraina", "ucraini", "ucraine"},
     {"Ucraniano", "Ucraniana", "Ucranianos", "Ucranianas"}, "Ukrainer", "Ukrainare"},
    {&named_index::URUGUAY, {"Uruguaio", "Uruguaia", "Uruguaios", "Uruguaias"},
     {"uruguaiano", "uruguaiana", "uruguaiani", "uruguaiane"},
     {"Uruguayo", "Uruguaya", "Uruguayos", "Uruguayas"}, "Uruguayaner", "Uruguayare"},
    {&named_index::UNITED_STATES, {"Norte-americano", "Norte-americana", "Norte-americanos", "Norte-americanas"},
     {"statunitense", "statunitense", "statunitensi", "statunitensi"},
     {"Estadounidense", "Estadounidense", "Estadounidenses", "Estadounidenses"}, "Amerikaner", "Amerikan"},
    {&named_index::UZBEKISTAN, {"Uzbeque", "Uzbeque", "Uzbeques", "Uzbeques"},
     {"uzbeko", "uzbeka", "uzbeki", "uzbeke"},
     {"Uzbeko", "Uzbeka", "Uzbekos", "Uzbekas"}, "Usbeker", "Uzbek"},
    {&named_index::VANUATU, {},
     {"vanuatuano", "vanuatuana", "vanuatuani", "vanuatuane"},
     {"Vanuatuense", "Vanuatuense", "Vanuatuenses", "Vanuatuenses"}, nullptr, nullptr},
    {&named_index::VENEZUELA, {"Venezuelano", "Venezuelana", "Venezuelanos", "Venezuelanas"},
     {"Venezuelano", "Venezuelana", "Venezuelani", "Venezuelane"},
     {"Venezolano", "Venezolana", "Venezolanos", "Venezolanas"}, "Venezuelaner", "Venezuelan"},
    {&named_index::VIETNAM, {"Vietnamita", "Vietnamita", "Vietnamitas", "Vietnamitas"},
     {"vietnamita", "vietnamita", "vietnamiti", "vietnamite"},
     {"Vietnamita", "Vietnamita", "Vietnamitas", "Vietnamitas"}, "Vietnameser", "Vietnames"},
    {&named_index::WEST_GERMANY, {},
     {"tedesco dell'Ovest", "tedesco dell'Ovest", "tedesco dell'Ovest", "tedesco dell'Ovest"},
     {"Alem\xE1n Occidental", "Alemana Occidental", "Alemanes Occidentales", "Alemanas Occidentales"}, nullptr, nullptr},  // Alemán
    {&named_index::WALES, {"Gal\xEAs", "Galesa", "Galeses", "Galesas"},  // Galês
     {"gallese", "gallese", "gallesi", "gallesi"},
     {"Gal\xE9s", "Galesa", "Galeses", "Galesas"}, "Waliser", "Walesare"},  // Galés
    {&named_index::WESTERN_SAMOA, {"Samoano", "Samoana", "Samoanos", "Samoanas"},
     {"samoano", "samoana", "samoani", "samoane"},
     {"Samoano", "Samoana", "Samoanos", "Samoanas"}, "Samoaner", "Samoan"},
    {&named_index::YEMEN, {},
     {"yemenita", "yemenita", "yemeniti", "yemenite"},
     {"Yemen\xED", "Yemen\xED", "Yemen\xED" "es", "Yemen\xED" "es"}, "Yemenit", "Jemenit"},  // Yemení Yemeníes
    {&named_index::YUGOSLAVIA, {"Jugoslavo", "Jugoslava", "Jugoslavos", "Jugoslavas"},
     {"jugoslavo", "jugoslava", "jugoslavi", "jugoslave"},
     {"Yugoslavo", "Yugoslava", "Yugoslavos", "Yugoslavas"}, "Jugoslav", "Jugoslav"},
    {&named_index::ZAIRE, {"Zairense", "Zairense", "Zairenses", "Zairenses"},
     {"dello Zaire", "dello Zaire", "dello Zaire", "dello Zaire"},
     {"Zaire\xF1o", "Zaire\xF1" "a", "Zaire\xF1os", "Zaire\xF1" "as"}, "Zairer", nullptr},  // Zaireño Zaireña Zaireños Zaireñas
    {&named_index::ZAMBIA, {"Zambiano", "Zambiana", "Zambianos", "Zambianas"},
     {"zambiano", "zambiana", "zambiani", "zambiane"},
     {"Zambiano", "Zambiana", "Zambianos", "Zambianas"}, "Zambier", "Zambier"},
    {&named_index::ZIMBABWE, {},
     {"zimbabwese", "zimbabwese", "zimbabwesi", "zimbabwesi"},
     {"Zimbabuense", "Zimbabuense", "Zimbabuenses", "Zimbabuenses"}, "Zimbabwer", "Zimbabwier"},
};
static_assert(std::size(nation_words) == 202);

struct CONTINENT_WORDS {
  const int32_t* index;  // null for the row that serves every other continent
  const char* portuguese[4];
  const char* spanish[4];
  const char* italian[4];
};

const CONTINENT_WORDS continent_words[] = {
    {&named_index::AFRICA, {"Africano", "Africana", "Africanos", "Africanas"},
     {"Africano", "Africana", "Africanos", "Africanas"},
     {"Africano", "Africana", "Africani", "Africane"}},
    {&named_index::ASIA, {"Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"},  // Asiático Asiática Asiáticos Asiáticas
     {"Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"},  // Asiático Asiática Asiáticos Asiáticas
     {"Asiatico", "Asiatica", "Asiatici", "Asiatiche"}},
    {&named_index::EUROPE, {"Europeu", "Europeia", "Europeus", "Europeias"},
     {"Europeo", "Europea", "Europeos", "Europeas"},
     {"Europeo", "Europea", "Europei", "Europee"}},
    {&named_index::NORTH_AMERICA,
     {"Norte Americano", "Norte Americana", "Norte Americanos", "Norte Americanas"},
     {"Norteamericano", "Norteamericana", "Norteamericanos", "Norteamericanas"},
     {"Nord Americano", "Nord Americana", "Nord Americani", "Nord Americane"}},
    {&named_index::OCEANIA, {"Oce\xE2nico", "Oce\xE2nica", "Oce\xE2nicos", "Oce\xE2nicas"},  // Oceânico Oceânica Oceânicos Oceânicas
     {"Oce\xE1nico", "Oce\xE1nica", "Oce\xE1nicos", "Oce\xE1nicas"},  // Oceánico Oceánica Oceánicos Oceánicas
     {"Oceanico", "Oceanica", "Oceanici", "Oceaniche"}},
    {nullptr, {"Sul Americano", "Sul Americana", "Sul Americanos", "Sul Americanas"},
     {"Sudamericano", "Sudamericana", "Sudamericanos", "Sudamericanas"},
     {"Sud Americano", "Sud Americana", "Sud Americani", "Sud Americane"}},
};

// Columns of the tables: masculine singular, feminine singular, masculine plural, feminine plural.
enum { MS, FS, MP, FP };

// The column of each language's form index (region_forms.h); -1 where the form has no word.
int portuguese_column(int form) { return form <= 3 ? form : -1; }
int italian_column(int form) {
  static constexpr int columns[4] = {MS, MP, FS, FP};
  return form <= 3 ? columns[form] : -1;
}
int spanish_column(int form) {
  static constexpr int columns[5] = {MS, MS, FS, MP, FP};
  return form <= 4 ? columns[form] : -1;
}

const NATION_WORDS* words_of(int32_t id) {
  if (id < 0) return nullptr;
  for (const NATION_WORDS& row : nation_words) {
    if (*row.index == id) return &row;
  }
  return nullptr;
}

// Copies the text (of a record field of `width` bytes, or a table word) into the buffer.
void copy_word(char* out, int16_t capacity, const char* text, size_t width) {
  size_t n = strnlen(text, width);
  if (n >= static_cast<size_t>(capacity)) n = static_cast<size_t>(capacity) - 1;
  std::memcpy(out, text, n);
  out[n] = 0;
}

// The word of a row for the current language and noun kind, or null for the record's own text.
const char* nation_word(const NATION_WORDS* row, uint8_t kind) {
  if (!row) return nullptr;
  int language = current_language();
  int form = region_name_form(kind, language);
  int column = -1;
  const char* const* words = nullptr;
  switch (language) {
    case LANGUAGE_PORTUGUESE: words = row->portuguese; column = portuguese_column(form); break;
    case LANGUAGE_ITALIAN: words = row->italian; column = italian_column(form); break;
    case LANGUAGE_SPANISH: words = row->spanish; column = spanish_column(form); break;
    case LANGUAGE_DANISH: return form == 0 ? nullptr : row->danish;
    case LANGUAGE_SWEDISH: return form == 0 ? nullptr : row->swedish;
    default: return nullptr;
  }
  return column >= 0 ? words[column] : nullptr;
}

const CONTINENT_WORDS& continent_row(int32_t id) {
  for (const CONTINENT_WORDS& row : continent_words) {
    if (!row.index || *row.index == id) return row;
  }
  return continent_words[std::size(continent_words) - 1];
}

// The continent word: Portuguese, Spanish and Italian forms, any form outside the language's range
// taking the feminine plural; null for the other languages.
const char* continent_word(int32_t id, uint8_t kind) {
  const CONTINENT_WORDS& row = continent_row(id);
  int language = current_language();
  int form = region_name_form(kind, language);
  switch (language) {
    case LANGUAGE_PORTUGUESE: return row.portuguese[form <= 2 ? form : FP];
    case LANGUAGE_SPANISH: return row.spanish[form <= 3 ? spanish_column(form) : FP];
    case LANGUAGE_ITALIAN: return row.italian[form <= 2 ? italian_column(form) : FP];
    default: return nullptr;
  }
}

// The common steps: the buffer is emptied; a missing record or a small buffer refuses the call;
// kind 0 and every case without a word give the record's own text.
int serve(const char* record_text, int32_t id, char* out, int16_t capacity, uint8_t kind,
          const char* (*word)(int32_t, uint8_t)) {
  if (!out) return 0;
  out[0] = 0;
  if (!record_text || capacity < minimum_capacity) return 0;
  const char* chosen = kind == 0 ? nullptr : word(id, kind);
  copy_word(out, capacity, chosen ? chosen : record_text, chosen ? 100 : 26);
  return 1;
}

}  // namespace

int nation_adjective(const NATION* nation, char* out, int16_t capacity, uint8_t kind) {
  return serve(nation ? nation->nationality : nullptr, nation ? nation->id : -1, out, capacity,
               kind, [](int32_t id, uint8_t k) { return nation_word(words_of(id), k); });
}

int continent_adjective(const CONTINENT* continent, char* out, int16_t capacity, uint8_t kind) {
  return serve(continent ? continent->second_name : nullptr, continent ? continent->id : -1, out,
               capacity, kind, continent_word);
}

uint8_t region_name_grammar(uint8_t region) {
  if (current_language() != LANGUAGE_PORTUGUESE) return 0;
  switch (region) {
    case 1: return 4;            // Africa: no article
    case 3: return 3;            // Caribbean: feminine plural
    case 7: case 14: return 0;   // Middle East, UK & Ireland: masculine singular
    default: return 1;           // feminine singular
  }
}
