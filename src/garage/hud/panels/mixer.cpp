// The mixing desk during a show: the set being played, the cue called for
// and three channel strips with dancing level meters; the channel of the
// called cue is lit, and each channel's button fires its cue.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "garage/hud/garage_hud.h"
#include "model/season.h"

namespace lomberhal {

namespace {
void AppendNumber(std::string& out, long long v) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  out.append(digits, end);
}
}  // namespace

// By the encore first, then by the specialty; a stored specialty outside
// the three plays the nearest one's, as the venue dresses for it.
const GarageHud::CueSheet& GarageHud::MixerCues(const Booking& job) {
  static const std::array<CueSheet, 4> sheets{{
      {{"Open de spreekmicrofoon", "Licht de spreker uit", "Sluit de microfoon na het dankwoord"},
       {"Microfoon", "Spreeklicht", "Afsluiten"}},
      {{Season::Cues[0], Season::Cues[1], Season::Cues[2]}, {"Microfoon", "Showlicht", "Master fade"}},
      {{"Open de draadloze microfoon", "Licht de verteller uit", "Sluit af met het applauslicht"},
       {"Zender", "Volgspot", "Applaus"}},
      {{"Open de microfoon voor het welkom", "Start de filmprojectie", "Zet het zaallicht aan voor de aftiteling"},
       {"Welkom", "Projector", "Zaallicht"}},
  }};
  if (job.ConcertEncore) return sheets[0];
  const int specialty = std::clamp(job.Specialty, 0, 2);
  return sheets[static_cast<std::size_t>(specialty) + 1];
}

void GarageHud::Mixer(float x, float y, float width, float bottom) {
  const Booking* job = view.State().ActiveProduction();
  if (job == nullptr || job->Production != ProductionStep::Show) return;
  const CueSheet& sheet = MixerCues(*job);
  const std::int32_t cue = std::clamp(job->Operations, 0, 2);

  std::string& header = texts.show[0];
  header.clear();
  header += job->Title;
  header += "   /   SET ";
  AppendNumber(header, static_cast<long long>(job->Performances) + 1);
  header += " VAN ";
  AppendNumber(header, job->Nights);
  FitText(header, x + 4, y + 65, width - 8, 26, 14, Mint, true, engine::Anchor::MiddleLeft);

  Surface(x, y + 103, width, 110, Finish::Inset);
  std::string& count = texts.show[1];
  count.clear();
  count += "CUE ";
  AppendNumber(count, cue + 1);
  count += "  /  3";
  Text(count, x + 15, y + 114, width - 30, 26, 13, Gold, true, engine::Anchor::MiddleLeft);
  FitText(sheet.cues[static_cast<std::size_t>(cue)], x + 15, y + 146, width - 30, 52, 23, Cream, true,
          engine::Anchor::MiddleLeft);

  const bool running = !view.State().ClockPaused;
  const float cw = (width - 12.0f) / 3.0f;
  const double now = Now();
  for (int i = 0; i < 3; ++i) {
    const float sx = x + static_cast<float>(i) * (cw + 6.0f);
    // Each meter dances at its own pace: up and down over 14 lamp steps.
    const double f = std::fmod(now * (i + 4) + i, 14.0);
    const double level = 7.0 - std::abs(f - 7.0);
    for (int j = 0; j < 7; ++j) {
      const bool lit = level + j >= 6.0;
      const engine::Color lamp = !lit ? Ink : j < 2 ? Gold : Mint;
      Round(sx + 0.32f * cw, y + 234 + 9.0f * static_cast<float>(j), 0.36f * cw, 6, lamp, 2);
    }
    Button(sheet.channels[static_cast<std::size_t>(i)], sx, bottom, cw, 42,
           Act([s = &cmd, i] { s->ShowCue(i); }), running, i == job->Operations);
  }
}

}  // namespace lomberhal
