/*
 * Builds the AI settings page in code and leaves pointers to its controls in KyAISettingForm. The
 * helpers create one labelled piece at a time, and choiceRow() joins them into a row with its own
 * exclusive button group. setupUi() first creates the controls and rows, then puts them into the
 * two mode pages and the common column, and wires the slots by object name at the end. No member
 * may be used before setupUi() has created it.
 */
#include "ai/KyAISettingForm.h"

#include "forms/KySettingForms.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

using namespace Layout;

// Fills the form's pointer through the reference and also returns it, so a button can be created
// inside the item list of choiceRow().
QRadioButton *radio(QRadioButton *&member, const char *objectName, const QString &text)
{
    make(member, objectName)->setText(text);
    return member;
}

QLabel *groupTitle(const char *objectName, const QString &text)
{
    QLabel *title = nullptr;
    Layout::label(title, objectName, Theme::None, text);
    title->setStyleSheet(Theme::sheet(u"font-size:24px;font-weight:500;border:none;border-left:4px solid @SectionMark;"
                                      "padding-left:12px;"));
    return title;
}

QLabel *caption(const char *objectName, const QString &text)
{
    QLabel *l = nullptr;
    // The captions share one column; a longer translation takes a second line in it.
    return wrapped(fixedWidth(Layout::label(l, objectName, Theme::None, text, Qt::AlignRight | Qt::AlignVCenter), 200));
}

QLabel *hint(const char *objectName, const QString &text, int px)
{
    QLabel *l = nullptr;
    Layout::label(l, objectName, Theme::None, text);
    l->setStyleSheet(Theme::sheet(u"font-size:%1px;color:@TextFaint;").arg(px));
    return l;
}

// Each pair or triple of choices is exclusive within its row only.
QWidget *choiceRow(QWidget *&member, const char *objectName, QLabel *label, QList<QWidget *> items)
{
    auto *group = new QButtonGroup;
    auto *row = new QWidget;
    row->setObjectName(QLatin1String(objectName));
    // The group is deleted together with its row. Exclusivity is the QButtonGroup default.
    group->setParent(row);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(40);
    layout->addWidget(label);
    // A source list or a hint may stand among the choices: it is laid out like them but joins no
    // group.
    for (QWidget *w : items) {
        if (auto *rb = qobject_cast<QRadioButton *>(w))
            group->addButton(rb);
        layout->addWidget(w);
    }
    layout->addStretch();
    member = row;
    return row;
}

} // namespace

void KyAISettingForm::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("KyAISetting"));
    // The order of the entries is the mode number, so it has to match the page order in
    // stackedWidget: entry 0 goes with page_3.
    KySettingForms::combo(comboBox, "comboBox", {{tr("AI分析模式一"), {}}, {tr("AI分析模式二"), {}}});
    comboBox->setMinimumSize(280, 56);

    // Indexed as mode, view, widget, the widgets being label, on, off and source; names[1][0][3]
    // is "comboBoxTeacher_2".
    const char *names[2][2][4] = {{{"lbTeacher", "openTeacherAIRb", "closeTeacherAIRb", "comboBoxTeacher"},
                                      {"lbStudent", "openStudentAIRb", "closeStudentAIRb", "comboBoxStudent"}},
        {{"lbTeacher_2", "openTeacherAIRb_2", "closeTeacherAIRb_2", "comboBoxTeacher_2"},
            {"lbStudent_2", "openStudentAIRb_2", "closeStudentAIRb_2", "comboBoxStudent_2"}}};
    QWidget *viewRows[2][2] = {};
    for (int m = 0; m < 2; ++m) {
        for (int v = 0; v < 2; ++v) {
            KyAIView &view = views[m][v];
            const char *const *n = names[m][v];
            KySettingForms::combo(view.source, n[3]);
            fixed(view.source, 280, 56);
            // Rows are named wdView00 to wdView11, mode first. The temporary behind qPrintable
            // lives until the call ends, by which time choiceRow() has copied the name.
            choiceRow(viewRows[m][v], qPrintable(QStringLiteral("wdView%1%2").arg(m).arg(v)),
                caption(n[0], tr("行为分析")),
                {radio(view.on, n[1], tr("开启")), radio(view.off, n[2], tr("关闭")), view.source});
        }
    }
    // The teacher pairs start with neither button checked, which sendAIInfo() would report as off.
    views[0][1].on->setChecked(true);
    views[1][1].on->setChecked(true);

    QWidget *camRow = nullptr;
    // The R button is labelled 左 and the L button 右. KyAISetting maps R to 1 and L to 2 both when
    // loading and when saving, so text, picture and member have to be kept together.
    choiceRow(camRow, "wdCamPos", caption("label_15", tr("相机位置")),
        {radio(aiCamPosRRb, "aiCamPosRRb", tr("左")), radio(aiCamPosMRb, "aiCamPosMRb", tr("中")),
            radio(aiCamPosLRb, "aiCamPosLRb", tr("右"))});
    // The camera positions wear their own pictures as indicators.
    aiCamPosRRb->setStyleSheet(
        QStringLiteral("QRadioButton::indicator{width:60px;height:60px;}"
                       "QRadioButton::indicator:unchecked{image:url(:/KySetting/images/pos_right.svg);}"
                       "QRadioButton::indicator:checked{image:url(:/KySetting/images/pos_right_checked.svg);}"));
    aiCamPosMRb->setStyleSheet(
        QStringLiteral("QRadioButton::indicator{width:60px;height:60px;}"
                       "QRadioButton::indicator:unchecked{image:url(:/KySetting/images/pos_mid.svg);}"
                       "QRadioButton::indicator:checked{image:url(:/KySetting/images/pos_mid_checked.svg);}"));
    aiCamPosLRb->setStyleSheet(
        QStringLiteral("QRadioButton::indicator{width:60px;height:60px;}"
                       "QRadioButton::indicator:unchecked{image:url(:/KySetting/images/pos_left.svg);}"
                       "QRadioButton::indicator:checked{image:url(:/KySetting/images/pos_left_checked.svg);}"));

    Layout::widget(page_3, "page_3", Theme::None,
        Column{Spacing{20}, groupTitle("label_2", tr("教师全景")), viewRows[0][0],
            groupTitle("label_10", tr("学生全景")), viewRows[0][1], groupTitle("label_13", tr("相机位置")), camRow,
            Stretch{}});
    // No camera row here, which is why cameraPosition() returns a constant for mode 1. Both views
    // are titled as student panoramas, yet slot 0 still goes out under the name "teacher".
    Layout::widget(page_4, "page_4", Theme::None,
        Column{Spacing{20}, groupTitle("label_16", tr("学生全景1")), viewRows[1][0],
            groupTitle("label_17", tr("学生全景2")), viewRows[1][1], Stretch{}});
    make(stackedWidget, "stackedWidget");
    stackedWidget->addWidget(page_3);
    stackedWidget->addWidget(page_4);

    choiceRow(wdASRType, "wdASRType", caption("lbTeacher_3", tr("识别方式")),
        {radio(rbASROffline, "rbASROffline", tr("本地离线")), radio(rbASROnline, "rbASROnline", tr("实时在线"))});
    rbASROffline->setChecked(true);
    choiceRow(wdASRRole, "wdASRRole", caption("lbTeacher_4", tr("角色区分")),
        {radio(rbASRRoleEnable, "rbASRRoleEnable", tr("开启")),
            radio(rbASRRoleDisable, "rbASRRoleDisable", tr("关闭"))});
    // Locals are enough for these two rows, while wdReportSelect is a member because the report
    // buttons show and hide it.
    QWidget *numberRow = nullptr, *reportRow = nullptr;
    choiceRow(numberRow, "wdNumber", caption("label_18", tr("数据展示")),
        {radio(openStudentNumber, "openStudentNumber", tr("开启")),
            radio(closeStudentNumber, "closeStudentNumber", tr("关闭")),
            hint("label_19", tr("举手、趴桌、站立等数量展示"), 18)});
    choiceRow(reportRow, "wdReport", caption("lbTeacher_6", tr("自动下载")),
        {radio(rbReportEnable, "rbReportEnable", tr("开启")), radio(rbReportDisable, "rbReportDisable", tr("关闭"))});
    choiceRow(wdReportSelect, "wdReportSelect", caption("lbTeacher_5", tr("生成类别")),
        {radio(rbLiveReport, "rbLiveReport", tr("直播报告")), radio(rbRecReport, "rbRecReport", tr("录制报告"))});

    // stackedWidget holds just what differs between the modes; speech recognition, the number
    // display and the report lie below it and are shared by both.
    QWidget *back = nullptr;
    QWidget *inner = nullptr;
    Column{Margins{0},
        Layout::widget(back, "wdBack", Theme::None,
            Column{Margins{40, 30, 40, 30}, Spacing{20},
                Row{Spacing{20}, caption("label_9", tr("模式")), comboBox, Stretch{}},
                Layout::widget(inner, "wdInner", Theme::None,
                    Column{Spacing{20}, stackedWidget, groupTitle("label_4", tr("语音识别")), wdASRType, wdASRRole,
                        groupTitle("label_20", tr("首页数据展示")), numberRow, groupTitle("label_6", tr("报告生成")),
                        reportRow, wdReportSelect,
                        hint("label_7", tr("结束后自动生成并下载AI分析报告到本地文件管理"), 16),
                        hint("label_8", tr("（请结束后2分钟，到对应文件夹内查看下载报告）"), 16)}),
                Stretch{},
                Row{Stretch{}, fixed(button(pageAISaveBtn, "pageAISaveBtn", tr("保存"), Theme::None), 160, 60)}})}
        .attachTo(form);
    stackedWidget->askShownFormInLayout();
    // Looks up descendants of form by object name, so it must follow attachTo(). The name
    // "pageAISaveBtn" is what ties the button to on_pageAISaveBtn_clicked(); renaming one side
    // cuts the link.
    QMetaObject::connectSlotsByName(form);
}
