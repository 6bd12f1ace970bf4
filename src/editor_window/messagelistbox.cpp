// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/messagelistbox.h"

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// As many lines as a box shows on the smallest screen the editor opens on,
// its lead and buttons beside them.
constexpr qsizetype kInText = 10;

} // namespace

void showMessageList(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &lead,
    const QStringList &messages)
{
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    QString text = lead + u"\n\n"_s + messages.mid(0, kInText).join(u'\n');
    if (messages.size() > kInText) {
        text += u"\n…\n\nВсички са изброени в подробностите."_s;
        box.setDetailedText(messages.join(u'\n'));
    }
    box.setText(text);
    box.exec();
}

} // namespace Velt
