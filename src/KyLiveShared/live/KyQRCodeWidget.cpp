/*
 * Builds a fixed-size frameless popup with a QR picture above a caption. The constructor creates
 * the labels, so setQRCode can be called at once and again later to replace the picture.
 */
#include "live/KyQRCodeWidget.h"

#include "theme/KyLayout.h"

#include <QtDebug>

KyQRCodeWidget::KyQRCodeWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyQRCodeWidget"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(420, 500);
    // The picture label is 340 square, and a margin of 10 on each side makes up the 360 of its
    // frame.
    Column{Margins{0},
        Layout::widget(wdBack, "wdBack", Theme::None,
            Column{Margins{20}, Spacing{30},
                Row{Stretch{},
                    fixed(Layout::widget(widget, "widget", Theme::None,
                              Column{Margins{10}, fixed(Layout::label(lbQRCode, "lbQRCode", Theme::None), 340, 340)}),
                        360, 360),
                    Stretch{}},
                Layout::label(label_2, "label_2", Theme::None, QStringLiteral("扫码创建直播"), Qt::AlignCenter),
                Stretch{}})}
        .attachTo(this);
    wdBack->setStyleSheet(Theme::sheet(u"#wdBack{background:@Panel;border:1px solid @PanelBorder;border-radius:4px;}"
                                       u"QLabel{font-size:26px;color:@Text;}#widget{background:@QRBackground;}"));
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::WindowModal);
    // Closing deletes the object, so it must be created with new and not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
}

KyQRCodeWidget::~KyQRCodeWidget()
{
    qDebug() << "KyQRCodeWidget::~KyQRCodeWidget";
}

void KyQRCodeWidget::setQRCode(const QPixmap &pixmap)
{
    // The label is a fixed square, so a square code keeps its shape and any other is stretched.
    lbQRCode->setPixmap(pixmap.scaled(lbQRCode->size(), Qt::IgnoreAspectRatio));
}
