// The small test garage with a venue beside it: the hall's seven parts, one
// dressing per specialty, the singer, the storyteller, the film, three stage
// lights, the four site points, the crew figure and three staff figures
// with their legs; and a production of the season at any step.
#pragma once

#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/light.h"
#include "world_rig.h"

namespace lomberhal::testing {

struct VenuePlan {
  static constexpr glm::vec3 Venue{0.0f, 0.0f, 60.0f};
  static constexpr glm::vec3 SiteStops[4] = {{-1.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 1.0f}, {3.0f, 0.0f, 3.0f},
                                             {0.0f, 0.0f, -3.0f}};
};

// Silent and offline: voices are kept and can be asked about. A base of its
// own, so that it outlives the scene whose audio sources play on it.
struct OfflineMixer {
  engine::AudioMixer mixer{false};
};

struct ProductionRig : OfflineMixer, WorldRig {

  explicit ProductionRig(int width = 1280, int height = 800) : WorldRig(width, height) {
    furnish = [this](GarageShift& g) {
      Build(g);
      BuildVenue(g);
    };
    audio = &mixer;
  }

  void BuildVenue(GarageShift& g) {
    g.scene.venue = Point("Locatie", VenuePlan::Venue);
    g.scene.venue->active = false;
    for (int i = 0; i < 7; ++i) g.scene.venueParts.push_back(scene.Create("Zaaldeel", g.scene.venue));
    for (int i = 0; i < 3; ++i) g.scene.scenery.push_back(scene.Create("Decor", g.scene.venue));
    g.scene.concertSinger = scene.Create("Zangeres", g.scene.venue);
    g.scene.storyteller = scene.Create("Verteller", g.scene.venue);
    g.scene.projectedFilm = scene.Create("Film", g.scene.scenery[2]);
    for (int i = 0; i < 3; ++i)
      g.scene.showLights.push_back(scene.Create("Podiumlamp", g.scene.venue)->Add<engine::Light>(engine::LightKind::Point));
    for (const glm::vec3& p : VenuePlan::SiteStops) {
      engine::SceneObject* stop = scene.Create("Plek", g.scene.venue);
      stop->position = p;
      g.scene.siteStops.push_back(stop);
    }
    g.scene.crewActor = Figure("Crew", {0.0f, 0.0f, 0.0f});
    g.scene.crewActor->active = false;
    for (int r = 0; r < 3; ++r) g.scene.homeStaff.push_back(Figure("Personeel", {0.7f * float(r) - 4.7f, 0.085f, 1.95f}));
  }

  // A figure with its two legs and an arm that is no leg.
  engine::SceneObject* Figure(const char* name, glm::vec3 at) {
    engine::SceneObject* f = Point(name, at);
    scene.Create("Been", f);
    scene.Create("Arm", f);
    scene.Create("Been", f);
    return f;
  }

  static std::unique_ptr<Booking> Production(Season& s, ProductionStep step, std::int32_t specialty = 0) {
    auto job = std::make_unique<Booking>();
    job->Id = s.NextId++;
    job->Title = "Kadeconcert";
    job->Place = "Rotterdam";
    job->Client = "Podium aan de Maas";
    job->Kit = {1, 1, 1};
    job->Loaded = {1, 1, 1};
    job->Stage = step == ProductionStep::Loading ? Stage::Packed : Stage::Away;
    job->Production = step;
    job->RoadLane = 1;
    job->Distance = 12;
    job->Nights = 1;
    job->Fee = 300;
    job->Specialty = specialty;
    job->Created = s.Day;
    job->Due = s.Day + 1;
    return job;
  }

  // A season stored in the slot with its production at `step`.
  static Season WithProduction(ProductionStep step, std::int32_t specialty = 0) {
    Season s = SeasonWithCash(2000);
    s.WorkMinutes = 60.0f;
    s.Jobs.push_back(Production(s, step, specialty));
    return s;
  }

  Booking& Job() const { return *shift->State.ActiveProduction(); }
};

}  // namespace lomberhal::testing
