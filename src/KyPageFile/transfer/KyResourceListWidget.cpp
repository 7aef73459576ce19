#include "transfer/KyResourceListWidget.h"

// Holds task paths only, until the list and its model take over.
KyResourceListWidget::KyResourceListWidget(QWidget *parent) : QWidget(parent) { }

void KyResourceListWidget::setCopyList(const QStringList &, const QString &) { }

void KyResourceListWidget::setUploadList(const QStringList &files, const QString &target)
{
    if (target != QLatin1String("ZYPT"))
        return;
    for (const QString &f : files) {
        m_paths.append(f);
        Q_EMIT sigStartUploadFile();
    }
}

bool KyResourceListWidget::contains(const QString &path) const
{
    return m_paths.contains(path);
}

bool KyResourceListWidget::isEmpty() const
{
    return m_paths.isEmpty();
}

void KyResourceListWidget::clearTasks()
{
    m_paths.clear();
}

void KyResourceListWidget::removeByPath(const QString &path)
{
    m_paths.removeOne(path);
    Q_EMIT sigAllFileSuccess(m_paths.isEmpty());
}

void KyResourceListWidget::markFailed(const QString &) { }
void KyResourceListWidget::uploadFailed(const QString &) { }
void KyResourceListWidget::copyFileFailed(const QJsonObject &) { }
void KyResourceListWidget::setPauseState(const QString &, bool) { }
void KyResourceListWidget::setAllPaused(bool) { }
void KyResourceListWidget::progressChangeSlot(QString, qlonglong, qlonglong) { }
void KyResourceListWidget::copyProgressChangeSlot(QString, qlonglong, qlonglong) { }

void KyResourceListWidget::finishedSlot(QString sTaskId)
{
    removeByPath(sTaskId);
}

void KyResourceListWidget::slotCheckFileResule(QJsonObject) { }
void KyResourceListWidget::slotCheckCopyFileResule(QJsonObject) { }
void KyResourceListWidget::slotUploadResetResult(QString, bool, qlonglong, qlonglong) { }
void KyResourceListWidget::dvdWriteProgress(QString, QString, double, QJsonObject, QString) { }
