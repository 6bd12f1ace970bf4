// SPDX-License-Identifier: GPL-3.0-or-later
// The floor VELT's start is measured against: a plain Qt window of the same
// client size and font, with a menu bar and ten ordinary controls with text,
// ending at its first painted frame.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Three labels, three buttons, three radio buttons and a read-only text box.
void addControls(QWidget *client)
{
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        (new QLabel(u"Надпис "_s + number, client))->setGeometry(120 + 200 * i, 300, 190, 20);
        (new QPushButton(u"Бутон "_s + number, client))->setGeometry(16 + 300 * i, 8, 105, 19);
        (new QRadioButton(u"Отговор "_s + number, client))->setGeometry(24 + 160 * i, 168, 120, 19);
    }
    auto *text = new QPlainTextEdit(client);
    text->setReadOnly(true);
    text->setGeometry(240, 320, 481, 137);
    text->setPlainText(u"Първи ред на обикновено текстово поле.\n"
                       "Втори ред, малко по-дълъг от първия, за да се пренесе на следващия.\n"
                       "Трети ред."_s);
}

} // namespace

} // namespace Velt

using namespace Velt;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.installEventFilter(new FirstPaintExit(&application));
    QApplication::setStyle(u"Fusion"_s);
    QFont::insertSubstitution(u"Times New Roman"_s, u"Liberation Serif"_s);

    QMainWindow window;
    window.setWindowTitle(u"Прозорец"_s);
    window.setFont(QFont(u"Times New Roman"_s, 12));
    window.menuBar()->addAction(u"Изход"_s);
    window.menuBar()->addAction(u"Автор"_s);
    auto *client = new QWidget(&window);
    client->setFixedSize(727, 463);
    window.setCentralWidget(client);
    addControls(client);
    window.adjustSize();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
