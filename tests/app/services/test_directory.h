#pragma once
// A scratch program directory whose path contains blanks, removed at the end,
// with small helpers for reading and writing its files as bytes.

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <string>

namespace orlenta::testing {

class TestDirectory {
 public:
  TestDirectory();
  bool isValid() const { return directory_.isValid(); }
  // Absolute, no trailing "/", contains blanks.
  std::string path() const;
  std::string file(const std::string& name) const { return path() + "/" + name; }

 private:
  QTemporaryDir directory_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

// Polls `condition` (without an event loop) until it holds or `limit` passes.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace orlenta::testing
