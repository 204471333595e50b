#pragma once
// The decision tables of data/hexagrams/EDITORIAL.md. Each is a Markdown table
// between the lines "<!-- NAME begin -->" and "<!-- NAME end -->"; its first
// row names the columns and is skipped with the separator row.
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::texts {

// The cells of each row, trimmed. Throws std::runtime_error when the table is
// missing or a row has not the given number of cells.
std::vector<std::vector<std::string>> readEditorialTable(std::string_view markdown, std::string_view name,
                                                         std::size_t columns);

}  // namespace orlenta::texts
