// The season file store on Windows' own terms: folder rights taken away with
// a real access list, a season file that may not be read, a lock file that
// may not be written, the backup kept
// as a file of its own by the one-call replace, what is no document file,
// and the game's folder under the local application-data folder. The lock
// held by a second process and the damaged main file with a good backup run
// here too, from season_store_test.cpp.
#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>
#include <windows.h>

#include <cwchar>
#include <map>

#include "store/season_document.h"
#include "store/season_store.h"
#include "store_fixtures.h"

namespace lomberhal {
namespace {

using testing::FilledSeason;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr const char* kNoDirectoryAccess = "Deze map geeft geen schrijftoegang voor je seizoen.";
constexpr const char* kNoWriteRights = "Opslaan mislukt. Controleer de schrijfrechten.";

Season WithCash(std::int32_t cash) {
  Season s = FilledSeason();
  s.Cash = cash;
  return s;
}

std::map<std::string, std::string> FilesIn(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

// How many names the file has; 0 when it cannot be opened.
DWORD Links(const std::filesystem::path& file) {
  HANDLE h = ::CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL ok = ::GetFileInformationByHandle(h, &info);
  ::CloseHandle(h);
  return ok ? info.nNumberOfLinks : 0;
}

// A file's size and last write, which can be asked without reading it.
std::pair<std::uint64_t, std::uint64_t> Stamp(const std::filesystem::path& file) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return {0, 0};
  return {(std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
          (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime};
}

// Gives a folder or file a protected access list of its own, as a player's
// administrator would: kReadOnly lets everyone read and list but add nothing,
// kWriteOnly lets everyone write but not read.
bool SetRights(const std::filesystem::path& dir, const wchar_t* sddl) {
  PSECURITY_DESCRIPTOR sd = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &sd, nullptr))
    return false;
  const BOOL ok = ::SetFileSecurityW(dir.c_str(), DACL_SECURITY_INFORMATION, sd);
  ::LocalFree(sd);
  return ok;
}
constexpr const wchar_t* kReadOnly = L"D:P(A;;GRGX;;;WD)";
constexpr const wchar_t* kWriteOnly = L"D:P(A;;GW;;;WD)";
constexpr const wchar_t* kEveryone = L"D:P(A;;GA;;;WD)";

class WindowsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SeasonStore store(dir_.path());
    store.Save(WithCash(1));
    store.Save(WithCash(2));
    ASSERT_EQ(store.Message(), "");
  }
  void TearDown() override { SetRights(dir_.path(), kEveryone); }
  // Takes write access away; false (the test then skips) where the system
  // lets this user write anyway, as wine does for root.
  bool DenyWriting() {
    if (!SetRights(dir_.path(), kReadOnly)) return false;
    const auto probe = dir_ / "probe";
    HANDLE h =
        ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_ACCESS_DENIED;
    ::CloseHandle(h);
    SetRights(dir_.path(), kEveryone);
    ::DeleteFileW(probe.c_str());
    return false;
  }
  std::filesystem::path Main() const { return dir_ / "seizoen.xml"; }
  std::filesystem::path Backup() const { return dir_ / "seizoen.xml.bak"; }
  TempDir dir_;
};

TEST_F(WindowsStoreTest, AFolderWithoutWriteRightsIsReportedAtOnceAndNothingIsWritten) {
  ASSERT_TRUE(std::filesystem::remove(dir_ / "seizoen.xml.lock"));
  const auto before = FilesIn(dir_.path());
  if (!DenyWriting()) GTEST_SKIP() << "this system lets the user write in a folder denied to everyone";
  SeasonStore store(dir_.path());
  EXPECT_EQ(store.Message(), kNoDirectoryAccess);
  EXPECT_EQ(store.Load().Cash, 2);  // reading works
  store.Save(WithCash(3));
  EXPECT_EQ(store.Message(), kNoDirectoryAccess);
  SeasonStore nested(dir_ / "nieuw");  // a folder that cannot even be made
  EXPECT_EQ(nested.Message(), kNoDirectoryAccess);
  EXPECT_EQ(FilesIn(dir_.path()), before);
}

TEST_F(WindowsStoreTest, NoWriteRightsOnSaveKeepTheOldFiles) {
  const auto before = FilesIn(dir_.path());
  if (!DenyWriting()) GTEST_SKIP() << "this system lets the user write in a folder denied to everyone";
  SeasonStore store(dir_.path());
  EXPECT_EQ(store.Message(), "");  // the lock file is still the user's own
  store.Save(WithCash(3));
  EXPECT_EQ(store.Message(), kNoWriteRights);
  EXPECT_EQ(FilesIn(dir_.path()), before);
  SetRights(dir_.path(), kEveryone);
  store.Save(WithCash(3));  // the next save tries again
  EXPECT_EQ(store.Message(), "");
  EXPECT_EQ(store.Load().Cash, 3);
}

// A season file the game may not read can still hold a good season: the
// game plays the backup and writes nothing over it.
TEST_F(WindowsStoreTest, AnUnreadableSeasonIsPlayedAroundAndNeverWrittenOver) {
  const auto before = FilesIn(dir_.path());
  const auto stamp = Stamp(Main());
  ASSERT_TRUE(SetRights(Main(), kWriteOnly));
  HANDLE probe =
      ::CreateFileW(Main().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (probe != INVALID_HANDLE_VALUE) {
    ::CloseHandle(probe);
    SetRights(Main(), kEveryone);
    GTEST_SKIP() << "this system lets the user read a file denied to everyone";
  }
  {
    SeasonStore store(dir_.path());
    EXPECT_EQ(store.Message(), "");
    EXPECT_EQ(store.Load().Cash, 1);  // the backup's season
    EXPECT_EQ(store.Message(), kNoWriteRights);
    store.Save(WithCash(3));
    EXPECT_EQ(store.Message(), kNoWriteRights);
  }
  // The season file itself stays unread here (wine cannot hand its rights
  // back to a user who may not read it): its size and time tell it is untouched.
  EXPECT_EQ(Stamp(Main()), stamp);
  auto after = FilesIn(dir_.path());
  after.erase("seizoen.xml");
  auto others = before;
  others.erase("seizoen.xml");
  EXPECT_EQ(after, others);
  SetRights(Main(), kEveryone);
}

TEST_F(WindowsStoreTest, AReadOnlyLockFileIsReportedAsMissingAccess) {
  const auto lock = dir_ / "seizoen.xml.lock";
  ASSERT_TRUE(::SetFileAttributesW(lock.c_str(), FILE_ATTRIBUTE_READONLY));
  const auto before = FilesIn(dir_.path());
  SeasonStore store(dir_.path());
  ::SetFileAttributesW(lock.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (store.Message().empty()) GTEST_SKIP() << "this system lets the user write a read-only file";
  EXPECT_EQ(store.Message(), kNoDirectoryAccess);
  store.Save(WithCash(3));
  EXPECT_EQ(FilesIn(dir_.path()), before);
}

TEST_F(WindowsStoreTest, TheBackupIsAFileOfItsOwnAfterEverySave) {
  SeasonStore store(dir_.path());
  EXPECT_EQ(Links(Main()), 1u);
  EXPECT_EQ(Links(Backup()), 1u);
  // Another program's file linked in under the backup's name is not written
  // through: the old document takes the name, the other file stays as it was.
  const auto theirs = dir_ / "theirs.txt";
  WriteBytes(theirs, "not a season");
  ASSERT_TRUE(std::filesystem::remove(Backup()));
  ASSERT_TRUE(::CreateHardLinkW(Backup().c_str(), theirs.c_str(), nullptr));
  const std::string second = ReadBytes(Main());
  store.Save(WithCash(3));
  ASSERT_EQ(store.Message(), "");
  EXPECT_EQ(ReadBytes(theirs), "not a season");
  EXPECT_EQ(ReadBytes(Backup()), second);
  EXPECT_EQ(Links(Backup()), 1u);
  EXPECT_EQ(Links(Main()), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "seizoen.xml.tmp"));
}

TEST_F(WindowsStoreTest, ALeftOverTemporaryFileIsReplacedNotWrittenThrough) {
  // A temporary file that is a second name of another file: the save makes
  // its own file instead of writing into the other one.
  const auto theirs = dir_ / "theirs.txt";
  WriteBytes(theirs, "not a season");
  ASSERT_TRUE(::CreateHardLinkW((dir_ / "seizoen.xml.tmp").c_str(), theirs.c_str(), nullptr));
  SeasonStore store(dir_.path());
  store.Save(WithCash(3));
  ASSERT_EQ(store.Message(), "");
  EXPECT_EQ(ReadBytes(theirs), "not a season");
  EXPECT_EQ(store.Load().Cash, 3);
  EXPECT_EQ(store.Read(Backup())->Cash, 2);
}

TEST_F(WindowsStoreTest, ReadRefusesWhatIsNoDocumentFile) {
  SeasonStore store(dir_.path());
  EXPECT_FALSE(store.Read(dir_ / "missing.xml").has_value());
  EXPECT_FALSE(store.Read(dir_.path()).has_value());
  EXPECT_FALSE(store.Read(L"\\\\.\\NUL").has_value());  // a device, not a file
  EXPECT_TRUE(store.Read(Main()).has_value());
}

TEST(WindowsStoreDirectory, IsTheGamesFolderInTheLocalApplicationDataFolder) {
  const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA");
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(SeasonStore::WindowsDirectory(), std::filesystem::path(local) / "Lomberhal" / "Tourbrix Zorvan");
}

}  // namespace
}  // namespace lomberhal
