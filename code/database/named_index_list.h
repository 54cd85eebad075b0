// The named indexes: the well-known records that the game finds by name after every database
// load, and that the sample world generator must write with exactly these names.
//
// Plain data, included by whoever needs it. Each kind is an X-macro list in reporting order:
//
//     X(KEY, REPORTED, "name", "alias", ...)
//
//   KEY       the index's name (a valid identifier; keys of names that start with a digit begin
//             with an underscore, so declare them inside a namespace or struct, not globally).
//   REPORTED  1 when a missing record is reported at load, 0 when the index stays -1 silently.
//   names     every record name that sets the index, Windows-1252 bytes; matching ignores the case
//             of the ASCII letters A-Z only. The first name is the one the generator writes. An
//             entry with no names is never set. One name may set two indexes of the same kind.
//
// KZ_FATAL_INDEXES(X) lists X(KIND, KEY, NATION_KEY, CODE): indexes whose absence ends the program
// (error box with CODE) when the nation's competitions run in the game.
//
#pragma once

// 34 colours (COLOUR records), 29 reported.
#define KZ_COLOUR_INDEXES(X) \
    X(COLOUR_BLACK, 1, "Black") \
    X(COLOUR_WHITE, 1, "White") \
    X(COLOUR_GREY_1, 1, "Grey 1") \
    X(COLOUR_GREY_2, 1, "Grey 2") \
    X(COLOUR_GREY_3, 1, "Grey 3") \
    X(COLOUR_RED_1, 1, "Red 1") \
    X(COLOUR_RED_2, 1, "Red 2") \
    X(COLOUR_RED_3, 1, "Red 3") \
    X(COLOUR_ORANGE_1, 1, "Orange 1") \
    X(COLOUR_ORANGE_2, 1, "Orange 2") \
    X(COLOUR_YELLOW_1, 1, "Yellow 1") \
    X(COLOUR_YELLOW_2, 1, "Yellow 2") \
    X(COLOUR_GREEN_1, 1, "Green 1") \
    X(COLOUR_GREEN_2, 1, "Green 2") \
    X(COLOUR_GREEN_3, 1, "Green 3") \
    X(COLOUR_GREEN_4, 1, "Green 4") \
    X(COLOUR_BLUE_1, 1, "Blue 1") \
    X(COLOUR_BLUE_2, 1, "Blue 2") \
    X(COLOUR_BLUE_3, 1, "Blue 3") \
    X(COLOUR_BLUE_4, 1, "Blue 4") \
    X(COLOUR_BLUE_5, 1, "Blue 5") \
    X(COLOUR_PURPLE_1, 1, "Purple 1") \
    X(COLOUR_PURPLE_2, 1, "Purple 2") \
    X(COLOUR_PURPLE_3, 1, "Purple 3") \
    X(COLOUR_PURPLE_4, 1, "Purple 4") \
    X(COLOUR_BROWN_1, 1, "Brown 1") \
    X(COLOUR_BROWN_2, 1, "Brown 2") \
    X(COLOUR_PINK, 1, "Pink") \
    X(COLOUR_GOLD, 1, "Gold") \
    X(COLOUR_RED_4, 0, "Red 4") \
    X(COLOUR_GREEN_5, 0, "Green 5") \
    X(COLOUR_CYAN_1, 0, "Cyan 1") \
    X(COLOUR_CYAN_2, 0, "Cyan 2") \
    X(COLOUR_AMBER, 0, "Amber")

// 6 continents (CONTINENT records), 6 reported.
#define KZ_CONTINENT_INDEXES(X) \
    X(AFRICA, 1, "Africa") \
    X(ASIA, 1, "Asia") \
    X(EUROPE, 1, "Europe") \
    X(NORTH_AMERICA, 1, "North America") \
    X(OCEANIA, 1, "Oceania") \
    X(SOUTH_AMERICA, 1, "South America")

// 210 nations (NATION records), 209 reported.
#define KZ_NATION_INDEXES(X) \
    X(AFGHANISTAN, 1, "Afghanistan") \
    X(ALBANIA, 1, "Albania") \
    X(ALGERIA, 1, "Algeria") \
    X(ANDORRA, 1, "Andorra") \
    X(ANGOLA, 1, "Angola") \
    X(ANTIGUA___BARBUDA, 1, "Antigua & Barbuda") \
    X(ARGENTINA, 1, "Argentina") \
    X(ARMENIA, 1, "Armenia") \
    X(ARUBA, 1, "Aruba") \
    X(AUSTRALIA, 1, "Australia") \
    X(AUSTRIA, 1, "Austria") \
    X(AZERBAIJAN, 1, "Azerbaijan") \
    X(THE_BAHAMAS, 1, "The Bahamas", "Bahamas") \
    X(BAHRAIN, 1, "Bahrain") \
    X(BANGLADESH, 1, "Bangladesh") \
    X(BARBADOS, 1, "Barbados") \
    X(BELARUS, 1, "Belarus") \
    X(BELGIUM, 1, "Belgium") \
    X(BELIZE, 1, "Belize") \
    X(BENIN, 1, "Benin") \
    X(BERMUDA, 1, "Bermuda") \
    X(BOLIVIA, 1, "Bolivia") \
    X(BOSNIA_HERZEGOVINA, 1, "Bosnia-Herzegovina") \
    X(BOTSWANA, 1, "Botswana") \
    X(BRAZIL, 1, "Brazil") \
    X(BRUNEI_DARUSSALAM, 1, "Brunei Darussalam") \
    X(BULGARIA, 1, "Bulgaria") \
    X(BURKINO_FASO, 1, "Burkino Faso", "Burkina Faso") \
    X(BURUNDI, 1, "Burundi") \
    X(COMMONWEALTH_OF_SOVIET_STATES, 1, "Commonwealth of Soviet States") \
    X(CAMEROON, 1, "Cameroon") \
    X(CANADA, 1, "Canada") \
    X(CAPE_VERDE_ISLANDS, 1, "Cape Verde Islands") \
    X(CAYMAN_ISLANDS, 1, "Cayman Islands") \
    X(CENTRAL_AFRICAN_REPUBLIC, 1, "Central African Republic") \
    X(CHAD, 1, "Chad") \
    X(CHILE, 1, "Chile") \
    X(CHINA, 1, "China", "China PR") \
    X(COLOMBIA, 1, "Colombia") \
    X(THE_CONGO, 1, "The Congo") \
    X(COOK_ISLANDS, 1, "Cook Islands") \
    X(COSTA_RICA, 1, "Costa Rica") \
    X(CROATIA, 1, "Croatia") \
    X(CUBA, 1, "Cuba") \
    X(CYPRUS, 1, "Cyprus") \
    X(CZECH_REPUBLIC, 1, "Czech Republic") \
    X(CZECHOSLOVAKIA, 1, "Czechoslovakia") \
    X(DENMARK, 1, "Denmark") \
    X(DJIBOUTI, 1, "Djibouti") \
    X(DOMINICA, 1, "Dominica") \
    X(DOMINICAN_REPUBLIC, 1, "Dominican Republic") \
    X(EAST_GERMANY, 1, "East Germany") \
    X(ECUADOR, 1, "Ecuador") \
    X(EGYPT, 1, "Egypt") \
    X(REPUBLIC_OF_IRELAND, 1, "Republic Of Ireland") \
    X(EL_SALVADOR, 1, "El Salvador") \
    X(ENGLAND, 1, "England") \
    X(EQUATORIAL_GUINEA, 1, "Equatorial Guinea") \
    X(ESTONIA, 1, "Estonia") \
    X(ETHIOPIA, 1, "Ethiopia") \
    X(FAROE_ISLANDS, 1, "Faroe Islands") \
    X(FIJI, 1, "Fiji") \
    X(FINLAND, 1, "Finland") \
    X(FRANCE, 1, "France") \
    X(FYR_OF_MACEDONIA, 1, "FYR of Macedonia") \
    X(GABON, 1, "Gabon") \
    X(THE_GAMBIA, 1, "The Gambia") \
    X(GEORGIA, 1, "Georgia") \
    X(GERMANY, 1, "Germany") \
    X(GHANA, 1, "Ghana") \
    X(GREECE, 1, "Greece") \
    X(GRENADA, 1, "Grenada") \
    X(GUATEMALA, 1, "Guatemala") \
    X(GUINEA, 1, "Guinea") \
    X(GUINEA_BISSAU, 1, "Guinea-Bissau") \
    X(GUYANA, 1, "Guyana") \
    X(HAITI, 1, "Haiti") \
    X(HOLLAND, 1, "Holland") \
    X(HONDURAS, 1, "Honduras") \
    X(HONG_KONG, 1, "Hong Kong") \
    X(HUNGARY, 1, "Hungary") \
    X(ICELAND, 1, "Iceland") \
    X(INDIA, 1, "India") \
    X(INDONESIA, 1, "Indonesia") \
    X(IRAN, 1, "Iran") \
    X(IRAQ, 1, "Iraq") \
    X(ISRAEL, 1, "Israel") \
    X(ITALY, 1, "Italy") \
    X(IVORY_COAST, 1, "Ivory Coast") \
    X(JAMAICA, 1, "Jamaica") \
    X(JAPAN, 1, "Japan") \
    X(JORDAN, 1, "Jordan") \
    X(KAMPUCHEA, 1, "Kampuchea", "Cambodia") \
    X(KAZAKHSTAN, 1, "Kazakhstan") \
    X(KENYA, 1, "Kenya") \
    X(KUWAIT, 1, "Kuwait") \
    X(KYRGYZSTAN, 1, "Kyrgyzstan") \
    X(LAOS, 1, "Laos") \
    X(LATVIA, 1, "Latvia") \
    X(LEBANON, 1, "Lebanon") \
    X(LESOTHO, 1, "Lesotho") \
    X(LIBERIA, 1, "Liberia") \
    X(LIBYA, 1, "Libya") \
    X(LIECHTENSTEIN, 1, "Liechtenstein") \
    X(LITHUANIA, 1, "Lithuania") \
    X(LUXEMBOURG, 1, "Luxembourg") \
    X(MACAU, 1, "Macau") \
    X(MADAGASCAR, 1, "Madagascar") \
    X(MALAWI, 1, "Malawi") \
    X(MALAYSIA, 1, "Malaysia") \
    X(MALDIVES, 1, "Maldives") \
    X(MALI, 1, "Mali") \
    X(MALTA, 1, "Malta") \
    X(MAURITANIA, 1, "Mauritania") \
    X(MAURITIUS, 1, "Mauritius") \
    X(MEXICO, 1, "Mexico") \
    X(MOLDOVA, 1, "Moldova") \
    X(MOROCCO, 1, "Morocco") \
    X(MOZAMBIQUE, 1, "Mozambique") \
    X(MYANMAR, 1, "Myanmar", "Myanmar (Burma)") \
    X(NORTHERN_IRELAND, 1, "Northern Ireland") \
    X(NAMIBIA, 1, "Namibia") \
    X(NEPAL, 1, "Nepal") \
    X(NETHERLANDS_ANTILLES, 1, "Netherlands Antilles") \
    X(NEW_ZEALAND, 1, "New Zealand") \
    X(NICARAGUA, 1, "Nicaragua") \
    X(NIGER, 1, "Niger") \
    X(NIGERIA, 1, "Nigeria") \
    X(NORTH_KOREA, 1, "North Korea") \
    X(NORWAY, 1, "Norway") \
    X(OMAN, 1, "Oman") \
    X(PAKISTAN, 1, "Pakistan") \
    X(PALESTINE, 1, "Palestine") \
    X(PANAMA, 1, "Panama") \
    X(PAPUA_NEW_GUINEA, 1, "Papua New Guinea") \
    X(PARAGUAY, 1, "Paraguay") \
    X(PAYS_BASQUE, 1, "Pays Basque") \
    X(PERU, 1, "Peru") \
    X(THE_PHILIPPINES, 1, "The Philippines") \
    X(POLAND, 1, "Poland") \
    X(PORTUGAL, 1, "Portugal") \
    X(PUERTO_RICO, 1, "Puerto Rico") \
    X(QATAR, 1, "Qatar") \
    X(DEMOCRATIC_REPUBLIC_OF_CONGO, 1, "Democratic Republic of Congo") \
    X(ROMANIA, 1, "Romania") \
    X(RUSSIA, 1, "Russia") \
    X(RWANDA, 1, "Rwanda") \
    X(SAN_MARINO, 1, "San Marino") \
    X(SAO_TOME___PRINCIPE, 1, "Sao Tome & Principe", "S\xe3" "o Tom\xe9" " & Principe") /* São Tomé & Principe */ \
    X(SAUDI_ARABIA, 1, "Saudi Arabia") \
    X(SCOTLAND, 1, "Scotland") \
    X(SENEGAL, 1, "Senegal") \
    X(SEYCHELLES, 1, "Seychelles") \
    X(SIERRA_LEONE, 1, "Sierra Leone") \
    X(SINGAPORE, 1, "Singapore") \
    X(SLOVAKIA, 1, "Slovakia") \
    X(SLOVENIA, 1, "Slovenia") \
    X(SOLOMON_ISLANDS, 1, "Solomon Islands") \
    X(SOMALIA, 1, "Somalia") \
    X(SOUTH_AFRICA, 1, "South Africa") \
    X(SOUTH_KOREA, 1, "South Korea") \
    X(SPAIN, 1, "Spain") \
    X(SRI_LANKA, 1, "Sri Lanka") \
    X(ST_KITTS___NEVIS, 1, "St Kitts & Nevis") \
    X(SAINT_LUCIA, 1, "Saint Lucia") \
    X(ST_VINCENT___THE_GRENADINES, 1, "St Vincent & The Grenadines") \
    X(SUDAN, 1, "Sudan") \
    X(SURINAM, 1, "Surinam") \
    X(SWAZILAND, 1, "Swaziland") \
    X(SWEDEN, 1, "Sweden") \
    X(SWITZERLAND, 1, "Switzerland") \
    X(SYRIA, 1, "Syria") \
    X(TAHITI, 1, "Tahiti") \
    X(TAIWAN, 1, "Taiwan", "Chinese Taipei") \
    X(TAJIKISTAN, 1, "Tajikistan") \
    X(TANZANIA, 1, "Tanzania") \
    X(THAILAND, 1, "Thailand") \
    X(TIMOR, 1, "Timor") \
    X(TOGO, 1, "Togo") \
    X(TONGA, 1, "Tonga") \
    X(TRINIDAD___TOBAGO, 1, "Trinidad & Tobago") \
    X(TUNISIA, 1, "Tunisia") \
    X(TURKEY, 1, "Turkey") \
    X(TURKMENISTAN, 1, "Turkmenistan") \
    X(UNITED_ARAB_EMIRATES, 1, "United Arab Emirates") \
    X(SOVIET_UNION, 1, "Soviet Union") \
    X(UGANDA, 1, "Uganda") \
    X(UKRAINE, 1, "Ukraine") \
    X(URUGUAY, 1, "Uruguay") \
    X(UNITED_STATES, 1, "United States") \
    X(UZBEKISTAN, 1, "Uzbekistan") \
    X(VANUATU, 1, "Vanuatu") \
    X(VENEZUELA, 1, "Venezuela") \
    X(VIETNAM, 1, "Vietnam") \
    X(WEST_GERMANY, 1, "West Germany") \
    X(WALES, 1, "Wales") \
    X(WESTERN_SAMOA, 1, "Western Samoa", "Samoa") \
    X(YEMEN, 1, "Yemen") \
    X(YUGOSLAVIA, 1, "Yugoslavia") \
    X(ZAIRE, 1, "Zaire") \
    X(ZAMBIA, 1, "Zambia") \
    X(ZIMBABWE, 1, "Zimbabwe") \
    X(AMERICAN_SAMOA, 1, "American Samoa") \
    X(NEW_CALEDONIA, 1, "New Caledonia") \
    X(BRITISH_VIRGIN_ISLANDS, 1, "British Virgin Islands") \
    X(TURKS_AND_CAICOS_ISLANDS, 1, "Turks and Caicos Islands") \
    X(US_VIRGIN_ISLANDS, 1, "US Virgin Islands") \
    X(ANGUILLA, 1, "Anguilla") \
    X(MONTSERRAT, 1, "Montserrat") \
    X(BURMA, 0)

// 299 competitions (CLUB_COMP records, ids over the whole competition table), 292 reported.
#define KZ_COMP_INDEXES(X) \
    X(FRENCH_LOWER_DIVISION, 1, "French Lower Division") \
    X(GERMAN_FIRST_DIVISION, 1, "German First Division") \
    X(GERMAN_SECOND_DIVISION, 1, "German Second Division") \
    X(GERMAN_REGIONAL_DIVISION_WEST_SOUTHWEST, 1, "German Regional Division West/Southwest") \
    X(GERMAN_REGIONAL_DIVISION_EAST, 1, "German Regional Division East") \
    X(GERMAN_REGIONAL_DIVISION_NORTH, 1, "German Regional Division North") \
    X(GERMAN_REGIONAL_DIVISION_SOUTH, 1, "German Regional Division South") \
    X(GERMAN_REGIONAL, 1, "German Regional") \
    X(DUTCH_KPN_TELECOMPETITION, 1, "Dutch KPN-Telecompetition", "Dutch KPN Eredivisie", "Dutch Premier Division") \
    X(DUTCH_TOTO_DIVISION, 1, "Dutch Toto Division", "Dutch First Division") \
    X(ITALIAN_SERIE_A, 1, "Italian Serie A") \
    X(ITALIAN_SERIE_B, 1, "Italian Serie B") \
    X(ITALIAN_SERIE_C1_A, 1, "Italian Serie C1/A") \
    X(ITALIAN_SERIE_C1_B, 1, "Italian Serie C1/B") \
    X(ITALIAN_SERIE_C2_A, 1, "Italian Serie C2/A") \
    X(ITALIAN_SERIE_C2_B, 1, "Italian Serie C2/B") \
    X(ITALIAN_SERIE_C2_C, 1, "Italian Serie C2/C") \
    X(ITALIAN_SERIE_D, 1, "Italian Serie D") \
    X(AMERICAN_MAJOR_LEAGUE, 1, "American Major League") \
    X(AMERICAN_A_LEAGUE, 1, "American A-League") \
    X(AMERICAN_USISL, 1, "American USISL", "American D3-Pro League") \
    X(BELGIAN_FIRST_DIVISION, 1, "Belgian First Division") \
    X(BELGIAN_SECOND_DIVISION, 1, "Belgian Second Division") \
    X(BELGIAN_THIRD_DIVISION_A, 1, "Belgian Third Division A") \
    X(BELGIAN_THIRD_DIVISION_B, 1, "Belgian Third Division B") \
    X(DANISH_PREMIER_DIVISION, 1, "Danish Premier Division") \
    X(DANISH_FIRST_DIVISION, 1, "Danish First Division") \
    X(DANISH_SECOND_DIVISION, 1, "Danish Second Division") \
    X(DANISH_KVALIFIKATIONSRAKKEN, 1, "Danish Kvalifikationsr\xe6" "kken") /* Danish Kvalifikationsrækken */ \
    X(ENGLISH_PREMIER_DIVISION, 1, "English Premier Division") \
    X(ENGLISH_FIRST_DIVISION, 1, "English First Division") \
    X(ENGLISH_SECOND_DIVISION, 1, "English Second Division") \
    X(ENGLISH_THIRD_DIVISION, 1, "English Third Division") \
    X(FRENCH_FIRST_DIVISION, 1, "French First Division") \
    X(FRENCH_SECOND_DIVISION, 1, "French Second Division") \
    X(FRENCH_NATIONAL, 1, "French National") \
    X(FRENCH_CFA, 1, "French CFA") \
    X(SCOTTISH_PREMIER_DIVISION, 1, "Scottish Premier Division") \
    X(SCOTTISH_FIRST_DIVISION, 1, "Scottish First Division") \
    X(SCOTTISH_SECOND_DIVISION, 1, "Scottish Second Division") \
    X(SCOTTISH_THIRD_DIVISION, 1, "Scottish Third Division") \
    X(SWEDISH_PREMIER_DIVISION, 1, "Swedish Premier Division") \
    X(SWEDISH_FIRST_DIVISION, 1, "Swedish First Division", "Swedish First Division North") \
    X(SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND, 1, "Swedish Second Division South Gotaland") \
    X(SWEDISH_SECOND_DIVISION_NORTH, 1, "Swedish Second Division North") \
    X(SWEDISH_SECOND_DIVISION_EAST_SVEALAND, 1, "Swedish Second Division East Svealand") \
    X(SWEDISH_SECOND_DIVISION_EAST_GOTALAND, 1, "Swedish Second Division East Gotaland") \
    X(SWEDISH_SECOND_DIVISION_WEST_SVEALAND, 1, "Swedish Second Division West Svealand") \
    X(SWEDISH_SECOND_DIVISION_WEST_GOTALAND, 1, "Swedish Second Division West Gotaland") \
    X(PORTUGUESE_PREMIER_DIVISION, 1, "Portuguese Premier Division", "Portuguese Premier League") \
    X(PORTUGUESE_SECOND_DIVISION, 1, "Portuguese Second Division", "Portuguese Second League") \
    X(PORTUGUESE_SECOND_DIVISION_B_NORTH, 1, "Portuguese Second Division B North") \
    X(PORTUGUESE_SECOND_DIVISION_B_CENTRAL, 1, "Portuguese Second Division B Central") \
    X(PORTUGUESE_SECOND_DIVISION_B_SOUTH, 1, "Portuguese Second Division B South") \
    X(PORTUGUESE_THIRD_DIVISION, 1, "Portuguese Third Division") \
    X(SPANISH_FIRST_DIVISION, 1, "Spanish First Division") \
    X(SPANISH_SECOND_DIVISION, 1, "Spanish Second Division") \
    X(SPANISH_SECOND_DIVISION_B1, 1, "Spanish Second Division B1") \
    X(SPANISH_SECOND_DIVISION_B2, 1, "Spanish Second Division B2") \
    X(SPANISH_SECOND_DIVISION_B3, 1, "Spanish Second Division B3") \
    X(SPANISH_SECOND_DIVISION_B4, 1, "Spanish Second Division B4") \
    X(SOUTH_AMERICAN_COPA_LIBERTADORES, 1, "South American Copa Libertadores") \
    X(SOUTH_AMERICAN_SUPER_CUP, 1, "South American Super Cup") \
    X(SOUTH_AMERICAN_CONMEBOL_CUP, 1, "South American CONMEBOL Cup") \
    X(SOUTH_AMERICAN_RECOPA, 1, "South American Recopa") \
    X(ASIAN_CHAMPIONS_CUP, 1, "Asian Champions Cup", "Asian Club Championship") \
    X(ASIAN_CUP_WINNERS_CUP, 1, "Asian Cup Winners Cup", "Asian Cup Winners' Cup") \
    X(ARGENTINE_PREMIER_DIVISION, 1, "Argentine Premier Division") \
    X(ARGENTINE_SECOND_DIVISION, 1, "Argentine Second Division") \
    X(JAPANESE_J_LEAGUE_1, 1, "Japanese J-League 1") \
    X(JAPANESE_EMPEROR_S_CUP, 1, "Japanese Emperor's Cup") \
    X(JAPANESE_YAMAZAKI_NABISCO_CUP, 1, "Japanese Yamazaki Nabisco Cup", "Japanese Cup", "Japanese  Cup") \
    X(FRIENDLY, 1, "Friendly") \
    X(JAPANESE_XEROX_SUPER_CUP, 1, "Japanese Xerox Super Cup", "Japanese Super Cup") \
    X(JAPANESE_FOOTBALL_LEAGUE, 1, "Japanese Football League") \
    X(JAPANESE_UNIVERSITY_LEAGUE, 1, "Japanese University League") \
    X(JAPANESE_ADMINISTRATIVE_DIVISION, 1, "Japanese Administrative Division") \
    X(ARGENTINE_METROPOLITAN_ZONE, 1, "Argentine Metropolitan Zone") \
    X(ARGENTINE_INTERIOR_ZONE, 1, "Argentine Interior Zone") \
    X(RESERVE, 1, "Reserve") \
    X(ARGENTINE_THIRD_DIVISION, 1, "Argentine Third Division") \
    X(CONCACAF_MERCONORTE_CUP, 1, "CONCACAF Merconorte Cup", "Merconorte Cup") \
    X(AMERICAN_MLS_ALL_STARS, 1, "American MLS All-Stars") \
    X(GERMAN_LEAGUE_CUP, 1, "German League Cup") \
    X(SOUTH_AMERICAN_COPA_MERCOSUR, 1, "South American Copa Mercosur") \
    X(ENGLISH_CONFERENCE, 1, "English Conference") \
    X(ENGLISH_FA_TROPHY, 1, "English FA Trophy") \
    X(ENGLISH_CONFERENCE_CUP, 1, "English Conference Cup") \
    X(FRENCH_CHAMPIONS_TROPHY, 1, "French Champions Trophy") \
    X(SWEDISH_LOWER_DIVISION, 1, "Swedish Lower Division") \
    X(SPANISH_LOWER_DIVISION, 1, "Spanish Lower Division") \
    X(PORTUGUESE_SUPER_CUP, 1, "Portuguese Super Cup") \
    X(A_PREMIER_DIVISION, 1, "A Premier Division") \
    X(NORWEGIAN_PREMIER_DIVISION, 1, "Norwegian Premier Division") \
    X(NORWEGIAN_FIRST_DIVISION, 1, "Norwegian First Division") \
    X(NORWEGIAN_SECOND_DIVISION_GROUP_1, 1, "Norwegian Second Division Group 1") \
    X(NORWEGIAN_SECOND_DIVISION_GROUP_2, 1, "Norwegian Second Division Group 2") \
    X(NORWEGIAN_SECOND_DIVISION_GROUP_3, 1, "Norwegian Second Division Group 3") \
    X(NORWEGIAN_SECOND_DIVISION_GROUP_4, 1, "Norwegian Second Division Group 4") \
    X(NORWEGIAN_SECOND_DIVISION_GROUP_5, 1, "Norwegian Second Division Group 5") \
    X(NORWEGIAN_SECOND_DIVISION_GROUP_6, 1, "Norwegian Second Division Group 6") \
    X(NORWEGIAN_SECOND_DIVISION_GROUP_7, 1, "Norwegian Second Division Group 7") \
    X(NORWEGIAN_SECOND_DIVISION_GROUP_8, 1, "Norwegian Second Division Group 8") \
    X(WORLD_CLUB_CUP, 1, "World Club Cup", "Intercontinental Cup") \
    X(EUROPEAN_CHAMPIONS_CUP, 1, "UEFA European Champions League", "UEFA Champions League", "European Champions Cup") \
    X(EUROPEAN_CUP_WINNERS_CUP, 1, "European Cup Winners Cup") \
    X(UEFA_CUP, 1, "UEFA Cup") \
    X(EUROPEAN_SUPER_CUP, 1, "European Super Cup") \
    X(INTER_TOTO_CUP, 1, "Inter-toto Cup") \
    X(BELGIAN_SUPER_CUP, 1, "Belgian Super Cup") \
    X(BELGIAN_CUP, 1, "Belgian Cup") \
    X(BELGIAN_LEAGUE_CUP, 1, "Belgian League Cup") \
    X(DANISH_CUP, 1, "Danish Cup", "Dong Cup") \
    X(FRENCH_CUP, 1, "French Cup") \
    X(FRENCH_LEAGUE_CUP, 1, "French League Cup") \
    X(GERMAN_CUP, 1, "German Cup") \
    X(DUTCH_AMSTEL_CUP, 1, "Dutch Amstel Cup", "Dutch Cup") \
    X(ITALIAN_CUP, 1, "Italian Cup", "Italian T.I.M. Cup") \
    X(ITALIAN_SERIE_C_CUP, 1, "Italian Serie C Cup") \
    X(ITALIAN_SUPER_CUP, 1, "Italian Super Cup") \
    X(US_OPEN_CUP, 1, "US Open Cup") \
    X(CONCACAF_CHAMPIONS_CUP, 1, "CONCACAF Champions Cup") \
    X(CONCACAF_CUP_WINNERS_CUP, 1, "CONCACAF Cup Winners Cup") \
    X(NORWEGIAN_CUP, 1, "Norwegian Cup") \
    X(NORWEGIAN_THIRD_DIVISION, 1, "Norwegian Third Division") \
    X(PORTUGUESE_CUP, 1, "Portuguese Cup") \
    X(SPANISH_CUP, 1, "Spanish Cup") \
    X(SPANISH_SUPER_CUP, 1, "Spanish Super Cup") \
    X(SWEDISH_CUP, 1, "Swedish Cup") \
    X(ENGLISH_FA_CUP, 1, "English FA Cup") \
    X(ENGLISH_LEAGUE_CUP, 1, "English League Cup") \
    X(ENGLISH_CHARITY_SHIELD, 1, "English Charity Shield") \
    X(ENGLISH_AUTOGLASS_TROPHY, 1, "English Autoglass Trophy", "English Vans Trophy") \
    X(SCOTTISH_CUP, 1, "Scottish Cup") \
    X(SCOTTISH_LEAGUE_CUP, 1, "Scottish League Cup") \
    X(A_LOWER_DIVISION, 1, "A Lower Division") \
    X(JAPANESE_J_LEAGUE_2, 1, "Japanese J-League 2") \
    X(WORLD_CUP_OCEANIA_QUALIFYING_SECTION, 1, "World Cup Oceania Qualifying Section") \
    X(WORLD_CUP_CONCACAF_QUALIFYING_SECTION, 1, "World Cup CONCACAF Qualifying Section") \
    X(WORLD_CUP_ASIAN_QUALIFYING_SECTION, 1, "World Cup Asian Qualifying Section") \
    X(WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION, 1, "World Cup South American Qualifying Section") \
    X(WORLD_CUP_AFRICAN_QUALIFYING_SECTION, 1, "World Cup African Qualifying Section") \
    X(WORLD_CUP_EUROPEAN_QUALIFYING_SECTION, 1, "World Cup European Qualifying Section") \
    X(EUROPEAN_CHAMPIONSHIP_QUALIFYING, 1, "European Championship Qualifying") \
    X(ASIAN_CUP_QUALIFYING, 1, "Asian Cup Qualifying") \
    X(FOOTBALL_TOURNAMENT_OF_THE_ASIAN_GAMES, 1, "Football Tournament of the Asian Games", "Asian Games Football Tournament") \
    X(ASIAN_CUP, 1, "Asian Cup") \
    X(_B__INTERNATIONAL, 1, "'B' International") \
    X(UNDER_21_INTERNATIONAL, 1, "Under 21 International") \
    X(FIFA_WORLD_CUP, 1, "FIFA World Cup") \
    X(FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 1, "Football Tournament of the Olympic Games", "Olympic Games") \
    X(EUROPEAN_FOOTBALL_CHAMPIONSHIP, 1, "European Football Championship") \
    X(COPA_AMERICA, 1, "Copa America") \
    X(AFRICAN_CUP_OF_NATIONS, 1, "African Cup of Nations") \
    X(DUTCH_SUPER_CUP, 1, "Dutch Super Cup", "Dutch") \
    X(SCOTTISH_LEAGUE_CHALLENGE_CUP, 1, "Scottish League Challenge Cup") \
    X(SPANISH_SECOND_DIVISION_B, 1, "Spanish Second Division B") \
    X(FIFA_CLUB_WORLD_CHAMPIONSHIP, 1, "FIFA Club World Championship") \
    X(PORTUGUESE_SECOND_DIVISION_B, 1, "Portuguese Second Division B North", "Portuguese Second Division B") \
    X(BELGIAN_THIRD_DIVISION, 1, "Belgian Third Division A", "Belgian Third Division") \
    X(SWEDISH_SECOND_DIVISION, 1, "Swedish Second Division North", "Swedish Second Division") \
    X(OCEANIA_CLUB_CHAMPIONSHIP, 1, "Oceania Club Championship", "Oceania Champions Cup") \
    X(ASIAN_SUPER_CUP, 1, "Asian Super Cup") \
    X(BELGIAN_FOURTH_DIVISION_A, 1, "Belgian Fourth Division  A") \
    X(BELGIAN_FOURTH_DIVISION_B, 1, "Belgian Fourth Division  B") \
    X(BELGIAN_FOURTH_DIVISION_C, 1, "Belgian Fourth Division  C") \
    X(BELGIAN_FOURTH_DIVISION_D, 1, "Belgian Fourth Division  D") \
    X(FINNISH_CUP, 1, "Finnish Cup") \
    X(FINNISH_PREMIER_DIVISION, 1, "Finnish Premier Division") \
    X(FINNISH_FIRST_DIVISION_NORTH, 1, "Finnish First Division North") \
    X(FINNISH_FIRST_DIVISION_SOUTH, 1, "Finnish First Division South") \
    X(FINNISH_LOWER_DIVISION, 1, "Finnish Lower Division") \
    X(FINNISH_FIRST_DIVISION, 1, "Finnish First Division") \
    X(FINNISH_SECOND_DIVISION_NORTH, 1, "Finnish Second Division North") \
    X(FINNISH_SECOND_DIVISION_WEST, 1, "Finnish Second Division West") \
    X(FINNISH_SECOND_DIVISION_SOUTH, 1, "Finnish Second Division South") \
    X(FINNISH_SECOND_DIVISION_EAST, 1, "Finnish Second Division East") \
    X(IRISH_PREMIER_DIVISION, 1, "Irish Premier Division") \
    X(IRISH_FIRST_DIVISION, 1, "Irish First Division") \
    X(IRISH_GROUP_A, 1, "Irish Group A") \
    X(IRISH_GROUP_B, 1, "Irish Group B") \
    X(IRISH_GROUP_C, 1, "Irish Group C") \
    X(IRISH_GROUP_D, 1, "Irish Group D") \
    X(IRISH_GROUP_E, 1, "Irish Group E") \
    X(IRISH_LEAGUE_CUP, 1, "Irish League Cup") \
    X(IRISH_SENIOR_CHALLENGE_CUP, 1, "Irish Senior Challenge Cup") \
    X(IRISH_SUPER_CUP, 1, "Irish Super Cup") \
    X(IRISH_CONNACHT_SENIOR_LEAGUE, 1, "Irish Connacht Senior League") \
    X(IRISH_ULSTER_SENIOR_LEAGUE, 1, "Irish Ulster Senior League") \
    X(IRISH_MUNSTER_SENIOR_LEAGUE, 1, "Irish Munster Senior League") \
    X(IRISH_LEINSTER_SENIOR_LEAGUE, 1, "Irish Leinster Senior League", "Irish Leinster Senior League Premier") \
    X(POLISH_FIRST_DIVISION, 1, "Polish First Division") \
    X(POLISH_SECOND_DIVISION, 1, "Polish Second Division") \
    X(POLISH_LEAGUE_CUP, 1, "Polish League Cup") \
    X(POLISH_FA_CUP, 1, "Polish FA Cup") \
    X(POLISH_LOWER_DIVISION, 1, "Polish Lower Division") \
    X(GREEK_PREMIER_DIVISION, 1, "greek premier division", "Greek National A Division") \
    X(GREEK_SECOND_DIVISION, 1, "greek second division", "Greek National B Division") \
    X(GREEK_LOWER_DIVISION, 1, "Greek Lower Division") \
    X(GREEK_CUP, 1, "Greek Cup") \
    X(CROATIAN_FIRST_DIVISION, 1, "croatian first division", "croatian a1 division") \
    X(CROATIAN_SECOND_DIVISION, 1, "Croatian Second Division") \
    X(CROATIAN_THIRD_DIVISION_CENTRAL, 1, "Croatian Third Division Central") \
    X(CROATIAN_THIRD_DIVISION_NORTH, 1, "Croatian Third Division North") \
    X(CROATIAN_THIRD_DIVISION_SOUTH, 1, "Croatian Third Division South") \
    X(CROATIAN_THIRD_DIVISION_EAST, 1, "Croatian Third Division East") \
    X(CROATIAN_THIRD_DIVISION_WEST, 1, "Croatian Third Division West") \
    X(CROATIAN_CUP, 1, "Croatian Cup") \
    X(AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 1, "Australian National Soccer League") \
    X(OCEANIA_NATIONS_CUP, 1, "Oceania Nations Cup") \
    X(CROATIAN_A1_DIVISION, 1, "croatian first division", "croatian a1 division") \
    X(CROATIAN_A2_A_DIVISION, 1, "croatian second division north", "croatian second division a", "croatian a2/a division") \
    X(CROATIAN_A2_B_DIVISION, 1, "croatian second division south", "croatian second division b", "croatian a2/b division") \
    X(NORTHERN_IRELAND_PREMIER_DIVISION, 1, "northern ireland premier division", "irish league premier division", "northern irish league premier division") \
    X(NORTHERN_IRELAND_FIRST_DIVISION, 1, "northern ireland first division", "irish league first division", "northern irish league first division") \
    X(NORTHERN_IRELAND_LOWER_DIVISION, 1, "northern ireland lower division", "irish league lower division", "northern irish league lower division") \
    X(NORTHERN_IRISH_CHARITY_SHIELD, 1, "Northern Irish Charity Shield") \
    X(NORTHERN_IRISH_CUP, 1, "northern irish cup", "irish cup") \
    X(NORTHERN_IRISH_GOLD_CUP, 1, "Northern Irish Gold Cup") \
    X(NORTHERN_IRISH_LEAGUE_CUP, 1, "Northern Irish League Cup") \
    X(TURKISH_LOWER_DIVISION, 1, "Turkish Lower Division") \
    X(TURKISH_PREMIER_DIVISION, 1, "Turkish Premier Division") \
    X(TURKISH_2__DIVISION_CATEGORY_A, 1, "turkish 2. division category a") \
    X(TURKISH_2__DIVISION_CATEGORY_B, 1, "turkish 2. division category b") \
    X(TURKISH_2__DIVISION_CATEGORY_B_G1, 1, "turkish 2. division category b g1") \
    X(TURKISH_2__DIVISION_CATEGORY_B_G2, 1, "turkish 2. division category b g2") \
    X(TURKISH_2__DIVISION_CATEGORY_B_G3, 1, "turkish 2. division category b g3") \
    X(TURKISH_2__DIVISION_CATEGORY_B_G4, 1, "turkish 2. division category b g4") \
    X(TURKISH_2__DIVISION_CATEGORY_B_G5, 1, "turkish 2. division category b g5") \
    X(TURKISH_CUP, 1, "turkish fa cup") \
    X(TURKISH_SECOND_DIVISION_GROUP_1, 1, "turkish 2. division group 1") \
    X(TURKISH_SECOND_DIVISION_GROUP_2, 1, "turkish 2. division group 2") \
    X(TURKISH_SECOND_DIVISION_GROUP_3, 1, "turkish 2. division group 3") \
    X(TURKISH_SECOND_DIVISION_GROUP_4, 1, "turkish 2. division group 4") \
    X(TURKISH_SECOND_DIVISION_GROUP_5, 1, "turkish 2. division group 5") \
    X(RUSSIAN_SECOND_DIVISION_WEST, 1, "russian second division - west") \
    X(RUSSIAN_SECOND_DIVISION_CENTRAL, 1, "russian second division - central") \
    X(RUSSIAN_SECOND_DIVISION_SOUTH, 1, "russian second division - south") \
    X(RUSSIAN_SECOND_DIVISION_VOLGA, 1, "russian second division - volga") \
    X(RUSSIAN_SECOND_DIVISION_URAL, 1, "russian second division - ural") \
    X(RUSSIAN_SECOND_DIVISION_EAST, 1, "russian second division - east") \
    X(RUSSIAN_FIRST_DIVISION, 1, "Russian First Division") \
    X(RUSSIAN_PREMIER_DIVISION, 1, "Russian Premier Division") \
    X(RUSSIAN_CUP, 1, "Russian Cup") \
    X(ITALIAN_SERIE_C1_SUPER_CUP, 1, "italian c1 super cup") \
    X(GREEK_SUPER_CUP, 1, "Greek Super Cup") \
    X(CROATIAN_SUPER_CUP, 1, "Croatian Super Cup") \
    X(POLISH_SUPER_CUP, 1, "Polish Super Cup") \
    X(IRISH_PRESIDENTS_CUP, 1, "Irish Presidents Cup") \
    X(WELSH_PREMIER_DIVISION, 1, "Welsh Premier Division") \
    X(WELSH_LEAGUE_CUP, 1, "Welsh League Cup") \
    X(WELSH_CUP, 1, "Welsh Cup") \
    X(WELSH_PREMIER_CUP, 1, "Welsh Premier Cup") \
    X(INTER_AMERICAN_CUP, 1, "inter-american cup") \
    X(WELSH_LOWER_DIVISION, 1, "Welsh Lower Division") \
    X(CONFEDERATIONS_CUP, 1, "Confederations Cup") \
    X(BRAZILIAN_BAHIA_LOWER_DIVISION, 1, "Brazilian Bahia Lower Division") \
    X(BRAZILIAN_CENTRAL_LOWER_DIVISION, 1, "Brazilian Central Lower Division") \
    X(BRAZILIAN_SANTA_CATARINA_LOWER_DIVISION, 1, "Brazilian Santa Catarina Lower Division") \
    X(BRAZILIAN_PERNAMBUCO_LOWER_DIVISION, 1, "Brazilian Pernambuco Lower Division") \
    X(BRAZILIAN_NORTH_LOWER_DIVISION, 1, "Brazilian North Lower Division") \
    X(BRAZILIAN_RIO_DE_JANEIRO_LOWER_DIVISION, 1, "Brazilian Rio de Janeiro Lower Division") \
    X(BRAZILIAN_NORTHEAST_LOWER_DIVISION, 1, "Brazilian Northeast Lower Division") \
    X(BRAZILIAN_GOIAS_LOWER_DIVISION, 1, "Brazilian Goi\xe1" "s Lower Division") /* Brazilian Goiás Lower Division */ \
    X(BRAZILIAN_MINAS_GERAIS_LOWER_DIVISION, 1, "Brazilian Minas Gerais Lower Division") \
    X(BRAZILIAN_PARANA_LOWER_DIVISION, 1, "Brazilian Paran\xe1" " Lower Division") /* Brazilian Paraná Lower Division */ \
    X(BRAZILIAN_GAUCHO_LOWER_DIVISION, 1, "Brazilian Ga\xfa" "cho Lower Division") /* Brazilian Gaúcho Lower Division */ \
    X(BRAZILIAN_NORTH_STATE_CHAMPIONSHIP, 1, "Brazilian North State Championship") \
    X(BRAZILIAN_CENTRAL_STATE_CHAMPIONSHIP, 1, "Brazilian Central State Championship") \
    X(BRAZILIAN_SAO_PAULO_LOWER_DIVISION, 1, "Brazilian S\xe3" "o Paulo Lower Division") /* Brazilian São Paulo Lower Division */ \
    X(BRAZILIAN_CENTRAL_REGIONAL_CUP, 1, "Brazilian Central Regional Cup") \
    X(BRAZILIAN_NORTHEAST_STATE_CHAMPIONSHIP, 1, "Brazilian Northeast State Championship") \
    X(BRAZILIAN_NORTH_REGIONAL_CUP, 1, "Brazilian North Regional Cup") \
    X(BRAZILIAN_NATIONAL_THIRD_DIVISION, 1, "Brazilian National Third Division") \
    X(BRAZILIAN_SANTA_CATARINA_STATE_CHAMPIONSHIP, 1, "Brazilian Santa Catarina State Championship") \
    X(BRAZILIAN_GOIAS_STATE_CHAMPIONSHIP, 1, "Brazilian Goi\xe1" "s State Championship") /* Brazilian Goiás State Championship */ \
    X(BRAZILIAN_CHAMPIONS_CUP, 1, "Brazilian Champions Cup") \
    X(BRAZILIAN_PERNAMBUCO_STATE_CHAMPIONSHIP, 1, "Brazilian Pernambuco State Championship") \
    X(BRAZILIAN_BAHIA_STATE_CHAMPIONSHIP, 1, "Brazilian Bahia State Championship") \
    X(BRAZILIAN_NORTHEAST_REGIONAL_CUP, 1, "Brazilian Northeast Regional Cup") \
    X(BRAZILIAN_GAUCHO_STATE_CHAMPIONSHIP, 1, "Brazilian Ga\xfa" "cho State Championship") /* Brazilian Gaúcho State Championship */ \
    X(BRAZILIAN_SOUTH_MINAS_REGIONAL_CUP, 1, "Brazilian South-Minas Regional Cup") \
    X(BRAZILIAN_PARANA_STATE_CHAMPIONSHIP, 1, "Brazilian Paran\xe1" " State Championship") /* Brazilian Paraná State Championship */ \
    X(BRAZILIAN_MINAS_GERAIS_STATE_CHAMPIONSHIP, 1, "Brazilian Minas Gerais State Championship") \
    X(BRAZILIAN_RIO_SAO_PAULO_TOURNEMENT, 1, "Brazilian Rio-S\xe3" "o Paulo Tournement") /* Brazilian Rio-São Paulo Tournement */ \
    X(BRAZILIAN_RIO_DE_JANEIRO_STATE_CHAMPIONSHIP, 1, "Brazilian Rio de Janeiro State Championship") \
    X(BRAZILIAN_NATIONAL_SECOND_DIVISION, 1, "Brazilian National Second Division") \
    X(BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, 1, "Brazilian S\xe3" "o Paulo State Championship") /* Brazilian São Paulo State Championship */ \
    X(BRAZILIAN_CUP, 1, "Brazilian Cup") \
    X(BRAZILIAN_NATIONAL_FIRST_DIVISION, 1, "Brazilian National First Division") \
    X(IRISH_MUNSTER_SENIOR_CUP, 1, "Irish Munster Senior Cup") \
    X(IRISH_LEINSTER_SENIOR_CUP, 1, "Irish Leinster Senior Cup") \
    X(NORTHERN_IRISH_GROUP_A, 0, "Northern Irish Group A") \
    X(NORTHERN_IRISH_GROUP_B, 0, "Northern Irish Group B") \
    X(NORTHERN_IRISH_GROUP_C, 0, "Northern Irish Group C") \
    X(NORTHERN_IRISH_GROUP_D, 0, "Northern Irish Group D") \
    X(TURKISH_FIRST_DIVISION, 0) \
    X(TURKISH_SECOND_DIVISION, 0) \
    X(TURKISH_FOOTBALL_WRITERS__ASSOCIATION_CUP, 0, "turkish football writers' association cup", "turkish sports writers' association cup")

// 409 awards (STAFF_COMP records), 407 reported.
#define KZ_AWARD_INDEXES(X) \
    X(FIFA_WORLD_PLAYER_OF_THE_YEAR, 1, "FIFA World Player of the Year") \
    X(WORLD_FOOTBALLER_OF_THE_YEAR, 1, "World Footballer of the Year") \
    X(EUROPEAN_FOOTBALLER_OF_THE_YEAR, 1, "European Footballer of the Year") \
    X(SOUTH_AMERICAN_FOOTBALLER_OF_THE_YEAR, 1, "South American Footballer of the Year") \
    X(AFRICAN_FOOTBALLER_OF_THE_YEAR, 1, "African Footballer of the Year") \
    X(ENGLISH_PLAYERS_PLAYER_OF_THE_YEAR, 1, "English Players Player of the Year") \
    X(ENGLISH_PLAYERS_YOUNG_PLAYER_OF_THE_YEAR, 1, "English Players Young Player of the Year") \
    X(ENGLISH_PLAYERS_PREMIER_DIVISION_SELECT, 1, "English Players Premier Division Select") \
    X(ENGLISH_PLAYERS_FIRST_DIVISION_SELECT, 1, "English Players First Division Select") \
    X(ENGLISH_PLAYERS_SECOND_DIVISION_SELECT, 1, "English Players Second Division Select") \
    X(ENGLISH_PLAYERS_THIRD_DIVISION_SELECT, 1, "English Players Third Division Select") \
    X(ENGLISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, 1, "English Premier Division Player of the Month") \
    X(ENGLISH_FIRST_DIVISION_PLAYER_OF_THE_MONTH, 1, "English First Division Player of the Month") \
    X(ENGLISH_SECOND_DIVISION_PLAYER_OF_THE_MONTH, 1, "English Second Division Player of the Month") \
    X(ENGLISH_THIRD_DIVISION_PLAYER_OF_THE_MONTH, 1, "English Third Division Player of the Month") \
    X(ENGLISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_THE_MONTH, 1, "English Premier Division Young Player of the Month") \
    X(ENGLISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_MONTH, 1, "English First Division Young Player of the Month") \
    X(ENGLISH_SECOND_DIVISION_YOUNG_PLAYER_OF_THE_MONTH, 1, "English Second Division Young Player of the Month") \
    X(ENGLISH_THIRD_DIVISION_YOUNG_PLAYER_OF_THE_MONTH, 1, "English Third Division Young Player of the Month") \
    X(ENGLISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "English Premier Division Team of the Week") \
    X(ENGLISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "English First Division Team of the Week") \
    X(ENGLISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "English Second Division Team of the Week") \
    X(ENGLISH_THIRD_DIVISION_TEAM_OF_THE_WEEK, 1, "English Third Division Team of the Week") \
    X(SCOTTISH_PLAYER_OF_THE_YEAR, 1, "Scottish Player of the Year") \
    X(SCOTTISH_YOUNG_PLAYER_OF_THE_YEAR, 1, "Scottish Young Player of the Year") \
    X(SCOTTISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, 1, "Scottish Premier Division Player of the Month") \
    X(SCOTTISH_FIRST_DIVISION_PLAYER_OF_THE_MONTH, 1, "Scottish First Division Player of the Month") \
    X(SCOTTISH_SECOND_DIVISION_PLAYER_OF_THE_MONTH, 1, "Scottish Second Division Player of the Month") \
    X(SCOTTISH_THIRD_DIVISION_PLAYER_OF_THE_MONTH, 1, "Scottish Third Division Player of the Month") \
    X(SCOTTISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Scottish Premier Division Team of the Week") \
    X(SCOTTISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Scottish First Division Team of the Week") \
    X(SCOTTISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "Scottish Second Division Team of the Week") \
    X(SCOTTISH_THIRD_DIVISION_TEAM_OF_THE_WEEK, 1, "Scottish Third Division Team of the Week") \
    X(BELGIAN_GOLDEN_BOOT, 1, "Belgian Golden Boot") \
    X(BELGIAN_FIRST_DIVISION_GOALKEEPER_OF_THE_YEAR, 1, "Belgian First Division Goalkeeper of the Year") \
    X(DANISH_PLAYER_OF_THE_YEAR, 1, "Danish Player of the Year") \
    X(DANISH_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, 1, "Danish Premier Division Player of the Year") \
    X(DANISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "Danish Premier Division Young Player of the Year") \
    X(DANISH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, 1, "Danish First Division Player of the Year") \
    X(DANISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "Danish First Division Young Player of the Year") \
    X(DANISH_KVALIFIKATIONSRAKKEN_PLAYER_OF_THE_YEAR, 1, "Danish Kvalifikationsr\xe6" "kken Player of the Year") /* Danish Kvalifikationsrækken Player of the Year */ \
    X(DANISH_SECOND_DIVISION_PLAYER_OF_THE_YEAR, 1, "Danish Second Division Player of the Year") \
    X(DANISH_KVALIFIKATIONSRAKKEN_YOUNG_PLAYER_OF_YEAR, 1, "Danish Kvalifikationsr\xe6" "kken Young Player of Year") /* Danish Kvalifikationsrækken Young Player of Year */ \
    X(DANISH_SECOND_DIVISION_YOUNG_PLAYER_OF_YEAR, 1, "Danish Second Division Young Player of Year") \
    X(FRENCH_PLAYER_OF_THE_YEAR, 1, "French Player of the Year") \
    X(FRENCH_FOREIGN_PLAYER_OF_THE_YEAR, 1, "French Foreign Player of the Year") \
    X(FRENCH_UNDER_23_PLAYER_OF_THE_YEAR, 1, "French Under-23 Player of the Year") \
    X(FRENCH_MOST_POPULAR_PLAYER_OF_THE_YEAR, 1, "French Most Popular Player of the Year") \
    X(FRENCH_MOST_UNPOPULAR_PLAYER_OF_THE_YEAR, 1, "French Most Unpopular Player of the Year") \
    X(FRENCH_PLAYERS_FIRST_DIVISION_PLAYER_OF_THE_YEAR, 1, "French Players First Division Player of the Year") \
    X(FRENCH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, 1, "French First Division Player of the Year") \
    X(FRENCH_FIRST_DIVISION_GOALKEEPER_OF_THE_YEAR, 1, "French First Division Goalkeeper of the Year") \
    X(FRENCH_PLAYERS_SECOND_DIVISION_PLAYER_OF_THE_YEAR, 1, "French Players Second Division Player of the Year") \
    X(FRENCH_SECOND_DIVISION_PLAYER_OF_THE_YEAR, 1, "French Second Division Player of the Year") \
    X(FRENCH_SECOND_DIVISION_GOALKEEPER_OF_THE_YEAR, 1, "French Second Division Goalkeeper of the Year") \
    X(GERMAN_PLAYER_OF_THE_YEAR, 1, "German Player of the Year") \
    X(GERMAN_FIRST_DIVISION_PLAYER_OF_THE_MONTH, 1, "German First Division Player of the Month") \
    X(GERMAN_SECOND_DIVISION_PLAYER_OF_THE_MONTH, 1, "German Second Division Player of the Month") \
    X(DUTCH_GOALKEEPER_OF_THE_YEAR, 1, "Dutch Goalkeeper of the Year") \
    X(DUTCH_YOUNG_PLAYER_OF_THE_YEAR, 1, "Dutch Young Player of the Year") \
    X(DUTCH_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, 1, "Dutch Premier Division Player of the Year") \
    X(DUTCH_PREMIER_DIVISION_TOP_GOALSCORER, 1, "Dutch Premier Division Top Goalscorer") \
    X(DUTCH_PREMIER_DIVISION_GOLDEN_BOOT, 1, "Dutch Premier Division Golden Boot") \
    X(DUTCH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, 1, "Dutch First Division Player of the Year") \
    X(DUTCH_FIRST_DIVISION_TOP_GOALSCORER, 1, "Dutch First Division Top Goalscorer") \
    X(DUTCH_FIRST_DIVISION_GOLDEN_BOOT, 1, "Dutch First Division Golden Boot") \
    X(ITALIAN_SERIE_A_YOUNG_PLAYER_OF_THE_YEAR, 1, "Italian Serie A Young Player of the Year") \
    X(ITALIAN_SERIE_A_PLAYER_OF_THE_YEAR, 1, "Italian Serie A Player of the Year") \
    X(ITALIAN_SERIE_A_ITALIAN_PLAYER_OF_THE_YEAR, 1, "Italian Serie A Italian Player of the Year") \
    X(ITALIAN_SERIE_A_FOREIGN_PLAYER_OF_THE_YEAR, 1, "Italian Serie A Foreign Player of the Year") \
    X(ITALIAN_SERIE_A_DEFENDER_OF_THE_YEAR, 1, "Italian Serie A Defender of the Year") \
    X(ITALIAN_SERIE_A_GOALKEEPER_OF_THE_YEAR, 1, "Italian Serie A Goalkeeper of the Year") \
    X(ITALIAN_SERIE_B_PLAYER_OF_THE_YEAR, 1, "Italian Serie B Player of the Year") \
    X(ITALIAN_SERIE_C1_A_PLAYER_OF_THE_YEAR, 1, "Italian Serie C1/A Player of the Year") \
    X(ITALIAN_SERIE_C1_B_PLAYER_OF_THE_YEAR, 1, "Italian Serie C1/B Player of the Year") \
    X(NORWEGIAN_PLAYER_OF_THE_YEAR, 1, "Norwegian Player of the Year") \
    X(NORWEGIAN_GOALKEEPER_OF_THE_YEAR, 1, "Norwegian Goalkeeper of the Year") \
    X(NORWEGIAN_DEFENDER_OF_THE_YEAR, 1, "Norwegian Defender of the Year") \
    X(NORWEGIAN_MIDFIELDER_OF_THE_YEAR, 1, "Norwegian Midfielder of the Year") \
    X(NORWEGIAN_ATTACKER_OF_THE_YEAR, 1, "Norwegian Attacker of the Year") \
    X(NORWEGIAN_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Norwegian Premier Division Team of the Week") \
    X(NORWEGIAN_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Norwegian First Division Team of the Week") \
    X(PORTUGUESE_PREMIER_DIVISION_MOST_MAN_OF_THE_MATCH, 1, "Portuguese Premier Division Most Man of the Match", "Portuguese Premier League Most Man of the Match") \
    X(PORTUGUESE_PREMIER_DIVISION_TOP_GOALSCORER, 1, "Portuguese Premier Division Top Goalscorer", "Portuguese Premier League Top Goalscorer") \
    X(PORTUGUESE_SECOND_DIVISION_PLAYER_OF_THE_YEAR, 1, "Portuguese Second Division Player of the Year", "Portuguese Second League Player of the Year") \
    X(SPANISH_FIRST_DIVISION_GOALKEEPER_OF_THE_YEAR, 1, "Spanish First Division Goalkeeper of the Year") \
    X(SPANISH_PLAYER_OF_THE_YEAR, 1, "Spanish Player of the Year") \
    X(SPANISH_FIRST_DIVISION_TOP_GOALSCORER, 1, "Spanish First Division Top Goalscorer") \
    X(SWEDISH_PLAYER_OF_THE_YEAR, 1, "Swedish Player of the Year") \
    X(SWEDISH_PREMIER_DIVISION_TOP_GOALSCORER, 1, "Swedish Premier Division Top Goalscorer") \
    X(SWEDISH_FANS_PLAYER_OF_THE_YEAR, 1, "Swedish Fans Player of the Year") \
    X(MLS_GOALKEEPER_OF_THE_YEAR, 1, "MLS Goalkeeper of the Year") \
    X(MLS_DEFENDER_OF_THE_YEAR, 1, "MLS Defender of the Year") \
    X(MLS_ROOKIE_OF_THE_YEAR, 1, "MLS Rookie of the Year") \
    X(MLS_SCORING_CHAMPION, 1, "MLS Scoring Champion") \
    X(MLS_ALL_PRO_TEAM, 1, "MLS All-Pro Team") \
    X(MLS_PLAYER_OF_THE_MONTH, 1, "MLS Player of the Month") \
    X(SCOTTISH_PREMIER_DIVISION_TEAM_OF_THE_YEAR, 1, "Scottish Premier Division Team of the Year") \
    X(SCOTTISH_FIRST_DIVISION_TEAM_OF_THE_YEAR, 1, "Scottish First Division Team of the Year") \
    X(SCOTTISH_SECOND_DIVISION_TEAM_OF_THE_YEAR, 1, "Scottish Second Division Team of the Year") \
    X(SCOTTISH_THIRD_DIVISION_TEAM_OF_THE_YEAR, 1, "Scottish Third Division Team of the Year") \
    X(SCOTTISH_TOP_GOALSCORER, 1, "Scottish Top Goalscorer") \
    X(SCOTTISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_MONTH, 1, "Scottish Premier Division Young Player of Month") \
    X(SCOTTISH_FIRST_DIVISION_YOUNG_PLAYER_OF_MONTH, 1, "Scottish First Division Young Player of Month") \
    X(SCOTTISH_SECOND_DIVISION_YOUNG_PLAYER_OF_MONTH, 1, "Scottish Second Division Young Player of Month") \
    X(SCOTTISH_THIRD_DIVISION_YOUNG_PLAYER_OF_MONTH, 1, "Scottish Third Division Young Player of Month") \
    X(BELGIAN_MANAGER_OF_THE_YEAR, 1, "Belgian Manager of the Year") \
    X(ENGLISH_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, 1, "English Premier Division Manager of the Year") \
    X(ENGLISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, 1, "English Premier Division Manager of the Month") \
    X(ENGLISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, 1, "English First Division Manager of the Year") \
    X(ENGLISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, 1, "English First Division Manager of the Month") \
    X(ENGLISH_SECOND_DIVISION_MANAGER_OF_THE_YEAR, 1, "English Second Division Manager of the Year") \
    X(ENGLISH_SECOND_DIVISION_MANAGER_OF_THE_MONTH, 1, "English Second Division Manager of the Month") \
    X(ENGLISH_THIRD_DIVISION_MANAGER_OF_THE_YEAR, 1, "English Third Division Manager of the Year") \
    X(ENGLISH_THIRD_DIVISION_MANAGER_OF_THE_MONTH, 1, "English Third Division Manager of the Month") \
    X(FRENCH_MANAGER_OF_THE_YEAR, 1, "French Manager of the Year") \
    X(GERMAN_FIRST_DIVISION_MANAGER_OF_THE_YEAR, 1, "German First Division Manager of the Year") \
    X(GERMAN_SECOND_DIVISION_MANAGER_OF_THE_YEAR, 1, "German Second Division Manager of the Year") \
    X(DUTCH_MANAGER_OF_THE_YEAR, 1, "Dutch Manager of the Year") \
    X(ITALIAN_SERIE_A_MANAGER_OF_THE_YEAR, 1, "Italian Serie A Manager of the Year") \
    X(ITALIAN_SERIE_B_MANAGER_OF_THE_YEAR, 1, "Italian Serie B Manager of the Year") \
    X(ITALIAN_SERIE_C1_A_MANAGER_OF_THE_YEAR, 1, "Italian Serie C1/A Manager of the Year") \
    X(ITALIAN_SERIE_C1_B_MANAGER_OF_THE_YEAR, 1, "Italian Serie C1/B Manager of the Year") \
    X(SCOTTISH_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, 1, "Scottish Premier Division Manager of the Year") \
    X(SCOTTISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, 1, "Scottish Premier Division Manager of the Month") \
    X(SCOTTISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, 1, "Scottish First Division Manager of the Year") \
    X(SCOTTISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, 1, "Scottish First Division Manager of the Month") \
    X(SCOTTISH_SECOND_DIVISION_MANAGER_OF_THE_YEAR, 1, "Scottish Second Division Manager of the Year") \
    X(SCOTTISH_SECOND_DIVISION_MANAGER_OF_THE_MONTH, 1, "Scottish Second Division Manager of the Month") \
    X(SCOTTISH_THIRD_DIVISION_MANAGER_OF_THE_YEAR, 1, "Scottish Third Division Manager of the Year") \
    X(SCOTTISH_THIRD_DIVISION_MANAGER_OF_THE_MONTH, 1, "Scottish Third Division Manager of the Month") \
    X(SPANISH_MANAGER_OF_THE_YEAR, 1, "Spanish Manager of the Year") \
    X(SWEDISH_MANAGER_OF_THE_YEAR, 1, "Swedish Manager of the Year") \
    X(MLS_MANAGER_OF_THE_YEAR, 1, "MLS Manager of the Year") \
    X(BELGIAN_YOUNG_PLAYER_OF_THE_YEAR, 1, "Belgian Young Player of the Year") \
    X(ARGENTINIAN_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Argentinian Premier Division Team of the Week") \
    X(ARGENTINIAN_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "Argentinian Second Division Team of the Week") \
    X(JAPANESE_PLAYER_OF_THE_YEAR, 1, "Japanese Player of the Year") \
    X(JAPANESE_TOP_GOALSCORER, 1, "Japanese Top Goalscorer") \
    X(JAPANESE_YOUNG_PLAYER_OF_THE_YEAR, 1, "Japanese Young Player of the Year") \
    X(JAPANESE_MANAGER_OF_THE_YEAR, 1, "Japanese Manager of the Year") \
    X(JAPANESE_J_LEAGUE_1_TEAM_OF_THE_YEAR, 1, "Japanese J-League 1 Team of the Year") \
    X(WORLD_CUP_GOLDEN_BOOT, 1, "World Cup Golden Boot") \
    X(WORLD_CUP_DREAM_TEAM, 1, "World Cup Dream Team") \
    X(GERMAN_GOALKEEPER_OF_THE_YEAR, 1, "German Goalkeeper of the Year") \
    X(GERMAN_SWEEPER_OF_THE_YEAR, 1, "German Sweeper of the Year") \
    X(GERMAN_DEFENDER_OF_THE_YEAR, 1, "German Defender of the Year") \
    X(GERMAN_MIDFIELDER_OF_THE_YEAR, 1, "German Midfielder of the Year") \
    X(GERMAN_STRIKER_OF_THE_YEAR, 1, "German Striker of the Year") \
    X(GERMAN_FIRST_DIVISION_TOP_GOALSCORER, 1, "German First Division Top Goalscorer") \
    X(ENGLISH_FOOTBALLER_OF_THE_YEAR, 1, "English Footballer of the Year") \
    X(ENGLISH_CONFERENCE_MANAGER_OF_THE_MONTH, 1, "English Conference Manager of the Month") \
    X(ENGLISH_PLAYERS_CONFERENCE_SELECT, 1, "English Players Conference Select") \
    X(ENGLISH_CONFERENCE_MANAGER_OF_THE_YEAR, 1, "English Conference Manager of the Year") \
    X(ENGLISH_CONFERENCE_PLAYER_OF_THE_MONTH, 1, "English Conference Player of the Month") \
    X(ENGLISH_CONFERENCE_TEAM_OF_THE_WEEK, 1, "English Conference Team of the Week") \
    X(ENGLISH_CONFERENCE_YOUNG_PLAYER_OF_THE_MONTH, 1, "English Conference Young Player of the Month") \
    X(PORTUGUESE_PREMIER_DIVISION_TEAM_OF_THE_YEAR, 1, "Portuguese Premier Division Team of the Year", "Portuguese Premier League Team of the Year") \
    X(PORTUGUESE_SECOND_DIVISION_TEAM_OF_THE_YEAR, 1, "Portuguese Second Division Team of the Year", "Portuguese Second League Team of the Year") \
    X(PORTUGUESE_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Portuguese Premier Division Team of the Week", "Portuguese Premier League Team of the Week") \
    X(PORTUGUESE_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "Portuguese Second Division Team of the Week", "Portuguese Second League Team of the Week") \
    X(JAPANESE_J_LEAGUE_1_TEAM_OF_THE_WEEK, 1, "Japanese J-League 1 Team of the Week") \
    X(JAPANESE_J_LEAGUE_2_TEAM_OF_THE_WEEK, 1, "Japanese J-League 2 Team of the Week") \
    X(SWEDISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Swedish Premier Division Team of the Week") \
    X(SWEDISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Swedish First Division Team of the Week", "Swedish First Division North Team of the Week") \
    X(SPANISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Spanish First Division Team of the Week") \
    X(SPANISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "Spanish Second Division Team of the Week") \
    X(ITALIAN_SERIE_A_TEAM_OF_THE_WEEK, 1, "Italian Serie A Team of the Week") \
    X(ITALIAN_SERIE_B_TEAM_OF_THE_WEEK, 1, "Italian Serie B Team of the Week") \
    X(ITALIAN_SERIE_C1_A_TEAM_OF_THE_WEEK, 1, "Italian Serie C1/A Team of the Week") \
    X(ITALIAN_SERIE_C1_B_TEAM_OF_THE_WEEK, 1, "Italian Serie C1/B Team of the Week") \
    X(DUTCH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Dutch Premier Division Team of the Week") \
    X(DUTCH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Dutch First Division Team of the Week") \
    X(GERMAN_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "German First Division Team of the Week") \
    X(GERMAN_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "German Second Division Team of the Week") \
    X(FRENCH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "French First Division Team of the Week", "French First Team of the Week") \
    X(FRENCH_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "French Second Division Team of the Week") \
    X(DANISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Danish Premier Division Team of the Week") \
    X(DANISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Danish First Division Team of the Week") \
    X(DANISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "Danish Second Division Team of the Week") \
    X(BELGIAN_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Belgian First Division Team of the Week") \
    X(BELGIAN_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "Belgian Second Division Team of the Week") \
    X(PORTUGUESE_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, 1, "Portuguese Premier Division Player of the Year", "Portuguese Premier League Player of the Year") \
    X(PORTUGUESE_SECOND_DIVISION_MOST_MAN_OF_THE_MATCH, 1, "Portuguese Second Division Most Man of the Match", "Portuguese Second League Most Man of the Match") \
    X(PORTUGUESE_SECOND_DIVISION_TOP_GOALSCORER, 1, "Portuguese Second Division Top Goalscorer", "Portuguese Second League Top Goalscorer") \
    X(GERMAN_SECOND_DIVISION_TOP_GOALSCORER, 1, "German Second Division Top Goalscorer") \
    X(SWEDISH_GOALKEEPER_OF_THE_YEAR, 1, "Swedish Goalkeeper of the Year") \
    X(SWEDISH_DEFENDER_OF_THE_YEAR, 1, "Swedish Defender of the Year") \
    X(SWEDISH_FORWARD_OF_THE_YEAR, 1, "Swedish Forward of the Year") \
    X(SWEDISH_ROOKIE_OF_THE_YEAR, 1, "Swedish Rookie of the Year") \
    X(SWEDISH_MIDFIELDER_OF_THE_YEAR, 1, "Swedish Midfielder of the Year") \
    X(ITALIAN_SERIE_C2_A_MANAGER_OF_THE_YEAR, 1, "Italian Serie C2/A Manager of the Year") \
    X(ITALIAN_SERIE_C2_A_PLAYER_OF_THE_YEAR, 1, "Italian Serie C2/A Player of the Year") \
    X(ITALIAN_SERIE_C2_A_TEAM_OF_THE_WEEK, 1, "Italian Serie C2/A Team of the Week") \
    X(ITALIAN_SERIE_C2_B_MANAGER_OF_THE_YEAR, 1, "Italian Serie C2/B Manager of the Year") \
    X(ITALIAN_SERIE_C2_B_PLAYER_OF_THE_YEAR, 1, "Italian Serie C2/B Player of the Year") \
    X(JAPANESE_J_LEAGUE_2_TEAM_OF_THE_YEAR, 1, "Japanese J-League 2 Team of the Year") \
    X(SPANISH_SECOND_DIVISION_GOALKEEPER_OF_THE_YEAR, 1, "Spanish Second Division Goalkeeper of the Year") \
    X(SPANISH_SECOND_DIVISION_TOP_GOALSCORER, 1, "Spanish Second Division Top Goalscorer") \
    X(ITALIAN_SERIE_C2_B_TEAM_OF_THE_WEEK, 1, "Italian Serie C2/B Team of the Week") \
    X(ITALIAN_SERIE_C2_C_MANAGER_OF_THE_YEAR, 1, "Italian Serie C2/C Manager of the Year") \
    X(ITALIAN_SERIE_C2_C_PLAYER_OF_THE_YEAR, 1, "Italian Serie C2/C Player of the Year") \
    X(ITALIAN_SERIE_C2_C_TEAM_OF_THE_WEEK, 1, "Italian Serie C2/C Team of the Week") \
    X(BELGIAN_FIRST_DIVISION_TOP_GOALSCORER, 1, "Belgian First Division Top Goalscorer") \
    X(BELGIAN_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "Belgian First Division Young Player of the Year", "Belgian First Division Revelation of the Year") \
    X(BELGIAN_SECOND_DIVISION_TOP_GOALSCORER, 1, "Belgian Second Division Top Goalscorer") \
    X(BELGIAN_THIRD_DIVISION_TEAM_OF_THE_WEEK, 1, "Belgian Third Division Team of the Week") \
    X(BELGIAN_THIRD_DIVISION_PLAYER_OF_THE_YEAR, 1, "Belgian Third Division Player of the Year") \
    X(BELGIAN_THIRD_DIVISION_TOP_GOALSCORER, 1, "Belgian Third Division Top Goalscorer") \
    X(EUROPEAN_GOALKEEPER_OF_THE_YEAR, 1, "European Goalkeeper of the Year") \
    X(EUROPEAN_DEFENDER_OF_THE_YEAR, 1, "European Defender of the Year") \
    X(EUROPEAN_MIDFIELDER_OF_THE_YEAR, 1, "European Midfielder of the Year") \
    X(EUROPEAN_STRIKER_OF_THE_YEAR, 1, "European Striker of the Year") \
    X(ITALIAN_SERIE_A_TEAM_OF_THE_YEAR, 1, "Italian Serie A Team of the Year") \
    X(ITALIAN_SERIE_B_TEAM_OF_THE_YEAR, 1, "Italian Serie B Team of the Year") \
    X(ITALIAN_SERIE_C1_A_TEAM_OF_THE_YEAR, 1, "Italian Serie C1/A Team of the Year") \
    X(ITALIAN_SERIE_C1_B_TEAM_OF_THE_YEAR, 1, "Italian Serie C1/B Team of the Year") \
    X(ITALIAN_SERIE_C2_A_TEAM_OF_THE_YEAR, 1, "Italian Serie C2/A Team of the Year") \
    X(ITALIAN_SERIE_C2_B_TEAM_OF_THE_YEAR, 1, "Italian Serie C2/B Team of the Year") \
    X(ITALIAN_SERIE_C2_C_TEAM_OF_THE_YEAR, 1, "Italian Serie C2/C Team of the Year") \
    X(ITALIAN_SERIE_A_TOP_GOALSCORER, 1, "Italian Serie A Top Goalscorer") \
    X(ITALIAN_SERIE_B_TOP_GOALSCORER, 1, "Italian Serie B Top Goalscorer") \
    X(ITALIAN_SERIE_C1_A_TOP_GOALSCORER, 1, "Italian Serie C1/A Top Goalscorer") \
    X(ITALIAN_SERIE_C1_B_TOP_GOALSCORER, 1, "Italian Serie C1/B Top Goalscorer") \
    X(ITALIAN_SERIE_C2_A_TOP_GOALSCORER, 1, "Italian Serie C2/A Top Goalscorer") \
    X(ITALIAN_SERIE_C2_B_TOP_GOALSCORER, 1, "Italian Serie C2/B Top Goalscorer") \
    X(ITALIAN_SERIE_C2_C_TOP_GOALSCORER, 1, "Italian Serie C2/C Top Goalscorer") \
    X(NORWEGIAN_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, 1, "Norwegian Premier Division Manager of the Month") \
    X(NORWEGIAN_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, 1, "Norwegian Premier Division Player of the Month") \
    X(NORWEGIAN_FIRST_DIVISION_MANAGER_OF_THE_MONTH, 1, "Norwegian First Division Manager of the Month") \
    X(NORWEGIAN_FIRST_DIVISION_PLAYER_OF_THE_MONTH, 1, "Norwegian First Division Player of the Month") \
    X(PORTUGUESE_FIRST_DIVISION_MANAGER_OF_THE_YEAR, 1, "Portuguese Premier League Manager of the Year") \
    X(PORTUGUESE_SECOND_DIVISION_MANAGER_OF_THE_YEAR, 1, "Portuguese Second League Manager of the Year") \
    X(FINNISH_PLAYER_OF_THE_YEAR, 1, "Finnish Player of the Year") \
    X(FINNISH_YOUNG_PLAYER_OF_THE_YEAR, 1, "Finnish Young Player of the Year") \
    X(FINNISH_GOALKEEPER_OF_THE_YEAR, 1, "Finnish Goalkeeper of the Year") \
    X(FINNISH_MANAGER_OF_THE_YEAR, 1, "Finnish Manager of the Year") \
    X(FINNISH_PREMIER_DIVISION_TOP_GOALSCORER, 1, "Finnish Premier Division Top Goalscorer") \
    X(FINNISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, 1, "Finnish Premier Division Player of the Month") \
    X(FINNISH_PREMIER_DIVISION_TEAM_OF_THE_YEAR, 1, "Finnish Premier Division Team of the Year") \
    X(FINNISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Finnish Premier Division Team of the Week") \
    X(FINNISH_FIRST_DIVISION_TOP_GOALSCORER, 1, "Finnish First Division Top Goalscorer") \
    X(FINNISH_FIRST_DIVISION_TEAM_OF_THE_YEAR, 1, "Finnish First Division Team of the Year") \
    X(FINNISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Finnish First Division Team of the Week") \
    X(IRISH_PLAYER_OF_THE_YEAR, 1, "Irish Player of the Year") \
    X(IRISH_YOUNG_PLAYER_OF_THE_YEAR, 1, "Irish Young Player of the Year") \
    X(IRISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Irish Premier Division Team of the Week") \
    X(IRISH_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, 1, "Irish Premier Division Player of the Year") \
    X(IRISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "Irish Premier Division Young Player of the Year") \
    X(IRISH_PREMIER_DIVISION_TEAM_OF_THE_YEAR, 1, "Irish Premier Division Team of the Year") \
    X(IRISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Irish First Division Team of the Week") \
    X(IRISH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, 1, "Irish First Division Player of the Year") \
    X(IRISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "Irish First Division Young Player of the Year") \
    X(IRISH_FIRST_DIVISION_TEAM_OF_THE_YEAR, 1, "Irish First Division Team of the Year") \
    X(IRISH_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, 1, "Irish Premier Division Manager of the Year") \
    X(IRISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, 1, "Irish Premier Division Manager of the Month") \
    X(IRISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, 1, "Irish First Division Manager of the Year") \
    X(IRISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, 1, "Irish First Division Manager of the Month") \
    X(POLISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Polish First Division Team of the Week") \
    X(POLISH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, 1, "Polish First Division Player of the Year") \
    X(POLISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "Polish First Division Young Player of the Year") \
    X(POLISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, 1, "Polish First Division Manager of the Year") \
    X(POLISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, 1, "Polish First Division Manager of the Month") \
    X(POLISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "Polish Second Division Team of the Week") \
    X(POLISH_SECOND_DIVISION_PLAYER_OF_THE_YEAR, 1, "Polish Second Division Player of the Year") \
    X(POLISH_SECOND_DIVISION_YOUNG_PLAYER_OF_YEAR, 1, "polish second division young player of the year") \
    X(POLISH_SECOND_DIVISION_MANAGER_OF_THE_YEAR, 1, "Polish Second Division Manager of the Year") \
    X(POLISH_SECOND_DIVISION_MANAGER_OF_THE_MONTH, 1, "Polish Second Division Manager of the Month") \
    X(CROATIAN_A1_DIVISION_PLAYER_OF_THE_YEAR, 1, "Croatian first division player of the year") \
    X(CROATIAN_A1_DIVISION_TEAM_OF_THE_WEEK, 1, "croatian first division team of the week") \
    X(CROATIAN_A1_DIVISION_TOP_GOALSCORER, 1, "croatian first division top goalscorer") \
    X(CROATIAN_A2A_DIVISION_PLAYER_OF_THE_YEAR, 1, "croatian second division a player of the year") \
    X(CROATIAN_A2A_DIVISION_TEAM_OF_THE_WEEK, 1, "croatian second division a team of the week") \
    X(CROATIAN_A2A_DIVISION_TOP_GOALSCORER, 1, "croatian second division a top goalscorer") \
    X(CROATIAN_A2B_DIVISION_PLAYER_OF_THE_YEAR, 1, "croatian second division b player of the year") \
    X(CROATIAN_A2B_DIVISION_TEAM_OF_THE_WEEK, 1, "croatian second division b team of the week") \
    X(CROATIAN_A2B_DIVISION_TOP_GOALSCORER, 1, "croatian second division b top goalscorer") \
    X(AUSTRALIAN_NSL_TEAM_OF_THE_WEEK, 1, "Australian NSL Team of the Week") \
    X(AUSTRALIAN_NSL_MANAGER_OF_THE_MONTH, 1, "australian manager of the month", "australian nsl manager of the month") \
    X(AUSTRALIAN_NSL_PLAYER_OF_THE_MONTH, 1, "australian player of the month", "australian nsl player of the month") \
    X(AUSTRALIAN_NSL_YOUNG_PLAYER_OF_THE_MONTH, 1, "australian nsl young player of the month", "australian young player of the month") \
    X(AUSTRALIAN_NSL_PLAYER_OF_THE_YEAR, 1, "australian player of the year", "australian nsl player of the year") \
    X(AUSTRALIAN_NSL_YOUNG_PLAYER_OF_THE_YEAR, 1, "australian nsl u21 player of the year", "australian nsl young player of the year") \
    X(AUSTRALIAN_NSL_GOALKEEPER_OF_THE_YEAR, 1, "australian goalkeeper of the year", "australian nsl goalkeeper of the year") \
    X(AUSTRALIAN_NSL_TOP_GOALSCORER, 1, "australian top goalscorer", "australian nsl leading goalscorer") \
    X(AUSTRALIAN_NSL_MANAGER_OF_THE_YEAR, 1, "australian manager of the year", "australian nsl manager of the year") \
    X(GREEK_PLAYER_OF_THE_YEAR, 1, "Greek Player of the Year") \
    X(GREEK_FOREIGN_PLAYER_OF_THE_YEAR, 1, "Greek Foreign Player of the Year") \
    X(GREEK_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Greek Premier Division Team of the Week") \
    X(GREEK_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, 1, "Greek Premier Division Player of the Year") \
    X(GREEK_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, 1, "Greek Premier Division Manager of the Year") \
    X(GREEK_PREMIER_DIVISION_TOP_GOALSCORER, 1, "Greek Premier Division Top Goalscorer") \
    X(GREEK_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "Greek Second Division Team of the Week") \
    X(GREEK_SECOND_DIVISION_PLAYER_OF_THE_YEAR, 1, "Greek Second Division Player of the Year") \
    X(GREEK_SECOND_DIVISION_MANAGER_OF_THE_YEAR, 1, "Greek Second Division Manager of the Year") \
    X(GREEK_SECOND_DIVISION_TOP_GOALSCORER, 1, "Greek Second Division Top Goalscorer") \
    X(TURKISH_PLAYER_OF_THE_YEAR, 1, "Turkish Player of the Year") \
    X(TURKISH_MANAGER_OF_THE_YEAR, 1, "Turkish Manager of the Year") \
    X(TURKISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "turkish premier division team of the week") \
    X(TURKISH_FIRST_DIVISION_TEAM_OF_THE_YEAR, 1, "turkish premier division team of the year") \
    X(TURKISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, 1, "turkish first division team of the week") \
    X(TURKISH_SECOND_DIVISION_TEAM_OF_THE_YEAR, 1, "turkish first division team of the year") \
    X(RUSSIAN_PLAYER_OF_THE_YEAR, 1, "Russian Player of the Year") \
    X(RUSSIAN_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "Russian Premier Division Team of the Week") \
    X(RUSSIAN_PREMIER_DIVISION_TEAM_OF_THE_YEAR, 1, "Russian Premier Division Team of the Year") \
    X(RUSSIAN_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, 1, "Russian Premier Division Player of the Month") \
    X(RUSSIAN_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "Russian First Division Team of the Week") \
    X(RUSSIAN_FIRST_DIVISION_TEAM_OF_THE_YEAR, 1, "Russian First Division Team of the Year") \
    X(RUSSIAN_FIRST_DIVISION_PLAYER_OF_THE_MONTH, 1, "Russian First Division Player of the Month") \
    X(IRISH_PERSONALITY_OF_THE_YEAR, 1, "Irish Personality of the Year") \
    X(NORTHERN_IRISH_PLAYER_OF_THE_YEAR, 1, "n. irish player of the year") \
    X(NORTHERN_IRISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, 1, "n. irish premier division team of the week") \
    X(NORTHERN_IRISH_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, 1, "n. irish premier division player of the year") \
    X(NORTHERN_IRISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "n. irish premier division young player of the year") \
    X(NORTHERN_IRISH_PREMIER_DIVISION_TOP_GOALSCORER, 1, "n. irish premier division top goalscorer") \
    X(NORTHERN_IRISH_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, 1, "n. irish premier division manager of the year") \
    X(NORTHERN_IRISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, 1, "n. irish premier division manager of the month") \
    X(NORTHERN_IRISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, 1, "n. irish first division team of the week") \
    X(NORTHERN_IRISH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, 1, "n. irish first division player of the year") \
    X(NORTHERN_IRISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "n. irish first division young player of the year") \
    X(NORTHERN_IRISH_FIRST_DIVISION_TOP_GOALSCORER, 1, "n. irish first division top goalscorer") \
    X(NORTHERN_IRISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, 1, "n. irish first division manager of the year") \
    X(NORTHERN_IRISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, 1, "n. irish first division manager of the month") \
    X(IRISH_LEAGUE_GOLDEN_BOOT, 1, "Irish League Golden Boot") \
    X(IRISH_LEAGUE_BRONZE_BOOT, 1, "Irish League Bronze Boot") \
    X(BELGIAN_SECOND_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "belgian second division revelation of the year") \
    X(WELSH_TEAM_OF_THE_WEEK, 1, "Welsh Team of the Week") \
    X(WELSH_PLAYER_OF_THE_YEAR, 1, "Welsh Player of the Year") \
    X(WELSH_YOUNG_PLAYER_OF_THE_YEAR, 1, "Welsh Young Player of the Year") \
    X(WELSH_TOP_GOALSCORER, 1, "Welsh Top Goalscorer") \
    X(WELSH_MANAGER_OF_THE_YEAR, 1, "Welsh Manager of the Year") \
    X(WELSH_MANAGER_OF_THE_MONTH, 1, "Welsh Manager of the Month") \
    X(FRENCH_FIRST_DIVISION_TEAM_OF_THE_YEAR, 1, "French First Division Team of the Year") \
    X(FRENCH_SECOND_DIVISION_TEAM_OF_THE_YEAR, 1, "French Second Division Team of the Year") \
    X(FRENCH_NATIONAL_PLAYER_OF_THE_YEAR, 1, "French National Player of the Year") \
    X(FRENCH_NATIONAL_GOALKEEPER_OF_THE_YEAR, 1, "French National Goalkeeper of the Year") \
    X(FRENCH_NATIONAL_TEAM_OF_THE_WEEK, 1, "French National Team of the Week") \
    X(FRENCH_NATIONAL_TEAM_OF_THE_YEAR, 1, "French National Team of the Year") \
    X(IRISH_PLAYER_OF_THE_MONTH, 1, "Irish Player of the Month") \
    X(FRENCH_PLAYERS_NATIONAL_PLAYER_OF_THE_YEAR, 1, "French Players National Player of the Year") \
    X(OCEANIA_PLAYER_OF_THE_YEAR, 1, "Oceania Player of the Year") \
    X(FINNISH_FIRST_DIVISION_PLAYER_OF_THE_MONTH, 1, "Finnish First Division Player of the Month") \
    X(FINNISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, 1, "Finnish Premier Division Manager of the Month") \
    X(FINNISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, 1, "Finnish First Division Manager of the Month") \
    X(BRAZILIAN_1ST_DIVISION_PLAYER_OF_THE_YEAR, 1, "Brazilian 1st Division Player of the Year") \
    X(BRAZILIAN_1ST_DIVISION_TEAM_OF_THE_WEEK, 1, "Brazilian 1st Division Team of the Week") \
    X(BRAZILIAN_1ST_DIVISION_TEAM_OF_THE_YEAR, 1, "Brazilian 1st Division Team of the Year") \
    X(BRAZILIAN_1ST_DIVISION_TOP_GOALSCORER, 1, "Brazilian 1st Division Top Goalscorer") \
    X(BRAZILIAN_1ST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "Brazilian 1st Division Young Player of the Year") \
    X(BRAZILIAN_2ND_DIVISION_PLAYER_OF_THE_YEAR, 1, "Brazilian 2nd Division Player of the Year") \
    X(BRAZILIAN_2ND_DIVISION_TEAM_OF_THE_WEEK, 1, "Brazilian 2nd Division Team of the Week") \
    X(BRAZILIAN_2ND_DIVISION_TEAM_OF_THE_YEAR, 1, "Brazilian 2nd Division Team of the Year") \
    X(BRAZILIAN_2ND_DIVISION_TOP_GOALSCORER, 1, "Brazilian 2nd Division Top Goalscorer") \
    X(BRAZILIAN_2ND_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "Brazilian 2nd Division Young Player of the Year") \
    X(BRAZILIAN_3RD_DIVISION_PLAYER_OF_THE_YEAR, 1, "Brazilian 3rd Division Player of the Year") \
    X(BRAZILIAN_3RD_DIVISION_TEAM_OF_THE_WEEK, 1, "Brazilian 3rd Division Team of the Week") \
    X(BRAZILIAN_3RD_DIVISION_TEAM_OF_THE_YEAR, 1, "Brazilian 3rd Division Team of the Year") \
    X(BRAZILIAN_3RD_DIVISION_TOP_GOALSCORER, 1, "Brazilian 3rd Division Top Goalscorer") \
    X(BRAZILIAN_3RD_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, 1, "Brazilian 3rd Division Young Player of the Year") \
    X(BRAZILIAN_BAHIA_BEST_GOALKEEPER, 1, "Brazilian Bahia Best Goalkeeper") \
    X(BRAZILIAN_BAHIA_BEST_PLAYER, 1, "Brazilian Bahia Best Player") \
    X(BRAZILIAN_BAHIA_TEAM_OF_THE_WEEK, 1, "Brazilian Bahia Team of the Week") \
    X(BRAZILIAN_BAHIA_TOP_GOALSCORER, 1, "Brazilian Bahia Top Goalscorer") \
    X(BRAZILIAN_CENTRAL_BEST_GOALKEEPER, 1, "Brazilian Central Best Goalkeeper") \
    X(BRAZILIAN_CENTRAL_BEST_PLAYER, 1, "Brazilian Central Best Player") \
    X(BRAZILIAN_CENTRAL_TEAM_OF_THE_WEEK, 1, "Brazilian Central Team of the Week") \
    X(BRAZILIAN_CENTRAL_TOP_GOALSCORER, 1, "Brazilian Central Top Goalscorer") \
    X(BRAZILIAN_GAUCHO_BEST_GOALKEEPER, 1, "Brazilian Ga\xfa" "cho Best Goalkeeper") /* Brazilian Gaúcho Best Goalkeeper */ \
    X(BRAZILIAN_GAUCHO_BEST_PLAYER, 1, "Brazilian Ga\xfa" "cho Best Player") /* Brazilian Gaúcho Best Player */ \
    X(BRAZILIAN_GAUCHO_TEAM_OF_THE_WEEK, 1, "Brazilian Ga\xfa" "cho Team of the Week") /* Brazilian Gaúcho Team of the Week */ \
    X(BRAZILIAN_GAUCHO_TOP_GOALSCORER, 1, "Brazilian Ga\xfa" "cho Top Goalscorer") /* Brazilian Gaúcho Top Goalscorer */ \
    X(BRAZILIAN_GOIAS_BEST_GOALKEEPER, 1, "Brazilian Goi\xe1" "s Best Goalkeeper") /* Brazilian Goiás Best Goalkeeper */ \
    X(BRAZILIAN_GOIAS_BEST_PLAYER, 1, "Brazilian Goi\xe1" "s Best Player") /* Brazilian Goiás Best Player */ \
    X(BRAZILIAN_GOIAS_TEAM_OF_THE_WEEK, 1, "Brazilian Goi\xe1" "s Team of the Week") /* Brazilian Goiás Team of the Week */ \
    X(BRAZILIAN_GOIAS_TOP_GOALSCORER, 1, "Brazilian Goi\xe1" "s Top Goalscorer") /* Brazilian Goiás Top Goalscorer */ \
    X(BRAZILIAN_MINAS_GERAIS_BEST_GOALKEEPER, 1, "Brazilian Minas Gerais Best Goalkeeper") \
    X(BRAZILIAN_MINAS_GERAIS_BEST_PLAYER, 1, "Brazilian Minas Gerais Best Player") \
    X(BRAZILIAN_MINAS_GERAIS_TEAM_OF_THE_WEEK, 1, "Brazilian Minas Gerais Team of the Week") \
    X(BRAZILIAN_MINAS_GERAIS_TOP_GOALSCORER, 1, "Brazilian Minas Gerais Top Goalscorer") \
    X(BRAZILIAN_NORTH_BEST_GOALKEEPER, 1, "Brazilian North Best Goalkeeper") \
    X(BRAZILIAN_NORTH_BEST_PLAYER, 1, "Brazilian North Best Player") \
    X(BRAZILIAN_NORTH_TEAM_OF_THE_WEEK, 1, "Brazilian North Team of the Week") \
    X(BRAZILIAN_NORTH_TOP_GOALSCORER, 1, "Brazilian North Top Goalscorer") \
    X(BRAZILIAN_NORTHEAST_BEST_GOALKEEPER, 1, "Brazilian Northeast Best Goalkeeper") \
    X(BRAZILIAN_NORTHEAST_BEST_PLAYER, 1, "Brazilian Northeast Best Player") \
    X(BRAZILIAN_NORTHEAST_TEAM_OF_THE_WEEK, 1, "Brazilian Northeast Team of the Week") \
    X(BRAZILIAN_NORTHEAST_TOP_GOALSCORER, 1, "Brazilian Northeast Top Goalscorer") \
    X(BRAZILIAN_PARANA_BEST_GOALKEEPER, 1, "Brazilian Paran\xe1" " Best Goalkeeper") /* Brazilian Paraná Best Goalkeeper */ \
    X(BRAZILIAN_PARANA_BEST_PLAYER, 1, "Brazilian Paran\xe1" " Best Player") /* Brazilian Paraná Best Player */ \
    X(BRAZILIAN_PARANA_TEAM_OF_THE_WEEK, 1, "Brazilian Paran\xe1" " Team of the Week") /* Brazilian Paraná Team of the Week */ \
    X(BRAZILIAN_PARANA_TOP_GOALSCORER, 1, "Brazilian Paran\xe1" " Top Goalscorer") /* Brazilian Paraná Top Goalscorer */ \
    X(BRAZILIAN_PERNAMBUCO_BEST_GOALKEEPER, 1, "Brazilian Pernambuco Best Goalkeeper") \
    X(BRAZILIAN_PERNAMBUCO_BEST_PLAYER, 1, "Brazilian Pernambuco Best Player") \
    X(BRAZILIAN_PERNAMBUCO_TEAM_OF_THE_WEEK, 1, "Brazilian Pernambuco Team of the Week") \
    X(BRAZILIAN_PERNAMBUCO_TOP_GOALSCORER, 1, "Brazilian Pernambuco Top Goalscorer") \
    X(BRAZILIAN_RIO_DE_JANEIRO_BEST_GOALKEEPER, 1, "Brazilian Rio de Janeiro Best Goalkeeper") \
    X(BRAZILIAN_RIO_DE_JANEIRO_BEST_PLAYER, 1, "Brazilian Rio de Janeiro Best Player") \
    X(BRAZILIAN_RIO_DE_JANEIRO_TEAM_OF_THE_WEEK, 1, "Brazilian Rio de Janeiro Team of the Week") \
    X(BRAZILIAN_RIO_DE_JANEIRO_TOP_GOALSCORER, 1, "Brazilian Rio de Janeiro Top Goalscorer") \
    X(BRAZILIAN_SANTA_CATARINA_BEST_GOALKEEPER, 1, "Brazilian Santa Catarina Best Goalkeeper") \
    X(BRAZILIAN_SANTA_CATARINA_BEST_PLAYER, 1, "Brazilian Santa Catarina Best Player") \
    X(BRAZILIAN_SANTA_CATARINA_TEAM_OF_THE_WEEK, 1, "Brazilian Santa Catarina Team of the Week") \
    X(BRAZILIAN_SANTA_CATARINA_TOP_GOALSCORER, 1, "Brazilian Santa Catarina Top Goalscorer") \
    X(BRAZILIAN_SAO_PAULO_BEST_GOALKEEPER, 1, "Brazilian S\xe3" "o Paulo Best Goalkeeper") /* Brazilian São Paulo Best Goalkeeper */ \
    X(BRAZILIAN_SAO_PAULO_BEST_PLAYER, 1, "Brazilian S\xe3" "o Paulo Best Player") /* Brazilian São Paulo Best Player */ \
    X(BRAZILIAN_SAO_PAULO_TEAM_OF_THE_WEEK, 1, "Brazilian S\xe3" "o Paulo Team of the Week") /* Brazilian São Paulo Team of the Week */ \
    X(BRAZILIAN_SAO_PAULO_TOP_GOALSCORER, 1, "Brazilian S\xe3" "o Paulo Top Goalscorer") /* Brazilian São Paulo Top Goalscorer */ \
    X(BELGIAN_FIRST_DIVISION_PLAYER_OF_THE_YEAR, 0, "Belgian First Division Player of the Year") \
    X(BELGIAN_SECOND_DIVISION_PLAYER_OF_THE_YEAR, 0, "Belgian Second Division Player of the Year")

// 313 clubs (CLUB records, national sides included), 308 reported.
#define KZ_CLUB_INDEXES(X) \
    X(MLS_ALL_STARS_EAST, 1, "MLS All Stars East") \
    X(MLS_ALL_STARS_WEST, 1, "MLS All Stars West") \
    X(RIVER_PLATE, 1, "River Plate") \
    X(VELEZ_SARSFIELD, 1, "V\xe9" "lez Sarsfield") /* Vélez Sarsfield */ \
    X(INDEPENDIENTE, 1, "Independiente") \
    X(INDEPENDIENTE_RIVADAVIA_DE_MENDOZA, 1, "Independiente Rivadavia de Mendoza") \
    X(RACING_DE_CORDOBA, 1, "Racing de C\xf3" "rdoba") /* Racing de Córdoba */ \
    X(VILLA_MITRE_DE_BAHIA_BLANCA, 1, "Villa Mitre de Bah\xed" "a Blanca") /* Villa Mitre de Bahía Blanca */ \
    X(ARGENTINO_DE_ROSARIO, 1, "Argentino de Rosario") \
    X(TEMPERLEY, 1, "Temperley") \
    X(LANUS, 1, "Lan\xfa" "s") /* Lanús */ \
    X(BOCA_JUNIORS, 1, "Boca Juniors") \
    X(GIMNASIA_Y_ESGRIMA_DE_LA_PLATA, 1, "Gimnasia y Esgrima de la Plata") \
    X(SAN_LORENZO_DE_ALMAGRO, 1, "San Lorenzo de Almagro") \
    X(ARGENTINOS_JUNIORS, 1, "Argentinos Juniors") \
    X(ROSARIO_CENTRAL, 1, "Rosario Central") \
    X(NEWELL_S_OLD_BOYS, 1, "Newell's Old Boys") \
    X(RACING_CLUB, 1, "Racing Club") \
    X(COLON_DE_SANTA_FE, 1, "Col\xf3" "n de Santa F\xe9") /* Colón de Santa Fé */ \
    X(PLATENSE, 1, "Platense") \
    X(FERRO_CARRIL_OESTE, 1, "Ferro Carril Oeste") \
    X(ESTUDIANTES_DE_LA_PLATA, 1, "Estudiantes de la Plata") \
    X(GIMNASIA_Y_ESGRIMA_DE_JUJUY, 1, "Gimnasia y Esgrima de Jujuy") \
    X(UNION_DE_SANTA_FE, 1, "Uni\xf3" "n de Santa F\xe9") /* Unión de Santa Fé */ \
    X(HURACAN, 1, "Hurac\xe1" "n") /* Huracán */ \
    X(TALLERES_DE_CORDOBA, 1, "Talleres de C\xf3" "rdoba") /* Talleres de Córdoba */ \
    X(BELGRANO_DE_CORDOBA, 1, "Belgrano de C\xf3" "rdoba") /* Belgrano de Córdoba */ \
    X(ARSENAL, 1, "Arsenal") \
    X(CRYSTAL_PALACE, 1, "Crystal Palace") \
    X(GLASGOW_CELTIC, 1, "Glasgow Celtic") \
    X(GLASGOW_RANGERS, 1, "Glasgow Rangers") \
    X(ATHLETIC_CLUB_DE_BILBAO, 1, "Athletic Club de Bilbao") \
    X(C_D__ALAVES, 1, "C.D. Alav\xe9" "s") /* C.D. Alavés */ \
    X(REAL_SOCIEDAD_C_F_, 1, "Real Sociedad C.F.") \
    X(ATLETICO_DE_MADRID, 1, "Atl\xe9" "tico de Madrid") /* Atlético de Madrid */ \
    X(ATLETICO_DE_MADRID_B, 1, "Atl\xe9" "tico de Madrid B") /* Atlético de Madrid B */ \
    X(ATHLETIC_CLUB_DE_BILBAO_B, 1, "Athletic Club de Bilbao B") \
    X(F_C__BARCELONA, 1, "F.C. Barcelona") \
    X(F_C__BARCELONA_B, 1, "F.C. Barcelona B") \
    X(REAL_VALLADOLID, 1, "Real Valladolid") \
    X(REAL_VALLADOLID_B, 1, "Real Valladolid B") \
    X(MALAGA_C_F_, 1, "M\xe1" "laga C.F.") /* Málaga C.F. */ \
    X(MALAGA_C_F__B, 1, "M\xe1" "laga C.F. B") /* Málaga C.F. B */ \
    X(REAL_BETIS_BALOMPIE, 1, "Real Betis Balompi\xe9") /* Real Betis Balompié */ \
    X(REAL_BETIS_BALOMPIE_B, 1, "Real Betis Balompi\xe9" " B") /* Real Betis Balompié B */ \
    X(REAL_CLUB_CELTA_DE_VIGO, 1, "Real Club Celta de Vigo") \
    X(REAL_CLUB_CELTA_DE_VIGO_B, 1, "Real Club Celta de Vigo B") \
    X(DEPORTIVO_DE_LA_CORU_A, 1, "Deportivo de La Coru\xf1" "a") /* Deportivo de La Coruña */ \
    X(DEPORTIVO_DE_LA_CORU_A_B, 1, "Deportivo de La Coru\xf1" "a B") /* Deportivo de La Coruña B */ \
    X(R_C_D__ESPANYOL, 1, "R.C.D. Espanyol") \
    X(R_C_D__ESPANYOL_B, 1, "R.C.D. Espanyol B") \
    X(C_D__LOGRO_ES, 1, "C.D. Logro\xf1" "\xe9" "s") /* C.D. Logroñés */ \
    X(C_D__LOGRO_ES_B, 1, "C.D. Logro\xf1" "\xe9" "s B") /* C.D. Logroñés B */ \
    X(R_C_D__MALLORCA, 1, "R.C.D. Mallorca") \
    X(R_C_D__MALLORCA_B, 1, "R.C.D. Mallorca B") \
    X(CLUB_ATLETICO_OSASUNA, 1, "Club Atl\xe9" "tico Osasuna") /* Club Atlético Osasuna */ \
    X(CLUB_ATLETICO_OSASUNA_B, 1, "Club Atl\xe9" "tico Osasuna B") /* Club Atlético Osasuna B */ \
    X(REAL_OVIEDO_C_F_, 1, "Real Oviedo C.F.") \
    X(REAL_OVIEDO_C_F__B, 1, "Real Oviedo C.F. B") \
    X(REAL_MADRID_C_F_, 1, "Real Madrid C.F.") \
    X(REAL_MADRID_C_F__B, 1, "Real Madrid C.F. B") \
    X(SEVILLA_C_F_, 1, "Sevilla C.F.") \
    X(SEVILLA_C_F__B, 1, "Sevilla C.F. B") \
    X(REAL_SOCIEDAD_C_F__B, 1, "Real Sociedad C.F. B") \
    X(INSTITUTO_DE_CORDOBA, 1, "Instituto de C\xf3" "rdoba") /* Instituto de Córdoba */ \
    X(SAN_MARTIN_DE_SAN_JUAN, 1, "San Mart\xed" "n de San Juan") /* San Martín de San Juan */ \
    X(GIMNASIA_Y_TIRO_DE_SALTA, 1, "Gimnasia y Tiro de Salta") \
    X(ATLETICO_RAFAELA, 1, "Atl\xe9" "tico Rafaela") /* Atlético Rafaela */ \
    X(SAN_MARTIN_DE_TUCUMAN, 1, "San Mart\xed" "n de Tucum\xe1" "n") /* San Martín de Tucumán */ \
    X(ALMIRANTE_BROWN_DE_ARRECIFES, 1, "Almirante Brown de Arrecifes") \
    X(ATLETICO_TUCUMAN, 1, "Atl\xe9" "tico Tucum\xe1" "n") /* Atlético Tucumán */ \
    X(OLIMPO_DE_BAHIA_BLANCA, 1, "Olimpo de Bah\xed" "a Blanca") /* Olimpo de Bahía Blanca */ \
    X(HURACAN_DE_CORRIENTES, 1, "Hurac\xe1" "n de Corrientes") /* Huracán de Corrientes */ \
    X(ALDOSIVI, 1, "Aldosivi") \
    X(CIPOLLETTI_DE_RIO_NEGRO, 1, "Cipolletti de R\xed" "o Negro") /* Cipolletti de Río Negro */ \
    X(SAN_MARTIN_DE_MENDOZA, 1, "San Mart\xed" "n de Mendoza") /* San Martín de Mendoza */ \
    X(DOUGLAS_HAIG, 1, "Douglas Haig") \
    X(GIMNASIA_Y_ESGRIMA_DE_CONCEPCION_DEL_URUGUAY, 1, "Gimnasia y Esgrima de Concepci\xf3" "n del Uruguay") /* Gimnasia y Esgrima de Concepción del Uruguay */ \
    X(JUVENTUD_ANTONIANA_DE_SALTA, 1, "Juventud Antoniana de Salta") \
    X(BANFIELD, 1, "Banfield") \
    X(LOS_ANDES, 1, "Los Andes") \
    X(QUILMES, 1, "Quilmes") \
    X(CENTRAL_CORDOBA_DE_ROSARIO, 1, "Central C\xf3" "rdoba de Rosario") /* Central Córdoba de Rosario */ \
    X(CHACARITA_JUNIORS, 1, "Chacarita Juniors") \
    X(ALL_BOYS, 1, "All Boys") \
    X(SAN_MIGUEL, 1, "San Miguel") \
    X(NUEVA_CHICAGO, 1, "Nueva Chicago") \
    X(DEFENSA_Y_JUSTICIA, 1, "Defensa y Justicia") \
    X(ARSENAL_DE_SARANDI, 1, "Arsenal de Sarand\xed") /* Arsenal de Sarandí */ \
    X(HURACAN_DE_TRES_ARROYOS, 1, "Hurac\xe1" "n de Tres Arroyos") /* Huracán de Tres Arroyos */ \
    X(DEFENSORES_DE_BELGRANO, 1, "Defensores de Belgrano") \
    X(DEPORTIVO_MORON, 1, "Deportivo Mor\xf3" "n") /* Deportivo Morón */ \
    X(ESTUDIANTES_DE_BUENOS_AIRES, 1, "Estudiantes de Buenos Aires") \
    X(ALMAGRO, 1, "Almagro") \
    X(ATLANTA, 1, "Atlanta") \
    X(DEPORTIVO_ESPA_OL, 1, "Deportivo Espa\xf1" "ol") /* Deportivo Español */ \
    X(EL_PORVENIR, 1, "El Porvenir") \
    X(TIGRE, 1, "Tigre") \
    X(MIDDLESBROUGH, 1, "Middlesbrough") \
    X(NEWCASTLE_UNITED, 1, "Newcastle United", "Newcastle") \
    X(SUNDERLAND, 1, "Sunderland") \
    X(ASTON_VILLA, 1, "Aston Villa") \
    X(MANCHESTER_UNITED, 1, "Manchester United") \
    X(LIVERPOOL, 1, "Liverpool") \
    X(EVERTON, 1, "Everton") \
    X(TOTTENHAM_HOTSPUR, 1, "Tottenham Hotspur") \
    X(CHELSEA, 1, "Chelsea") \
    X(VALENCIA_C_F_, 1, "Valencia C.F.") \
    X(VALENCIA_C_F__B, 1, "Valencia C.F. B") \
    X(BRIGHTON_AND_HOVE_ALBION, 1, "Brighton and Hove Albion") \
    X(SOUTHAMPTON, 1, "Southampton") \
    X(AS_MONACO, 1, "AS Monaco") \
    X(METZ, 1, "FC Metz") \
    X(CRUZEIRO_ESPORTE_CLUBE, 1, "Cruzeiro Esporte Clube") \
    X(SAO_PAULO_FUTEBOL_CLUBE, 1, "S\xe3" "o Paulo Futebol Clube") /* São Paulo Futebol Clube */ \
    X(SOCIEDADE_ESPORTIVA_PALMEIRAS, 1, "Sociedade Esportiva Palmeiras") \
    X(SPORT_CLUB_CORINTHIANS_PAULISTA, 1, "Sport Club Corinthians Paulista") \
    X(GREMIO_FOOT_BALL_PORTO_ALEGRE, 1, "Gremio Foot Ball Porto Alegre", "Gr\xea" "mio Foot Ball Porto-Alegrense", "Gr\xea" "mio Foot-Ball Porto-Alegrense") /* Grêmio Foot Ball Porto-Alegrense, Grêmio Foot-Ball Porto-Alegrense */ \
    X(COLO_COLO, 1, "Club Social y Deportivo Colo Colo") \
    X(UNIV_DE_CHILE, 1, "Univ.de Chile", "Univ. de Chile", "Corporaci\xf3" "n de F\xfa" "tbol de la Universidad de Chile", "Club de F\xfa" "tbol de la Universidad de Chile") /* Corporación de Fútbol de la Universidad de Chile, Club de Fútbol de la Universidad de Chile */ \
    X(UNIV_CATOLICA, 1, "Univ.Catolica", "Universidad Catolica", "Club Deportivo Universidad Cat\xf3" "lica") /* Club Deportivo Universidad Católica */ \
    X(NACIONAL_MONTEVIDEO, 1, "Club Nacional de F\xfa" "tbol", "Nacional Montevideo") /* Club Nacional de Fútbol */ \
    X(OLIMPIA, 1, "Olimpia", "Club Olimpia") \
    X(CERRO_PORTE_O, 1, "Cerro Porte\xf1" "o", "Club Cerro Porte\xf1" "o") /* Cerro Porteño, Club Cerro Porteño */ \
    X(PENAROL, 1, "Club Atl\xe9" "tico Pe\xf1" "arol", "Penarol") /* Club Atlético Peñarol */ \
    X(_1_FC_KAISERLAUTERN, 1, "1.FC Kaiserslautern") \
    X(_1_FC_KAISERLAUTERN__A_, 1, "1.FC Kaiserslautern Amateure", "1.FC Kaiserslautern (A)") \
    X(BAYER_04_LEVERKUSEN, 1, "Bayer 04 Leverkusen") \
    X(BAYER_04_LEVERKUSEN__A_, 1, "Bayer Leverkusen Amateure", "Bayer Leverkusen (A)", "Bayer 04 Leverkusen U21") \
    X(BORUSSIA_DORTMUND, 1, "Borussia Dortmund", "BV Borussia Dortmund") \
    X(BORUSSIA_DORTMUND__A_, 1, "Borussia Dortmund Amateure", "Borussia Dortmund (A)") \
    X(FC_BAYERN_MUNCHEN, 1, "FC Bayern M\xfc" "nchen") /* FC Bayern München */ \
    X(FC_BAYERN_MUNCHEN__A_, 1, "Bayern M\xfc" "nchen Amateure", "FC Bayern M\xfc" "nchen Amateure") /* Bayern München Amateure, FC Bayern München Amateure */ \
    X(FC_ST__PAULI, 1, "FC St. Pauli") \
    X(FC_ST__PAULI__A_, 1, "FC St. Pauli Amateure", "FC St. Pauli (A)") \
    X(HAMBURGER_SV__A_, 1, "Hamburger SV Amateure", "Hamburger SV (A)") \
    X(HAMBURGER_SV, 1, "Hamburger SV") \
    X(HERTHA_BSC_BERLIN, 1, "Hertha BSC Berlin") \
    X(HERTHA_BSC_BERLIN__A_, 1, "Hertha BSC Amateure", "Hertha BSC (A)") \
    X(KARLSRUHER_SC, 1, "Karlsruher SC") \
    X(KARLSRUHER_SC__A_, 1, "Karlsruher SC Amateure", "Karlsruher SC (A)", "Karlsruher SC II") \
    X(SV_WERDER_BREMEN, 1, "SV Werder Bremen") \
    X(SV_WERDER_BREMEN__A_, 1, "SV Werder Bremen Amateure", "SV Werder Bremen (A)") \
    X(TSV_MUNCHEN_1860, 1, "TSV M\xfc" "nchen 1860", "TSV 1860 M\xfc" "nchen") /* TSV München 1860, TSV 1860 München */ \
    X(TSV_MUNCHEN_1860__A_, 1, "TSV M\xfc" "nchen 1860 Amateure", "TSV 1860 M\xfc" "nchen Amateure") /* TSV München 1860 Amateure, TSV 1860 München Amateure */ \
    X(TENNIS_BORUSSIA_BERLIN, 1, "Tennis Borussia Berlin") \
    X(TENNIS_BORUSSIA_BERLIN__A_, 1, "Tennis Borussia Amateure", "Tennis Borussia (A)", "Tennis Borussia Berlin II") \
    X(VFB_STUTTGART, 1, "VfB Stuttgart") \
    X(VFB_STUTTGART__A_, 1, "VfB Stuttgart Amateure", "VfB Stuttgart (A)") \
    X(VFL_BOCHUM, 1, "VfL Bochum") \
    X(VFL_BOCHUM__A_, 1, "VfL Bochum Amateure", "VfL Bochum (A)") \
    X(EINTRACHT_FRANKFURT, 1, "Eintracht Frankfurt") \
    X(EINTRACHT_FRANKFURT__A_, 1, "Eintracht Frankfurt Amateure", "Eintracht Frankfurt (A)") \
    X(FC_HANSA_ROSTOCK, 1, "FC Hansa Rostock") \
    X(FC_HANSA_ROSTOCK__A_, 1, "FC Hansa Rostock Amateure", "FC Hansa Rostock (A)") \
    X(FC_SCHALKE_04, 1, "FC Schalke 04") \
    X(FC_SCHALKE_04__A_, 1, "FC Schalke 04 Amateure", "FC Schalke 04 (A)") \
    X(SG_WATTENSCHEID_09, 1, "SG Wattenscheid 09") \
    X(SG_WATTENSCHEID_09__A_, 1, "SG Wattenscheid 09 Amateure", "SG Wattenscheid 09 (A)", "SG Wattenscheid 09 II") \
    X(SPORT_LISBOA_E_BENFICA, 1, "Sport Lisboa e Benfica") \
    X(SPORT_LISBOA_E_BENFICA_B, 1, "Sport Lisboa e Benfica B") \
    X(SPORTING_CLUBE_DE_BRAGE, 1, "Sporting Clube de Braga") \
    X(SPORTING_CLUBE_DE_BRAGE_B, 1, "Sporting Clube de Braga B") \
    X(CLUBE_SPORT_MARITIMO, 1, "Clube Sport Mar\xed" "timo") /* Clube Sport Marítimo */ \
    X(CLUBE_SPORT_MARITIMO_B, 1, "Clube Sport Mar\xed" "timo B") /* Clube Sport Marítimo B */ \
    X(FUTEBOL_CLUBE_DO_PORTO, 1, "Futebol Clube do Porto") \
    X(FUTEBOL_CLUBE_DO_PORTO_B, 1, "Futebol Clube do Porto B") \
    X(S_D__EIBAR, 1, "S.D. \xc9" "ibar") /* S.D. Éibar */ \
    X(AMURRIO_C_F_, 1, "Amurrio C.F.") \
    X(C_D__AURRERA_VITORIA, 1, "C.D. Aurrer\xe1" " Vitoria") /* C.D. Aurrerá Vitoria */ \
    X(BARAKALDO_C_F_, 1, "Barakaldo C.F.") \
    X(S_D__BEASAIN, 1, "S.D. Beasa\xed" "n") /* S.D. Beasaín */ \
    X(BERMEO_CLUB, 1, "Bermeo Club") \
    X(GERNIKA_CLUB, 1, "Gernika Club") \
    X(S_D__LEMONA, 1, "S.D. Lemona") \
    X(ELGOIBAR_C_D_, 1, "Elgoibar C.D.") \
    X(HERNANI_C_D_, 1, "Hernani C.D.", "C.D. Hernani") \
    X(ZALLA_U_C_, 1, "Zalla U.C.") \
    X(CULTURAL_DURANGO, 1, "Cultural Durango") \
    X(S_D__AMOREBIETA, 1, "S.D. Amorebieta") \
    X(ARENAS_GETXO_BILBAO, 1, "Arenas Getxo Bilbao") \
    X(AURRERA_ONDARROA_C_D_, 1, "Aurrer\xe1" " Ondarroa C.D.") /* Aurrerá Ondarroa C.D. */ \
    X(BASKONIA_C_D_, 1, "Baskonia C.D.") \
    X(S_D__EIBAR_B, 1, "S.D. \xc9" "ibar B") /* S.D. Éibar B */ \
    X(SAN_PEDRO_U_D_, 1, "U.D. San Pedro", "San Pedro U.D.") \
    X(SANTURTZI_C_D_, 1, "Santurtzi C.D.") \
    X(SESTAO_RIVER_CLUB, 1, "Sestao River Club") \
    X(TOLOSA_C_F_, 1, "Tolosa C.F.") \
    X(CORITIBA_FOOTBALL_CLUB, 1, "Coritiba Football Club") \
    X(SANTOS_FUTEBOL_CLUBE, 1, "Santos Futebol Clube") \
    X(SPORT_CLUB_DO_RECIFE, 1, "Sport Club do Recife") \
    X(ASSOCIACAO_PORTUGESA_DE_DESPORTOS, 1, "Associa\xe7" "\xe3" "o Portugesa de Desportos", "Associa\xe7" "\xe3" "o Portuguesa de Desportos") /* Associação Portugesa de Desportos, Associação Portuguesa de Desportos */ \
    X(CLUBE_ATLETICO_MINEIRO, 1, "Clube Atl\xe9" "tico Mineiro") /* Clube Atlético Mineiro */ \
    X(CLUBE_DE_REGATAS_VASCO_DA_GAMA, 1, "Clube de Regatas Vasco da Gama") \
    X(CLUBE_DE_REGATAS_FLAMENGO, 1, "Clube de Regatas Flamengo", "Clube de Regatas do Flamengo") \
    X(SPORT_CLUB_INTERNACIONAL, 1, "Sport Club Internacional") \
    X(ESPORTE_CLUBE_VITORIA, 1, "Esporte Clube Vit\xf3" "ria") /* Esporte Clube Vitória */ \
    X(BOTAFOGO_FUTEBOL_CLUBE, 1, "Botafogo Futebol Clube", "Botafogo de Futebol e Regatas") \
    X(CLUBE_ATLETICO_PARANAENSE, 1, "Clube Atl\xe9" "tico Paranaense") /* Clube Atlético Paranaense */ \
    X(ASSOCIACAO_ATLETICA_PONTE_PRETA, 1, "Associa\xe7" "\xe3" "o Atl\xe9" "tica Ponte Preta") /* Associação Atlética Ponte Preta */ \
    X(ESPORTE_CLUBE_JUVENTUDE, 1, "Esporte Clube Juventude") \
    X(GUARANI_FUTEBOL_CLUBE, 1, "Guarani Futebol Clube") \
    X(PARANA_CLUBE, 1, "Paran\xe1" " Clube") /* Paraná Clube */ \
    X(CHICAGO_FIRE, 1, "Chicago Fire") \
    X(MIAMI_FUSION_FC, 1, "Miami Fusion FC") \
    X(WASHINGTON_DC_UNITED, 1, "Washington DC United") \
    X(TAMPA_BAY_MUTINY, 1, "Tampa Bay Mutiny") \
    X(SAN_JOSE_CLASH, 1, "San Jose Earthquakes", "San Jose Clash") \
    X(NEW_ENGLAND_REVOLUTION, 1, "New England Revolution") \
    X(NY_NJ_METROSTARS, 1, "NY/NJ Metrostars", "NY-NJ Metrostars", "NYNJ Metrostars") \
    X(LOS_ANGELES_GALAXY, 1, "Los Angeles Galaxy") \
    X(KANSAS_CITY_WIZARDS, 1, "Kansas City Wizards") \
    X(DALLAS_BURN, 1, "Dallas Burn") \
    X(COLUMBUS_CREW, 1, "Columbus Crew") \
    X(COLORADO_RAPIDS, 1, "Colorado Rapids") \
    X(ALBACETE_BALOMPIE, 1, "Albacete Balompi\xe9") /* Albacete Balompié */ \
    X(ALBACETE_BALOMPIE_B, 1, "Albacete Balompi\xe9" " B") /* Albacete Balompié B */ \
    X(C_D__BADAJOZ, 1, "C.D. Badajoz") \
    X(C_D__BADAJOZ_B, 1, "C.D. Badajoz B") \
    X(C_D__LEGANES, 1, "C.D. Legan\xe9" "s") /* C.D. Leganés */ \
    X(C_D__LEGANES_B, 1, "C.D. Legan\xe9" "s B") /* C.D. Leganés B */ \
    X(C_D__TENERIFE, 1, "C.D. Tenerife") \
    X(C_D__TENERIFE_B, 1, "C.D. Tenerife B") \
    X(DEPORTIVO_ALAVES_B, 1, "Deportivo Alav\xe9" "s B") /* Deportivo Alavés B */ \
    X(EXTREMADURA_C_F_, 1, "Extremadura C.F.") \
    X(EXTREMADURA_C_F__B, 1, "Extremadura C.F. B") \
    X(RACING_CLUB_DE_SANTANDER, 1, "Racing Club de Santander") \
    X(RACING_CLUB_DE_SANTANDER_B, 1, "Racing Club de Santander B") \
    X(RAYO_VALLECANO_DE_MADRID, 1, "Rayo Vallecano de Madrid") \
    X(RAYO_VALLECANO_DE_MADRID_B, 1, "Rayo Vallecano de Madrid B") \
    X(REAL_MURCIA_C_F_, 1, "Real Murcia C.F.") \
    X(REAL_MURCIA_C_F__B, 1, "Real Murcia C.F. B") \
    X(REAL_SPORTING_DE_GIJON, 1, "Real Sporting de Gij\xf3" "n") /* Real Sporting de Gijón */ \
    X(REAL_SPORTING_DE_GIJON_B, 1, "Real Sporting de Gij\xf3" "n B") /* Real Sporting de Gijón B */ \
    X(REAL_ZARAGOZA, 1, "Real Zaragoza") \
    X(REAL_ZARAGOZA_B, 1, "Real Zaragoza B") \
    X(S_D__COMPOSTELA, 1, "S.D. Compostela") \
    X(S_D__COMPOSTELA_B, 1, "S.D. Compostela B") \
    X(U_D__LAS_PALMAS, 1, "U.D. Las Palmas") \
    X(U_D__LAS_PALMAS_B, 1, "U.D. Las Palmas B") \
    X(U_D__SALAMANCA, 1, "U.D. Salamanca") \
    X(U_D__SALAMANCA_B, 1, "U.D. Salamanca B") \
    X(GALATASARAY, 1, "Galatasaray", "Galatasaray SK") \
    X(BESIKTAS, 1, "BJK Besiktas", "Besiktas JK") \
    X(FENERBAHCE, 1, "Fenerbah\xe7" "e", "Fenerbah\xe7" "e SK") /* Fenerbahçe, Fenerbahçe SK */ \
    X(GENERAL_PAZ_JUNIORS_DE_CORDOBA, 1, "General Paz Juniors de C\xf3" "rdoba") /* General Paz Juniors de Córdoba */ \
    X(SWANSEA_CITY, 1, "Swansea City") \
    X(CARDIFF_CITY, 1, "Cardiff City") \
    X(MERTHYR_TYDFIL, 1, "Merthyr Tydfil") \
    X(WREXHAM, 1, "Wrexham") \
    X(SPORTING_CLUBE_DE_PORTUGAL, 1, "Sporting Clube de Portugal") \
    X(SPORTING_CLUBE_DE_PORTUGAL_B, 1, "Sporting Clube de Portugal B") \
    X(ARMINIA_BIELEFELD, 1, "Arminia Bielefeld") \
    X(ARMINIA_BIELEFELD_AMATEURE, 1, "Arminia Bielefeld Amateure", "Arminia Bielefeld II") \
    X(FC_ENERGIE_COTTBUS, 1, "FC Energie Cottbus") \
    X(FC_ENERGIE_COTTBUS_AMATEURE, 1, "FC Energie Cottbus Amateure", "FC Energie Cottbus II") \
    X(MSV_DUISBURG, 1, "MSV Duisburg") \
    X(MSV_DUISBURG_AMATEURE, 1, "MSV Duisburg Amateure") \
    X(HANNOVER_96, 1, "Hannover 96") \
    X(HANNOVER_96_AMATEURE, 1, "Hannover 96 Amateure") \
    X(_1_FC_KOLN, 1, "1.FC K\xf6" "ln") /* 1.FC Köln */ \
    X(_1_FC_KOLN_AMATEURE, 1, "1.FC K\xf6" "ln Amateure", "1.FC K\xf6" "ln U23") /* 1.FC Köln Amateure, 1.FC Köln U23 */ \
    X(BORUSSIA_M_GLADBACH, 1, "Borussia M'gladbach", "Borussia Mgladbach") \
    X(BOR__M_GLADBACH_AMATEURE, 1, "Bor. M'gladbach Amateure") \
    X(_1_FC_NURNBERG, 1, "1.FC N\xfc" "rnberg") /* 1.FC Nürnberg */ \
    X(_1_FC_NURNBERG_AMATEURE, 1, "1.FC N\xfc" "rnberg Amateure") /* 1.FC Nürnberg Amateure */ \
    X(ROT_WEISS_OBERHAUSEN, 1, "Rot-Weiss Oberhausen", "Rot-Wei\xdf" " Oberhausen") /* Rot-Weiß Oberhausen */ \
    X(RW_OBERHAUSEN_AMATEURE, 1, "RW Oberhausen Amateure") \
    X(SC_FREIBURG, 1, "SC Freiburg") \
    X(SC_FREIBURG_AMATEURE, 1, "SC Freiburg Amateure") \
    X(_1_FC_SAARBRUCKEN, 1, "1.FC Saarbr\xfc" "cken") /* 1.FC Saarbrücken */ \
    X(_1_FC_SAARBRUCKEN_AMATEURE, 1, "1.FC Saarbr\xfc" "cken Amateure", "1.FC Saarbr\xfc" "cken II") /* 1.FC Saarbrücken Amateure, 1.FC Saarbrücken II */ \
    X(SSV_ULM_1846, 1, "SSV Ulm 1846") \
    X(SSV_ULM_1846_AMATEURE, 1, "SSV Ulm 1846 Amateure", "SSV Ulm 1846 II") \
    X(SPVGG_UNTERHACHING, 1, "SpVgg Unterhaching") \
    X(SPVGG_UNTERHACHING_AMATEURE, 1, "SpVgg Unterhaching Amateure", "SpVgg Unterhaching II") \
    X(VFB_LEIPZIG, 1, "VfB Leipzig") \
    X(VFB_LEIPZIG_AMATEURE, 1, "VfB Leipzig Amateure", "VfB Leipzig II") \
    X(VFL_WOLFSBURG, 1, "VfL Wolfsburg") \
    X(VFL_WOLFSBURG_AMATEURE, 1, "VfL Wolfsburg Amateure") \
    X(C_D__CASTELLON, 1, "C.D. Castell\xf3" "n") /* C.D. Castellón */ \
    X(C_D__CASTELLON_B, 1, "C.D. Castell\xf3" "n B") /* C.D. Castellón B */ \
    X(C_D_BADAJOZ, 1, "C.D. Badajoz") \
    X(C_D_BADAJOZ_B, 1, "C.D. Badajoz B") \
    X(C_D__LOGRONES, 1, "C.D. Logro\xf1" "\xe9" "s") /* C.D. Logroñés */ \
    X(C_D__LOGRONES_B, 1, "C.D. Logro\xf1" "\xe9" "s B") /* C.D. Logroñés B */ \
    X(C_D_OURENSE, 1, "C.D. Ourense") \
    X(C_D_OURENSE_B, 1, "C.D. Ourense B") \
    X(CORDOBA_C_F_, 1, "C\xf3" "rdoba C.F.") /* Córdoba C.F. */ \
    X(CORDOBA_C_F__B, 1, "C\xf3" "rdoba C.F. B") /* Córdoba C.F. B */ \
    X(CULTURAL_LEONESA, 1, "Cultural Leonesa") \
    X(CULTURAL_LEONESA_B, 1, "Cultural Leonesa B") \
    X(ELCHE_C_F_, 1, "Elche C.F.") \
    X(ELCHE_C_F__B, 1, "Elche C.F. B") \
    X(LEVANTE_U_D_, 1, "Levante U.D.") \
    X(LEVANTE_U_D__B, 1, "Levante U.D. B") \
    X(REAL_UNION_DE_IRUN, 1, "Real Uni\xf3" "n de Ir\xfa" "n") /* Real Unión de Irún */ \
    X(REAL_UNION_DE_IRUN_B, 1, "Real Uni\xf3" "n de Ir\xfa" "n B") /* Real Unión de Irún B */ \
    X(RECREATIVO_DE_HUELVA, 1, "Recreativo de Huelva") \
    X(RECREATIVO_DE_HUELVA_B, 1, "Recreativo de Huelva B") \
    X(FORTUNA_DUSSELDORF, 1, "Fortuna D\xfc" "sseldorf") /* Fortuna Düsseldorf */ \
    X(FORTUNA_DUSSELDORF_II, 1, "Fortuna D\xfc" "sseldorf ii") /* Fortuna Düsseldorf ii */ \
    X(SG_HOECHST, 1, "SG Hoechst") \
    X(SG_HOECHST_II, 1, "SG Hoechst II") \
    X(FSV_MAINZ_05, 1, "FSV Mainz 05") \
    X(FSV_MAINZ_05_II, 1, "FSV Mainz 05 II") \
    X(STUTTGARTER_KICKERS, 1, "Stuttgarter Kickers") \
    X(STUTTGARTER_KICKERS_II, 1, "Stuttgarter Kickers II") \
    X(GODOY_CRUZ_DE_MENDOZA, 0, "Godoy Cruz de Mendoza", "Godoy Cruz", "de Mendoza") \
    X(ELGIN_CITY, 0, "Elgin City") \
    X(PETERHEAD, 0, "Peterhead") \
    X(C_P__MERIDA, 0, "C.P. M\xe9" "rida") /* C.P. Mérida */ \
    X(C_P__MERIDA_B, 0, "C.P. M\xe9" "rida B", "C.P. M\xe9" "rida Promesas") /* C.P. Mérida B, C.P. Mérida Promesas */

#define KZ_FATAL_INDEXES(X) \
    X(comp, ITALIAN_SERIE_C1_SUPER_CUP, ITALY, 2493) \
    X(comp, GREEK_SUPER_CUP, GREECE, 2500) \
    X(comp, CROATIAN_SUPER_CUP, CROATIA, 2507) \
    X(comp, POLISH_SUPER_CUP, POLAND, 2514) \
    X(award, IRISH_LEAGUE_GOLDEN_BOOT, REPUBLIC_OF_IRELAND, 3275) \
    X(award, IRISH_LEAGUE_BRONZE_BOOT, REPUBLIC_OF_IRELAND, 3282) \
    X(award, BELGIAN_SECOND_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, BELGIUM, 3289)
