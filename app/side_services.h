#pragma once
// The side services of the main window's created step: "update.ini", the
// advertisement worker and the update worker, and the panel's
// navigation-complete handler, connected to the view's loadFinished.

#include <QMetaObject>
#include <QUrl>
#include <functional>
#include <string>

#include "ui/startup_services.h"

class QWebEngineView;

namespace orlenta {

struct ProgramState;

class SideServices final : public StartupServices {
 public:
  // `advertisementView` is the main window's panel view 超文本浏览框1; it and
  // `state` must outlive this object.
  SideServices(std::string programDirectory, ProgramState& state,
               QWebEngineView& advertisementView, QUrl advertisementUrl,
               std::string updateAddress);
  ~SideServices() override;

  SideServices(const SideServices&) = delete;
  SideServices& operator=(const SideServices&) = delete;

  // Writes "地址" and "版本号" into "update.ini"; failures are silent.
  void writeUpdateSettings() override;
  // The advertisement worker, then the update worker; neither is waited for.
  void startWorkers() override;

  // Told whether the panel stays visible, once that has been decided.
  void setAdvertisementDecidedObserver(std::function<void(bool visible)> observer);

 private:
  std::string programDirectory_;
  ProgramState& state_;
  QWebEngineView& advertisementView_;
  QUrl advertisementUrl_;
  std::string updateAddress_;
  std::function<void(bool visible)> advertisementDecided_;
  QMetaObject::Connection navigationComplete_;
};

}  // namespace orlenta
