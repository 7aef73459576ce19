/*
 * Builds the device list page: a header with logo and title, and below it a panel with a row of
 * tabs and tools above a stack of two pages, found and saved. Each of these holds a further stack
 * that switches between a "no devices" page and the list view. setupUi first makes the widgets
 * that the layout takes as plain pointers, then nests everything in one layout expression, and
 * then adds button groups, styles and icons. The slots are connected by name at the very end.
 */
#include "KyZizovEdur/KyZizovEdurDevicesListWidgetForm.h"
#include "theme/KyTheme.h"

#include "KyZizovEdur/KyZKDevicesView.h"
#include "controls/KyZkTitleButtonWidget.h"
#include "theme/KyLayout.h"
#include "theme/KySvg.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QStackedWidget>

namespace {
// The @ names are placeholders for theme colours, so these sheets go through Theme::sheet() before
// use. The unchecked tab has a transparent 4px line at the bottom, which reserves the room of the
// accent line; the text does not shift when the tab is checked.
const char *const kTab = "QPushButton{background: transparent;border: none;border-bottom: 4px solid transparent;"
                         "color: @DeviceTab;font-size: 20px;}"
                         "QPushButton:checked{color: white;border:none;border-bottom: 4px solid @Accent;}";
// The disabled colour is seen during a scan, when the list widget disables the auto search button.
const char *const kTool = "QPushButton{background: @DeviceTool;border-radius: 8px;color: white;"
                          "font-size: 18px;padding: 0px 12px;}"
                          "QPushButton:pressed{background: @DeviceToolPressed;}"
                          "QPushButton:disabled{color: @DeviceToolDisabled;}";
// The gradient runs from left to right, since x goes from 0 to 1 while y stays 0. Pressed, the
// button shows the left colour alone.
const char *const kAdd = "QPushButton{background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 @DeviceAdd, "
                         "stop:1 @DeviceAddLight);border-radius: 8px;color: white;font-size: 18px;padding: 0px 12px;}"
                         "QPushButton:pressed{background: @DeviceAdd;}";
const char *const kViewSwitch = "QPushButton{background: transparent;border: none;border-radius: 8px;"
                                "color: @DeviceTab;font-size: 18px;}"
                                "QPushButton:checked{background: @Accent;color: white;}";
const char *const kEmptyText = "font-size:28px;\ncolor:@DeviceEmptyText;";

// Creates an icon over a caption, centred between two stretches. The page, icon and text pointers
// are references to the form's fields and are filled in here; the page is also returned, so that
// the call can stand inside addWidget().
QWidget *emptyPage(QWidget *&page, const char *name, QLabel *&icon, const char *iconName, QLabel *&text,
    const char *textName, const QString &caption)
{
    using namespace Layout;
    Layout::widget(page, name, Theme::None,
        Column{Stretch{}, Aligned{fixed(Layout::label(icon, iconName, Theme::None), 120, 120), Qt::AlignHCenter},
            Space{16}, Aligned{Layout::label(text, textName, Theme::None, caption), Qt::AlignHCenter}, Stretch{}});
    icon->setStyleSheet(QStringLiteral("image: url(:/zkdevices/imgs/icon_no_devices.svg);"));
    text->setStyleSheet(Theme::sheet(QString::fromLatin1(kEmptyText)));
    return page;
}

// Returns the button so that the call can be nested in the layout expression. The order matters:
// Qt ignores setChecked() on a button that is not yet checkable.
QPushButton *checkable(QPushButton *button, bool checked)
{
    button->setCheckable(true);
    button->setChecked(checked);
    return button;
}
} // namespace

QString KyZizovEdurDevicesListWidgetForm::programTitle()
{
    return tr("教室录播中控");
}

void KyZizovEdurDevicesListWidgetForm::setupUi(QWidget *page)
{
    using namespace Layout;
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("KyZizovEdurDevicesListWidget"));
    // A starting size, not a fixed one; the layout follows when the page is resized.
    page->resize(1357, 727);

    // The widgets from here to the layout expression are passed to it by pointer, so they have to
    // exist before it is evaluated. Those written inside it as button(), label() or widget() calls
    // are created on the spot.
    titleWidget = new KyZkTitleButtonWidget;
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setFixedSize(120, 48);
    make(searchEdit, "searchEdit");
    searchEdit->setPlaceholderText(tr("教室 /IP /SN号"));
    searchEdit->setStyleSheet(
        QStringLiteral("background: transparent;border: none;color: white;font-size: 18px;padding-left: 12px;"));
    make(searchView, "searchView");
    make(saveView, "saveView");

    // A stacked widget shows the first page added to it. The empty page goes in first, so it is
    // what shows until the list widget switches to the view.
    make(searchStackedWidget, "searchStackedWidget");
    searchStackedWidget->addWidget(
        emptyPage(noSearchPage, "noSearchPage", label_9, "label_9", label_11, "label_11", tr("暂无设备")));
    searchStackedWidget->addWidget(searchView);
    make(saveStackedWidget, "saveStackedWidget");
    saveStackedWidget->addWidget(
        emptyPage(noSavePage, "noSavePage", label_8, "label_8", label_10, "label_10", tr("暂无设备")));
    saveStackedWidget->addWidget(saveView);
    // The found page is added first and is therefore current at the start, which matches
    // deviceButton being the checked tab.
    make(stackedWidget, "stackedWidget");
    stackedWidget->addWidget(Layout::widget(searchPage, "searchPage", Theme::None, Column{searchStackedWidget}));
    stackedWidget->addWidget(Layout::widget(savePage, "savePage", Theme::None, Column{saveStackedWidget}));

    // Read it from the outside in: page, background, header row, then the stretched panel that
    // takes the remaining height. In the 80 high title row, the margins and fixed parts come to
    // 1116 with auto search shown and the add button hidden: 24 + 176 + 176 + 280 + 20 + 180 + 20
    // + 210 + 30. At the starting width of 1357, less margins of 40 on both sides, 1277 is
    // available, and the stretch after the tabs takes up the slack.
    Column{Margins{0},
        Layout::widget(backWidget, "backWidget", Theme::None,
            Column{Margins{40, 24, 40, 40},
                Row{fixed(Layout::label(label, "label", Theme::None), 72, 72), Space{20},
                    Layout::label(label_2, "label_2", Theme::None, programTitle()), Stretch{},
                    Aligned{titleWidget, Qt::AlignTop}},
                Space{24},
                Stretched{Layout::widget(rbackWidget, "rbackWidget", Theme::None,
                              Column{fixedHeight(
                                         Layout::widget(titleTopWidget, "titleTopWidget", Theme::None,
                                             Row{Margins{24, 0, 30, 0},
                                                 fixed(checkable(button(deviceButton, "deviceButton", tr("设备列表"),
                                                                     Theme::None),
                                                           true),
                                                     176, 80),
                                                 fixed(checkable(button(saveDevicesButton, "saveDevicesButton",
                                                                     tr("已添加设备"), Theme::None),
                                                           false),
                                                     176, 80),
                                                 Stretch{},
                                                 fixed(Layout::widget(widget, "widget", Theme::None,
                                                           Row{Margins{4, 0, 12, 0}, searchEdit,
                                                               fixed(button(searchButton, "searchButton", QString(),
                                                                         Theme::None),
                                                                   26, 26)}),
                                                     280, 46),
                                                 Space{20}, button(addButton, "addButton", tr("添加设备"), Theme::None),
                                                 fixed(checkable(button(autoSearchButton, "autoSearchButton",
                                                                     tr("Auto Search"), Theme::None),
                                                           false),
                                                     180, 46),
                                                 Space{20},
                                                 fixed(Layout::widget(listBtnWidget, "listBtnWidget", Theme::None,
                                                           Row{fixed(checkable(button(thumbButton, "thumbButton",
                                                                                   tr("卡片"), Theme::None),
                                                                         true),
                                                                   105, 52),
                                                               fixed(checkable(button(listButton, "listButton",
                                                                                   tr("列表"), Theme::None),
                                                                         false),
                                                                   105, 52)}),
                                                     210, 52)}),
                                         80),
                                  Row{Margins{30, 24, 16, 24}, stackedWidget}}),
                    1}})}
        .attachTo(page);

    // A button group is exclusive by default: checking one tab unchecks the other, and a click on
    // the checked tab leaves it checked. The group is not a widget in the layout, so the page is
    // given as its parent to own it.
    buttonGroup_2 = new QButtonGroup(page);
    buttonGroup_2->setObjectName(QStringLiteral("buttonGroup_2"));
    buttonGroup_2->addButton(deviceButton);
    buttonGroup_2->addButton(saveDevicesButton);
    // A separate group for cards and list; in a shared one, choosing a view would uncheck the
    // current tab.
    buttonGroup = new QButtonGroup(page);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(thumbButton);
    buttonGroup->addButton(listButton);

    // The id selector limits the picture to this widget. A bare rule would pass down to the
    // widgets inside it.
    backWidget->setStyleSheet(QStringLiteral("#backWidget{\n\tborder-image: url(:/zkdevices/imgs/back.svg);\n}"));
    label->setStyleSheet(QStringLiteral("image: url(:/zkdevices/imgs/logo.svg);"));
    label_2->setStyleSheet(QStringLiteral("font-size:32px;\ncolor:white;"));
    rbackWidget->setStyleSheet(
        QStringLiteral("#rbackWidget{\n\tborder-image: url(:/zkdevices/imgs/back_record.svg);\n}"));
    // This sheet contains an @ name and so needs Theme::sheet(); the ones above use plain colours
    // and pictures and are set directly.
    titleTopWidget->setStyleSheet(
        Theme::sheet(QStringLiteral("#titleTopWidget{border:0px;\nborder-bottom:1px solid @DeviceTitleRule;}")));
    deviceButton->setStyleSheet(Theme::sheet(QString::fromLatin1(kTab)));
    saveDevicesButton->setStyleSheet(Theme::sheet(QString::fromLatin1(kTab)));
    widget->setStyleSheet(Theme::sheet(QStringLiteral("#widget{border-radius: 8px;\nbackground: @DeviceListPanel;}")));
    searchButton->setStyleSheet(QStringLiteral("image: url(:/zkdevices/imgs/btn_search.svg);\nborder:0px;"));
    // A minimum and not a fixed size, so that a longer translated caption can widen the button.
    addButton->setMinimumSize(120, 46);
    addButton->setStyleSheet(Theme::sheet(QString::fromLatin1(kAdd)));
    // The pixmap is requested at twice the icon size, 48 for 24, to stay sharp on a high-density
    // screen. The icons below keep the same ratio, with 64 for 32 on the view buttons.
    addButton->setIcon(QIcon(KySvg::pixmap(QStringLiteral(":/zkdevices/imgs/icon_add.svg"), QSize(48, 48))));
    addButton->setIconSize(QSize(24, 24));
    autoSearchButton->setStyleSheet(Theme::sheet(QString::fromLatin1(kTool)));
    autoSearchButton->setIcon(QIcon(KySvg::pixmap(QStringLiteral(":/zkdevices/imgs/btn_refresh.svg"), QSize(48, 48))));
    autoSearchButton->setIconSize(QSize(24, 24));
    listBtnWidget->setStyleSheet(
        Theme::sheet(QStringLiteral("#listBtnWidget{background: @DeviceTool;border-radius: 8px;}")));
    thumbButton->setStyleSheet(Theme::sheet(QString::fromLatin1(kViewSwitch)));
    thumbButton->setIcon(QIcon(KySvg::pixmap(QStringLiteral(":/zkdevices/imgs/icon_thum.svg"), QSize(64, 64))));
    thumbButton->setIconSize(QSize(32, 32));
    listButton->setStyleSheet(Theme::sheet(QString::fromLatin1(kViewSwitch)));
    listButton->setIcon(QIcon(KySvg::pixmap(QStringLiteral(":/zkdevices/imgs/icon_list.svg"), QSize(64, 64))));
    listButton->setIconSize(QSize(32, 32));

    // Has to stay last: it searches the page's children by object name, so that addButton reaches
    // on_addButton_clicked. The names passed in the layout expression must therefore match the
    // slot names of the list widget.
    QMetaObject::connectSlotsByName(page);
}
