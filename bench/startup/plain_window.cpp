// The floor of the start-up benchmark: a plain Qt Widgets window, built like
// the program, with what the benchmark looks at in the same places as in the
// main window (480 x 360, white, the search box at 37, 111 holding a selected
// text with the keyboard focus), and nothing else.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral(" Plain"));
  window.setFixedSize(480, 360);
  window.move(720, 360);  // centred on the benchmark's 1920 x 1080 screen, as the main window
  QPalette white = window.palette();
  white.setColor(QPalette::Window, Qt::white);
  window.setPalette(white);
  window.setAutoFillBackground(true);
  auto* box = new QLineEdit(QStringLiteral("请输入卦名，例：\"乾\"或是\"乾卦\""), &window);
  box->setGeometry(37, 111, 341, 20);
  box->setFocus();
  box->selectAll();
  window.show();
  window.activateWindow();
  return application.exec();
}
