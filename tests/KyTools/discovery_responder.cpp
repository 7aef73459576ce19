// One simulated appliance's discovery responder for tests, driven through the FIFO named by
// control=PATH (a host of the private network has no terminal of its own), one command a line:
//   silent | speak | set KEY VALUE | send HOST HEX (a raw datagram to HOST:13006)
// Each command is confirmed by "ok" on standard output.
#include "KyClassroomDiscovery.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QUdpSocket>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KyClassroomDiscovery discovery;
    QString control;
    for (const QString &arg : app.arguments().mid(1)) {
        const int eq = arg.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = arg.left(eq), value = arg.mid(eq + 1);
        if (key == QLatin1String("control"))
            control = value;
        else if (key == QLatin1String("deviceType"))
            discovery.setField(key, value.toInt());
        else
            discovery.setField(key, value);
    }
    if (!discovery.start())
        return 1;
    QUdpSocket raw;
    // Opened for writing too, so that the FIFO never reports an end when a writer closes.
    const int fd = ::open(control.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
    if (fd < 0)
        return 2;
    QSocketNotifier input(fd, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[70000];
        const ssize_t n = ::read(fd, line, sizeof line - 1);
        if (n <= 0)
            return;
        for (const QByteArray &command : QByteArray(line, int(n)).split('\n')) {
            const QList<QByteArray> words = command.split(' ');
            if (words.value(0) == "silent")
                discovery.setSilent(true);
            else if (words.value(0) == "speak")
                discovery.setSilent(false);
            else if (words.value(0) == "set" && words.size() >= 3)
                discovery.setField(
                    QString::fromUtf8(words.at(1)), QString::fromUtf8(command.mid(5 + words.at(1).size())));
            else if (words.value(0) == "send" && words.size() == 3)
                raw.writeDatagram(
                    QByteArray::fromHex(words.at(2)), QHostAddress(QString::fromLatin1(words.at(1))), 13006);
            else
                continue;
            std::printf("ok\n");
            std::fflush(stdout);
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
