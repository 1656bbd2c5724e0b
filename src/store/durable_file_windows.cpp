// Crash-safe file replacement on Windows. The new document is written to a
// file created afresh with no sharing and flushed before it is swapped in;
// ReplaceFileW then puts it in the old one's place and keeps the old one under
// the backup name in one call. Its write-through flag is not supported, which
// is why the flush comes first. Only where no document exists yet is the file
// moved into place with MoveFileExW, written through.
#include <windows.h>
// windows.h names the system call ReplaceFile as a macro; ours is the store's.
#undef ReplaceFile

#include <algorithm>
#include <string>

#include "store/durable_file.h"

namespace lomberhal::store {
namespace {

int LastError() { return static_cast<int>(::GetLastError()); }

bool Missing(int error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool Open() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }
  // 0, or the error of closing.
  int Close() {
    int error = 0;
    if (Open() && !::CloseHandle(h_)) error = LastError();
    h_ = INVALID_HANDLE_VALUE;
    return error;
  }

 private:
  HANDLE h_;
};

int MoveWrittenThrough(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : LastError();
}

}  // namespace

int WriteDurably(const std::filesystem::path& file, std::string_view data, std::filesystem::path* written) {
  // A left-over file of that name (or a link planted there) is removed, not
  // written through: the document is always a file made by this call. What
  // cannot be removed (a folder) is left alone, and a fresh name beside it
  // takes the document instead.
  std::filesystem::path made = file;
  const auto create = [&] {
    return ::CreateFileW(made.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE opened = INVALID_HANDLE_VALUE;
  if (!::DeleteFileW(file.c_str()) && !Missing(LastError())) {
    const int error = LastError();
    if (!FolderAt(file)) return error;
    for (int attempt = 0; attempt < kFreshNameTries && opened == INVALID_HANDLE_VALUE; ++attempt) {
      made = FreshName(file);
      opened = create();
      if (opened == INVALID_HANDLE_VALUE && LastError() != ERROR_FILE_EXISTS) break;
    }
  } else {
    opened = create();
  }
  Handle out(opened);
  if (!out.Open()) return LastError();
  if (written != nullptr) *written = made;
  int error = 0;
  while (error == 0 && !data.empty()) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30));
    DWORD done = 0;
    if (!::WriteFile(out.get(), data.data(), piece, &done, nullptr))
      error = LastError();
    else
      data.remove_prefix(done);
  }
  if (error == 0 && !::FlushFileBuffers(out.get())) error = LastError();
  if (const int closed = out.Close(); error == 0) error = closed;
  if (error != 0) ::DeleteFileW(made.c_str());
  return error;
}

int ReplaceFile(const std::filesystem::path& replacement, const std::filesystem::path& target,
                const std::filesystem::path& backup) {
  if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
    const int error = LastError();
    if (!Missing(error)) return error;
    return MoveWrittenThrough(replacement, target);
  }
  // Without a backup name the old document is dropped: the existing backup
  // stays as it is.
  const wchar_t* keep = backup.empty() ? nullptr : backup.c_str();
  if (::ReplaceFileW(target.c_str(), replacement.c_str(), keep,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
    return 0;
  int error = LastError();
  // The old document has left its name but the new one did not take it: move
  // it there, so that the name does not stay empty.
  if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) error = MoveWrittenThrough(replacement, target);
  // Gone between the look and the swap: there is no document to keep.
  if (Missing(error) && ::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES)
    error = MoveWrittenThrough(replacement, target);
  return error;
}

int SyncDirectory(const std::filesystem::path& directory) {
  // A folder is flushed through a handle with write access; file systems that
  // keep their own order of names refuse it, and nothing is lost there.
  Handle folder(::CreateFileW(directory.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder.Open()) return 0;
  if (!::FlushFileBuffers(folder.get())) {
    const int error = LastError();
    if (error != ERROR_INVALID_FUNCTION && error != ERROR_ACCESS_DENIED && error != ERROR_NOT_SUPPORTED &&
        error != ERROR_INVALID_PARAMETER)
      return error;
  }
  return 0;
}

bool IsAccessError(int error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT ||
         error == ERROR_NETWORK_ACCESS_DENIED || error == ERROR_PRIVILEGE_NOT_HELD;
}

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  using Status = FileRead::Status;
  const auto fail = [](Status status, int error) { return FileRead{status, error, {}}; };
  FileRead result;
  // A folder cannot be opened as a file at all (access denied); asked first,
  // it is no stored data rather than an unreadable file.
  const DWORD attributes = ::GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const int error = LastError();
    return fail(Missing(error) ? Status::Missing : Status::Failed, error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return fail(Status::NotAFile, 0);
  // Others may still replace or delete the file while it is read here.
  Handle in(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!in.Open()) {
    const int error = LastError();
    return fail(Missing(error) ? Status::Missing : Status::Failed, error);
  }
  // A device (a console, a pipe) in the file's place is no stored data.
  if (::GetFileType(in.get()) != FILE_TYPE_DISK) return fail(Status::NotAFile, 0);
  // Read in pieces up to one piece past the limit: a file is judged by what
  // it really holds, not by the size it claims.
  constexpr std::size_t kPiece = 64 * 1024;
  for (;;) {
    const std::size_t old = result.bytes.size();
    result.bytes.resize(old + kPiece);
    DWORD n = 0;
    if (!::ReadFile(in.get(), result.bytes.data() + old, static_cast<DWORD>(kPiece), &n, nullptr))
      return fail(Status::Failed, LastError());
    result.bytes.resize(old + n);
    if (result.bytes.size() > maxBytes) return fail(Status::TooLarge, 0);
    if (n == 0) break;
  }
  result.status = Status::Read;
  return result;
}

}  // namespace lomberhal::store
