// A small garage to walk and work in without a window: a floor, the player
// with body, legs, cargo and cart, the nine work-spot points, long shelves,
// stock dummies, the van with its tail lift and bodies, a passing car, the
// pickup counter, the sun and a camera looking north (forward +z, right +x).
#pragma once

#include <cctype>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/light.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "garage/world/pickup_bay.h"
#include "shift_rig.h"

namespace lomberhal::testing {

// Where the rig's points stand (x, z on the floor).
struct WorldPlan {
  static constexpr glm::vec3 Spawn{0.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 Stops[9] = {
      {-4.0f, 0.0f, 0.0f},  // tool board
      {-2.0f, 0.0f, 4.0f},  // speakers
      {0.0f, 0.0f, 4.0f},   // spots
      {2.0f, 0.0f, 4.0f},   // stage decks
      {5.0f, 0.0f, -2.0f},  // dock (its rectangle runs along its own z)
      {0.0f, 0.0f, -5.0f},  // gate
      {8.0f, 0.0f, 0.0f},   // planning table
      {8.0f, 0.0f, 4.0f},   // home office
      {11.0f, 0.0f, 4.0f},  // kitchen
  };
  static constexpr glm::vec3 Counter{-5.0f, 0.0f, -3.0f};
  static constexpr glm::vec3 VanPark{5.0f, 0.0f, -4.0f};
  static constexpr glm::vec3 RoadStart{-20.0f, 0.0f, -10.0f};
  // Long shelf j of the expanded garage: article j / 3.
  static glm::vec3 LongShelf(int j) { return {-6.0f + 6.0f * float(j / 3) + 0.8f * float(j % 3), 0.0f, 9.0f}; }
};

struct WorldRig : ShiftRig {
  engine::SceneObject* player = nullptr;
  engine::Light* sunLight = nullptr;
  PickupBay* bay = nullptr;
  int longShelfCount = 9;  // the expanded garage's shelves the scene holds

  explicit WorldRig(int width = 1280, int height = 800) : ShiftRig(width, height) {
    furnish = [this](GarageShift& g) { Build(g); };
  }

  void Build(GarageShift& g) {
    engine::SceneObject* floor = scene.Create("Vloer");
    floor->Add<engine::BoxCollider>(glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(80.0f, 1.0f, 80.0f));

    player = scene.Create("Speler");
    player->position = WorldPlan::Spawn;
    g.walker = player->Add<engine::CharacterMover>();
    g.scene.body = scene.Create("Lichaam", player);
    g.scene.leftLeg = scene.Create("Been", g.scene.body);
    g.scene.rightLeg = scene.Create("Been", g.scene.body);
    g.scene.cargo = scene.Create("Vracht", g.scene.body);
    g.scene.cartFrame = scene.Create("Steekwagen", g.scene.body);
    g.scene.extraCase = scene.Create("Tweede case", g.scene.cartFrame);

    for (int i = 0; i < 9; ++i) g.stops.push_back(Point("Plek", WorldPlan::Stops[i]));
    for (int j = 0; j < longShelfCount; ++j) g.scene.longShelves.push_back(Point("Lange stelling", WorldPlan::LongShelf(j)));
    for (int i = 0; i < 9; ++i) g.scene.stockDisplays.push_back(scene.Create("Voorraad"));
    for (int i = 0; i < 9; ++i) g.scene.longStock.push_back(scene.Create("Lange voorraad"));
    g.scene.starterGarage = scene.Create("Garage klein");
    g.scene.deepGarage = scene.Create("Garage groot");

    g.scene.van = Point("Bus", WorldPlan::VanPark);
    g.scene.tailLift = scene.Create("Laadklep", g.scene.van);
    for (int i = 0; i < 5; ++i) g.scene.fleetBodies.push_back(scene.Create("Bak", g.scene.van));
    g.scene.traffic = Point("Verkeer", WorldPlan::RoadStart);

    engine::SceneObject* counter = scene.Create("Balie");
    bay = counter->Add<PickupBay>();
    bay->handover = Point("Balie punt", WorldPlan::Counter);
    g.pickup = bay;

    engine::SceneObject* sun = scene.Create("Zon");
    sun->rotation = engine::Euler(50.0f, 0.0f);
    sunLight = sun->Add<engine::Light>(engine::LightKind::Directional);
    g.scene.sun = sunLight;

    engine::SceneObject* eye = scene.Create("Overzicht");
    eye->rotation = engine::Euler(45.0f, 0.0f);
    auto* camera = eye->Add<engine::Camera>();
    camera->SetPosition(WorldPlan::Spawn - 18.0f * camera->Forward());
    g.overview = camera;
  }

  engine::SceneObject* Point(const char* name, glm::vec3 at) {
    engine::SceneObject* o = scene.Create(name);
    o->position = at;
    return o;
  }

  // Starts on the title screen and enters play with the clock running.
  GarageShift& Play() {
    GarageShift& g = Start();
    EnterPlay();
    Frame();  // the first frame of play leaves the clock alone
    return g;
  }

  // Puts the player somewhere and finds the spot there.
  void StandAt(glm::vec3 at) {
    shift->walker->Teleport(at);
    shift->FindSpot();
  }
  void StandAtStop(int i, glm::vec3 offset = glm::vec3(0.0f)) { StandAt(WorldPlan::Stops[i] + offset); }

  glm::vec3 PlayerAt() const { return player->WorldPosition(); }

  // An order in the job list, as if a quote had been accepted and booked.
  Booking& AddOrder(std::vector<std::int32_t> kit, bool isPickup = false) {
    auto job = std::make_unique<Booking>();
    job->Id = shift->State.NextId++;
    job->Title = isPickup ? "Buurtborrel" : "Kadeconcert";
    job->Place = "Rotterdam";
    job->Client = isPickup ? "Fenne de Wit" : "Podium aan de Maas";
    job->Kit = std::move(kit);
    job->Stage = Stage::Booked;
    job->IsPickup = isPickup;
    job->Fee = 300;
    job->Due = shift->State.Day + 1;
    job->PickupMinute = 150;
    job->PlannedDay = shift->State.Day;
    Booking& ref = *job;
    shift->State.Jobs.push_back(std::move(job));
    return ref;
  }

  // One press of E where the player stands, after the moment a player takes
  // to get there (a fast second E answers only the prompt the first did).
  void PressE() {
    clock.Advance(0.4);
    shift->FindSpot();
    PressKey(engine::Key::E);
  }
};

// A parameterised case's name for the test list: its label, letters and digits kept.
template <class Info>
std::string CaseName(const Info& info) {
  std::string n;
  for (const char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n;
}

}  // namespace lomberhal::testing
