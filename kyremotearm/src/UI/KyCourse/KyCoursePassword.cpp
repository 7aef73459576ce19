#include "KyCoursePassword.h"

#include "Component/KyCourseButton.h"
#include "Component/KyCourseLineEdit.h"
#include "Ky3ClassHttpSession.h"
#include "KyOneAnswer.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QJsonDocument>
#include <QKeyEvent>

void KyCoursePasswordForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    dialog->setObjectName(QStringLiteral("KyCoursePassword"));
    dialog->setFixedSize(578, 478);
    pbClose = new KyCourseButton(nullptr, 1);
    pbClose->setObjectName(QStringLiteral("pbClose"));
    pbClose->setFixedSize(24, 24);
    pbClose->hide();
    labCourseTitle = new QLabel(KyCoursePassword::tr("Room password"));
    labCourseTitle->setObjectName(QStringLiteral("labCourseTitle"));
    labCourseTitle->setStyleSheet(Theme::sheet(u"font-size: 18px;color: @Text;"));
    lePassword = new KyCourseLineEdit;
    lePassword->setObjectName(QStringLiteral("lePassword"));
    lePassword->setFixedSize(422, 60);
    lePassword->setPlaceholderText(KyCoursePassword::tr("Please enter the room password"));
    lePassword->setPasswordMode();
    labPasswrod = new QLabel(KyCoursePassword::tr("Wrong password"));
    labPasswrod->setMinimumHeight(24);
    labPasswrod->setObjectName(QStringLiteral("labPasswrod"));
    labPasswrod->setStyleSheet(Theme::sheet(u"font-size: 18px;color: @Error;"));
    labPasswrod->hide();
    pbCancel = new KyCourseButton(nullptr, 4);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbCancel->setFixedSize(200, 60);
    pbCancel->setText(KyCoursePassword::tr("Cancel"));
    pbSubmit = new KyCourseButton(nullptr, 2);
    pbSubmit->setObjectName(QStringLiteral("pbSubmit"));
    pbSubmit->setFixedSize(200, 60);
    pbSubmit->setText(KyCoursePassword::tr("Confirm"));

    Row{Margins{0},
        widget(widgetContainer, "widgetContainer", Theme::None,
            Column{Margins{0}, Spacing{0}, Row{Margins{10}, Stretch{}, pbClose},
                Column{Margins{78, 60, 78, 30}, Spacing{12}, labCourseTitle, lePassword,
                    fixedHeight(widget(widgetCoursePasswd, "widgetCoursePasswd", Theme::None,
                                    Row{Margins{0}, labPasswrod, Stretch{}}),
                        24),
                    Stretch{}},
                Row{Stretch{}, pbCancel, Space{20}, pbSubmit, Stretch{}}, Space{60}})}
        .attachTo(dialog);
    widgetContainer->setAutoFillBackground(true);
    widgetContainer->setStyleSheet(Theme::sheet(u"QWidget#widgetContainer{background: @Panel;border-radius: 4px;}"));
}

KyCoursePassword::KyCoursePassword(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(tr("KyCoursePassword"));
    ui.setupUi(this);
    connect(ui.pbClose, &QPushButton::pressed, this, &KyCoursePassword::signalClose);
    connect(ui.pbCancel, &QPushButton::pressed, this, &KyCoursePassword::signalClose);
    connect(ui.pbSubmit, &QPushButton::pressed, this, &KyCoursePassword::validCoursePasswrod);
    KyScaling::apply(this);
}

void KyCoursePassword::setCourse(const CourseListStruct &course)
{
    m_course = course;
}

void KyCoursePassword::setMaskWidget(QWidget *mask)
{
    m_mask = mask;
}

void KyCoursePassword::resetInput()
{
    ui.lePassword->clear();
    ui.labPasswrod->hide();
}

void KyCoursePassword::showError(const QString &text)
{
    ui.labPasswrod->setText(text);
    ui.labPasswrod->show();
}

void KyCoursePassword::validCoursePasswrod()
{
    m_password = ui.lePassword->text();
    if (m_password.size() != 4) {
        showError(tr("Please enter the correct room password number"));
        return;
    }
    ui.labPasswrod->hide();
    const QByteArray body = QJsonDocument(
        QJsonObject{{QStringLiteral("deliverId"), m_course.deliverId},
            {QStringLiteral("password"),
                m_password}}).toJson(QJsonDocument::Compact);
    auto *session = Ky3ClassHttpSession::getInstance();
    KyOneAnswer::request(session, &Ky3ClassHttpSession::signalValidCoursePasswrod, this,
        &KyCoursePassword::slotCourseHttpValidCoursePasswrod, [&] { session->validCoursePasswrod(body, {}); });
}

void KyCoursePassword::slotCourseHttpValidCoursePasswrod(bool status, const QString &, const QJsonObject &)
{
    KyOneAnswer::taken(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::signalValidCoursePasswrod);
    if (status) {
        Q_EMIT signalMessage(true, QString());
        return;
    }
    showError(tr("Wrong password"));
}

void KyCoursePassword::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
