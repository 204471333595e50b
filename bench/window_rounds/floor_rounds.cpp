// The floor of the window-rounds bench: plain Qt Widgets doing the same work
// as the program with the look Qt gives them: a main window with a search box;
// Enter opens a 370 x 360 window with the hexagram window's kind of controls
// (labels, check boxes, buttons, seven tab pages of read-only text) filled
// with 乾's kind of text; Ctrl+J in it opens a reader (a text view with the
// whole text, a few buttons and a choice box); Esc closes each, deleting it.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "bench/window_rounds/rounds.h"

namespace {

const QString kLine = QStringLiteral("九五：飞龙在天，利见大人。象曰：飞龙在天，大人造也。");

QWidget* closingWindow(const QString& title, QSize size) {
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(title);
  window->setFixedSize(size);
  QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, window, &QWidget::close);
  return window;
}

QWidget* makeReader() {
  QWidget* reader = closingWindow(QStringLiteral("经传：乾为天"), QSize(560, 640));
  auto* text = new QTextBrowser(reader);
  text->setGeometry(8, 40, 544, 592);
  QString whole;
  for (int i = 0; i < 60; ++i) whole += kLine + QLatin1Char('\n');
  text->setPlainText(whole);
  auto* script = new QComboBox(reader);
  script->addItems({QStringLiteral("简"), QStringLiteral("繁")});
  script->setGeometry(8, 8, 60, 24);
  for (int i = 0; i < 3; ++i) (new QPushButton(QStringLiteral("按钮"), reader))->setGeometry(80 + 60 * i, 8, 50, 24);
  return reader;
}

QWidget* makeHexagramWindow(QPointer<QWidget>& readerSlot) {
  QWidget* window = closingWindow(QStringLiteral("本卦：乾"), QSize(370, 360));
  for (int row = 0; row < 6; ++row) {
    (new QLabel(QStringLiteral("九五"), window))->setGeometry(51, 12 + 16 * row, 30, 16);
    (new QCheckBox(window))->setGeometry(192, 13 + 16 * row, 16, 16);
  }
  int top = 16;
  for (const char* name : {"动爻", "综卦", "错卦", "经传"}) {
    (new QPushButton(QString::fromUtf8(name), window))->setGeometry(232, top, 50, 24);
    top += 26;
  }
  auto* tabs = new QTabWidget(window);
  tabs->setGeometry(6, 125, 352, 200);
  for (int page = 0; page < 7; ++page) {
    auto* text = new QPlainTextEdit(kLine);
    text->setReadOnly(true);
    tabs->addTab(text, page == 0 ? QStringLiteral("卦辞") : QString());
  }
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), window), &QShortcut::activated, window,
                   [&readerSlot] {
                     if (!readerSlot) readerSlot = makeReader();
                     readerSlot->show();
                   });
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget main;
  main.setWindowTitle(QStringLiteral(" Plain"));
  main.setFixedSize(480, 360);
  auto* box = new QLineEdit(&main);
  box->setGeometry(37, 111, 341, 20);
  QPointer<QWidget> hexagramSlot;
  QPointer<QWidget> readerSlot;
  QObject::connect(box, &QLineEdit::returnPressed, &main, [&] {
    if (box->text() != QStringLiteral("乾")) return;
    if (!hexagramSlot) hexagramSlot = makeHexagramWindow(readerSlot);
    hexagramSlot->show();
  });
  main.show();

  QTimer::singleShot(0, &main, [&] {
    orlenta::bench::RoundWindows windows;
    windows.searchBox = box;
    windows.hexagramWindow = [&] { return hexagramSlot.data(); };
    windows.reader = [&] { return readerSlot.data(); };
    const bool done = orlenta::bench::runRounds(windows);
    std::fflush(stdout);
    std::_Exit(done ? 0 : 2);
  });
  return application.exec();
}
