#pragma once
// The one check before a file is opened by its name: only a regular file
// (symbolic links followed) is read or written. A FIFO would block the open
// until a writer comes, a device or a directory is no file of ours; they are
// told apart by the file's status alone, never by opening it.

#include <string>

namespace orlenta {

enum class FileKind {
  Absent,   // nothing by that name (or a link to nothing): may be created
  Regular,  // a regular file, or a link to one
  Other,    // a FIFO, socket, device or directory, or one that cannot be looked at
};

FileKind fileKindOf(const std::string& path);

// A regular file or nothing: what may be opened, or created, by that name.
inline bool isRegularFileOrAbsent(const std::string& path) { return fileKindOf(path) != FileKind::Other; }
inline bool isRegularFile(const std::string& path) { return fileKindOf(path) == FileKind::Regular; }

}  // namespace orlenta
