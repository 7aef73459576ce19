#include "dialogs/KyLanInfoWidget.h"

#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QStackedWidget>

KyLanInfoWidget::KyLanInfoWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyLanInfoWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setFixedSize(523, 344);
    setWindowTitle(tr("Form"));

    QLabel *label = nullptr, *label_2 = nullptr, *label_3 = nullptr, *label_4 = nullptr;
    QWidget *page = nullptr, *page_2 = nullptr;
    stackedWidget = make(stackedWidget, "stackedWidget");
    stackedWidget->addWidget(Layout::widget(page, "page", Theme::None,
        Row{Name{"horizontalLayout_3"}, Spacer{132, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
            Column{Name{"verticalLayout_4"}, Spacer{20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding},
                Column{Name{"verticalLayout_3"}, Spacing{21},
                    Row{Name{"horizontalLayout_2"}, Spacing{0},
                        Layout::label(label, "label", Theme::DialogText, tr("ip地址：")),
                        Layout::label(labelIp, "labelIp", Theme::Body, QStringLiteral("192.168.1.1"))},
                    Layout::label(label_2, "label_2", Theme::DialogText, tr("是否修改网络设置？"), Qt::AlignCenter)},
                Spacer{20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding}},
            Spacer{131, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}}));
    stackedWidget->addWidget(Layout::widget(page_2, "page_2", Theme::None,
        Column{Name{"verticalLayout_5"}, Spacing{21},
            Aligned{Layout::label(label_3, "label_3", Theme::Body, tr("网络异常")), Qt::AlignHCenter | Qt::AlignBottom},
            Aligned{Layout::label(label_4, "label_4", Theme::DialogText, tr("是否进行网络配置？")),
                Qt::AlignHCenter | Qt::AlignTop}}));
    Column{Name{"verticalLayout"}, Margins{9},
        fixed(Layout::widget(bgWidget, "bgWidget", Theme::DialogPanel,
                  Column{Name{"verticalLayout_2"}, Margins{9, 28, 9, 41}, stackedWidget,
                      Row{Name{"horizontalLayout"}, Spacing{20}, Stretch{},
                          fixed(button(btnCancel, "btnCancel", tr("取消"), Theme::GreyButton), 200, 60),
                          fixed(button(btnConfig, "btnConfig", tr("确定"), Theme::ActionButton), 200, 60), Stretch{}}}),
            505, 326)}
        .attachTo(this);
    labelIp->setTextFormat(Qt::PlainText);
    QMetaObject::connectSlotsByName(this);
    KyScaling::apply(this);
}

void KyLanInfoWidget::setIpAddress(const QString &ip)
{
    labelIp->setText(ip);
    stackedWidget->setCurrentIndex(ip.isEmpty() ? 1 : 0);
}

void KyLanInfoWidget::on_btnCancel_clicked()
{
    close();
}

void KyLanInfoWidget::on_btnConfig_clicked()
{
    Q_EMIT sigNetworkConfig();
    close();
}
