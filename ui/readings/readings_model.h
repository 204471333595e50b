#pragma once
// The journal's readings as the journal window's table shows them: newest
// first, read a page at a time as the list is scrolled (a journal of
// thousands of readings opens as fast as a short one); the note column is
// editable and saved at once. A question or note shows its first line only,
// shortened, so that a very long one costs nothing to paint.

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "journal/journal.h"

namespace orlenta {

class ReadingsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { TimeColumn, DigitsColumn, QuestionColumn, HexagramsColumn, WayColumn, NoteColumn, ColumnCount };
  static constexpr int kPageSize = 200;
  // A question or note longer than this shows its first part in the list.
  static constexpr int kLongestCell = 200;
  static constexpr int kLongestToolTip = 1000;
  // The longest note the journal takes, in characters.
  static constexpr int kLongestNote = 100000;

  // Characters as the user counts them (a pair of surrogates is one).
  static int characterCount(const QString& text);

  // `journal` must outlive the model.
  explicit ReadingsModel(Journal& journal, QObject* parent = nullptr);

  // Reads the first page again with this filter.
  void setFilter(const std::string& filter);
  // Reads again as many readings as are shown now (at least a page).
  void reload();

  const Reading& reading(int row) const { return readings_[static_cast<std::size_t>(row)]; }
  const std::vector<Reading>& readings() const { return readings_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The note column only: saved in the journal at once; a note longer than
  // kLongestNote is refused.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 signals:
  void noteSaved();

 private:
  void load(int count);
  QVariant spokenWhenEmpty(const QModelIndex& index) const;

  Journal& journal_;
  std::string filter_;
  std::vector<Reading> readings_;
  bool more_ = false;
};

}  // namespace orlenta
