#pragma once
// The text side of the ini writer: edits the bytes of an ini file in memory.
// Kept apart from the file handling so that the rules can be read on their own.

#include <string>

namespace orlenta {

// Returns `content` with `key`=`value` set in `section` (see ini_file_writer.h
// for the rules). `content` may be empty (a new file).
std::string withIniValue(const std::string& content, const std::string& section, const std::string& key,
                         const std::string& value);

}  // namespace orlenta
