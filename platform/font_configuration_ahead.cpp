#include "platform/font_configuration_ahead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace orlenta {

std::future<void> loadFontConfigurationAhead() {
  try {
    // FcInit makes the process's one configuration; a later FcInit, Qt's
    // among them, finds it made (fontconfig guards it for threads).
    return std::async(std::launch::async, [] { FcInit(); });
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace orlenta
