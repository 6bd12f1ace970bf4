// SPDX-License-Identifier: GPL-3.0-or-later
// The floor VELT's start is measured against: a plain window with a menu and
// ten text widgets, as one would write it to see what Qt itself costs. A
// QMainWindow of VELT's client size, font and style, with a menu bar of two
// items and ten ordinary QPlainTextEdit with a line of text each.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize(727, 463);
constexpr int kColumns = 2;
constexpr int kRows = 5;
constexpr int kMargin = 8;

void addTextWidgets(QWidget *client)
{
    const int width = (kClientSize.width() - kMargin * (kColumns + 1)) / kColumns;
    const int height = (kClientSize.height() - kMargin * (kRows + 1)) / kRows;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto *text
                = new QPlainTextEdit(u"Ред текст в поле %1."_s.arg(row * kColumns + column + 1), client);
            text->setGeometry(
                kMargin + column * (width + kMargin), kMargin + row * (height + kMargin), width, height);
        }
    }
}

} // namespace

} // namespace Velt

using namespace Velt;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(u"Fusion"_s);
    QFont::insertSubstitution(u"Times New Roman"_s, u"Liberation Serif"_s);

    QMainWindow window;
    window.setWindowTitle(u"Прозорец"_s);
    window.setFont(QFont(u"Times New Roman"_s, 12));
    window.menuBar()->addAction(u"Изход"_s);
    window.menuBar()->addAction(u"Автор"_s);
    auto *client = new QWidget(&window);
    client->setFixedSize(kClientSize);
    window.setCentralWidget(client);
    addTextWidgets(client);
    window.adjustSize();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
