/*
 * Turns a row's JSON object into the picture of one transfer, and presses near its right end into
 * signals. paint() hands the object to paintRow(), which asks the static helpers for the icon, the
 * texts and whether a pause button belongs there. editorEvent() uses the same placing helper and
 * the same button test, so a button that isn't drawn doesn't react. Places are design pixels times
 * Theme::scale(); a button's drawn place and its press area are separate numbers and must be
 * changed together.
 */
#include "transfer/KySelectedListDelegate.h"

#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"
#include "transfer/KySelectedListModel.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr double MiB = 1048576.0;

KyTransferState stateOf(const QJsonObject &row)
{
    return KyTransferState(row.value(QStringLiteral("stateCode")).toInt());
}

// Places a design rectangle inside the row. With fromRight, x is the distance from the row's right
// end to the target's left side: in a row 1400 wide at scale 1, x = 200 gives 1200. That form
// presumes a row starting at 0.
QRect scaled(const QRect &r, double x, double y, double w, double h, bool fromRight = false)
{
    const double s = Theme::scale();
    const int left = fromRight ? int(r.width() - x * s) : r.x() + int(x * s);
    return QRect(left, r.y() + int(y * s), int(w * s), int(h * s));
}

void drawIcon(QPainter *p, const QString &resource, const QRect &target)
{
    // Rendering at the device's pixel ratio keeps the icon sharp on dense screens; without a
    // device 1.0 is used.
    const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    p->drawPixmap(target, KySvg::pixmap(resource, target.size(), dpr));
}

} // namespace

KySelectedListDelegate::KySelectedListDelegate(QObject *parent) : QStyledItemDelegate(parent) { }

// Groups a type for display: "jpg" gives "pic", "xls" gives "excel", "pdf" stays, and "zip" gives
// "unknow". The comparison is case-sensitive, so the type is expected in lower case.
QString KySelectedListDelegate::kindOfType(const QString &type)
{
    static const QStringList pictures{"png", "jpg", "jpeg", "bmp", "svg"};
    static const QStringList kept{"mp3", "wav", "mp4", "doc", "docx", "pdf", "pptx", "ppt", "dvd"};
    if (pictures.contains(type))
        return QStringLiteral("pic");
    if (type == QLatin1String("xlsx") || type == QLatin1String("xls"))
        return QStringLiteral("excel");
    return kept.contains(type) ? type : QStringLiteral("unknow");
}

QString KySelectedListDelegate::iconOf(const QString &type)
{
    if (type == QLatin1String("mp3") || type == QLatin1String("wav"))
        return QStringLiteral(":/icon/res/musicIcon.svg");
    if (type == QLatin1String("dvd"))
        return QStringLiteral(":/icon/res/discIcon.svg");
    return QStringLiteral(":/icon/res/video.svg");
}

// With a known total this is progress in whole units: 5242880 of 10485760 bytes reads "5MB/10MB".
// Without one only a disc has a text, its burn speed.
QString KySelectedListDelegate::sizeText(const QJsonObject &row)
{
    const double total = row.value(QStringLiteral("byte_count")).toDouble();
    if (total > 0) {
        return QStringLiteral("%1MB/%2MB")
            .arg(row.value(QStringLiteral("byte_uploaded")).toDouble() / MiB, 0, 'f', 0)
            .arg(total / MiB, 0, 'f', 0);
    }
    if (row.value(QStringLiteral("type")).toString() != QLatin1String("dvd"))
        return {};
    const QJsonObject data = row.value(QStringLiteral("data")).toObject();
    const double speed = data.value(QStringLiteral("speed")).toDouble();
    const qint64 writeSpeed = qint64(data.value(QStringLiteral("writeSpeed")).toDouble());
    // The speed shows only in the write step and once both figures are usable. A speed of 4 with
    // 5242880 bytes a second reads "4.00x  5.00MB/s".
    if (data.value(QStringLiteral("step")).toString() != QLatin1String("write") || speed <= 0.1 || writeSpeed <= 0)
        return {};
    return QStringLiteral("%1x  %2MB/s").arg(speed, 0, 'f', 2).arg(double(writeSpeed) / MiB, 0, 'f', 2);
}

// Rounds to the nearest whole, so a fraction of 0.996 already reads 100%.
QString KySelectedListDelegate::percentText(const QJsonObject &row)
{
    return QString::number(std::lround(KySelectedListModel::fraction(row) * 100)) + QLatin1Char('%');
}

// Only uploads can be paused, and not while waiting or failed. Painting and press handling both
// ask here, which keeps them in agreement.
bool KySelectedListDelegate::hasPauseButton(const QJsonObject &row)
{
    const KyTransferState state = stateOf(row);
    return row.value(QStringLiteral("ctrlType")).toString() == QLatin1String("upload")
        && state != KyTransferState::Waiting && state != KyTransferState::Failed;
}

QSize KySelectedListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(Theme::px(100));
    return size;
}

void KySelectedListDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The base paint isn't called, so selection and hover leave no mark. A value that is no JSON
    // object arrives empty, and paintRow() then draws nothing.
    paintRow(painter, option.rect, index.data().toJsonObject());
    painter->restore();
}

void KySelectedListDelegate::paintRow(QPainter *p, const QRect &r, const QJsonObject &row) const
{
    if (row.isEmpty())
        return;
    const double s = Theme::scale();
    p->setPen(QColor(Theme::Color::RowLine));
    p->drawLine(r.bottomLeft(), r.bottomRight());

    const QString type = row.value(QStringLiteral("type")).toString();
    const QString kind = kindOfType(type);
    drawIcon(p, iconOf(type), scaled(r, 0, 20, 50, type == QLatin1String("dvd") ? 50 : 60));

    QFont font = p->font();
    font.setPixelSize(int(20 * s));
    p->setFont(font);
    p->setPen(QColor(Theme::Color::Text));
    p->setRenderHint(QPainter::TextAntialiasing);
    // Cut at 490, a little short of the 500 wide box, and measured with the font just set.
    const QString name
        = KyElide::text(p->fontMetrics(), row.value(QStringLiteral("name")).toString(), Qt::ElideRight, int(490 * s));
    p->drawText(scaled(r, 80, 40, 500, 25), Qt::AlignLeft | Qt::TextDontClip, name);

    const double fraction = KySelectedListModel::fraction(row);
    const QRect track = scaled(r, 580, 35, 400, 8);
    const double radius = 4 * s;
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(Theme::Color::TrackEmpty));
    p->drawRoundedRect(track, radius, radius);
    p->setBrush(QColor(Theme::Color::Action));
    // The filled part lies over the empty track: at scale 1 a fraction of 0.25 covers 100 of its
    // 400.
    p->drawRoundedRect(
        QRect(track.x(), track.y(), int(std::lround(s * fraction * 400)), track.height()), radius, radius);

    const QString size = sizeText(row);
    if (!size.isEmpty()) {
        QFont small = QApplication::font();
        small.setPixelSize(int(18 * s));
        p->setFont(small);
        p->setPen(QColor(Theme::Color::Text));
        p->drawText(scaled(r, 580, 54, 160, 20), Qt::AlignLeft | Qt::AlignHCenter | Qt::TextDontClip, size);
    }
    QFont plain;
    plain.setPixelSize(int(20 * s));
    p->setFont(plain);
    p->setPen(QColor(Theme::Color::Text));
    p->drawText(scaled(r, 997, 30, 50, 20), Qt::AlignCenter, percentText(row));

    const KyTransferState state = stateOf(row);
    const QColor stateColour = state == KyTransferState::Copying || state == KyTransferState::Uploading
        ? QColor(Theme::Color::Link)
        : state == KyTransferState::Failed ? QColor(Theme::Color::Error)
                                           : QColor(Theme::Color::Text);
    plain.setPixelSize(int(18 * s));
    p->setFont(plain);
    p->setPen(stateColour);
    // Right-aligned at its place; a long text ("Waiting for cancellation to end") may reach left
    // up to the percentage instead of being cut. The buttons stand at the row's right end, so a
    // row narrower than the design's moves the text's end left of them rather than under them:
    // a disc has only the cancel, every other row the pause column too.
    const bool disc = kind == QLatin1String("dvd");
    // At scale 1, a row 1400 wide starting at 0 gives an upload buttonsLeft 1200 and stateRight
    // min(1348, 1180) = 1180, so its text has 120 from 1060 on. A disc gets 1340 and min(1448,
    // 1320) = 1320, so 260.
    const int buttonsLeft = r.width() - int((disc ? 60 : 200) * s);
    const int stateRight = qMin(r.x() + int((1248 + (disc ? 200 : 100)) * s), buttonsLeft - int(20 * s));
    const int stateLeft = r.x() + int(1060 * s);
    // In a narrow row stateRight can fall left of stateLeft; the width then becomes 0 instead of
    // negative.
    const QRect stateRect(stateLeft, r.y() + int(36 * s), qMax(0, stateRight - stateLeft), int(30 * s));
    p->drawText(stateRect, Qt::AlignRight | Qt::AlignVCenter,
        KyElide::text(
            p->fontMetrics(), row.value(QStringLiteral("state")).toString(), Qt::ElideLeft, stateRect.width()));

    if (hasPauseButton(row)) {
        // The icon shows what a press will do: pause while uploading, start otherwise.
        drawIcon(p,
            state == KyTransferState::Uploading ? QStringLiteral(":/icon/res/pause.svg")
                                                : QStringLiteral(":/icon/res/start.svg"),
            scaled(r, 200, 40, 20, 20, true));
    }
    drawIcon(p, QStringLiteral(":/icon/res/cancel.svg"), scaled(r, 60, 40, 20, 20, true));
}

bool KySelectedListDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!index.isValid())
        return false;
    const QJsonObject row = index.data().toJsonObject();
    // The signals are meant for a list view, so a delegate with any other parent ignores presses.
    if (row.isEmpty() || !qobject_cast<QListView *>(parent()))
        return false;
    if (event->type() != QEvent::MouseButtonPress)
        return true;
    const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
    const QRect &r = option.rect;
    // The press areas are larger than the 20 wide icons: cancel takes the last 100 of the row and
    // pause the 100 before it, so they meet without overlapping. Both run the full design height
    // of the row.
    if (scaled(r, 100, 0, 100, 100, true).contains(pos))
        emit btnClicked(index.row(), row);
    else if (scaled(r, 200, 0, 100, 100, true).contains(pos) && hasPauseButton(row))
        emit sigReset(index.row(), row);
    return true;
}
