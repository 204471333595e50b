/*
 * Sets one key in ini text held in memory. The content is split into lines that keep their own
 * terminators, and the first header whose name matches the section is found. Then one of three
 * things happens: the value of a matching key is replaced, a new key line is inserted after the
 * section's last non-blank line, or a new section is appended at the end. Untouched lines are
 * joined back byte for byte.
 */
#include "update/ini_text_editing.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orlenta {
namespace {

// joined() writes text plus terminator for each line, so splitting and then joining gives back the
// original content unchanged.
struct Line {
  std::string text;        // without its terminator
  std::string terminator;  // "\r\n", "\n" or empty (last line without one)
};

// Empty content yields no lines. "a\r\nb" yields {"a","\r\n"} and {"b",""}. A '\r' that is not
// directly before '\n' stays in the text.
std::vector<Line> splitLines(const std::string& content) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t newline = content.find('\n', start);
    if (newline == std::string::npos) {
      lines.push_back({content.substr(start), ""});
      break;
    }
    // The newline > start test keeps an empty line from reading the byte before it.
    const bool carriageReturn = newline > start && content[newline - 1] == '\r';
    const std::size_t textEnd = carriageReturn ? newline - 1 : newline;
    lines.push_back({content.substr(start, textEnd - start), carriageReturn ? "\r\n" : "\n"});
    start = newline + 1;
  }
  return lines;
}

// First byte of a GBK double-byte character; its second byte may look like
// ASCII ('@' .. '~'), so it is never folded or taken for a separator.
bool isLeadByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x81 && byte <= 0xFE;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A lead byte and its second byte must match exactly. A lead byte at the very end falls
    // through to asciiLower, which leaves it unchanged.
    if (isLeadByte(a[i]) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (asciiLower(a[i]) != asciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Position of the last single-byte `wanted` in `text`, skipping the second
// bytes of double-byte characters.
std::optional<std::size_t> lastSingleByte(std::string_view text, char wanted) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // When a lead byte is the final byte, ++i simply ends the loop.
    if (isLeadByte(text[i])) {
      ++i;
    } else if (text[i] == wanted) {
      found = i;
    }
  }
  return found;
}

// The name of a section header line ("[name]", blanks allowed around it).
std::optional<std::string_view> sectionName(std::string_view line) {
  const std::string_view text = trimmed(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  const auto close = lastSingleByte(text, ']');
  if (!close) return std::nullopt;
  // "[ Name ] ;x" gives "Name"; bytes after the last ']' are ignored. "[]" gives an empty name.
  return trimmed(text.substr(1, *close - 1));
}

// The key name of a "name=value" line ('=' never occurs inside a GBK character).
std::string_view keyName(std::string_view line) {
  const std::size_t equals = line.find('=');
  // A line with no '=' counts as a key named by the whole trimmed line. replacedValue then
  // rewrites it as "name=value".
  return trimmed(equals == std::string_view::npos ? line : line.substr(0, equals));
}

std::string replacedValue(const std::string& line, const std::string& value) {
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return std::string(trimmed(line)) + "=" + value;
  // Everything up to and including '=' is kept. "Key = old" with value "new" becomes "Key = new".
  return line.substr(0, equals + 1) + value;
}

std::string lineEndingOf(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (!line.terminator.empty()) return line.terminator;
  }
  // Used when no line has a terminator, such as empty content or a single unterminated line.
  return "\r\n";
}

std::string joined(const std::vector<Line>& lines) {
  std::string content;
  for (const Line& line : lines) content += line.text + line.terminator;
  return content;
}

}  // namespace

std::string withIniValue(const std::string& content, const std::string& section, const std::string& key,
                         const std::string& value) {
  std::vector<Line> lines = splitLines(content);
  const std::string ending = lineEndingOf(lines);

  // Only the first matching header is used; later duplicate sections are never edited.
  std::size_t header = 0;
  while (header < lines.size()) {
    const auto name = sectionName(lines[header].text);
    if (name && sameName(*name, section)) break;
    ++header;
  }

  if (header == lines.size()) {
    // The unterminated last line gets a terminator so the new header starts on its own line.
    if (!lines.empty() && lines.back().terminator.empty()) lines.back().terminator = ending;
    lines.push_back({"[" + section + "]", ending});
    lines.push_back({key + "=" + value, ending});
    return joined(lines);
  }

  // lastFilled starts at the header, so a section with no key lines gets the new key right after
  // its header. Comment lines count as filled. In "[s]\r\na=1\r\n\r\n[t]" the new key goes after
  // "a=1", before the blank line.
  std::size_t lastFilled = header;
  for (std::size_t i = header + 1; i < lines.size() && !sectionName(lines[i].text); ++i) {
    if (trimmed(lines[i].text).empty()) continue;
    if (sameName(keyName(lines[i].text), key)) {
      lines[i].text = replacedValue(lines[i].text, value);
      return joined(lines);
    }
    lastFilled = i;
  }

  // The line before the insertion may be the file's unterminated last line, so it gets a
  // terminator first.
  if (lines[lastFilled].terminator.empty()) lines[lastFilled].terminator = ending;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastFilled) + 1, Line{key + "=" + value, ending});
  return joined(lines);
}

}  // namespace orlenta
