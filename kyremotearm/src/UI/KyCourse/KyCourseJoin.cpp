/*
 * Runs the join dialog: a keypad fills the search field, a text of six or nine characters starts a
 * search, and the answer is shown with a submit button that fits the course's state. Submitting
 * either hands the lecturer's lesson to the owner or emits signalSearchSuccess, which this dialog
 * also receives itself to ask for a password or to apply. m_listItem carries the chosen course
 * through all these steps, so it must be set before applyCourse runs. The history page asks for
 * its list each time it is shown. Requests go through the shared session and KyOneAnswer, and each
 * answer slot calls taken() once it accepts the answer.
 */
#include "KyCourseJoin.h"

#include "CTokenManager.h"
#include "Component/KyCourseButton.h"
#include "Component/KyCourseLineEdit.h"
#include "Ky3ClassHttpSession.h"
#include "KyCourseCalendarListDelegate.h"
#include "KyCourseMask.h"
#include "KyCoursePassword.h"
#include "KyMaskWidget.h"
#include "KyOneAnswer.h"
#include "KyRemoteButtons.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardItemModel>

namespace {
// Width the form is laid out at; the real width divided by it is the scale for the painted history
// rows.
constexpr int DesignWidth = 1316;
// Must equal the button group id the form gives the erase key. The digit keys use their own value,
// 0 to 9, as id.
constexpr int DeleteKey = 10;
// Limits keypad input only; setSearchText doesn't check it. It is also the longer of the two
// lengths that start a search.
constexpr int MaxDigits = 9;

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The service's lesson state as the record's status; other values leave it.
void takeStatus(CourseListStruct &record, int value)
{
    // 0 is stored as 3, while 1 and 2 keep their value. Code that needs the service's own number
    // must use the raw value, as showFound does with m_courseStatus.
    if (value == 0)
        record.status = 3;
    else if (value == 1 || value == 2)
        record.status = value;
}

// Goes through QVariant so that a number is also returned as text, where QJsonValue::toString
// would give an empty string. A missing key gives an empty string.
QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toVariant().toString();
}

// Accepts 1 as well as "1". A missing key or text that is no number gives 0, so callers can't tell
// those from a real 0.
int number(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toVariant().toInt();
}

// Permanent rooms have no schedule: the status is always 1 and the times stay unset.
CourseListStruct permanentRecord(const QJsonObject &o)
{
    CourseListStruct r;
    r.status = 1;
    r.courseSectionId = text(o, "courseSectionId");
    r.deliverId = text(o, "deliverId");
    r.courseName = text(o, "courseName");
    r.teacherName = text(o, "teacherName");
    r.courseNumber = text(o, "courseNumber");
    r.schoolName = text(o, "schoolName");
    r.isLecturer = number(o, "isLectureTea") == 1;
    r.deliverType = number(o, "courseType");
    return r;
}

CourseListStruct scheduledRecord(const QJsonObject &o)
{
    CourseListStruct r;
    r.courseSectionId = text(o, "courseSectionId");
    r.deliverId = text(o, "deliverId");
    r.courseName = text(o, "courseName");
    r.lengthString = text(o, "lengthString");
    r.teacherName = text(o, "teacherName");
    r.autoOnstageFlag = number(o, "autoOnstageFlag");
    r.autoSilentFlag = number(o, "autoSilentFlag");
    r.autoAuthorizeFlag = number(o, "autoAuthorizeFlag");
    r.courseType = number(o, "courseType");
    r.courseNumber = text(o, "courseNumber");
    r.classroomName = text(o, "classroomName");
    r.schoolName = text(o, "schoolName");
    r.startTimeText = text(o, "startTime");
    const QString day = text(o, "startDate");
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
    // startTime and endTime hold only the clock time, such as "09:30", so startDate is put in
    // front before parsing. If either part is missing, the result is an invalid QDateTime.
    r.startTime = QDateTime::fromString(day + QLatin1Char(' ') + text(o, "startTime"), format);
    r.endTime = QDateTime::fromString(day + QLatin1Char(' ') + text(o, "endTime"), format);
    r.duration = number(o, "courseSectionLength");
    r.isLecturer = number(o, "isLectureTea") == 1;
    r.deliverType = number(o, "courseType");
    takeStatus(r, number(o, "courseSectionStatus"));
    return r;
}
} // namespace

// Builds the form, puts the history list together as view, proxy and source model, and wires the
// signals. The main widget is kept as well as used as parent, because the password mask is created
// on it later.
KyCourseJoin::KyCourseJoin(QWidget *mainWidget) : QDialog(mainWidget), m_mainWidget(mainWidget)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui.setupUi(this);

    m_model = new QStandardItemModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterRole(Qt::UserRole);
    m_proxy->setDynamicSortFilter(true);
    m_delegate = new KyCourseCalendarListDelegate(this);
    m_delegate->setDeleteVisible(true);
    ui.historyListView->setModel(m_proxy);
    ui.historyListView->setItemDelegate(m_delegate);
    // Lets eventFilter see when the history page is shown, which is what loads the history.
    ui.pageHistory->installEventFilter(this);

    connect(ui.leSearch, &QLineEdit::textChanged, this, &KyCourseJoin::slotLeSearchTextChanged);
    connect(ui.leSearch, &KyCourseLineEditIcon::signalIconClicked, this, &KyCourseJoin::slotLeSearchIconClicked);
    connect(ui.pbClose, &QPushButton::pressed, this, &KyCourseJoin::signalClose);
    connect(ui.pbSubmit, &QPushButton::clicked, this, &KyCourseJoin::slotPbSubmitClicked);
    connect(ui.keys, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this, &KyCourseJoin::onButtonClicked);
    connect(ui.pbBack, &QPushButton::clicked, this, &KyCourseJoin::slotBackClicked);
    // The dialog listens to its own signal, so emitting signalSearchSuccess both tells the owner
    // and starts the application.
    connect(this, &KyCourseJoin::signalSearchSuccess, this, &KyCourseJoin::slotjoinSearchSuccess);
    // History buttons are only passed on; the dialog itself neither opens nor deletes a course
    // from the list.
    connect(m_delegate, &KyCourseCalendarListDelegate::signalButtonClicked, this,
        [this](const CourseListStruct &item) { Q_EMIT signalButtonClicked(item); });
    connect(m_delegate, &KyCourseCalendarListDelegate::signalDeleteButtonClicked, this,
        [this](const CourseListStruct &item) { Q_EMIT sigDeleteForeverRoom(item); });
    connect(CTokenManager::getInstance(), &CTokenManager::deviceVersionChanged, this, &KyCourseJoin::updateDeviceType);
    // A search that failed in the session gets no answer and must not hold back the next one's.
    auto *session = Ky3ClassHttpSession::getInstance();
    // Held at 0 so that an error arriving while no search is outstanding can't make the count
    // negative.
    auto lost = [this] { m_searchesOutstanding = qMax(0, m_searchesOutstanding - 1); };
    connect(session, &Ky3ClassHttpSession::signalDeviceLogout, this, lost);
    connect(session, &Ky3ClassHttpSession::errorOccured, this, lost);
    connect(session, &Ky3ClassHttpSession::signalNetworkError, this, lost);
    updateDeviceType();
}

// Runs once at construction and again whenever the device version changes. Version 2 words the
// number as a meeting number.
void KyCourseJoin::updateDeviceType()
{
    if (CTokenManager::getInstance()->deviceVersion != 2)
        return;
    ui.labTitle->setText(tr("Enter Meeting No."));
    ui.leSearch->setPlaceholderText(tr("Please Enter Meeting No."));
    ui.labNumberCaption->setText(tr("Meeting No.:"));
}

// Setting a new text emits textChanged, so a number of six or nine characters is searched without
// a further call. Spaces are trimmed first, since they would change that length.
void KyCourseJoin::setSearchText(const QString &text)
{
    ui.leSearch->setText(text.trimmed());
}

// Returns to the history side with an empty search. The history shows its empty page until an
// answer brings rows; if the result page was open, switching back also shows the history page and
// so requests the list.
void KyCourseJoin::resetView()
{
    ui.leSearch->clear();
    ui.stackedHistory->setCurrentIndex(1);
    ui.labResult->hide();
    ui.m_labTopbarTitle->setStyleSheet(Theme::sheet(u"QLabel{font-size: 24px;color: @Text;}"));
    ui.stackedResult->setCurrentIndex(1);
    ui.stackedLeft->setCurrentIndex(0);
}

void KyCourseJoin::onButtonClicked(QAbstractButton *pButton)
{
    const int id = ui.keys->id(pButton);
    QString number = ui.leSearch->text();
    if (id == DeleteKey) {
        // chop on an empty text leaves it empty, so erasing needs no check.
        number.chop(1);
    } else if (id >= 0 && id <= 9) {
        if (number.size() >= MaxDigits)
            return;
        number.append(QString::number(id));
    }
    ui.leSearch->setText(number);
}

// Seven and eight digits wait for more. Typing 123456789 searches at 123456 and again at the ninth
// digit, and erasing from seven digits back to six searches the six again.
void KyCourseJoin::slotLeSearchTextChanged(QString str)
{
    ui.leSearch->setIconVisible(!str.isEmpty());
    if (str.size() == 6 || str.size() == 9)
        slotPbSearchClicked();
}

void KyCourseJoin::slotLeSearchIconClicked()
{
    ui.leSearch->clear();
    ui.leSearch->setIconVisible(false);
}

void KyCourseJoin::slotPbSearchClicked()
{
    const QString number = ui.leSearch->text();
    if (number.isEmpty())
        return;
    ui.labNotFound->setText(tr("No content"));
    // Puts back the type the form created the button with, since an ended course or a successful
    // application leaves it at type 3.
    ui.pbSubmit->setType(2);
    auto *session = Ky3ClassHttpSession::getInstance();
    // Counted before the request is sent, so that its answer always finds itself in the count.
    ++m_searchesOutstanding;
    KyOneAnswer::request(
        session, &Ky3ClassHttpSession::signalJoinSearch, this, &KyCourseJoin::slotCourseHttpJoinSearch, [&] {
            session->getJoinSearch(compact({{QStringLiteral("courseNumber"), number}}), {});
        });
}

void KyCourseJoin::slotCourseHttpJoinSearch(bool status, QString, QJsonObject data)
{
    // A six-digit search may still be on its way when the ninth digit searches again: only the
    // latest search's answer is shown. A found course names its number, so its answer is known.
    const bool latest = status && text(data, "courseNumber") == ui.leSearch->text();
    // With 123456 and then 123456789 sent, the count is 2. The first answer doesn't match the
    // field, brings it to 1 and is dropped; the second matches and sets it to 0. A failed answer
    // names no course, so it is shown only when it is the last one awaited.
    m_searchesOutstanding = latest ? 0 : qMax(0, m_searchesOutstanding - 1);
    if (m_searchesOutstanding > 0)
        return;
    KyOneAnswer::taken(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::signalJoinSearch);

    // The header now reads as a path, with the history title dimmed and the result part beside it.
    ui.labResult->show();
    ui.m_labTopbarTitle->setStyleSheet(Theme::sheet(u"QLabel{font-size: 24px;color: @RemoteTextDim;}"));
    ui.stackedLeft->setCurrentIndex(1);
    if (!status) {
        ui.labNotFound->setText(tr("no content"));
        ui.stackedResult->setCurrentIndex(1);
        return;
    }
    showFound(data);
}

// Fills the labels and m_listItem from the same answer and words the submit button by the course's
// state. slotPbSubmitClicked later works from m_listItem and m_courseStatus, not from the labels.
void KyCourseJoin::showFound(const QJsonObject &data)
{
    const bool meeting = CTokenManager::getInstance()->deviceVersion == 2;
    const int deliverType = number(data, "deliverType");
    ui.labCourseName->setText(text(data, "courseName"));
    ui.labNumber->setText(text(data, "courseNumber"));
    // A deliverType other than 0 shows lecturer, start and length. With 0 the same labels show
    // classroom and school, and the duration row is hidden.
    if (deliverType != 0) {
        const QDateTime start = QDateTime::fromString(text(data, "teachStime"), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        ui.labLecturerCaption->setText(tr("Lecturer:"));
        ui.labLecturer->setText(text(data, "lecturerName"));
        ui.labTimeCaption->setText(tr("Time:"));
        ui.labTime->setText(start.isValid() ? start.toString(QStringLiteral("yyyy-MM-dd hh:mm")) : QString());
        ui.labDuration->setText(text(data, deliverType == 1 ? "lengthString" : "sectionLengthString"));
        // The other branch may have hidden some of these for an earlier result, so they are shown
        // again here.
        for (QLabel *label : {ui.labLecturerCaption, ui.labLecturer, ui.labTimeCaption, ui.labTime,
                 ui.labDurationCaption, ui.labDuration})
            label->show();
    } else {
        ui.labLecturerCaption->setText(tr("Classroom:"));
        ui.labLecturer->setText(text(data, "classroomName"));
        ui.labTimeCaption->setText(tr("School:"));
        ui.labTime->setText(text(data, "schoolName"));
        ui.labDurationCaption->hide();
        ui.labDuration->hide();
        ui.labTimeCaption->setVisible(!meeting);
        ui.labTime->setVisible(!meeting);
    }

    CourseListStruct &r = m_listItem;
    r.deliverId = text(data, "deliverId");
    r.courseSectionId = text(data, "courseSectionId");
    r.courseNumber = text(data, "courseNumber");
    r.courseName = text(data, "courseName");
    r.classroomName = text(data, "classroomName");
    r.isLecturer = number(data, "isLecturer") == 1;
    r.autoOnstageFlag = number(data, "autoOnstageFlag");
    r.autoSilentFlag = number(data, "autoSilentFlag");
    r.autoAuthorizeFlag = number(data, "autoAuthorizeFlag");
    r.courseType = number(data, "courseType");
    // Reduced to 0 or 1, because slotjoinSearchSuccess asks for a password for any value but 0.
    r.passwordFlag = number(data, "passwordFlag") == 1 ? 1 : 0;
    r.isInteraction = number(data, "isInteraction") != 0;
    r.coursePassword = text(data, "coursePassword");
    r.teacherName = text(data, "lecturerName");
    r.startTime = QDateTime::fromString(text(data, "teachStime"), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    r.deliverType = deliverType;
    r.pushStream = text(data, "pushstream");
    r.duration = number(data, deliverType == 1 ? "courseLength" : "courseSectionLength");
    // The raw value is kept beside the record's status, which takeStatus changes from 0 to 3. Both
    // switches on the course state depend on the raw one.
    m_courseStatus = number(data, "courseStatus");
    takeStatus(r, m_courseStatus);

    ui.stackedResult->setCurrentIndex(0);
    // Must stay in step with the switch in slotPbSubmitClicked, which decides what the button with
    // this text does.
    switch (m_courseStatus) {
    case 0:
        ui.pbSubmit->setText(r.isLecturer ? tr("EnterRoom:") : tr("Apply"));
        break;
    case 1:
        ui.pbSubmit->setText(tr("Join"));
        break;
    case 2:
        if (startedBeforeToday()) {
            ui.pbSubmit->setText(tr("Overed"));
            ui.pbSubmit->setType(3);
        } else {
            ui.pbSubmit->setText(tr("Retry"));
        }
        break;
    default:
        break;
    }
}

// Compares whole days: a lesson that began at 08:00 today still counts as not past at 23:00. An
// unknown start time gives false, so such a course can still be retried.
bool KyCourseJoin::startedBeforeToday() const
{
    return m_listItem.startTime.isValid() && m_listItem.startTime.date() < QDate::currentDate();
}

void KyCourseJoin::slotPbSubmitClicked()
{
    switch (m_courseStatus) {
    case 0:
        // The lecturer doesn't apply for their own lesson: the owner gets the course first, and
        // then the dialog asks to be closed.
        if (m_listItem.isLecturer) {
            Q_EMIT signalPrepareLesson(m_listItem);
            Q_EMIT signalClose();
        } else {
            Q_EMIT signalSearchSuccess(m_listItem);
        }
        break;
    case 1:
        Q_EMIT signalSearchSuccess(m_listItem);
        break;
    case 2:
        // Checked again at the click, so an ended course sends nothing whatever the button looks
        // like.
        if (!startedBeforeToday())
            Q_EMIT signalSearchSuccess(m_listItem);
        break;
    default:
        break;
    }
}

// Also takes a course emitted by someone other than the search, which is why the item is stored
// first: the password dialog and applyCourse both read m_listItem.
void KyCourseJoin::slotjoinSearchSuccess(CourseListStruct item)
{
    m_listItem = item;
    if (m_listItem.passwordFlag == 0) {
        applyCourse();
        return;
    }
    askPassword();
}

// Builds the password dialog on first use and keeps it for later courses. The mask is held by a
// QPointer, so if it has been deleted the pointer is null and both are built again.
void KyCourseJoin::askPassword()
{
    if (!m_passwordMask) {
        // The mask's grid adopts the dialog.
        m_password = new KyCoursePassword(nullptr);
        m_password->setModal(false);
        m_passwordMask = KyCourseMask::create(m_mainWidget, m_password, QStringLiteral("coursePwd"));
        m_password->setMaskWidget(m_passwordMask);
        connect(m_password, &KyCoursePassword::signalMessage, this, &KyCourseJoin::signalMessage);
        connect(m_password, &KyCoursePassword::signalClose, this, &KyCourseJoin::slotPasswordCancel);
    }
    // Needed on each call, as the reused dialog still holds the previous course.
    m_password->setCourse(m_listItem);
    KyCourseMask::show(m_passwordMask);
}

void KyCourseJoin::slotPasswordCancel()
{
    // The slot is public and may be called before a password was ever asked for.
    if (!m_password || !m_passwordMask)
        return;
    m_password->resetInput();
    m_passwordMask->hide();
}

// Applies for m_listItem as it stands and checks no password itself.
void KyCourseJoin::applyCourse()
{
    auto *session = Ky3ClassHttpSession::getInstance();
    const QByteArray body
        = compact({{QStringLiteral("deliverId"), m_listItem.deliverId}, {QStringLiteral("userSourceType"), 4}});
    KyOneAnswer::request(session, &Ky3ClassHttpSession::signalCourseApply, this,
        &KyCourseJoin::slotCourseHttpCourseApply, [&] { session->getCourseApply(body, {}); });
}

void KyCourseJoin::slotCourseHttpCourseApply(bool status, QString msg, QJsonObject)
{
    KyOneAnswer::taken(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::signalCourseApply);
    if (status) {
        // The button keeps this text and type until the next search resets the type and its result
        // sets the text again.
        ui.pbSubmit->setText(tr("Apply Success"));
        ui.pbSubmit->setType(3);
        Q_EMIT signalApplySuccess(QString(), m_listItem.courseNumber);
    } else {
        Q_EMIT signalApplyFaliure(msg, m_listItem.courseNumber);
    }
}

void KyCourseJoin::requestHistory()
{
    auto *session = Ky3ClassHttpSession::getInstance();
    KyOneAnswer::request(session, &Ky3ClassHttpSession::signalCourseHistory, this, &KyCourseJoin::slotCourseHistory,
        [&] { session->getCourseHistory(compact({}), {}); });
}

// Replaces the whole list on success, permanent rooms first and then scheduled courses. A failed
// answer leaves the list that is already shown.
void KyCourseJoin::slotCourseHistory(bool status, QString, QJsonObject data)
{
    KyOneAnswer::taken(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::signalCourseHistory);
    if (!status)
        return;
    // Cleared together with the model, so that both hold the same records in the same order.
    m_history.clear();
    m_model->clear();
    const QJsonArray permanent = data.value(QStringLiteral("foreverCourseVos")).toArray();
    const QJsonArray scheduled = data.value(QStringLiteral("remoteCourseVos")).toArray();
    if (permanent.isEmpty() && scheduled.isEmpty()) {
        ui.stackedHistory->setCurrentIndex(1);
        return;
    }
    for (const QJsonValue &value : permanent)
        if (!value.toObject().isEmpty())
            m_history.append(permanentRecord(value.toObject()));
    for (const QJsonValue &value : scheduled)
        if (!value.toObject().isEmpty())
            m_history.append(scheduledRecord(value.toObject()));
    for (const CourseListStruct &record : m_history) {
        auto *item = new QStandardItem;
        // The delegate reads the row's record back under this role; no text is set on the item.
        item->setData(CourseRecord::toVariant(record), CourseRecordRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    ui.stackedHistory->setCurrentIndex(0);
}

// Going back to the history page shows it again, which requests a fresh list. The typed number
// stays in the field.
void KyCourseJoin::slotBackClicked()
{
    ui.labResult->hide();
    ui.m_labTopbarTitle->setStyleSheet(Theme::sheet(u"QLabel{font-size: 24px;color: @Text;}"));
    ui.stackedLeft->setCurrentIndex(0);
    ui.stackedResult->setCurrentIndex(1);
}

bool KyCourseJoin::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the event still goes on to the page through the base class.
    if (watched == ui.pageHistory && event->type() == QEvent::Show)
        requestHistory();
    return QDialog::eventFilter(watched, event);
}

void KyCourseJoin::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The dialog may be resized with the screen: at 1974 wide the rows are painted at 1974 / 1316
    // = 1.5 times their design size.
    m_delegate->setScale(double(width()) / DesignWidth);
}

void KyCourseJoin::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject and hide the dialog on Escape without signalClose being emitted, so the
    // key is swallowed.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
