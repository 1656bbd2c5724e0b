// Speed of the season storage: a season of 100 bookings and 500 journal lines
// written and read as the season document and as the slot text, and a whole
// file-store save with its flushes to the disk; the writes and the save again
// with and without a full history of closed days.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "store/season_document.h"
#include "store/season_json.h"
#include "store/season_store.h"

namespace lomberhal {
namespace {

Season BusySeason() {
  Season s = Season::New(2026);
  s.Jobs.clear();
  for (int i = 0; i < 100; ++i) {
    auto b = std::make_unique<Booking>();
    b->Id = i + 1;
    b->Stage = static_cast<Stage>(i % 8);
    b->Production = static_cast<ProductionStep>(i % 9);
    b->Title = "Clubnacht Noord";
    b->Place = "Rotterdam";
    b->Client = "Club Perron";
    b->Brief =
        "Voor onze dj zoeken we geluid en licht in de kleine zaal. Sturen jullie ons een prijs inclusief "
        "bediening?";
    b->Kit = {2, 3, i % 2};
    b->Loaded = {1, 2, 0};
    b->Fee = 300 + i * 7;
    b->RouteKm = static_cast<float>(i) / 3.0f;
    b->CrewMinutes = static_cast<float>(i) * 1.25f;
    s.Jobs.push_back(std::move(b));
  }
  s.Journal.clear();
  for (int i = 0; i < 500; ++i) {
    std::string line = "D";
    line += std::to_string(10 + i % 5);
    line += "   Offerte OFF-";
    line += std::to_string(1000 + i);
    line += " verstuurd: € ";
    line += std::to_string(300 + i);
    s.Journal.push_back(std::move(line));
  }
  s.WorkMinutes = 321.5f;
  return s;
}

void BM_WriteDocument(benchmark::State& state) {
  const Season s = BusySeason();
  for (auto _ : state) benchmark::DoNotOptimize(store::SeasonToXml(s));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * store::SeasonToXml(s).size()));
}
BENCHMARK(BM_WriteDocument);

void BM_ReadDocument(benchmark::State& state) {
  const std::string doc = store::SeasonToXml(BusySeason());
  for (auto _ : state) benchmark::DoNotOptimize(store::SeasonFromXml(doc));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_ReadDocument);

void BM_WriteSlotText(benchmark::State& state) {
  const Season s = BusySeason();
  for (auto _ : state) benchmark::DoNotOptimize(store::SeasonToJson(s));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * store::SeasonToJson(s).size()));
}
BENCHMARK(BM_WriteSlotText);

void BM_ReadSlotText(benchmark::State& state) {
  const std::string text = store::SeasonToJson(BusySeason());
  for (auto _ : state) benchmark::DoNotOptimize(store::SeasonFromJson(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSlotText);

// The whole save: document, temporary file, its flush, the rename with the
// backup and the directory flush, on the file system of the temp folder.
void BM_StoreSave(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "lomberhal-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const Season s = BusySeason();
  {
    SeasonStore store(pattern);
    for (auto _ : state) store.Save(s);
    if (!store.Message().empty()) state.SkipWithError(store.Message().c_str());
  }
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same season saved with a full history of fourteen closed days beside
// the one without any (history:0), in both stored forms and as a whole
// file-store save.
Season WithHistory(bool full) {
  Season s = BusySeason();
  if (!full) return s;
  s.Day = Season::LastDay;
  s.Finished = true;
  for (std::int32_t day = 1; day <= Season::LastDay; ++day) {
    DayRecord r{.Day = day, .Cash = 1450 + 137 * day, .Loan = day > 3 ? 400 : 0, .Reputation = 45 + day,
                .Completed = day / 2, .Expired = day % 3};
    for (std::size_t k = 0; k < LedgerCount; ++k) r.Amount[k] = static_cast<std::int32_t>(17 * (k + 1) + day);
    s.History.Days.push_back(r);
  }
  return s;
}

void BM_WriteDocumentHistory(benchmark::State& state) {
  const Season s = WithHistory(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(store::SeasonToXml(s));
  state.counters["bytes"] = static_cast<double>(store::SeasonToXml(s).size());
}
BENCHMARK(BM_WriteDocumentHistory)->ArgName("history")->Arg(0)->Arg(1);

void BM_WriteSlotTextHistory(benchmark::State& state) {
  const Season s = WithHistory(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(store::SeasonToJson(s));
  state.counters["bytes"] = static_cast<double>(store::SeasonToJson(s).size());
}
BENCHMARK(BM_WriteSlotTextHistory)->ArgName("history")->Arg(0)->Arg(1);

void BM_StoreSaveHistory(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "lomberhal-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const Season s = WithHistory(state.range(0) != 0);
  {
    SeasonStore store(pattern);
    for (auto _ : state) store.Save(s);
    if (!store.Message().empty()) state.SkipWithError(store.Message().c_str());
  }
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_StoreSaveHistory)->ArgName("history")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lomberhal
