#pragma once
// Starting a program that lives on its own, as Windows' CreateProcess does for
// a program that the caller never waits for.

#include <string>

namespace orlenta {

// Starts the program file `programPath` as an independent process: argv[0]
// only, no shell, working directory `workingDirectory`, this process's
// environment, no file descriptors beyond 0, 1 and 2, its own session.
// Returns once the program has been started (true) or could not be (false).
// A missing file, a directory or a file this process may not execute gives
// false at once, before any process is made. The process is started through an
// intermediate child that ends at once and is reaped here, so no zombie stays
// behind and the program may outlive this one.
bool startDetachedProcess(const std::string& programPath, const std::string& workingDirectory);

}  // namespace orlenta
