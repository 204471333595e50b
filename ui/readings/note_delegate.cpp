#include "ui/readings/note_delegate.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "ui/readings/readings_model.h"

namespace orlenta {

namespace {

constexpr int kEditorLines = 6;

// Keeps the editor's text within the limit: a change past it is undone, back
// to the last text accepted, which starts as the note the editor was given.
void keepWithinLimit(QPlainTextEdit& editor, const NoteDelegate& delegate) {
  auto accepted = std::make_shared<QString>(editor.toPlainText());
  auto position = std::make_shared<int>(editor.textCursor().position());
  QObject::connect(&editor, &QPlainTextEdit::textChanged, &editor, [&editor, &delegate, accepted, position] {
    const QString text = editor.toPlainText();
    if (ReadingsModel::characterCount(text) <= ReadingsModel::kLongestNote) {
      *accepted = text;
      *position = editor.textCursor().position();
      return;
    }
    const QSignalBlocker quiet(editor);
    editor.setPlainText(*accepted);
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(std::min(*position, static_cast<int>(accepted->size())));
    editor.setTextCursor(cursor);
    // Said after the edit has settled: a message box must not open inside the editor's own signal.
    QTimer::singleShot(0, &editor, [&delegate] { emit delegate.refused(); });
  });
  QObject::connect(&editor, &QPlainTextEdit::cursorPositionChanged, &editor,
                   [&editor, position] { *position = editor.textCursor().position(); });
}

}  // namespace

QWidget* NoteDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* editor = new QPlainTextEdit(parent);
  editor->setObjectName(QStringLiteral("noteEditor"));
  editor->setTabChangesFocus(true);
  editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return editor;
}

void NoteDelegate::setEditorData(QWidget* widget, const QModelIndex& index) const {
  auto* editor = static_cast<QPlainTextEdit*>(widget);
  if (editor->property("noteLoaded").toBool()) return;  // set once: later resets keep the user's typing
  editor->setProperty("noteLoaded", true);
  editor->setPlainText(index.data(Qt::EditRole).toString());
  editor->moveCursor(QTextCursor::End);
  keepWithinLimit(*editor, *this);
}

void NoteDelegate::setModelData(QWidget* widget, QAbstractItemModel* model, const QModelIndex& index) const {
  model->setData(index, static_cast<QPlainTextEdit*>(widget)->toPlainText(), Qt::EditRole);
}

// A few lines tall, within the list's visible area.
void NoteDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
  QRect area = option.rect;
  const int lines = option.fontMetrics.lineSpacing() * kEditorLines + 8;
  area.setHeight(std::max(area.height(), lines));
  if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
    const QRect visible = view->viewport()->rect();
    if (area.bottom() > visible.bottom()) area.moveBottom(std::max(visible.bottom(), option.rect.bottom()));
  }
  editor->setGeometry(area);
}

}  // namespace orlenta
