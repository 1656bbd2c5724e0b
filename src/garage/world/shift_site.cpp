// How the street names a production's task and where at the venue it is
// done: one point per set-up task, the mixing desk for the show.
#include <algorithm>

#include "garage/world/garage_shift.h"

namespace lomberhal {

engine::SceneObject* GarageShift::SiteTarget(const Booking* job) const {
  if (job == nullptr || !job->OnSite() || scene.siteStops.size() < 4) return nullptr;
  std::size_t index = 3;  // the mixing desk
  if (job->Production == ProductionStep::Setup)
    // One point per set-up task; a stored count beyond them keeps the last.
    index = static_cast<std::size_t>(std::clamp(job->Operations, 0, 3));
  else if (job->Production != ProductionStep::Show && job->Operations != 0)
    index = 0;
  return scene.siteStops[index];
}

std::string GarageShift::TaskName(const Booking* job) const {
  if (job == nullptr) return {};
  switch (job->Production) {
    case ProductionStep::Setup:
      if (job->ConcertEncore && job->Operations == 1) return "Test de spreekmicrofoon";
      if (job->Specialty == 1 && job->Operations == 1) return "Koppel de draadloze microfoon";
      if (job->Specialty == 2 && job->Operations == 2) return "Stel de projector scherp";
      return std::string(setup[static_cast<std::size_t>(std::clamp(job->Operations, 0, 2))]);
    case ProductionStep::Show:
      return State.BetweenShows(job) ? "Volgende speeldag" : "Bedien de mengtafel";
    case ProductionStep::Strike:
      return job->Operations != 0 ? "Pak de podiumset in" : "Koppel de regie los";
    case ProductionStep::Unloading:
      return job->ReturnInHand ? "Terug naar het rek" : "Los een case";
    default:
      break;
  }
  if (job->Production == ProductionStep::Outbound) return "Rijd naar " + job->Place;
  if (job->Production == ProductionStep::Inbound) return "Rijd naar de garage";
  return "Verzamel de cases";
}

}  // namespace lomberhal
