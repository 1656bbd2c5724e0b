// Scratch folders and helper processes of the storage tests on Windows: the
// same faces as their POSIX versions in store_fixtures.h.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace lomberhal::testing {

inline std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size()));
  wide.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return wide;
}

class TempDir {
 public:
  TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int tries = 0; tries < 100 && path_.empty(); ++tries) {
      const auto candidate = base / ("lomberhal-store-" + std::to_string(::GetCurrentProcessId()) + "-" +
                                     std::to_string(counter++) + "-" + std::to_string(random()));
      std::error_code ec;
      if (std::filesystem::create_directory(candidate, ec)) path_ = candidate;
    }
    if (path_.empty()) std::abort();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A helper process (tests/store/child) with pipes on its standard input and output.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childIn = nullptr, childOut = nullptr;
    if (!::CreatePipe(&childIn, &stdin_, &inherit, 0) || !::CreatePipe(&stdout_, &childOut, &inherit, 0))
      std::abort();
    // Only the child's ends are inherited, so closing ours ends its input.
    ::SetHandleInformation(stdin_, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(stdout_, HANDLE_FLAG_INHERIT, 0);
    std::wstring command = Quoted(Wide(LOMBERHAL_STORE_CHILD));
    for (const auto& a : args) command += L" " + Quoted(Wide(a));
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = childIn;
    start.hStdOutput = childOut;
    start.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                          &info))
      std::abort();
    ::CloseHandle(info.hThread);
    ::CloseHandle(childIn);
    ::CloseHandle(childOut);
    process_ = info.hProcess;
  }
  ~Child() {
    CloseInput();
    if (process_) {
      Kill();
      Wait();
    }
    ::CloseHandle(stdout_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // One line of the child's output without its line end; empty at its end.
  std::string ReadLine() {
    std::string line;
    char c;
    DWORD n = 0;
    while (::ReadFile(stdout_, &c, 1, &n, nullptr) && n == 1 && c != '\n')
      if (c != '\r') line += c;
    return line;
  }
  std::string ReadAll() {
    std::string text;
    char buf[4096];
    DWORD n = 0;
    while (::ReadFile(stdout_, buf, sizeof buf, &n, nullptr) && n > 0) text.append(buf, n);
    return text;
  }
  void CloseInput() {
    if (stdin_) ::CloseHandle(stdin_);
    stdin_ = nullptr;
  }
  void Kill() { ::TerminateProcess(process_, 9); }
  // The exit code.
  int Wait() {
    DWORD code = 0;
    if (process_) {
      ::WaitForSingleObject(process_, INFINITE);
      ::GetExitCodeProcess(process_, &code);
      ::CloseHandle(process_);
    }
    process_ = nullptr;
    return static_cast<int>(code);
  }

 private:
  // One argument as the C runtime splits a command line: in quotes, with the
  // backslashes before a quote doubled.
  static std::wstring Quoted(const std::wstring& arg) {
    std::wstring out = L"\"";
    std::size_t slashes = 0;
    for (wchar_t c : arg) {
      if (c == L'\\') {
        ++slashes;
        continue;
      }
      out.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
      slashes = 0;
      out += c;
    }
    out.append(slashes * 2, L'\\');
    return out + L"\"";
  }

  HANDLE process_ = nullptr;
  HANDLE stdin_ = nullptr;
  HANDLE stdout_ = nullptr;
};

}  // namespace lomberhal::testing
