// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/questionlistmodel.h"

#include "editor_model/editormodel.h"
#include "editor_model/fieldchecks.h"

#include <QMimeData>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A row dragged within the list: its index, which means nothing elsewhere.
const QString kDraggedRowType = u"application/x-velt-question-row"_s;

} // namespace

// m_rows is the count the view was last told of. It changes only in documentChanged's reset, so
// rowCount stays in step with the view while the model's count moves ahead of it.
QuestionListModel::QuestionListModel(EditorModel &model, QObject *parent)
    : QAbstractListModel(parent)
    , m_model(model)
    , m_rows(model.questionCount())
{
    // documentChanged chooses between updating one row and resetting the whole list.
    connect(&m_model, &EditorModel::documentChanged, this, &QuestionListModel::documentChanged);
    // A fault of one question can come or go with an edit of another (two
    // questions of the same text), so every row is told.
    connect(&m_model, &EditorModel::checksChanged, this, [this] {
        // With no rows, index(m_rows - 1) would be invalid, so nothing is emitted.
        if (m_rows > 0)
            emit dataChanged(index(0), index(m_rows - 1));
    });
}

int QuestionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant QuestionListModel::data(const QModelIndex &index, int role) const
{
    // m_rows can lag behind the model, so rows past the model's current count answer nothing.
    if (!index.isValid() || index.row() >= m_model.questionCount())
        return {};
    const int q = index.row();
    // The fault count feeds the shown text, the spoken text and the icon.
    const auto faults = static_cast<int>(m_model.faultsOfQuestion(q).size());
    switch (role) {
    case Qt::DisplayRole:
        return questionListText(q, m_model.question(q).text, faults);
    case Qt::AccessibleTextRole:
        return spokenQuestionListText(q, m_model.question(q).text, faults);
    case Qt::DecorationRole:
        return faults > 0 ? m_faultIcon : QIcon();
    case Qt::ToolTipRole:
        return m_model.faultsOfQuestion(q).join(u'\n');
    default:
        return {};
    }
}

// Only valid rows can be dragged, and only the root takes drops. A drop therefore lands between
// rows, with the row number telling where.
Qt::ItemFlags QuestionListModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractListModel::flags(index);
    // Dropped between rows, not onto one.
    return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags | Qt::ItemIsDropEnabled;
}

Qt::DropActions QuestionListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList QuestionListModel::mimeTypes() const
{
    return { kDraggedRowType };
}

// Only a single valid row is dragged. Its number travels as decimal text, so row 3 becomes "3".
QMimeData *QuestionListModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.size() != 1 || !indexes.constFirst().isValid())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(kDraggedRowType, QByteArray::number(indexes.constFirst().row()));
    return data;
}

bool QuestionListModel::canDropMimeData(
    const QMimeData *data, Qt::DropAction action, int, int, const QModelIndex &) const
{
    return action == Qt::MoveAction && draggedRow(data) >= 0;
}

bool QuestionListModel::dropMimeData(
    const QMimeData *data, Qt::DropAction action, int row, int, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, 0, parent))
        return false;
    // Dropped on a row, it goes before it; below the last, to the end.
    const int before = row >= 0 ? row : (parent.isValid() ? parent.row() : m_rows);
    // The move goes through the model, whose documentChanged then resets this list.
    moveBefore(draggedRow(data), before);
    // The move is done: the view has nothing to remove after it.
    return false;
}

// Only one row at the top level moves, and it moves the same way a drop does.
bool QuestionListModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
    const QModelIndex &destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1)
        return false;
    return moveBefore(sourceRow, destinationChild);
}

int QuestionListModel::draggedRow(const QMimeData *data)
{
    if (!data || !data->hasFormat(kDraggedRowType))
        return -1;
    bool isNumber = false;
    // Text that is not a number gives -1. A negative number passes here, but moveBefore turns it
    // away.
    const int row = data->data(kDraggedRowType).toInt(&isNumber);
    return isNumber ? row : -1;
}

bool QuestionListModel::moveBefore(int from, int before)
{
    // Taking the row out shifts later rows up by one. From 1 before 4 gives to 3, from 3 before 1
    // gives to 1, and from 2 before 3 gives to 2, which equals from and moves nothing.
    const int to = before > from ? before - 1 : before;
    if (from < 0 || from >= m_rows || to == from)
        return false;
    // The clamp keeps to within 0..m_rows-1 when before lies outside the list.
    return m_model.moveQuestion(from, std::clamp(to, 0, m_rows - 1));
}

void QuestionListModel::documentChanged(const DocumentChange &change)
{
    const int count = m_model.questionCount();
    // Only an edit of one question that leaves the count unchanged refreshes just that row.
    if (change.part == DocumentChange::Part::Question && count == m_rows) {
        emit dataChanged(index(change.question), index(change.question));
        return;
    }
    if (change.part == DocumentChange::Part::Settings || change.part == DocumentChange::Part::Note) {
        return;
    }
    // Anything else, such as questions added, removed or moved, resets the list to the model's new
    // count.
    beginResetModel();
    m_rows = count;
    endResetModel();
}

} // namespace Velt
