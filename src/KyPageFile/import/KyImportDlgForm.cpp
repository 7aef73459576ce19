/*
 * Builds the two-column face of the picture import and sets the shared behaviour of its lists.
 * Small helpers create a styled widget, store it in the form's member and return it, so that it
 * can be placed straight into a layout expression. setupUi assembles the parts from the inside out
 * and connects the dialog's slots by name last. The picture test at the end decides which rows can
 * be chosen, and setUpList is applied by the dialog after setupUi.
 */
#include "import/KyImportDlgForm.h"

#include "pager/BreadcrumbsWidget.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>

namespace {

// The caller picks the colour of a selected row. The drive list passes Field, which is also its
// background, so a clicked row shows no highlight and only the check box tells its state; the
// chosen list passes ImportList and does show one. The 20 padding and 30 indicator end at 50,
// clear of the picture icon that the delegate paints at 70.
QString listSheet(const char *selected)
{
    return QStringLiteral("QListView{background:%1;border:none;border-bottom-left-radius:4px;"
                          "border-bottom-right-radius:4px;font-size:18px;color:%2;outline:none;}"
                          "QListView::item{height:78px;border:none;border-bottom:1px solid %3;padding-left:20px;}"
                          "QListView::item:selected{background:%4;}"
                          "QListView::indicator{width:30px;height:30px;}"
                          "QListView::indicator:unchecked{image:url(:/UiFrameworks/images/resources/unChecked.svg);}"
                          "QListView::indicator:checked{image:url(:/UiFrameworks/images/resources/checked.svg);}")
        .arg(Theme::Color::Field, Theme::Color::Text, Theme::Color::RowLine, QLatin1String(selected));
}

// The name serves both as object name and as the #%1 selector, which confines the fill to the bar
// itself. Only the top corners are rounded, since the list placed right below rounds the bottom
// ones and the two read as one panel.
QWidget *header(QWidget *&member, const char *name)
{
    member = new QWidget;
    member->setObjectName(QLatin1String(name));
    member->setFixedHeight(60);
    member->setAttribute(Qt::WA_StyledBackground);
    member->setStyleSheet(QStringLiteral("#%1{background:%2;border-top-left-radius:4px;border-top-right-radius:4px;}")
                              .arg(QLatin1String(name), Theme::Color::Field));
    return member;
}

QLabel *text(QLabel *&member, const char *name, const QString &value, bool dim)
{
    member = new QLabel(value);
    member->setObjectName(QLatin1String(name));
    member->setStyleSheet(QStringLiteral("font-size:18px;color:%1;background:transparent;")
                              .arg(dim ? Theme::Color::TextDim : Theme::Color::Text));
    return member;
}

QPushButton *bottomButton(QPushButton *&member, const char *name, const QString &value)
{
    member = new QPushButton(value);
    member->setObjectName(QLatin1String(name));
    member->setFixedSize(200, 60);
    member->setFocusPolicy(Qt::NoFocus);
    member->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;border:none;border-radius:4px;font-size:20px;"
                       "color:%2;}QPushButton:pressed{background:%3;}"
                       "QPushButton:disabled{color:%4;}")
            .arg(Theme::Color::Field, Theme::Color::Text, Theme::Color::Action, Theme::Color::TextDim));
    return member;
}

} // namespace

void KyImportDlgForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    dialog->setObjectName(QStringLiteral("KyImportDlg"));
    // Before scaling, the height of 613 less 64 for the title, 20 for the gap, 60 for the buttons
    // and 20 for the bottom margin leaves 449 for a column. Its 60 header leaves 389, about five
    // rows of 78. The width less margins and the 20 gap leaves 816 for both columns.
    dialog->setFixedSize(876, 613);

    label = new QLabel(tr("选择文件"));
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("font-size:24px;font-weight:500;color:%1;").arg(Theme::Color::Text));
    widget_2 = new QWidget;
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setFixedHeight(64);
    Row{Margins{0}, label, Stretch{}}.attachTo(widget_2);

    pathWidget = new BreadcrumbsWidget;
    pathWidget->setObjectName(QStringLiteral("pathWidget"));
    // The helpers assign label_4 and widget_3 while this statement runs, so it must come before
    // the final layout, which uses widget_3.
    Row{Margins{0, 0, 20, 0}, Stretched{pathWidget, 1}, text(label_4, "label_4", tr("U盘"), true)}.attachTo(
        header(widget_3, "widget_3"));
    fileListWidget = new QListView;
    fileListWidget->setObjectName(QStringLiteral("fileListWidget"));
    fileListWidget->setStyleSheet(listSheet(Theme::Color::Field));

    Row{Margins{20, 0, 20, 0}, text(label_2, "label_2", tr("本地文件夹"), false), Stretch{},
        text(label_3, "label_3", tr("本地"), true)}
        .attachTo(header(localWidget, "localWidget"));
    listWidget = new QListWidget;
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setStyleSheet(listSheet(Theme::Color::ImportList));
    listWidget->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Created ahead of the layout below because uploadBtn is named there directly; cancelBtn is
    // created in place.
    bottomButton(uploadBtn, "uploadBtn", tr("拷贝至本地"));
    widget = new QWidget;
    widget->setObjectName(QStringLiteral("widget"));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("#widget{background:%1;border-radius:4px;border:1px solid %2;}")
                              .arg(Theme::Color::Panel, Theme::Color::PanelBorder));
    Column{Margins{20, 0, 20, 20}, Spacing{0}, widget_2,
        Row{Spacing{20}, Column{Spacing{0}, widget_3, Stretched{fileListWidget, 1}},
            Column{Spacing{0}, localWidget, Stretched{listWidget, 1}}},
        Space{20}, Row{Stretch{}, bottomButton(cancelBtn, "cancelBtn", tr("取消")), Space{20}, uploadBtn, Stretch{}}}
        .attachTo(widget);
    Column{Margins{0}, widget}.attachTo(dialog);
    // Binds the dialog's on_fileListWidget_clicked, on_uploadBtn_clicked and on_cancelBtn_clicked
    // to the children with those object names. It has to come last, once the widgets are in the
    // dialog's tree, and a renamed object loses its slot without a compile error.
    QMetaObject::connectSlotsByName(dialog);
}

namespace KyImport {

// The model uses this test both for drawing a check box and for accepting a click, so the two
// agree. "A.JPG" passes; "a.jpeg" and "a.jpg.txt" do not.
bool isPicture(const QString &name)
{
    return name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

void setUpList(QListView *view, bool scrollBars)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setViewMode(QListView::ListMode);
    view->setFlow(QListView::TopToBottom);
    view->setIconSize(QSize(64, 54));
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A list without a scroll bar can still be moved by dragging, through the scroller set up
    // below.
    view->setVerticalScrollBarPolicy(scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view->verticalScrollBar()->setStyleSheet(Theme::sheet(
        QStringLiteral(
            "QScrollBar:vertical{border:none;width:4px;background:%1;}"
            "QScrollBar::handle:vertical{height:62px;min-height:60px;background:@ScrollHandle;border-radius:2px;}"
            "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{width:0px;height:0px;background:none;}"
            "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"))
                                                 .arg(Theme::Color::Field));
    // Per-pixel steps let a drag move smoothly; per-item scrolling would jump by whole rows of 78.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The gesture is grabbed on the viewport, which receives the mouse events, and the left button
    // starts it, so a mouse drag scrolls like a finger.
    QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
}

} // namespace KyImport
