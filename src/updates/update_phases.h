// What the title screen makes of each phase the update plug-in reports: the
// status line, the play button's label, the extra button and how long the
// player waits before play is allowed. The last row stands for any other
// phase, also the one a build without the plug-in settles in.
#pragma once

#include <array>
#include <string_view>

namespace lomberhal {

// What the extra button does.
enum class UpdateStep {
  None,    // no extra button
  Plugin,  // the plug-in's own user step (permission, confirmation, store page)
  Retry,   // a fresh check
};

struct UpdatePhase {
  std::string_view phase;  // as the plug-in reports it; empty in the last row
  // Status line: lead, then the version name when `version`, then tail; a
  // download adds its percentage (or "…" while none is known) after that.
  std::string_view lead;
  bool version = false;
  std::string_view tail;
  bool download = false;
  std::string_view play;     // play label once entry is allowed
  std::string_view waiting;  // play label before that
  std::string_view extra;    // extra button's label, empty for none
  UpdateStep step = UpdateStep::None;
  // Seconds the phase must last before the player may enter; 0: at once.
  // A stalled check or download must never keep the player out for good.
  double entryWait = 0.0;
};

inline constexpr std::string_view kPlay = "Spelen";
inline constexpr std::string_view kPlayWithout = "Speel zonder update";
inline constexpr double kCheckWait = 8.0;
inline constexpr double kStallWait = 45.0;

inline constexpr std::array<UpdatePhase, 15> kUpdatePhases{{
    {"checking", "Even kijken of er een update is…", false, "", false, kPlay, kPlay, "", UpdateStep::None,
     kCheckWait},
    {"download", "Update ", true, " downloaden", true, kPlayWithout, kPlay, "", UpdateStep::None, kStallWait},
    {"installing", "Update ", true, " installeren…", false, kPlay, kPlay, "", UpdateStep::None, kStallWait},
    {"ready", "Update ", true, " installeren…", false, kPlay, kPlay, "", UpdateStep::None, kStallWait},
    {"verifying", "De download en de ondertekening controleren…", false, "", false, kPlay, kPlay, "",
     UpdateStep::None, kStallWait},
    {"permission", "Sta Android toe om deze game bij te werken.", false, "", false, kPlayWithout,
     kPlayWithout, "Toestaan", UpdateStep::Plugin, 0.0},
    {"confirmation", "Bevestig de update in het Android-venster.", false, "", false, kPlayWithout,
     kPlayWithout, "Bevestigen", UpdateStep::Plugin, 0.0},
    {"store", "Versie ", true, " is beschikbaar in de store.", false, kPlayWithout, kPlayWithout,
     "Open store", UpdateStep::Plugin, 0.0},
    {"unpublished", "Voor deze editie staat nog geen update online.", false, "", false, kPlay, kPlay, "",
     UpdateStep::None, 0.0},
    {"installed", "Update geïnstalleerd. Open de game opnieuw.", false, "", false, kPlay, kPlay, "",
     UpdateStep::None, 0.0},
    {"cancelled", "Installatie uitgesteld. Je kunt verder spelen.", false, "", false, kPlay, kPlay, "Opnieuw",
     UpdateStep::Retry, 0.0},
    {"current", "Je hebt de nieuwste versie.", false, "", false, kPlay, kPlay, "", UpdateStep::None, 0.0},
    {"failed", "Bijwerken is niet gelukt. Je kunt opnieuw proberen.", false, "", false, kPlay, kPlay,
     "Opnieuw", UpdateStep::Retry, 0.0},
    {"offline", "Updateserver onbereikbaar. Je kunt gewoon spelen.", false, "", false, kPlay, kPlay,
     "Opnieuw", UpdateStep::Retry, 0.0},
    {"", "De garage is klaar.", false, "", false, kPlay, kPlay, "", UpdateStep::None, 0.0},
}};

// The row of a phase; the last row for any phase the table does not name.
constexpr const UpdatePhase& FindUpdatePhase(std::string_view phase) {
  for (std::size_t i = 0; i + 1 < kUpdatePhases.size(); ++i)
    if (kUpdatePhases[i].phase == phase) return kUpdatePhases[i];
  return kUpdatePhases.back();
}

}  // namespace lomberhal
