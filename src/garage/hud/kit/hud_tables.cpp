// The overlay's fixed tables: the six launcher apps, the app titles and the
// texts of the three inspection tests.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

// This table, names, symbols and iconColors are parallel: one index means the same app in all
// four, so an app is added, dropped or moved in all of them together. Index 2, for instance, is
// App::Rental, "Verhuur", Glyph::Case and the orange tile.
const std::array<App, 6> GarageHud::shortcuts{App::Mail, App::Calls, App::Rental,
                                              App::Bank, App::Help,  App::Settings};
const std::array<std::string_view, 6> GarageHud::names{"Mail", "Telefoon", "Verhuur",
                                                       "Bank", "Help",     "Instellingen"};
const std::array<Glyph, 6> GarageHud::symbols{Glyph::Mail, Glyph::Phone, Glyph::Case,
                                              Glyph::Bank, Glyph::Help,  Glyph::Settings};
const std::array<engine::Color, 6> GarageHud::iconColors{
    engine::Color::FromBytes(29, 125, 214), engine::Color::FromBytes(22, 153, 86),
    engine::Color::FromBytes(206, 123, 41), engine::Color::FromBytes(109, 76, 179),
    engine::Color::FromBytes(20, 130, 145), engine::Color::FromBytes(82, 103, 121)};

// Entry 0 is blank and entries 1 to 6 repeat the launcher names in the same order, one place
// further on: "Verhuur" is names[2] but appTitles[3].
const std::array<std::string_view, 14> GarageHud::appTitles{
    "",         "Mail",     "Telefoon", "Verhuur",  "Bank",       "Help",     "Instellingen",
    "Offertes", "Planning", "Facturen", "Licentie", "Opdrachten", "Voorraad", "Bedrijf"};

// The test's index also picks its texts in instructions, healthy and damaged: 0 is the tone, 1 the
// LED segments, 2 the corner lock.
const std::array<std::string_view, 3> GarageHud::tests{"Speel testtoon", "Test lichtstanden",
                                                       "Test vergrendeling"};
const std::array<std::string_view, 3> GarageHud::instructions{
    "Luister of de toon zuiver blijft wanneer je het volume verhoogt.",
    "Controleer of alle LED-segmenten gelijkmatig oplichten.",
    "Controleer of de hoeksluiting stevig op zijn plaats blijft."};
const std::array<std::string_view, 3> GarageHud::healthy{
    "Beide drivers geven een zuivere toon, ook op hoog volume.",
    "Alle LED-segmenten branden gelijkmatig in elke stand.",
    "De sluiting klikt vast. Het podiumdeel staat stabiel."};
// Same order as healthy, so one index gives both possible outcomes of a test.
const std::array<std::string_view, 3> GarageHud::damaged{
    "De woofer kraakt bij de bastoon. De conus is gescheurd.",
    "Een LED-segment blijft donker tijdens de lichttest.",
    "De hoeksluiting is verbogen. Het podiumdeel wiebelt."};

}  // namespace lomberhal
