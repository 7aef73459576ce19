/*
 * Fills a popup with the device's courses, grouped under headers, and carries a chosen course
 * through detail, edit, delete, cancellation or join. The service's list becomes records in a
 * model drawn by a delegate, while a stack switches between the list, empty and detail pages.
 * Joining starts with a validity check, may go on to lesson detail and password, and ends in
 * signalStatusJoinSuccess, not in a join request. Answers about one course do not name it, so its
 * record is stored in a member before the request. A successful edit, deletion or cancellation
 * emits signalRefresh, which inside the popup only shows the list page.
 */
#include "KyCourseCalendarList.h"

#include "CTokenManager.h"
#include "Ky3ClassHttpSession.h"
#include "KyBaseStyleWidget.h"
#include "KyCourseCalendarListDelegate.h"
#include "KyCourseEdit.h"
#include "KyCourseListDetail.h"
#include "KyCourseMask.h"
#include "KyCoursePassword.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "KyOneAnswer.h"
#include "KyRemoteControls.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardItemModel>

namespace {
const QString EmptyPicture = QStringLiteral(":/images/Resources/KyCourse/empty.svg");

Ky3ClassHttpSession *session()
{
    return Ky3ClassHttpSession::getInstance();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Read from an application property on each call, so the property has to be set before the first
// request; while it is unset the result is empty.
QString deviceSn()
{
    return QCoreApplication::instance()->property("api_device_sn").toString();
}
} // namespace

// Builds the view and the two fixed pages of the stack. The constructor adds the detail page
// later, as that one is a widget with its own signals.
void KyCourseCalendarListForm::setupUi(QWidget *popup)
{
    using namespace Layout;
    courseListView = new QListView;
    courseListView->setObjectName(QStringLiteral("courseListView"));
    courseListView->setSpacing(10);
    courseListView->setStyleSheet(Theme::sheet(u"QListView#courseListView{background-color:@Panel;border: 0px;}"));
    courseListView->setViewMode(QListView::ListMode);
    courseListView->setFlow(QListView::TopToBottom);
    courseListView->setResizeMode(QListView::Adjust);
    courseListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    courseListView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    courseListView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    courseListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *picture = new KyImageLabel(EmptyPicture, true);
    // Filled in by label() while the page tree below is built, so its style can only be set after
    // that.
    QLabel *text = nullptr;
    stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("stackedWidget"));
    stack->addWidget(widget(listPage, "listPage", Theme::None, Column{Margins{10}, courseListView}));
    stack->addWidget(widget(emptyPage, "emptyPage", Theme::None,
        Column{Margins{0}, Spacing{20}, Stretch{}, Aligned{picture, Qt::AlignHCenter},
            Aligned{label(text, "labEmptyTxt", Theme::None, KyCourseCalendarList::tr("no content"), Qt::AlignCenter),
                Qt::AlignHCenter},
            Stretch{}}));
    text->setStyleSheet(Theme::sheet(u"font-size: 20px;color: @CourseEmptyText;"));
    // The popup starts on the empty page and shows "no content" until a list has arrived.
    stack->setCurrentWidget(emptyPage);
    Column{Margins{0}, Spacing{0}, stack}.attachTo(popup);
}

KyCourseCalendarList::KyCourseCalendarList(QWidget *parent) : KyPopupWidget(parent), m_mainWidget(parent)
{
    CourseRecord::metaTypeId();
    setObjectName(QStringLiteral("KyCourseCalendarList"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without this the window would paint the corners that the 4px border radius leaves open.
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(
        Theme::sheet(u".KyCourseCalendarList{background:@Panel;border: 1px solid @PanelBorder;border-radius:4px}"));
    ui.setupUi(this);

    m_delegate = new KyCourseCalendarListDelegate(this);
    m_model = new QStandardItemModel(this);
    // The view works on the proxy, so the indexes it hands out are proxy indexes and must be
    // mapped before they are used on m_model. No filter pattern is set here, and an empty one lets
    // every row through.
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setFilterRole(Qt::UserRole);
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setSourceModel(m_model);
    ui.courseListView->setItemDelegate(m_delegate);
    ui.courseListView->setModel(m_proxy);
    auto *bar = new KyHoverScrollBar(Qt::Vertical, ui.courseListView);
    bar->normalWidth = 5;
    bar->hoverWidth = 5;
    bar->endPadding = 12;
    bar->setScrollArea(ui.courseListView);

    // Made without a parent because adding it to the stack gives it one. It serves as a page, not
    // as a window, hence not modal.
    m_detail = new KyCourseListDetail(nullptr);
    m_detail->setModal(false);
    ui.stack->addWidget(m_detail);

    // One confirmation dialog serves both deletion and cancellation; ask() sets its text and its
    // "type" property for each use.
    m_confirmMask = new KyMaskWidget(parent);
    m_confirmMask->setProperty("user", QStringLiteral("KyCourseCalendarList-messageDialog"));
    m_confirm = new KyMessageDialog(m_confirmMask);
    m_confirm->setModal(false);
    m_confirmMask->addContentWidget(m_confirm);
    m_confirmMask->hide();

    connect(m_delegate, &KyCourseCalendarListDelegate::signalItemDetail, this,
        &KyCourseCalendarList::slotCourseCalendarListDelegateItemDetail);
    connect(
        m_delegate, &KyCourseCalendarListDelegate::signalButtonClicked, this, &KyCourseCalendarList::slotButtonClicked);
    connect(this, &KyCourseCalendarList::signalDataEmpty, this, &KyCourseCalendarList::slotCourseCalendarListDataEmpty);
    connect(this, &KyCourseCalendarList::signalDataList, this, &KyCourseCalendarList::slotCourseCalendarListDataList);
    // A refresh leads back to the list page, which also leaves the detail page if that was open.
    // It loads nothing by itself.
    connect(this, &KyCourseCalendarList::signalRefresh, this, &KyCourseCalendarList::slotCourseCalendarListDataList);
    connect(m_detail, &KyCourseListDetail::signalEdit, this, &KyCourseCalendarList::slotEdit);
    connect(m_detail, &KyCourseListDetail::signalDel, this, &KyCourseCalendarList::slotDel);
    connect(m_detail, &KyCourseListDetail::signalApplyCancel, this, &KyCourseCalendarList::slotApplyCancel);
    connect(m_detail, &KyCourseListDetail::signalPrepareLesson, this, &KyCourseCalendarList::slotPrepareLesson);
    connect(m_detail, &KyCourseListDetail::signalJoinCourse, this, &KyCourseCalendarList::slotJoinCourse);
    connect(m_detail, &KyCourseListDetail::signalBack, this, &KyCourseCalendarList::slotDetailBack);
    // Each result of the shared dialog reaches both the delete and the cancel handler. Each
    // handler compares the "type" property with its own and returns if it differs; without that
    // check one confirmation would send both requests.
    connect(m_confirm, &QDialog::finished, this, &KyCourseCalendarList::slotDetailDelMessageDialogFinished);
    connect(m_confirm, &QDialog::finished, this, &KyCourseCalendarList::slotDetailApplyCancelDialogFinished);
    connect(m_confirm, &KyMessageDialog::cancel, this, &KyCourseCalendarList::slotDetailDelMessageDialogCancel);
    connect(m_confirm, &KyMessageDialog::cancel, this, &KyCourseCalendarList::slotDetailApplyCancelDialogCancel);
}

KyCourseCalendarList::~KyCourseCalendarList() = default;

void KyCourseCalendarList::resizeEvent(QResizeEvent *event)
{
    KyPopupWidget::resizeEvent(event);
    // The item scale is 1.0 at a width of 566; a popup 283 wide gives 0.5. It is set before the
    // layout below, so that the rows are measured with the new scale.
    m_delegate->setScale(width() / 566.0);
    ui.courseListView->doItemsLayout();
}

// Asks for the first page with up to 1000 courses and fetches no further pages. The answer arrives
// in slotRemoteCourseList.
void KyCourseCalendarList::loadCourseList()
{
    const QByteArray body = compact({{"equipmentSn", deviceSn()}, {"pageNum", 1}, {"pageSize", 1000}});
    KyOneAnswer::request(session(), &Ky3ClassHttpSession::signalRemoteCourseList, this,
        &KyCourseCalendarList::slotRemoteCourseList, [&] { session()->getRemoteCourseList(body, {}); });
}

// Rebuilds the records and the model from one answer. A refused request returns before anything is
// touched, so the rows shown before stay.
void KyCourseCalendarList::slotRemoteCourseList(bool status, const QString &msg, const QJsonObject &data)
{
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalRemoteCourseList);
    if (!status) {
        qInfo() << "KyCourseCalendarList list refused" << msg;
        return;
    }
    m_records.clear();
    // A courseType of 0 goes to the permanent group and other values to the scheduled one. The
    // conversion through QVariant accepts a number or a numeric string, so 1 and "1" both count as
    // scheduled; a missing value converts to 0 and counts as permanent.
    QList<QJsonObject> permanent, scheduled;
    for (const QJsonValue &value : data.value(QStringLiteral("list")).toArray()) {
        const QJsonObject item = value.toObject();
        (item.value(QStringLiteral("courseType")).toVariant().toInt() == 0 ? permanent : scheduled).append(item);
    }
    qInfo() << "llllllllllllllllist" << permanent.size() << scheduled.size();
    if (permanent.isEmpty() && scheduled.isEmpty()) {
        Q_EMIT signalDataEmpty();
        return;
    }
    // Permanent courses come first under a single header, whose wording follows the device
    // version. The header is itself a record, so it takes a row in the model like a course.
    if (!permanent.isEmpty()) {
        m_records.append(CourseRecord::header(
            CTokenManager::getInstance()->deviceVersion == 2 ? tr("Perpetual Meetings") : tr("Permanent Courses")));
        for (const QJsonObject &item : permanent)
            if (!item.isEmpty())
                m_records.append(CourseRecord::fromListItem(item));
    }
    // Items come in the service's order; a date that comes back later gets a header again.
    QString previousDate;
    for (const QJsonObject &item : scheduled) {
        if (item.isEmpty())
            continue;
        // With the dates D1, D1, D2, D1 the first, third and fourth items get a header.
        // previousDate starts empty, so leading items without a start date get none.
        const QString date = item.value(QStringLiteral("startDate")).toString();
        if (date != previousDate)
            m_records.append(CourseRecord::header(date));
        previousDate = date;
        m_records.append(CourseRecord::fromListItem(item));
    }
    m_model->clear();
    QList<QStandardItem *> rows;
    rows.reserve(m_records.size());
    for (const CourseListStruct &record : qAsConst(m_records)) {
        auto *row = new QStandardItem;
        // The whole record travels in one role of the row, which is what the delegate draws from
        // and hands back in its signals.
        row->setData(CourseRecord::toVariant(record), CourseRecordRole);
        rows.append(row);
    }
    // Appended in one call, so the proxy and the view handle one insertion instead of one per
    // course. The model owns the row items from here on.
    m_model->invisibleRootItem()->appendRows(rows);
    Q_EMIT signalDataList();
}

// Opens the detail page for a row. The view is reset before the course is set, so the reset cannot
// wipe the new values and nothing of the previous course remains.
void KyCourseCalendarList::slotCourseCalendarListDelegateItemDetail(const CourseListStruct &item)
{
    m_detailRecord = item;
    if (!m_mainWidget)
        return;
    m_detail->resetView();
    ui.stack->setCurrentWidget(m_detail);
    m_detail->setCourse(m_detailRecord);
}

KyCourseEdit *KyCourseCalendarList::editDialog() const
{
    return m_edit;
}

// Leaves the detail page and hides the popup before the edit dialog appears on the main widget.
// Without a main widget there is no place for the dialog, so only the hiding happens.
void KyCourseCalendarList::slotEdit(const CourseListStruct &item)
{
    resetDetail();
    hide();
    if (!m_mainWidget)
        return;
    // Made on first use and kept. The connections belong in this block, as repeating them for each
    // edit would run the slots several times for one signal.
    if (!m_edit) {
        m_edit = new KyCourseEdit(nullptr);
        m_edit->setModal(false);
        m_editMask = KyCourseMask::create(m_mainWidget, m_edit, QStringLiteral("courseEdit"));
        m_edit->setMaskWidget(m_editMask);
        connect(m_edit, &KyCourseAdd::signalSubmitStatus, this, &KyCourseCalendarList::slotCourseEditSubmitStatus);
        connect(m_edit, &KyCourseAdd::signalClose, this, &KyCourseCalendarList::slotCourseEditClose);
        connect(m_edit, &KyCourseEdit::toastTip, this, &KyCourseCalendarList::toastTip);
    }
    // Only the deliverId is handed over, on every opening, so a reused dialog is always pointed at
    // the course just chosen.
    m_edit->loadCourse(item.deliverId);
    KyCourseMask::show(m_editMask);
}

void KyCourseCalendarList::slotCourseEditClose()
{
    if (m_editMask)
        m_editMask->hide();
}

// The second argument of toastTip marks an error, hence the inverted status. A failed submit
// leaves the dialog open with its input; a successful one closes it and asks for a refresh.
void KyCourseCalendarList::slotCourseEditSubmitStatus(bool status, const QString &msg)
{
    if (m_mainWidget)
        Q_EMIT toastTip(msg, !status);
    if (!status)
        return;
    slotCourseEditClose();
    Q_EMIT signalRefresh();
}

// Start of the full join path: validity, lesson detail, then password if needed. The record waits
// in m_clicked because the validity answer does not say which course it was for.
void KyCourseCalendarList::slotButtonClicked(const CourseListStruct &item)
{
    qInfo() << "//////slotButtonClicked" << item.courseSectionId;
    if (isVisible())
        hide();
    m_clicked = item;
    validate(item, &KyCourseCalendarList::slotCourseVali);
}

// One request with two possible continuations, chosen by the slot passed in: slotCourseVali goes
// on to the lesson detail, slotCourseValiDetail announces the join at once. The caller stores its
// record in the member that the chosen slot reads.
void KyCourseCalendarList::validate(
    const CourseListStruct &item, void (KyCourseCalendarList::*answer)(bool, const QString &, int))
{
    const QByteArray body = compact({{"courseSectionId", item.courseSectionId}, {"equipmentSn", deviceSn()}});
    KyOneAnswer::request(
        session(), &Ky3ClassHttpSession::signalValidCourse, this, answer, [&] { session()->validCourse(body, {}); });
}

// Called for codes other than 1. Two codes have fixed texts; for the rest the service's own
// message is shown.
void KyCourseCalendarList::toastValidity(const QString &msg, int code)
{
    if (code == 8002)
        Q_EMIT toastTip(tr("Course over"), true);
    else if (code == 7001)
        Q_EMIT toastTip(tr("No permission"), true);
    else
        Q_EMIT toastTip(msg, true);
}

// Continues by code, not by status, which is only logged. Anything but 1 ends the join with a
// toast.
void KyCourseCalendarList::slotCourseVali(bool status, const QString &msg, int code)
{
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalValidCourse);
    qInfo() << "//////slotCourseVali" << status << msg << code;
    if (code == 1)
        getLessonDetail(m_clicked);
    else
        toastValidity(msg, code);
}

void KyCourseCalendarList::getLessonDetail(const CourseListStruct &item)
{
    const QByteArray body = compact({{"courseSectionId", item.courseSectionId}, {"baseApi", session()->host()}});
    qInfo() << "getLessonDetail" << item.courseSectionId;
    KyOneAnswer::request(session(), &Ky3ClassHttpSession::signalCourseDetailSectionInfo, this,
        &KyCourseCalendarList::getLessonDetailRS, [&] { session()->getCourseDetailSectionInfo(body, {}); });
}

// Second answer of the join path. It stores the detail for the join request, merges it with
// m_clicked and then either announces the join or asks for the password.
void KyCourseCalendarList::getLessonDetailRS(bool status, const QString &msg, const QJsonObject &data)
{
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalCourseDetailSectionInfo, this);
    // A refused detail stops the join with the service's word, as the page's own flow does.
    if (!status) {
        const bool meeting = CTokenManager::getInstance()->deviceVersion == 2;
        Q_EMIT toastTip(!msg.isEmpty() ? msg
                : meeting              ? tr("Get meeting detail failed.")
                                       : tr("get lesson detail failed."),
            true);
        return;
    }
    // Returns before the shared detail is replaced, so an empty answer does not overwrite what the
    // token manager holds.
    if (data.isEmpty())
        return;
    // Has to be in place before the join is announced, as the page's setJoinRoom sends it along
    // with the request.
    CTokenManager::getInstance()->lessonDetail = data.toVariantMap();
    const CourseListStruct record = CourseRecord::fromLessonDetail(data, m_clicked);
    // The password answer brings no course, so slotCourseInfoCoursePasswordMessage takes the
    // record from here.
    m_passwordRecord = record;
    qInfo() << "////PasswordFlag" << record.passwordFlag << record.status << record.duration;
    // Only a listener in a course with passwordFlag 1 goes on to the dialog. A lecturer with flag
    // 1 joins directly, and so does a listener with flag 0.
    if (record.isLecturer || record.passwordFlag != 1) {
        Q_EMIT signalStatusJoinSuccess(record);
        return;
    }
    // Created once with its mask and connections, then reused; the course is set anew below each
    // time.
    if (!m_password) {
        m_password = new KyCoursePassword(nullptr);
        m_password->setModal(false);
        m_passwordMask
            = KyCourseMask::create(m_mainWidget, m_password, QStringLiteral("KyCourseCalendarList-coursePwd"));
        m_password->setMaskWidget(m_passwordMask);
        connect(m_password, &KyCoursePassword::signalMessage, this,
            &KyCourseCalendarList::slotCourseInfoCoursePasswordMessage);
        connect(
            m_password, &KyCoursePassword::signalClose, this, &KyCourseCalendarList::slotCourseInfoCoursePasswordClose);
    }
    m_password->setCourse(record);
    KyCourseMask::show(m_passwordMask);
}

// Closes the dialog whatever the result, unlike the page's own flow, which keeps it open after a
// wrong password. A new try therefore starts again from the course.
void KyCourseCalendarList::slotCourseInfoCoursePasswordMessage(bool status, const QString &msg)
{
    slotCourseInfoCoursePasswordClose();
    if (status)
        Q_EMIT signalStatusJoinSuccess(m_passwordRecord);
    else
        Q_EMIT signalShowTips(msg);
}

// Used after an answer and for the dialog's own close signal. The input is reset before hiding,
// because the same dialog object is shown for the next course.
void KyCourseCalendarList::slotCourseInfoCoursePasswordClose()
{
    if (!m_password)
        return;
    m_password->resetInput();
    if (m_passwordMask)
        m_passwordMask->hide();
}

void KyCourseCalendarList::resetDetail()
{
    m_detail->resetView();
}

// Join from the detail page. A listener takes the full path of slotButtonClicked; a lecturer needs
// only the validity check, after which the record is announced as it was given.
void KyCourseCalendarList::slotJoinCourse(const CourseListStruct &item)
{
    resetDetail();
    if (!item.isLecturer) {
        slotButtonClicked(item);
        return;
    }
    m_joinRecord = item;
    qInfo() << "vvvvvvvvvvalidCourse" << item.courseSectionId;
    validate(item, &KyCourseCalendarList::slotCourseValiDetail);
}

// Takes the lecturer's short path for whoever triggers it: validity check, then the join, with no
// lesson detail or password in between.
void KyCourseCalendarList::slotPrepareLesson(const CourseListStruct &item)
{
    resetDetail();
    m_joinRecord = item;
    qInfo() << "vvvvvvvvvvalidCourse" << item.courseSectionId;
    validate(item, &KyCourseCalendarList::slotCourseValiDetail);
}

// Announces m_joinRecord, which slotJoinCourse and slotPrepareLesson set just before validating.
void KyCourseCalendarList::slotCourseValiDetail(bool status, const QString &msg, int code)
{
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalValidCourse);
    qInfo() << "//////slotCourseValiDetail" << status << msg << code;
    if (code == 1)
        Q_EMIT signalStatusJoinSuccess(m_joinRecord);
    else
        toastValidity(msg, code);
}

// Prepares the shared confirmation for one of its two uses and shows it. The course goes into
// m_pending because the dialog returns only a result number, and the handlers build their request
// from that member.
void KyCourseCalendarList::ask(ConfirmType type, const CourseListStruct &item)
{
    resetDetail();
    hide();
    m_pending = item;
    if (!m_confirm || !m_confirmMask)
        return;
    const bool meeting = CTokenManager::getInstance()->deviceVersion == 2;
    // Has to be set before the dialog is shown: both sets of handlers read it to tell whose answer
    // it is.
    m_confirm->setProperty("type", int(type));
    m_confirm->setCloseButtonVisible(false);
    if (type == AskDelete)
        m_confirm->setText(meeting ? tr("Confirm to delete the meeting?") : tr("Confirm to delete the room?"));
    else
        m_confirm->setText(meeting ? tr("Confirm cancel subscribe?") : tr("Confirm cancellation?"));
    m_confirm->setCancelButtonVisible(true);
    KyCourseMask::show(m_confirmMask);
}

void KyCourseCalendarList::slotDel(const CourseListStruct &item)
{
    ask(AskDelete, item);
}

void KyCourseCalendarList::slotApplyCancel(const CourseListStruct &item)
{
    ask(AskCancel, item);
}

// Sends the deletion once the dialog was accepted. The mask is hidden for either result, and
// result 0, which is QDialog's rejected value, ends without a request.
void KyCourseCalendarList::slotDetailDelMessageDialogFinished(int result)
{
    if (m_confirm->property("type").toInt() != AskDelete)
        return;
    qInfo() << "///slotDetailDelMessageDialogFinished result" << result;
    m_confirmMask->hide();
    if (result == 0)
        return;
    const QByteArray body = compact({{"deliverId", m_pending.deliverId}});
    // Success is told by the answer, not before it.
    KyOneAnswer::request(session(), &Ky3ClassHttpSession::signalCourseDelete, this,
        &KyCourseCalendarList::slotCourseDelete, [&] { session()->getCourseDelete(body, {}); });
}

// Covers the dialog's separate cancel signal. Should the finished handler run as well, hiding a
// hidden mask does nothing.
void KyCourseCalendarList::slotDetailDelMessageDialogCancel()
{
    if (m_confirm->property("type").toInt() == AskDelete)
        m_confirmMask->hide();
}

// Counterpart of the delete handler: it acts only on the cancellation type and sends the same
// deliverId body with a different request.
void KyCourseCalendarList::slotDetailApplyCancelDialogFinished(int result)
{
    if (m_confirm->property("type").toInt() != AskCancel)
        return;
    // The mask goes when the request leaves: a silent service must not hold every touch.
    m_confirmMask->hide();
    if (result == 0)
        return;
    const QByteArray body = compact({{"deliverId", m_pending.deliverId}});
    KyOneAnswer::request(session(), &Ky3ClassHttpSession::signalCourseApplyCancel, this,
        &KyCourseCalendarList::slotCourseApplyCancel, [&] { session()->getCourseApplyCancel(body, {}); });
}

void KyCourseCalendarList::slotDetailApplyCancelDialogCancel()
{
    if (m_confirm->property("type").toInt() == AskCancel)
        m_confirmMask->hide();
}

// Reports the outcome of a deletion. The answer's data is ignored, so the id passed to
// deleteRemoteRoomResult comes from m_pending. That signal goes out before the refresh, so
// receivers hear which course is gone before they are asked to update.
void KyCourseCalendarList::slotCourseDelete(bool status, const QString &msg, const QJsonObject &)
{
    qInfo() << "///signalCourseDelete" << status << msg;
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalCourseDelete);
    if (!status) {
        Q_EMIT toastTip(msg.isEmpty() ? tr("remove failed!") : msg, true);
        return;
    }
    Q_EMIT toastTip(tr("remove success!"), false);
    Q_EMIT deleteRemoteRoomResult(m_pending.deliverId);
    Q_EMIT signalRefresh();
}

// Reports the outcome of a cancellation. The finished handler has already hidden the mask, so
// hiding it here normally changes nothing.
void KyCourseCalendarList::slotCourseApplyCancel(bool status, const QString &msg, const QJsonObject &)
{
    qInfo() << "///slotCourseApplyCancel" << status << msg;
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalCourseApplyCancel);
    m_confirmMask->hide();
    if (!status) {
        Q_EMIT toastTip(msg, true);
        return;
    }
    Q_EMIT toastTip(tr("cancel apply success"), false);
    Q_EMIT signalRefresh();
}

void KyCourseCalendarList::slotCourseCalendarListDataEmpty()
{
    ui.stack->setCurrentWidget(ui.emptyPage);
}

void KyCourseCalendarList::slotCourseCalendarListDataList()
{
    ui.stack->setCurrentWidget(ui.listPage);
}

// Returns to the rows loaded last; nothing is requested from the service.
void KyCourseCalendarList::slotDetailBack()
{
    ui.stack->setCurrentWidget(ui.listPage);
}
