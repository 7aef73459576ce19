/*
 * Reuses the create form to change an existing course. loadCourse empties the form and asks for
 * the course's details, slotCourseDetailCourseInfo fills the fields from the answer and sets
 * m_loaded, and Confirm then checks the fields one by one and sends them under m_deliverId. The
 * result, like a failed load, leaves through signalSubmitStatus. The form widgets, the rolling
 * time pickers and m_passwordFlag are shared with KyCourseAdd, so a change there reaches this
 * dialog too.
 */
#include "KyCourseEdit.h"

#include "Component/KyCourseButton.h"
#include "Component/KyCourseLEComboBox.h"
#include "Component/KyCourseLineEdit.h"
#include "Component/KyCourseRollingUI.h"
#include "Ky3ClassHttpSession.h"
#include "KyOneAnswer.h"
#include "KyRemoteButtons.h"
#include "scaling/KyScaling.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>

namespace {
// Format of teachStime and teachEtime in the detail answer. Text that doesn't fit it parses to an
// invalid QDateTime, which the loading code turns into empty fields.
const QString StampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
} // namespace

KyCourseEdit::KyCourseEdit(QWidget *parent) : KyCourseAdd(parent)
{
    // The create path stays closed in this dialog, also before the first course is loaded.
    m_editMode = true;
    setWindowTitle(tr("Edit Course"));
    ui.m_pLabTopbarTitle->setText(windowTitle());
    ui.pbSubmit->setText(tr("Confirm"));
    connect(ui.pbSubmit, &QPushButton::pressed, this, &KyCourseEdit::slotPbSubmitCLicked);
    KyScaling::apply(this);
}

// Empties the text fields only; the switches, the mode buttons and the time pickers keep their
// state until the answer sets them.
void KyCourseEdit::clearForm()
{
    for (QLineEdit *field : std::initializer_list<QLineEdit *>{
             ui.leTitle, ui.leUserName, ui.leOpenDate, ui.cbBegin, ui.cbEnd, ui.lePassword})
        field->clear();
}

// Can be called again for another course on the same dialog. m_deliverId is set before the request
// goes out, because the answer is compared with it.
void KyCourseEdit::loadCourse(const QString &deliverId)
{
    m_editMode = true;
    m_deliverId = deliverId;
    // Until this course's answer, the form must not show (or send) another course's values.
    m_loaded = false;
    clearForm();
    auto *session = Ky3ClassHttpSession::getInstance();
    const QByteArray body = QJsonDocument(
        QJsonObject{{QStringLiteral("deliverId"), deliverId}, {QStringLiteral("baseApi"), session->host()}})
                                .toJson(QJsonDocument::Compact);
    // The lambda captures body and session by reference, so it has to run before this method
    // returns.
    KyOneAnswer::request(session, &Ky3ClassHttpSession::signalCourseDetailCourseInfo, this,
        &KyCourseEdit::slotCourseDetailCourseInfo, [&] { session->getCourseDetailCourseInfo(body, {}); });
}

// Fills the form from the answer and opens Confirm by setting m_loaded as the last step. A failed
// answer is reported and leaves m_loaded false.
void KyCourseEdit::slotCourseDetailCourseInfo(bool status, QString, QJsonObject data)
{
    // A late answer about the course loaded before this one: wait for this one's.
    const QString answered = data.value(QStringLiteral("deliverId")).toVariant().toString();
    // The id is compared as text, so 42 sent as a number or as a string both match "42". An answer
    // that names no id is accepted as this course's.
    if (status && !answered.isEmpty() && answered != m_deliverId)
        return;
    KyOneAnswer::taken(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::signalCourseDetailCourseInfo);
    if (!status) {
        Q_EMIT signalSubmitStatus(false, tr("Failed to query room details, please try again"));
        return;
    }
    // One timestamp feeds three places: a start at 09:30:00 gives the date field its day, cbBegin
    // "09:30" and the picker hour 9 and minute 30. An invalid time leaves the text empty and the
    // picker at 0:00, and the empty text then stops Confirm.
    const QDateTime start = QDateTime::fromString(data.value(QStringLiteral("teachStime")).toString(), StampFormat);
    const QDateTime end = QDateTime::fromString(data.value(QStringLiteral("teachEtime")).toString(), StampFormat);
    ui.leTitle->setText(data.value(QStringLiteral("courseName")).toString());
    ui.leOpenDate->setText(start.isValid() ? start.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    ui.cbBegin->setText(start.isValid() ? start.toString(QStringLiteral("hh:mm")) : QString());
    ui.cbEnd->setText(end.isValid() ? end.toString(QStringLiteral("hh:mm")) : QString());
    rollingBegin->setHour(start.isValid() ? start.time().hour() : 0);
    rollingBegin->setMinute(start.isValid() ? start.time().minute() : 0);
    rollingEnd->setHour(end.isValid() ? end.time().hour() : 0);
    rollingEnd->setMinute(end.isValid() ? end.time().minute() : 0);
    ui.leUserName->setText(data.value(QStringLiteral("lecturerName")).toString());
    m_passwordFlag = data.value(QStringLiteral("passwordFlag")).toInt();
    ui.lePassword->setVisible(m_passwordFlag != 0);
    (m_passwordFlag != 0 ? ui.cbMeetingMode : ui.cbCourseMode)->setChecked(true);
    ui.lePassword->setText(data.value(QStringLiteral("coursePassword")).toString());
    ui.stageSwitchBtn->setChecked(data.value(QStringLiteral("autoOnstageFlag")).toInt() == 1);
    ui.muteSwitchBtn->setChecked(data.value(QStringLiteral("autoSilentFlag")).toInt() == 1);
    ui.limitSwitchBtn->setChecked(data.value(QStringLiteral("autoAuthorizeFlag")).toInt() == 1);
    m_loaded = true;
}

// The checks run from top to bottom and the first that fails shows its message and returns, so
// nothing is sent. A passed check hides its own tip from an earlier try.
void KyCourseEdit::slotPbSubmitCLicked()
{
    // Presses are dropped without a message while the answer is awaited and after a failed load;
    // only a new loadCourse call that succeeds opens the button.
    if (!m_loaded)
        return;
    if (ui.leTitle->text().isEmpty())
        return showTip(ui.labTitleTips, tr("Room name is empty"));
    ui.labTitleTips->hide();
    if (ui.leUserName->text().isEmpty())
        return showTip(ui.labUserTips, tr("Lecturer name is empty"));
    ui.labUserTips->hide();
    if (m_passwordFlag == 1) {
        if (ui.lePassword->text().isEmpty())
            return showTip(ui.labPasswordTips, KyCourseAdd::tr("Password empty"));
        if (ui.lePassword->text().size() != 4)
            return showTip(ui.labPasswordTips, tr("Room password limit 4 lenth"));
        ui.labPasswordTips->hide();
    }
    if (ui.leOpenDate->text().isEmpty())
        return Q_EMIT toastTip(tr("Please select begin time"), true);
    if (ui.cbBegin->text().isEmpty() || ui.cbEnd->text().isEmpty())
        return Q_EMIT toastTip(tr("Please select duration"), true);
    const qint64 startMs = formTimeMs(ui.cbBegin->text());
    const qint64 endMs = formTimeMs(ui.cbEnd->text());
    // Equal times are refused as well: 10:00 to 10:00 gives startMs == endMs and shows the tip.
    if (startMs >= endMs)
        return showTip(ui.labTimeTips, tr("The end time cannot be earlier than the start time"));
    ui.labTimeTips->hide();

    // The keys differ from those of the detail answer: the lecturer is read from lecturerName but
    // sent as teacherName, and the times are read as text but sent in milliseconds.
    const QJsonObject body{
        {QStringLiteral("deliverId"), m_deliverId},
        {QStringLiteral("courseName"), ui.leTitle->text()},
        {QStringLiteral("coursePassword"), ui.lePassword->text()},
        {QStringLiteral("courseSourceType"), 4},
        {QStringLiteral("courseType"), m_courseType},
        {QStringLiteral("schoolId"), 1},
        {QStringLiteral("teachStime"), startMs},
        {QStringLiteral("teachEtime"), endMs},
        {QStringLiteral("teacherName"), ui.leUserName->text()},
        {QStringLiteral("passwordFlag"), m_passwordFlag},
        {QStringLiteral("violenceType"), 1},
        {QStringLiteral("autoOnstageFlag"), flag(ui.stageSwitchBtn)},
        {QStringLiteral("autoSilentFlag"), flag(ui.muteSwitchBtn)},
        {QStringLiteral("autoAuthorizeFlag"), flag(ui.limitSwitchBtn)},
    };
    auto *session = Ky3ClassHttpSession::getInstance();
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    KyOneAnswer::request(session, &Ky3ClassHttpSession::signalCourseEdit, this, &KyCourseEdit::slotCourseEdit,
        [&] { session->courseEdit(bytes, {}); });
}

// Passes the service's own message on. m_loaded stays true, so after a refusal the user can
// correct the form and confirm again.
void KyCourseEdit::slotCourseEdit(bool status, QString msg, QJsonObject)
{
    KyOneAnswer::taken(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::signalCourseEdit);
    Q_EMIT signalSubmitStatus(status, msg);
}
