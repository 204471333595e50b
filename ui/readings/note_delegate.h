#pragma once
// The journal's note, edited in place in a multi-line editor taller than its
// row. It takes a note of any length up to ReadingsModel::kLongestNote
// characters; an edit or a paste that would make it longer is undone and
// `refused` is emitted, so that the window can say why. The note is saved
// when the editor loses focus.

#include <QStyledItemDelegate>

namespace orlenta {

class NoteDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 signals:
  void refused() const;
};

}  // namespace orlenta
