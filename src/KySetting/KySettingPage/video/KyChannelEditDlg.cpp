#include "video/KyChannelEditDlg.h"

#include "data/KySettingHTTP.h"
#include "link/KyController.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QLineEdit>

KyChannelEditDlg::KyChannelEditDlg(QWidget *parent, const QString &name, int index)
    : QDialog(parent), m_name(name), m_index(index)
{
    using namespace Layout;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("KyChannelEditDlg"));
    QWidget *back = nullptr, *title = nullptr;
    QLabel *unused = nullptr, *tip = nullptr;
    QPushButton *cancel = nullptr, *ok = nullptr;
    make(m_edit, "nameLe", Theme::TextField)->setText(name);
    Column{Margins{0},
        Layout::widget(back, "wdBack", Theme::DialogPanel,
            Column{Margins{24, 0, 24, 30}, Spacing{16},
                fixedHeight(
                    Layout::widget(title, "titleStrip", Theme::None,
                        Row{Layout::label(unused, "label_2", Theme::Title, tr("修改通道名称"), Qt::AlignCenter)}),
                    80),
                fixed(m_edit, 422, 60), Layout::label(tip, "labelTip", Theme::None, tr("通道名称不能多于4个字符")),
                Stretch{},
                Row{Stretch{}, fixed(button(cancel, "cancelBtn", tr("取消"), Theme::GreyButton), 200, 60), Space{22},
                    fixed(button(ok, "okBtn", tr("确定"), Theme::BlueButton), 200, 60), Stretch{}}})}
        .attachTo(this);
    tip->setStyleSheet(Theme::sheet(u"color:@Error;font-size:18px;"));
    tip->hide();
    setFixedSize(470, 329);
    QMetaObject::connectSlotsByName(this);
}

void KyChannelEditDlg::on_okBtn_clicked()
{
    const QString typed = m_edit->text().trimmed();
    if (typed.isEmpty()) {
        KyController::instance()->showToast(tr("The name cannot be empty"), false);
        return;
    }
    if (typed == m_name) {
        reject();
        return;
    }
    for (const auto &pair : KySettingHTTP::instance()->channelNames()) {
        if (pair.second == typed) {
            KyController::instance()->showToast(tr("The name already exists"), false);
            return;
        }
    }
    m_name = typed;
    accept();
}

void KyChannelEditDlg::on_cancelBtn_clicked()
{
    reject();
}
