/*
 * Keeps the program directory, panel view and addresses given at construction, and forwards the
 * created step's two calls to the update-settings writer and the two worker starters. The
 * constructor wires the view's loadFinished to the navigation-complete handler, and the destructor
 * removes that wiring.
 */
#include "app/side_services.h"

#include <QWebEngineView>

#include "app/advertisement_panel.h"
#include "app/advertisement_worker.h"
#include "update/update_launcher.h"
#include "update/update_settings.h"

namespace orlenta {

SideServices::SideServices(std::string programDirectory, ProgramState& state,
                           QWebEngineView& advertisementView, QUrl advertisementUrl,
                           std::string updateAddress)
    : programDirectory_(std::move(programDirectory)),
      state_(state),
      advertisementView_(advertisementView),
      advertisementUrl_(std::move(advertisementUrl)),
      updateAddress_(std::move(updateAddress)) {
  // The lambda captures this and reads the observer member at each load, so an observer set later
  // is still used; the destructor must disconnect before this object goes.
  navigationComplete_ = QObject::connect(&advertisementView_, &QWebEngineView::loadFinished,
                                         &advertisementView_, [this](bool) {
                                           handleNavigationComplete(state_, advertisementView_,
                                                                    advertisementDecided_);
                                         });
}

SideServices::~SideServices() { QObject::disconnect(navigationComplete_); }

void SideServices::setAdvertisementDecidedObserver(std::function<void(bool visible)> observer) {
  advertisementDecided_ = std::move(observer);
}

void SideServices::writeUpdateSettings() {
  writeUpdateSettingsFile(programDirectory_, updateAddress_);
}

void SideServices::startWorkers() {
  startAdvertisementWorker(advertisementView_, advertisementUrl_);
  startUpdateWorker(programDirectory_);
}

}  // namespace orlenta
