#include "KyCourseAdd.h"

#include "COption.h"
#include "CTokenManager.h"
#include "Component/KyCourseButton.h"
#include "Component/KyCourseLEComboBox.h"
#include "Component/KyCourseLineEdit.h"
#include "Component/KyCourseRollingUI.h"
#include "Ky3ClassHttpSession.h"
#include "KyApplianceTime.h"
#include "KyBuildSettings.h"
#include "KyMessageDialog.h"
#include "KyOneAnswer.h"
#include "KyRemoteButtons.h"
#include "calendar/VqPopupCalendar.h"
#include "scaling/KyScaling.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace {
// A request whose start lies this far in the past counts as starting now.
constexpr qint64 StartGraceMs = 120000;
// A new course lasts 40 minutes unless the user says otherwise.
constexpr int DefaultLengthS = 2400;
const QString DayFormat = QStringLiteral("yyyy-MM-dd");
const QString StampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString hhmm(int hour, int minute)
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

QString appText(const char *name)
{
    return qApp->property(name).toString();
}

// The form speaks the appliance's wall time, the time of the status bar's clock, whatever
// zone this PC is set to.
QDateTime stamp(const QString &day, const QString &hhmmText)
{
    const QDateTime wall = QDateTime::fromString(QStringLiteral("%1 %2:00").arg(day, hhmmText), StampFormat);
    return wall.isValid() ? QDateTime(wall.date(), wall.time(), KyApplianceTime::zone()) : QDateTime();
}
} // namespace

KyCourseAdd::KyCourseAdd(QWidget *parent) : QDialog(parent)
{
    // A child widget of its owner's window, not a window of its own.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui.setupUi(this);

    m_modeGroup.setExclusive(true);
    m_modeGroup.addButton(ui.cbCourseMode);
    m_modeGroup.addButton(ui.cbMeetingMode);

    rollingBegin = new KyCourseRollingUI(this);
    rollingEnd = new KyCourseRollingUI(this);
    popupCalendar = new VqPopupCalendar(this);
    popupCalendar->hide();

    conflictDialog = new KyMessageDialog(parentWidget());
    conflictDialog->setCloseButtonVisible(false);
    conflictDialog->setCancelButtonVisible(true);
    conflictDialog->setOkText(tr("Continue"));
    conflictDialog->setText(
        tr("The selected time period conflicts with other rooms. Do you want to continue creating it?"));
    KyScaling::apply(conflictDialog);
    conflictDialog->hide();

    connect(&m_modeGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
        &KyCourseAdd::slotCourseModeGroupButtonClicked);
    connect(ui.pbClose, &QPushButton::pressed, this, &KyCourseAdd::signalClose);
    connect(ui.pbCancel, &QPushButton::pressed, ui.pbClose, &QPushButton::pressed);
    connect(ui.leOpenDate, &KyCourseLineEditIcon::signalClicked, this, &KyCourseAdd::slotLeOpenDateClicked);
    connect(ui.leOpenDate, &KyCourseLineEditIcon::signalIconClicked, this, &KyCourseAdd::slotLeOpenDateClicked);
    connect(ui.cbBegin, &KyCourseLEComboBox::signalTriggered, this, &KyCourseAdd::slotCbBeginTriggered);
    connect(ui.cbEnd, &KyCourseLEComboBox::signalTriggered, this, &KyCourseAdd::slotCbEndTriggered);
    connect(rollingBegin, &KyCourseRollingUI::signalCancel, ui.cbBegin, &KyCourseLEComboBox::slotSetIconReset);
    connect(rollingEnd, &KyCourseRollingUI::signalCancel, ui.cbEnd, &KyCourseLEComboBox::slotSetIconReset);
    connect(rollingBegin, &KyCourseRollingUI::signalSubmit, this, &KyCourseAdd::slotRollingBeginSubmit);
    connect(rollingEnd, &KyCourseRollingUI::signalSubmit, this, &KyCourseAdd::slotRollingEndSubmit);
    connect(ui.pbSubmit, &QPushButton::clicked, this, &KyCourseAdd::slotPbSubmitSubmit);
    connect(popupCalendar, &VqPopupCalendar::sigClicked, this, &KyCourseAdd::slotPopupCalendarClicked);
    connect(this, &KyCourseAdd::signalCourseAddNeedConfirm, this, &KyCourseAdd::slotCourseAddNeedConfirm);
    connect(conflictDialog, &QDialog::finished, this, &KyCourseAdd::onConflictFinished);
    connect(CTokenManager::getInstance(), &CTokenManager::deviceVersionChanged, this, &KyCourseAdd::updateDeviceType);

    // A request that fails in the session gets no answer: Create must work again.
    auto *session = Ky3ClassHttpSession::getInstance();
    connect(session, &Ky3ClassHttpSession::signalDeviceLogout, this, &KyCourseAdd::releaseRequest);
    connect(session, &Ky3ClassHttpSession::errorOccured, this, &KyCourseAdd::releaseRequest);
    connect(session, &Ky3ClassHttpSession::signalNetworkError, this, &KyCourseAdd::releaseRequest);

    initData();
    updateDeviceType();
}

KyCourseAdd::~KyCourseAdd()
{
    delete conflictDialog;
}

void KyCourseAdd::initData()
{
    m_requestOutstanding = false;
    ui.leTitle->clear();
    ui.leUserName->clear();
    ui.leOpenDate->clear();
    ui.cbCourseMode->setChecked(true);
    ui.lePassword->clear();
    ui.lePassword->hide();
    const QDateTime now = QDateTime::currentDateTime().toTimeZone(KyApplianceTime::zone());
    ui.leOpenDate->setText(now.date().toString(DayFormat));
    hideTips();
    m_passwordFlag = 0;
    ui.stageSwitchBtn->setChecked(true);
    ui.muteSwitchBtn->setChecked(false);
    ui.limitSwitchBtn->setChecked(true);

    QString lecturer;
    QString title;
    const QString clock = now.toString(QStringLiteral("hhmmss"));
    if (CTokenManager::getInstance()->hasUserToken()) {
        lecturer = appText("info_user_name");
        title = QStringLiteral("%1%2%3").arg(lecturer, tr("Room"), clock);
    } else {
        lecturer = appText("info_device_name");
        title = QStringLiteral("%1-%2-%3").arg(appText("info_build_name"), appText("info_room_name"), clock);
    }
    rollingBegin->setHour(now.time().hour());
    rollingBegin->setMinute(now.time().minute());
    ui.cbBegin->setText(hhmm(now.time().hour(), now.time().minute()));
    const QTime end = now.addSecs(DefaultLengthS).time();
    rollingEnd->setHour(end.hour());
    rollingEnd->setMinute(end.minute());
    ui.cbEnd->setText(hhmm(end.hour(), end.minute()));
    ui.leUserName->setText(lecturer);
    ui.leTitle->setText(title);
}

QDate KyCourseAdd::selectedDate() const
{
    return QDate::fromString(ui.leOpenDate->text(), DayFormat);
}

void KyCourseAdd::updateDeviceType()
{
    if (CTokenManager::getInstance()->deviceVersion != 2)
        return;
    setWindowTitle(tr("Create Meeting"));
    ui.m_pLabTopbarTitle->setText(tr("Create Meeting"));
    ui.pbSubmit->setText(tr("Create Meeting"));
    ui.labOpenTime->setText(tr("Meeting Day"));
    ui.labCruseDuration->setText(tr("Meeting Time"));
    ui.labelStage->setText(tr("Members auto stage"));
    ui.labelMute->setText(tr("Members auto mute"));
    ui.labelMute_2->setText(tr("Members auto authority"));
    ui.leTitle->setPlaceholderText(tr("Input meeting name"));
    ui.alignCaptions();
    conflictDialog->setText(
        tr("The selected time period conflicts with other meetings. Do you want to continue creating it?"));
}

void KyCourseAdd::hideTips()
{
    for (QLabel *label : {ui.labTitleTips, ui.labUserTips, ui.labPasswordTips, ui.labTimeTips})
        label->hide();
}

void KyCourseAdd::showTip(QLabel *label, const QString &text)
{
    label->setText(text);
    label->show();
}

int KyCourseAdd::flag(const KySwitchBtn *button) const
{
    return button->isChecked() ? 1 : 0;
}

qint64 KyCourseAdd::formTimeMs(const QString &hhmmText) const
{
    const QDateTime start = stamp(ui.leOpenDate->text(), hhmmText);
    return start.isValid() ? start.toMSecsSinceEpoch() : -1;
}

void KyCourseAdd::slotCourseModeGroupButtonClicked(QAbstractButton *)
{
    m_passwordFlag = ui.cbMeetingMode->isChecked() ? 1 : 0;
    ui.lePassword->setVisible(m_passwordFlag == 1);
    if (ui.lePassword->text().isEmpty())
        ui.lePassword->setText(COption::builtIn(QStringLiteral("Course"), QStringLiteral("DefaultPassword"),
            QString::fromUtf8(KyBuild::courseDefaultPassword)));
    if (m_passwordFlag == 0)
        ui.labPasswordTips->hide();
}

void KyCourseAdd::slotLeOpenDateClicked()
{
    const QDate day = QDate::fromString(ui.leOpenDate->text(), DayFormat);
    popupCalendar->setCurrentDateTime(day.year(), day.month(), day.day(), false);
    const QPoint corner = ui.leOpenDate->mapToGlobal(QPoint(0, 0));
    popupCalendar->move(corner + QPoint(ui.leOpenDate->width() + 30, 4));
    popupCalendar->show();
}

void KyCourseAdd::slotPopupCalendarClicked(QDate date, int)
{
    ui.leOpenDate->setText(date.toString(DayFormat));
    popupCalendar->hide();
}

namespace {
void placeUnder(QWidget *picker, QWidget *field)
{
    const QPoint corner = field->mapToGlobal(QPoint(0, 0));
    picker->move(corner.x() + field->width() - picker->width(), corner.y() + field->height() + 10);
}
} // namespace

void KyCourseAdd::slotCbBeginTriggered(bool checked)
{
    if (!checked) {
        rollingBegin->hide();
        return;
    }
    placeUnder(rollingBegin, ui.cbBegin);
    rollingBegin->show();
}

void KyCourseAdd::slotCbEndTriggered(bool checked)
{
    if (!checked) {
        rollingEnd->hide();
        return;
    }
    placeUnder(rollingEnd, ui.cbEnd);
    rollingEnd->show();
}

void KyCourseAdd::slotRollingBeginSubmit(int hour, int minute)
{
    ui.cbBegin->setText(hhmm(hour, minute));
    ui.cbBegin->slotSetIconReset();
    const QDateTime start = stamp(ui.leOpenDate->text(), hhmm(hour, minute));
    if (start.isValid()) {
        const QTime end = start.addSecs(DefaultLengthS).time();
        ui.cbEnd->setText(hhmm(end.hour(), end.minute()));
    }
}

void KyCourseAdd::slotRollingEndSubmit(int hour, int minute)
{
    ui.cbEnd->setText(hhmm(hour, minute));
    ui.cbEnd->slotSetIconReset();
}

void KyCourseAdd::slotPbSubmitSubmit()
{
    // A second Create before the answer would schedule the course twice.
    if (m_editMode || m_requestOutstanding)
        return;
    hideTips();
    if (ui.leTitle->text().isEmpty())
        return showTip(ui.labTitleTips, tr("Course name empty"));
    if (ui.leUserName->text().isEmpty())
        return showTip(ui.labUserTips, tr("User name empty"));
    if (m_passwordFlag == 1) {
        if (ui.lePassword->text().isEmpty())
            return showTip(ui.labPasswordTips, tr("Password empty"));
        if (ui.lePassword->text().size() != 4)
            return showTip(ui.labPasswordTips, tr("Password is limited to 4 digits"));
        ui.labPasswordTips->hide();
    }
    const qint64 startMs = formTimeMs(ui.cbBegin->text());
    const qint64 endMs = formTimeMs(ui.cbEnd->text());
    if (QDateTime::currentMSecsSinceEpoch() - startMs > StartGraceMs)
        return showTip(ui.labTimeTips, tr("The start time cannot be earlier than the current time"));
    if (startMs >= endMs)
        return showTip(ui.labTimeTips, tr("The end time cannot be earlier than the start time"));

    m_requestJson = QJsonObject{
        {QStringLiteral("courseName"), ui.leTitle->text()},
        {QStringLiteral("coursePassword"), ui.lePassword->text()},
        {QStringLiteral("courseSourceType"), 4},
        {QStringLiteral("courseType"), m_courseType},
        {QStringLiteral("teachStime"), startMs},
        {QStringLiteral("teachEtime"), endMs},
        {QStringLiteral("teacherName"), ui.leUserName->text()},
        {QStringLiteral("passwordFlag"), m_passwordFlag},
        {QStringLiteral("violenceType"), 0},
        {QStringLiteral("autoOnstageFlag"), flag(ui.stageSwitchBtn)},
        {QStringLiteral("autoSilentFlag"), flag(ui.muteSwitchBtn)},
        {QStringLiteral("autoAuthorizeFlag"), flag(ui.limitSwitchBtn)},
    };
    auto *session = Ky3ClassHttpSession::getInstance();
    QObject::disconnect(session, &Ky3ClassHttpSession::signalCourseAddNeedConfirm, nullptr, nullptr);
    connect(session, &Ky3ClassHttpSession::signalCourseAddNeedConfirm, this,
        &KyCourseAdd::slotCourseHttpCourseAddNeedConfirm);
    sendCourseAdd();
}

void KyCourseAdd::sendCourseAdd()
{
    auto *session = Ky3ClassHttpSession::getInstance();
    m_requestOutstanding = true;
    const QByteArray body = QJsonDocument(m_requestJson).toJson(QJsonDocument::Compact);
    KyOneAnswer::request(session, &Ky3ClassHttpSession::signalCourseAdd, this, &KyCourseAdd::slotCourseHttpCourseAdd,
        [&] { session->courseAdd(body, {}); });
}

void KyCourseAdd::releaseRequest()
{
    m_requestOutstanding = false;
}

void KyCourseAdd::slotCourseHttpCourseAddNeedConfirm(bool, QString, QJsonObject)
{
    auto *session = Ky3ClassHttpSession::getInstance();
    KyOneAnswer::taken(session, &Ky3ClassHttpSession::signalCourseAdd);
    KyOneAnswer::taken(session, &Ky3ClassHttpSession::signalCourseAddNeedConfirm);
    m_requestOutstanding = false;
    Q_EMIT signalCourseAddNeedConfirm();
}

void KyCourseAdd::slotCourseAddNeedConfirm()
{
    // The question takes the form's place; Cancel brings the form back as it was.
    hide();
    if (QWidget *owner = conflictDialog->parentWidget())
        conflictDialog->move(owner->rect().center() - conflictDialog->rect().center());
    conflictDialog->show();
    conflictDialog->raise();
}

void KyCourseAdd::onConflictFinished(int result)
{
    if (result != QDialog::Accepted) {
        show();
        return;
    }
    m_requestJson.insert(QStringLiteral("violenceType"), 1);
    sendCourseAdd();
}

void KyCourseAdd::slotCourseHttpCourseAdd(bool status, QString msg, QJsonObject data)
{
    auto *session = Ky3ClassHttpSession::getInstance();
    KyOneAnswer::taken(session, &Ky3ClassHttpSession::signalCourseAdd);
    KyOneAnswer::taken(session, &Ky3ClassHttpSession::signalCourseAddNeedConfirm);
    m_requestOutstanding = false;
    if (!status) {
        Q_EMIT signalSubmitStatus(false, tr("remote-Please check the network Settings"));
        return;
    }
    Q_EMIT signalSubmitStatus(true, msg);
    getCourseDetailCourseInfo(data.value(QStringLiteral("deliverId")).toVariant().toString());
}

void KyCourseAdd::getCourseDetailCourseInfo(const QString &deliverId)
{
    auto *session = Ky3ClassHttpSession::getInstance();
    const QByteArray body = QJsonDocument(
        QJsonObject{{QStringLiteral("deliverId"), deliverId}, {QStringLiteral("baseApi"), session->host()}})
                                .toJson(QJsonDocument::Compact);
    KyOneAnswer::request(session, &Ky3ClassHttpSession::signalCourseDetailCourseInfo, this,
        &KyCourseAdd::slotCourseHttpCourseDetailCourseInfo, [&] { session->getCourseDetailCourseInfo(body, {}); });
}

void KyCourseAdd::slotCourseHttpCourseDetailCourseInfo(bool, QString, QJsonObject data)
{
    KyOneAnswer::taken(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::signalCourseDetailCourseInfo, this);
    Q_EMIT createRemoteRoomResult(data.toVariantMap());
}

void KyCourseAdd::keyPressEvent(QKeyEvent *event)
{
    // Escape never closes a course dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
