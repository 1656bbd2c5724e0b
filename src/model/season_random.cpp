// Subtractive generator (Knuth), seeded and sampled exactly as the arrivals
// expect; differences wrap around in 32 bits.
#include "model/season_random.h"

namespace lomberhal {
namespace {
constexpr std::int32_t kBig = 2147483647;
constexpr std::int32_t kSeed = 161803398;

// The generator's sums wrap around in 32 bits, as its reference values expect.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

SeasonRandom::SeasonRandom(std::int32_t seed) {
  // Negating INT32_MIN would overflow, so it maps to kBig; seeds 5 and -5 give the same sequence.
  const std::int32_t t = seed == INT32_MIN ? kBig : (seed < 0 ? -seed : seed);
  std::int32_t mj = WrapSub(kSeed, t);
  state_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 fills each of slots 1 to 54 once; slot 55
    // already holds the seed difference.
    const int ii = (21 * i) % 55;
    state_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk += kBig;
    mj = state_[ii];
  }
  for (int k = 0; k < 4; ++k) {
    for (int i = 1; i < 56; ++i) {
      // The partner lies 31 slots ahead, wrapping past 55: i = 1 uses slot 32, i = 25 slot 1.
      state_[i] = WrapSub(state_[i], state_[1 + (i + 30) % 55]);
      if (state_[i] < 0) state_[i] += kBig;
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

std::int32_t SeasonRandom::Draw() {
  // Both indices wrap to 1, since slot 0 is never filled; the first draw subtracts slot 22 from
  // slot 1.
  if (++inext_ >= 56) inext_ = 1;
  if (++inextp_ >= 56) inextp_ = 1;
  std::int32_t r = WrapSub(state_[inext_], state_[inextp_]);
  if (r == kBig) r = kBig - 1;
  if (r < 0) r += kBig;
  state_[inext_] = r;
  return r;
}

double SeasonRandom::Sample() { return Draw() * (1.0 / kBig); }

std::int32_t SeasonRandom::Next(std::int32_t n) {
  // Returns without drawing, so the sequence does not advance.
  if (n <= 0) return 0;
  return static_cast<std::int32_t>(Sample() * n);
}

std::int32_t SeasonRandom::Next(std::int32_t a, std::int32_t b) {
  if (b <= a) return a;
  // Widened first: from -2000000000 to 2000000000 the range is 4000000000, too large for 32 bits.
  const std::int64_t range = static_cast<std::int64_t>(b) - a;
  return static_cast<std::int32_t>(a + static_cast<std::int64_t>(Sample() * static_cast<double>(range)));
}

}  // namespace lomberhal
