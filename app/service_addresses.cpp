/*
 * Turns the two build-time address macros into the returned values.
 */
#include "app/service_addresses.h"

namespace orlenta {

QUrl defaultAdvertisementUrl() { return QUrl(QStringLiteral(ORLENTA_AD_URL)); }

std::string defaultUpdateAddress() { return ORLENTA_UPDATE_URL; }

}  // namespace orlenta
