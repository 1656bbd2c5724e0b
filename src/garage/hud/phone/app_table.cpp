// The phone's apps, one row each: the app and the function that paints its
// screen (each in its own file under apps/). The three message apps share
// the inbox, the three document apps their sheets; 7 to 12 live inside the
// rental software.
#include <array>

#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

// The office work: apps/mail_inbox.cpp, apps/documents_sheets.cpp.
void MessagesApp(const AppContext& app);
void DocumentsApp(const AppContext& app);
// The company's apps: apps/<name>.cpp.
void RentalApp(const AppContext& app);
void LicenseApp(const AppContext& app);
void InventoryApp(const AppContext& app);
void BankApp(const AppContext& app);
void HelpApp(const AppContext& app);
void SettingsApp(const AppContext& app);
void BusinessApp(const AppContext& app);

namespace {
constexpr std::array<PhoneApp, 13> Apps{{
    {App::Mail, &MessagesApp},
    {App::Calls, &MessagesApp},
    {App::Requests, &MessagesApp},
    {App::Quotes, &DocumentsApp},
    {App::Planner, &DocumentsApp},
    {App::Invoices, &DocumentsApp},

    {App::Rental, &RentalApp},
    {App::License, &LicenseApp},
    {App::Inventory, &InventoryApp},
    {App::Bank, &BankApp},
    {App::Help, &HelpApp},
    {App::Settings, &SettingsApp},
    {App::Business, &BusinessApp},
}};
}  // namespace

std::span<const PhoneApp> PhoneApps() { return Apps; }

}  // namespace lomberhal
