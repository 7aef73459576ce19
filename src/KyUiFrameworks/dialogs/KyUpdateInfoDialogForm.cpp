#include "dialogs/KyUpdateInfoDialog.h"
#include "theme/KyTheme.h"

#include "theme/KyLayout.h"

#include <QProgressBar>
#include <QScrollBar>
#include <QScroller>
#include <QStackedWidget>
#include <QTextEdit>

void KyUpdateInfoDialog::buildForm()
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyUpdateInfoDialog"));
    setWindowTitle(tr("Dialog"));
    setFixedSize(700, 470);
    QWidget *pageTip = nullptr, *pageUpdate = nullptr;
    QLabel *lbTip1 = nullptr, *lbTip2 = nullptr, *lbTip3 = nullptr;
    make(stackedWidget, "stackedWidget");
    stackedWidget->addWidget(Layout::widget(pageTip, "pageTip", Theme::None,
        Column{label(lbTip1, "lbTip1", Theme::None, tr("检测到更新"), Qt::AlignCenter)}));
    make(progressBar, "progressBar");
    progressBar->setRange(0, 1000);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    stackedWidget->addWidget(Layout::widget(pageUpdate, "pageUpdate", Theme::None,
        Column{Spacing{10},
            Row{Spacing{10}, fixed(make(lbDoing, "lbDoing"), 32, 32),
                label(lbTip2, "lbTip2", Theme::None, tr("更新进度"), Qt::AlignLeft | Qt::AlignVCenter),
                Stretched{label(lbTip3, "lbTip3", Theme::None, tr("更新过程中请勿关机或断电")), 1}},
            Column{Spacing{2},
                Row{Spacing{10}, Stretched{progressBar, 1},
                    fixedWidth(
                        label(lbProgress, "lbProgress", Theme::None, QStringLiteral("0%"), Qt::AlignCenter), 60)},
                Row{Spacing{10}, label(lbCount, "lbCount", Theme::None),
                    Stretched{label(lbProgressTip, "lbProgressTip", Theme::None), 1}}}}));
    stackedWidget->setFixedHeight(90);

    make(textEdit, "textEdit");
    textEdit->setReadOnly(true);
    textEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    textEdit->setUndoRedoEnabled(false);
    textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit->verticalScrollBar()->setStyleSheet(Theme::sheet(QStringLiteral(
        "QScrollBar:vertical {border: none;border-radius:2px;width: 4px;background:@Field;}"
        "QScrollBar::handle:vertical {border:none;height: 62px;min-height:60px;background: "
        "@ScrollHandle;border-radius: 2px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{width:0px;height:0px;background:none;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}")));
    QScroller::grabGesture(textEdit->viewport(), QScroller::LeftMouseButtonGesture);

    Column{Margins{0},
        Layout::widget(wdBack, "wdBack", Theme::None,
            Column{Margins{20}, Spacing{20}, stackedWidget, Stretched{textEdit, 1},
                Layout::widget(wdForceClose, "wdForceClose", Theme::None,
                    Row{Stretch{}, button(pbClose, "pbClose", tr("如果弹窗未自动关闭点我"), Theme::LinkButton)}),
                Row{Spacing{20}, Stretch{}, fixed(button(pbCancel, "pbCancel", tr("取消"), Theme::None), 200, 60),
                    fixed(button(pbOk, "pbOk", tr("更新"), Theme::None), 200, 60), Stretch{}}})}
        .attachTo(this);
    wdBack->setStyleSheet(Theme::Sheet::updateInfo());
}
