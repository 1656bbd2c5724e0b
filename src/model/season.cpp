// Creation of a season, its deep copy and the field-by-field comparison that
// tests and the stores use.
#include <cstring>
#include <utility>

#include "model/season.h"
#include "model/stored_fields.h"

namespace lomberhal {

// Builds, copies, searches and compares whole seasons. Copying goes through the assignment
// operator, which clones each booking into storage of its own, so two seasons never share one.
// Identical then walks two seasons in parallel and leaves out only the pointer to the last
// customer reply. A new stored field of Season has to be added by hand both to the assignment and
// to Identical; a field missed in both goes unnoticed, as the comparison cannot report it.
Season::Season(const Season& other) { *this = other; }

namespace {
// A field's copy: plain assignment, but bookings are copied one by one.
template <class T>
void CopyValue(T& to, const T& from) {
  to = from;
}

void CopyValue(std::vector<std::unique_ptr<Booking>>& to, const std::vector<std::unique_ptr<Booking>>& from) {
  to.clear();
  to.reserve(from.size());
  for (const auto& job : from) to.push_back(job ? std::make_unique<Booking>(*job) : nullptr);
}
}  // namespace

Season& Season::operator=(const Season& other) {
  if (this == &other) return *this;
  ForEachField(SeasonFields, [&](const auto& field) { CopyValue(this->*field.Member, other.*field.Member); });
  // The last reply is re-pointed into our copy of the bookings.
  latestCustomerReply = nullptr;
  for (std::size_t i = 0; i < other.Jobs.size(); ++i)
    if (other.Jobs[i] && other.Jobs[i].get() == other.latestCustomerReply)
      latestCustomerReply = Jobs[i].get();
  // After the stored fields: the history of the closed days.
  History = other.History;
  return *this;
}

Season Season::New(std::int32_t seed) {
  Season s;
  // Seed must be set before Arrivals, which draws from Seed + 719 on day 1. Career is still false
  // here, so the result is three event requests and two pickups, Ids 1 to 5, leaving NextId at 6.
  // The first is the Kadeconcert, at 120 + 24 + 174 + 45 - 10 = 353.
  s.Seed = seed;
  s.Arrivals();
  s.Log("De garage is open. Je eerste aanvragen liggen klaar.");
  return s;
}

bool Season::Owns(const Booking* j) const {
  // Jobs may hold empty slots, and a null j would match one of them.
  if (j == nullptr) return false;
  // Compares addresses only and never reads through j.
  for (const auto& job : Jobs)
    if (job.get() == j) return true;
  return false;
}

const Booking* Season::Find(std::int32_t id) const {
  for (const auto& job : Jobs)
    if (job && job->Id == id) return job.get();
  return nullptr;
}

Booking* Season::Find(std::int32_t id) { return const_cast<Booking*>(std::as_const(*this).Find(id)); }

namespace {
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameBits(a[i], b[i])) return false;
  return true;
}

// A field's comparison: ==, but floats bit for bit and bookings by their fields.
template <class T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}
bool SameValue(float a, float b) { return SameBits(a, b); }
bool SameValue(const std::vector<float>& a, const std::vector<float>& b) { return SameBits(a, b); }
bool SameValue(const std::vector<std::unique_ptr<Booking>>& a,
               const std::vector<std::unique_ptr<Booking>>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Booking* x = a[i].get();
    const Booking* y = b[i].get();
    if ((x == nullptr) != (y == nullptr)) return false;
    if (x && !Identical(*x, *y)) return false;
  }
  return true;
}

template <class Record, class Fields>
bool SameFields(const Record& a, const Record& b, const Fields& fields) {
  return AllFields(fields, [&](const auto& field) { return SameValue(a.*field.Member, b.*field.Member); });
}
}  // namespace

bool Identical(const Booking& a, const Booking& b) { return SameFields(a, b, BookingFields); }

// After the stored fields: the history of the closed days, stored apart.
bool Identical(const Season& a, const Season& b) {
  return SameFields(a, b, SeasonFields) && a.History == b.History;
}

}  // namespace lomberhal
