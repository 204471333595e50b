/*
 * Implements the scratch directory and the byte helpers: the directory comes from a QTemporaryDir
 * template under the system temp path, while the free functions read, write, probe and poll files
 * by plain path without Qt.
 */
#include "tests/app/services/test_directory.h"

#include <QDir>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace orlenta::testing {

// QTemporaryDir replaces the trailing XXXXXX with a unique suffix, and the blanks in the template
// put spaces in every path built from it.
TestDirectory::TestDirectory()
    : directory_(QDir::tempPath() + QStringLiteral("/orlenta program dir XXXXXX")) {}

std::string TestDirectory::path() const { return directory_.path().toStdString(); }

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened leaves the stream failed, so both iterators compare equal at once
  // and the result is an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool fileExists(const std::string& path) {
  // stat follows symbolic links, so a dangling link counts as missing, while any kind of entry, a
  // directory included, counts as existing.
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    // The deadline is checked only after a failed check, so the condition is always tried at least
    // once; with a zero limit it is usually tried just once before returning false.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace orlenta::testing
