#include "ui/readings/readings_model.h"

#include <algorithm>
#include <optional>

#include "text/utf8.h"

namespace orlenta {

namespace {

// The first line of a UTF-8 text, `longest` characters at most; "…" marks
// what is left out. Only the part shown is read, however long the text.
QString firstLineOf(const std::string& text, int longest) {
  std::size_t end = 0;
  int characters = 0;
  while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
    if (characters == longest) break;
    end = std::min(end + utf8CharacterLength(static_cast<unsigned char>(text[end])), text.size());
    ++characters;
  }
  QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(end));
  if (end < text.size()) line += QChar(0x2026);
  return line;
}

}  // namespace

int ReadingsModel::characterCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!text[i].isLowSurrogate()) ++count;
  }
  return count;
}

ReadingsModel::ReadingsModel(Journal& journal, QObject* parent) : QAbstractTableModel(parent), journal_(journal) {
  load(kPageSize);
}

void ReadingsModel::setFilter(const std::string& filter) {
  filter_ = filter;
  load(kPageSize);
}

void ReadingsModel::reload() { load(std::max(kPageSize, static_cast<int>(readings_.size()))); }

void ReadingsModel::load(int count) {
  beginResetModel();
  // One more than asked tells whether there is more.
  readings_ = journal_.list(filter_, count + 1);
  more_ = static_cast<int>(readings_.size()) > count;
  if (more_) readings_.pop_back();
  endResetModel();
}

int ReadingsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(readings_.size());
}

int ReadingsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ReadingsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::AccessibleTextRole) return spokenWhenEmpty(index);
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole) return {};
  const Reading& r = reading(index.row());
  // The list shows one short line of a long text; the editor gets all of the note.
  const int shown = role == Qt::ToolTipRole ? kLongestToolTip : kLongestCell;
  switch (index.column()) {
    // Minutes are enough to tell readings apart in the list; the way of the
    // cast and a 梅花 cast's lunar date have their column, and show too when
    // the pointer rests on the time and the lines.
    case TimeColumn: {
      QString time = QString::fromStdString(r.castAt).left(16);
      if (role == Qt::ToolTipRole && !r.lunarDate.empty())
        time += QStringLiteral("  ") + QString::fromStdString(r.lunarDate);
      return time;
    }
    case DigitsColumn: {
      QString digits = QString::fromStdString(r.digits);
      if (role == Qt::ToolTipRole && !r.way.empty()) digits += QStringLiteral("  ") + QString::fromStdString(r.way);
      return digits;
    }
    case QuestionColumn: return firstLineOf(r.question, shown);
    case HexagramsColumn: return QString::fromStdString(hexagramsOf(r));
    // "梅花·时间  癸卯年七月廿四 戌时"; empty for a reading of unknown way.
    case WayColumn: {
      QString way = QString::fromStdString(r.way);
      if (!r.lunarDate.empty())
        way += (way.isEmpty() ? QString() : QStringLiteral("  ")) + QString::fromStdString(r.lunarDate);
      return way;
    }
    case NoteColumn: return role == Qt::EditRole ? QString::fromStdString(r.note) : firstLineOf(r.note, shown);
    default: return {};
  }
}

// A screen reader gets a word for an empty question or note cell, never
// silence; other cells are read as they show.
QVariant ReadingsModel::spokenWhenEmpty(const QModelIndex& index) const {
  const Reading& r = reading(index.row());
  if (index.column() == QuestionColumn && r.question.empty()) return QStringLiteral("未写所问");
  if (index.column() == NoteColumn && r.note.empty()) return QStringLiteral("无备注");
  return {};
}

QVariant ReadingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case TimeColumn: return QStringLiteral("时间");
    case DigitsColumn: return QStringLiteral("六爻");
    case QuestionColumn: return QStringLiteral("所问");
    case HexagramsColumn: return QStringLiteral("本卦 → 变卦");
    case WayColumn: return QStringLiteral("起卦方式");
    case NoteColumn: return QStringLiteral("备注");
    default: return {};
  }
}

Qt::ItemFlags ReadingsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == NoteColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

bool ReadingsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || index.column() != NoteColumn || index.row() >= rowCount()) return false;
  const QString text = value.toString();
  if (characterCount(text) > kLongestNote) return false;
  Reading& r = readings_[static_cast<std::size_t>(index.row())];
  const std::string note = text.toStdString();
  if (note == r.note) return true;
  r.note = note;
  journal_.setNote(r.id, note);
  emit dataChanged(index, index);
  emit noteSaved();
  return true;
}

bool ReadingsModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && more_; }

void ReadingsModel::fetchMore(const QModelIndex& parent) {
  if (parent.isValid() || !more_) return;
  const int first = rowCount();
  // Below the last row shown: readings added meanwhile move no row to another page.
  std::vector<Reading> page =
      journal_.list(filter_, kPageSize + 1, readings_.empty() ? std::nullopt : std::optional(keyOf(readings_.back())));
  more_ = static_cast<int>(page.size()) > kPageSize;
  if (more_) page.pop_back();
  if (page.empty()) return;
  beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
  readings_.insert(readings_.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
  endInsertRows();
}

}  // namespace orlenta
