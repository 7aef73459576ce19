/*
 * Draws a recycle-bin row from the RecycleFileInfo and the check flag that the model holds under
 * the list widget's two roles, and flips that flag on a mouse press. The base class paints first,
 * so its background lies beneath the icon, the texts and the check mark added here. Places are
 * taken from the row rectangle with offsets through Theme::px(), so the columns scale together.
 */
#include "recycle/KyRecycleItemDelegate.h"

#include "KyApplianceTime.h"
#include "recycle/KyRecycleBinWgt.h"
#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>

namespace {
QFont pixelFont(int px)
{
    QFont f = QApplication::font();
    // Design pixels, scaled with the rest of the page.
    f.setPixelSize(Theme::px(px));
    return f;
}
} // namespace

QSize KyRecycleItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The offsets in paint() are laid out for this height; the check mark, for one, ends at 22 +
    // 40 = 62 of the 85.
    size.setHeight(Theme::px(85));
    return size;
}

bool KyRecycleItemDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &, const QModelIndex &index)
{
    // Neither position nor button is looked at, so a press anywhere in the row toggles it. Other
    // events return false and stay with the view.
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    // The model changes before the signal goes out, so a slot that reads the checks sees the new
    // state. A row with no flag yet reads as false and becomes checked.
    model->setData(index, !index.data(KyRecycleBinWgt::CheckRole).toBool(), KyRecycleBinWgt::CheckRole);
    Q_EMIT sigPressed();
    return true;
}

void KyRecycleItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A row without this value yields a default RecycleFileInfo, whose suffix is "file".
    const auto info = index.data(KyRecycleBinWgt::InfoRole).value<RecycleFileInfo>();
    const bool fileRow = info.suffix == QLatin1String("file");
    const QRect r = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, opt, index);

    const QRect box(r.left() + Theme::px(20), r.top() + Theme::px(17), Theme::px(59), Theme::px(50));
    if (!info.icon.isEmpty()) {
        QRectF target = box;
        if (fileRow) {
            const bool document = info.name.endsWith(QLatin1String(".txt")) || info.name.endsWith(QLatin1String(".srt"))
                || info.name.endsWith(QLatin1String(".pdf"));
            // The frames differ in size but are all centred about 49 design pixels from the left,
            // so the icons line up.
            target = document ? QRectF(r.left() + Theme::px(16), r.top() + Theme::px(12), Theme::px(66), Theme::px(60))
                              : QRectF(r.left() + Theme::px(25), r.top() + Theme::px(12), Theme::px(49), Theme::px(60));
        }
        KySvg::render(*painter, info.icon, target);
    }

    // A file's name stops at 400 to leave room for the directory column, which folder rows don't
    // have.
    const QRect nameBox(box.right() + Theme::px(20), box.top(), Theme::px(fileRow ? 400 : 800), Theme::px(24));
    painter->save();
    painter->setFont(pixelFont(20));
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(nameBox, Qt::AlignLeft | Qt::AlignTop,
        KyElide::text(painter->fontMetrics(), info.name, Qt::ElideRight, nameBox.width()));
    painter->restore();

    const QColor dim(0xFF, 0xFF, 0xFF, 0x80);
    painter->save();
    painter->setPen(dim);
    painter->setFont(pixelFont(18));
    const QRect sizeBox(
        box.right() + Theme::px(20), nameBox.bottom() + Theme::px(fileRow ? 10 : 6), Theme::px(1000), Theme::px(26));
    painter->drawText(sizeBox, Qt::AlignLeft | Qt::AlignTop, tr("FileSize ") + info.sizeText);
    painter->restore();

    if (fileRow) {
        painter->save();
        painter->setPen(dim);
        painter->setFont(pixelFont(20));
        const QRect dirBox(nameBox.right() + Theme::px(20), r.top() + Theme::px(30), Theme::px(600), Theme::px(25));
        painter->drawText(dirBox, Qt::AlignCenter,
            KyElide::text(painter->fontMetrics(), info.dirName, Qt::ElideRight, dirBox.width()));
        painter->restore();
    }

    painter->save();
    painter->setPen(dim);
    painter->setFont(pixelFont(20));
    const QString time = QStringLiteral("%1 %2").arg(QCoreApplication::translate("QObject", "Deletion Time"),
        KyApplianceTime::fromSecsSinceEpoch(info.delTime).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    // Measured after setFont(), since the metrics follow the painter's current font.
    const int width = painter->fontMetrics().horizontalAdvance(time) + 20;
    QRect timeBox(0, r.top() + Theme::px(30), width, Theme::px(25));
    // moveRight() keeps the width, so a longer label grows to the left and never reaches the check
    // mark.
    timeBox.moveRight(r.right() - Theme::px(100));
    painter->drawText(timeBox, Qt::AlignCenter, time);
    painter->restore();

    const bool checked = index.data(KyRecycleBinWgt::CheckRole).toBool();
    KySvg::render(*painter, checked ? QStringLiteral(":/icon/res/check.svg") : QStringLiteral(":/icon/res/uncheck.svg"),
        QRectF(r.right() - Theme::px(60), r.top() + Theme::px(22), Theme::px(40), Theme::px(40)));
    painter->restore();
}
