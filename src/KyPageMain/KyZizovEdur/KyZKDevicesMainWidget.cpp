/*
 * Switches one window between the device lists and a host page, and fits the interface to the
 * window's size. A join request from the lists runs the join callback, then brings up the host
 * page and the floating tool group; the group's return signal runs the leave callback and goes
 * back to the lists. The window to host has to arrive through setMainWindow before reserved space
 * can reach its pages. A resize recomputes the scale, puts the group back at the right edge and
 * reserves its width again.
 */
#include "KyZizovEdur/KyZKDevicesMainWidget.h"
#include "theme/KyTheme.h"

#include "KyZizovEdur/KyZKDevicesMainWidgetForm.h"
#include "KyZizovEdur/KyZKToolButtonWidget.h"
#include "KyZizovEdur/KyZizovEdurDevicesListWidget.h"
#include "KyZizovEdur/KyZizovEdurDevicesListWidgetForm.h"
#include "controls/KyPageBase.h"
#include "scaling/KyScaling.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

KyZKDevicesMainWidget::KyZKDevicesMainWidget(QWidget *parent, const QString &devicesPath, int initDelayMs)
    : QWidget(parent), ui(std::make_unique<KyZKDevicesMainWidgetForm>())
{
    ui->setupUi(this, new KyZizovEdurDevicesListWidget(nullptr, devicesPath, initDelayMs));
    // The hosted main window has a fixed design size; it must not force the top window to
    // it, or a smaller screen could never rescale.
    ui->verticalLayout->setSizeConstraint(QLayout::SetNoConstraint);

    m_host = new QWidget;
    m_host->setObjectName(QStringLiteral("mainControlWidget"));
    // Filled by its palette, not a style sheet: a sheet here would restyle the whole main
    // window it hosts, every page polished once more at start-up.
    QPalette fill = m_host->palette();
    fill.setColor(QPalette::Window, Theme::color(Theme::Color::Backdrop));
    m_host->setPalette(fill);
    m_host->setAutoFillBackground(true);
    auto *hostLayout = new QHBoxLayout(m_host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    ui->stackedWidget->addWidget(m_host);
    setWindowTitle(KyZizovEdurDevicesListWidgetForm::programTitle());

    // A direct child outside the layout, so it floats over the stack and is placed by hand in
    // onUpdateScale.
    m_tool = new KyZKToolButtonWidget(this);
    m_tool->hide();
    m_tool->setReturnText(tr("Return"));

    connect(ui->devicesPage, &KyZizovEdurDevicesListWidget::sigJoinDevice, this, &KyZKDevicesMainWidget::onJoinDevice);
    connect(m_tool, &KyZKToolButtonWidget::sigReturnZK, this, &KyZKDevicesMainWidget::onReturn);
}

KyZKDevicesMainWidget::~KyZKDevicesMainWidget() = default;

KyZizovEdurDevicesListWidget *KyZKDevicesMainWidget::devicesPage() const
{
    return ui->devicesPage;
}

bool KyZKDevicesMainWidget::hostShown() const
{
    return ui->stackedWidget->currentWidget() == m_host;
}

void KyZKDevicesMainWidget::setMainWindow(QWidget *window)
{
    m_mainWindow = window;
    // Adding the window to the layout also makes m_host its parent, which mapFrom in
    // reserveForTool depends on.
    if (window)
        m_host->layout()->addWidget(window);
    ui->stackedWidget->setCurrentWidget(ui->devicesPage);
}

void KyZKDevicesMainWidget::onJoinDevice(QString, QString ip)
{
    if (ip.isEmpty())
        return;
    if (m_link.join)
        m_link.join(ip);
    ui->stackedWidget->setCurrentWidget(m_host);
    m_tool->show();
    m_tool->raise();
    // Must follow show(), because the reserved width is taken only while the group is not hidden.
    reserveForTool();
}

void KyZKDevicesMainWidget::onReturn()
{
    Q_EMIT sigReturnToDevices();
    if (m_link.leave)
        m_link.leave();
    m_tool->hide();
    reserveForTool();
    ui->stackedWidget->setCurrentWidget(ui->devicesPage);
}

void KyZKDevicesMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    onUpdateScale();
}

void KyZKDevicesMainWidget::onUpdateScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize();
    qInfo() << "update scale:" << screenSize << size();
    const qreal ratio = qApp->devicePixelRatio();
    const bool skip = ratio > 1 || (ratio == 1 && screenSize.width() >= 1920 && screenSize.height() >= 1080);
    if (!skip) {
        const int w = width(), h = height();
        // The tighter side decides against a 1920x1080 design: 1366x768 gives 12294 > 12288, so
        // the height rules and the scale is 768 / 1080 = 0.711; 1280x1024 gives 11520 < 16384, so
        // it is 1280 / 1920 = 0.667.
        const double scale = qint64(w) * 9 > qint64(h) * 16 ? h / 1080.0 : w / 1920.0;
        qApp->setProperty("appScale", scale);
        QFont font = QApplication::font();
        // At scale 0.711 this is int(12.8) = 12 pixels; the floor of 1 is there because Qt rejects
        // a pixel size of 0.
        font.setPixelSize(qMax(1, int(scale * 18)));
        QApplication::setFont(font);
        KyScaling::setScaling(int(scale * 1920), 1920);
        qInfo() << "update scale:" << size() << scale << screenSize;
        const auto children = this->children();
        for (QObject *child : children) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (widget && widget->parentWidget() == this)
                KyScaling::apply(widget);
        }
    }
    // Done even when scaling is skipped, since the right edge moves with every resize.
    m_tool->move(width() - m_tool->width(), (height() - m_tool->height()) / 2 - 20);
    reserveForTool();
}

void KyZKDevicesMainWidget::reserveForTool()
{
    if (!m_mainWindow)
        return;
    int reserved = 0;
    // isHidden() reports the group's own flag, so the answer is right even while the top window is
    // not yet on screen.
    if (!m_tool->isHidden()) {
        const QRect shown = m_tool->footprint().translated(m_tool->pos());
        const QPoint left = m_mainWindow->mapFrom(this, shown.topLeft());
        // For a hosted window 1920 wide with the group's left edge at 1840, 80 pixels are
        // reserved; a group lying wholly to its right reserves 0.
        reserved = qMax(0, m_mainWindow->width() - left.x());
    }
    const auto pages = m_mainWindow->findChildren<KyPageBase *>();
    for (KyPageBase *page : pages)
        page->setReservedRight(reserved);
}
