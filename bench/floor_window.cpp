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

namespace {

// Three labels, three buttons, three radio buttons and a read-only text box.
void addControls(QWidget *client)
{
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        (new QLabel(QStringLiteral("Надпис ") + number, client))->setGeometry(120 + 200 * i, 300, 190, 20);
        (new QPushButton(QStringLiteral("Бутон ") + number, client))->setGeometry(16 + 300 * i, 8, 105, 19);
        (new QRadioButton(QStringLiteral("Отговор ") + number, client))
            ->setGeometry(24 + 160 * i, 168, 120, 19);
    }
    auto *text = new QPlainTextEdit(client);
    text->setReadOnly(true);
    text->setGeometry(240, 320, 481, 137);
    text->setPlainText(QStringLiteral("Първи ред на обикновено текстово поле.\n"
                                      "Втори ред, малко по-дълъг от първия, за да се пренесе на следващия.\n"
                                      "Трети ред."));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.installEventFilter(new FirstPaintExit(&application));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Прозорец"));
    window.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    window.menuBar()->addAction(QStringLiteral("Изход"));
    window.menuBar()->addAction(QStringLiteral("Автор"));
    auto *client = new QWidget(&window);
    client->setFixedSize(727, 463);
    window.setCentralWidget(client);
    addControls(client);
    window.adjustSize();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
