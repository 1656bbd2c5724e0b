// The office work on the phone as plain rules on a season: which bookings the
// mail, calls, requests and document apps list and in what order, how many
// rows a page holds, the one-line texts of a booking (state, kit, reply,
// invoice, schedule) and which price and slot steps the sheets offer.
//
//   lists ........ InThread, InboxList, RowsPerPage, PageCount, InSection, DocumentJobs
//   names ........ VehicleName, SpecialtyName (stored values bounded)
//   texts ........ Status, Kit, ReplyText, InvoiceStatus, ScheduleSummary
//   steps ........ CanLowerPrice, CanRaisePrice
//   caching ...... Fingerprint
//
// Texts are appended to a caller's buffer, so that a screen formatting into a
// reused string allocates nothing once the string has grown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/booking.h"
#include "model/season.h"

namespace lomberhal {

enum class App : std::int32_t;

namespace office {

// ---- Lists ---------------------------------------------------------------------------

// Whether a mail or call thread is still listed on season day `day`.
bool InThread(const Booking& j, std::int32_t day);
// The bookings of the mail (`app` Mail), calls (Calls) or requests (Requests,
// the work board's deliveries or pickups) app, in the app's order. `out` is
// emptied first and keeps its capacity.
void InboxList(const Season& s, App app, bool pickupRequests, std::vector<Booking*>& out);
// Rows on one page of the mail, calls or requests list.
int RowsPerPage(bool requests, bool wide);
int PageCount(std::size_t count, int perPage);
// `page` inside 0 .. pages − 1 (0 for an empty list).
int ClampPage(int page, int pages);

// Whether a booking belongs to the Quotes, Planner or Invoices section.
bool InSection(const Booking& j, App section);
// The bookings of a document section, newest first, then by Id.
void DocumentJobs(const Season& s, App section, std::vector<Booking*>& out);

// ---- Stored values shown as names ------------------------------------------------------

// The stage as the screens read it: a stored value outside the eight is the nearest one.
Stage KnownStage(Stage st);
// "Auto", "Aanhanger" or "Bestelbus"; a value outside the three reads as the nearest.
std::string_view VehicleName(CollectionVehicle v);
// The specialty's catalogue name (Specialty 1 and up); a stored index past the
// catalogue reads as its last entry, none as empty.
std::string_view SpecialtyName(std::int32_t specialty);

// ---- Texts (appended to out) --------------------------------------------------------

void Status(const Booking& j, std::string& out);
void Kit(const Booking& j, std::string& out);
void ReplyText(const Booking& job, std::string& out);
void InvoiceStatus(const Booking& job, std::string& out);
void ScheduleSummary(const Season& s, const Booking& job, std::int32_t minute, std::string& out);

// ---- Steps the sheets offer ----------------------------------------------------------

// A 5 % step the season's AdjustOffer takes: the price stays within −20 .. +25 %.
bool CanLowerPrice(const Booking& job);
bool CanRaisePrice(const Booking& job);

// ---- Caching ---------------------------------------------------------------------------

// A number that changes whenever anything the office screens read from the
// season changes (the clock to the minute, cash, stock, each booking's
// state): texts the season makes afresh on every call are kept until it moves.
std::uint64_t Fingerprint(const Season& s);

// Appends a plain decimal number.
void AppendNumber(std::string& out, std::int64_t n);

}  // namespace office
}  // namespace lomberhal
