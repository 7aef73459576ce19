/*
 * Builds the camera pane's widgets, layout and look in code. setupUi puts one style sheet on the
 * pane, then creates the row of source buttons, a control page and a page for cameras without pan
 * and tilt, and stacks the two pages under the row. The button helpers store the new button in the
 * form's member and also return it, so a call can stand inside a layout expression. No signal is
 * connected here; the owner reaches the buttons through the members and the two ordered lists.
 */
#include "live/KyCameraPaneForm.h"

#include "controls/KyComboBox.h"
#include "controls/KyMaskScrollArea.h"
#include "live/KyRockBar.h"
#include "live/KyTapButton.h"
#include "theme/KyLayout.h"

#include <QSlider>
#include <QStackedWidget>

namespace {
// The selectors go by object name, so renaming a widget in setupUi drops its rule here without any
// error. The words with @ are not Qt style syntax, so the text has to pass through Theme::sheet
// before a widget gets it.
QString sheet()
{
    return Theme::sheet(
        u"#KyCameraPane{background:@Panel;}\n"
        u"QPushButton[source=\"true\"]{background:transparent;border:none;border-bottom:3px solid transparent;"
        u"font-size:20px;color:@TextCaption;padding-left:20px;padding-right:20px;}\n"
        u"QPushButton[source=\"true\"]:checked{color:@Text;border:none;border-bottom:3px solid @Accent;}\n"
        u"#btnBrightness{border:none;background:transparent;}\n"
        u"#widget_3{background:@Inset;border-radius:4px;}\n"
        u"#label_2,#label_3,#label_4,#label_5,#label_6{font-size:18px;color:@TextCaption;}\n"
        u"#btnSavePosition{background:@Accent;border-radius:4px;border:none;font-size:18px;color:@Text;}\n"
        u"#btnSavePosition:pressed{background:@AccentPressed;}\n"
        u"#btnZoomIn,#btnZoomOut{border-radius:30px;background:@Field;border:none;}\n"
        u"#btnZoomIn:pressed,#btnZoomOut:pressed{background:@FieldPressed;}\n"
        u"#pbSetting{text-align:left;padding-left:6px;font-size:18px;color:@Text;background:@Field;"
        u"border-radius:4px;border:none;}\n"
        u"#pbSetting:pressed{color:@TextSoft;}\n"
        u"#verticalSlider::groove:vertical{width:6px;border-radius:3px;background:@TrackEmpty;}\n"
        u"#verticalSlider::add-page:vertical{background:@Accent;border-radius:3px;}\n"
        u"#verticalSlider::sub-page:vertical{background:@TrackEmpty;border-radius:3px;}\n"
        u"#verticalSlider::handle:vertical{image:url(:/KyLive/icons/sliderHandle.svg);height:40px;width:28px;"
        u"margin:0px -11px;}\n"
        u"#label_35{font-size:18px;color:@TextDim;}\n"
        u"#comboBoxPosition{background:@Field;border:none;border-radius:4px;color:@Text;font-size:20px;"
        u"padding-left:16px;}\n"
        u"#comboBoxPosition::drop-down{border:none;width:30px;}\n"
        u"#comboBoxPosition QAbstractItemView{background:@Field;color:@Text;selection-background-color:@Accent;}\n"
        u"#widget_6{image:url(:/KyLive/icons/noPtz.svg);}");
}

// The pane's buttons send their command on press or release: see KyTapButton.
QPushButton *tapButton(QPushButton *&member, const char *name, const QString &text)
{
    // The local pointer has the derived type so that a KyTapButton is created, while the form's
    // member stays a plain QPushButton pointer and its users need not know the subclass.
    KyTapButton *tap = nullptr;
    member = Layout::make(tap, name);
    member->setText(text);
    // Without focus a button leaves the keyboard where it was, and neither Tab nor Space can reach
    // it.
    member->setFocusPolicy(Qt::NoFocus);
    return member;
}

QPushButton *sourceButton(QPushButton *&member, const char *name, const QString &text)
{
    tapButton(member, name, text);
    member->setFixedHeight(74);
    member->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    member->setCursor(Qt::PointingHandCursor);
    member->setCheckable(true);
    // Exclusivity works among buttons with the same parent, so a source button moved to another
    // container would leave the group and two sources could be checked together.
    member->setAutoExclusive(true);
    // Qt compares the property as text, so the bool true matches [source="true"] in the sheet. It
    // is set during creation because a later change of a dynamic property does not restyle a
    // widget by itself.
    member->setProperty("source", true);
    member->setProperty("textScroll", false);
    return member;
}

QPushButton *presetButton(QPushButton *&member, const char *name, int number)
{
    Layout::fixed(tapButton(member, name, QString::number(number)), 60, 60);
    member->setCursor(Qt::PointingHandCursor);
    member->setCheckable(true);
    member->setAutoExclusive(true);
    return member;
}
} // namespace

// The two looks differ only while the button is checked: with notSave it keeps the field colour
// and gets a 2px accent border, otherwise it is filled with the accent colour. Unchecked buttons
// look the same either way.
QString KyCameraPaneForm::presetStyle(bool checked, bool notSave)
{
    QString base = Theme::sheet(u"QPushButton{background:@Field;border-radius:4px;font-size:20px;color:@Text;"
                                u"border:none;}");
    // The :checked state in the sheet follows the button by itself, so a new sheet is needed when
    // notSave changes, not when the check moves.
    Q_UNUSED(checked)
    if (notSave)
        return base + Theme::sheet(u"QPushButton:checked{background:@Field;border:2px solid @Accent;}");
    return base + Theme::sheet(u"QPushButton:checked{background:@Accent;border:none;}");
}

QList<QPushButton *> KyCameraPaneForm::sourceButtons() const
{
    return {btnTeacher1, btnTeacher2, btnStudent1, btnStudent2, btnComputer, btnBoard};
}

// The list is put together from the members at the time of the call. Before setupUi has created
// the buttons it would hold eight null pointers, which is why setupUi asks for it only after the
// control page is built.
QList<QPushButton *> KyCameraPaneForm::presetButtons() const
{
    return {btnSavePosition_1, btnSavePosition_2, btnSavePosition_3, btnSavePosition_4, btnSavePosition_5,
        btnSavePosition_6, btnSavePosition_7, btnSavePosition_8};
}

void KyCameraPaneForm::setupUi(QWidget *pane)
{
    using namespace Layout;
    // A name given by the host is kept; the default one is what the #KyCameraPane rule in the
    // sheet matches.
    if (pane->objectName().isEmpty())
        pane->setObjectName(QStringLiteral("KyCameraPane"));
    pane->resize(1000, 420);
    // A QWidget subclass does not paint a background from a style sheet unless this attribute is
    // set.
    pane->setAttribute(Qt::WA_StyledBackground);
    // Before the children: set later, under a host that has a sheet of its own, it
    // would not reach them.
    pane->setStyleSheet(sheet());

    make(scrollArea, "scrollArea");
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    make(scrollAreaWidget, "scrollAreaWidget");
    // Only a starting size: with widgetResizable on, the scroll area resizes this widget to its
    // own viewport.
    scrollAreaWidget->resize(961, 74);
    Row{sourceButton(btnTeacher1, "btnTeacher1", tr("教师特写")),
        sourceButton(btnTeacher2, "btnTeacher2", tr("教师全景")),
        sourceButton(btnStudent1, "btnStudent1", tr("学生特写")),
        sourceButton(btnStudent2, "btnStudent2", tr("学生全景")),
        sourceButton(btnComputer, "btnComputer", tr("电脑画面")), sourceButton(btnBoard, "btnBoard", tr("板书画面")),
        Stretch{}}
        .attachTo(scrollAreaWidget);
    // The row's layout is attached before this call because QScrollArea expects the widget to have
    // its layout already when it is handed over. The scroll area owns the widget from here on.
    scrollArea->setWidget(scrollAreaWidget);
    btnTeacher1->setChecked(true);

    make(comboBoxPosition, "comboBoxPosition");
    // Item index and preset number differ by one: index 0 shows 1 and index 7 shows 8.
    for (int i = 1; i <= 8; ++i)
        comboBoxPosition->addItem(QString::number(i));
    comboBoxPosition->setFixedSize(120, 50);

    make(verticalSlider, "verticalSlider");
    verticalSlider->setOrientation(Qt::Vertical);
    verticalSlider->setFixedWidth(28);
    // The range comes before the value because setValue clamps to the range in force, and a new
    // slider runs from 0 to 99.
    verticalSlider->setRange(1, 100);
    verticalSlider->setValue(50);
    // With tracking on, valueChanged is emitted during a drag and not just at its end, so a
    // listener gets many values from one gesture.
    verticalSlider->setTracking(true);

    make(page_21, "page_21");
    // From left to right the columns hold presets, sensitivity, direction and zoom, and the last
    // Stretch takes the spare width. Preset n sits in row (n-1)/4 and column (n-1)%4, so number 6
    // is in row 1, column 1.
    Row{Margins{20, 12, 10, 12}, Spacing{30},
        // The saving row carries its own label, so that both preset rows fit the page's bar.
        Column{Spacing{6},
            Row{Spacing{10}, Layout::label(label_2, "label_2", Theme::None, tr("设置预置位")), comboBoxPosition,
                fixed(tapButton(btnSavePosition, "btnSavePosition", tr("保存")), 90, 50), Stretch{}},
            Layout::label(label_3, "label_3", Theme::None, tr("调用预置位")),
            Layout::widget(widget_9, "widget_9", Theme::None,
                Grid{GridSpacing{12, 12}, Cell{0, 0, presetButton(btnSavePosition_1, "btnSavePosition_1", 1)},
                    Cell{0, 1, presetButton(btnSavePosition_2, "btnSavePosition_2", 2)},
                    Cell{0, 2, presetButton(btnSavePosition_3, "btnSavePosition_3", 3)},
                    Cell{0, 3, presetButton(btnSavePosition_4, "btnSavePosition_4", 4)},
                    Cell{1, 0, presetButton(btnSavePosition_5, "btnSavePosition_5", 5)},
                    Cell{1, 1, presetButton(btnSavePosition_6, "btnSavePosition_6", 6)},
                    Cell{1, 2, presetButton(btnSavePosition_7, "btnSavePosition_7", 7)},
                    Cell{1, 3, presetButton(btnSavePosition_8, "btnSavePosition_8", 8)}}),
            Stretch{}},
        Column{Spacing{10}, Aligned{Layout::label(label_4, "label_4", Theme::None, tr("灵敏度")), Qt::AlignHCenter},
            Aligned{verticalSlider, Qt::AlignHCenter}},
        Column{Spacing{10}, Aligned{Layout::label(label_5, "label_5", Theme::None, tr("方向")), Qt::AlignHCenter},
            Aligned{make(widgetCtrlPane, "widgetCtrlPane"), Qt::AlignHCenter}, Stretch{}},
        Column{Margins{26, 0, 0, 10}, Spacing{17},
            Aligned{Layout::label(label_6, "label_6", Theme::None, tr("缩放")), Qt::AlignHCenter},
            Aligned{fixed(tapButton(btnZoomIn, "btnZoomIn", {}), 60, 60), Qt::AlignHCenter},
            Aligned{fixed(tapButton(btnZoomOut, "btnZoomOut", {}), 60, 60), Qt::AlignHCenter},
            Layout::widget(wdSetting, "wdSetting", Theme::None,
                Row{fixed(button(pbSetting, "pbSetting", tr("控制"), Theme::None), 120, 40)}),
            Stretch{}},
        Stretch{}}
        .attachTo(page_21);
    // These widgets are created inside the layout expression above, so their pointers are null
    // until it has run and the settings have to follow it.
    widgetCtrlPane->setCursor(Qt::PointingHandCursor);
    btnZoomIn->setIcon(QIcon(QStringLiteral(":/KyLive/icons/zoomIn.svg")));
    btnZoomOut->setIcon(QIcon(QStringLiteral(":/KyLive/icons/zoomOut.svg")));
    for (QPushButton *b : {btnZoomIn, btnZoomOut})
        b->setIconSize(QSize(30, 30));
    QIcon camera;
    camera.addFile(QStringLiteral(":/KyLive/icons/camera.svg"), QSize(30, 30), QIcon::Normal, QIcon::Off);
    camera.addFile(QStringLiteral(":/KyLive/icons/cameraPressed.svg"), QSize(30, 30), QIcon::Active, QIcon::On);
    pbSetting->setIcon(camera);
    pbSetting->setIconSize(QSize(30, 30));
    // Each preset has a sheet of its own, so the look of one can be swapped later without touching
    // the others.
    for (QPushButton *b : presetButtons())
        b->setStyleSheet(presetStyle(false, false));
    btnSavePosition_1->setChecked(true);

    make(page_22, "page_22");
    Column{Stretch{}, Aligned{fixed(make(widget_6, "widget_6"), 190, 104), Qt::AlignHCenter}, Space{20},
        Aligned{Layout::label(label_35, "label_35", Theme::None, tr("当前摄像头无云台控制")), Qt::AlignHCenter},
        Stretch{}}
        .attachTo(page_22);

    make(stackedWidget_3, "stackedWidget_3");
    // The order of the two calls fixes the page numbers: 0 is the control page, 1 the notice
    // without controls.
    stackedWidget_3->addWidget(page_21);
    stackedWidget_3->addWidget(page_22);
    stackedWidget_3->setCurrentIndex(0);

    // The stretch factor gives the stacked pages what the source row leaves: at the initial height
    // of 420 that is 420 - 74 - 10 = 336.
    Column{Margins{0}, Spacing{10},
        Layout::widget(widget_8, "widget_8", Theme::None,
            Row{Stretched{scrollArea, 1}, fixed(button(btnBrightness, "btnBrightness", {}, Theme::None), 32, 32)}),
        Stretched{Layout::widget(widget_3, "widget_3", Theme::None, Column{stackedWidget_3}), 1}}
        .attachTo(pane);
    // The same 74 as the source buttons' fixed height; a smaller value would cut them off.
    widget_8->setFixedHeight(74);
    btnBrightness->setCursor(Qt::PointingHandCursor);
    btnBrightness->setIcon(QIcon(QStringLiteral(":/KyLive/icons/brightness.svg")));
    btnBrightness->setIconSize(QSize(28, 28));
}
