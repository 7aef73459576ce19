#include "Component/KyTitleBar.h"

#include "CFloatTipsWidget.h"
#include "CTokenManager.h"
#include "Component/KyNetworkIndicator.h"
#include "Component/KyZKMinCloseWidget.h"
#include "KyBaseStyleWidget.h"
#include "KyRemoteButtons.h"
#include "kybridgesocket.h"
#include "theme/KyTheme.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// The title bar's blue mark between items, with its spacing on each side.
void addSeparator(QHBoxLayout *row)
{
    auto *mark = new QLabel;
    mark->setFixedSize(4, 24);
    mark->setStyleSheet(Theme::sheet(u"background: @Action;"));
    row->addSpacing(20);
    row->addWidget(mark);
    row->addSpacing(20);
}

QHBoxLayout *plainRow(QWidget *owner)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

QLabel *named(QLabel *&member, const char *objectName, const QString &text = {})
{
    member = new QLabel(text);
    member->setObjectName(QString::fromLatin1(objectName));
    return member;
}
} // namespace

void KyTitleBarForm::setupUi(QWidget *titleBar)
{
    auto *main = new QHBoxLayout(titleBar);
    main->setContentsMargins(20, 0, 20, 0);
    main->setSpacing(0);

    backArea = new KyBaseStyleWidget;
    backArea->setObjectName(QStringLiteral("backArea"));
    backArea->setCursor(Qt::PointingHandCursor);
    QHBoxLayout *backRow = plainRow(backArea);
    backRow->addSpacing(18);
    backRow->addWidget(new KyImageButton(QStringLiteral(":/images/back")));
    backRow->addSpacing(16);
    backRow->addWidget(named(backLabel, "backLabel", KyTitleBar::tr("end")));
    backLabel->setStyleSheet(QStringLiteral("font-size: 24px;"));
    main->addWidget(backArea);
    main->addStretch();

    qrCodeButton = new KySuperButton(QStringLiteral(":/images/qr_code"));
    qrCodeButton->setObjectName(QStringLiteral("qrCodeButton"));
    qrCodeButton->setText(KyTitleBar::tr("Share QR code"));
    // A push button's own size hint knows nothing of the picture and text laid out inside it.
    qrCodeButton->setMinimumSize(qrCodeButton->layout()->sizeHint());
    main->addWidget(qrCodeButton);
    addSeparator(main);
    networkButton = new KyNetworkSignalBtn;
    networkButton->setObjectName(QStringLiteral("networkButton"));
    networkButton->setCheckable(true);
    // Wider where the language's word for the network needs it.
    networkButton->setFixedSize(qMax(136, networkButton->layout()->minimumSize().width()), 44);
    main->addWidget(networkButton);
    addSeparator(main);

    durationBox = new QWidget;
    durationBox->setObjectName(QStringLiteral("durationBox"));
    QHBoxLayout *durationRow = plainRow(durationBox);
    durationRow->addWidget(named(durationCaption, "durationCaption", KyTitleBar::tr("duration:")));
    durationRow->addWidget(named(durationValue, "durationValue", QStringLiteral("00:00:00")));
    addSeparator(durationRow);
    main->addWidget(durationBox);

    main->addWidget(named(roomIdCaption, "roomIdCaption", KyTitleBar::tr("room id:")));
    main->addWidget(named(roomIdValue, "roomIdValue"));
    addSeparator(main);
    main->addWidget(named(roomNameCaption, "roomNameCaption", KyTitleBar::tr("Room name:")));
    main->addWidget(named(roomNameValue, "roomNameValue"));

    lecturerBox = new QWidget;
    lecturerBox->setObjectName(QStringLiteral("lecturerBox"));
    QHBoxLayout *lecturerRow = plainRow(lecturerBox);
    addSeparator(lecturerRow);
    lecturerRow->addWidget(named(lecturerCaption, "lecturerCaption", KyTitleBar::tr("Lecturer:")));
    lecturerRow->addWidget(named(lecturerValue, "lecturerValue"));
    main->addWidget(lecturerBox);

    minClose = new KyZKMinCloseWidget(titleBar);
    // As large as its two 56 px buttons: smaller, the close button ran past its edges.
    minClose->setFixedSize(minClose->layout()->minimumSize());
    main->addSpacing(20);
    main->addWidget(minClose);
}

KyTitleBar::KyTitleBar(QWidget *roomWindow, QWidget *parent) : QWidget(parent), m_roomWindow(roomWindow)
{
    setFixedHeight(80);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(Theme::sheet(u".KyTitleBar{background: @Panel;}QLabel{font-size: 20px;color: @Text;}"));
    ui.setupUi(this);
    ui.minClose->setMainWidget(roomWindow);

    m_networkPop = new KyNetworkPopWidget(this);
    m_networkPop->setTriggerWidget(ui.networkButton);
    m_networkPop->hide();

    m_durationTimer.setInterval(1000);
    connect(&m_durationTimer, &QTimer::timeout, this, &KyTitleBar::slotDurationTimerTimeOut);
    connect(ui.backArea, &KyBaseStyleWidget::mouseClickSignal, this, [this] {
        if (!ui.backArea->isEnabled())
            return;
        ui.backArea->setEnabled(false);
        Q_EMIT sigBackClick();
    });
    connect(ui.qrCodeButton, &QPushButton::clicked, this, &KyTitleBar::sigQrCodeClicked);
    connect(KyBridgeSocket::getInstance(), &KyBridgeSocket::sigNetworkStatus, this, &KyTitleBar::slotNetworkStatus,
        Qt::QueuedConnection);
    connect(CTokenManager::getInstance(), &CTokenManager::deviceVersionChanged, this, &KyTitleBar::applyDeviceCaptions);
    connect(ui.networkButton, &QPushButton::clicked, this, [this](bool checked) {
        const QPoint g = ui.networkButton->mapToGlobal(QPoint(0, 0));
        m_networkPop->move(
            g.x() + ui.networkButton->width() / 2 - m_networkPop->width() / 2, g.y() + ui.networkButton->height() + 10);
        m_networkPop->setVisible(checked);
    });
    connect(m_networkPop, &KyPopupWidget::hidePopupWidget, this, [this] { ui.networkButton->setChecked(false); });
    applyDeviceCaptions();
}

KyTitleBar::~KyTitleBar() = default;

void KyTitleBar::applyDeviceCaptions()
{
    if (CTokenManager::getInstance()->deviceVersion != 2)
        return;
    ui.roomIdCaption->setText(tr("Meeting No.:"));
    ui.roomNameCaption->setText(tr("Meeting Name:"));
}

void KyTitleBar::setRoomData(const QVariantMap &map)
{
    ui.roomIdValue->setText(map.value(QStringLiteral("coursenumber")).toString());
    QString name = map.value(QStringLiteral("roomname")).toString();
    QFont font = this->font();
    font.setPixelSize(20);
    elideText(name, font, 180, Qt::ElideRight);
    ui.roomNameValue->setText(name);
    ui.lecturerValue->setText(map.value(QStringLiteral("teachername")).toString());
    const bool permanent = map.value(QStringLiteral("isForever")).toBool();
    ui.durationBox->setVisible(!permanent);
    if (permanent) {
        ui.lecturerCaption->setText(tr("classroom:"));
        ui.lecturerValue->setText(map.value(QStringLiteral("classroomName")).toString());
    } else {
        ui.lecturerCaption->setText(tr("speaker:"));
        ui.lecturerValue->setText(map.value(QStringLiteral("teachername")).toString());
    }
    m_elapsedMs = QDateTime::currentMSecsSinceEpoch() - map.value(QStringLiteral("begintime")).toLongLong();
    m_elapsedTime = QDateTime::fromMSecsSinceEpoch(m_elapsedMs, Qt::UTC).time();
    showElapsed();
    m_durationTimer.start();
}

void KyTitleBar::showElapsed()
{
    if (m_elapsedMs > 0)
        ui.durationValue->setText(m_elapsedTime.toString(QStringLiteral("hh:mm:ss")));
}

void KyTitleBar::slotDurationTimerTimeOut()
{
    m_elapsedMs += 1000;
    m_elapsedTime = m_elapsedTime.addSecs(1);
    showElapsed();
}

void KyTitleBar::resetRoom()
{
    m_durationTimer.stop();
    ui.durationValue->setText(QStringLiteral("00:00:00"));
    ui.roomIdValue->clear();
    ui.roomNameValue->clear();
    ui.lecturerValue->clear();
    m_elapsedMs = 0;
    m_elapsedTime = QTime(0, 0);
    m_networkPop->hide();
    ui.networkButton->setChecked(false);
}

void KyTitleBar::slotNetworkStatus(const QVariantMap &status)
{
    const int lost = qBound(0, status.value(QStringLiteral("lost")).toInt(), 100);
    const int rtt = qMax(0, status.value(QStringLiteral("rtt")).toInt());
    if (m_networkPop)
        m_networkPop->setData(lost, rtt);
    ui.networkButton->setLevel(lost, rtt);
}

void KyTitleBar::updateQuitButton()
{
    ui.backArea->setEnabled(true);
}
