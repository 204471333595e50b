#pragma once
// The maker's two web addresses, fixed when the program is built
// (CMake cache variables ORLENTA_AD_URL and ORLENTA_UPDATE_URL).

#include <QUrl>
#include <string>

namespace orlenta {

// The advertisement page loaded into the main window's panel.
QUrl defaultAdvertisementUrl();

// The update directory written into "update.ini".
std::string defaultUpdateAddress();

}  // namespace orlenta
