/*
 * A worker thread loads a picture and hands it over by signal, while the tile keeps its own
 * picture, paths, selection and edit state. The signal carries a QImage, which may be used off the
 * GUI thread, whereas the tile holds a QPixmap, which belongs to the GUI thread.
 */
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QThread>

// Reads and scales one picture off the GUI thread.
class KyLoadPixmapThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int thumbnailSide = 110;
    explicit KyLoadPixmapThread(QObject *parent = nullptr) : QThread(parent) { }
    // No lock guards m_path, so set it while the thread is not running.
    void setPath(const QString &path) { m_path = path; }

Q_SIGNALS:
    void sigPixmapLoaded(QImage image);

protected:
    void run() override;

private:
    QString m_path;
};

// One material tile: its thumbnail, a selection frame, and a tick box in edit mode.
class KyPixmapLabel : public QLabel
{
    Q_OBJECT
public:
    explicit KyPixmapLabel(QWidget *parent = nullptr);
    ~KyPixmapLabel() override;

    void setInfo(const QString &imagePath, const QString &path);
    void setEditMode(bool on);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QString imagePath() const { return m_imagePath; }
    QString path() const { return m_path; }
    // False until a picture has been stored, so it also tells a tile still without a thumbnail.
    bool hasPicture() const { return !m_pixmap.isNull(); }

Q_SIGNALS:
    void clicked(bool isSelected, QString path, QString image);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
    QPixmap m_pixmap;
    QString m_imagePath;
    QString m_path;
    QString m_thumbnailKey;
    KyLoadPixmapThread *m_loader;
    bool m_editMode = false;
};
