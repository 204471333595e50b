#pragma once
// The journal written out for other programs: a Markdown table or a CSV file
// (UTF-8), newest reading first as listed. When a reading says how it was
// cast, two more columns follow the note: the way (起卦方式) and the lunar
// date (农历); a journal without such readings is written without them.

#include <string>
#include <vector>

#include "journal/reading.h"

namespace orlenta {

// A heading and one table row per reading; "|" and line breaks inside a text
// are escaped so that every reading stays one row.
std::string readingsAsMarkdown(const std::vector<Reading>& readings);

// RFC 4180: a header line, then one record per reading, CRLF line ends, every
// field quoted. Starts with a UTF-8 byte order mark, which spreadsheet
// programs need to read the Chinese texts as UTF-8. A text that a spreadsheet
// would take for a formula (starting with =, +, -, @, or a tab or carriage
// return that may come before one) is written with a leading apostrophe, so
// opening the file runs nothing.
std::string readingsAsCsv(const std::vector<Reading>& readings);

}  // namespace orlenta
