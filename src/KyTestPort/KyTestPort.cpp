#include "KyTestPort.h"

#include "KyTestAudit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <malloc.h>

// Referenced by the linker option of this module, so the program keeps this file.
extern "C" {
int ky_test_port_anchor = 0;
}

namespace {

constexpr int maxLineBytes = 64 * 1024;
constexpr int maxClients = 8;
constexpr int maxWaitMs = 60000;
constexpr int pollMs = 20;
constexpr int maxListed = 500;
constexpr int beatMs = 10;

// The first visible widget of that name (else the first hidden one). "parent/child" looks
// for the child only under the named ancestor, for names that several pages use.
QWidget *findWidget(const QString &path)
{
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (names.isEmpty())
        return nullptr;
    QWidgetList candidates;
    const auto all = QApplication::allWidgets();
    for (QWidget *w : all) {
        if (w->objectName() == names.first())
            candidates.append(w);
    }
    for (int i = 1; i < names.size(); ++i) {
        QWidgetList next;
        for (QWidget *parent : std::as_const(candidates))
            next += parent->findChildren<QWidget *>(names[i]);
        candidates = next;
    }
    for (QWidget *w : std::as_const(candidates)) {
        if (w->isVisible())
            return w;
    }
    return candidates.value(0);
}

QString widgetText(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    // A widget that says what it shows has the last word.
    if (w->metaObject()->indexOfProperty("text") >= 0)
        return w->property("text").toString();
    // A painted list: the words of its rows, one a line.
    if (auto *v = qobject_cast<const QAbstractItemView *>(w); v && v->model()) {
        QStringList rows;
        for (int row = 0; row < v->model()->rowCount(v->rootIndex()); ++row) {
            const QModelIndex index = v->model()->index(row, 0, v->rootIndex());
            const QString spoken = index.data(Qt::AccessibleTextRole).toString();
            rows << (spoken.isEmpty() ? index.data(Qt::DisplayRole).toString() : spoken);
        }
        return rows.join(QLatin1Char('\n'));
    }
    return {};
}

QJsonObject describe(QWidget *w)
{
    // xdotool works in the screen's pixels; Qt's global coordinates are scaled by the ratio.
    const qreal ratio = w->devicePixelRatioF();
    const QPoint topLeft = w->mapToGlobal(QPoint(0, 0));
    const QPoint centre = w->mapToGlobal(w->rect().center());
    QJsonObject out{{QStringLiteral("ok"), true}, {QStringLiteral("found"), true},
        {QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className())},
        {QStringLiteral("visible"), w->isVisible()}, {QStringLiteral("enabled"), w->isEnabled()},
        {QStringLiteral("text"), widgetText(w)}, {QStringLiteral("x"), qRound(topLeft.x() * ratio)},
        {QStringLiteral("y"), qRound(topLeft.y() * ratio)}, {QStringLiteral("w"), qRound(w->width() * ratio)},
        {QStringLiteral("h"), qRound(w->height() * ratio)}, {QStringLiteral("cx"), qRound(centre.x() * ratio)},
        {QStringLiteral("cy"), qRound(centre.y() * ratio)},
        // What style sheets and scaling made of the type, in the widget's own pixels.
        {QStringLiteral("fontPx"), QFontInfo(w->font()).pixelSize()}};
    // How wide its one line of text is drawn, to tell a clipped caption.
    if (qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w))
        out.insert(QStringLiteral("textWidth"), qRound(w->fontMetrics().horizontalAdvance(widgetText(w)) * ratio));
    // A toggle says whether it is on; a journey cannot read that from a picture.
    if (auto *b = qobject_cast<const QAbstractButton *>(w); b && b->isCheckable())
        out.insert(QStringLiteral("checked"), b->isChecked());
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        out.insert(QStringLiteral("masked"), e->echoMode() != QLineEdit::Normal);
    // What our own widget classes declare of their state (a state machine, a clock's text).
    const QMetaObject *own = w->metaObject();
    const QMetaObject *qt = own;
    while (qt && qt->className()[0] != 'Q')
        qt = qt->superClass();
    QJsonObject properties;
    for (int i = qt ? qt->propertyCount() : own->propertyCount(); i < own->propertyCount(); ++i) {
        const QMetaProperty p = own->property(i);
        properties.insert(QString::fromLatin1(p.name()), QJsonValue::fromVariant(p.read(w)));
    }
    if (!properties.isEmpty())
        out.insert(QStringLiteral("properties"), properties);
    // A painted list: where each row is on the screen, so a journey can tap or drag one.
    if (auto *v = qobject_cast<const QAbstractItemView *>(w); v && v->model()) {
        QJsonArray rows;
        const int count = qMin(v->model()->rowCount(v->rootIndex()), maxListed);
        for (int row = 0; row < count; ++row) {
            QRect r = v->visualRect(v->model()->index(row, 0, v->rootIndex()));
            // A list view paints its rows no wider than the viewport less its spacing.
            if (auto *list = qobject_cast<const QListView *>(v); list && list->flow() == QListView::TopToBottom)
                r.setWidth(qMin(r.width(), list->viewport()->width() - 2 * list->spacing()));
            const QPoint at = v->viewport()->mapToGlobal(r.topLeft());
            rows.append(QJsonObject{{QStringLiteral("x"), qRound(at.x() * ratio)},
                {QStringLiteral("y"), qRound(at.y() * ratio)}, {QStringLiteral("w"), qRound(r.width() * ratio)},
                {QStringLiteral("h"), qRound(r.height() * ratio)}});
        }
        out.insert(QStringLiteral("rows"), rows);
    }
    return out;
}

QJsonObject failure(const QString &text)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), text}};
}

void send(QLocalSocket *socket, QJsonObject reply, const QJsonValue &id)
{
    if (!id.isUndefined())
        reply.insert(QStringLiteral("id"), id);
    socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
}

void click(QWidget *w)
{
    const QPoint pos = w->rect().center();
    const QPoint global = w->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// `settle`: repaint the windows first. Without it the screen is taken as it stands, which is
// what the user sees of a window that did not repaint by itself.
QJsonObject screenshot(const QString &file, bool settle)
{
    // Only a plain name: the folder is the test's, from the environment.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]{1,100}$"));
    if (!plain.match(file).hasMatch() || file.startsWith(QLatin1Char('.')))
        return failure(QStringLiteral("a screenshot needs a plain file name"));
    const QString dir = qEnvironmentVariable("KY_TEST_SHOTS", QDir::tempPath());
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(file + QStringLiteral(".png"));
    // Paint what is pending first: a window just shown may not have reached the screen.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (settle && w->isVisible())
            w->repaint();
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(path))
        return failure(QStringLiteral("cannot grab the screen"));
    return {{QStringLiteral("ok"), true}, {QStringLiteral("path"), path}};
}

// Running timers that serve a widget nobody sees: the nearest widget above the timer is
// hidden. The test port's own timers are not the program's and are left out.
QJsonObject hiddenTimers(const QObject *port)
{
    QJsonArray list;
    int running = 0;
    const auto timers = QCoreApplication::instance()->findChildren<QTimer *>();
    QList<QTimer *> all(timers.begin(), timers.end());
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (!top->parentWidget())
            all += top->findChildren<QTimer *>();
    }
    for (QTimer *t : std::as_const(all)) {
        if (!t->isActive() || t->parent() == port)
            continue;
        ++running;
        QObject *p = t->parent();
        while (p && !p->isWidgetType())
            p = p->parent();
        auto *owner = static_cast<QWidget *>(p);
        if (!owner || owner->isVisible())
            continue;
        if (list.size() < maxListed)
            list.append(QJsonObject{{QStringLiteral("widget"), owner->objectName()},
                {QStringLiteral("class"), QString::fromLatin1(owner->metaObject()->className())},
                {QStringLiteral("timer"), t->objectName()}, {QStringLiteral("intervalMs"), t->interval()}});
    }
    return {{QStringLiteral("ok"), true}, {QStringLiteral("running"), running}, {QStringLiteral("hidden"), list}};
}

} // namespace

bool KyTestPort::startIfRequested()
{
    static bool started = false;
    const QString path = qEnvironmentVariable("KY_TEST_DRIVER");
    if (path.isEmpty() || started)
        return false;
    started = true;
    auto *port = new KyTestPort(QCoreApplication::instance());
    return port->listen(path);
}

// The application object is still being built here (not yet a QApplication, so no qApp),
// and its event loop does not run yet; the first answer can
// wait for it.
static void startTestPort()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] { KyTestPort::startIfRequested(); });
}
Q_COREAPP_STARTUP_FUNCTION(startTestPort)

KyTestPort::KyTestPort(QObject *parent) : QObject(parent), m_server(new QLocalServer(this)), m_beat(new QTimer(this))
{
    // A steady beat: any gap longer than its interval is time the event loop was held.
    m_beat->setTimerType(Qt::PreciseTimer);
    m_beat->setInterval(beatMs);
    connect(m_beat, &QTimer::timeout, this,
        [this] { m_longestPauseMs = qMax(m_longestPauseMs, m_lastBeat.restart() - beatMs); });
    m_server->setMaxPendingConnections(maxClients);
    connect(m_server, &QLocalServer::newConnection, this, &KyTestPort::onConnection);
}

bool KyTestPort::listen(const QString &path)
{
    QLocalServer::removeServer(path);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        qWarning("KyTestPort: cannot listen on %s: %s", qPrintable(path), qPrintable(m_server->errorString()));
        return false;
    }
    m_lastBeat.start();
    m_beat->start();
    return true;
}

void KyTestPort::onConnection()
{
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        if (m_server->findChildren<QLocalSocket *>().size() > maxClients) {
            s->deleteLater();
            continue;
        }
        connect(s, &QLocalSocket::readyRead, this, [this, s] { onReadable(s); });
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    }
}

void KyTestPort::onReadable(QLocalSocket *socket)
{
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(maxLineBytes);
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        if (request.isEmpty())
            send(socket, failure(QStringLiteral("not a JSON object")), {});
        else
            answer(socket, request);
    }
    if (socket->bytesAvailable() > maxLineBytes) {
        send(socket, failure(QStringLiteral("line too long")), {});
        socket->disconnectFromServer();
    }
}

void KyTestPort::answer(QLocalSocket *socket, const QJsonObject &request)
{
    const QString cmd = request.value(QStringLiteral("cmd")).toString();
    const QJsonValue id = request.value(QStringLiteral("id"));
    const QString name = request.value(QStringLiteral("name")).toString();
    if (cmd == QLatin1String("waitText") || cmd == QLatin1String("waitVisible")) {
        waitUntil(socket, request);
        return;
    }
    if (cmd == QLatin1String("screenshot")) {
        send(socket,
            screenshot(
                request.value(QStringLiteral("file")).toString(), request.value(QStringLiteral("settle")).toBool(true)),
            id);
        return;
    }
    if (cmd == QLatin1String("widgets")) {
        QJsonArray list;
        const auto all = QApplication::allWidgets();
        for (QWidget *w : all) {
            if (!w->objectName().isEmpty() && list.size() < maxListed)
                list.append(QJsonObject{{QStringLiteral("name"), w->objectName()},
                    {QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className())},
                    {QStringLiteral("visible"), w->isVisible()}});
        }
        send(socket,
            {{QStringLiteral("ok"), true}, {QStringLiteral("widgets"), list}, {QStringLiteral("total"), all.size()}},
            id);
        return;
    }
    if (cmd == QLatin1String("heap")) {
        // What the C allocator has handed out against what it keeps, to tell a leak from retention.
        const struct mallinfo2 mi = mallinfo2();
        send(socket,
            {{QStringLiteral("ok"), true}, {QStringLiteral("inUseKiB"), double((mi.uordblks + mi.hblkhd) / 1024)},
                {QStringLiteral("freeKiB"), double(mi.fordblks / 1024)},
                {QStringLiteral("arenaKiB"), double(mi.arena / 1024)},
                {QStringLiteral("mappedKiB"), double(mi.hblkhd / 1024)}},
            id);
        return;
    }
    if (cmd == QLatin1String("audit")) {
        send(socket, {{QStringLiteral("ok"), true}, {QStringLiteral("findings"), KyTestAudit::findings()}}, id);
        return;
    }
    if (cmd == QLatin1String("timers")) {
        send(socket, hiddenTimers(this), id);
        return;
    }
    if (cmd == QLatin1String("loop")) {
        // The pause that ends with this very request counts too.
        m_longestPauseMs = qMax(m_longestPauseMs, m_lastBeat.elapsed() - beatMs);
        send(socket, {{QStringLiteral("ok"), true}, {QStringLiteral("longestPauseMs"), m_longestPauseMs}}, id);
        if (request.value(QStringLiteral("reset")).toBool()) {
            m_longestPauseMs = 0;
            m_lastBeat.restart();
        }
        return;
    }
    QWidget *w = findWidget(name);
    if (cmd == QLatin1String("visible")) {
        send(socket, {{QStringLiteral("ok"), true}, {QStringLiteral("visible"), w && w->isVisible()}}, id);
        return;
    }
    if (!w) {
        send(socket,
            {{QStringLiteral("ok"), cmd == QLatin1String("find")}, {QStringLiteral("found"), false},
                {QStringLiteral("error"), QStringLiteral("no widget named %1").arg(name)}},
            id);
        return;
    }
    if (cmd == QLatin1String("find"))
        send(socket, describe(w), id);
    else if (cmd == QLatin1String("reveal")) {
        // What a user scrolls to before tapping: every scroll area around the widget brings it into view.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(p); area && area->widget() && area->widget()->isAncestorOf(w))
                area->ensureWidgetVisible(w, 0, 0);
        }
        send(socket, describe(w), id);
    } else if (cmd == QLatin1String("text"))
        send(socket, {{QStringLiteral("ok"), true}, {QStringLiteral("text"), widgetText(w)}}, id);
    else if (cmd == QLatin1String("click")) {
        click(w);
        send(socket, {{QStringLiteral("ok"), true}}, id);
    } else
        send(socket, failure(QStringLiteral("unknown command %1").arg(cmd)), id);
}

void KyTestPort::waitUntil(QLocalSocket *socket, const QJsonObject &request)
{
    const QString name = request.value(QStringLiteral("name")).toString();
    const bool forText = request.value(QStringLiteral("cmd")).toString() == QLatin1String("waitText");
    const QString text = request.value(QStringLiteral("text")).toString();
    const bool visible = request.value(QStringLiteral("visible")).toBool(true);
    const QJsonValue id = request.value(QStringLiteral("id"));
    const int timeoutMs = qBound(0, request.value(QStringLiteral("timeoutMs")).toInt(5000), maxWaitMs);
    auto deadline = std::make_shared<QDeadlineTimer>(timeoutMs);
    auto *timer = new QTimer(socket);
    QPointer<QLocalSocket> peer(socket);
    auto check = [=] {
        QWidget *w = findWidget(name);
        const bool met = forText ? (w && w->isVisible() && widgetText(w) == text) : ((w && w->isVisible()) == visible);
        if (!met && !deadline->hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (!peer)
            return;
        QJsonObject reply{{QStringLiteral("ok"), met}};
        if (w)
            reply.insert(QStringLiteral("text"), widgetText(w));
        if (!met)
            reply.insert(QStringLiteral("error"), QStringLiteral("timed out waiting for %1").arg(name));
        send(peer, reply, id);
    };
    connect(timer, &QTimer::timeout, this, check);
    timer->start(pollMs);
    check();
}
