/*
 * Draws the cells of the file grid by hand and turns mouse releases into model changes and click
 * signals. Painting lets the base class draw the background first, then adds a check box, file
 * icon, name block or button according to the column order the model reports for the current
 * listing. A release on the check column only flips the mark in the model, while one on another
 * column is passed on as itemClicked. The delegate keeps just the model pointer, so what it shows
 * is read from the model at each call.
 */
#include "grid/FileItemDelegate.h"

#include "grid/FileSystemModel.h"
#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace {
QFont pixelFont(int px)
{
    QFont f = QApplication::font();
    // Design pixels, scaled with the rest of the page.
    f.setPixelSize(Theme::px(px));
    return f;
}

// Design sizes by kind of entry, the same ones the model renders its icons at, so the pixmap keeps
// its proportions when drawn.
QSize iconSize(const FileEntry &e)
{
    if (e.isDir)
        return {59, 50};
    if (e.isDocument())
        return {71, 63};
    if (e.suffix == QLatin1String("wav"))
        return {52, 63};
    return {50, 61};
}
} // namespace

FileItemDelegate::FileItemDelegate(FileSystemModel *model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{ }

// The unit changes at 1024 of the one before: 1536 bytes give "1.50 KB" and 1048576 bytes give
// "1.00 MB". Zero gives "0.00 KB", and GB is the largest unit, so 2048 GB stays in GB.
QString FileItemDelegate::sizeText(qint64 bytes)
{
    const double kb = double(bytes) / 1024.0;
    if (kb < 1024.0)
        return QStringLiteral("%1 KB").arg(kb, 0, 'f', 2);
    if (kb < 1048576.0)
        return QStringLiteral("%1 MB").arg(kb / 1024.0, 0, 'f', 2);
    return QStringLiteral("%1 GB").arg(kb / 1048576.0, 0, 'f', 2);
}

// An invalid size states no preference; the grid sets its row heights and column widths itself.
QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {};
}

void FileItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Without this the style would draw a focus frame around the current cell.
    opt.state &= ~QStyle::State_HasFocus;
    const QRect r = opt.rect;
    if (opt.state & QStyle::State_Selected)
        painter->fillRect(r, Theme::color(Theme::Color::FileSelected));
    // The model returns nothing for the standard display roles, so the base class paints the
    // background and style sheet lines but no text.
    QStyledItemDelegate::paint(painter, opt, index);

    const FileEntry *e = m_model->entryAt(index.row());
    if (!e)
        return;
    const FileColumns &c = m_model->columns();
    const int col = index.column();
    // Pairs with the restore at the end, which undoes the pens, fonts, hints and clip set below;
    // no return may come between them.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (col == c.check) {
        const bool checked = index.data(FileSystemModel::CheckRole).toBool();
        KySvg::render(*painter,
            checked ? QStringLiteral(":/icon/res/check.svg") : QStringLiteral(":/icon/res/uncheck.svg"),
            QRectF(r.right() - Theme::px(60), r.top() + Theme::px(22), Theme::px(40), Theme::px(40)));
    } else if (col == c.icon) {
        const QSize size = iconSize(*e);
        const int left = r.left() + Theme::px(e->isDocument() ? 10 : 20);
        const QPixmap icon = index.data(FileSystemModel::IconRole).value<QPixmap>();
        painter->drawPixmap(
            QRect(left, r.top() + Theme::px(17), Theme::px(size.width()), Theme::px(size.height())), icon);
    } else if (col == c.name) {
        paintName(painter, r, index);
    } else if (e->isDir && (opt.state & QStyle::State_Selected)) {
        // A folder's time runs on from its name cell over the cells to the right, whose
        // selection background covers it: each draws its part again.
        if (const auto *view = qobject_cast<const QTableView *>(opt.widget)) {
            // The time is laid out from the name cell's position, so the clip keeps each cell to
            // its own slice and the slices join into one text.
            painter->setClipRect(r);
            paintTime(painter, nameArea(view->visualRect(index.siblingAtColumn(c.name)), *e), index);
        }
    }
    // In the root listing the button columns stay blank; only the check box, icon and name are
    // drawn there.
    if (col != c.check && col != c.icon && col != c.name && !m_model->isRoot()) {
        QString icon;
        if (col == c.play) {
            if (e->isDocument())
                icon = QStringLiteral(":/icon/res/un_play.svg");
            else if (index.data(FileSystemModel::PlayRole).toBool())
                icon = QStringLiteral(":/icon/res/itemPause.svg");
            else
                icon = QStringLiteral(":/icon/res/play.svg");
        } else if (col == c.copy) {
            icon = QStringLiteral(":/icon/res/copyButton.svg");
        } else if (col == c.upload) {
            icon = e->isDocument() ? QStringLiteral(":/icon/res/un_uploadButton.svg")
                                   : QStringLiteral(":/icon/res/uploadButton.svg");
        } else if (col == c.remove) {
            icon = QStringLiteral(":/icon/res/deleteButton.svg");
        }
        if (!icon.isEmpty())
            KySvg::render(*painter, icon,
                QRectF(r.left() + Theme::px(40), r.top() + Theme::px(30), Theme::px(32), Theme::px(32)));
    }
    painter->restore();
}

void FileItemDelegate::paintName(QPainter *painter, const QRect &r, const QModelIndex &index) const
{
    const FileEntry *e = m_model->entryAt(index.row());
    // A folder gives up 300 design pixels of its name cell to the creation time; a file uses the
    // full width.
    const int reserve = Theme::px(e->isDir ? 300 : 0);
    const QFontMetrics entry(painter->font());
    const QString name
        = KyElide::text(entry, index.data(FileSystemModel::NameRole).toString(), Qt::ElideRight, r.width() - reserve);
    const QRect nameRect = nameArea(r, *e);
    painter->setFont(pixelFont(20));
    painter->drawText(nameRect, name);
    const QColor dim(0xFF, 0xFF, 0xFF, 0x80);
    painter->setPen(dim);
    painter->setFont(pixelFont(18));
    painter->drawText(
        QRect(r.left(), r.top() + Theme::px(52), r.width() - reserve, r.height()), tr("FileSize ") + sizeText(e->size));
    if (e->isDir)
        paintTime(painter, nameRect, index);
}

QRect FileItemDelegate::nameArea(const QRect &cell, const FileEntry &e)
{
    return QRect(cell.left(), cell.top() + Theme::px(20), cell.width() - Theme::px(e.isDir ? 300 : 0), cell.height());
}

// Starts 100 design pixels right of the name area. For a folder's name cell 600 wide at scale 1
// the name gets 300, leaving about 200 for the time before it runs into the next cell, which is
// why paint() repeats it there.
void FileItemDelegate::paintTime(QPainter *painter, const QRect &nameRect, const QModelIndex &index) const
{
    const QString time
        = QStringLiteral("%1 %2").arg(tr("Creation Time"), index.data(FileSystemModel::TimeRole).toString());
    painter->setPen(Theme::color(Theme::Color::FileCaption));
    const QFont font = pixelFont(20);
    painter->setFont(font);
    const int width = QFontMetrics(font).horizontalAdvance(time) + 20;
    painter->drawText(QRect(nameRect.right() + Theme::px(100), nameRect.top(), width, Theme::px(45)),
        Qt::AlignRight | Qt::AlignVCenter, time);
}

bool FileItemDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &, const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const FileColumns &c = m_model->columns();
    // Handled without itemClicked, so ticking a folder does not open it.
    if (index.column() == c.check) {
        model->setData(index, !index.data(FileSystemModel::CheckRole).toBool(), FileSystemModel::CheckRole);
        return true;
    }
    // The play mark is flipped before the click is sent, because the model's onItemClicked() reads
    // the new state from it.
    if (index.column() == c.play)
        model->setData(index, !index.data(FileSystemModel::PlayRole).toBool(), FileSystemModel::PlayRole);
    // A slot may reset the model, so the index must not be used after this.
    Q_EMIT itemClicked(index.row(), index.column());
    return true;
}
