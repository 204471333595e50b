#pragma once
// Before a shared library is mapped: is the file whole? A copy or an upgrade
// cut short leaves a file whose loadable segments reach past its end, and
// mapping it ends the program with SIGBUS at the first touch of a missing
// page. Told from the file's status and its ELF headers only: a FIFO or a
// device by that name is never opened.

#include <string>

namespace orlenta {

// Empty when `path` is a regular file whose ELF header, program headers and
// every loadable segment lie within its size; otherwise why not, in a few words.
std::string incompleteLibraryReason(const std::string& path);

// True when the library at `path` is whole and may be loaded; otherwise
// writes one line saying why on standard error ("orlenta: <path> not loaded:
// <reason>") and returns false.
bool libraryFileIsWhole(const std::string& path);

}  // namespace orlenta
