/*
 * Builds the widget tree of the material dialog and styles it. setupUi works from the inside out:
 * first the scrolling page, then the empty page, then the stack that holds both, and last the
 * frame with the heading and the two buttons. The style sheet finds the widgets by object name,
 * and the dialog's by-name slots rely on the same names, so the strings given here have to agree
 * with both. Which page and which edit buttons are visible is left to KyMaterialWidget.
 */
#include "material/KyMaterialWidgetForm.h"
#include "theme/KyTheme.h"

#include "theme/KyLayout.h"

#include <QDialog>
#include <QScrollArea>
#include <QStackedWidget>

namespace {
// Each # selector must match an object name set in setupUi, otherwise the rule has no effect.
QString sheet()
{
    return Theme::sheet(QStringLiteral(
        "#widget{background:@Panel;border-radius:4px;border:1px solid @PanelBorder;}\n"
        "#label{font-size:24px;color:@Text;font-weight:500;}\n"
        "#label_7{font-size:18px;color:@TextDim;}\n"
        "#widget_3{background:@Field;border-radius:4px;}\n"
        "#label_2,#label_3,#label_4{font-size:20px;color:@Text;border:none;border-left:4px solid "
        "@Action;padding-left:10px;}\n"
        "#btnEdit,#btnEditFinished,#btnDelete{color:@Link;font-size:18px;border:none;background:transparent;}\n"
        "QScrollArea{border:none;background:transparent;}\n"
        "#localWidget,#defaultResWidget{background:@Field;}\n"
        "QScrollBar:vertical{width:8px;background:transparent;}\n"
        "QScrollBar::handle:vertical{min-height:62px;background:@TextDim;border-radius:4px;}\n"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}\n"
        "#label_6{font-size:20px;color:@TextGrey;}\n"
        "#label_5{image:url(:/KyLive/icons/noMaterial.svg);}\n"
        "#cancelBtn,#uploadBtn{background:@Field;border-radius:4px;font-size:20px;color:@Text;border:none;}\n"
        "#cancelBtn:pressed,#uploadBtn:pressed{background:@Action;}\n"
        "#uploadBtn:disabled{color:@TextDim;}"));
}

// Creates a scroll area and its content widget, and stores both in the members passed by
// reference. The area takes ownership of the content through setWidget().
QScrollArea *area(QScrollArea *&member, const char *name, QWidget *&content, const char *contentName)
{
    Layout::make(member, name);
    member->setFrameShape(QFrame::NoFrame);
    member->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows the width of the area, so the tiles wrap into rows instead of running
    // out of sight on the right.
    member->setWidgetResizable(true);
    Layout::make(content, contentName);
    member->setWidget(content);
    return member;
}
} // namespace

void KyMaterialWidgetForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KyMaterialWidget"));
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    dialog->setFixedSize(876, 614);

    make(page, "page");
    // One list scrolls: the user's materials, then the default ones under their header.
    area(localScrollArea, "localScrollArea", localWidget, "localWidget");
    area(defaultlArea, "defaultlArea", defaultResWidget, "defaultResWidget");
    // The outer list does the scrolling; KyMaterialWidget::fitDefaultArea makes this area as high
    // as its content.
    defaultlArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The user's list isn't created here: setLoaclDirData inserts it at index 0, above this
    // header. The stretch at the end collects spare height, so short lists stay at the top.
    Column{Margins{0},
        fixedHeight(
            Layout::widget(defaultWidget, "defaultWidget", Theme::None,
                Row{Margins{20, 0, 20, 0}, Layout::label(label_3, "label_3", Theme::None, tr("默认素材")), Stretch{}}),
            50),
        defaultlArea, Stretch{}}
        .attachTo(localWidget);
    // The header row lies outside the scroll area and stays in place while the list moves. All
    // three edit buttons share the row, and the dialog shows either btnEdit or the other two.
    Column{Margins{0},
        fixedHeight(Layout::widget(widget_4, "widget_4", Theme::None,
                        Row{Margins{20, 0, 20, 0}, Spacing{14},
                            Layout::label(label_2, "label_2", Theme::None, tr("本地文件夹")), Stretch{},
                            button(btnEdit, "btnEdit", tr("编辑"), Theme::None),
                            button(btnEditFinished, "btnEditFinished", tr("完成"), Theme::None),
                            button(btnDelete, "btnDelete", tr("删除"), Theme::None)}),
            50),
        Stretched{localScrollArea, 1}}
        .attachTo(page);
    // The stretches above and below the icon and text share the free height, which centres them
    // vertically under the header.
    make(page_2, "page_2");
    Column{Margins{20, 10, 20, 10}, Row{Layout::label(label_4, "label_4", Theme::None, tr("本地文件夹")), Stretch{}},
        Stretch{}, Aligned{fixed(Layout::label(label_5, "label_5", Theme::None), 150, 114), Qt::AlignHCenter},
        Space{20}, Layout::label(label_6, "label_6", Theme::None, tr("暂无内容"), Qt::AlignCenter), Stretch{}}
        .attachTo(page_2);
    make(stackedWidget, "stackedWidget");
    // The first page added becomes the current one, so the stack starts on the list page.
    stackedWidget->addWidget(page);
    stackedWidget->addWidget(page_2);

    // widget_3 takes in stackedWidget, so the stack must exist by now. It gets the height left
    // between the 64 high heading and the 60 high buttons; the two 200 wide buttons with 20
    // between them are centred by the stretches.
    Column{Margins{0},
        Layout::widget(widget, "widget", Theme::None,
            Column{Margins{20, 1, 20, 20},
                fixedHeight(Layout::widget(widget_2, "widget_2", Theme::None,
                                Row{Spacing{10}, Layout::label(label, "label", Theme::None, tr("选择素材")),
                                    Layout::label(label_7, "label_7", Theme::None, tr("插入U盘导入素材")),
                                    Layout::label(label_8, "label_8", Theme::None), Stretch{}}),
                    64),
                Stretched{Layout::widget(widget_3, "widget_3", Theme::None, Column{stackedWidget}), 1}, Space{20},
                Row{Spacing{20}, Stretch{}, fixed(button(cancelBtn, "cancelBtn", tr("取消"), Theme::None), 200, 60),
                    fixed(button(uploadBtn, "uploadBtn", tr("应用"), Theme::None), 200, 60), Stretch{}}})}
        .attachTo(dialog);
    // Set on the frame, from where it reaches all widgets nested in it.
    widget->setStyleSheet(sheet());
}
