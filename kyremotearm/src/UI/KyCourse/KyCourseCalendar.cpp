/*
 * Runs the course calendar page: it lays the page out, opens the create, join, list and remove
 * dialogs, and turns their results and the session's answers into calendar moves, history reloads
 * or toasts. The create, join and list widgets are made on first use and then kept, so their state
 * is reset or reloaded on each opening. Most masks and all toasts are requested through signals
 * and drawn by whoever listens. Delete and mute requests go out through KyOneAnswer::request, and
 * their handlers report the answer back with KyOneAnswer::taken. setMainWidget has to come before
 * the first create or join, because those dialogs take their parent when they are made.
 */
#include "KyCourseCalendar.h"

#include "CTokenManager.h"
#include "Component/KyCourseButton.h"
#include "Component/KyCourseTitleBar.h"
#include "Ky3ClassHttpSession.h"
#include "KyBaseStyleWidget.h"
#include "KyCourseAdd.h"
#include "KyCourseCalendarList.h"
#include "KyCourseJoin.h"
#include "KyCourseMask.h"
#include "KyCoursePassword.h"
#include "KyLoadingWidget.h"
#include "KyLogMask.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "KyOneAnswer.h"
#include "calendar/KyRemoteCalendar.h"
#include "kybridgesocket.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QStackedWidget>
#include <QTimer>

namespace {
Ky3ClassHttpSession *session()
{
    return Ky3ClassHttpSession::getInstance();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

const QString BlueButton = Theme::sheet(u"QPushButton{font-size:18px;border-radius:3px;color:@Text;"
                                        "background:@CalendarChosen;border:none;outline:none;}");

// The name must equal the #name in the sheet passed along, or the rule does not match and the line
// stays without its colour.
QLabel *line(const char *name, const QString &sheet)
{
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(sheet);
    return label;
}
} // namespace

// Builds the page from left to right: a 400 px column with the buttons and calendar, a 2 px line,
// the day header over the stacked list area, and a closing 2 px line.
void KyCourseCalendarForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("KyCourseCalendar"));
    page->setStyleSheet(Theme::sheet(u"QWidget#KyCourseCalendar{background-color:@CourseBackdrop;}"));
    titleBar = new KyCourseTitleBar(page);
    QLabel *topLine = fixedHeight(line("labHLine", Theme::sheet(u"QLabel#labHLine{background:@CalendarLine;}")), 2);

    pbCreate = new QPushButton(KyCourseCalendar::tr("Create"));
    pbCreate->setObjectName(QStringLiteral("pbCreate"));
    pbJoin = new QPushButton(KyCourseCalendar::tr("Join"));
    pbJoin->setObjectName(QStringLiteral("pbJoin"));
    pbToday = new KyCourseButton(nullptr, 11);
    pbToday->setObjectName(QStringLiteral("pbToday"));
    pbToday->setText(KyCourseCalendar::tr("Today"));
    // The cast gives the braced list a single element type; a range-for cannot deduce one from
    // QPushButton and KyCourseButton pointers mixed.
    for (QPushButton *button : {pbCreate, pbJoin, static_cast<QPushButton *>(pbToday)})
        button->setStyleSheet(BlueButton);
    pbCreate->setFixedSize(176, 70);
    pbJoin->setFixedSize(176, 70);
    pbToday->setFixedSize(260, 50);
    calendar = new KyRemoteCalendar;
    calendar->setFixedSize(400, 620);
    calendar->loadCourseDate({});

    QWidget *left = nullptr, *header = nullptr;
    auto *icon = new KyImageLabel(QStringLiteral(":/images/Resources/KyCourse/CourseEmpty2.svg"), false);
    icon->setObjectName(QStringLiteral("labEmptyIcon"));
    icon->setFixedSize(116, 76);
    QLabel *emptyText = nullptr;
    stackedWidget = new QStackedWidget;
    // The first page added becomes the current one, so the stack starts on the empty notice.
    stackedWidget->addWidget(widget(widgetEmpty, "widgetEmpty", Theme::None,
        Column{Margins{0}, Spacing{0}, Stretch{}, Aligned{icon, Qt::AlignHCenter},
            Aligned{
                fixed(label(emptyText, "labEmptyTxt", Theme::None, KyCourseCalendar::tr("No content"), Qt::AlignCenter),
                    116, 76),
                Qt::AlignHCenter},
            Stretch{}}));
    widgetEmpty->setStyleSheet(Theme::sheet(u"QWidget#widgetEmpty{background-color:@CourseBackdrop;}"));
    emptyText->setStyleSheet(Theme::sheet(u"QLabel#labEmptyTxt{font-size:18px;color:@RemoteTextGrey;}"));

    Column{Margins{0}, Spacing{0}, titleBar, topLine,
        Row{Margins{0}, Spacing{0},
            fixedWidth(widget(left, "widgetCalendar", Theme::None,
                           Column{Margins{0}, Spacing{0}, Spacer{30, 20},
                               Row{Margins{0}, Spacing{0}, Stretch{}, pbCreate, Spacer{13, 20, QSizePolicy::Fixed},
                                   pbJoin, Stretch{}},
                               Space{32}, Row{Margins{0}, Stretch{}, calendar, Stretch{}}, Space{70},
                               Aligned{pbToday, Qt::AlignHCenter}, Stretch{}}),
                400),
            fixedWidth(
                line("labCenterLine", Theme::sheet(u"QLabel#labCenterLine{background:@CalendarLine;border:0px;}")), 2),
            Column{Margins{0}, Spacing{0},
                fixedHeight(
                    widget(header, "widgetCalendarListTop", Theme::None,
                        Row{Margins{0}, Spacing{0}, Spacer{20, 15, QSizePolicy::Fixed},
                            fixedHeight(
                                label(labDay, "labDay", Theme::None, QStringLiteral("27"), Qt::AlignVCenter), 60),
                            Spacer{25, 20, QSizePolicy::Fixed},
                            label(labMonth, "labMonth", Theme::None, QStringLiteral("2022-04")), Stretch{}}),
                    88),
                fixedHeight(line("labCalendarListLine",
                                Theme::sheet(u"QLabel#labCalendarListLine{background:@CalendarLine;border:0px;}")),
                    2),
                stackedWidget},
            fixedWidth(
                line("labCenterLine2", Theme::sheet(u"QLabel#labCenterLine2{background:@CalendarLine;border:0px;}")),
                2)}}
        .attachTo(page);
    // These sheets come after the layout because left, header and the two date labels are created
    // inside that expression and are null before it.
    left->setStyleSheet(Theme::sheet(u"QWidget#widgetCalendar{background-color:@CourseBackdrop;}"));
    header->setStyleSheet(Theme::sheet(u"QWidget#widgetCalendarListTop{background-color:@CourseBackdrop;border:0px;}"));
    labDay->setStyleSheet(Theme::sheet(u"QLabel{font-size:43px;color:@Text;}"));
    labMonth->setStyleSheet(Theme::sheet(u"QLabel{font-size:20px;color:@Text;}"));
}

KyCourseCalendar::KyCourseCalendar(QWidget *parent) : QWidget(parent)
{
    CourseRecord::metaTypeId();
    ui.setupUi(this);
    // Built once and reused for each question. slotDeleteForeverRoom lends it to a mask and
    // slotMsgBoxFinished takes it back, so between questions it belongs to this page alone.
    m_removeDialog = new KyMessageDialog(nullptr);
    m_removeDialog->setText(tr("Are you sure to delete the call history?"));
    m_removeDialog->setCancelButtonVisible(true);
    m_removeDialog->setCloseButtonVisible(true);

    ui.stackedWidget->setCurrentWidget(ui.widgetEmpty);
    connect(ui.titleBar, &KyCourseTitleBar::signalBack, this, &KyCourseCalendar::enterHome);
    connect(ui.titleBar, &KyCourseTitleBar::sigRemoteListButtonClicked, this,
        &KyCourseCalendar::slotRemoteListButtonClicked);
    // The three buttons act on pressed, not clicked, so the action starts when the button goes
    // down and releasing elsewhere does not cancel it.
    connect(ui.pbToday, &QPushButton::pressed, this, &KyCourseCalendar::slotPbTodayClicked);
    // slotPbCreateClicked has two overloads; qOverload<>() names the one without arguments, as its
    // plain address would be ambiguous.
    connect(ui.pbCreate, &QPushButton::pressed, this, qOverload<>(&KyCourseCalendar::slotPbCreateClicked));
    connect(ui.pbJoin, &QPushButton::pressed, this, &KyCourseCalendar::slotpbJoinClicked);
    // The session is a shared instance, so these three can report trouble from requests this page
    // did not send.
    connect(session(), &Ky3ClassHttpSession::signalDeviceLogout, this, &KyCourseCalendar::slotDeviceLogout);
    connect(session(), &Ky3ClassHttpSession::errorOccured, this, &KyCourseCalendar::slotErrorOccured);
    connect(session(), &Ky3ClassHttpSession::signalNetworkError, this, &KyCourseCalendar::slotNetworkError);
    // The page listens to its own signal: emitting signalSetRootAutoMute is what starts the mute
    // request.
    connect(this, &KyCourseCalendar::signalSetRootAutoMute, this, &KyCourseCalendar::slotSetRoomAutoMute);
    // Queued, so the slot runs from the event loop after the bridge's emit has returned, even when
    // both live in the same thread. The argument types must therefore be known to Qt's meta-type
    // system.
    connect(KyBridgeSocket::getInstance(), &KyBridgeSocket::joinRoomRS, this, &KyCourseCalendar::slotbridgejoinRoomRS,
        Qt::QueuedConnection);
    // Created and connected but not started here. It repeats once started, unlike m_todayGuard,
    // until something stops it.
    m_joinTimer = new QTimer(this);
    connect(m_joinTimer, &QTimer::timeout, this, &KyCourseCalendar::slotTimout);
    // Has no timeout slot: slotPbTodayClicked just asks whether it is still active.
    m_todayGuard = new QTimer(this);
    m_todayGuard->setSingleShot(true);
    // QDialog emits finished for accept and reject alike, so one slot cleans up after either
    // answer.
    connect(m_removeDialog, &QDialog::finished, this, &KyCourseCalendar::slotMsgBoxFinished);
    connect(this, &KyCourseCalendar::signalStatusJoinSuccess, this, &KyCourseCalendar::slotStatusJoinSuccess);
}

// While a question is on screen the mask's widget tree owns the dialog, and deleting it here too
// would destroy it twice.
KyCourseCalendar::~KyCourseCalendar()
{
    // The remove dialog has no parent while it is not shown.
    if (m_removeDialog && !m_removeDialog->parent())
        delete m_removeDialog;
}

bool KyCourseCalendar::meetingWording() const
{
    return CTokenManager::getInstance()->deviceVersion == 2;
}

QWidget *KyCourseCalendar::dialogParent() const
{
    return m_mainWidget;
}

// Stores the pointer and nothing more: dialogs that already exist keep the parent they were
// created with.
void KyCourseCalendar::setMainWidget(QWidget *widget)
{
    m_mainWidget = widget;
}

void KyCourseCalendar::setMicEnabled(bool enable)
{
    m_micEnabled = enable;
}

// The join dialog exists only after its first use; before that there is no history on display, so
// nothing needs reloading.
void KyCourseCalendar::changeAccout()
{
    if (m_join)
        m_join->requestHistory();
}

// The second argument is ignored. An invalid date reaches the calendar as year 0, month 0, day 0,
// because QDate returns zeros for it.
void KyCourseCalendar::refreshCourseList(const QDate &date, int)
{
    qInfo() << "KyCourseCalendar::refreshCourseList" << date.toString(QStringLiteral("yyyy-MM-dd"));
    if (ui.calendar)
        ui.calendar->setCurrentDateTime(date.year(), date.month(), date.day(), true);
}

// Drops presses that come within 700 ms of the last accepted one. With presses at 0, 300 and 800
// ms, the first and third move the calendar; the second returns before start(), so it does not
// lengthen the wait.
void KyCourseCalendar::slotPbTodayClicked()
{
    if (m_todayGuard->isActive()) {
        qInfo() << "///m_pbToday isActive";
        return;
    }
    m_todayGuard->start(700);
    // Read once per press, so year, month and day belong to the same date even around midnight.
    const QDate today = QDate::currentDate();
    ui.calendar->setCurrentDateTime(today.year(), today.month(), today.day(), true);
}

// Works as a toggle: one click opens the list beside the button, the next closes it. Parent and
// trigger button are taken from the first click, while later clicks use their arguments for the
// position and the mask.
void KyCourseCalendar::slotRemoteListButtonClicked(QWidget *pButton, QWidget *pMainWidget)
{
    if (!m_list) {
        m_list = new KyCourseCalendarList(pMainWidget);
        connect(
            m_list, &KyCourseCalendarList::signalDataEmpty, this, &KyCourseCalendar::slotCourseCalendarListDataEmpty);
        connect(m_list, &KyCourseCalendarList::signalDataList, this, &KyCourseCalendar::slotCourseCalendarListDataList);
        connect(m_list, &KyCourseCalendarList::deleteRemoteRoomResult, this, &KyCourseCalendar::deleteRemoteRoomResult);
        connect(m_list, &KyCourseCalendarList::signalStatusJoinSuccess, this,
            &KyCourseCalendar::slotCourseCalendarListStatusJoinSuccess);
        connect(m_list, &KyCourseCalendarList::signalShowTips, this, &KyCourseCalendar::slotCourseCalendarListShowTips);
        connect(
            m_list, &KyPopupWidget::hidePopupWidget, this, &KyCourseCalendar::slotCalendarListHideByClickedOtherArea);
        connect(m_list, &KyCourseCalendarList::toastTip, this, &KyCourseCalendar::toastTip);
        m_list->setTriggerWidget(pButton);
        m_list->setFixedSize(566, 727);
        KyScaling::apply(m_list);
    }
    // Puts the list's right edge 10 px inside the main widget's. A main widget 1920 px wide at the
    // screen's left edge and a 566 px list give 1920 - 566 - 10 = 1344, the same value used when
    // there is no main widget.
    const int x
        = pMainWidget ? pMainWidget->mapToGlobal(QPoint(pMainWidget->width() - m_list->width() - 10, 0)).x() : 1344;
    // The top edge sits 10 px below the button: a button at 20 with height 40 gives 70. Without a
    // button the list starts at 0.
    const int y = pButton ? pButton->mapToGlobal(QPoint(0, 0)).y() + pButton->height() + 10 : 0;
    // A child popup is placed in its parent's coordinates.
    const QPoint global(x, y);
    m_list->move(
        m_list->parentWidget() && !m_list->isWindow() ? m_list->parentWidget()->mapFromGlobal(global) : global);
    // This dynamic property is the open or closed state. It reads false while unset, so the first
    // click opens the list, and each path that hides the list must clear it.
    if (m_list->property("isShow").toBool()) {
        m_list->setProperty("isShow", false);
        m_list->hide();
        Q_EMIT hideMask();
        Q_EMIT closeMaskLayer(false);
        return;
    }
    m_list->setProperty("isShow", true);
    m_list->loadCourseList();
    Q_EMIT showMaskLayer({pButton}, m_list, false);
    m_list->show();
    // Comes after the mask was requested and the list shown, so the list ends up above its sibling
    // widgets.
    m_list->raise();
}

// The list was hidden by a click elsewhere, not by its button. Without clearing isShow, the next
// click on the button would be taken as a request to close, and the user would have to click
// twice.
void KyCourseCalendar::slotCalendarListHideByClickedOtherArea()
{
    if (m_list)
        m_list->setProperty("isShow", false);
    Q_EMIT hideMask();
    Q_EMIT closeMaskLayer(false);
}

void KyCourseCalendar::slotCourseCalendarListDataEmpty()
{
    ui.stackedWidget->setCurrentWidget(ui.widgetEmpty);
}

void KyCourseCalendar::slotCourseCalendarListShowTips(const QString &msg)
{
    Q_EMIT toastTip(msg, false);
}

void KyCourseCalendar::slotPbCreateClicked(QWidget *)
{
    slotPbCreateClicked();
}

// The dialog is made once, and initData runs on each call, even if the form is already open. It is
// modeless, so it does not block other windows by itself; the mask layer is asked for separately.
void KyCourseCalendar::slotPbCreateClicked()
{
    if (!m_create) {
        m_create = new KyCourseAdd(m_mainWidget);
        m_create->setModal(false);
        connect(m_create, &KyCourseAdd::signalSubmitStatus, this, &KyCourseCalendar::slotCourseAddSubmitStatus);
        connect(m_create, &KyCourseAdd::signalClose, this, &KyCourseCalendar::slotCourseAddClose);
        connect(m_create, &KyCourseAdd::createRemoteRoomResult, this, &KyCourseCalendar::createRemoteRoomResult);
        KyScaling::apply(m_create);
    }
    Q_EMIT showMaskLayer({}, m_create, false);
    m_create->setModal(false);
    m_create->initData();
    // Halves the spare room on each axis: a main widget of 1920 by 1080 and a dialog of 600 by 906
    // give 660 and 87. Without a main widget the position is left to Qt.
    if (m_mainWidget)
        m_create->move(
            (m_mainWidget->width() - m_create->width()) / 2, (m_mainWidget->height() - m_create->height()) / 2);
    m_create->raise();
    m_create->show();
}

// Closing without a submit: the form is reinitialised before it is hidden, and the calendar stays
// on its day.
void KyCourseCalendar::slotCourseAddClose()
{
    if (!m_create)
        return;
    m_create->initData();
    m_create->hide();
    Q_EMIT closeMaskLayer(false);
}

// The dialog is hidden on failure as well as success, so the message has to reach the user as a
// toast. On success the calendar moves to the day of the new course.
void KyCourseCalendar::slotCourseAddSubmitStatus(bool status, const QString &msg)
{
    qInfo() << "KyCourseCalendar::slotCourseAddSubmitStatus" << status << msg;
    if (m_create) {
        m_create->hide();
        Q_EMIT closeMaskLayer(false);
    }
    if (!status) {
        Q_EMIT toastTip(msg, true);
        return;
    }
    if (m_create) {
        // The dialog is hidden but not destroyed or reinitialised at this point, so it can still
        // be asked for its day.
        const QDate day = m_create->selectedDate();
        ui.calendar->setCurrentDateTime(day.year(), day.month(), day.day(), true);
    }
}

KyCourseJoin *KyCourseCalendar::joinDialog() const
{
    return m_join;
}

// Creates and wires the dialog once, but resets the view and empties the search text on each call,
// so an open dialog loses what was typed. Use joinDialog() to look at it without that effect; it
// returns null before the first use.
KyCourseJoin *KyCourseCalendar::ensureJoinDialog()
{
    if (!m_join) {
        m_join = new KyCourseJoin(m_mainWidget);
        m_join->setModal(false);
        connect(m_join, &KyCourseJoin::signalApplySuccess, this, &KyCourseCalendar::slotjoinApplySuccess);
        connect(m_join, &KyCourseJoin::signalApplyFaliure, this, &KyCourseCalendar::slotjoinApplyFaliure);
        connect(m_join, &KyCourseJoin::signalPrepareLesson, this, &KyCourseCalendar::slotjoinPrepareLesson);
        connect(m_join, &KyCourseJoin::signalClose, this, &KyCourseCalendar::slotjoinClose);
        connect(m_join, &KyCourseJoin::signalMessage, this, &KyCourseCalendar::slotpasswordMessag);
        connect(m_join, &KyCourseJoin::signalButtonClicked, this, &KyCourseCalendar::slotEnterRoom);
        connect(m_join, &KyCourseJoin::sigDeleteForeverRoom, this, &KyCourseCalendar::slotDeleteForeverRoom);
        KyScaling::apply(m_join);
    }
    m_join->resetView();
    m_join->setSearchText(QString());
    return m_join;
}

// Hands the dialog to the caller without showing it, unlike slotpbJoinClicked, which also shows
// it.
QWidget *KyCourseCalendar::slotPbJoinInteract()
{
    return ensureJoinDialog();
}

void KyCourseCalendar::slotpbJoinClicked()
{
    ensureJoinDialog()->show();
}

// Asks before deleting. The item is copied because the answer arrives later through
// slotMsgBoxFinished, when the caller's reference may be gone.
void KyCourseCalendar::slotDeleteForeverRoom(const CourseListStruct &item)
{
    m_roomToRemove = item;
    // A second delete replaces the previous question's mask, never the entering indicator's.
    if (m_removeMask) {
        // Detach first: deleting a Qt parent deletes its children, and the dialog must survive to
        // ask the new question.
        m_removeDialog->setParent(nullptr);
        delete m_removeMask;
    }
    // Prefers the widget the join dialog sits on, so the question covers the same area; otherwise
    // it uses the main widget.
    QWidget *host = m_join && m_join->parentWidget() ? m_join->parentWidget() : dialogParent();
    m_removeMask = KyCourseMask::create(host, m_removeDialog, QStringLiteral("messageDialogRemove"));
    KyCourseMask::show(m_removeMask);
}

// Hides and detaches the dialog before deleting the mask, so that the dialog is kept for the next
// question. This happens for both answers; the request is sent only afterwards.
void KyCourseCalendar::slotMsgBoxFinished(int nResult)
{
    if (m_removeDialog) {
        m_removeDialog->hide();
        m_removeDialog->setParent(nullptr);
    }
    delete m_removeMask;
    // 0 is QDialog::Rejected, so cancelling ends here and the room stays.
    if (nResult == 0)
        return;
    const QByteArray body = compact({{"deliverId", m_roomToRemove.deliverId}});
    // The lambda captures the local body by reference, so it is valid only while this function is
    // running.
    KyOneAnswer::request(session(), &Ky3ClassHttpSession::signalDeleteForeverCourse, this,
        &KyCourseCalendar::slotForeverCourseDelete, [&] { session()->deleteForeverCourse(body, {}); });
}

void KyCourseCalendar::slotForeverCourseDelete(bool status, const QString &msg, const QJsonObject &)
{
    qInfo() << "///signalDeleteForeverCourse" << status << msg;
    // Names the same session and signal as the request, and comes before the status check so that
    // a refusal counts as an answer too.
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalDeleteForeverCourse);
    if (!status)
        Q_EMIT toastTip(msg, true);
    else if (m_join)
        m_join->requestHistory();
}

// Records 1 for true and 0 for false even when no course is known; in that case the value is kept
// and no request is sent.
void KyCourseCalendar::slotSetRoomAutoMute(bool status)
{
    m_muteValue = status ? 1 : 0;
    qInfo() << "///slotSetRoomAutoMute" << m_muteCourseId << m_muteValue;
    // Without a known course the request would change some other course, or none.
    if (m_muteCourseId.isEmpty())
        return;
    const QByteArray body
        = compact({{"deliverId", m_muteCourseId}, {"autoSilentFlag", m_muteValue}, {"violenceType", 1}});
    KyOneAnswer::request(session(), &Ky3ClassHttpSession::signalSetCourseMute, this,
        &KyCourseCalendar::slotSetRoomAutoSetMute, [&] { session()->setCourseMute(body, {}); });
}

// A refusal is logged but not shown to the user, and the data passes through KyLogMask::safe on
// its way to the log. The answer is reported as taken in both cases.
void KyCourseCalendar::slotSetRoomAutoSetMute(bool status, const QString &msg, const QJsonObject &data)
{
    if (!status)
        qInfo() << "///slotSetRoomAutoSetMute" << status << msg << KyLogMask::safe(data);
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalSetCourseMute);
}

// Shows the notice at most once in 10 seconds. After one at second 100, a signal at 105 is dropped
// and one at 110 is shown. Dropped signals do not update the stored time, so a steady stream
// cannot silence the notice for good.
void KyCourseCalendar::slotDeviceLogout()
{
    qInfo() << "///slotDeviceLogout" << m_lastLogoutNoticeS;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now - m_lastLogoutNoticeS < 10)
        return;
    m_lastLogoutNoticeS = now;
    Q_EMIT toastTip(tr("The current account has been logged in to another device"), true);
}

void KyCourseCalendar::slotErrorOccured(const QString &err)
{
    Q_EMIT toastTip(err, true);
}

// Appends Qt's enum value, not a description: ConnectionRefusedError is 1, so the text ends in 1.
void KyCourseCalendar::slotNetworkError(QNetworkReply::NetworkError err)
{
    Q_EMIT toastTip(tr("network error:") + QString::number(int(err)), true);
}
