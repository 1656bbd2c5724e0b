// The six pages of the phone's manual ("Help"): a title and two paragraphs
// each, from the first production to staff and transport.
#pragma once

#include <array>
#include <string_view>

namespace lomberhal {

// Holds the manual as constant text that HelpApp reads by page number. HelpApp takes the page
// count from the array size, clamps hud.page to it and hands the count to the pager, so adding a
// page needs no change there. The views point at string literals, which live as long as the
// program, so nothing is copied or freed.
struct ManualPage {
  std::string_view title;
  // Both paragraphs go through FittedCopy in boxes of the same height, 76, so a long text has no
  // more room in one than in the other.
  std::string_view first;
  std::string_view second;
};

// The size is written out: with fewer entries than 6 the rest would be blank pages, with more it
// would not compile. Keep at least one page, because HelpApp clamps to size - 1 and indexes the
// result.
inline constexpr std::array<ManualPage, 6> ManualPages{{
    {"Je eerste productie",
     "Open de mail van Podium aan de Maas, maak een offerte en lees de reactie van de klant. Na akkoord kies "
     "je een vertrektijd op je bierviltje.",
     "Sleep om te lopen. Pak de cases bij de rekken en laad ze op de gele markering. Verzegel de lading en "
     "stap in. Op een toetsenbord loop je met WASD en werk je met E."},
    {"Klanten en retouren",
     "Particulieren betalen huur en borg bij het afhalen. Zakelijke afhaalklanten betalen de borg aan de "
     "balie en de huur op factuur.",
     "Na de huur komt de klant terug. Test ieder artikel, stuur schade naar het gereedschapsbord en reken de "
     "borg af. Herstel kost één ploeguur per artikel."},
    {"Verhuurprogramma",
     "Open Verhuur → Offertes. Stel je prijs vast en verstuur de offerte. Bij een tegenreactie kun je de "
     "prijs herzien. Na akkoord plan je de klus.",
     "Kies een haalbaar tijdslot. Na het afhalen of de afgeronde productie maak en verstuur je een factuur. "
     "Zakelijke klanten betalen twee speldagen later."},
    {"Bank en werkdag",
     "Je krediet groeit mee met de ontvangen huur. In Bank zie je hoeveel je nog kunt lenen en wat je bij de "
     "eerstvolgende dagsluiting aan rente betaalt.",
     "De dag loopt van 08:00 tot 18:00. In Instellingen kun je pauzeren of versnellen. Via Seizoensoverzicht "
     "kun je de werkdag eerder afsluiten."},
    {"Rijden en optreden",
     "Tik op Gas geven en kies een vrije rijstrook bij de afzettingen. Bij aankomst loop je naar de "
     "markeringen voor podium, PA en licht.",
     "Speel de cues op de mengtafel, breek af en rijd terug. Na het lossen kun je vanuit de aanvraag "
     "factureren. Herstel schade bij het gereedschapsbord."},
    {"Personeel en vervoer",
     "Na je eerste afgeronde klus kun je in Bedrijf een stagehand, chauffeur of showtechnicus inschakelen. "
     "Boek per productie of neem iemand in dienst.",
     "Zet in Instellingen de offline dienst aan. Een freelancer werkt alleen op zijn productie. Vaste "
     "krachten werken ook in de garage. De dienst wacht zodra jij nodig bent en eindigt uiterlijk om 18:00."},
}};

}  // namespace lomberhal
