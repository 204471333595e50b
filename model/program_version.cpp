#include "model/program_version.h"

namespace orlenta {

// ORLENTA_VERSION is defined for this one source by the build.
const char* programVersion() { return ORLENTA_VERSION; }

}  // namespace orlenta
