/*
 * Builds the widget tree of the call page and leaves the created widgets in the form's members for
 * the page to use. Two helpers make the repeated groups, an icon over a caption and a caption
 * beside a value, and fill the members passed to them by reference. setupUi creates the widgets,
 * nests them in rows and columns, and then applies the style sheet and the name-based connections,
 * which both rely on the object names given before.
 */
#include "video/KySipH323VideoWidgetForm.h"
#include "theme/KyTheme.h"

#include "theme/KyLayout.h"
#include "video/KySipH323VideoAreaWidget.h"

namespace {
// The @ words are filled in by Theme::sheet in setupUi. Selectors match object names, so a renamed
// widget loses its look. Of rules with equal weight the later one wins: a button both disabled and
// checked would show the checked picture, which the page avoids by unchecking btnDoubleStream when
// it disables it.
const char *const sheet = R"(
#widget_12{background:@Panel;}
#btnBack_2{font-size:24px;color:@Text;border:none;background:transparent;padding:0px 10px;}
#btnBack_2:pressed{color:@BackPressed;}
#widget_13,#widget_15{border:none;border-right:4px solid @Action;}
#labelTime_3,#labelTime_2,#label_10,#labelIp_2,#label_11,#labelIp_3{font-size:24px;color:@Text;}
#widget_18{background:@Panel;border-radius:4px;}
#label,#label_2,#label_3{font-size:18px;color:@Text;}
#label:disabled,#label_2:disabled,#label_3:disabled{color:@TextPlaceholder;}
#btnGuide,#btnDoubleStream,#btnFullScreen,#btnOver{border:none;background:transparent;}
#btnDoubleStream{image:url(:/KyPageActivity/images/res/doubleStream.svg);}
#btnDoubleStream:disabled{image:url(:/KyPageActivity/images/res/doubleStreamDisabled.svg);}
#btnDoubleStream:checked{image:url(:/KyPageActivity/images/res/doubleStreamChecked.svg);}
#btnGuide{image:url(:/KyPageActivity/images/res/guideSetUp.svg);}
#btnGuide:pressed{image:url(:/KyPageActivity/images/res/guideSetDown.svg);}
#btnGuide:disabled{image:url(:/KyPageActivity/images/res/guideSetDisable.svg);}
#btnFullScreen{image:url(:/KyPageActivity/images/res/fullScreenUp.svg);}
#btnFullScreen:pressed{image:url(:/KyPageActivity/images/res/fullScreenDown.svg);}
#btnOver{image:url(:/KyPageActivity/images/res/stopCall1.svg);padding:35px;border-radius:4px;}
#btnOver:pressed{background:@PanelPressed;}
)";

// An 80 x 80 icon button above its caption.
QWidget *tool(QPushButton *&button, const char *name, QLabel *&caption, const char *captionName, const QString &text)
{
    using namespace Layout;
    auto *group = new QWidget;
    Column{Spacing{12}, Aligned{fixed(make(button, name), 80, 80), Qt::AlignHCenter},
        Layout::label(caption, captionName, Theme::None, text, Qt::AlignCenter)}
        .attachTo(group);
    // Each tool button toggles on a click, but the sheet has a checked picture for btnDoubleStream
    // alone.
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    return group;
}

QWidget *pair(QWidget *&member, const char *name, QLabel *&caption, const char *captionName, const QString &text,
    QLabel *&value, const char *valueName, const char *placeholder)
{
    using namespace Layout;
    // The placeholder is read as Latin-1, so it must be plain text such as digits, while the
    // caption is a QString because it is translated. The placeholders stay until the page's
    // constructor or resetData replaces them.
    return Layout::widget(member, name, Theme::None,
        Row{Margins{20, 0, 20, 0}, Spacing{4}, Layout::label(caption, captionName, Theme::None, text),
            Layout::label(value, valueName, Theme::None, QString::fromLatin1(placeholder))});
}
} // namespace

void KySipH323VideoWidgetForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("KySipH323VideoWidget"));
    page->resize(1039, 516);
    page->setWindowTitle(QStringLiteral("Form"));

    btnBack_2 = new QPushButton(tr("结束"));
    btnBack_2->setObjectName(QStringLiteral("btnBack_2"));
    btnBack_2->setMinimumWidth(100);
    btnBack_2->setFixedHeight(52);
    btnBack_2->setIcon(QIcon(QStringLiteral(":/KyPageActivity/images/res/blueLeftArrow.svg")));
    btnBack_2->setIconSize(QSize(24, 24));
    btnBack_2->setFocusPolicy(Qt::NoFocus);
    widgetVideo = new KySipH323VideoAreaWidget;
    btnOver = make(btnOver, "btnOver");
    // The sheet's 35px padding on each side leaves 70 x 60 of this size for the picture. The
    // button is made outside tool() because it has no caption and must not toggle.
    btnOver->setFixedSize(140, 130);
    btnOver->setFocusPolicy(Qt::NoFocus);

    make(bgWidget, "bgWidget");
    make(widget_17, "widget_17");
    // The layout is kept in a member because setMargins changes its margins while the page is in
    // use. The cast is unchecked and holds only as long as Column builds a QVBoxLayout.
    fullScreenLayout
        = static_cast<QVBoxLayout *>(Column{Name{"fullScreenLayout"}, Margins{10}, Spacing{10}, widgetVideo,
            fixedHeight(Layout::widget(widget_18, "widget_18", Theme::None,
                            Row{Stretch{}, tool(btnGuide, "btnGuide", label_2, "label_2", tr("导播设置")), Stretch{},
                                tool(btnDoubleStream, "btnDoubleStream", label, "label", tr("双流")), Stretch{},
                                tool(btnFullScreen, "btnFullScreen", label_3, "label_3", tr("全屏")), Stretch{},
                                btnOver, Space{20}}),
                161)}
                                         .attachTo(widget_17));
    // The top bar has a fixed height and widget_17 takes the stretch, so hiding the bars for full
    // screen hands their room to the video area.
    Column{fixedHeight(
               Layout::widget(widget_12, "widget_12", Theme::None,
                   Row{Margins{10, 0, 0, 0}, btnBack_2, Spacer{780, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                       // Centred at their text's height: a 22 px band between fixed margins cut
                       // the strokes of taller scripts.
                       Aligned{pair(widget_13, "widget_13", labelTime_3, "labelTime_3", tr("时长："), labelTime_2,
                                   "labelTime_2", "13:20"),
                           Qt::AlignVCenter},
                       Aligned{pair(widget_15, "widget_15", label_10, "label_10", tr("呼叫地址："), labelIp_2,
                                   "labelIp_2", "192.168.1.1"),
                           Qt::AlignVCenter},
                       pair(widget_16, "widget_16", label_11, "label_11", tr("本机地址："), labelIp_3, "labelIp_3",
                           "192.168.1.1")}),
               72),
        Stretched{widget_17, 1}}
        .attachTo(bgWidget);
    Column{bgWidget}.attachTo(page);
    // Set on the page, the sheet reaches all the widgets nested in it.
    page->setStyleSheet(Theme::sheet(QString::fromLatin1(sheet)));
    // Makes these plain widgets draw what the sheet gives them: the panel background of the two
    // bars and the right-hand line of widget_13 and widget_15. widget_16 has no rule in the sheet
    // and is left out.
    for (QWidget *w : {widget_12, widget_13, widget_15, widget_18})
        w->setAttribute(Qt::WA_StyledBackground);
    // The far end's address is outside text.
    labelIp_2->setTextFormat(Qt::PlainText);
    // Looks through the page's children for names that match slots of the form on_object_signal,
    // so it has to follow the building and naming of the tree.
    QMetaObject::connectSlotsByName(page);
}
