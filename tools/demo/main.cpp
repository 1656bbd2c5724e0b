// Plays one whole season without a screen, first at the desk and then in the
// garage career, and prints the journal and the result of each.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "autoplay.h"

namespace {

// Only prints, from the season's end state and the counts in the tally, so it must run after the
// play has finished.
void Report(const char* title, const lomberhal::Season& s, const lomberhal::PlayTally& t) {
  std::printf("==== %s ====\n", title);
  // Walks the journal from back to front, so the last entry is printed first.
  for (auto it = s.Journal.rbegin(); it != s.Journal.rend(); ++it) std::printf("%s\n", it->c_str());
  // The strings from Money live until the whole printf call ends, which keeps their c_str pointers
  // valid.
  std::printf("\nDag %d  ·  Kas %s  ·  Lening %s  ·  Reputatie %d  ·  Afgerond %d\n", s.Day,
              lomberhal::Season::Money(s.Cash).c_str(), lomberhal::Season::Money(s.Loan).c_str(),
              s.Reputation, s.Completed());
  // Every value is a %d, so a swapped argument would compile and print under the wrong label.
  std::printf(
      "Offertes %d, afspraken %d, vertrekken %d, cues %d, producties %d, uitgiftes %d, "
      "inspecties %d, borgen %d, facturen %d, personeel %d, onderhoud %d, aankopen %d\n",
      t.quotes, t.appointments, t.departures, t.cues, t.productionsDone, t.handovers, t.inspections,
      t.deposits, t.invoicesSent, t.crewHired, t.careDone, t.purchases);
  std::printf("Festival Kade %s  ·  Seizoen %s\n\n", s.FestivalDone() ? "geleverd" : "niet geleverd",
              s.Won() ? "gewonnen" : "verloren");
}

}  // namespace

int main(int argc, char** argv) {
  // Text without leading digits gives seed 0, not 2026; "12abc" gives 12.
  const std::int32_t seed = argc > 1 ? static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 10)) : 2026;
  {
    lomberhal::Season s = lomberhal::Season::New(seed);
    lomberhal::Autoplay play(s);
    play.PlayDeskSeason();
    Report("Verhuurcentrale (bureau)", s, play.hand().tally);
  }
  {
    // A fresh season from the same seed, separate from the desk's.
    lomberhal::Season s = lomberhal::Season::New(seed);
    lomberhal::Autoplay play(s);
    play.PlayGarageSeason();
    Report("Garage", s, play.hand().tally);
  }
  return 0;
}
