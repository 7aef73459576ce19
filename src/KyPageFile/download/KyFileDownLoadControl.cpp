#include "download/KyFileDownLoadControl.h"

#include "KySafePath.h"
#include "download/KyFileDownLoadThread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace {

// A name from the file service that may become one component of a local path.
bool isOneComponent(const QString &name)
{
    return KySafePath::isPlainName(name) && name != QLatin1String(".") && name != QLatin1String("..");
}

QString pointToAppliance(QString url)
{
    const int port = url.indexOf(QLatin1String(":30043"));
    if (port >= 0)
        url = QStringLiteral("http://") + QCoreApplication::instance()->property("device_ip").toString()
            + url.mid(port);
    return url;
}

} // namespace

KyFileDownLoadControl::KyFileDownLoadControl(QObject *parent)
    : QObject(parent), m_idleTimeoutMs(KyFileDownLoadThread::IdleTimeoutMs)
{ }

void KyFileDownLoadControl::expectDestination(const QString &toPath)
{
    const QString clean = QDir::cleanPath(toPath);
    m_expected.removeAll(clean);
    m_expected.append(clean);
    while (m_expected.size() > maxExpectedFolders)
        m_expected.removeFirst();
}

bool KyFileDownLoadControl::isExpected(const QString &toPath) const
{
    return !toPath.isEmpty() && m_expected.contains(QDir::cleanPath(toPath));
}

bool KyFileDownLoadControl::isTaken(const QString &path) const
{
    if (QFileInfo::exists(path))
        return true;
    for (const QList<KyFileDownLoadThread *> *list : {&m_runningTasks, &m_waitingTasks}) {
        for (const KyFileDownLoadThread *task : *list) {
            if (task->taskId() == path)
                return true;
        }
    }
    return false;
}

void KyFileDownLoadControl::downloadFile(const QJsonObject &data)
{
    if (data.isEmpty())
        return;
    const QJsonArray folders = data.value(QStringLiteral("folderList")).toArray();
    for (const QJsonValue &folderValue : folders) {
        const QJsonObject folder = folderValue.toObject();
        const QString folderName = folder.value(QStringLiteral("folderName")).toString();
        const QString toPath = QDir::cleanPath(folder.value(QStringLiteral("toPath")).toString());
        if (!isExpected(toPath)) {
            qWarning() << "download skipped: folder not asked for" << toPath;
            continue;
        }
        if (!folderName.isEmpty() && !isOneComponent(folderName)) {
            qWarning() << "download skipped: folder name is not one name" << folderName;
            continue;
        }
        const QDir dir(toPath);
        QString newFolderName = folderName;
        if (!newFolderName.isEmpty()) {
            for (int n = 1; dir.exists(newFolderName); ++n)
                newFolderName = folderName + QLatin1Char('_') + QString::number(n);
            if (!dir.mkpath(newFolderName))
                qWarning() << "Failed to create folder:" << newFolderName;
        }
        for (const QJsonValue &fileValue : folder.value(QStringLiteral("fileList")).toArray()) {
            QJsonObject file = fileValue.toObject();
            qInfo() << "newFolderName" << newFolderName;
            const QString fileName = file.value(QStringLiteral("fileName")).toString();
            if (!isOneComponent(fileName)) {
                qWarning() << "download skipped: file name is not one name" << fileName;
                continue;
            }
            file.insert(QStringLiteral("url"), pointToAppliance(file.value(QStringLiteral("url")).toString()));
            const QString base = newFolderName.isEmpty() ? toPath : toPath + QLatin1Char('/') + newFolderName;
            QString finalName = fileName;
            // Waiting tasks have no file yet, so their destinations count as taken too.
            for (int n = 1; isTaken(base + QLatin1Char('/') + finalName); ++n) {
                finalName = QStringLiteral("%1_%2.%3")
                                .arg(file.value(QStringLiteral("baseName")).toString())
                                .arg(n)
                                .arg(file.value(QStringLiteral("suffix")).toString());
                if (!isOneComponent(finalName))
                    break;
            }
            if (!isOneComponent(finalName)) {
                qWarning() << "download skipped: no usable name for" << fileName;
                continue;
            }
            if (newFolderName.isEmpty())
                file.insert(QStringLiteral("fileName"), finalName);
            else
                file.insert(QStringLiteral("folderName"), newFolderName);
            const QString destination = base + QLatin1Char('/') + finalName;
            file.insert(QStringLiteral("path"), destination);
            file.insert(QStringLiteral("toPath"), destination);
            if (m_waitingTasks.size() >= maxWaiting) {
                qWarning() << "download queue full, skipped" << destination;
                continue;
            }
            emit sigCheckDownloadResule(file);

            auto *task = new KyFileDownLoadThread(this);
            task->setTask(file);
            task->setIdleTimeoutMs(m_idleTimeoutMs);
            connect(task, &KyFileDownLoadThread::sigFinished, this, &KyFileDownLoadControl::finishedSlot);
            connect(task, &KyFileDownLoadThread::sigProgressChange, this, &KyFileDownLoadControl::progressChangeSlot);
            connect(task, &KyFileDownLoadThread::sigError, this, &KyFileDownLoadControl::errorSlot);
            m_waitingTasks.append(task);
            startNext();
        }
    }
}

void KyFileDownLoadControl::run(KyFileDownLoadThread *task)
{
    // In the running list before it starts, so a start that fails at once takes it out again.
    m_runningTasks.append(task);
    task->startDownLoadTask();
}

void KyFileDownLoadControl::progressChangeSlot(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal)
{
    emit sigProgressChange(sTaskId, bytesReceived, bytesTotal);
}

void KyFileDownLoadControl::finishedSlot(QString sTaskId)
{
    takeTask(sTaskId);
    emit sigFinished(sTaskId);
}

void KyFileDownLoadControl::errorSlot(QString sTaskId)
{
    takeTask(sTaskId);
    emit sigError(sTaskId);
}

void KyFileDownLoadControl::takeTask(const QString &sTaskId)
{
    for (int i = m_runningTasks.size() - 1; i >= 0; --i) {
        if (m_runningTasks[i]->taskId() == sTaskId)
            m_runningTasks.takeAt(i)->deleteLater();
    }
    startNext();
}

void KyFileDownLoadControl::startNext()
{
    // A start that fails at once comes back here through errorSlot: loop, do not recurse.
    if (m_starting) {
        m_startAgain = true;
        return;
    }
    m_starting = true;
    do {
        m_startAgain = false;
        if (!m_waitingTasks.isEmpty() && m_runningTasks.size() < maxRunning)
            run(m_waitingTasks.takeFirst());
    } while (m_startAgain);
    m_starting = false;
}

void KyFileDownLoadControl::slotStopDownload(QString sTaskId)
{
    for (int i = m_runningTasks.size() - 1; i >= 0; --i) {
        if (m_runningTasks[i]->taskId() == sTaskId) {
            KyFileDownLoadThread *task = m_runningTasks.takeAt(i);
            task->stopDownLoadTask();
            task->deleteLater();
        }
    }
    for (int i = m_waitingTasks.size() - 1; i >= 0; --i) {
        if (m_waitingTasks[i]->taskId() == sTaskId)
            m_waitingTasks.takeAt(i)->deleteLater();
    }
    startNext();
}
