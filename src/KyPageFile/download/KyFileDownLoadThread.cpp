#include "download/KyFileDownLoadThread.h"

#include "KyLogMask.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

KyFileDownLoadThread::KyFileDownLoadThread(QObject *parent)
    : QObject(parent), m_file(new QFile(this)), m_manager(new QNetworkAccessManager(this))
{ }

KyFileDownLoadThread::~KyFileDownLoadThread()
{
    releaseReply();
}

void KyFileDownLoadThread::setTask(const QJsonObject &task)
{
    m_task = task;
    m_taskId = task.value(QStringLiteral("toPath")).toString();
}

bool KyFileDownLoadThread::startDownLoadTask()
{
    if (m_task.isEmpty()) {
        emit sigError(m_taskId);
        return false;
    }
    QString url = m_task.value(QStringLiteral("url")).toString();
    url.replace(QStringLiteral("http://ip"),
        QStringLiteral("http://") + QCoreApplication::instance()->property("device_ip").toString());
    m_file->setFileName(m_taskId);
    qInfo() << "---------------path:" << m_taskId << KyLogMask::url(QUrl(url));
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "create or open file failed!" << m_taskId << m_file->errorString();
        emit sigError(m_taskId);
        return false;
    }
    QNetworkRequest request{QUrl(url)};
    // Qt restarts this time-out with every byte: it ends a stalled transfer, not a long one.
    request.setTransferTimeout(m_idleTimeoutMs);
    m_reply = m_manager->get(request);
    // Bounds what Qt buffers ahead of us, so a fast link cannot fill the memory.
    m_reply->setReadBufferSize(ReadChunk);
    connect(m_reply, &QNetworkReply::readyRead, this, &KyFileDownLoadThread::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
        [this](qint64 received, qint64 total) { emit sigProgressChange(m_taskId, received, total); });
    connect(m_reply, &QNetworkReply::finished, this, &KyFileDownLoadThread::onFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &KyFileDownLoadThread::slotErrorSlot);
    return true;
}

bool KyFileDownLoadThread::stopDownLoadTask()
{
    if (m_taskId.isEmpty())
        return false;
    m_ended = true;
    m_file->close();
    releaseReply();
    return true;
}

void KyFileDownLoadThread::onReadyRead()
{
    if (m_ended || !m_reply)
        return;
    while (!m_reply->atEnd()) {
        const QByteArray piece = m_reply->read(ReadChunk);
        if (piece.isEmpty())
            break;
        if (m_file->write(piece) != piece.size()) {
            fail(QStringLiteral("write failed: ") + m_file->errorString());
            return;
        }
        m_written += piece.size();
    }
}

void KyFileDownLoadThread::onFinished()
{
    if (m_ended || !m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->errorString());
        return;
    }
    onReadyRead();
    if (m_ended)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && m_written < length.toLongLong()) {
        fail(QStringLiteral("short body: %1 of %2 bytes").arg(m_written).arg(length.toLongLong()));
        return;
    }
    if (!m_file->flush()) {
        fail(QStringLiteral("flush failed: ") + m_file->errorString());
        return;
    }
    m_file->close();
    if (m_file->error() != QFileDevice::NoError) {
        fail(QStringLiteral("close failed: ") + m_file->errorString());
        return;
    }
    m_ended = true;
    releaseReply();
    emit sigFinished(m_taskId);
}

void KyFileDownLoadThread::slotErrorSlot(QNetworkReply::NetworkError code)
{
    if (m_ended)
        return;
    fail(QStringLiteral("network error %1").arg(int(code)));
}

void KyFileDownLoadThread::fail(const QString &why)
{
    qWarning() << "download failed:" << m_taskId << why;
    m_ended = true;
    if (!m_taskId.isEmpty())
        m_file->close();
    releaseReply();
    emit sigError(m_taskId);
}

void KyFileDownLoadThread::releaseReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}
