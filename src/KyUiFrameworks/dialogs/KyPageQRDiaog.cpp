#include "dialogs/KyPageQRDiaog.h"
#include "theme/KyTheme.h"

#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

KyPageQRDiaog::KyPageQRDiaog(QWidget *parent) : QDialog(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyPageQRDiaog"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(462, 485);
    QWidget *back = nullptr, *white = nullptr;
    QLabel *hint = nullptr;
    QPushButton *ok = nullptr;
    Column{
        Layout::widget(back, "backWidget", Theme::DialogPanel,
            Column{Margins{0, 40, 0, 30}, Spacing{20},
                Aligned{fixed(Layout::widget(white, "widget", Theme::None,
                                  Column{Margins{10}, fixed(Layout::label(qrLabel, "qrLabel", Theme::None), 270, 270)}),
                            290, 290),
                    Qt::AlignHCenter},
                Aligned{Layout::label(hint, "label_2", Theme::None, tr("扫描二维码加入直播间")), Qt::AlignHCenter},
                Stretch{},
                Aligned{fixed(button(ok, "okBtn", tr("我知道了"), Theme::ActionButton), 200, 60), Qt::AlignHCenter}})}
        .attachTo(this);
    white->setStyleSheet(Theme::sheet(QStringLiteral("#widget{background:@Text;border-radius:4px;}")));
    hint->setStyleSheet(Theme::sheet(QStringLiteral("font-size:18px;color:@TextDim;")));
    QMetaObject::connectSlotsByName(this);
    KyScaling::apply(this);
}

void KyPageQRDiaog::setQRCodePixmap(const QPixmap &pixmap)
{
    qrLabel->setPixmap(pixmap.scaled(qrLabel->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QPixmap KyPageQRDiaog::shownPixmap() const
{
    return qrLabel->pixmap(Qt::ReturnByValue);
}

void KyPageQRDiaog::on_okBtn_clicked()
{
    accept();
    close();
}
