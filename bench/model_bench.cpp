// What the season rules cost: a whole garage working day in 45-per-second
// frames, the agenda of a busy season, the creation of a new season, and a
// busy season's copy and its field-by-field comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/season.h"

namespace lomberhal {
namespace {

// Ids come from NextId, and the quantities follow from the id, so every build gives the same
// bookings: id 7 gets Kit {2, 1, 1}, Distance 15 and Fee 349. The booking stays where it is on the
// heap and only its pointer moves into Jobs, so the returned reference survives later appends.
Booking& Open(Season& s, Stage stage) {
  auto b = std::make_unique<Booking>();
  b->Id = s.NextId++;
  b->Title = "Klus " + std::to_string(b->Id);
  b->Client = "Klant " + std::to_string(b->Id);
  b->Place = "Rotterdam";
  b->Brief = "Graag een prijs voor geluid en licht.";
  b->Kit = {1 + b->Id % 2, b->Id % 3, b->Id % 2};
  b->Distance = 8 + b->Id % 30;
  b->Fee = 300 + b->Id * 7;
  b->Nights = 1;
  b->Created = s.Day;
  b->Stage = stage;
  Booking& ref = *b;
  s.Jobs.push_back(std::move(b));
  return ref;
}

// Day 5 of a garage career at 08:00: all three roles employed, the van on its
// way to a venue with the chauffeur, and about sixty bookings of every kind.
Season BusyGarageDay() {
  // The fixed seed and the set values below give each benchmark the same starting season.
  Season s = Season::New(20240611);
  s.EnterGarageCareer();
  s.Day = 5;
  s.Cash = 4000;
  s.Income = 3000;
  s.Employees = 7;
  s.FleetMask = 5;
  s.SelectedVehicle = 2;
  s.Stock = {8, 8, 5};
  s.SoftwareOwned = true;
  s.LicenseDay = 5;
  s.RenewLicense = true;

  Booking& road = Open(s, Stage::Away);
  road.Title = "Zondagsjazz";
  road.Distance = 38;
  road.Transport = 2;
  road.Kit = {2, 2, 1};
  // Copied after Kit is replaced; taken earlier, it would hold the quantities Open chose.
  road.Loaded = road.Kit;
  road.ReferenceFee = road.Fee;
  road.QuoteDay = 4;
  road.Due = 6;
  road.Production = ProductionStep::Outbound;
  road.RoadLane = 1;

  // Each branch calls Open exactly once, which adds one booking and raises NextId, so the loop
  // ends and the six kinds take turns. Bookings already in Jobs count towards the 60.
  while (s.Jobs.size() < 60) {
    const std::int32_t kind = s.NextId % 6;
    if (kind == 0) {
      Booking& j = Open(s, Stage::Offer);
      // Open has raised NextId by now: booking 12 reads 13 here and gets ServiceDay 6 + 13 % 5 =
      // 9.
      j.ServiceDay = 6 + s.NextId % 5;
      j.QuoteDay = 5;
      j.Reply = QuoteReply::Waiting;
      j.ReplyMinute = 700;  // answers tomorrow
    } else if (kind == 1) {
      // The right side of an assignment is evaluated first, so NextId is still this booking's own
      // id: 13 gives 7 + 13 % 5 = 10.
      Open(s, Stage::Offer).ServiceDay = 7 + s.NextId % 5;
    } else if (kind == 2) {
      Booking& j = Open(s, Stage::Scheduled);
      j.ServiceDay = 7 + s.NextId % 6;
      j.QuoteDay = 4;
      j.Reply = QuoteReply::Accepted;
      j.PlannedDay = j.ServiceDay;
      j.PlannedMinute = 120;
    } else if (kind == 3) {
      Booking& j = Open(s, Stage::Returned);
      j.Created = 2;
      j.ReferenceFee = j.Fee;
      j.QuoteDay = 2;
      j.InvoiceDay = 3;
      j.InvoiceSentDay = 3;
      j.PaymentDueDay = 9;
    } else if (kind == 4) {
      Booking& j = Open(s, Stage::Away);
      j.IsPickup = true;
      j.Place = "Afhaalbalie";
      j.Due = 8;
      j.Paid = true;
      j.DepositReceived = j.QuotedDeposit();
    } else {
      Open(s, Stage::Missed).Created = 3;
    }
  }
  return s;
}

void GarageDayInFrames(benchmark::State& state) {
  const Season prepared = BusyGarageDay();
  for (auto _ : state) {
    state.PauseTiming();
    // AdvanceTime changes the season, so each pass plays a fresh copy, made while the clock is
    // paused.
    Season s(prepared);
    state.ResumeTiming();
    std::int64_t frames = 0;
    // Finished is tested too, so a season that ends without a change of Day also stops the loop.
    while (s.Day == prepared.Day && !s.Finished) {
      s.AdvanceTime(1.0f / 45.0f);
      ++frames;
    }
    benchmark::DoNotOptimize(frames);
    state.counters["frames"] = static_cast<double>(frames);
  }
}
BENCHMARK(GarageDayInFrames)->Unit(benchmark::kMillisecond);

void AgendaOfABusySeason(benchmark::State& state) {
  const Season s = BusyGarageDay();
  std::size_t rows = 0;
  for (auto _ : state) {
    auto agenda = s.Agenda();
    rows = agenda.size();
    benchmark::DoNotOptimize(agenda);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(AgendaOfABusySeason)->Unit(benchmark::kMicrosecond);

void NewSeason(benchmark::State& state) {
  std::int32_t seed = -123456;
  for (auto _ : state) {
    // Each pass takes another seed, starting below zero, so the time is not that of a single seed.
    Season s = Season::New(seed++);
    benchmark::DoNotOptimize(s.Jobs.data());
  }
}
BENCHMARK(NewSeason)->Unit(benchmark::kMicrosecond);

void CopyOfABusySeason(benchmark::State& state) {
  const Season s = BusyGarageDay();
  Season copy;
  for (auto _ : state) {
    // Only the first pass assigns to a default season; later ones replace the previous copy, so
    // clearing that away is timed too.
    copy = s;
    benchmark::DoNotOptimize(copy.Jobs.data());
  }
  state.counters["bookings"] = static_cast<double>(s.Jobs.size());
}
BENCHMARK(CopyOfABusySeason)->Unit(benchmark::kMicrosecond);

void IdenticalBusySeasons(benchmark::State& state) {
  const Season s = BusyGarageDay();
  const Season copy = s;
  bool same = false;
  for (auto _ : state) {
    // Equal seasons offer no difference at which a comparison could stop early.
    same = Identical(s, copy);
    benchmark::DoNotOptimize(same);
  }
  if (!same) state.SkipWithError("a copy differs from its season");
}
BENCHMARK(IdenticalBusySeasons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lomberhal
