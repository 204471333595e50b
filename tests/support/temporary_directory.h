#pragma once
// A fresh temporary directory for one test, removed with everything in it
// when the test ends (its path contains blanks, as a program directory may),
// and small helpers for reading and writing files as bytes.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::test {

class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  bool isValid() const { return !path_.empty(); }
  // Absolute, no trailing "/".
  const std::filesystem::path& path() const { return path_; }
  std::string file(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The whole file; "" when it cannot be read.
std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
// The names in a directory, hidden ones included, sorted; none when it cannot be read.
std::vector<std::string> directoryEntries(const std::filesystem::path& directory);

// Polls `condition` (without an event loop) until it holds or `limit` passes.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace orlenta::test
