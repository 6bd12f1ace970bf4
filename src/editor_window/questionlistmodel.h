// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QIcon>

namespace Velt {

class EditorModel;
struct DocumentChange;

// The test's questions as a list view shows them: a row a question, its
// number, its fault count and the start of its text, always as the editor's
// model holds them. A row dragged to another place moves its question, as
// one step of the model's undo.
class QuestionListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    QuestionListModel(EditorModel &model, QObject *parent = nullptr);

    // The mark of a question with faults.
    void setFaultIcon(const QIcon &icon) { m_faultIcon = icon; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) override;
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
        const QModelIndex &destinationParent, int destinationChild) override;

private:
    void documentChanged(const DocumentChange &change);
    // The dragged row's question, -1 for anything else.
    static int draggedRow(const QMimeData *data);
    // Moves question `from` to stand before the row `before` of the list as
    // it was; false when it stays where it is or cannot move.
    bool moveBefore(int from, int before);

    EditorModel &m_model;
    QIcon m_faultIcon;
    int m_rows = 0;
};

} // namespace Velt
