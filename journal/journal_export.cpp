/*
 * Turns a list of readings into Markdown or CSV text, keeping the order it is given. Both formats
 * first ask anyWay whether the way and lunar-date columns are needed. They then build the header
 * from columnsFor and each row from fieldsOf, which must name the same columns in the same order.
 * Every text passes through the escaper for its format: markdownCell for table cells and csvField
 * for quoted CSV fields.
 */
#include "journal/journal_export.h"

#include <algorithm>
#include <string_view>

namespace orlenta {

namespace {

// The columns of every export, then those only a journal with such readings has.
const std::vector<std::string> kColumns = {"时间", "六爻", "所问", "本卦", "变卦", "备注"};
const std::vector<std::string> kWayColumns = {"起卦方式", "农历"};

// Whether any reading says how it was cast: the two columns are written then.
bool anyWay(const std::vector<Reading>& readings) {
  // The choice is made once for the whole list, so every row has as many fields as the header: a
  // single reading with a way gives every row the two extra columns, left blank where a reading
  // has none.
  return std::any_of(readings.begin(), readings.end(),
                     [](const Reading& r) { return !r.way.empty() || !r.lunarDate.empty(); });
}

std::vector<std::string> columnsFor(bool withWay) {
  std::vector<std::string> columns = kColumns;
  if (withWay) columns.insert(columns.end(), kWayColumns.begin(), kWayColumns.end());
  return columns;
}

// The field order mirrors kColumns then kWayColumns, so a change to either list needs the same
// change here.
std::vector<std::string> fieldsOf(const Reading& reading, bool withWay) {
  std::vector<std::string> fields = {reading.castAt,  reading.digits,   reading.question,
                                     reading.benName, reading.bianName, reading.note};
  if (withWay) fields.insert(fields.end(), {reading.way, reading.lunarDate});
  return fields;
}

std::string markdownCell(const std::string& text) {
  std::string cell;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A backslash is escaped as well as "|", so a backslash already in the text cannot pair with
    // the character after it and change the table.
    if (c == '|' || c == '\\') {
      cell += '\\';
      cell += c;
    } else if (c == '\r') {
      // A CRLF pair gives a single <br>, as does a lone CR or LF: "a\r\nb" becomes "a<br>b", not
      // "a<br><br>b".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      cell += "<br>";
    } else if (c == '\n') {
      cell += "<br>";
    } else {
      cell += c;
    }
  }
  return cell;
}

// A spreadsheet reads a cell starting with one of these as a formula; a tab
// or carriage return first, or any blanks before the sign, too.
bool startsLikeAFormula(const std::string& text) {
  if (text.empty()) return false;
  if (std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos) return true;
  // This catches a sign hidden behind blanks: "  =1" and "\n+2" both count as formulas.
  const std::size_t sign = text.find_first_not_of(" \t\r\n");
  return sign != std::string::npos && std::string_view("=+-@").find(text[sign]) != std::string_view::npos;
}

std::string csvField(const std::string& text) {
  std::string field = "\"";
  // The apostrophe goes just inside the opening quote: =1+1 is written as "'=1+1".
  if (startsLikeAFormula(text)) field += '\'';
  for (const char c : text) {
    // Each quote is doubled inside the quoted field: 说"好" is written as "说""好""".
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

}  // namespace

std::string readingsAsMarkdown(const std::vector<Reading>& readings) {
  const bool withWay = anyWay(readings);
  const std::vector<std::string> columns = columnsFor(withWay);
  // An empty list still gives the heading, the header row and the separator row, without the way
  // columns.
  std::string text = "# Orlenta 记录\n\n|";
  for (const std::string& column : columns) text += " " + column + " |";
  text += "\n|";
  for (std::size_t i = 0; i < columns.size(); ++i) text += " --- |";
  text += "\n";
  for (const Reading& reading : readings) {
    text += "|";
    for (const std::string& field : fieldsOf(reading, withWay)) text += " " + markdownCell(field) + " |";
    text += "\n";
  }
  return text;
}

std::string readingsAsCsv(const std::vector<Reading>& readings) {
  const bool withWay = anyWay(readings);
  std::string text = "\xEF\xBB\xBF";
  auto record = [&text](const std::vector<std::string>& fields) {
    bool first = true;
    for (const auto& field : fields) {
      if (!first) text += ',';
      text += csvField(field);
      first = false;
    }
    // Every record ends with CRLF, the last one included.
    text += "\r\n";
  };
  record(columnsFor(withWay));
  for (const Reading& reading : readings) record(fieldsOf(reading, withWay));
  return text;
}

}  // namespace orlenta
