#pragma once
// A small private-profile ini writer: one call writes one key, the way the
// Windows profile API does it. Texts are byte strings in the file's encoding
// (GBK for the files this program writes); names are matched without regard
// to ASCII case, double-byte characters compared exactly.

#include <string>
#include <utility>
#include <vector>

namespace orlenta {

// Writes `key`=`value` into `section` of the ini file at `path`.
// - A missing file is created holding the section and the key, lines ended by
//   "\r\n".
// - A missing section is appended at the end of the file; a missing key is
//   added after the last non-blank line of its section.
// - An existing key keeps its name and position; only its value changes.
// - Every other byte of an existing file stays as it was, its line endings
//   included.
// - A file that already holds the value is not written at all.
// - The new text replaces the file by a rename; where the directory takes no
//   new file (or the name is a link), the file is rewritten in place without
//   being truncated first (in_place_rewrite.h).
// Returns false, and leaves an existing file untouched, when the file is
// read-only or cannot be read or written.
bool writeIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value);

// The same for several keys of one section, in order, written in one
// replacement of the file: a crash leaves either every new value or none.
bool writeIniValues(const std::string& path, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& keyValues);

// A replacement is written to ".<name>.tmp<pid>-<n>" beside the file and
// renamed over it; a process killed in between leaves that file behind.
// Removes such files of `fileName` from `directory` ("" is the root) whose
// writing process is gone; nothing else, nothing elsewhere.
void removeStaleTemporaryFiles(const std::string& directory, const std::string& fileName);

}  // namespace orlenta
