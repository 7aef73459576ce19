#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// A simulated appliance's discovery responder on a host of its own in the private network.
class KyTestAppliance
{
public:
    KyTestAppliance(const QString &name, const QString &ip, const QStringList &fields) : m_ip(ip)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString fifo = m_dir.filePath(QStringLiteral("control"));
        ::mkfifo(fifo.toLocal8Bit().constData(), 0600);
        m_control.setFileName(fifo);
        m_process.start(QStringLiteral(KY_SOURCE_DIR "/scripts/privnet-host"),
            QStringList{name, ip, QStringLiteral("--"), QStringLiteral(KY_BINARY_DIR "/tests/ky_discovery_responder"),
                QStringLiteral("sn=SN-") + name, QStringLiteral("roomName=Room ") + name,
                QStringLiteral("control=") + fifo}
                + fields);
    }
    ~KyTestAppliance()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    bool waitReady() { return waitLine("ready") && m_control.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    // Sends one command and waits for its "ok".
    bool command(const QByteArray &line)
    {
        m_control.write(line + '\n');
        return waitLine("ok");
    }
    QString ip() const { return m_ip; }

private:
    bool waitLine(const QByteArray &expected)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                if (m_process.readLine().trimmed() == expected)
                    return true;
            }
            m_process.waitForReadyRead(100);
        }
        return false;
    }
    QString m_ip;
    QTemporaryDir m_dir;
    QFile m_control;
    QProcess m_process;
};
