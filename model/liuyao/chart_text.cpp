/*
 * Renders one chart line as text. A dressed line is its relation, stem-branch and phase run
 * together, and chartRowText gathers the fields that are present in a fixed order and joins them
 * with single blanks.
 */
#include "model/liuyao/chart_text.h"

#include <vector>

namespace orlenta {

std::string dressedLineText(const DressedLine& line) {
  return relationName(line.relation) + stemBranchName(line.stemBranch) + phaseName(line.phase);
}

std::string chartRowText(const ChartLine& line) {
  std::vector<std::string> fields = {spiritName(line.spirit)};
  if (line.hidden) fields.push_back(dressedLineText(*line.hidden));
  fields.push_back(dressedLineText(line.line));
  if (line.shi) fields.push_back("世");
  if (line.ying) fields.push_back("应");
  if (line.moving) fields.push_back(line.yang ? "○" : "×");
  if (line.changed) fields.push_back("→ " + dressedLineText(*line.changed));
  std::string row;
  // A blank goes only between fields, so the row has no leading or trailing blank; the spirit is
  // always the first field.
  for (const std::string& field : fields) row += (row.empty() ? "" : " ") + field;
  return row;
}

}  // namespace orlenta
