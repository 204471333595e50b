#pragma once
// The user's home folder moved into a folder of the test for as long as the
// object lives: HOME and XDG_CONFIG_HOME (where the user's folders, such as
// the documents folder, are named) point into it, and are put back after.
// Qt reads both each time it is asked for a location.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace orlenta::test {

class ScopedHome {
 public:
  explicit ScopedHome(const QString& folder) {
    qputenv("HOME", folder.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/.config")).toLocal8Bit());
  }
  ~ScopedHome() {
    restore("HOME", home_);
    restore("XDG_CONFIG_HOME", config_);
  }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

 private:
  struct Saved {
    bool set;
    QByteArray value;
  };
  static Saved saved(const char* name) { return {qEnvironmentVariableIsSet(name), qgetenv(name)}; }
  static void restore(const char* name, const Saved& before) {
    if (before.set) qputenv(name, before.value);
    else qunsetenv(name);
  }

  Saved home_ = saved("HOME");
  Saved config_ = saved("XDG_CONFIG_HOME");
};

}  // namespace orlenta::test
