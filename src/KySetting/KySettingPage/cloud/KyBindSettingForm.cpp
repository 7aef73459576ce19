/*
 * Builds the widgets of the binding tab in code and stores their pointers in the form's members.
 * Small helpers create the captions, boxes and error labels and set the member while the layout is
 * being described, so one nested expression both creates and places them. The page to bind, the
 * page with the bound names and a page of bare captions go into one stacked widget. The style
 * sheet and the connection of slots by name come last, because both depend on the object names and
 * properties set before.
 */
#include "cloud/KyBindSettingForm.h"

#include "theme/KyLayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

namespace {
constexpr int captionWidth = 200;
constexpr int fieldWidth = 560;

// Takes the pointer by reference, so the form member is already set when the returned label goes
// into a row.
QLabel *caption(QLabel *&member, const char *name, const QString &text)
{
    // One column for every caption; a longer translation takes a second line in it.
    return Layout::wrapped(Layout::fixedWidth(Layout::label(member, name, Theme::None, text), captionWidth));
}
QLabel *error(QLabel *&member, const char *name, const QString &text)
{
    Layout::label(member, name, Theme::None, text);
    // The style sheet in setupUi() picks out error labels by this property and colours them red.
    // It is set before the sheet is applied; changing it later would need the label to be polished
    // again.
    member->setProperty("error", true);
    return member;
}
QComboBox *combo(QComboBox *&member, const char *name)
{
    Layout::make(member, name);
    member->setFixedSize(fieldWidth, 60);
    return member;
}
// The caption column of a page whose values are labels (or nothing).
QWidget *infoPage(QWidget *&page, const char *name, QLabel *(&captions)[4], const char *const (&names)[4],
    QLabel *(&values)[4], const char *const (&valueNames)[4], bool withValues)
{
    using namespace Layout;
    Column column{Margins{0}, Spacing{32}};
    // The macro only marks the texts for translation under the KyBindSetting context; the lookup
    // happens in KyBindSettingForm::tr() below, which uses the same context.
    static const char *const texts[4]
        = {QT_TRANSLATE_NOOP("KyBindSetting", "学校："), QT_TRANSLATE_NOOP("KyBindSetting", "教学楼："),
            QT_TRANSLATE_NOOP("KyBindSetting", "楼层："), QT_TRANSLATE_NOOP("KyBindSetting", "教室：")};
    page = new QWidget;
    page->setObjectName(QLatin1String(name));
    QBoxLayout *box = column.attachTo(page);
    // One index ties the arrays together: for i = 1 the building caption gets names[1] and, with
    // values, the label from valueNames[1]. Without values the values array is never touched.
    for (int i = 0; i < 4; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(20); // the values start where the platform address above does
        row->addWidget(caption(captions[i], names[i], KyBindSettingForm::tr(texts[i])));
        if (withValues)
            row->addWidget(Layout::label(values[i], valueNames[i], Theme::None));
        row->addStretch(1);
        box->addLayout(row);
    }
    // Takes the spare height, so the four rows stay together at the top.
    box->addStretch(1);
    return page;
}
} // namespace

void KyBindSettingForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("KyBindSetting"));
    // The page is a QWidget subclass, which does not paint a style sheet background without this
    // attribute.
    page->setAttribute(Qt::WA_StyledBackground);

    // The server box and the address field are made up front because the outer layout at the end
    // takes them as ready pointers.
    combo(cbHost, "cbHost");
    make(lePrivateHttp, "lePrivateHttp");
    lePrivateHttp->setFixedSize(fieldWidth, 60);
    lePrivateHttp->setPlaceholderText(tr("例") + QStringLiteral(" http://192.168.1.10:8080"));
    make(leSchoolCode, "leSchoolCode");
    leSchoolCode->setFixedSize(fieldWidth, 60);
    // Matches on_leSchoolCode_textChanged(), which looks the school up at exactly six characters;
    // a smaller limit would keep the lookup from ever starting.
    leSchoolCode->setMaxLength(6);
    leSchoolCode->setPlaceholderText(tr("6位学校码"));

    pageToBind = new QWidget;
    pageToBind->setObjectName(QStringLiteral("pageToBind"));
    Column{Margins{0}, Spacing{24},
        Row{Spacing{20}, caption(label_7, "label_7", tr("学校码：")), leSchoolCode,
            error(lbErrSchool, "lbErrSchool", tr("学校码无效")), Stretch{}},
        Row{Spacing{20}, caption(label_8, "label_8", tr("教学楼：")), combo(cbBuilding, "cbBuilding"),
            error(lbErrBuilding, "lbErrBuilding", tr("请选择教学楼")), Stretch{}},
        Row{Spacing{20}, caption(label_9, "label_9", tr("楼层：")), combo(cbFloor, "cbFloor"),
            error(lbErrFloor, "lbErrFloor", tr("请选择楼层")), Stretch{}},
        Row{Spacing{20}, caption(label_10, "label_10", tr("教室：")), combo(cbClassroom, "cbClassroom"),
            error(lbErrClassroom, "lbErrClassroom", tr("请选择教室")), Stretch{}},
        Stretch{}}
        .attachTo(pageToBind);

    // infoPage() fills arrays of exactly four, so the labels pass through locals and are then
    // copied to the members in row order: school, building, floor, classroom.
    QLabel *infoCaptions[4];
    QLabel *infoValues[4];
    infoPage(pageBindInfo, "pageBindInfo", infoCaptions, {"label_11", "label_12", "label_13", "label_14"}, infoValues,
        {"lbSchoolName", "lbBuildingName", "lbFloorName", "lbClassroomName"}, true);
    label_11 = infoCaptions[0];
    label_12 = infoCaptions[1];
    label_13 = infoCaptions[2];
    label_14 = infoCaptions[3];
    lbSchoolName = infoValues[0];
    lbBuildingName = infoValues[1];
    lbFloorName = infoValues[2];
    lbClassroomName = infoValues[3];
    QLabel *unknownCaptions[4];
    // Stays null: the call below passes false for withValues, so neither this array nor the empty
    // names are used.
    QLabel *unused[4] = {};
    infoPage(pageBindUnknow, "pageBindUnknow", unknownCaptions, {"label_15", "label_16", "label_17", "label_18"},
        unused, {"", "", "", ""}, false);
    label_15 = unknownCaptions[0];
    label_16 = unknownCaptions[1];
    label_17 = unknownCaptions[2];
    label_18 = unknownCaptions[3];

    make(stackedWidgetBind, "stackedWidgetBind");
    // The first page added becomes the current one, so the tab starts on the page to bind until
    // initBind() chooses.
    stackedWidgetBind->addWidget(pageToBind);
    stackedWidgetBind->addWidget(pageBindInfo);
    stackedWidgetBind->addWidget(pageBindUnknow);

    // The public and the private address row each sit in a widget of their own, so either can be
    // shown or hidden as a whole, caption included.
    Column{Margins{60, 40, 60, 40}, Spacing{24},
        Row{Spacing{20}, caption(label, "label", tr("服务器：")), cbHost, Stretch{}},
        Layout::widget(wdPublicHost, "wdPublicHost", Theme::None,
            Row{Margins{0}, Spacing{20}, caption(label_4, "label_4", tr("平台地址：")),
                Layout::label(
                    lbPublicHttp, "lbPublicHttp", Theme::None, QStringLiteral("https://platform.example.com")),
                Stretch{}}),
        Layout::widget(wdPrivateHost, "wdPrivateHost", Theme::None,
            Row{Margins{0}, Spacing{20}, caption(label_2, "label_2", tr("平台地址：")), lePrivateHttp,
                error(lbErrHost, "lbErrHost", tr("平台地址无效")), Stretch{}}),
        Space{16},
        Stretched{Layout::widget(wdBindDevice, "wdBindDevice", Theme::None, Column{Margins{0}, stackedWidgetBind}), 1},
        Row{Spacing{24}, Stretch{},
            widening(fixedHeight(button(pbUnbindForce, "pbUnbindForce", tr("强制解绑"), Theme::None), 60), 200),
            widening(fixedHeight(button(pbUnbind, "pbUnbind", tr("解绑"), Theme::None), 60), 200),
            widening(fixedHeight(button(pbSaveAll, "pbSaveAll", tr("保存"), Theme::None), 60), 200)}}
        .attachTo(page);

    // Set on the page, so it reaches the child widgets too. The first selector needs the object
    // name given above; with another name the background would be lost.
    page->setStyleSheet(QStringLiteral(
        "#KyBindSetting{background:#343434;}"
        "QLabel{color:#FFFFFF;font-size:20px;}"
        "QLabel[error=\"true\"]{color:#E75454;font-size:20px;}"
        "QComboBox{background:transparent;border:none;border-bottom:4px solid #2174FF;color:#FFFFFF;"
        "font-size:21px;padding-left:20px;}"
        // A server that can no longer be chosen reads as a value, in the column of the others.
        "QComboBox:disabled{border-bottom:none;padding-left:0px;}"
        "QComboBox::drop-down{border:none;width:40px;}"
        "QComboBox::down-arrow{image:url(:/KySetting/images/down-arror.svg);width:24px;height:24px;}"
        "QComboBox::down-arrow:disabled{image:none;}"
        "QComboBox QAbstractItemView{background:#3E3E3E;color:#FFFFFF;outline:none;border:none;}"
        "QComboBox QAbstractItemView::item{height:40px;padding-left:20px;border:none;border-top:1px solid "
        "rgba(255,255,255,0.2);}"
        "QComboBox QAbstractItemView::item:selected{background:#2B2B2B;}"
        "QPushButton{color:#FFFFFF;font-size:20px;background:#1F74FB;border:none;border-radius:4px;}"
        "QPushButton:pressed{background:#0045B4;}QPushButton:disabled{background:#545454;color:rgba(255,255,255,0.5);"
        "}"));
    // Connects slots such as on_pbUnbind_pressed() by matching the object names of the page's
    // children. It has to run after the layout has made the widgets children of the page, and
    // renaming a widget without its slot leaves that slot unconnected.
    QMetaObject::connectSlotsByName(page);
}
