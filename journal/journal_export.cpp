#include "journal/journal_export.h"

#include <array>

namespace orlenta {

namespace {

constexpr std::array<const char*, 6> kColumns = {"时间", "六爻", "所问", "本卦", "变卦", "备注"};

std::array<std::string, 6> fieldsOf(const Reading& reading) {
  return {reading.castAt, reading.digits, reading.question, reading.benName, reading.bianName, reading.note};
}

std::string markdownCell(const std::string& text) {
  std::string cell;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '|' || c == '\\') {
      cell += '\\';
      cell += c;
    } else if (c == '\r') {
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

std::string csvField(const std::string& text) {
  std::string field = "\"";
  if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) field += '\'';
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

}  // namespace

std::string readingsAsMarkdown(const std::vector<Reading>& readings) {
  std::string text = "# Orlenta 记录\n\n|";
  for (const char* column : kColumns) text += std::string(" ") + column + " |";
  text += "\n|";
  for (std::size_t i = 0; i < kColumns.size(); ++i) text += " --- |";
  text += "\n";
  for (const Reading& reading : readings) {
    text += "|";
    for (const std::string& field : fieldsOf(reading)) text += " " + markdownCell(field) + " |";
    text += "\n";
  }
  return text;
}

std::string readingsAsCsv(const std::vector<Reading>& readings) {
  std::string text = "\xEF\xBB\xBF";
  auto record = [&text](const auto& fields) {
    bool first = true;
    for (const auto& field : fields) {
      if (!first) text += ',';
      text += csvField(field);
      first = false;
    }
    text += "\r\n";
  };
  record(std::array<std::string, 6>{kColumns[0], kColumns[1], kColumns[2], kColumns[3], kColumns[4],
                                    kColumns[5]});
  for (const Reading& reading : readings) record(fieldsOf(reading));
  return text;
}

}  // namespace orlenta
