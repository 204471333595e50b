#pragma once
// The program's own start-up services: "update.ini", the advertisement panel
// (its start after the first frame, the worker, the navigation-complete
// handler connected to the panel) and the update worker.

#include <QMetaObject>
#include <QUrl>
#include <functional>
#include <string>

#include "app/startup_services.h"

namespace orlenta {

class AdvertisementView;
struct ProgramState;

class ProgramStartupServices final : public StartupServices {
 public:
  // `advertisementView` is the main window's panel 超文本浏览框1; it and
  // `state` must outlive this object. `browserModule`: the embedded browser
  // module the panel loads.
  ProgramStartupServices(std::string programDirectory, ProgramState& state, AdvertisementView& advertisementView,
                         QUrl advertisementUrl, std::string updateAddress, std::string browserModule);
  ~ProgramStartupServices() override;

  ProgramStartupServices(const ProgramStartupServices&) = delete;
  ProgramStartupServices& operator=(const ProgramStartupServices&) = delete;

  // Writes "地址" and "版本号" into "update.ini"; failures are silent.
  void writeUpdateSettings() override;
  // The panel's start after the first frame and the advertisement worker,
  // then the update worker; none is waited for.
  void startWorkers() override;

  // Told whether the panel stays visible, once that has been decided.
  void setAdvertisementDecidedObserver(std::function<void(bool visible)> observer);

 private:
  std::string programDirectory_;
  ProgramState& state_;
  AdvertisementView& advertisementView_;
  QUrl advertisementUrl_;
  std::string updateAddress_;
  std::string browserModule_;
  std::function<void(bool visible)> advertisementDecided_;
  QMetaObject::Connection navigationComplete_;
};

}  // namespace orlenta
