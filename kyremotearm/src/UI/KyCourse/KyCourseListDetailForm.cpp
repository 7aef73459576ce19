#include "KyCourseListDetailForm.h"

#include "Component/KyCourseButton.h"
#include "Component/KyCourseImages.h"
#include "KyBaseStyleWidget.h"
#include "KyRemoteButtons.h"
#include "theme/KyTheme.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QString InfoSheet = Theme::sheet(u"QLabel{font-size: 20px;font-weight: 400;color: @Text;border: 0px;}");

// One caption and its value, side by side.
void addPair(QVBoxLayout *column, QLabel *&caption, const QString &text, QLabel *&value)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    caption = new QLabel(text);
    value = new QLabel;
    value->setTextInteractionFlags(Qt::NoTextInteraction);
    row->addWidget(caption);
    row->addWidget(value, 1);
    column->addLayout(row);
}

QPushButton *textButton(const QString &text, const char *colour, int width)
{
    auto *button = new QPushButton(text);
    button->setMinimumWidth(width);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton{font-size: 20px;"
                                         "font-weight: 400;color: %1;border: 0px;background: transparent;}")
                              .arg(QLatin1String(colour)));
    return button;
}
} // namespace

void KyCourseListDetailForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("KyCourseListDetail"));
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    widgetContaner = new QWidget(dialog);
    widgetContaner->setObjectName(QStringLiteral("widgetContaner"));
    widgetContaner->setAttribute(Qt::WA_StyledBackground);
    widgetContaner->setStyleSheet(Theme::sheet(
        u"QWidget#widgetContaner{background-color:@Panel;border: 1px solid @PanelBorder;border-radius: 4px;}"));
    outer->addWidget(widgetContaner);
    auto *column = new QVBoxLayout(widgetContaner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 26, 20, 26);
    titleRow->setSpacing(10);
    auto *bar = new QLabel;
    bar->setFixedSize(4, 24);
    bar->setStyleSheet(Theme::sheet(u"background: @Action;"));
    m_pLabTitle = new QLabel(tr("RoomDetail"));
    m_pLabTitle->setObjectName(QStringLiteral("m_pLabTitle"));
    m_pLabTitle->setFixedHeight(28);
    m_pLabTitle->setStyleSheet(Theme::sheet(u"QLabel{font-size: 24px;color: @Text;}"));
    titleRow->addWidget(bar);
    titleRow->addWidget(m_pLabTitle);
    titleRow->addStretch();
    column->addLayout(titleRow);
    auto *separator = new QLabel;
    separator->setFixedHeight(1);
    separator->setStyleSheet(Theme::sheet(u"QLabel{background: @CourseSeparator;}"));
    column->addWidget(separator);

    pbBack = new KySuperButton(KyCourseImages::BackBase);
    pbBack->setObjectName(QStringLiteral("pbBack"));
    pbBack->setSpacing(16);
    pbBack->setMargins(20);
    pbBack->setFontSize(24);
    pbBack->setText(tr("back"));
    column->addWidget(pbBack, 0, Qt::AlignLeft);
    column->addSpacing(20);
    column->addWidget(new KyImageLabel(KyCourseImages::Poster, true), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    labCourseName = new QLabel;
    labCourseName->setObjectName(QStringLiteral("labCourseName"));
    labCourseName->setFixedHeight(24);
    labCourseName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labCourseName->setStyleSheet(Theme::sheet(u"QLabel{font-size: 24px;color: @Text;}"));
    column->addWidget(labCourseName, 0, Qt::AlignHCenter);
    column->addSpacing(20);

    stackedInfo = new QStackedWidget;
    stackedInfo->setObjectName(QStringLiteral("stackedInfo"));
    WidgetDetail = new QWidget;
    WidgetDetail->setObjectName(QStringLiteral("WidgetDetail"));
    WidgetDetail->setAttribute(Qt::WA_StyledBackground);
    WidgetDetail->setStyleSheet(
        Theme::sheet(u"#WidgetDetail{background: @Field;border-radius: 4px 4px 4px 4px;}") + InfoSheet);
    auto *detail = new QVBoxLayout(WidgetDetail);
    detail->setContentsMargins(20, 20, 20, 20);
    detail->setSpacing(20);
    addPair(detail, labLecturerCaption, QStringLiteral("%1 ").arg(tr("Lecturer:")), labLecturer);
    addPair(detail, labRoomNumCaption, tr("RoomNum: "), labRoomNum);
    addPair(detail, labStartCaption, tr("StartTime: "), labStart);
    addPair(detail, labDurationCaption, tr("Duration: "), labDuration);
    addPair(detail, labPasswordCaption, tr("Room password: "), labPassword);

    auto *foreverPage = new QWidget;
    auto *foreverColumn = new QVBoxLayout(foreverPage);
    foreverColumn->setContentsMargins(0, 0, 0, 0);
    WidgetForever = new QWidget;
    WidgetForever->setObjectName(QStringLiteral("WidgetForever"));
    WidgetForever->setAttribute(Qt::WA_StyledBackground);
    WidgetForever->setStyleSheet(Theme::sheet(
        u"#WidgetForever{background: @Field;border-radius: 4px 4px 4px 4px;}QLabel{font-size: 20px;color: @Text;}"));
    auto *permanent = new QVBoxLayout(WidgetForever);
    permanent->setContentsMargins(20, 20, 20, 20);
    permanent->setSpacing(20);
    addPair(permanent, labSchoolCaption, tr("School:"), labSchool);
    addPair(permanent, labForeverNumCaption, tr("Room number:"), labForeverNum);
    addPair(permanent, labClassroomCaption, tr("Classroom:"), labClassroom);
    foreverColumn->addWidget(WidgetForever);
    foreverColumn->addStretch();
    stackedInfo->addWidget(WidgetDetail);
    stackedInfo->addWidget(foreverPage);
    auto *infoRow = new QHBoxLayout;
    infoRow->setContentsMargins(73, 0, 73, 0);
    infoRow->addWidget(stackedInfo);
    column->addLayout(infoRow);
    column->addSpacing(20);

    pbEdit = textButton(tr("Edit"), Theme::Color::Link, 40);
    pbEdit->setObjectName(QStringLiteral("pbEdit"));
    pbRemove = textButton(tr("Remove"), Theme::Color::Error, 40);
    pbRemove->setObjectName(QStringLiteral("pbRemove"));
    pbCancelApply = textButton(tr("CancelApply"), Theme::Color::Error, 80);
    pbCancelApply->setObjectName(QStringLiteral("pbCancelApply"));
    pbCancelApply->hide();
    pbSubmit = new KyCourseButton(nullptr, 2);
    pbSubmit->setObjectName(QStringLiteral("pbSubmit"));
    pbSubmit->setFixedSize(200, 60);
    pbSubmit->setText(tr("EnterRoom"));
    widgetActions = new QWidget;
    widgetActions->setObjectName(QStringLiteral("widgetActions"));
    auto *grid = new QGridLayout(widgetActions);
    grid->setContentsMargins(0, 20, 0, 20);
    auto *main = new QHBoxLayout;
    main->setSpacing(70);
    main->addStretch();
    main->addWidget(pbRemove);
    main->addWidget(pbSubmit);
    main->addWidget(pbEdit);
    main->addStretch();
    auto *side = new QHBoxLayout;
    side->addSpacing(52);
    side->addWidget(pbCancelApply);
    side->addStretch();
    grid->addLayout(main, 0, 0);
    grid->addLayout(side, 0, 0);
    column->addWidget(widgetActions);
    column->addStretch();
}

QList<QLabel *> KyCourseListDetailForm::values() const
{
    return {labCourseName, labLecturer, labRoomNum, labStart, labDuration, labPassword, labSchool, labForeverNum,
        labClassroom};
}
