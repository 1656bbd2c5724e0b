// The driving view: the whole screen while the player drives the van to the
// venue and back. The road scrolls its lane dashes with the distance, the
// roadworks' barrier comes nearer, the van sits in its lane; the route card
// says where to and how far, the control card changes lanes and cruises.
// Notices told as driving starts are shown under the route card.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "garage/hud/garage_hud.h"
#include "model/season.h"

namespace lomberhal {

namespace {
constexpr engine::Color Grass = engine::Color::FromBytes(39, 73, 69);
constexpr engine::Color Verge = engine::Color::FromBytes(183, 177, 143);
constexpr engine::Color Asphalt = engine::Color::FromBytes(53, 65, 70);
constexpr engine::Color Trailer{0.6431373f, 0.7058824f, 0.68235296f, 1.0f};
constexpr float DashEvery = 68.0f, DashSpeed = 61.0f;  // units between dashes, units a kilometre
constexpr float BarrierPerKm = 43.0f;

void AppendNumber(std::string& out, long long v) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  out.append(digits, end);
}

// Place names are Dutch words: the letters of the alphabet go upper case,
// anything else is kept as it is.
void AppendUpper(std::string& out, std::string_view text) {
  for (const char c : text) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

void GarageHud::Driving(const Booking& job) {
  const Season& s = view.State();
  Fill(0, 0, w, h, Grass);

  // ---- The road ----
  const float rw = std::min(w - 40.0f, 350.0f), x = (w - rw) / 2.0f;
  Fill(x - 7, 0, rw + 14, h, Verge);
  Fill(x, 0, rw, h, Asphalt);
  const float lw = (rw - 20.0f) / 3.0f, lx = x + 10.0f;
  const float km = std::isfinite(job.RouteKm) ? job.RouteKm : 0.0f;
  const float o = std::clamp(std::fmod(DashSpeed * km, DashEvery), 0.0f, DashEvery) - DashEvery;
  for (int i = 1; i <= 2; ++i)
    for (float y = o; y < h; y += DashEvery) Round(lx + lw * static_cast<float>(i) - 2, y, 4, 31, Cream, 2);

  const float vy = h - 137.0f;
  if (job.RoadGate <= 1) {
    const float bx = lx + lw * static_cast<float>(job.BarrierLane()) + 6.0f;
    const float ahead = std::clamp(job.BarrierKm() - km, -1000.0f, 1000.0f);
    const float by = vy - 42.0f - BarrierPerKm * ahead;
    Round(bx, by, lw - 12, 13, Gold, 3);
    for (int j = 0; j < 4; ++j) Fill(bx + 5 + (lw - 24) * static_cast<float>(j) / 4.0f, by + 2, 7, 9, Ink);
  }

  // ---- The van, by vehicle type ----
  const std::int32_t vehicle = std::clamp(job.Transport, 0, static_cast<std::int32_t>(Season::Vehicles.size()) - 1);
  const std::int32_t lane = std::clamp(job.RoadLane, 0, 2);
  const float vx = lx + lw * (static_cast<float>(lane) + 0.5f);
  const bool large = vehicle >= 3;
  const float vw = large ? 41.0f : 31.0f, vh = large ? 67.0f : 44.0f, left = vx - vw / 2.0f;
  Round(left - 3, vy + 7, vw + 6, vh - 12, Ink, 5);
  Round(left, vy, vw, vh, vehicle >= 2 ? Gold : Mint, 7);
  Round(left + 4, vy + 6, vw - 8, 12, Ink, 3);
  if (vehicle >= 2) Round(left + 3, vy + 24, vw - 6, vh - 29, Cream, 2);
  if (vehicle == 1) {
    Fill(vx - 2, vy + 41, 4, 9, Gold);
    Round(vx - 13, vy + 50, 26, 26, Trailer, 4);
  }

  // ---- Route card ----
  const float cw = std::min(w - 90.0f, 390.0f);
  Surface(9, 8, cw, 66, Finish::Panel);
  std::string& where = texts.show[0];
  where.clear();
  if (job.Production == ProductionStep::Outbound) {
    where += "NAAR ";
    AppendUpper(where, job.Place);
  } else {
    where += "TERUG NAAR DE GARAGE";
  }
  FitText(where, 22, 13, cw - 24, 22, 13, Mint, true, engine::Anchor::MiddleLeft);
  std::string& how = texts.show[1];
  how.clear();
  how += Season::Vehicles[static_cast<std::size_t>(vehicle)];
  how += "  ·  ";
  const double remaining = std::ceil(static_cast<double>(job.Distance) - static_cast<double>(km));
  AppendNumber(how, static_cast<long long>(std::clamp(remaining, 0.0, 1e9)));
  how += " km";
  FitText(how, 22, 34, cw - 24, 30, 18, Cream, true, engine::Anchor::MiddleLeft);
  PhoneKey(w - 64, 5);

  // ---- Control card ----
  const bool paused = s.ClockPaused;
  const bool chauffeur = s.Staffed(&job);
  const bool free = !paused && !chauffeur;
  const float bw = std::min(w - 20.0f, 370.0f), bx = (w - bw) / 2.0f;
  Surface(bx, h - 79, bw, 70, Finish::Panel);
  std::string_view status = "Wissel van strook bij een gele afzetting";
  if (paused)
    status = "Gepauzeerd · hervat via Instellingen";
  else if (chauffeur)
    status = "Je chauffeur rijdt";
  else if (lane == job.BarrierLane() && job.RoadGate <= 1 && km >= job.BarrierKm() - 0.02f)
    status = "Wegwerkzaamheden · wissel van strook";
  Text(status, bx + 5, h - 77, bw - 10, 22, 12, Gold, true, engine::Anchor::MiddleCenter);

  const std::string_view cruise = chauffeur ? "Chauffeur rijdt" : view.Cruise() ? "Remmen" : "Gas geven";
  Button("Links", bx + 6, h - 55, 73, 39, Act([s = &cmd] { s->SetLane(-1); }), free && lane > 0, false);
  Button(cruise, bx + 84, h - 55, bw - 168, 39, Act([s = &cmd] { s->ToggleCruise(); }), free, true);
  Button("Rechts", bx + bw - 79, h - 55, 73, 39, Act([s = &cmd] { s->SetLane(+1); }), free && lane < 2, false);

  // What the player was told as the drive began is read here, not in a street
  // view that is not shown; a save problem too.
  const bool warning = !view.SaveWarning().empty();
  if (warning || view.NoticeUntil() > Now()) BannerLine(warning ? view.SaveWarning() : view.Notice(), 80);
}

}  // namespace lomberhal
