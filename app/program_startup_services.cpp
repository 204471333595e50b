/*
 * Holds the start-up settings for the program's services and keeps the panel's navigation-complete
 * notifications routed to the decision handler for this object's lifetime; the created step calls
 * writeUpdateSettings, then startWorkers.
 */
#include "app/program_startup_services.h"

#include "app/advertisement_decision.h"
#include "app/advertisement_worker.h"
#include "app/program_state.h"
#include "ui/main/advertisement_view.h"
#include "update/update_launcher.h"
#include "update/update_settings.h"

namespace orlenta {

ProgramStartupServices::ProgramStartupServices(std::string programDirectory, ProgramState& state,
                                               AdvertisementView& advertisementView, QUrl advertisementUrl,
                                               std::string updateAddress, std::string browserModule)
    : programDirectory_(std::move(programDirectory)),
      state_(state),
      advertisementView_(advertisementView),
      advertisementUrl_(std::move(advertisementUrl)),
      updateAddress_(std::move(updateAddress)),
      browserModule_(std::move(browserModule)) {
  // With the view as context, the connection also ends when the view is destroyed.
  navigationComplete_ =
      QObject::connect(&advertisementView_, &AdvertisementView::navigationComplete, &advertisementView_, [this](bool) {
        // The observer is copied at each notification, so one set after construction still applies
        // to the deciding notification.
        handleNavigationComplete(state_.browserEventCounter, state_.handlers, advertisementView_,
                                 advertisementDecided_);
      });
}

// The connection's lambda holds this, and the panel may outlive this object, so the connection is
// cut here.
ProgramStartupServices::~ProgramStartupServices() { QObject::disconnect(navigationComplete_); }

void ProgramStartupServices::setAdvertisementDecidedObserver(std::function<void(bool visible)> observer) {
  advertisementDecided_ = std::move(observer);
}

void ProgramStartupServices::writeUpdateSettings() { writeUpdateSettingsFile(programDirectory_, updateAddress_); }

void ProgramStartupServices::startWorkers() {
  startPanelAfterFirstFrame(advertisementView_, state_.handlers, browserModule_);
  startAdvertisementWorker(advertisementView_, advertisementUrl_);
  startUpdateWorker(programDirectory_);
}

}  // namespace orlenta
