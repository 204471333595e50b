#pragma once
// The program's version, as the build names it (the project version in
// CMakeLists.txt): shown in the About box, written into update.ini.

namespace orlenta {

const char* programVersion();

}  // namespace orlenta
