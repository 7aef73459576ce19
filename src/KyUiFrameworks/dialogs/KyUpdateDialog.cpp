#include "dialogs/KyUpdateDialog.h"

#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QProgressBar>

KyUpdateDialog::KyUpdateDialog(QWidget *parent) : QDialog(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyUpdateDialog"));
    setWindowTitle(tr("Form"));
    resize(974, 291);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QWidget *wdBack = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *lbTip = nullptr, *lbCount = nullptr;
    make(progressBar, "progressBar");
    progressBar->setRange(0, 0);
    progressBar->setTextVisible(false);
    Column{
        Layout::widget(wdBack, "wdBack", Theme::None,
            Column{Margins{20, 20, 20, 20},
                Row{Layout::label(lbTitle, "lbTitle", Theme::None, tr("设备更新（更新过程中请不要断电）")), Stretch{}},
                Row{Space{74},
                    Column{Stretch{}, progressBar,
                        Row{fixedHeight(Layout::label(lbTip, "lbTip", Theme::None), 40), Stretch{},
                            fixedHeight(Layout::label(lbCount, "lbCount", Theme::None), 40)},
                        Stretch{}},
                    Space{74}},
                Row{Stretch{}, button(pbClose, "pbClose", tr("关闭"), Theme::None)}})}
        .attachTo(this);
    pbClose->setMinimumSize(60, 40);
    wdBack->setStyleSheet(Theme::Sheet::updateProgress());
    QMetaObject::connectSlotsByName(this);
    KyScaling::apply(this);
}

void KyUpdateDialog::setTitle(const QString &text)
{
    lbTitle->setText(text);
}

QString KyUpdateDialog::title() const
{
    return lbTitle->text();
}

void KyUpdateDialog::setCloseVisible(bool visible)
{
    pbClose->setVisible(visible);
}

void KyUpdateDialog::on_pbClose_clicked()
{
    reject();
}
