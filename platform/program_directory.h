#pragma once
// The program directory: where the executable lies, without a trailing "/".
// Every file the program touches is named directory + "/" + name.

#include <string>

namespace orlenta {

// The directory part of a path: "/opt/orlenta/orlenta" gives "/opt/orlenta",
// "/orlenta" gives "" (the root, so that "" + "/" + name still names it).
// Meant for absolute paths: a bare name, which has no directory part, gives "" too.
std::string directoryOf(const std::string& path);

// The directory of /proc/self/exe; "" when the link cannot be read.
std::string executableDirectory();

// directory + "/" + name.
std::string fileInDirectory(const std::string& directory, const std::string& name);

// Makes the directory the working directory; "" stands for the root.
bool makeWorkingDirectory(const std::string& directory);

}  // namespace orlenta
