/*
 * Shows one picture as a selectable square tile. setInfo takes the thumbnail from a shared cache
 * or starts a thread that reads and shrinks the file; the finished image comes back to the GUI
 * thread, where it becomes a pixmap, enters the cache and is painted. Clicks toggle the selection
 * and are reported outside edit mode.
 */
#include "material/KyPixmapLabel.h"
#include "theme/KyTheme.h"

#include "theme/KySvg.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtDebug>

namespace {
// Thumbnails of pictures already read, so the picker's next opening shows them at once. A
// picture replaced on disk has another time or size and is read again. GUI thread only.
constexpr int cachedThumbnails = 400;

// Each entry is inserted with the default cost of 1, so the limit is a number of pictures; beyond
// it the least recently used ones are dropped.
QCache<QString, QPixmap> &thumbnails()
{
    static QCache<QString, QPixmap> cache(cachedThumbnails);
    return cache;
}

QString thumbnailKey(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1|%2|%3")
        .arg(info.absoluteFilePath())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size());
}
} // namespace

void KyLoadPixmapThread::run()
{
    QImage image;
    // An unreadable picture sends no signal, so its tile keeps just the border.
    if (!image.load(m_path))
        return;
    qDebug() << "KyLoadPixmapThread::run" << m_path;
    // The longer side becomes thumbnailSide: a 1920 x 1080 picture gets that width and 9/16 of it
    // as height.
    Q_EMIT sigPixmapLoaded(image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

KyPixmapLabel::KyPixmapLabel(QWidget *parent) : QLabel(parent), m_loader(new KyLoadPixmapThread(this))
{
    setAlignment(Qt::AlignCenter);
    setScaledContents(true);
    setFixedSize(116, 116);
    // A QPixmap may only be made on the GUI thread; the loader hands over an image.
    connect(
        m_loader, &KyLoadPixmapThread::sigPixmapLoaded, this,
        [this](const QImage &image) {
            m_pixmap = QPixmap::fromImage(image);
            // The cache takes ownership of the pointer, hence a separate copy beside m_pixmap.
            thumbnails().insert(m_thumbnailKey, new QPixmap(m_pixmap));
            update();
        },
        Qt::QueuedConnection);
}

KyPixmapLabel::~KyPixmapLabel()
{
    m_loader->quit();
    // A running QThread must not be destroyed. run() has no event loop for quit() to end, so this
    // is the call that waits until the loading is done.
    m_loader->wait();
}

void KyPixmapLabel::setInfo(const QString &imagePath, const QString &path)
{
    m_imagePath = imagePath;
    m_path = path;
    m_thumbnailKey = thumbnailKey(imagePath);
    if (const QPixmap *known = thumbnails().object(m_thumbnailKey)) {
        // The pointer still belongs to the cache, which may drop the entry later, so the pixmap is
        // copied at once.
        m_pixmap = *known;
        update();
        return;
    }
    // The path has to be set before the start, because run() reads it in the other thread.
    m_loader->setPath(imagePath);
    m_loader->start(QThread::InheritPriority);
}

void KyPixmapLabel::setEditMode(bool on)
{
    m_editMode = on;
    m_selected = false;
    update();
}

void KyPixmapLabel::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void KyPixmapLabel::mouseReleaseEvent(QMouseEvent *)
{
    m_selected = !m_selected;
    // In edit mode the click stays silent, so no neighbour is unselected and several tiles can be
    // marked together.
    if (!m_editMode)
        Q_EMIT clicked(m_selected, m_imagePath, m_path);
    update();
}

void KyPixmapLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Centres the thumbnail: one 100 wide in the 116 wide tile starts at (116 - 100) / 2 = 8.
    if (!m_pixmap.isNull())
        painter.drawPixmap((width() - m_pixmap.width()) / 2, (height() - m_pixmap.height()) / 2, m_pixmap);
    QPen pen;
    pen.setWidth(4);
    if (m_editMode) {
        pen.setColor(Theme::color(Theme::Color::BarOff));
        // The check mark is 20 x 20 and 6 away from the top and right edges, so its left edge is
        // at 116 - 6 - 20 = 90.
        KySvg::render(painter,
            m_selected ? QStringLiteral(":/KyLive/icons/rectChecked.svg")
                       : QStringLiteral(":/KyLive/icons/rectUnChecked.svg"),
            QRectF(width() - 6 - 20, 6, 20, 20));
    } else {
        pen.setColor(Theme::color(m_selected ? Theme::Color::Action : Theme::Color::BarOff));
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Drawn last, so that the border lies over the picture's edges.
    painter.drawRect(rect());
}
